/*
 * Keeps the table of how each role looks on its rides, filled by initRide, and the current
 * selection, which lives in plain variables. The selection steers the table: getRide reads the
 * mounted list or the other one by the flag from setIsRide, and hasRide uses the role from
 * setRoleId. getRideConfId reads the store instead, so its answer can differ from the selection.
 */
#include "Config/RideConfig.h"

#include "Config/TableRow.h"
#include "GameData/StoreKeys.h"
#include "Prelude.h"
#include "utils/Records.h"
#include "utils/Singleton.h"

namespace RideConfig {
namespace {

std::vector<RideRole> g_vecRideRole;
bool g_bHasRide = false;
bool g_bIsRide = false;
// -1 is outside the table, so hasRide says no until a role is set.
int g_nRoleId = -1;
int g_nRideId = 0;
std::string g_szPetId;
const ResetWithGame reset{g_vecRideRole, g_bHasRide, g_bIsRide, g_nRoleId, g_nRideId, g_szPetId};

Ride readRide(TableRow row)
{
    return {row.integer(0), row.text(1), row.text(2), row.text(3), row.text(4)};
}

RidePet readPet(TableRow row)
{
    return {row.integer(0), row.text(1)};
}

RideRole readRideRole(TableRow row)
{
    // A role's children are taken by place: rides, mounted rides, pets. The struct has its pets
    // before the mounted rides, hence child 2 ahead of child 1.
    return {.nId = row.integer(0),
            .szName = row.text(1),
            .szHead = row.text(2),
            .vecRide = row.child(0).rows("ride", readRide),
            .vecPet = row.child(2).rows("pet", readPet),
            .vecRideOn = row.child(1).rows("ride", readRide)};
}

} // namespace

void initRide(std::string_view file)
{
    g_vecRideRole = readTable(file, "role", readRideRole);
}

const Ride& getRide(int role, int index)
{
    const RideRole& rides = recordAt(g_vecRideRole, role);
    return recordAt(g_bIsRide ? rides.vecRideOn : rides.vecRide, index);
}

const std::string& getPetContent(int role, int index)
{
    return recordAt(recordAt(g_vecRideRole, role).vecPet, index).szFrames;
}

const std::string& getRideRoleName(int role)
{
    return recordAt(g_vecRideRole, role).szName;
}

const std::string& getRideRoleHead(int role)
{
    return recordAt(g_vecRideRole, role).szHead;
}

int getRideConfId()
{
    const int ride = store().getInt(StoreKey::RideIndex);
    // Rate ids count from 1: stored index 2 gives 3. The sum saturates so that the largest int
    // does not overflow.
    return ride < 0 ? -1 : saturatingSum(ride, 1);
}

bool gethasRide()
{
    return g_bHasRide;
}

void sethasRide(bool hasRide)
{
    g_bHasRide = hasRide;
}

bool getIsRide()
{
    return g_bIsRide;
}

void setIsRide(bool mounted)
{
    // A ride position counts within one of the two lists, so after a change of this flag the same
    // position means another ride.
    g_bIsRide = mounted;
}

bool hasRide(bool mounted, int ride)
{
    const RideRole& rides = recordAt(g_vecRideRole, g_nRoleId);
    return ride >= 0 && ride < std::ssize(mounted ? rides.vecRideOn : rides.vecRide);
}

int getRoleId()
{
    return g_nRoleId;
}

void setRoleId(int role)
{
    g_nRoleId = role;
}

int getRideId()
{
    return g_nRideId;
}

void setRideId(int ride)
{
    g_nRideId = ride;
}

const std::string& getPetId()
{
    return g_szPetId;
}

void setPetId(std::string_view key)
{
    g_szPetId = key;
}

} // namespace RideConfig
