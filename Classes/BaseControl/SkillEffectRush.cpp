/*
 * Runs the skill button as a small state machine of flags and a one-second timer. A press raises
 * the start and rush flags and covers the icon. addSkillEffectCountTime then begins the cool-down,
 * whose last tick clears those flags and uncovers the icon. Without that call the rush state stays
 * set, because nothing else here clears it.
 */
#include "BaseControl/SkillEffectRush.h"

#include "Config/PetConfig.h"
#include "Config/RateTables.h"
#include "Config/RideConfig.h"
#include "GameData/Formula.h"
#include "Scene/Common/Screen.h"

namespace {

constexpr std::array kSkillDistanceByRole{0, 0, 50, 100, 200, 200};
constexpr float kCoolDownSeconds = 60;
constexpr std::string_view kCoolDownTimer = "skillEffectSchedule";

} // namespace

int SkillEffectRush::skillDistance(int role)
{
    // Role 3 gives 100, while role 6 or a negative one falls outside the table and gives 0.
    return role >= 0 && role < std::ssize(kSkillDistanceByRole) ? kSkillDistanceByRole[role] : 0;
}

bool SkillEffectRush::init()
{
    addSkillEffect();
    return true;
}

void SkillEffectRush::addSkillEffect()
{
    m_nSkillDistance = skillDistance(m_nSkillRole);

    m_pSkillNode = &addLayout(*this, "role/jiaosejingneng.csb");
    m_pSkillNode->setAnchor(kAnchorCenter);
    m_pSkillTimeline = &m_pSkillNode->timeline();
    addSprite(*m_pSkillNode, "otherPng/skillIcon.png");
    m_pSkillMask = &addSprite(*m_pSkillNode, "otherPng/skillMask.png");
    showUsable(m_nSkillDistance > 0);
    // A role without a distance keeps the mask and gets neither touch handling nor a label.
    // addSkillEffectCountTime writes to that label, so it must not be called for such a role.
    if (m_nSkillDistance == 0)
        return;

    m_pSkillNode->listenForTouches({.began = [this](const Touch& touch) {
        // The square reaches 50 units from the node's origin to each side, in world coordinates to
        // match the touch.
        const Rect square{m_pSkillNode->toWorld({}) - Vec2{50, 50}, {100, 100}};
        if (isVisible() && square.contains(touch.location))
            skillEffectClick();
        return false;
    }});
    m_pCoolDownLabel = m_pSkillMask->addChild(Label::createWithBitmapFont("", "gkTMX/tipsFont.fnt"));
    m_pCoolDownLabel->setAlignment(Align::Center);
    m_pCoolDownLabel->setLineWidth(60);
    m_pCoolDownLabel->setPosition({46, 50});
}

void SkillEffectRush::showUsable(bool usable)
{
    m_pSkillMask->setVisible(!usable);
    if (usable)
        m_pSkillTimeline->playLooping();
    else
        m_pSkillTimeline->pauseAt(0);
}

void SkillEffectRush::skillEffectClick()
{
    if (m_nCoolDown != 0 || m_bRunRushing || m_bRunPaused)
        return;
    m_bSkillOver = false;
    m_bSkillRushState = true;
    m_bSkillStart = true;
    showUsable(false);
    // Clears the 0 that the previous cool-down left in the label.
    m_pCoolDownLabel->setText("");
}

void SkillEffectRush::addSkillEffectCountTime()
{
    const float rideSaving = RideConfData::getInstance()->GetRideConfData(RideConfig::getRideConfId()).fCdSec;
    const float petSaving = PetConfData::getInstance()->GetPetConfRate(getPetConfId()).fCdSec;
    // The cast drops the fraction, so 52.8 seconds would count from 52.
    m_nCoolDown = static_cast<int>(Formula::getInstance()->getDelCD(kCoolDownSeconds, rideSaving, petSaving, 0, 0));
    m_pCoolDownLabel->setText(std::to_string(m_nCoolDown));
    schedule(kCoolDownTimer, 1, [this](float dt) { updateSkillEffect(dt); });
}

void SkillEffectRush::updateSkillEffect(float /*dt*/)
{
    // The timer keeps firing during a pause, but the count stands still.
    if (m_bRunPaused)
        return;
    // A cool-down that starts at 0 reaches -1 on its first tick, so the test includes negatives
    // and the count is set back to 0.
    if (--m_nCoolDown <= 0) {
        m_nCoolDown = 0;
        m_bSkillOver = true;
        m_bSkillRushState = false;
        m_bSkillStart = false;
        showUsable(true);
        unschedule(kCoolDownTimer);
    }
    m_pCoolDownLabel->setText(std::to_string(m_nCoolDown));
}
