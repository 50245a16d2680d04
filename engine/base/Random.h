#pragma once

#include "engine/base/Service.h"

#include <cstdint>
#include <random>

namespace engine {

/// Two independent generators, for whole numbers and for fractions. A seed gives the same draws on every platform.
class Random : public Service<Random> {
public:
    /// Seeded from entropy.
    Random();

    void seed(std::uint64_t value);
    void seedFractions(std::uint64_t value) { m_fractions.seed(value); }

    int between(int lowest, int highest);
    float fraction();

private:
    std::mt19937_64 m_integers;
    std::mt19937_64 m_fractions;
};

/// Both ends included.
inline int randomInt(int lowest, int highest)
{
    return Random::instance().between(lowest, highest);
}
/// In [0, 1).
inline float randomFraction()
{
    return Random::instance().fraction();
}
inline float randomFloat(float lowest, float highest)
{
    return lowest + (highest - lowest) * randomFraction();
}

} // namespace engine
