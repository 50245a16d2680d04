#pragma once

#include <memory>

class PlayerSprite;

/// Turns a base value and the rates of ride, pet, role and companion into what the run uses. A rate of 0.25 means
/// +25 %. Unless said otherwise, a base of 0 or less gives 0.
class Formula {
public:
    static Formula* getInstance();

    float getMagnetTime(float base, float r1, float r2, float r3, float r4) const;
    float getKillEnemyScore(float base, float r1, float r2, float r3, float r4) const;
    float getFlyCoinScore(float base, float r1, float r2, float r3, float r4) const;
    float getAwardScore(float base, float r1, float r2, float r3, float r4) const;
    float getRushDistance(float base, float r1, float r2, float r3, float r4) const;
    /// For any base.
    float getImmunityTime(float base, float r1, float r2, float r3, float r4) const;
    float getHp(float base, float r1, float r2, float r3, float r4, float r5) const;
    float getScore(float base, float r1, float r2, float r3, float r4, float r5) const;
    float getCoin(float base, float r1, float r2, float r3, float r4, float r5, float r6) const;
    /// These rates lower the base.
    float getHurt(float base, float r1, float r2, float r3, float r4) const;
    /// These rates are percentages.
    float genFlyObjRate(float base, float p1, float p2, float p3, float p4) const;
    /// The cool-down in whole seconds, after seconds have been taken off.
    float getDelCD(float base, float s1, float s2, float s3, float s4) const;

    /// 1 to 3 stars for the share of health that is left.
    int getAwardStar(int total, int part) const;
    /// The gold of a run, before rates.
    float getScoreByLv(int levelGold, int speedChoice, int score, int distance, int kills, int coinTens) const;
    float getScoreByInfinite(int score, int distance, int kills, int coinTens) const;

    /// Unused: the run has damages of its own.
    int GetHurtHp(int type, PlayerSprite* runner) const;

private:
    static std::unique_ptr<Formula> m_pFormula;
};
