/*
 * Does the one-time work of a launch, before any scene is shown: it seeds the store on a first
 * play, preloads sounds, reads the XML tables and restores the chosen role, ride and pet. The
 * helpers pass nothing to each other directly; they work through the store, GameData and the
 * static config classes, so their order in loadingStartInterface matters.
 */
#include "Loading/GameLoading.h"

#include "Config/LevelConfig.h"
#include "Config/MapConfig.h"
#include "Config/PetConfig.h"
#include "Config/RideConfig.h"
#include "Config/RoleConfig.h"
#include "GameData/GameData.h"

namespace {

// clang-format off
constexpr std::array kPreloadedEffects{
    "m_get_star_01.mp3", "m_get_star_02.mp3", "m_get_star_03.mp3", "m_get_star_04.mp3", "m_get_star_05.mp3",
    "m_get_star_06.mp3", "m_cosume_hp.mp3", "broken.mp3", "buy.mp3", "openBox.mp3", "addLife.mp3", "bigLoad.mp3",
    "menu.mp3", "win.mp3", "lose.mp3", "xxr_bzwwrzl.m4a", "xxr_gsj.m4a", "xxr_hmwg.m4a", "xxr_ky.m4a", "xxr_wblm.m4a",
    "xxr_wxzlfx.m4a", "xxr_yh.m4a", "qv_ay.m4a", "qv_dgwthl.m4a", "qv_fmgl.m4a", "qv_hhggwb.m4a", "qv_hhjplm.m4a",
    "qv_hta.m4a", "qv_lhdddz.m4a", "qv_lmhxbxhl.m4a", "qv_swqs.m4a", "qv_wbxxzszd.m4a", "qv_ymygc.m4a", "qv_ysrl.m4a",
    "qv_zbkn.m4a", "sounds/m_btn.mp3", "m_copper.mp3", "m_gold.mp3", "m_jumpboy.mp3", "m_jumpgirl.mp3", "m_silver.mp3",
    "m_screen_clear.mp3", "m_rush.mp3", "m_magnet.mp3", "m_spring.mp3", "m_open_treasure.mp3", "m_ch_die.mp3",
    "m_get_flystar.mp3", "m_get_star_pet.mp3", "m_bonus.mp3", "m_level_up.mp3", "m_huixue.mp3", "m_alert.mp3",
    "e_readygo.ogg", "e_touch_pet.mp3", "m_get_ruby.mp3", "e_successful.mp3", "e_error.mp3", "m_get_star.mp3",
    "m_attack.mp3",
};
// clang-format on

constexpr int kNoRide = -1;

// What a stored ride index means to RideConfig: whether the runner is mounted, and which ride id
// to use. Several indices share an id; index 3 gives mounted with id 1, while index 0 gives not
// mounted with id 0.
struct RideLook {
    bool mounted;
    int rideId;
};
/// By ride index.
constexpr std::array<RideLook, 6> kRideLooks{{{false, 0}, {true, 0}, {true, 0}, {true, 1}, {true, 0}, {true, 1}}};

void writeFirstPlayValues()
{
    // A missing flag reads as true, so an empty store counts as a first play. Later launches
    // return here and keep the player's values.
    if (!store().getBool(StoreKey::FirstPlay, true))
        return;
    store().setBool(StoreKey::FirstPlay, false);
    store().setInt(StoreKey::Bolus, 1);
    store().setInt(StoreKey::Defense, 1);
    store().setInt(StoreKey::MoneyCount, 500);
    GameData::getInstance()->setCurChapterId(1);
}

void preloadSounds()
{
    audio().preloadMusic(kMenuMusic);
    audio().preloadMusic(kRunMusic);
    for (const char* effect : kPreloadedEffects)
        audio().preloadEffect(effect);
}

void readTables()
{
    LevelConfig::InitParseXml("otherPng/levelconfig.xml");
    LevelConfig::InitInfiniteParseXml("otherPng/missileConf.xml");
    MapConfig::initMap("otherPng/mapconfig1.xml");
    RoleConfig::initRole("otherPng/roleconfig.xml");
    initPet("otherPng/PetAllConfig.xml");
    RideConfig::initRide("otherPng/rideconfig.xml");
}

void restoreRole()
{
    RideConfig::setRoleId(RoleConfig::getStoredRole());
    GameData::getInstance()->addRoleId(RideConfig::getRoleId());
}

void restoreRide()
{
    const int ride = store().getInt(StoreKey::RideIndex, kNoRide);
    // Index 0 still counts as having a ride, although its look is not mounted; only -1 means none.
    RideConfig::sethasRide(ride != kNoRide);
    RideConfig::setIsRide(true);
    // Guards the table lookup. For -1, or an index of 6 or more, the ride id is left as it was and
    // the mounted flag stays true.
    if (ride >= 0 && ride < std::ssize(kRideLooks)) {
        RideConfig::setIsRide(kRideLooks[ride].mounted);
        RideConfig::setRideId(kRideLooks[ride].rideId);
    }
}

} // namespace

void GameLoading::loadingStartInterface()
{
    tipsDic = Dictionary::load("gkTMX/loadingTips.xml");
    writeFirstPlayValues();
    // Must come before the sounds are preloaded, because most of them are named without a folder.
    files().setSearchPaths({"role", "sounds"});
    preloadSounds();
    GameData::getInstance()->Init();
    readTables();
    restoreRole();
    restoreRide();
    RideConfig::setPetId(store().getString(StoreKey::SelectedPet));
}
