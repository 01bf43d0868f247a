/*
 * Keeps one generator per key and creates it on the first draw, so callers need no setup. The draw
 * methods reach their generator through Stream, while the seed source is shared by every
 * RandomNumber and consulted only when a generator is made.
 */
#include "game/core/RandomNumber.h"

#include <limits>

namespace game {

std::function<uint64_t(const std::string&)>& RandomNumber::SeedSource() {
    static std::function<uint64_t(const std::string&)> source;
    return source;
}

// Streams that already exist carry on with their old sequence.
void RandomNumber::SetSeedSource(std::function<uint64_t(const std::string& key)> seed) { SeedSource() = std::move(seed); }

void RandomNumber::GenerateNewNumberGenerator(const std::string& key) {
    auto& seed = SeedSource();
    // Replaces a generator already filed under the key, which restarts that stream.
    RandomNumberGenerators.insert_or_assign(key, seed ? RandomGenerator(seed(key)) : RandomGenerator());
}

RandomGenerator& RandomNumber::Stream(const std::string& key) {
    auto it = RandomNumberGenerators.find(key);
    if (it == RandomNumberGenerators.end()) {
        GenerateNewNumberGenerator(key);
        it = RandomNumberGenerators.find(key);
    }
    return it->second;
}

int RandomNumber::GetRandomInt(const std::string& key, int min, int max) {
    if (max < min) {
        engine::Debug::LogError("Error: GetRandomInt called with max below min for " + key);
        return min;
    }
    return Stream(key).NextInt(min, max);
}

int64_t RandomNumber::GetRandomLong(const std::string& key, int64_t min, int64_t max) {
    if (max <= min) return min;
    const uint64_t all = std::numeric_limits<uint64_t>::max();
    uint64_t range = static_cast<uint64_t>(max) - static_cast<uint64_t>(min);
    // The subtracted term is 2^64 mod range, so the accepted values 0 to limit split evenly over
    // the remainders. For range 10 it is 6: the top six values are redrawn, which would otherwise
    // favour remainders 0 to 5.
    uint64_t limit = all - ((all % range) + 1) % range;
    RandomGenerator& g = Stream(key);
    uint64_t u = 0;
    do {
        uint8_t bytes[8];
        g.NextBytes(bytes, 8);
        u = 0;
        for (int i = 7; i >= 0; --i) u = (u << 8) | bytes[i];
    } while (u > limit);
    // Unsigned arithmetic wraps, so spans wider than int64_t's maximum work too: min -5 with
    // remainder 7 gives 2.
    return static_cast<int64_t>(static_cast<uint64_t>(min) + u % range);
}

float RandomNumber::GetRandomFloat(const std::string& key, float min, float max) {
    double u = Stream(key).NextDouble();
    return static_cast<float>(min + u * (static_cast<double>(max) - min));
}

}  // namespace game
