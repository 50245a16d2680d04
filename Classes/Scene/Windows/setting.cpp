/*
 * Builds the settings window and keeps its two switches in step with GameData. init places each
 * knob from the stored flag; on a tap, flip reads the new state from the knob's position and the
 * handler stores the result. The other buttons open a child window or close this one.
 */
#include "Scene/Windows/setting.h"

#include "GameData/GameData.h"
#include "Loading/GameLoading.h"
#include "Scene/Common/Screen.h"
#include "Scene/Rank/modifynickname.h"
#include "Scene/Windows/InfoWindows.h"

namespace {

constexpr float kOnX = 655;
constexpr float kOffX = 755;
constexpr float kSwitchedOffX = 745;

/// Sends the knob to the other side, and returns whether that is "on".
bool flip(Node& knob)
{
    // The knob's position is the switch's state: at 655 it is on, so a tap turns it off and sends
    // it to 745; at 755 or 745 it is off, and a tap brings it back to 655.
    const bool on = knob.x() > kOnX;
    // A slide still running would compete with the new one for the knob's position.
    knob.stopAllActions();
    knob.runAction(moveTo(0.2f, {on ? kOnX : kSwitchedOffX, knob.y()}));
    return on;
}

} // namespace

bool setting::init()
{
    setName("setting");
    addDimmer(*this);
    swallowTouches(*this);
    Layout& view = addLayout(*this, "res/csb/setting.csb");
    onClick(view, "bt_1", this, &setting::setMusic);
    onClick(view, "bt_2", this, &setting::setSound);
    onClick(view, "bg/bt_ext", this, &setting::onModifyNickName);
    onClick(view, "bg/bt_kf", this, &setting::faqCallback);
    onClick(view, "bt_close", this, &setting::closeUI);

    m_pMusicKnob = &view.child("sp1");
    m_pSoundKnob = &view.child("sp2");
    m_pMusicKnob->setX(GameData::getInstance()->isOpenMusic() ? kOnX : kOffX);
    m_pSoundKnob->setX(GameData::getInstance()->isOpenSound() ? kOnX : kOffX);
    return true;
}

void setting::setMusic(Node* /*sender*/)
{
    playClickSound();
    const bool on = flip(*m_pMusicKnob);
    GameData::getInstance()->setOpenMusic(on);
    audio().setMusicVolume(on ? 1 : 0);
    if (on)
        audio().playMusic(kRunMusic, true);
    else
        audio().stopMusic();
}

void setting::setSound(Node* /*sender*/)
{
    GameData::getInstance()->setOpenSound(flip(*m_pSoundKnob));
    playClickSound();
}

void setting::onModifyNickName(Node* /*sender*/)
{
    addChild(modifynickname::create(), 1);
}

void setting::faqCallback(Node* /*sender*/)
{
    addChild(FaqWnd::create());
}

void setting::closeUI(Node* /*sender*/)
{
    playClickSound();
    removeFromParent();
}
