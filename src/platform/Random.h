#pragma once

#include <cstdint>
#include <memory>

namespace tolvane::platform {

// The engine's shared random generator. Everything that draws engine-side
// random numbers goes through the installed source, so tests can script it.
class IRandomSource {
public:
    virtual ~IRandomSource() = default;
    // A uniform integer in [minInclusive, maxExclusive); minInclusive when the
    // range is empty.
    virtual int32_t Range(int32_t minInclusive, int32_t maxExclusive) = 0;
    // A uniform float in [minInclusive, maxInclusive].
    virtual float Range(float minInclusive, float maxInclusive) = 0;
    // A uniform float in [0, 1].
    virtual float Value() = 0;
};

// Seeded default: xorshift128+ so that a seed gives the same sequence on every
// compiler and standard library.
class SeededRandomSource final : public IRandomSource {
public:
    explicit SeededRandomSource(uint64_t seed = 0x5eed5eedULL);
    void Seed(uint64_t seed);
    int32_t Range(int32_t minInclusive, int32_t maxExclusive) override;
    float Range(float minInclusive, float maxInclusive) override;
    float Value() override;

private:
    uint64_t Next();
    uint64_t m_s0 = 0;
    uint64_t m_s1 = 0;
};

// The source in use; never null. Installing null restores the default: a
// SeededRandomSource with its fixed seed, so that tests draw the same numbers
// on every run (the process reset installs it again).
IRandomSource& GetRandomSource();
void SetRandomSource(std::shared_ptr<IRandomSource> source);

// Start-up of the client: installs a SeededRandomSource seeded from the
// device's secure random source, so that every run deals other decks and
// rolls. Called once, before the first frame. Returns the seed (for a log
// line that lets a run be replayed with the same seed).
uint64_t SeedRandomSourceAtStartUp();

}  // namespace tolvane::platform
