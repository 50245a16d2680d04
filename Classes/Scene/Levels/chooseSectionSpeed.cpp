/*
 * Runs the speed dialog of a section, from the tap on the section to the change to the loading
 * scene. Gofighting opens the dialog and stores the level; showSpeed stores the chosen step and
 * refreshes what the dialog shows, so it needs the dialog and the section to be set first. start
 * checks for a life, hands the selection over, takes the life and replaces the scene. Every way of
 * closing goes through closeSpeedDialog, which also stops the gleam.
 */
#include "Scene/Levels/chooseSection.h"

#include "Bridge/Pay_SDK.h"
#include "Config/PriceTables.h"
#include "Config/RideConfig.h"
#include "GameData/GameData.h"
#include "GameData/PlayerData.h"
#include "GameData/StoreKeys.h"
#include "Loading/GameLoading.h"
#include "Scene/Common/MenuParts.h"
#include "Scene/Menu/titleBg.h"
#include "Scene/Rewards/ExchangeDialogs.h"

namespace {

// The coins grow in step with the speed: 8.4 is 1.2 times 7, and 10.5 is 1.5 times 7. spinSeconds
// is the time the light takes for 20 degrees.
constexpr struct {
    const char* mark;
    float speed;
    float coinFactor;
    float spinSeconds;
} kSpeedSteps[] = {{"one", 7, 1, 0.2f}, {"two", 8.4f, 1.2f, 0.12f}, {"three", 10.5f, 1.5f, 0.04f}};

void applyStoredSelection()
{
    // The stored pet and role fill in only where RideConfig has none yet; a choice already made
    // there stays.
    if (RideConfig::getPetId().empty())
        RideConfig::setPetId(store().getString(StoreKey::SelectedPet));
    if (RideConfig::getRoleId() == -1)
        RideConfig::setRoleId(store().getInt(StoreKey::RoleIndex));
    const int ride = store().getInt(StoreKey::RideIndex, -1);
    RideConfig::sethasRide(ride >= 0);
    // Rides 3 and 5 give id 1, and 0, 1, 2 and 4 give id 0. Without a ride, or with one above 5,
    // the id stays as it was.
    if (ride >= 0 && ride <= 5)
        RideConfig::setRideId(ride == 3 || ride == 5 ? 1 : 0);
}

} // namespace

void chooseSection::Gofighting(Node* sender)
{
    if (isWindowOpen(*this))
        return;
    playClickSound();
    m_nSection = sender->tag();
    m_pSpeedDialog = &addLayout(*runningScene(), "res/csb/setSpeed.csb", 1000);
    // With this tag isWindowOpen reports the dialog, which holds back the ring, its arrows and a
    // second dialog.
    m_pSpeedDialog->setTag(ModalWindowTag);
    // The timer runs on this window although the parts belong to the dialog, so closing the dialog
    // alone would not stop it.
    addStartButtonEffects(*this, onClick(*m_pSpeedDialog, "btnStart", this, &chooseSection::start));
    onClick(*m_pSpeedDialog, "btnOut", this, &chooseSection::closefightingUI);
    onClick(*m_pSpeedDialog, "setSpeeddown/btnSetSpeed", this, &chooseSection::chooseSpeed);
    for (int chapter = 1; chapter <= kChapterCount; ++chapter)
        m_pSpeedDialog->child(formatText("Sprite_des%d", chapter)).setVisible(chapter == ChapterID);

    // This is the coin award before the speed factor; showSpeed applies the factor just to the
    // number on display.
    GameData::getInstance()->SetAwardCoinCache(CoinConfData::getInstance()->GetCoinByLv(levelId(m_nSection)));
    GameData::getInstance()->SetLvIdCache(levelId(m_nSection));
    showSpeed(0);
}

void chooseSection::chooseSpeed(Node* /*sender*/)
{
    playClickSound();
    // Goes through the steps in a circle: 0, 1, 2 and back to 0.
    showSpeed((m_nSpeedStep + 1) % std::ssize(kSpeedSteps));
}

void chooseSection::showSpeed(int step)
{
    const auto& chosen = kSpeedSteps[step];
    m_nSpeedStep = step;
    PlayerData::getInstance()->SetCurSpeed(chosen.speed);
    GameData::getInstance()->SetSelSpeedCache(step);

    // Comparing addresses picks out the one entry that was chosen, so exactly one mark is shown.
    for (const auto& each : kSpeedSteps)
        m_pSpeedDialog->child("numberDown").child(each.mark).setVisible(&each == &chosen);
    Node& light = m_pSpeedDialog->child("setSpeeddown/setSpeedLight");
    // Without this the old spin would go on and add to the new one. The steps turn the light at
    // 100, about 167 and 500 degrees a second.
    light.stopAllActions();
    light.runAction(forever(rotateBy(chosen.spinSeconds, 20)));

    CoinConfData& levels = *CoinConfData::getInstance();
    setText(*m_pSpeedDialog, "toolsFloor/Text_1", std::to_string(levels.GetTili(levelId(m_nSection))));
    // The cast drops the fraction: 15 coins at factor 1.5 show as 22.
    setText(*m_pSpeedDialog, "toolsFloor/Text_2",
            std::to_string(static_cast<int>(levels.GetCoinByLv(levelId(m_nSection)) * chosen.coinFactor)));
}

void chooseSection::closefightingUI(Node* /*sender*/)
{
    playClickSound();
    closeSpeedDialog();
}

void chooseSection::closeSpeedDialog()
{
    // The pointer is cleared before the removal, so a second call, such as the one from onExit,
    // finds nothing to remove.
    if (Node* dialog = std::exchange(m_pSpeedDialog, nullptr))
        dialog->removeFromParent();
    m_nSpeedStep = 0;
    removeStartButtonEffects(*this);
}

void chooseSection::onExit()
{
    // The dialog hangs on the running scene and would stay behind with buttons that call a window
    // already gone.
    closeSpeedDialog();
    Layer::onExit();
}

void chooseSection::start(Node* /*sender*/)
{
    GameData& progress = *GameData::getInstance();
    if (progress.getLife() < 1) {
        // The dialog has to go first: its tag would make the check below see an open window, and
        // the offer of lives would not appear.
        closeSpeedDialog();
        if (!isWindowOpen(*this))
            addModal(*runningScene(), addLife::create());
        return;
    }
    playClickSound();
    reportStart();
    if (auto* bar = findScreen<titleBg>(titleBg::kName))
        bar->removeUpdate();

    PlayerData& record = *PlayerData::getInstance();
    // The record counts chapters and sections from 0: section 2 of chapter 3 is stored as 2 and 1.
    record.m_nChapter = ChapterID - 1;
    record.m_nSection = m_nSection - 1;
    applyStoredSelection();
    // The life is taken only here, after the check above, so the count does not fall below 0.
    progress.addLife(-1);
    director().replaceScene(GameLoading::scene(), 0.2f);
}

void chooseSection::reportStart() const
{
    constexpr struct {
        int chapter, section;
        int event;
    } kMilestones[] = {{1, 1, StatEvent::Level1_1}, {1, 2, StatEvent::Level1_2}, {1, 3, StatEvent::Level1_3},
                       {1, 6, StatEvent::Level1_6}, {2, 2, StatEvent::Level2_2}, {2, 3, StatEvent::Level2_3},
                       {2, 6, StatEvent::Level2_6}, {3, 3, StatEvent::Level3_3}, {3, 6, StatEvent::Level3_6},
                       {4, 3, StatEvent::Level4_3}, {4, 6, StatEvent::Level4_6}, {5, 3, StatEvent::Level5_3},
                       {5, 6, StatEvent::Level5_6}};

    Pay_SDK::getInstance()->addStatistics(StatEvent::LevelStarted);
    for (const auto& milestone : kMilestones) {
        // A listed section sends its own event on top of the general one: 1-1 sends two, 1-4 only
        // the general one. Repeated starts count again.
        if (milestone.chapter == ChapterID && milestone.section == m_nSection)
            Pay_SDK::getInstance()->addStatistics(milestone.event);
    }
}
