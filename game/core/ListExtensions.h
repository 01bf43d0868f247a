#pragma once
// Shuffle, swap and random pick for any list, drawing from one shared generator.
#include <algorithm>
#include <utility>
#include <vector>

#include "engine/core/Log.h"
#include "game/core/RandomGenerator.h"

namespace game {

class ListExtensions {
public:
    /// Forward Fisher-Yates: element i swaps with one drawn in [i, count).
    template <class T> static void Shuffle(std::vector<T>& list) {
        int count = static_cast<int>(list.size());
        for (int i = 0; i < count; ++i) Swap(list, i, rnd().NextInt(i, count));
    }

    template <class T> static void Swap(std::vector<T>& list, int i, int j) { std::swap(list[i], list[j]); }

    /// A uniformly chosen element. An empty list is a programming error: logged, default value.
    template <class T> static T RandomElement(const std::vector<T>& list) {
        if (list.empty()) {
            engine::Debug::LogError("Error: RandomElement of an empty list");
            return T{};
        }
        return list[rnd().NextInt(0, static_cast<int>(list.size()))];
    }

    /// An element among the first `maxElement` (capped at the count), from a generator made for
    /// this one call.
    template <class T> static T RandomElement(const std::vector<T>& list, int maxElement) {
        int bound = std::min(maxElement, static_cast<int>(list.size()));
        if (bound <= 0) {
            engine::Debug::LogError("Error: RandomElement of an empty range");
            return T{};
        }
        RandomGenerator once;
        return list[once.NextInt(0, bound)];
    }

    /// Test seam: restarts the shared generator from `seed`, so a test can replay one sequence of draws.
    static void SetSeed(uint64_t seed) { rnd() = RandomGenerator(seed); }

private:
    static RandomGenerator& rnd() {
        static RandomGenerator shared;
        return shared;
    }
};

}  // namespace game
