/*
 * Loads each companion's frames from the stored choice and supplies its looping run and jump
 * animations. Both companions begin in the jump animation, and a later change goes through a
 * single method that replaces the running loop.
 */
#include "BaseControl/Guiders.h"

#include "BaseControl/PlayerSprite.h"
#include "Config/PetConfig.h"
#include "Config/RoleConfig.h"
#include "GameData/StoreKeys.h"
#include "GamePlay/RunTags.h"

namespace {

Action runCycle(const std::vector<std::string>& frames)
{
    return forever(animate(frames, 0.05f)).tagged(ActionTag::CompanionRun);
}

} // namespace

void GuiderBase::playActionJump(Action action)
{
    // The loops never end by themselves, so an old one would keep changing the picture next to the
    // new one.
    stopAllActions();
    runAction(std::move(action));
}

bool PetRunGuider::init()
{
    const std::vector<std::string> key = splitText(store().getString(StoreKey::SelectedPet), '_');
    // Without two parts in the key no pet is set up. The node still counts as created, but has no
    // frames.
    if (key.size() < 2)
        return true;
    setPosition({100, 350});
    setZOrder(1);
    const PetInfo pet = getPetInfo(toInt(key[0]), toInt(key[1]));
    for (const std::string& frame : RoleConfig::splitString(pet.szFrames, ","))
        m_vecRunFrames.push_back(pet.szFramePrefix + frame);
    runAction(getJump2());
    return true;
}

Action PetRunGuider::getJump1() const
{
    // The last run frame, held still, serves as the jump. `back` needs a non-empty list, hence the
    // fallback.
    return m_vecRunFrames.empty() ? getRun() : runCycle({m_vecRunFrames.back()});
}

Action PetRunGuider::getRun() const
{
    return runCycle(m_vecRunFrames);
}

bool PlayerGuider::init()
{
    setPosition({220, 350});
    setZOrder(1);
    setAnchor({0.5f, 0.3f});
    setScale(0.6f);
    int act = 0;
    // The order of the lists matters: act 0 fills the run, 1 the jump and 2 the second jump.
    for (auto* frames : {&m_vecRunFrames, &m_vecJumpFrames, &m_vecJump2Frames})
        *frames = RoleConfig::splitString(RoleConfig::getAct(RoleConfig::getStoredRole(), act++).szFrames, ",");
    runAction(getJump2());
    return true;
}

float PlayerGuider::footDepth() const
{
    // With a foot anchor of 0.1 and a height of 200, this gives (0.3 - 0.1) * 200 * 0.6 = 24.
    return (anchor().y - PlayerSprite::kFootAnchor.y) * height() * scale();
}

Action PlayerGuider::getJump1() const
{
    return forever(animate(m_vecJumpFrames, 0.15f)).tagged(ActionTag::CompanionJump);
}

Action PlayerGuider::getJump2() const
{
    return forever(animate(m_vecJump2Frames, 0.05f));
}

Action PlayerGuider::getRun() const
{
    return runCycle(m_vecRunFrames);
}
