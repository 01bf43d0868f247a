#pragma once
// Random streams by key: every caller passes its own class name ("Enemy", "Player", ...), so each
// class draws from a sequence that other classes' draws do not disturb. Streams belong to the
// manager: a scene with its own RandomNumber starts fresh ones.
#include <cstdint>
#include <functional>
#include <map>
#include <string>

#include "game/core/RandomGenerator.h"
#include "game/core/Singleton.h"

namespace game {

class RandomNumber : public Singleton<RandomNumber> {
public:
    /// An integer in [min, max); equal bounds give min (max below min: min, with an error).
    int GetRandomInt(const std::string& key, int min, int max);
    /// A long in [min, max) by rejection sampling; min when max is not above min.
    int64_t GetRandomLong(const std::string& key, int64_t min, int64_t max);
    /// min + u x (max - min), u uniform in [0, 1), computed in double precision.
    float GetRandomFloat(const std::string& key, float min, float max);
    /// Makes and files the generator of a new key.
    void GenerateNewNumberGenerator(const std::string& key);

    std::map<std::string, RandomGenerator> RandomNumberGenerators;

    /// Test seam: seeds new streams from `seed(key)` instead of the platform's random source;
    /// an empty function restores the default.
    static void SetSeedSource(std::function<uint64_t(const std::string& key)> seed);

private:
    RandomGenerator& Stream(const std::string& key);
    static std::function<uint64_t(const std::string&)>& SeedSource();
};

}  // namespace game
