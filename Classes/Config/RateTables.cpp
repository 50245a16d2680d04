/*
 * Holds the bonus rates of pets, rides, roles and the companion as constants in code. Each Init
 * replaces its whole table, so it must run before the lookups and may run again without doubling
 * rows. Table lookups go by the id in the row, not by its place, and an id that is not there gives
 * a record of zeros. The pet and role rows list their values in the order of the struct's fields,
 * so a field moved or inserted there shifts the numbers into the wrong rates.
 */
#include "Config/RateTables.h"

#include "GameData/StoreKeys.h"
#include "Prelude.h"
#include "utils/Records.h"

// The shops' texts quote these rates from assets/cast/roster.py: change both together.

void PetConfData::Init()
{
    // clang-format off
    m_vecRate = {
      // id  coin   score  hp magnet award kill   hurt rate8  cd
        {1,  0.1f,  0.2f,  0, 0,     0,    0,     0,   0,     0},
        {2,  0,     0.25f, 0, 0,     0,    0,     0,   0,     0},
        {3,  0.25f, 0.1f,  0, 0,     0,    0,     0,   0,     0},
        {4,  0.1f,  0.1f,  0, 0,     0,    0.1f,  0,   0,     0},
        {5,  0.15f, 0.1f,  0, 0,     0.1f, 0,     0,   0,     0},
        {6,  0.25f, 0,     0, 0,     0,    0,     0,   0.2f,  0},
        {7,  0,     0.1f,  0, 0.2f,  0,    0.25f, 0,   0,     0},
        {8,  0.15f, 0.1f,  0, 0,     0,    0,     0,   0,     0},
        {9,  0.15f, 0.3f,  0, 0.2f,  0,    0,     0,   0.2f,  0},
        {10, 0.25f, 0.15f, 0, 0.3f,  0,    0,     0,   0,     0},
        {11, 0.15f, 0.25f, 0, 0,     0.2f, 0,     0,   0,     0},
        {12, 0,     0.35f, 0, 0,     0,    0.2f,  0,   0,     0},
        {13, 0,     0.2f,  0, 0.3f,  0,    0,     0,   0,     0},
        {14, 0.25f, 0.25f, 0, 0.3f,  0,    0,     0,   0,     0},
        {15, 0.15f, 0.45f, 0, 0,     0.2f, 0.3f,  0,   0.3f,  0},
        {16, 0.2f,  0.4f,  0, 0.3f,  0.2f, 0.3f,  0,   0,     0},
        {17, 0.15f, 0.45f, 0, 0.3f,  0.2f, 0.3f,  0,   0,     0},
        {18, 0.2f,  0.4f,  0, 0,     0.2f, 0.3f,  0,   0.3f,  0},
        {19, 0.3f,  0.5f,  0, 0,     0,    0.35f, 0,   0.45f, 5},
        {20, 0.35f, 0.5f,  0, 0,     0,    0.3f,  0,   0.4f,  8},
        {21, 0.3f,  0.5f,  0, 0,     0,    0.3f,  0,   0.45f, 5},
        {22, 0.45f, 0.65f, 0, 0.5f,  0,    0.45f, 0,   0.5f,  13},
        {23, 0.45f, 0.6f,  0, 0,     0,    0.5f,  0,   0,     10},
        {24, 0.4f,  0.65f, 0, 0.5f,  0,    0.4f,  0,   0.5f,  10},
    };
    // clang-format on
}

const _tagPetConfRate& PetConfData::GetPetConfRate(int id) const
{
    return recordWithId(m_vecRate, id);
}

void RideConfData::Init()
{
    // Fields are named here, and a rate that is not listed stays 0: no ride raises coins or score.
    // The 2.5 of ride 5 means +250 % health.
    m_vecRate = {
        {.nId = 1, .fHpRate = 0.3f, .fHurtRate = 0.02f},
        {.nId = 2, .fHpRate = 0.5f, .fHurtRate = 0.05f},
        {.nId = 3, .fHpRate = 1, .fHurtRate = 0.08f, .fCdSec = 5},
        {.nId = 4, .fHpRate = 1.5f, .fHurtRate = 0.1f, .fCdSec = 5},
        {.nId = 5, .fHpRate = 2.5f, .fHurtRate = 0.1f, .fCdSec = 10},
        {.nId = 6, .fHpRate = 3, .fHurtRate = 0.15f, .fCdSec = 15},
    };
}

const _tagRideConfRate& RideConfData::GetRideConfData(int id) const
{
    return recordWithId(m_vecRate, id);
}

// The last column is in percent while the others are fractions: role 3 has 20 for flying objects
// and 0.2 for coins.
void RoleConfData::Init()
{
    // clang-format off
    m_vecRate = {
      // id coin   score  hp     hurt   immunity flying
        {1, 0,     0,     0,     0,     0,       8},
        {2, 0.08f, 0.12f, 0.08f, 0,     0,       12},
        {3, 0.2f,  0.3f,  0.2f,  0.05f, 0,       20},
        {4, 0.6f,  0.7f,  0.05f, 0.2f,  0.5f,    30},
        {5, 0.7f,  0.8f,  0.05f, 0.3f,  0.5f,    40},
        {6, 0.75f, 0.75f, 0.05f, 0.3f,  0.5f,    40},
    };
    // clang-format on
}

const _tagRoleConfRate& RoleConfData::GetRoleConfRate(int id) const
{
    return recordWithId(m_vecRate, id);
}

void SmallRoleData::Init()
{
    m_Rate = {.nId = 1, .fHpRate = 0.5f, .fCoinRate = 1, .fScoreRate = 1};
}

const _tagSmallRoleConfRate& SmallRoleData::GetSmallRoleData(bool withCompanion) const
{
    // Without a companion the rates are zeros, so a caller can add them in either case.
    return withCompanion ? m_Rate : emptyRecord<_tagSmallRoleConfRate>();
}

const _tagSmallRoleConfRate& SmallRoleData::GetSmallRoleData() const
{
    // Any non-empty text counts as a companion; what it names is not looked at.
    return GetSmallRoleData(!store().getString(StoreKey::SelectedCompanion).empty());
}
