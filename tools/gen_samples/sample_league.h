#pragma once

// Draws a fictional league with the spreads of a real season's export: mostly C and D ratings,
// some B and A, rare S, "-" where a player cannot field, and indexes that follow strength.

#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "data/team_data.h"
#include "sample_names.h"

// A reproducible random stream: only the engine's raw output is used, whose sequence the C++
// standard fixes, so every platform draws the same leagues from the same seed.
struct SampleRandom {
    explicit SampleRandom(std::uint32_t seed) : engine(seed) {}

    int Below(int n) { return static_cast<int>(engine() % static_cast<std::uint32_t>(n)); }
    bool Chance(int percent) { return Below(100) < percent; }

    std::mt19937 engine;
};

// Hands out player names, none twice, across every league drawn from it.
struct PlayerNames {
    explicit PlayerNames(SampleRandom& random);

    std::string NextFamilyName();
    std::string NextForeignName();

    std::vector<std::string> familyNames;
    std::size_t nextFamily = 0;
    std::size_t nextForeign = 0;
};

// A league of the theme's twelve teams; with symbols it is a league of the second layout.
League DrawSampleLeague(const LeagueTheme& theme, bool withSymbols, SampleRandom& random,
                        PlayerNames& names);
