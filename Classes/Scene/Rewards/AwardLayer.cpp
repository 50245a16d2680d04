/*
 * Runs a sign-in board that pays one prize for each slot opened. init reads the saved count and
 * day, works out which slot comes next and draws the board; opening that slot saves the new day,
 * date and count, and then pays. isSlotDue is asked both when the board is built and when the
 * chest is pressed, so both go by the same rule. The pop-up that names the gift is a child of the
 * board's layer, and its button removes the two together.
 */
#include "Scene/Rewards/AwardLayer.h"

#include "GameData/GameData.h"
#include "GameData/PropManage.h"
#include "GameData/StoredTime.h"
#include "Scene/Common/Screen.h"
#include "Scene/Rewards/Prize.h"
#include "utils/NumSprite.h"

namespace {

struct Gift {
    std::string_view picture;
    Prize prize;
};

// The index is the slot, so this is the order of opening. kSlots follows the length: a new row
// also needs its box, Panel, Text and lq nodes, numbered from 1, in the layout.
constexpr std::array kGifts{
    Gift{"jinbi.png", {Prize::Gold, 500}},
    Gift{"hudun.png", {Prize::Prop, 1, PropId::Shield}},
    Gift{"tili.png", {Prize::Lives, 5}},
    Gift{"3_3.png", {Prize::Prop, 2, PropId::Rush}},
    Gift{"chongci.png", {Prize::Prop, 2, PropId::Relive}},
    Gift{"jinbi2.png", {Prize::Gold, 2000}},
    Gift{"jinbi3.png", {Prize::Gold, 5000}},
};
constexpr int kSlots = std::ssize(kGifts);

// `lift` is added to y only, so that a picture and its text can share one centre, as with 50 and
// -50 in showGift.
Vec2 middleOf(const Node& node, float lift = 0)
{
    return {node.width() / 2, node.height() / 2 + lift};
}

void addLight(Node& parent, Vec2 position)
{
    // Twenty degrees every 0.2 seconds make a full turn in 3.6 seconds.
    addSprite(parent, "4.png", position, -1).runAction(forever(rotateBy(0.2f, 20)));
}

void addStamp(Node& parent, std::string_view picture, Vec2 position)
{
    Sprite& stamp = addSprite(parent, picture, position);
    // Starts at five times its size and shrinks into place, like a stamp coming down.
    stamp.setScale(5);
    stamp.runAction(scaleTo(0.3f, 1));
}

/// Whether the save leaves a slot to open on that day, given as its day of the year and its date.
bool isSlotDue(int dayOfYear, int date)
{
    // A save from before dates were kept knows only the day of the year, and a day that matches is taken as today.
    const std::optional<int> lastDate = storedDateAtMost(StoreKey::SignInDate, date);
    // Dates written as YYYYMMDD compare as plain numbers, even across a month or a year. The day
    // of the year starts again each January, so it can only be tested for being different.
    const bool isNewDay = lastDate ? date > *lastDate : dayOfYear != store().getInt(StoreKey::SignInDay);
    // Only a player who has never opened a slot has a count of 0, and then the stored day means nothing.
    return store().getInt(StoreKey::SignInCount) == 0 || isNewDay;
}

} // namespace

bool AwardLayer::init()
{
    swallowTouches(*this);
    addSprite(*this, "TitleSceneBg.png", visibleSize().center(), 1).setReachedEdges(Edges::all());
    m_pBoard = &addLayout(*this, "res/csb/SignInLayer.csb", 2);
    m_pBoard->setPosition(visibleSize().center());
    m_pBoard->setScale(0);
    m_pBoard->runAction(scaleTo(0.5f, 1));
    m_pBoard->child("LoginTitle_0")
        .runAction(forever(sequence(scaleTo(0.1f, 1.2f, 1.1f), together(scaleTo(1, 1.8f, 1.4f), fadeOut(1)),
                                    scaleTo(0.01f, 1), fadeTo(0.01f, 220), delay(0.5f))));
    onClick(*m_pBoard, "btnGiftOut", this, &AwardLayer::CloseUI);

    const std::tm now = wallClock().localTime();
    // Read once: a board left open past midnight still checks and saves the day on which it was
    // built.
    m_nToday = now.tm_yday;
    m_nTodayDate = calendarDate(now);
    const int opened = store().getInt(StoreKey::SignInCount);
    const bool canOpen = isSlotDue(m_nToday, m_nTodayDate);
    // A full round of 7 starts over only once a new slot is due. Until then the count stays 7 and
    // all seven slots show as taken. A count outside 0 to 7 is read as 0.
    const bool startsOver = opened < 0 || opened > kSlots || (opened == kSlots && canOpen);
    m_nOpenedCount = startsOver ? 0 : opened;
    showAwardWnd(canOpen, m_nOpenedCount);

    onClick(*m_pBoard, "btnGet", this, &AwardLayer::onChestClicked).setVisible(canOpen);
    m_pBoard->child("comeBack").setVisible(!canOpen);
    return true;
}

// Slots below `count` are stamped as taken, and the slot equal to it becomes a button if one may
// be opened. With a count of 2, the first two are stamped, the third can be pressed and the rest
// are plain pictures.
void AwardLayer::showAwardWnd(bool canOpen, int count)
{
    for (int slot = 0; slot < kSlots; ++slot) {
        const Gift& gift = kGifts[slot];
        Node& box = m_pBoard->child(formatText("box_%d", slot + 1));
        Node& panel = box.child(formatText("Panel_%d", slot + 1));
        panel.setScale(0.7f);

        Node* amount =
            box.child(formatText("Text_%d", slot + 1)).addChild(NumSprite::create(gift.prize.amount, NumStyle::White));
        amount->setScale(0.7f);
        amount->setPosition({0, -20});

        Node& gotMark = box.child("sprite_m");
        gotMark.setVisible(slot < count);
        if (slot < count)
            addStamp(gotMark, "wordsGot.png", middleOf(gotMark));

        if (slot == count && canOpen) {
            addButton(panel, gift.picture, middleOf(panel, 30), std::bind_front(&AwardLayer::onChestClicked, this));
            addStamp(panel, "currentSign.png", {panel.width(), panel.height()});
            addLight(panel, middleOf(panel));
            m_pOpenMark = &box.child(formatText("lq_%d", slot + 1));
        } else {
            addSprite(panel, gift.picture, middleOf(panel, 30), 1);
        }
    }
}

void AwardLayer::onChestClicked(Node* sender)
{
    // Another board, opened before this one's slot was taken, may have taken it since.
    if (!m_pOpenMark || !isSlotDue(m_nToday, m_nTodayDate)) {
        showMessageBox("你今天已经领取过奖励", "");
        CloseUI(sender);
        return;
    }
    GameData::getInstance()->playSound("m_open_treasure.mp3");
    // Clearing the pointer makes a second press, while the board is still shrinking, end in the
    // message above instead of a second prize.
    std::exchange(m_pOpenMark, nullptr)->setVisible(true);
    store().setInt(StoreKey::SignInDay, m_nToday);
    store().setInt(StoreKey::SignInDate, m_nTodayDate);
    // The member itself is not raised, because it still picks the gift below: a count of 2 saves 3
    // and pays kGifts[2], the third gift.
    store().setInt(StoreKey::SignInCount, m_nOpenedCount + 1);

    const Gift& gift = kGifts[m_nOpenedCount];
    // Added to this layer and not to m_pBoard, which is about to shrink to nothing and would take
    // the pop-up with it.
    addChild(awardLayer::create(), kPopUpZ)->showGift(gift.picture, gift.prize.amount);
    gift.prize.grant();
    GameData::getInstance()->UpdateMoney();
    m_pBoard->runAction(scaleTo(0.5f, 0));
}

void AwardLayer::CloseUI(Node* /*sender*/)
{
    removeFromParent();
}

bool awardLayer::init()
{
    addDimmer(*this, 44);
    Layout& root = addLoopingEffect(*this, "res/csb/AwardLayer.csb", visibleSize().center(), 1);
    onClick(root, "Button_1", this, &awardLayer::sure);
    return true;
}

void awardLayer::showGift(std::string_view picture, int amount)
{
    addSprite(*this, picture, middleOf(*this, 50), 2);
    addLight(*this, middleOf(*this, 50));
    Label* label = addChild(Label::create(formatText("x%d", amount), kTitleFont, 36), 2);
    label->setOutline(kInk, 4);
    label->setPosition(middleOf(*this, -50));
}

void awardLayer::sure(Node* /*sender*/)
{
    // Removes whatever holds the pop-up, so it must be added directly to the layer that should
    // close with it.
    parent()->removeFromParent();
}
