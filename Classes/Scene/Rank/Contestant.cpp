/*
 * Turns the account data of the player and the opponent into Contestant values that can be drawn
 * without further checks, and places a contestant's figure on a screen. Role and level pass
 * through knownRole and knownLevel, which replace values out of range.
 */
#include "Scene/Rank/Contestant.h"

#include "GameData/StoreKeys.h"
#include "Scene/Common/Screen.h"
#include "Scene/Rank/RankPictures.h"
#include "User/CharAttr.h"

namespace {

int knownRole(std::int64_t roleIndex)
{
    // Compares the wide value before narrowing it, so a number too large for an int becomes 0
    // instead of wrapping round.
    return roleIndex >= 0 && roleIndex < kHeadCount ? static_cast<int>(roleIndex) : 0;
}

int roleOfHead(std::int64_t head)
{
    // Heads count from 1 and roles from 0: head 3 is role 2, and head 0 gives -1, which becomes
    // role 0.
    return knownRole(head - 1);
}

int knownLevel(int level)
{
    return level >= 1 && level <= kLadderLevelCount ? level : 1;
}

/// Without a server the player has no name yet.
std::string ownName()
{
    const std::string& name = CharAttr::getInstance()->m_UserData.szNickName;
    return name.empty() ? messageText("unnamed_player") : name;
}

} // namespace

Contestant Contestant::player(bool onLadder)
{
    const CharAttr& account = *CharAttr::getInstance();
    // The level comes from the ladder record in both modes, and just the best score depends on the
    // mode.
    return {ownName(), knownRole(store().getInt(StoreKey::RoleIndex)), knownLevel(account.m_MyTTUserData.nTiantiLv),
            onLadder ? account.m_MyTTUserData.nTTMaxScore : account.m_MyDuizhanUserData.nMaxScore};
}

Contestant Contestant::opponent(bool onLadder)
{
    const CharAttr& account = *CharAttr::getInstance();
    if (onLadder) {
        const _tagTTUserData& rival = account.m_EnemyTTUserData;
        return {rival.szNickName, roleOfHead(rival.nHid), knownLevel(rival.nTiantiLv), rival.nTTMaxScore};
    }
    const _tagDuizhanUserData& rival = account.m_EnemyDuizhanUserData;
    return {rival.szNickName, roleOfHead(rival.nHid), knownLevel(rival.nTTLv), rival.nMaxScore};
}

void addFigure(Node& holder, const Contestant& contestant, const FigurePoses& poses)
{
    // The index is not checked here, so it must have come through knownRole.
    const FigurePose& pose = poses[contestant.roleIndex];
    addLoopingEffect(holder, roleFigureFile(contestant.roleIndex), pose.offset).setScale(pose.scale);
}
