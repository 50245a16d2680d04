/*
 * Blocks input under a turning sprite and, after ten seconds, opens a panel to wait on or close;
 * waiting on hides the panel and brings it back five seconds later.
 */
#include "Scene/Rank/netwaitlayer.h"

#include "Scene/Common/Screen.h"

namespace {

constexpr float kFirstWait = 10;
constexpr float kFurtherWait = 5;

} // namespace

bool netwaitlayer::init()
{
    initView();
    return true;
}

void netwaitlayer::initView()
{
    setName(kName);
    swallowTouches(*this);
    addDimmer(*this, 180);
    auto& root = addLayout(*this, "res/csb/netwaitlayer.csb");
    // The run and the menus have design areas of different sizes.
    root.setPosition(visibleSize().center());

    m_pWaitSprite = &root.child<Sprite>("pic_net_wait_456_1");
    m_pWaitSprite->runAction(forever(rotateBy(2, 360)));

    m_pRetryPanel = &root.child("Sprite_1");
    m_pRetryPanel->setVisible(false);
    onClick(*m_pRetryPanel, "Button_1", this, &netwaitlayer::reTry);
    onClick(*m_pRetryPanel, "Button_2", this, &netwaitlayer::onCloseUI);
    // The timer belongs to this layer, so removing the layer when the reply arrives also ends the
    // wait.
    scheduleOnce(&netwaitlayer::removeMyself, kFirstWait);
}

void netwaitlayer::reTry(Node*)
{
    m_pRetryPanel->setVisible(false);
    // Sends nothing again; it just gives the reply more time.
    scheduleOnce(&netwaitlayer::onTry, kFurtherWait);
}

void netwaitlayer::onCloseUI(Node*)
{
    removeFromParent();
}

void netwaitlayer::removeMyself(float dt)
{
    onTry(dt);
}

void netwaitlayer::onTry(float)
{
    m_pRetryPanel->setVisible(true);
}
