#pragma once

#include <cstdint>
#include <deque>
#include <stdexcept>

#include "platform/Random.h"

namespace tolvane::test {

// A random source that hands out scripted values. Integer draws take the next
// scripted integer (which must lie in the asked range), float draws the next
// scripted float; running out of script is a test failure, reported by throwing.
class ScriptedRandom final : public platform::IRandomSource {
public:
    std::deque<int32_t> ints;
    std::deque<float> floats;

    int32_t Range(int32_t minInclusive, int32_t maxExclusive) override {
        if (ints.empty()) throw std::logic_error("ScriptedRandom: no integer left");
        const int32_t v = ints.front();
        ints.pop_front();
        if (maxExclusive > minInclusive && (v < minInclusive || v >= maxExclusive))
            throw std::logic_error("ScriptedRandom: scripted integer outside the asked range");
        return v;
    }
    float Range(float minInclusive, float maxInclusive) override {
        return minInclusive + (maxInclusive - minInclusive) * Value();
    }
    float Value() override {
        if (floats.empty()) throw std::logic_error("ScriptedRandom: no float left");
        const float v = floats.front();
        floats.pop_front();
        return v;
    }
};

}  // namespace tolvane::test
