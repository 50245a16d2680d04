/*
 * Starts the game, ties its frames and music to the application's foreground state, and takes
 * everything down again at the end. Launching creates the single instances first, since the later
 * steps and every loading scene draw on them. Teardown runs the other way: scenes, then shared
 * statics, then the instances.
 */
#include "Loading/Entry.h"

#include "Bridge/CurrentShell.h"
#include "Config/BadWord.h"
#include "Config/InfiniteCBg.h"
#include "Config/PriceTables.h"
#include "Config/RateTables.h"
#include "Config/TestData.h"
#include "GameData/GameData.h"
#include "Loading/GameLoading.h"
#include "Loading/LogoSplash.h"
#include "Network/NetWork.h"
#include "User/CharAttr.h"
#include "utils/SoundMgr.h"

namespace {

// Runs Init as soon as T is constructed, so a member of SingleInstances is filled before the next
// one is made.
template <class T>
struct Initialised : T {
    Initialised() { T::Init(); }
};

/// Made in this order.
struct SingleInstances {
    Initialised<TestData> names;
    Initialised<CoinConfData> levelPrices;
    Initialised<InfiniteCBg> sceneryChanges;
    Initialised<PetConfData> petRates;
    Initialised<RideConfData> rideRates;
    Initialised<RoleConfData> roleRates;
    Initialised<ItemPriceConfData> propPrices;
    Initialised<SmallRoleData> companionRates;
    SoundMgr sounds;
    Initialised<LoadConf> preloadLists;
    Initialised<BadWord> wordFilter;
    GameLogic dispatcher;
    // Takes the dispatcher's address, so it must stay declared after it: members are destroyed in
    // reverse, and the dispatcher then outlives the transport.
    NetWork transport{&dispatcher};
    CharAttr account;
};

// A switch that was never stored counts as on. Music that is off is muted by volume.
void restoreSoundSwitches()
{
    GameData* data = GameData::getInstance();
    data->setOpenSound(store().getBool(StoreKey::SoundOn, true));
    data->setOpenMusic(store().getBool(StoreKey::MusicOn, true));
    audio().setMusicVolume(data->isOpenMusic() ? 1 : 0);
}

class AppDelegate : public Application {
public:
    explicit AppDelegate(NativeShell* shell) { setCurrentShell(shell); }

    // Screens go first, because their destructors may still ask for the single instances.
    ~AppDelegate() override
    {
        releaseFrameObjects();
        // Null if the launch never finished. The instances themselves are destroyed after this
        // body, so they still exist while resetAll runs.
        if (m_instances)
            GameData::getInstance()->m_pTiantiRank = {};
        ResetWithGame::resetAll();
        setCurrentShell(nullptr);
    }

    bool launchFinished() override
    {
        if (!director().hasView())
            director().setView(View("My Game", {960, 640}));
        director().setFrameInterval(1.0f / 60);

        m_instances = std::make_unique<SingleInstances>();
        m_instances->account.GetIp();
        restoreSoundSwitches();
        // This layer never goes on stage; it is made just to run the launch work, which must be
        // done before the first scene is built.
        GameLoading::create()->loadingStartInterface();
        director().replaceScene(LogoSplash::scene());
        return true;
    }

    void enteredBackground() override
    {
        director().stopFrames();
        audio().pauseMusic();
    }

    void willEnterForeground() override
    {
        director().startFrames();
        audio().resumeMusic();
    }

    ContextAttributes contextAttributes() const override { return {}; }

private:
    std::unique_ptr<SingleInstances> m_instances;
};

} // namespace

std::unique_ptr<Application> createApplication(NativeShell* shell)
{
    logLine(LogLevel::Debug, "Tumbledash is loaded");
    return std::make_unique<AppDelegate>(shell);
}
