#pragma once

// The bonuses of pets, rides, roles and the companion. A rate of 0.1 means +10 %. An unknown id gives zeros.

#include "utils/Singleton.h"

#include <vector>

struct _tagPetConfRate {
    int nId = 0;
    float fCoinRate = 0;
    float fScoreRate = 0;
    float fHpRate = 0;
    float fMagnetRate = 0;
    /// On the score of the bonus scene.
    float fAwardRate = 0;
    float fKillRate = 0;
    /// Lowers damage.
    float fHurtRate = 0;
    /// Has no effect.
    float fRate8 = 0;
    /// Seconds off the skill's cool-down.
    float fCdSec = 0;

    void clear() { *this = {}; }
};

struct _tagRideConfRate {
    int nId = 0;
    float fHpRate = 0;
    /// Has no effect.
    float fRate2 = 0;
    float fCoinRate = 0;
    float fScoreRate = 0;
    float fFlyCoinRate = 0;
    float fKillRate = 0;
    float fRushRate = 0;
    float fMagnetRate = 0;
    float fAwardRate = 0;
    float fHurtRate = 0;
    float fCdSec = 0;

    void clear() { *this = {}; }
};

struct _tagRoleConfRate {
    int nId = 0;
    float fCoinRate = 0;
    float fScoreRate = 0;
    float fHpRate = 0;
    float fHurtRate = 0;
    float fImmunityRate = 0;
    /// In percent, on the chance of flying objects.
    int nFlyObjRate = 0;

    void clear() { *this = {}; }
};

struct _tagSmallRoleConfRate {
    int nId = 0;
    float fHpRate = 0;
    float fCoinRate = 0;
    float fScoreRate = 0;
};

class PetConfData : public CSingleton<PetConfData> {
public:
    void Init();
    /// The id is that of `getPetConfId`.
    const _tagPetConfRate& GetPetConfRate(int id) const;

private:
    std::vector<_tagPetConfRate> m_vecRate;
};

class RideConfData : public CSingleton<RideConfData> {
public:
    void Init();
    /// The id is the ride's index + 1.
    const _tagRideConfRate& GetRideConfData(int id) const;

private:
    std::vector<_tagRideConfRate> m_vecRate;
};

class RoleConfData : public CSingleton<RoleConfData> {
public:
    void Init();
    /// The id is the role's index + 1.
    const _tagRoleConfRate& GetRoleConfRate(int id) const;

private:
    std::vector<_tagRoleConfRate> m_vecRate;
};

/// The companion that belongs to one role.
class SmallRoleData : public CSingleton<SmallRoleData> {
public:
    void Init();
    const _tagSmallRoleConfRate& GetSmallRoleData(bool withCompanion) const;
    /// The rates if any choice of companion has ever been stored, even that of none.
    const _tagSmallRoleConfRate& GetSmallRoleData() const;

private:
    _tagSmallRoleConfRate m_Rate;
};
