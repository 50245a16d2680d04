/*
 * Computes a run's values, such as health, coins and score, from a base and rates. The methods
 * keep no state and work only on their arguments. Where fractional rates are added, raised stops
 * at a base of 0 or less and leaves the sum to withRates. The gold formulas divide in whole
 * numbers, so each part drops its remainder before the parts are added.
 */
#include "GameData/Formula.h"

#include "utils/Singleton.h"

#include <cmath>
#include <cstdint>

namespace {

// Scores are truncated later, so the order of these additions shows in them.
template <class... Rates>
float withRates(float base, float first, Rates... others)
{
    // Rates add up and do not compound: base 100 with 0.1 and 0.2 gives 110, then 130, not 132.
    return ((base * first + base) + ... + (base * others));
}

template <class... Rates>
float raised(float base, Rates... rates)
{
    return base > 0 ? withRates(base, rates...) : 0;
}

/// 1 + 2 + ... + n
std::int64_t triangular(std::int64_t n)
{
    // In 64 bits, because n * (n + 1) can pass the int range for large scores.
    return n > 0 ? n * (n + 1) / 2 : 0;
}

} // namespace

std::unique_ptr<Formula> Formula::m_pFormula;

Formula* Formula::getInstance()
{
    return madeOnFirstUse(m_pFormula);
}

float Formula::getMagnetTime(float base, float r1, float r2, float r3, float r4) const
{
    return raised(base, r1, r2, r3, r4);
}

float Formula::getKillEnemyScore(float base, float r1, float r2, float r3, float r4) const
{
    return raised(base, r1, r2, r3, r4);
}

float Formula::getFlyCoinScore(float base, float r1, float r2, float r3, float r4) const
{
    return raised(base, r1, r2, r3, r4);
}

float Formula::getAwardScore(float base, float r1, float r2, float r3, float r4) const
{
    return raised(base, r1, r2, r3, r4);
}

float Formula::getRushDistance(float base, float r1, float r2, float r3, float r4) const
{
    return raised(base, r1, r2, r3, r4);
}

float Formula::getHp(float base, float r1, float r2, float r3, float r4, float r5) const
{
    return raised(base, r1, r2, r3, r4, r5);
}

float Formula::getScore(float base, float r1, float r2, float r3, float r4, float r5) const
{
    return raised(base, r1, r2, r3, r4, r5);
}

float Formula::getCoin(float base, float r1, float r2, float r3, float r4, float r5, float r6) const
{
    return raised(base, r1, r2, r3, r4, r5, r6);
}

float Formula::getImmunityTime(float base, float r1, float r2, float r3, float r4) const
{
    return withRates(base, r1, r2, r3, r4);
}

float Formula::getHurt(float base, float r1, float r2, float r3, float r4) const
{
    // Negated rates turn the increase into a cut: 50 with 0.1 and 0.2 gives 35.
    return raised(base, -r1, -r2, -r3, -r4);
}

float Formula::genFlyObjRate(float base, float p1, float p2, float p3, float p4) const
{
    // Base 10 with 20 and 5 percent gives 12.5.
    return base > 0 ? base * p1 / 100 + base + base * p2 / 100 + base * p3 / 100 + base * p4 / 100 : 0;
}

float Formula::getDelCD(float base, float s1, float s2, float s3, float s4) const
{
    // Drops the fraction and stops at 0: 20 less 2.5 gives 17.
    return std::max(0.0f, std::trunc(base - s1 - s2 - s3 - s4));
}

int Formula::getAwardStar(int total, int part) const
{
    // Cast before dividing, since whole numbers would give 0 for a part below the total. 30 of 50
    // is 0.6 and earns 2 stars.
    const float share = static_cast<float>(part) / static_cast<float>(total);
    if (share >= 0.8f)
        return 3;
    return share >= 0.5f ? 2 : 1;
}

float Formula::getScoreByLv(int levelGold, int speedChoice, int score, int distance, int kills, int coinTens) const
{
    const auto earned = static_cast<float>(triangular(score / 3000) + distance / 15 + 2 * kills + coinTens / 10);
    // Score 9500, distance 100, 4 kills and 25 coin tens earn 6 + 6 + 8 + 2 = 22. Level gold 200
    // at speed choice 1 adds 240, which makes 262.
    return std::trunc(earned + static_cast<float>(levelGold) * (static_cast<float>(speedChoice) * 0.2f + 1));
}

float Formula::getScoreByInfinite(int score, int distance, int kills, int coinTens) const
{
    return static_cast<float>(triangular(score / 1000) + distance / 10 + 3 * kills + coinTens / 10);
}

int Formula::GetHurtHp(int type, PlayerSprite*) const
{
    constexpr int deadlyType = 6;
    return type == deadlyType ? 10000 : 50;
}
