/*
 * Builds the scenes in which a run is played and brings the run layer to the point where its
 * frames can start. The static makers put the layer into one scene with a background and the
 * overlay, then call `setUp`, which reads the saved flags, fixes the speed and the rate ids, and
 * adds the runner, the goal, the road, the head-up display and the managers. Later steps read what
 * earlier ones stored, so their order matters. The rate getters look up their rows by those ids,
 * for the runner's health as well as for immunity and rushes.
 */
#include "GamePlay/GamePlayScene.h"

#include "BaseControl/EffectContent.h"
#include "BaseControl/FlyObjMgr.h"
#include "BaseControl/Guiders.h"
#include "BaseControl/MagnetMgr/MagnetMgr.h"
#include "BaseControl/SkillEffectRush.h"
#include "Bridge/ChannelSdk.h"
#include "Bridge/Pay_SDK.h"
#include "Config/PetConfig.h"
#include "Config/RideConfig.h"
#include "GameData/Formula.h"
#include "GameData/GameData.h"
#include "GameData/PlayerData.h"
#include "GameData/StoreKeys.h"
#include "GamePlay/GamePlayBackgrounds.h"
#include "GamePlay/GamePlayMenuLayer.h"
#include "Scene/Common/Screen.h"

namespace {

// Takes the place of the section's own target in an endless run, and still fits an int.
constexpr int kUnreachableTarget = 1'000'000'000;
constexpr float kEndlessSpeed = 7 * 1.2f;
constexpr float kBonusSpeedFactor = 1.2f;
constexpr float kBaseHealth = 100;
constexpr float kBaseImmunityFrames = 70;

constexpr std::string_view kPreloadedPictures[] = {"role/gw.png",
                                                   "role/gw1.png",
                                                   "role/gw2.png",
                                                   "flyEffect/plate.png",
                                                   "flyEffect/treadBox.png",
                                                   "flyEffect/treadBox_green.png",
                                                   "petJewel/fly1.png",
                                                   "petJewel/fly2.png",
                                                   "petJewel/fly3.png",
                                                   "petJewel/fly4.png",
                                                   "petJewel/flymagnet.png",
                                                   "petJewel/wingb.png",
                                                   "petJewel/wings.png",
                                                   "petJewel/wingrs.png",
                                                   "petJewel/wingrb.png",
                                                   "p_8.png"};

// The stored scene mode counts from 1: 2 gives index 1, "ms:ttms", while 0 or 6 falls outside the
// table and gives an empty text. The choice counts in endless runs alone.
std::string_view modeText(const PlayerData& record)
{
    constexpr std::array kBySceneMode{"ms:wjms", "ms:ttms", "ms:qgms", "ms:pkms", "ms:vipms"};
    if (!record.m_bIsInfinite)
        return "ms:gkms";
    const int index = static_cast<int>(record.getSceneModeSelect()) - 1;
    return index >= 0 && index < std::ssize(kBySceneMode) ? kBySceneMode[index] : "";
}

} // namespace

Scene* GamePlayScene::GameScene(int chapter, int section, int runwayType)
{
    // Comes first because the visible size, and every position worked out from it, depends on the
    // design resolution.
    director().view().setDesignResolution(kRunDesignSize, FitPolicy::FixedHeight);
    // The width beyond the design area: a window that shows 1136 units stores 176.
    store().setFloat(StoreKey::OffsetX, visibleSize().width - kRunDesignSize.width);

    Scene* scene = Scene::create();
    auto* run = make<GamePlayScene>(std::make_unique<MapControl>(chapter, section, runwayType));
    // Has to come before `setUp`, where `chooseGoal` reads the kind and the target.
    if (PlayerData::getInstance()->m_bIsInfinite) {
        run->m_pMapControl->m_nGoalKind = RunGoalKind::EndMarker;
        run->m_pMapControl->m_nTarget = kUnreachableTarget;
    }
    scene->addChild(makeLandscape(runwayType, run), RunZ::Landscape);
    scene->addChild(run, RunZ::RunLayer);
    scene->addChild(GamePlayMenuLayer::create(), RunZ::Overlay);
    run->setUp();
    return scene;
}

Scene* GamePlayScene::gameSceneGuide()
{
    // Picks the map alone. What makes the run a guide run is `PlayerData::m_bIsGuide`, which
    // `readGuideFlags` reads.
    return GameScene(0, 0, 0);
}

Scene* GamePlayScene::gameSceneInfinite()
{
    return GameScene(0, 0, randomInt(0, kLandscapeCount - 1));
}

Scene* GamePlayScene::GameScenePickupCoin()
{
    // Sets neither the design resolution nor `OffsetX`, so both stay as the run before it left
    // them.
    Scene* scene = Scene::create();
    auto* run = make<GamePlayScene>(std::make_unique<MapControl>());
    scene->addChild(GamePlayBgPickupCoinLayer::create())->m_pGameScene = run;
    scene->addChild(run);
    scene->addChild(GamePlayMenuLayer::create());
    run->setUp();
    scene->addChild(ColorLayer::createCover(kWhite), RunZ::Cover)->runAction(fadeOut(1.5f));
    return scene;
}

GamePlayScene* GamePlayScene::current()
{
    // Null when no scene runs or the running one has no run layer. A layer still in `setUp` is not
    // found here, because its scene is returned to the caller before it can start running.
    return runningScene() ? runningScene()->childByTag<GamePlayScene>(RunTag::RunLayer) : nullptr;
}

bool GamePlayScene::isBonusScene()
{
    return PlayerData::getInstance()->m_nPlayMode == PlayMode::Bonus;
}

GamePlayScene::GamePlayScene(std::unique_ptr<MapControl> maps) : m_pMapControl(std::move(maps))
{
    // A bonus scene can exist while the run it interrupted waits underneath, so run layers are
    // counted. The shared effect textures are let go with the last of them; otherwise the end of
    // the bonus scene would take them from the waiting run.
    ++m_nselfCount;
}

GamePlayScene::~GamePlayScene()
{
    if (--m_nselfCount == 0)
        EffectContent::g_pPlus = EffectContent::g_pHpDel = nullptr;
}

/// Needs the layer to be in its scene, beside the overlay.
void GamePlayScene::setUp()
{
    // `current()` finds the layer by this tag.
    setTag(RunTag::RunLayer);
    // A window made wider during a run shows more of the road beside it, pick-ups and all.
    setShownPastDesignArea(true);
    m_designSizeChange = director().events().subscribe(kDesignSizeChangedEvent, 0, [this] { fitToWindow(); });
    preloadPictures();
    // The bonus scene leaves the count alone, so the run that it interrupts keeps its kills.
    if (!isBonusScene())
        PlayerData::getInstance()->SetCurKillEmenyCount(0);
    addDiagnosticLabels();
    scheduleOnce(&GamePlayScene::StartCallback, 0.5f);
    scheduleOnce(&GamePlayScene::ShowGo, 1);
    scheduleOnce(&GamePlayScene::ShowTip, 1);
    schedule(&GamePlayScene::submitStatistics, 15);
    // Must precede the speed, rate, runner and pet steps, which all depend on the two guide flags.
    readGuideFlags();

    m_pWarnLayer = addChild(Node::create(), kWarningZ);
    addHurtEdges();
    m_pFireWarning = &addSprite(*this, "otherPng/fireWarnning.png", {0, 100}, 50);
    m_pFireWarning->setAnchor({0, 0.2f});
    m_pFireWarning->setVisible(false);
    m_pMissile = addChild(Sprite::create(), 50);
    m_pMissile->setPosition({-200, 100});

    m_bStart = true;
    setUpSpeed();
    // The ids come before the runner, whose full health is worked out from their rates, and the
    // runner before the goal, which points into the runner's counters.
    chooseRateIds();
    addRunner();
    chooseGoal();
    // Each call appends one segment, so the run starts with two and has road ahead when the first
    // scrolls away.
    createTMXTiledMap();
    createTMXTiledMap();
    buildHud();
    setKeypadEnabled(true);
    m_pAttAnchor = addChild(m_pPlayer->addAttProtect(), 999);
    findFirstWave();
    addPet();
    m_pFlyObjMgr = make<FlyObjMgr>(this);
    m_pMagnetMgr = make<MagnetMgr>(this);
    addSkillButton();
    scheduleUpdate();
    reportStart();
    setTouchEnabled(true);
}

void GamePlayScene::preloadPictures()
{
    for (const std::string_view picture : kPreloadedPictures)
        m_pTextureCache->load(picture);
    // One strip holds all coin pictures side by side, a tile each. They are registered under names
    // that look like files: type 3 is cut at x = 2 * `kTileSize` and becomes "petJewel/coin3.png".
    // Without the strip no frames are added.
    if (Texture* coins = m_pTextureCache->load("petJewel/coin.png")) {
        for (int type = 1; type <= kBestJewelType; ++type)
            spriteFrames().add(formatText("petJewel/coin%d.png", type),
                               SpriteFrame::create(coins, {(type - 1) * kTileSize, 0, kTileSize, kTileSize}));
    }
    m_pCoinTexture = m_pTextureCache->load("petJewel/coin3.png");
    m_pGreatTexture = m_pTextureCache->load("flyEffect/great.png");
    m_pPerfectTexture = m_pTextureCache->load("flyEffect/perfect.png");
    EffectContent::g_pPlus = m_pTextureCache->load("otherPng/plus.png");
    EffectContent::g_pHpDel = m_pTextureCache->load("otherPng/hp_del.png");
}

void GamePlayScene::addDiagnosticLabels()
{
    const auto addHidden = [this](std::string_view text, Vec2 position) {
        Label* label = addChild(Label::create(text, kTextFont, 20));
        label->setPosition(position);
        label->setVisible(false);
        return label;
    };
    m_pTmxNameLabel = addHidden("", {550, 560});
    m_pModeLabel = addHidden(modeText(*PlayerData::getInstance()), {500, 600});
}

void GamePlayScene::readGuideFlags()
{
    m_bIsNewbieRun = PlayerData::getInstance()->m_bIsGuide;
    if (m_bIsNewbieRun)
        GameData::getInstance()->SetCurSelMode(GameMode::Endless);
    // A one-time request: it is cleared as soon as it is read, so the next run does not open the
    // guide again.
    m_bGuideKeySet = m_pUserDefault->getBool(StoreKey::IsGuide);
    if (m_bGuideKeySet)
        m_pUserDefault->setBool(StoreKey::IsGuide, false);
}

void GamePlayScene::setUpSpeed()
{
    PlayerData& record = *PlayerData::getInstance();
    // The bonus scene is left out because a rewind would wipe the progress of the endless run that
    // it interrupts.
    if (record.m_bIsInfinite && !isBonusScene()) {
        record.SetCurSpeed(kEndlessSpeed);
        record.rewindEndlessRun();
    }
    m_fSpeed = record.GetCurSpeed();
    // Taken before the bonus factor and cut to a whole number: at 8.4 the base is 8, and a bonus
    // scene then scrolls at 10.08 with the base still 8.
    m_nMapMoveSpeed = static_cast<int>(m_fSpeed);
    if (isBonusScene())
        m_fSpeed *= kBonusSpeedFactor;
}

void GamePlayScene::chooseRateIds()
{
    // The guide run uses fixed ids, so the player's own role and ride do not change it; the pet id
    // keeps its initial 0.
    if (m_bIsNewbieRun) {
        m_nRideConfId = -1;
        m_nRoleConfId = 1;
        return;
    }
    m_nPetConfId = getPetConfId();
    // The record whose rates the shops, the pre-run screen and the result floor state.
    m_nRoleConfId = RideConfig::getRoleId() + 1;
    m_nRideConfId = RideConfig::gethasRide() ? RideConfig::getRideConfId() : 0;
}

void GamePlayScene::addRunner()
{
    m_pPlayer = addChild(PlayerSprite::create());
    const int companion = m_pUserDefault->getInt(StoreKey::SelectedCompanion);
    // The stored companion is one above its role, and 0 means none: 3 counts only while role 2 is
    // the stored one.
    m_bHasCompanion = companion > 0 && companion - 1 == RoleConfig::getStoredRole();

    m_pPlayer->m_nMaxBlood = static_cast<int>(Formula::getInstance()->getHp(
        kBaseHealth, rideRates().fHpRate, petRates().fHpRate, roleRates().fHpRate, 0, companionRates().fHpRate));
    // Health carried over from before is kept; 0 or less means a fresh start. With a maximum of
    // 120, a saved 40 starts at 40 and a saved 0 at 120.
    const int savedHealth = PlayerData::getInstance()->m_nHp;
    m_pPlayer->m_nBlood = savedHealth > 0 ? savedHealth : m_pPlayer->m_nMaxBlood;

    if (m_pUserDefault->getBool(StoreKey::HasPet) || m_bGuideKeySet)
        addChild(m_pPlayer->m_pPetNode);
    else
        m_pPlayer->m_pPetNode = nullptr;
    if (m_bHasCompanion)
        m_pPlayerGuider = addChild(PlayerGuider::create());
}

// Keeps a pointer to the runner's counter instead of a copy, so progress can be read live without
// choosing by kind again. It must not be used after the runner is gone, and it stays null for an
// unknown kind.
void GamePlayScene::chooseGoal()
{
    m_nGoalTarget = m_pMapControl->m_nTarget;
    switch (m_pMapControl->m_nGoalKind) {
    case RunGoalKind::Score:
        m_pGoalValue = &m_pPlayer->m_fRunScore;
        break;
    case RunGoalKind::Distance:
        m_pGoalValue = &m_pPlayer->m_fRunDistance;
        break;
    case RunGoalKind::Spare3:
        m_pGoalValue = &m_pPlayer->m_fGoal3;
        break;
    case RunGoalKind::Spare4:
        m_pGoalValue = &m_pPlayer->m_fGoal4;
        break;
    case RunGoalKind::Spare5:
        m_pGoalValue = &m_pPlayer->m_fGoal5;
        break;
    case RunGoalKind::EndMarker:
        m_pGoalValue = &m_pPlayer->m_fGoalEnd;
        break;
    default:
        logError(formatText("unknown goal kind %d", static_cast<int>(m_pMapControl->m_nGoalKind)));
    }
}

void GamePlayScene::addPet()
{
    // An empty id means no pet. Ids other than the three named here get a guider instead of a
    // sprite, which leaves `m_pPet` null and skips the shared steps at the end.
    const std::string key = RideConfig::getPetId();
    if (key == "0_0") {
        m_pPet = addChild(Sprite::create());
        m_pPet->setScale(0.7f);
        addLoopingEffect(*m_pPet, "res/csb/Battle_lucky.csb");
    } else if (key == "0_1" || key == "0_2") {
        m_pPet = addChild(Sprite::create(), 50);
        m_pPet->setAnchor(kAnchorBottomLeft);
        m_pPet->setPosition({100, 100});
        m_pPet->runAction(getPetRunAction());
    } else if (!key.empty()) {
        m_pPetGuider = addChild(PetRunGuider::create());
    }
    if (m_pPet) {
        m_pPet->runAction(getPetMoveAction());
        m_pPet->setVisible(!m_bIsNewbieRun);
    }
}

Action GamePlayScene::getPetMoveAction()
{
    return PlayerSprite::getPetMoveAction();
}

Action GamePlayScene::getPetRunAction()
{
    return PlayerSprite::getPetRunAction();
}

void GamePlayScene::addSkillButton()
{
    m_pSkillBtn = addChild(SkillEffectRush::create(RideConfig::getRoleId()), 1000);
    m_pSkillBtn->setPosition({75, visibleSize().height / 2 + 80});
    if (m_bIsNewbieRun) {
        m_pSkillBtn->setVisible(false);
        // Relies on the overlay having been added to the scene before `setUp` was called.
        overlay()->showPauseButton(false);
    }
}

void GamePlayScene::reportStart() const
{
    constexpr std::pair<int, int> kEvents[] = {
        {GameMode::GoldTrack, StatEvent::GoldTrackRun},     {GameMode::DiamondTrack, StatEvent::DiamondTrackRun},
        {GameMode::Ladder, StatEvent::LadderRun},           {GameMode::VersusRoom1, StatEvent::VersusRoom1Run},
        {GameMode::VersusRoom2, StatEvent::VersusRoom2Run}, {GameMode::VersusRoom3, StatEvent::VersusRoom3Run},
        {GameMode::VersusRoom4, StatEvent::VersusRoom4Run}};
    // Modes that are not in the table report nothing.
    for (const auto& [mode, event] : kEvents) {
        if (mode == GameData::getInstance()->GetCurSelMode())
            Pay_SDK::getInstance()->addStatistics(event);
    }
}

void GamePlayScene::submitStatistics(float /*dt*/)
{
    Pay_SDK::getInstance()->submitStatustics();
}

GamePlayMenuLayer* GamePlayScene::overlay() const
{
    // Searches the layer's own siblings rather than the running scene, so it already works during
    // `setUp`. Null while the layer has no parent.
    return parent() ? parent()->childByTag<GamePlayMenuLayer>(RunTag::Overlay) : nullptr;
}

const _tagRideConfRate& GamePlayScene::rideRates() const
{
    return RideConfData::getInstance()->GetRideConfData(m_nRideConfId);
}

const _tagPetConfRate& GamePlayScene::petRates() const
{
    return PetConfData::getInstance()->GetPetConfRate(m_nPetConfId);
}

const _tagRoleConfRate& GamePlayScene::roleRates() const
{
    return RoleConfData::getInstance()->GetRoleConfRate(m_nRoleConfId);
}

const _tagSmallRoleConfRate& GamePlayScene::companionRates() const
{
    // The flag serves as the id: 0 without a fitting companion, 1 with one.
    return SmallRoleData::getInstance()->GetSmallRoleData(m_bHasCompanion);
}

float GamePlayScene::immunityFrames() const
{
    // Counted in frames, not seconds. Of the rates, the role's alone is passed in.
    return Formula::getInstance()->getImmunityTime(kBaseImmunityFrames, 0, 0, roleRates().fImmunityRate, 0);
}

void GamePlayScene::startRush(float baseDistance)
{
    m_pPlayer->addRush(Formula::getInstance()->getRushDistance(baseDistance, rideRates().fRushRate, 0, 0, 0));
}
