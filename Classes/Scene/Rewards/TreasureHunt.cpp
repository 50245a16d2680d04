/*
 * Runs a chest game in which a weighted draw, paid for with diamonds or a free hunt, picks an
 * award. A press passes the checks and takes the payment; startOpening then draws and pays the
 * prize at once and plays the opening effect. The effect's last frame leads through
 * finishActionCallback to XbCallback, which shows what was won. m_nAward carries the drawn id to
 * that point, and m_pOpening is set only while the effect is there. Won pets are counted in a text
 * list in the store.
 */
#include "Scene/Rewards/TreasureHunt.h"

#include "Bridge/Pay_SDK.h"
#include "GameData/NumberLists.h"
#include "GameData/PropManage.h"
#include "GameData/StoreKeys.h"
#include "Scene/Common/Screen.h"
#include "Scene/Rewards/CommonAwardLayer.h"
#include "Scene/Rewards/Prize.h"
#include "Scene/Windows/TipWnd.h"

#include "utils/Records.h"

#include <climits>

namespace {

constexpr int kHuntPrice = 20;

// Ties an id that the draw can return to its prize and to the way it is shown. Awards may share a
// tile: ids 5, 6, 8 and 9 are four pets on tile 6.
struct Award {
    int id;
    /// The place of its prize on the board, counted from the top left.
    int tile;
    Prize prize;
    std::string_view textKey;
    /// A role shows its animated figure instead, placed so that it stands in the middle of the light.
    std::string_view picture;
    Vec2 figurePlace = {};
};

constexpr Prize pet(int type, int index)
{
    return {.kind = Prize::Pet, .id = index, .petType = type};
}

// The ids are those of "desxml/starttype.xml".
constexpr std::array kAwards{
    Award{1, 0, {Prize::Role, 238, 4}, "award_1", {}, {-41, -24}},
    Award{2, 1, {Prize::Role, 198, 3}, "award_2", {}, {29, -104}},
    Award{3, 3, {Prize::Diamonds, 588}, "vip_ZS_588", "UI/pic_diamond_18.png"},
    Award{4, 2, {Prize::Ride, 120, 2}, "award_4", "car/car_2.png"},
    Award{5, 6, pet(1, 6), "award_5", "UI/awardpet/pet_a_1_6.png"},
    Award{6, 6, pet(1, 3), "award_6", "UI/awardpet/pet_a_1_3.png"},
    Award{7, 5, pet(2, 3), "award_7", "UI/awardpet/pet_a_2_3.png"},
    Award{8, 6, pet(1, 5), "award_8", "UI/awardpet/pet_a_1_5.png"},
    Award{9, 6, pet(1, 4), "award_9", "UI/awardpet/pet_a_1_4.png"},
    Award{10, 4, pet(0, 0), "award_10", "UI/awardpet/pet_a_0_0.png"},
    Award{12, 8, {Prize::Gold, 500}, "xb_coin500", "UI/pic_gold1.png"},
    Award{13, 9, {Prize::Lives, 20}, "xb_hp20", "28.png"},
    Award{14, 3, {Prize::Diamonds, 2}, "xb_diamond2", "UI/pic_diamond_16.png"},
    Award{15, 9, {Prize::Lives, 5}, "xb_hp5", "28.png"},
    Award{16, 8, {Prize::Gold, 200}, "xb_coin200", "UI/pic_gold1.png"},
    Award{17, 7, {Prize::FreeHunt}, "xb_again", "UI/xb_box.png"},
    Award{18, 10, {Prize::Prop, 1, PropId::Rush}, "xb_cc", "3_3.png"},
    Award{19, 11, {Prize::Prop, 1, PropId::Shield}, "xb_hd", "hudun.png"},
    Award{20, 8, {Prize::Gold, 20}, "xb_coin20", "UI/pic_gold3.png"},
};

const Award* findAward(int id)
{
    // An id is no index, since the ids start at 1 and skip 11. An id without a row gives null,
    // which callers take as no award.
    const auto award = std::ranges::find(kAwards, id, &Award::id);
    return award == kAwards.end() ? nullptr : &*award;
}

/// Whatever the chest may hold can be added whole, so that no hunt is paid for a prize that is then cut.
bool hasRoomForEveryAward()
{
    // Asked before the draw, so a single award that does not fit holds back the hunt, whichever
    // award would have come up.
    const GameData& data = *GameData::getInstance();
    return std::ranges::all_of(kAwards, [&](const Award& award) {
        const Prize& prize = award.prize;
        return (prize.kind != Prize::Gold || data.hasRoomForGold(prize.amount)) &&
               (prize.kind != Prize::Lives || data.hasRoomForLives(prize.amount));
    });
}

/// Returns the id drawn.
int drawAndGrant()
{
    const int id = TreasureHunt::Gen(GameData::getInstance()->m_vecWeights);
    if (const Award* award = findAward(id)) {
        const Prize& prize = award->prize;
        // GenPet raises the pet's count in the stored list, a different path from the Pet case of
        // Prize::grant. An id without a row pays nothing but is still returned.
        if (prize.kind == Prize::Pet)
            TreasureHunt::GenPet(prize.petType, prize.id);
        else
            prize.grant();
    }
    return id;
}

void showAward(CommonAwardLayer& popUp, const Award& award)
{
    popUp.setAwardDesByKey(award.textKey);
    // The figure becomes a child of the picture sprite, whose own frame XbCallback has cleared, so
    // the figure is seen alone.
    if (award.prize.kind == Prize::Role)
        addLoopingEffect(*popUp.m_pAwardPic1, roleFigureFile(award.prize.id), award.figurePlace).setScale(0.4f);
    else
        popUp.m_pAwardPic1->setPicture(award.picture);
}

} // namespace

bool TreasureHunt::init()
{
    setName(kName);
    GameData::getInstance()->SetTitleBgVisible(true);
    Node& board = addLoopingEffect(*this, "res/csb/XbScene.csb").child("xbCon");
    m_pStage = &board.child("xbRightCon");
    m_pPrizes = &board.child("prizes");
    m_pPaidButton = &onClick(*m_pStage, "xbBtn", this, &TreasureHunt::onClickXB);
    m_pFreeButton = &onClick(*m_pStage, "btn_free_xunbao", this, &TreasureHunt::onClickFreeXB);
    m_pCountLabel =
        m_pStage->child("node_free_xunbao").addChild(Label::createWithDigits("0", "UI/pic_xunbao_num.png", {34, 42}));
    // Comes after the two buttons and the label are set, because it uses all three.
    updateWnd();

    if (Node* sparks = m_pStage->addChild(ParticleEmitter::create("plist/flower5.plist"), -1))
        sparks->setPosition({200, 320});
    setKeypadEnabled(true);
    return true;
}

void TreasureHunt::onExit()
{
    // The menus can be left while the chest is still opening. That hunt has been paid out; only its show ends here.
    if (Layout* opening = std::exchange(m_pOpening, nullptr)) {
        opening->removeFromParent();
        // Frees the buttons again, as the effect that would have done so at its end is gone.
        showOpening(false);
    }
    Layer::onExit();
    spriteFrames().removeSheet("xbPngs.plist");
}

void TreasureHunt::onKeyReleased(Key key)
{
    // Back hides this layer without removing it, so the check keeps a hidden one from reacting to
    // a later press.
    if (key == Key::Back && isVisible()) {
        GameData::getInstance()->hideAllWnd();
        setVisible(false);
    }
}

void TreasureHunt::updateWnd()
{
    // Exactly one of the two buttons shows: the free one with the number left, or the paid one
    // when none is left.
    const int left = GameData::getInstance()->GetXunbaoLeftNum();
    m_pPaidButton->setVisible(left <= 0);
    m_pFreeButton->setVisible(left > 0);
    m_pCountLabel->parent()->setVisible(left > 0);
    m_pCountLabel->setText(std::to_string(left));
}

void TreasureHunt::onClickXB(Node* /*sender*/)
{
    GameData& data = *GameData::getInstance();
    // Nothing is taken until both checks have passed. Exactly 20 diamonds are enough.
    if (data.getdiamond() < kHuntPrice) {
        TipWnd::open(*runningScene(), "diamond_tip", kTopmostZ);
        return;
    }
    if (!hasRoom())
        return;
    data.addDiamond(-kHuntPrice);
    startOpening();
    Pay_SDK::getInstance()->addStatistics(StatEvent::PaidHunt);
}

void TreasureHunt::onClickFreeXB(Node* /*sender*/)
{
    if (!hasRoom())
        return;
    GameData::getInstance()->AddXunbaoNum(1);
    _updateBtn();
    startOpening();
    Pay_SDK::getInstance()->addStatistics(StatEvent::FreeHunt);
}

bool TreasureHunt::hasRoom()
{
    if (hasRoomForEveryAward())
        return true;
    TipWnd::open(*runningScene(), "xb_full", kTopmostZ);
    return false;
}

void TreasureHunt::startOpening()
{
    // In the frame that takes the price or the free hunt, so that no moment leaves the one without the other.
    m_nAward = drawAndGrant();
    // Clears the mark of the previous win, as no tile belongs to kNoAward.
    markWon(kNoAward);
    showOpening(true);
    m_pOpening = &addOneShotEffect(*m_pStage, "res/csb/kaibaoxiangtexiao.csb", {204, 360});
    m_pOpening->timeline().setOnLastFrame([this] { finishActionCallback(); });
}

void TreasureHunt::showOpening(bool opening)
{
    // Both buttons are blocked while the chest opens, so a second hunt cannot replace m_nAward
    // before it has been shown.
    for (Widget* button : {m_pPaidButton, m_pFreeButton}) {
        button->setEnabled(!opening);
        button->setBright(!opening);
    }
    m_pStage->child("Sprite_7").setVisible(!opening);
}

void TreasureHunt::finishActionCallback()
{
    // Null once the opening has been finished or cut short by onExit, and then there is nothing to
    // show.
    if (!m_pOpening)
        return;
    std::exchange(m_pOpening, nullptr)->removeFromParent();
    showOpening(false);
    XbCallback();
}

void TreasureHunt::XbCallback()
{
    CommonAwardLayer& popUp = *runningScene()->addChild(CommonAwardLayer::create(), kTopmostZ);
    // Drops the layout's own picture, so that none is left standing if the drawn id has no award.
    popUp.m_pAwardPic1->setFrame(nullptr);
    markWon(m_nAward);
    // Resets the id as it is read, so markWon has to come first.
    if (const Award* award = findAward(std::exchange(m_nAward, kNoAward)))
        showAward(popUp, *award);
    _updateBtn();
    GameData::getInstance()->UpdateMoney();
}

void TreasureHunt::markWon(int awardId)
{
    const Award* award = findAward(awardId);
    // Ends at the first number without a node, so the tiles must be numbered from 0 without gaps.
    // A null award hides every mark.
    for (int tile = 0; Node* prize = m_pPrizes->childByName(formatText("prize%d", tile)); ++tile)
        prize->child("won").setVisible(award && award->tile == tile);
}

// Draws a row with a chance in proportion to its weight. Weights 5, 0 and 15 give tickets 0 to 19:
// ticket 7 becomes 2, stays 2, then falls to -13, so the third row wins. A row of weight 0 cannot
// be drawn.
int TreasureHunt::Gen(const std::vector<_tagWeights>& weights)
{
    std::int64_t total = 0;
    for (const _tagWeights& row : weights)
        total += row.nWeights;
    // An empty list sums to 0 and draws nothing. The sum is 64 bits wide so that it can be
    // compared with INT_MAX before it is narrowed for randomInt.
    if (total <= 0 || total > INT_MAX)
        return kNoAward;

    std::int64_t ticket = randomInt(0, static_cast<int>(total) - 1);
    for (const _tagWeights& row : weights) {
        ticket -= row.nWeights;
        if (ticket < 0)
            return row.nId;
    }
    return kNoAward;
}

void TreasureHunt::GenPet(int type, int index)
{
    store().setString(StoreKey::OwnedPets, ParsePetData(store().getString(StoreKey::OwnedPets), type, index));
}

// Returns the list with one more of the given pet. Entries read type_index_count and are separated
// by commas: for type 1, index 6, "1_6_2,2_3_1" becomes "1_6_3,2_3_1". A pet not yet listed is
// appended with a count of 1, so an empty list gains a leading comma.
std::string TreasureHunt::ParsePetData(const std::string& list, int type, int index)
{
    const std::string key = formatText("%d_%d_", type, index);
    std::size_t start = list.find(key);
    // A damaged entry such as "11_6_1" must not pass for pet 6 of type 1.
    while (start != list.npos && start > 0 && list[start - 1] != ',')
        start = list.find(key, start + 1);
    if (start == list.npos)
        return list + "," + key + "1";

    const std::size_t countStart = start + key.size();
    // The last entry has no comma after it; find then returns npos, and min brings that down to
    // the end of the list.
    const std::size_t end = std::min(list.find(',', countStart), list.size());
    // A count that cannot be read is taken as 0, so the entry is written back as 1.
    const int count = parseNumber(std::string_view(list).substr(countStart, end - countStart)).value_or(0);
    return list.substr(0, countStart) + std::to_string(saturatingSum(count, 1)) + list.substr(end);
}
