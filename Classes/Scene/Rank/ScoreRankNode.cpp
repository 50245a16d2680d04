/*
 * Draws a row of the weekly ranking from parts of a layout. init() hides the parts that not every
 * row needs, and the setters reveal them when their value calls for it, so a part whose setter is
 * never called stays hidden.
 */
#include "Scene/Rank/ScoreRankNode.h"

#include "GameData/GameData.h"
#include "Scene/Common/Screen.h"
#include "Scene/Rank/RankPictures.h"

bool ScoreRankNode::init()
{
    m_pParts = &addLayout(*this, "res/csb/ScoreRankNode.csb").child("bg_node");
    for (const char* name : {"sp_placeId1", "sp_add", "node_200", "sp_vip"})
        m_pParts->child(name).setVisible(false);
    m_pParts->child("node_200").setScale(0.8f);
    return true;
}

void ScoreRankNode::SetHead(int head)
{
    showHead(m_pParts->child<Sprite>("pic_head_role1_6"), head);
}

void ScoreRankNode::SetRankLv(int level)
{
    showLadderLevel(m_pParts->child<Sprite>("Sprite_23"), level);
}

void ScoreRankNode::SetScore(int score)
{
    setText(*m_pParts, "tx_score", std::to_string(score));
}

void ScoreRankNode::SetNickName(std::string_view name)
{
    setText(*m_pParts, "tx_nickname", name);
}

void ScoreRankNode::SetVip(int vip)
{
    // A level without a badge returns early and leaves the badge hidden, as init() set it.
    if (vip < 1 || vip > kTopVipLevel)
        return;
    auto& badge = m_pParts->child<Sprite>("sp_vip");
    badge.setPicture(formatText("UI/pic_vip%d.png", vip));
    badge.setVisible(true);
}

void ScoreRankNode::SetPlaceId(int place)
{
    const bool hasMedal = place >= 1 && place <= kMedalCount;
    auto& medal = m_pParts->child<Sprite>("sp_placeId");
    // For a place without a medal this leaves the sprite's picture alone, so the next line has to
    // hide it.
    showMedal(medal, place);
    medal.setVisible(hasMedal);
    // Places 1 to 3 are done with their medal, and one beyond 200 gets no digits.
    if (hasMedal || place > kLastRankedPlace)
        return;
    auto& box = m_pParts->child("sp_placeId1");
    box.addChild(createPlaceDigits(place))->setPosition({20, 30});
    box.setVisible(true);
}

void ScoreRankNode::ShowNoPlaceId()
{
    m_pParts->child("sp_placeId").setVisible(false);
    m_pParts->child("sp_add").setVisible(true);
    m_pParts->child<Sprite>("pic_rank_bg_56_1").setPicture("pic_rank_bg_57.png");
    auto& holder = m_pParts->child("node_200");
    // Shows the last ranked place in place of a real one. The label takes on the 0.8 scale that
    // init() gave its holder.
    holder.addChild(createPlaceDigits(kLastRankedPlace));
    holder.setVisible(true);
}
