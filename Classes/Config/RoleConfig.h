#pragma once

#include <string>
#include <string_view>
#include <vector>

/// The playable roles. Roles and acts are asked for by position; one outside the table is empty.
namespace RoleConfig {

/// When a role speaks.
enum MySound : int { HurtSound, ShownSound, GoalSound, DeathSound };

struct Act {
    int nId = 0;
    /// A comma list of frame names.
    std::string szFrames;
};

struct Role {
    int nId = 0;
    std::string szName;
    std::string szHead;
    /// By `MySound`: comma lists of "text key:sound file".
    std::string szSound[4];
    std::vector<Act> vecAct;
};

void initRole(std::string_view file);
const Act& getAct(int role, int index);
const std::string& getRoleName(int role);
const std::string& getRoleHead(int role);
std::string getRoleSound(int role, MySound kind);
inline constexpr int kRoleCount = 6;

/// The stored role index, whatever it is. The role's rates have this id + 1.
int getRoleConfId();
/// The stored role index, or the first role's where the save names none that exists.
int getStoredRole();

/// Cuts at a one-character separator. An empty field ends the cutting: the rest, if any, is the last piece.
std::vector<std::string> splitString(std::string_view text, std::string_view separator);

} // namespace RoleConfig
