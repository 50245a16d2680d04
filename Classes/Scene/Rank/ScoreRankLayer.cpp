/*
 * Lists the week's ranking of the track chosen by m_nType, which must be set before the layer is
 * created, and puts the account's own row beside the list. The ranked rows and the own row come
 * from the same createRow(), which leaves the place open because the two cases settle it
 * differently. Everything is read from the account once, while the layer is built.
 */
#include "Scene/Rank/ScoreRankLayer.h"

#include "Scene/Common/Screen.h"
#include "Scene/Menu/titleBg.h"
#include "Scene/Rank/RankPictures.h"
#include "Scene/Rank/ScoreRankNode.h"
#include "User/ContestTrack.h"

namespace {

constexpr float kListWidth = 930;
constexpr float kListPadding = 170;
constexpr float kRowX = 463;
constexpr float kRowHeight = 100;
constexpr float kFirstRowAboveList = 95;
constexpr Vec2 kOwnRowPosition{-16, -263};

// Fills in all but the place; the caller still has to call SetPlaceId() or ShowNoPlaceId() on the
// row.
ScoreRankNode* createRow(const _tagWeekRankInfo& entry)
{
    auto* row = ScoreRankNode::create();
    row->SetHead(entry.nHid);
    row->SetRankLv(entry._nTTlv);
    row->SetScore(entry._nMaxScore);
    row->SetNickName(entry._szNickName);
    row->SetVip(entry._nVlv);
    return row;
}

} // namespace

bool ScoreRankLayer::init()
{
    setName("ScoreRankLayer");
    // A bar of its own, which stays hidden below the list: the contest's bar above is the one that shows.
    addChild(titleBg::create(), 1)->setName(titleBg::kName);
    const ContestTrack& track = contestTrack(m_nType);
    auto& panel = addLayout(*this, "res/csb/ScoreRankLayer.csb").child("bg_node");
    panel.child("title_gold").setVisible(&track == &kGoldTrack);
    panel.child("title_diamond").setVisible(&track == &kDiamondTrack);
    onClick(panel, "btn_close", this, &ScoreRankLayer::onCloseUI);
    // The lookup may give null, and then the layer shows neither the list nor the own row.
    if (auto* view = panel.childByName<ScrollView>("ScrollView_1")) {
        addRows(*view, track);
        addOwnRow(panel, track);
    }
    return true;
}

void ScoreRankLayer::addRows(ScrollView& view, const ContestTrack& track)
{
    const auto& list = CharAttr::getInstance()->*track.list;
    const float height = list.size() * kRowHeight + kListPadding;
    view.setZOrder(2);
    view.setInnerSize({kListWidth, height});
    // A short list stands as low as a long one ends, not at the top of the view.
    const float firstRowY = list.size() * kRowHeight + kFirstRowAboveList;
    for (const _tagClientWeekRankInfo& entry : list) {
        auto* row = view.addChild(createRow(entry.tInfo));
        row->SetPlaceId(entry.nPlace);
        // The row's height follows from its place and not from its index in the list. With three
        // entries the view is 470 high and places 1, 2 and 3 stand at 395, 295 and 195; a missing
        // place would leave a gap.
        row->setPosition({kRowX, firstRowY - (entry.nPlace - 1) * kRowHeight});
    }
}

void ScoreRankLayer::addOwnRow(Node& panel, const ContestTrack& track)
{
    const CharAttr& account = *CharAttr::getInstance();
    // A copy, so that the current nickname and ladder level can replace the entry's own without
    // changing the account.
    _tagWeekRankInfo own = account.*track.ownEntry;
    own._szNickName = account.m_UserData.szNickName;
    own._nTTlv = account.m_MyTTUserData.nTiantiLv;
    auto* row = panel.addChild(createRow(own));
    row->setName("ownRow");
    row->setPosition(kOwnRowPosition);

    const auto& list = account.*track.list;
    // The account is matched by user name, since nicknames need not be unique. If it is not in the
    // list, or its place is beyond kLastRankedPlace, the row shows that it has no place.
    const auto found = std::ranges::find(list, own._szUsename, [](auto& entry) { return entry.tInfo._szUsename; });
    if (found != list.end() && found->nPlace <= kLastRankedPlace)
        row->SetPlaceId(found->nPlace);
    else
        row->ShowNoPlaceId();
}

void ScoreRankLayer::onCloseUI(Node*)
{
    removeFromParent();
}
