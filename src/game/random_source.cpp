#include "game/random_source.h"

#include <chrono>
#include <memory>
#include <random>

RandomSource SeededRandom(std::uint64_t seed) {
    auto engine = std::make_shared<std::mt19937_64>(seed);
    return [engine] {
        // 53 random bits make a double in [0, 1) without rounding up to 1.
        return static_cast<double>((*engine)() >> 11) * 0x1.0p-53;
    };
}

RandomSource ClockSeededRandom() {
    const auto now = std::chrono::high_resolution_clock::now().time_since_epoch().count();
    return SeededRandom(static_cast<std::uint64_t>(now));
}

int DrawFrom(const RandomSource& random, int n) {
    const int drawn = static_cast<int>(random() * n) + 1;
    return drawn > n ? n : drawn;  // guards a scripted source that returns 1.0
}
