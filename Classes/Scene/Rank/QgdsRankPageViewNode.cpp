/*
 * Fills one page of the award pop-up for the track chosen by m_nType, with a half for place awards
 * and a half for accumulated awards that can be claimed. A press on a claim button checks the
 * account's own entry, registers the page with the account and sends the request. The matching
 * callback then redraws the buttons and opens the grant pop-up. A timer refreshes the countdown
 * once a second, whichever half is showing.
 */
#include "Scene/Rank/QgdsRankPageViewNode.h"

#include "Scene/Common/Screen.h"
#include "Scene/Rank/RankAwardDesItem.h"
#include "Scene/Rank/RankPictures.h"
#include "Scene/Rewards/CommonAwardLayer.h"
#include "User/ContestTrack.h"

namespace {

constexpr int kWeekSeconds = 7 * 24 * 60 * 60;
// Entry i here and in kGotMarks belongs to kAccumulatedAwards[i], so all three keep the same
// order, and neither list of names may be shorter than the awards.
constexpr std::array kClaimButtons{"btn_award1", "btn_award1_0", "btn_award1_0_0"};
constexpr std::array kGotMarks{"wordsGot_8", "wordsGot_8_0", "wordsGot_8_1"};

} // namespace

bool QgdsRankPageViewNode::init()
{
    // Comes first because showClaims() and addPlaceRows() below already read the track through
    // this pointer.
    m_pTrack = &contestTrack(m_nType);
    auto& root = addLayout(*this, "res/csb/RankSwardPageViewNode.csb");
    m_pPlaceHalf = &root.child("bg_node1");
    m_pAccumulatedHalf = &root.child("bg_node2");
    m_pPlaceHalf->setVisible(false);
    m_pAccumulatedHalf->setVisible(false);
    setLeftSprite1Visiable(false);
    setLeftSprite2Visiable(false);

    onClick(*m_pAccumulatedHalf, kClaimButtons[0], this, &QgdsRankPageViewNode::onGetClick1);
    onClick(*m_pAccumulatedHalf, kClaimButtons[1], this, &QgdsRankPageViewNode::onGetClick2);
    onClick(*m_pAccumulatedHalf, kClaimButtons[2], this, &QgdsRankPageViewNode::onGetClick3);
    showClaims();
    addPlaceRows();
    schedule(&QgdsRankPageViewNode::updateGetAwardLeftTm, 1);
    return true;
}

void QgdsRankPageViewNode::onExit()
{
    // The pop-up holds two of these pages, and the account points at the one that last sent a
    // claim. Only that page clears the pointer, so the other one's exit does not drop it.
    if (CharAttr* account = CharAttr::getInstance(); account->m_pRankPageViewNode == this)
        account->m_pRankPageViewNode = nullptr;
    Layer::onExit();
}

void QgdsRankPageViewNode::showHalf(Half half)
{
    m_pPlaceHalf->setVisible(half == Half::PlaceAwards);
    m_pAccumulatedHalf->setVisible(half == Half::AccumulatedAwards);
}

void QgdsRankPageViewNode::setLeftSprite1Visiable(bool visible)
{
    showTitle("pic_s_coin_award_1", visible);
}

void QgdsRankPageViewNode::setLeftSprite2Visiable(bool visible)
{
    showTitle("pic_s_coin_award_2", visible);
}

void QgdsRankPageViewNode::showTitle(std::string_view name, bool visible)
{
    for (Node* half : {m_pPlaceHalf, m_pAccumulatedHalf})
        half->child(name).setVisible(visible);
}

void QgdsRankPageViewNode::addPlaceRows()
{
    auto& list = m_pPlaceHalf->child<ScrollView>("ScrollView_1");
    list.setInnerSize({672, 500});
    for (int group = 1; group <= RankAwardDesItem::kGroupCount; ++group) {
        auto* row = list.addChild(RankAwardDesItem::create(), 1);
        // Group 1 stands at y 425 and group 5 at 425 - 400 = 25, so the five rows fill the inner
        // height of 500.
        row->setPosition({336, 425.0f - 100 * (group - 1)});
        row->SetPlaceId(group);
        // SetPlaceId() has just shown the gold track's award, so this call has to follow it to
        // replace the picture.
        if (m_pTrack == &kDiamondTrack)
            row->SetZsAwardDes(group);
    }
}

void QgdsRankPageViewNode::showClaims()
{
    const _tagWeekRankInfo& entry = CharAttr::getInstance()->*m_pTrack->ownEntry;
    for (std::size_t i = 0; i < kAccumulatedAwards.size(); ++i) {
        const AccumulatedAward& award = kAccumulatedAwards[i];
        // The runs are counted only when the button is pressed; only a taken award greys it, as the ladder's does.
        auto& button = m_pAccumulatedHalf->child<Widget>(kClaimButtons[i]);
        button.setEnabled(!award.isTaken(entry));
        button.setBright(!award.isTaken(entry));
        m_pAccumulatedHalf->child(kGotMarks[i]).setVisible(award.isTaken(entry));
    }
    // The bar measures against the last award's runs. The cast keeps the division from truncating,
    // and the cap holds the bar at 100: 15 runs towards 10 give 1.5, which becomes 1.
    const float share = static_cast<float>(entry._nJoinCount) / kAccumulatedAwards.back().runs;
    m_pAccumulatedHalf->child<LoadingBar>("LoadingBar_1").setPercent(100 * std::min(share, 1.0f));
}

void QgdsRankPageViewNode::onGetClick1(Node*)
{
    onGetClick(1);
}

void QgdsRankPageViewNode::onGetClick2(Node*)
{
    onGetClick(2);
}

void QgdsRankPageViewNode::onGetClick3(Node*)
{
    onGetClick(3);
}

void QgdsRankPageViewNode::onGetClick(int step)
{
    CharAttr& account = *CharAttr::getInstance();
    // Steps count from 1 and the awards from 0. A press on an award that is not claimable ends
    // here without any message.
    if (!kAccumulatedAwards[step - 1].isClaimable(account.*m_pTrack->ownEntry))
        return;
    // Registered before the request goes out, so that the account already knows the page when an
    // answer arrives.
    account.m_pRankPageViewNode = this;
    markClaimSent(*m_pTrack, step);
    (account.*m_pTrack->requestAccumulatedAward)(account.m_UserData.szUserKey, step);
}

void QgdsRankPageViewNode::onGetClick1Callback()
{
    onGetClickCallback(kAccumulatedAwards[0]);
}

void QgdsRankPageViewNode::onGetClick2Callback()
{
    onGetClickCallback(kAccumulatedAwards[1]);
}

void QgdsRankPageViewNode::onGetClick3Callback()
{
    onGetClickCallback(kAccumulatedAwards[2]);
}

void QgdsRankPageViewNode::onGetClickCallback(const AccumulatedAward& award)
{
    // Reads the entry afresh, so the award has to be marked as taken before the callback is
    // called, or its button stays enabled.
    showClaims();
    showGrant(award);
}

void QgdsRankPageViewNode::showGrant(const AccumulatedAward& award)
{
    CommonAwardLayer& popUp = *runningScene()->addChild(CommonAwardLayer::create(), kPopUpZ);
    popUp.setAwardDes(messageText("hj_award_des") + std::to_string(award.gold));
}

void QgdsRankPageViewNode::updateGetAwardLeftTm(float)
{
    CharAttr& account = *CharAttr::getInstance();
    int& leftAtLogin = account.*m_pTrack->secondsLeftAtLogin;
    // The time since login is taken off what was left then: 100 seconds left at a login at 1000
    // make 70 at 1030.
    const std::int64_t left = leftAtLogin + account.m_nLoginTm - wallClock().seconds();
    setText(*m_pAccumulatedHalf, "tx_lefttime", countDownText(left));
    if (left <= 0)
        leftAtLogin = kWeekSeconds;
}
