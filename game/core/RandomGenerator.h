#pragma once
// A general-purpose (not cryptographic) generator with the draws the game's random streams offer.
#include <cstdint>
#include <random>

namespace game {

class RandomGenerator {
public:
    /// Seeded from the platform's random source.
    RandomGenerator() : engine_(std::random_device{}()) {}
    explicit RandomGenerator(uint64_t seed) : engine_(seed) {}

    /// An integer in [min, max); min when max is not above min.
    int NextInt(int min, int max) {
        if (max <= min) return min;
        std::uniform_int_distribution<int64_t> d(min, static_cast<int64_t>(max) - 1);
        return static_cast<int>(d(engine_));
    }
    /// Uniform in [0, 1).
    double NextDouble() { return static_cast<double>(engine_() >> 11) * (1.0 / 9007199254740992.0); }
    /// Fills `count` random bytes.
    void NextBytes(uint8_t* out, int count) {
        for (int i = 0; i < count; i += 8) {
            uint64_t v = engine_();
            for (int k = 0; k < 8 && i + k < count; ++k) out[i + k] = static_cast<uint8_t>(v >> (8 * k));
        }
    }

private:
    std::mt19937_64 engine_;
};

}  // namespace game
