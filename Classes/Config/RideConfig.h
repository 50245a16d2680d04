#pragma once

#include <string>
#include <string_view>
#include <vector>

/// How each role looks on a ride, by position (one outside the table is empty), and the current selection.
namespace RideConfig {

/// Four comma lists of pictures; the last is the wheels.
struct Ride {
    int nId = 0;
    std::string szList1;
    std::string szList2;
    std::string szList3;
    std::string szList4;
};

struct RidePet {
    int nId = 0;
    /// A comma list of frame names.
    std::string szFrames;
};

struct RideRole {
    int nId = 0;
    std::string szName;
    std::string szHead;
    std::vector<Ride> vecRide;
    std::vector<RidePet> vecPet;
    /// The mounted rides.
    std::vector<Ride> vecRideOn;
};

void initRide(std::string_view file);
/// From the mounted rides if `getIsRide`.
const Ride& getRide(int role, int index);
const std::string& getPetContent(int role, int index);
const std::string& getRideRoleName(int role);
const std::string& getRideRoleHead(int role);
/// The id of the stored ride's rates; -1 for none.
int getRideConfId();

// The selection. These setters save nothing.

bool gethasRide();
void sethasRide(bool hasRide);
bool getIsRide();
void setIsRide(bool mounted);
/// Whether the current role has a ride at that position among its mounted rides or among the others.
bool hasRide(bool mounted, int ride);
int getRoleId();
void setRoleId(int role);
/// The position within the mounted or the other rides.
int getRideId();
void setRideId(int ride);
/// "type_index", or empty.
const std::string& getPetId();
void setPetId(std::string_view key);

} // namespace RideConfig
