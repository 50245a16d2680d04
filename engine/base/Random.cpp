#include "engine/base/Random.h"

namespace engine {

Random::Random()
{
    std::random_device entropy;
    seed(std::uint64_t{entropy()} << 32 | entropy());
}

void Random::seed(std::uint64_t value)
{
    m_integers.seed(value);
    m_fractions.seed(~value);
}

// The standard distributions differ between libraries, so the draws are mapped by hand.
int Random::between(int lowest, int highest)
{
    if (highest <= lowest)
        return lowest;
    const std::uint64_t choices = std::int64_t{highest} - lowest + 1;
    return static_cast<int>(lowest + static_cast<std::int64_t>(m_integers() % choices));
}

float Random::fraction()
{
    constexpr int kBits = 24;
    return static_cast<float>(m_fractions() >> (64 - kBits)) / (1 << kBits);
}

} // namespace engine
