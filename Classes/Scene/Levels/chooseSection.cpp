/*
 * Fills the window of one chapter, either with its sections or with a lock and the price to open
 * it. init picks the view once, so after a purchase the window removes itself and has the Chapter
 * ring open a new one. The arrows of both views also go through the ring, which closes this window
 * while it turns. An open section's button leads to Gofighting, which shows the speed dialog.
 */
#include "Scene/Levels/chooseSection.h"

#include "Bridge/Pay_SDK.h"
#include "GameData/VersusRooms.h"
#include "Scene/Common/MenuParts.h"
#include "Scene/Levels/Chapter.h"
#include "Scene/Rewards/ExchangeDialogs.h"

namespace {

constexpr int kUnlockPriceStep = 20;

Label* addLargeDigits(Node& parent, const std::string& digits, Vec2 position)
{
    Label* label = parent.addChild(Label::createWithDigits(digits, "UI/chapternum.png", {34, 41}), 1);
    label->setPosition(position);
    return label;
}

/// The sentence around the count of stars still missing, or the one for a player who has stars enough.
const char* noticeOf(int starsMissing)
{
    // A count of zero or less means that no star is missing.
    if (starsMissing <= 0)
        return "UI/pic_unlock_clear.png";
    return starsMissing == 1 ? "UI/pic_unlock_one.png" : "UI/pic_unlock.png";
}

} // namespace

bool chooseSection::init()
{
    GameData& progress = *GameData::getInstance();
    // A chapter that has become ready is unlocked on opening, without payment, so its lock view
    // never appears.
    if (!progress.isUnlock(ChapterID) && progress.isCanUnlock(ChapterID))
        progress.unlockChapter(ChapterID);
    if (progress.isUnlock(ChapterID))
        buildSectionView();
    else
        buildLockView();
    return true;
}

int chooseSection::levelId(int section) const
{
    // The :: is needed: inside the class the member's name hides the free function.
    return ::levelId(ChapterID, section);
}

int chooseSection::unlockPrice() const
{
    // Chapter 2 costs 20 diamonds and chapter 5 costs 80; chapter 1 would cost nothing.
    return (ChapterID - 1) * kUnlockPriceStep;
}

void chooseSection::buildLockView()
{
    const int starsMissing = GameData::getInstance()->getNeedStar(ChapterID);
    Sprite& notice = addSprite(*this, noticeOf(starsMissing), {640, 260});
    addSprite(*this, "luckpic_1.png", {640, 350});
    Node& unlock =
        addButton(*this, "luckBtn.png", {640, 140}, std::bind_front(&chooseSection::unlockChapterCallback, this));
    // The arrows are here too, so that a player can turn past a locked chapter.
    addButton(*this, "left.png", {100, 360}, std::bind_front(&chooseSection::onLeftDown, this));
    addButton(*this, "right.png", {1180, 360}, std::bind_front(&chooseSection::onRightDown, this));

    addLargeDigits(unlock, std::to_string(unlockPrice()), {unlock.width() / 3 + 35, unlock.height() / 2 + 4});
    if (starsMissing > 0)
        notice.addChild(Label::createWithDigits(std::to_string(starsMissing), "UI/pic_unlock_num.png", {17, 18}), 1)
            ->setPosition({notice.width() / 3 + 36, notice.height() / 2 - 2});
}

void chooseSection::buildSectionView()
{
    Layout& view = addLayout(*this, "res/csb/PickOff.csb", 1);
    const int lastOpen = GameData::getInstance()->getMinUnlockInChapter(ChapterID);
    for (int section = 1; section <= kSectionsPerChapter; ++section) {
        auto& button = view.child<Button>(formatText("Button_%d", section));
        // A drag that starts on a section still turns the ring.
        button.setSwallowsTouches(false);
        // Later sections keep the lock from the layout and get no click handler.
        if (section <= lastOpen)
            openSection(button, section);
    }
    onClick(view, "left", this, &chooseSection::onLeftDown).runAction(forever(thereAndBack(moveBy(1, {-20, 0}))));
    onClick(view, "right", this, &chooseSection::onRightDown).runAction(forever(thereAndBack(moveBy(1, {20, 0}))));
}

void chooseSection::openSection(Widget& button, int section)
{
    // Gofighting reads the section number back from this tag.
    button.setTag(section);
    button.setOnClick([this](Node* sender) { Gofighting(sender); });
    button.child(formatText("lock_%d", section)).setVisible(false);

    GameData& progress = *GameData::getInstance();
    Node& face = button.child(formatText("chap_%d", section));
    const auto [w, h] = face.size();
    // Places for one to three stars, the middle one higher. On a face of 90 by 90 they are at (28,
    // 25), (40, 30) and (52, 25).
    const std::array<Vec2, 3> starPlaces{{{w / 3 - 2, h / 3 - 5}, {w / 2 - 5, h / 3}, {2 * w / 3 - 8, h / 3 - 5}}};
    // There are three places, so a higher stored count must not run past the array.
    for (int star = 0; star < std::min(progress.getLvStar(levelId(section)), 3); ++star)
        addSprite(face, "UI/star.png", starPlaces[star], 1).setScale(0.4f);
    // The zeros are fixed text, so section 4 reads 004; a section of two digits would show four.
    addLargeDigits(face, formatText("00%d", section), {w / 2, 2 * h / 3 + 20})->setScale(0.8f);
    addSprite(face, "UI/pic_successful.png", {w / 2, 2 * h / 3 - 30}, 1)
        .setVisible(progress.getHisLvScore(levelId(section)) >= 1);
}

void chooseSection::unlockChapterCallback(Node* /*sender*/)
{
    playClickSound();
    const Money price = diamonds(unlockPrice());
    // Nothing is paid or unlocked unless the whole price is covered. The offer of diamonds stays
    // away while another pop-up is open.
    if (!price.isCovered()) {
        if (!isWindowOpen(*this))
            addModal(*runningScene(), addDiamond::create());
        return;
    }
    price.pay();
    GameData::getInstance()->unlockChapter(ChapterID);
    GameData::getInstance()->UpdateMoney();
    Pay_SDK::getInstance()->addStatistics(StatEvent::ChapterBought);
    // Removal may destroy this window, so nothing after it touches a member. It comes before
    // reopen, whose glide ends by opening the replacement.
    removeFromParent();
    if (auto* carousel = findScreen<Chapter>(Chapter::kName))
        carousel->reopen();
}

void chooseSection::onLeftDown(Node* /*sender*/)
{
    turnCarousel(-1);
}

void chooseSection::onRightDown(Node* /*sender*/)
{
    turnCarousel(1);
}

void chooseSection::turnCarousel(int chapters)
{
    // The speed dialog carries the pop-up tag as well, so the ring cannot turn away beneath it.
    if (isWindowOpen(*this))
        return;
    playClickSound();
    // This has to come last, since turnBy removes this very window.
    if (auto* carousel = findScreen<Chapter>(Chapter::kName))
        carousel->turnBy(chapters);
}
