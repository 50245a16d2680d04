/*
 * Loads the roles with their acts and sounds and answers by position, with empty results until
 * initRole has run. The stored role is read from the save on each call, either raw or checked
 * against the number of roles.
 */
#include "Config/RoleConfig.h"

#include "Config/TableRow.h"
#include "GameData/StoreKeys.h"
#include "Prelude.h"
#include "utils/Records.h"
#include "utils/Singleton.h"

namespace RoleConfig {
namespace {

std::vector<Role> g_vecRole;
const ResetWithGame reset{g_vecRole};

Act readAct(TableRow row)
{
    return {row.integer(0), row.text(1)};
}

Role readRole(TableRow row)
{
    return {.nId = row.integer(0),
            .szName = row.text(1),
            .szHead = row.text(2),
            .szSound = {row.text(3), row.text(4), row.text(5), row.text(6)},
            .vecAct = row.rows("action", readAct)};
}

} // namespace

void initRole(std::string_view file)
{
    g_vecRole = readTable(file, "role", readRole);
}

const Act& getAct(int role, int index)
{
    return recordAt(recordAt(g_vecRole, role).vecAct, index);
}

const std::string& getRoleName(int role)
{
    return recordAt(g_vecRole, role).szName;
}

const std::string& getRoleHead(int role)
{
    return recordAt(g_vecRole, role).szHead;
}

std::string getRoleSound(int role, MySound kind)
{
    return recordAt(recordAt(g_vecRole, role).szSound, kind);
}

int getRoleConfId()
{
    return store().getInt(StoreKey::RoleIndex);
}

int getStoredRole()
{
    const int role = getRoleConfId();
    // A stored 6 or -1 gives 0, so the result can index tables of kRoleCount entries.
    return role >= 0 && role < kRoleCount ? role : 0;
}

std::vector<std::string> splitString(std::string_view text, std::string_view separator)
{
    std::vector<std::string> pieces;
    // With a comma, "a,b,,c" gives "a", "b" and ",c": a separator at the front ends the loop and
    // the rest stays whole.
    for (std::size_t cut = text.find(separator); cut != text.npos && cut > 0; cut = text.find(separator)) {
        pieces.emplace_back(text.substr(0, cut));
        // Skips one character after the piece, which is why the separator must be just that long.
        text.remove_prefix(cut + 1);
    }
    if (!text.empty())
        pieces.emplace_back(text);
    return pieces;
}

} // namespace RoleConfig
