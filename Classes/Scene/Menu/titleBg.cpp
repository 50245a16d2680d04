/*
 * Draws the bar with its three counters, animates their icons and grants free lives as wall-clock
 * time passes. The tree is built once in initUI; after that onEnter refreshes the numbers, and
 * update looks about once a second whether a life has been earned and rewrites the countdown. The
 * countdown's visibility also sets how much room the life number has, so onEnter decides it before
 * it lays out the numbers. A separate scheduled step dims the bar and locks its buttons while a
 * screen below holds a pop-up.
 */
#include "Scene/Menu/titleBg.h"

#include "GameData/GameData.h"
#include "GameData/StoreKeys.h"
#include "GameData/StoredTime.h"
#include "Scene/Common/MenuParts.h"
#include "Scene/Menu/TitleScene.h"
#include "Scene/Rank/TiantiRank.h"
#include "Scene/Rewards/ExchangeDialogs.h"
#include "utils/NumSprite.h"

namespace {

// One life comes back per 300 seconds, and only while fewer than five are held.
constexpr int kSecondsPerLife = 300;
constexpr int kMostFreeLives = 5;

// One round of a sparkle: a wait, then scale steps. The last step ends at 0, so the next round's
// wait passes with the sparkle unseen.
struct Twinkle {
    float wait;
    /// Seconds, and the scale reached in them.
    std::array<std::pair<float, float>, 6> steps;
};

// The rounds of the three patterns last 5.4, 5.5 and 5.95 seconds, so sparkles with different
// patterns drift apart instead of flashing together.
constexpr Twinkle kBoldTwinkle{2, {{{1, 1.5f}, {1, 0.5f}, {0.2f, 2}, {0.2f, 1.2f}, {0.2f, 1.8f}, {0.8f, 0}}}};
constexpr Twinkle kFaintTwinkle{2.2f, {{{1, 1}, {1.2f, 0.2f}, {0.15f, 1.5f}, {0.15f, 0.7f}, {0.2f, 1.3f}, {0.6f, 0}}}};
constexpr Twinkle kLateTwinkle{2.4f, {{{1.2f, 1.5f}, {1, 0.5f}, {0.2f, 2}, {0.15f, 1.2f}, {0.2f, 1.8f}, {0.8f, 0}}}};

void addSparkle(Node& icon, Vec2 position, const Twinkle& twinkle)
{
    std::vector<Action> steps{delay(twinkle.wait)};
    for (const auto& [seconds, scale] : twinkle.steps)
        steps.push_back(scaleTo(seconds, scale));
    Sprite& sparkle = addSprite(icon, "zhuanshi_xing.png", position, 100);
    // Scale 0 keeps the sparkle unseen during its first wait, before a step has set a scale.
    sparkle.setScale(0);
    sparkle.runAction(forever(sequence(std::move(steps))));
}

// Each swing opens with a relative scaleBy and is brought back by a scaleTo of 1. Without that
// return the relative steps would build on one another from round to round.
Action wobble()
{
    return forever(sequence(scaleBy(0.5f, 1.06f, 0.94f), scaleTo(0.3f, 0.97f, 1.03f), scaleTo(0.1f, 1),
                            scaleBy(0.2f, 1.04f, 0.97f), scaleTo(0.2f, 0.98f, 1.015f), scaleTo(0.2f, 1), delay(1.5f),
                            scaleBy(0.5f, 0.96f, 1.06f), scaleTo(0.3f, 1.02f, 0.97f), scaleTo(0.1f, 1),
                            scaleBy(0.2f, 0.98f, 1.03f), scaleTo(0.2f, 1.01f, 0.985f), scaleTo(0.2f, 1), delay(1)));
}

/// Lays a copy of the icon over it, and returns a shine that shows only inside that copy's shape.
Sprite& addShineInside(const Node& icon, Sprite* copy, std::string_view picture)
{
    // The copy has two jobs: as the stencil it bounds the shine, and as a child of the clip it is
    // drawn itself. The clip is a sibling of the icon, so it can take over the icon's position as
    // it is.
    ClippingNode* clip = icon.parent()->addChild(ClippingNode::create(copy));
    clip->setPosition(icon.position());
    clip->setAlphaThreshold(0.1f);
    clip->addChild(copy);
    return addSprite(*clip, picture, {}, 1);
}

/// Keeps a number, centred on its holder, clear of the icon on its left and of what stands on its right. One too
/// long for that takes the whole gap between them, smaller if need be.
void fitBetween(Node& number, const Node& holder, float left, float right)
{
    constexpr float kGap = 3;
    left += kGap;
    right -= kGap;
    // A centred number reaches half its width to each side, so the nearer bound decides. With the
    // holder at 100 and bounds of 60 and 130, the smaller distance is 30, and widths up to 60 stay
    // where they are.
    if (number.width() <= 2 * std::min(holder.x() - left, right - holder.x()))
        return;
    // The number's x counts from its holder: with those bounds the middle is 95, which gives -5.
    number.setX((left + right) / 2 - holder.x());
    if (number.width() <= right - left)
        return;
    // The digits stand on the number's middle line, so that shrinking alone would lower them.
    const float height = number.children().empty() ? 0 : number.children().front()->height();
    // A number 100 wide in a gap of 70 gets scale 0.7; digits 20 high are then raised by 20 * 0.3
    // / 2 = 3 to stay level.
    const float scale = (right - left) / number.width();
    number.setScale(scale);
    number.setY(number.y() + height * (1 - scale) / 2);
}

/// A screen drawn before the bar shows a pop-up of its own.
bool holdsShownPopUpBelow(Node& bar)
{
    for (Node* screen : bar.parent()->ownChildren()) {
        // Siblings after the bar are drawn above it, so their pop-ups do not count and the search
        // ends here.
        if (screen == &bar)
            return false;
        // The screen must be visible as well, since a pop-up keeps its own visible flag when the
        // screen that holds it is hidden.
        if (const Node* popUp = screen->childByTag(ModalWindowTag); popUp && popUp->isVisible() && screen->isVisible())
            return true;
    }
    return false;
}

} // namespace

bool titleBg::init()
{
    initUI();
    return true;
}

void titleBg::initUI()
{
    setName(kName);
    setVisible(false);
    m_pRoot = &addLayout(*this, "res/csb/SceneBg.csb");
    m_pCountDown = &m_pRoot->child<Label>("uponFloor1/Text_1_0");
    m_buttons = {&onClick(*m_pRoot, "btnBack", this, &titleBg::btnBackCallback),
                 &onClick(*m_pRoot, "uponFloor1/add1", this, &titleBg::addLifeCallback),
                 &onClick(*m_pRoot, "uponFloor2/add2", this, &titleBg::addCoinCallback),
                 &onClick(*m_pRoot, "uponFloor3/add3", this, &titleBg::addDiamondCallback)};
    // The first button, the way back, is skipped and keeps still.
    for (Widget* add : std::span(m_buttons).subspan(1))
        add->runAction(wobble());
    addShines();
    scheduleUpdate();
    // Interval 0 runs this on each frame. The bar is not told when a pop-up opens or closes, so it
    // has to look.
    schedule("shade", 0, [this](float) {
        shade(barDimmingOver(*this));
        // A pop-up that a screen below holds is as modal as one on the scene: the bar waits for it, like all else.
        for (Widget* button : m_buttons)
            button->setTouchEnabled(!holdsShownPopUpBelow(*this));
    });
}

void titleBg::shade(std::uint8_t dimming)
{
    // An unchanged value ends here, which spares the walk over the whole tree on most frames.
    if (std::exchange(m_nDimming, dimming) == dimming)
        return;
    const std::function<void(Node&)> cascade = [&](Node& node) {
        node.setCascadeColor(true);
        for (Node* child : node.ownChildren())
            cascade(*child);
    };
    // Cascading is switched on anew at each change, because nodes added since the last one would
    // otherwise keep their full brightness.
    cascade(*this);
    // A dimming of 150, for example, leaves a grey of 105.
    const auto light = static_cast<std::uint8_t>(255 - dimming);
    setColor({light, light, light, 255});
}

void titleBg::addShines()
{
    Node& diamond = m_pRoot->child("uponFloor3/diamond");
    addSparkle(diamond, {50, 40}, kBoldTwinkle);
    addSparkle(diamond, {30, 35}, kFaintTwinkle);
    addSparkle(diamond, {45, 20}, kLateTwinkle);
    addSparkle(diamond, {10, 10}, kBoldTwinkle);

    Sprite& gleam = addShineInside(m_pRoot->child("uponFloor2/coin"), Sprite::create("coin.png"), "guangshu.png");
    gleam.setScale(2);
    resetPos(&gleam);
    // moveTo has a fixed goal, so without the reset the gleam would sweep once and then stand
    // still at 100.
    gleam.runAction(forever(sequence(moveTo(2, {100, 0}), delay(1), call(this, &titleBg::resetPos))));

    Sprite* heart = Sprite::create("life.png");
    addSparkle(*heart, {50, 20}, kBoldTwinkle);
    addSparkle(*heart, {50, 50}, kBoldTwinkle);
    Sprite& tide = addShineInside(m_pRoot->child("uponFloor1/life"), heart, "life_guang.png");
    const auto rise = [](float seconds, int by) { return together(blink(seconds, 3), moveBy(seconds, {0, by})); };
    resetPos_(&tide);
    // The rises add up to 15 + 9 + 10 + 10 + 10 = 54, from -59 to -5. Being relative, they would
    // climb further each round without the reset, which comes before the long pause so that the
    // tide rests at the bottom.
    tide.runAction(
        forever(sequence(rise(1, 15), delay(0.5f), rise(0.5f, 9), delay(0.4f), rise(0.5f, 10), delay(0.3f),
                         rise(0.5f, 10), delay(0.2f), rise(0.5f, 10), call(this, &titleBg::resetPos_), delay(3))));
}

void titleBg::resetPos(Node* shine)
{
    shine->setPosition({-100, 0});
}

void titleBg::resetPos_(Node* shine)
{
    shine->setPosition({0, -59});
}

void titleBg::onEnter()
{
    // This comes before updateGameGold, which reads the visibility to find the right bound of the
    // life number.
    m_pCountDown->setVisible(GameData::getInstance()->getLife() < kMostFreeLives);
    updateGameGold();
    Layer::onEnter();
}

void titleBg::updateGameGold()
{
    // The rows stand in the order of the values below, lives, gold and diamonds; only the shared
    // index ties them together.
    constexpr struct {
        const char *panel, *holder, *icon, *button;
    } kCounters[] = {{"uponFloor1", "Text_1", "life", "add1"},
                     {"uponFloor2", "Text_1_0", "coin", "add2"},
                     {"uponFloor3", "Text_1_0_0", "diamond", "add3"}};

    GameData& progress = *GameData::getInstance();
    const std::array values{progress.getLife(), progress.getGold(), progress.getdiamond()};
    for (std::size_t index = 0; index < values.size(); ++index) {
        const auto& counter = kCounters[index];
        Node& panel = m_pRoot->child(counter.panel);
        Node& holder = panel.child(counter.holder);
        const Node& button = panel.child(counter.button);
        // Not the button's box, which its wobble keeps changing.
        float right = button.x() - button.width() * button.anchor().x;
        if (index == 0 && m_pCountDown->isVisible())
            right = m_pCountDown->boundingBox().x;
        fitBetween(showNumber(holder, values[index], NumStyle::SmallWhite), holder,
                   panel.child(counter.icon).boundingBox().right(), right);
    }
}

void titleBg::update(float dt)
{
    m_fTickTime += dt;
    if (m_fTickTime <= 1)
        return;
    // The tick only paces the checks. The remainder can be dropped because progress towards a life
    // is measured by the wall clock.
    m_fTickTime = 0;
    if (GameData::getInstance()->getLife() < kMostFreeLives)
        showLeftTimeToAddLife();
    // Lives are read again, as the call above may just have brought them to five, and then the
    // countdown goes.
    m_pCountDown->setVisible(GameData::getInstance()->getLife() < kMostFreeLives);
}

void titleBg::showLeftTimeToAddLife()
{
    GameData& progress = *GameData::getInstance();
    const std::int64_t now = wallClock().seconds();
    std::int64_t lastGrant = storedTimeAtMost(StoreKey::LastLifeTime, now);
    if (const std::int64_t earned = (now - lastGrant) / kSecondsPerLife; earned > 0) {
        // With 3 lives and 700 seconds gone, 700 / 300 earns 2 and makes 5. The sum is capped in
        // 64 bits before the cast, so a very long absence cannot overflow an int.
        progress.setLife(static_cast<int>(std::min<std::int64_t>(progress.getLife() + earned, kMostFreeLives)));
        updateGameGold();
        storeTime(StoreKey::LastLifeTime, now);
        lastGrant = now;
    }
    // 130 seconds after the last grant, 170 are left and the label reads 02:50. Right after a
    // grant it starts from 05:00.
    const int secondsLeft = static_cast<int>(lastGrant + kSecondsPerLife - now);
    m_pCountDown->setText(formatText("%02d:%02d", secondsLeft / 60, secondsLeft % 60));
}

void titleBg::btnBackCallback(Node* /*sender*/)
{
    if (isWindowOpen(*this))
        return;
    playClickSound();
    if (TiantiRank* ladder = GameData::getInstance()->m_pTiantiRank)
        ladder->hide();
    GameData::getInstance()->hideAllWnd();
    // A title that is still on the stage is shown again; a new one is created only if none is
    // found.
    if (Node* title = findScreen(TitleScene::kName))
        title->setVisible(true);
    else
        runningScene()->addChild(TitleScene::create(), 0);
}

void titleBg::addLifeCallback(Node* /*sender*/)
{
    openPopUp<addLife>(*this, *runningScene());
}

void titleBg::addCoinCallback(Node* /*sender*/)
{
    openPopUp<addGOLD>(*this, *runningScene());
}

void titleBg::addDiamondCallback(Node* /*sender*/)
{
    openPopUp<addDiamond>(*this, *runningScene());
}
