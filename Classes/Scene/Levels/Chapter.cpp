/*
 * Shows the chapters as a ring that the player turns by dragging or with the arrows of the section
 * window. Each turn changes the angle, snaps it with rectify and glides the items; a callback
 * timed to the end of the glide opens the section window for the chapter in front. That window
 * hangs on the running scene, not on this layer, so it is found and closed by its tag. A new turn
 * closes it first.
 */
#include "Scene/Levels/Chapter.h"

#include "GameData/GameData.h"
#include "Scene/Common/MenuParts.h"
#include "Scene/Levels/chooseSection.h"

namespace {

constexpr float kDragThreshold = 70;
/// Only the chapter in front stands above it.
constexpr int kVeilZ = 700;

} // namespace

bool Chapter::init()
{
    // The section window finds this layer by name through findScreen, to turn or reopen the ring.
    setName(kName);
    GameData& progress = *GameData::getInstance();
    progress.SetTitleBgVisible(true);
    Sprite& backdrop = addMenuBackdrop(*this);
    m_pRing = backdrop.addChild(Layer::create());
    // The backdrop reaches past the screen; the ring stands on the screen.
    m_pRing->setPosition(backdrop.size().center() - visibleSize().center());
    // With a height of 720 and five items at rest, the front one has z-order 730 and its
    // neighbours 668, so the veil at 700 falls between them.
    addDimmer(*m_pRing, 150)->setZOrder(kVeilZ);

    if (progress.getCurChapterId() < 1 || progress.getCurChapterId() > kChapterCount)
        progress.setCurChapterId(1);
    // Item 0 starts in front, so it gets the current chapter. For chapter 3 this is 2, and the
    // pictures run 3, 4, 5, 1, 2.
    m_nFirstChapter = progress.getCurChapterId() - 1;
    for (int item = 0; item < kChapterCount; ++item)
        addMenuItem(Sprite::create(formatText("erth%d.png", (m_nFirstChapter + item) % kChapterCount + 1)));

    addClouds(*this, 1000);
    setTouchEnabled(true);
    setKeypadEnabled(true);
    return true;
}

void Chapter::addMenuItem(Node* item)
{
    addItem(*m_pRing, item);
    updatePositionWithAnimation2();
}

void Chapter::updatePositionWithAnimation()
{
    animateToPlaces();
    scheduleOnce(&Chapter::actionEndCallBack, kAnimationSeconds);
}

void Chapter::updatePositionWithAnimation2()
{
    animateToPlaces();
    // The ring is at angle 0 while it is being filled, so the callback opens the chapter of item 0
    // without asking which item is in front.
    scheduleOnce(&Chapter::actionEndCallBack1, kAnimationSeconds);
}

void Chapter::actionEndCallBack(float /*dt*/)
{
    // With first chapter 2 and item 4 in front, the index is 6 % 5 = 1, which is chapter 2.
    chooseChopter((m_nFirstChapter + getCurrentItem()) % kChapterCount);
}

void Chapter::actionEndCallBack1(float /*dt*/)
{
    chooseChopter(m_nFirstChapter);
}

void Chapter::chooseChopter(int index)
{
    // Several callbacks may come due after one another; the first opens the window and the later
    // ones stop here.
    if (isWindowOpen(*this, SectionWindowTag))
        return;
    const int chapter = index + 1;
    chooseSection* window = runningScene()->addChild(chooseSection::create(chapter), kPopUpZ, SectionWindowTag);
    window->setName(chooseSection::kName);
    window->setScale(0);
    // The end of the growth also lifts the touch lock that reopen sets.
    window->runAction(sequence(scaleTo(0.5f, 1), call(this, &Chapter::chooseChopterCallback)));
    addSprite(*window, formatText("UI/pickoff_title_%d.png", chapter), {640, 510});
    addSprite(*window, formatText("UI/pickoff_tip_%d.png", chapter), {640, 450});
}

void Chapter::chooseChopterCallback(Node* /*window*/)
{
    m_bTouchLocked = false;
}

void Chapter::closeSectionWindow()
{
    runningScene()->removeChildByTag(SectionWindowTag);
}

void Chapter::turnBy(int chapters)
{
    closeSectionWindow();
    // A smaller angle brings the next item forward: from 0, one step back wraps to 4 of 5, and
    // getCurrentItem gives 1.
    setAngle(getAngle() - chapters * getUnitAngle());
    rectify(false);
    updatePositionWithAnimation();
}

void Chapter::reopen()
{
    closeSectionWindow();
    // The angle stays as it is, so the same chapter comes up again, and its new window reads the
    // unlock state afresh.
    updatePositionWithAnimation();
    m_bTouchLocked = true;
}

bool Chapter::onTouchBegan(const Touch& /*touch*/)
{
    // This looks for pop-ups alone. The section window has another tag, so the ring can be dragged
    // while it is open.
    if (isWindowOpen(*this))
        return false;
    // The finger catches a gliding ring, except during reopen, whose glide has to finish.
    if (!m_bTouchLocked)
        stopItems();
    m_bDragging = false;
    return true;
}

void Chapter::onTouchMoved(const Touch& touch)
{
    // The distance counts from where the touch began, so the ring also stands still when a drag
    // comes back to within 70 of its start.
    if (m_bTouchLocked || std::abs(touch.location.x - touch.start.x) <= kDragThreshold)
        return;
    closeSectionWindow();
    m_bDragging = true;
    setAngle(getAngle() + disToAngle(touch.delta().x));
    updatePosition();
}

void Chapter::onTouchEnded(const Touch& touch)
{
    // A tap may have caught the ring half-way to its rest.
    if (!std::exchange(m_bDragging, false))
        return animateToPlaces();
    // The whole travel decides the direction, not the last movement: ending right of the start
    // snaps forward.
    rectify(touch.location.x > touch.start.x);
    updatePositionWithAnimation();
}

void Chapter::onKeyReleased(Key key)
{
    if (key == Key::Back && isVisible() && !isWindowOpen(*this))
        GameData::getInstance()->hideAllWnd();
}
