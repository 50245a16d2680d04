/*
 * Teaches a new player step by step: when the runner comes near something not yet taught, the game
 * freezes under a dark cover with a hole over that thing and, a second later, one over the button
 * to press. The hit pass calls the two checks, openGuideOnce() decides whether a step may open,
 * and a touch on the button's hole closes it again. Once all steps have been shown, the end marker
 * can finish the guide run.
 */
#include "GamePlay/GamePlayScene.h"

#include "GameData/PlayerData.h"
#include "GameData/StoreKeys.h"
#include "Loading/GameLoading.h"
#include "Scene/Common/Screen.h"

namespace {

/// Its opaque part is cut out of the darkness.
constexpr std::string_view kHolePicture = "attMenuLock.png";
// Indexed by the value of NewGuide, as m_bGuideShown is, so the order must follow the enum.
constexpr std::array kStepTexts{"newbie/jumpGuideTxt.png", "newbie/attEnemyGuideTxt.png",
                                "newbie/attBigPetGuideTxt.png", "newbie/attMissileGuideTxt.png"};
constexpr float kMissileStepRange = 120;
constexpr float kObjectStepRange = 39;

NewGuide stepTaughtBy(int tag)
{
    if (RunTag::isEnemy(tag))
        return NewGuide::AttackEnemy;
    if (tag == RunTag::BluePlate || tag == RunTag::TreadBox)
        return NewGuide::Jump;
    return tag == RunTag::BigJewelPet ? NewGuide::AttackBigPet : NewGuide::None;
}

} // namespace

void GamePlayScene::checkMissileGuide(const Rect& reach)
{
    if (!m_bIsNewbieRun || m_bIsRush)
        return;
    if (std::ranges::any_of(m_vecMissiles, [&](const Node* missile) {
            return std::abs(missile->x() - reach.right()) < kMissileStepRange;
        }))
        openGuideOnce(NewGuide::AttackMissile, m_pMissile->position());
}

void GamePlayScene::checkObjectGuide(const Node& object, const Rect& box, const Rect& reach)
{
    // With the reach ending at 400, a box that starts at 430 opens its step and one at 440 does
    // not yet.
    if (m_bIsNewbieRun && !m_bIsRush && std::abs(reach.right() - box.x) <= kObjectStepRange)
        openGuideOnce(stepTaughtBy(object.tag()), box.origin() + object.size().center());
}

void GamePlayScene::openGuideOnce(NewGuide step, Vec2 thingPos)
{
    // The exchange stands last on purpose: a step refused because another is open is not marked as
    // shown and can still come later. None must be ruled out before it is used as an index.
    if (step == NewGuide::None || m_pGuideClip || std::exchange(m_bGuideShown[static_cast<int>(step)], true))
        return;
    openNewHander(step, (step == NewGuide::Jump ? m_pJumpBtn : m_pAttBtnDown)->position(), thingPos);
    // hitEndMarker() ends the guide run only when this flag is off, so every step has to have been
    // opened first.
    if (std::ranges::all_of(m_bGuideShown, std::identity{}))
        m_bIsNewbieRun = false;
}

void GamePlayScene::openNewHander(NewGuide step, Vec2 buttonPos, Vec2 thingPos)
{
    m_nGuideStep = step;
    m_posGuide = buttonPos;
    m_bPauseRun = true;
    // This also stops ordinary timers, which is why threadGuider() asks for an unpaused one.
    director().pause();
    // It would stand frozen behind the step's text.
    if (m_pGoNode)
        FinishGoCallback();

    m_pGuideStencil = Node::create();
    m_pGuideClip = parent()->addChild(ClippingNode::create(m_pGuideStencil), kTopmostZ);
    m_pGuideClip->setInverted(true);
    m_pGuideClip->setAlphaThreshold(0);
    m_pGuideClip->addChild(ColorLayer::createCover(kBlack.withAlpha(150)), 1);
    m_pGuideHolder = parent()->addChild(Sprite::create(), kTopmostZ + 1);

    Sprite& hole = addSprite(*m_pGuideStencil, kHolePicture, thingPos);
    // Read before scaling, because the arrow is placed by the height of the hole as shown. For a
    // jump, a picture 200 high gives 200 * 0.6 - 20 = 100, so an arrow 60 high is centred 80 above
    // the thing.
    float holeHeight = hole.height();
    if (step == NewGuide::Jump) {
        hole.setScale(0.6f);
        hole.setY(thingPos.y - 20);
        holeHeight = holeHeight * 0.6f - 20;
    }
    addSprite(*m_pGuideHolder, kStepTexts[static_cast<int>(step)], thingPos + Vec2{60, 220});

    m_pGuideBlockMenu = addChild(Menu::create());
    m_pGuideBlockMenu->setPosition({});
    m_pGuideBlockItem = m_pGuideBlockMenu->addChild(MenuItem::create());
    m_pGuideBlockItem->setSize(visibleSize());
    m_pGuideBlockItem->setPosition(visibleSize().center());
    threadGuider(addGuideArrow(thingPos, holeHeight));
}

Sprite& GamePlayScene::addGuideArrow(Vec2 target, float holeHeight)
{
    Sprite& arrow = addSprite(*m_pGuideHolder, "newbie/arrowPng.png");
    arrow.setPosition(target + Vec2{0, (holeHeight + arrow.height()) / 2});
    return arrow;
}

void GamePlayScene::threadGuider(Node& firstArrow)
{
    // The captured arrow belongs to m_pGuideHolder, which closeGuide() removes. The listener that
    // calls closeGuide() is created by delayDisplayGuider(), so a touch cannot close the step
    // before this timer has fired.
    scheduleOnceUnpaused("guide", 1, [this, &firstArrow](float) {
        firstArrow.setVisible(false);
        delayDisplayGuider();
    });
}

void GamePlayScene::delayDisplayGuider()
{
    m_pGuideHole = &addSprite(*m_pGuideStencil, kHolePicture, m_posGuide);
    addGuideArrow(m_posGuide, m_pGuideHole->height()).setName("guideButtonArrow");
    m_pGuideTouchLayer = addChild(Layer::create());
    // It does not swallow, so the touch that closes the step goes on to jump or attack.
    m_pGuideListener = m_pGuideTouchLayer->listenForTouches({.began = [this](const Touch& touch) {
        // A touch outside the button's hole leaves the step open.
        if (m_pGuideHole->worldBox().contains(touch.location))
            closeGuide();
        return true;
    }});
}

/// The jump button moved with the window's right edge, and its step's hole and arrow go with it.
void GamePlayScene::followJumpButton()
{
    if (!m_pGuideClip || m_nGuideStep != NewGuide::Jump || m_posGuide == m_pJumpBtn->position())
        return;
    // New position minus old. If the button goes from x 1100 to 1180, the shift is 80, and the
    // hole still at 1100 is the button's; the one over the thing stays. Before the second hole
    // exists, updating m_posGuide is enough.
    const Vec2 shift = m_pJumpBtn->position() - std::exchange(m_posGuide, m_pJumpBtn->position());
    for (Node* hole : m_pGuideStencil->children()) {
        if (hole->position() == m_posGuide - shift)
            hole->setPosition(m_posGuide);
    }
    if (Node* arrow = m_pGuideHolder->childByName("guideButtonArrow"))
        arrow->setPosition(arrow->position() + shift);
}

void GamePlayScene::closeGuide()
{
    director().resume();
    m_pGuideListener->remove();
    for (Node* node : std::initializer_list<Node*>{m_pGuideClip, m_pGuideTouchLayer, m_pGuideBlockMenu, m_pGuideHolder})
        node->removeFromParent();
    // A null clip means that no step is open: openGuideOnce(), followJumpButton() and
    // onKeyReleased() all test it.
    m_pGuideClip = nullptr;
    m_bPauseRun = false;
}

GamePlayScene::Pass GamePlayScene::finishGuideRun()
{
    m_bPauseRun = true;
    // Only a first finish earns the title's award. It is due in the same commit that records the guide as done, so
    // that a kill on the way to the title keeps it.
    if (m_pUserDefault->getBool(StoreKey::IsNewbie)) {
        // A stored true means that the guide was finished before, so a replay just leaves guide
        // mode and earns nothing.
        PlayerData::getInstance()->m_bIsGuide = false;
    } else {
        m_pUserDefault->setBool(StoreKey::IsNewbie, true);
        m_pUserDefault->setBool(StoreKey::GuideAwardDue, true);
    }
    director().replaceScene(GameLoading::preLoadScene(LoadMode::Title));
    return Pass::Stop;
}
