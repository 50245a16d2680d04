/*
 * Draws one row of the place awards from a table that gives each group a marker and a picture per
 * track. The setters take a group from 1 to 5 and ignore any other number, leaving the row as it
 * was.
 */
#include "Scene/Rank/RankAwardDesItem.h"

#include "Scene/Common/Screen.h"
#include "Scene/Rank/RankPictures.h"

namespace {

struct Group {
    const char* marker;
    int goldPicture;
    int diamondPicture;
};

// Group n is entry n - 1. The last group has the same picture on both tracks.
constexpr std::array<Group, RankAwardDesItem::kGroupCount> kGroups{{
    {"pic_tianti_no1.png", 49, 48},
    {"pic_tianti_no2.png", 50, 47},
    {"pic_tianti_no3.png", 51, 46},
    {"pic_rank_t_0_50.png", 52, 45},
    {"pic_rank__t50_200.png", 53, 53},
}};

bool isGroup(int group)
{
    return group >= 1 && group <= RankAwardDesItem::kGroupCount;
}

} // namespace

bool RankAwardDesItem::init()
{
    m_pFrame = &addLayout(*this, "res/csb/RankAwardDesItem.csb").child("bg_item/pic_award_rank_bg_1");
    m_pFrame->child("pic_head").setVisible(false);
    m_pFrame->child("sp_placeId").setVisible(false);
    return true;
}

void RankAwardDesItem::SetPlaceId(int group)
{
    if (!isGroup(group))
        return;
    // The first three groups put their marker in one sprite and the other two in another. Both
    // start hidden and neither is hidden again, so a row should get its group once.
    auto& marker = m_pFrame->child<Sprite>(group <= kMedalCount ? "pic_head" : "sp_placeId");
    marker.setPicture(kGroups[group - 1].marker);
    marker.setVisible(true);
    SetHjAwardDes(group);
}

void RankAwardDesItem::SetHjAwardDes(int group)
{
    if (isGroup(group))
        showAward(kGroups[group - 1].goldPicture);
}

void RankAwardDesItem::SetZsAwardDes(int group)
{
    if (isGroup(group))
        showAward(kGroups[group - 1].diamondPicture);
}

void RankAwardDesItem::showAward(int pictureNumber)
{
    m_pFrame->child<Sprite>("Sprite_1").setPicture(formatText("pic_rank_award_%d.png", pictureNumber));
}
