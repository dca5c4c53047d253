/*
 * Maps each listed phase to its enumerator's spelling through a switch, with a numbered name for
 * other values.
 */
#pragma once

// The game's phases by name, for the tests' messages and the names of their cases.

#include <string>

#include "game/game.h"

inline std::string PhaseName(GamePhase phase) {
    switch (phase) {
        case GamePhase::NoGame:
            return "NoGame";
        case GamePhase::NothingWaits:
            return "NothingWaits";
        case GamePhase::DraftRunning:
            return "DraftRunning";
        case GamePhase::DraftNomination:
            return "DraftNomination";
        case GamePhase::SubstituteRunning:
            return "SubstituteRunning";
        case GamePhase::DraftSubstitute:
            return "DraftSubstitute";
        case GamePhase::TradeOffer:
            return "TradeOffer";
        case GamePhase::TradePartner:
            return "TradePartner";
        case GamePhase::Camp:
            return "Camp";
    }
    // Reached by a value without a case above, so an unlisted phase still gets a name of its own:
    // 42 would give "Phase42".
    return "Phase" + std::to_string(static_cast<int>(phase));
}
