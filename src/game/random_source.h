#pragma once

#include <cstdint>
#include <functional>

// A source of uniform numbers in [0, 1). The program seeds it from the clock; tests fix the seed
// or script the numbers.
using RandomSource = std::function<double()>;

RandomSource SeededRandom(std::uint64_t seed);
RandomSource ClockSeededRandom();

// A uniform whole number 1..n drawn as Int(r * n) + 1; n must be at least 1.
int DrawFrom(const RandomSource& random, int n);
