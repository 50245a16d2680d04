#pragma once

#include "BaseControl/PlayerSprite.h"
#include "Config/LevelConfig.h"
#include "Config/RateTables.h"
#include "GamePlay/MapControl.h"
#include "GamePlay/MapTiles.h"
#include "GamePlay/RunTags.h"

class FlyObjMgr;
class GamePlayMenuLayer;
class GuiderBase;
class MagnetMgr;
class SkillEffectRush;

/// The steps of the guide run, in no fixed order.
enum class NewGuide { None = -1, Jump, AttackEnemy, AttackBigPet, AttackMissile };

/// The layer on which a run is played. Speeds are pixels a frame, and one unit of distance is 70 pixels of scroll.
/// Each group of members below has a source file of its own.
class GamePlayScene : public Layer {
public:
    /// Its height holds at every window shape, and its width grows with the window's.
    static constexpr Size kRunDesignSize{960, 640};
    static constexpr float kPixelsPerDistance = 70;
    static constexpr float kRushHeight = 370;
    static constexpr float kJumpSpeed = 14;
    static constexpr float kMissileWarningSeconds = 1.3f;
    static constexpr int kWarningZ = 500;
    /// The runner drifts back into this stretch of the screen.
    static constexpr float kHomeLeft = 220;
    static constexpr float kHomeRight = 400;
    /// The rise of a runner who lands on a monster, and the speed at which a spring throws one.
    static constexpr float kStompSpeed = 12;
    static constexpr float kSpringSpeed = 35;
    static constexpr Size kMissileBox{134, 85};

    // Set-up (GamePlayScene.cpp)

    /// Chapter and section count from 0.
    static Scene* GameScene(int chapter, int section, int runwayType);
    static Scene* gameSceneGuide();
    static Scene* gameSceneInfinite();
    static Scene* GameScenePickupCoin();
    /// The run layer of the running scene, if it has one.
    static GamePlayScene* current();
    static bool isBonusScene();

    explicit GamePlayScene(std::unique_ptr<MapControl> maps);
    ~GamePlayScene() override;

    GamePlayMenuLayer* overlay() const;
    const _tagRideConfRate& rideRates() const;
    const _tagPetConfRate& petRates() const;
    const _tagRoleConfRate& roleRates() const;
    const _tagSmallRoleConfRate& companionRates() const;
    float immunityFrames() const;
    /// A rush of that length, before the ride's bonus.
    void startRush(float baseDistance);

    // The frame (GamePlaySceneFrame.cpp)

    void update(float dt) override;

    // Physics and input (GamePlayScenePhysics.cpp, GamePlaySceneInput.cpp)

    /// The row is -1 above and below the map.
    static Cell getPoint(int x, int y, int mapX, int mapY);
    static Cell cellAt(Vec2 point, const Node& segment);
    static int getGIDByTMXLayerName(const TileMap& map, std::string_view layer, Cell cell);
    bool onTouchBegan(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;
    void jump(Node* sender);
    void att(Node* sender);

    // Hits and pick-ups (GamePlaySceneHits.cpp, GamePlayScenePickUps.cpp)

    static bool checkHitTest(const Node& box, const Node& object, bool plain = true);
    static bool checkRotateObjHitTest(const Node& box, const Node& object, bool plain);
    void checkCoinHit(Node* object);
    void clearScreen() { m_bClearScreen = true; }
    void ChangeCoin();
    /// Hides, scores and counts a coin tile, and returns its type.
    int takeJewel(const TileMap& map, TileLayer& jewels, Cell cell);
    void addPickUpScore(float base);
    float getItemScoreRate() const;
    void showScore(int score, Vec2 position, int zOrder = 0);

    // Missiles (GamePlaySceneMissiles.cpp)

    void showMissileWarning(int height);
    void launchMissile(int height, float flightSeconds);
    void checkTouchMissile(Node* missile);

    // Head-up display and props (GamePlaySceneHud.cpp, GamePlaySceneProps.cpp)

    void updateWnd();
    void HideTip();

    // Death, win, bonus scene and pause (GamePlaySceneFlow.cpp)

    void displayRelive();
    void roleReLive();
    void enterCoinScene();
    void pauseAllAction();
    void resumeAllAction();
    void onKeyReleased(Key key) override;
    /// Call before the run is left or restarted. From a bonus scene it drops the run that waits underneath.
    static void abandonBonusScene();

    // Not used by the present rules (GamePlaySceneLegacy.cpp)

    bool millisecondNow();
    void setMapMoveSpeed(float speed) { m_nMapMoveSpeed = static_cast<int>(speed); }
    static Action getLoadAction();
    static Action getJumpLightAction();
    static Action getEatAction();
    static Action getSceneJumpAction();
    Sprite* getBigLoadSprite() const;
    void removeAllEnemy();
    void genRandFlyObj();
    void coinTypeRefresh(TileMap& map, Cell cell);
    void deleteJewelCallBack(Node* node);
    void deleteCallBack(Node* node, int tag);
    void deleteNodeCallBack(Node* node);
    void isGameover(Node* hitObject);
    bool isGameWinOrLose();
    void firstReliveCallBack();
    void addReliveSprite2();
    void reliveCall();
    void addDynamicRoot(Node* map);
    void DynamicRootCall() { m_bDynamicRootPlaced = true; }

    // The state that the runner, its managers, the overlay and the backgrounds share

    static inline int m_nselfCount = 0;
    /// The bonus scene has ended, and the run has yet to take its white cover off.
    static inline bool m_bFromCoinSceneEffect = false;

    RefPtr<PlayerSprite> m_pPlayer;
    std::unique_ptr<MapControl> m_pMapControl;
    RefPtr<FlyObjMgr> m_pFlyObjMgr;
    RefPtr<MagnetMgr> m_pMagnetMgr;
    SkillEffectRush* m_pSkillBtn = nullptr;
    TextureCache* m_pTextureCache = &textures();
    Node* m_pWarnLayer = nullptr;
    /// Oldest first.
    std::vector<RefPtr<TileMap>> m_pMapArray;
    std::vector<Node*> m_vecMissiles;

    bool m_bStart = false;
    /// Death, win, scene switch or guide step: only the prop offer's count-down goes on.
    bool m_bPauseRun = false;
    bool m_bWin = false;
    bool m_bGameOver = false;
    bool m_bIsRush = false;
    /// True during the one frame after an attack tap.
    bool m_bAttacking = false;
    bool m_bHurtImmune = false;
    /// Held by a box or plate until the next jump.
    bool m_bObjBlocked = false;
    bool m_bGuideKeySet = false;
    /// The guide run, until its four steps have been shown.
    bool m_bIsNewbieRun = false;
    NewGuide m_nGuideStep = NewGuide::None;

    float m_fSpeed = 0;
    /// What `m_fSpeed` returns to.
    int m_nMapMoveSpeed = 0;
    float m_fRushDistance = 0;
    /// Frames of grace left after a rush.
    int m_nPostRushFrames = 0;
    int m_nRushSoundId = 0;
    int m_nGoalTarget = 0;

    /// The runner's own drift, in pixels a frame.
    float m_fPlayerMoveX = 0;
    int m_nStepUpFrames = 0;
    /// A step-up slows the scroll.
    bool m_bSlowMove = false;
    /// A high wall has touched the runner, so the next tap is a full jump.
    bool m_bWallJump = false;

    int m_nRideConfId = 0;
    int m_nRoleConfId = 0;
    int m_nPetConfId = 0;
    bool m_bHasCompanion = false;

private:
    enum class Surface {
        /// Landing on it ends a series of jumps.
        Ground = 0,
        Obstacle = 1,
        HighWall = 4,
    };
    /// What a map object's handler asks of the pass over them.
    enum class Pass { GoOn, Stop };

    // GamePlayScene.cpp
    void setUp();
    void preloadPictures();
    void addDiagnosticLabels();
    void readGuideFlags();
    void setUpSpeed();
    void chooseRateIds();
    void addRunner();
    void chooseGoal();
    void findFirstWave();
    void addPet();
    void addSkillButton();
    void reportStart() const;
    void submitStatistics(float dt);
    static Action getPetMoveAction();
    static Action getPetRunAction();

    // GamePlaySceneFrame.cpp
    void takeOverSavedRun();
    void advanceSkill();
    bool advanceRush();
    void endRush();
    float goalRatio() const;
    void win();
    void stampGoal();
    void testDeath();
    void advancePowerGauge();
    void advanceImmunity();
    void finishFrame(float dt);
    void updateToCheckChangeBg(float dt);
    bool checkChangeBg() const;
    void chanceBackgroundLayer();
    void chanceBackgroundLayerCallback(Node* curtain);
    void chanceBackgroundLayer1Callback(Node* curtain);
    void StartSpeedUpTipCallback(float dt);
    void placeSpeedUpTip();
    void StartSpeedUpTipEndCallback(float dt);

    // GamePlaySceneMaps.cpp
    std::string nextSegmentName();
    /// Appends the next segment.
    void createTMXTiledMap() { createTMXTiledMap(m_nMapCount); }
    /// The same; the count of segments so far that it is given plays no part.
    void createTMXTiledMap(int segmentsSoFar);
    void findGroupObj(TileMap& map, std::string_view groupName, int tag);
    Node* getEnemySprite(int x, int y, int kind);
    Node* makeSpringPlate();
    void OnPressObjCallback(Node* plate);
    void tmxAddBorad(TileMap& segment);
    void moveNodeByTime();
    void adjustSpeed();
    void showGiantBoard(TileMap& segment);
    TileMap* segmentAt(int x) const;

    // GamePlayScenePhysics.cpp
    void movePlayer();
    void collectPickUps(Cell cell, TileMap& segment);
    void moveVertically(int y, Cell cell, TileMap& segment);
    void moveHorizontally(bool blocked);
    bool isCanDrop(int y, Cell cell, TileMap& segment);
    void landOnGiantFloor(TileMap& segment);
    bool landOnGround(int nextY, Cell cell, TileMap& segment, std::string_view layer);
    bool isDropHandler(int nextY, Cell cell, TileMap& segment, std::string_view layer, Surface kind, bool step);
    void playLanding();
    bool isBlocked(int y, Cell cell, const TileMap& segment);
    void moveGuider(GuiderBase& guider);
    bool standOnGround(GuiderBase& guider, const TileMap& segment) const;
    TileMap* segmentUnder(const GuiderBase& guider) const;
    bool isGuideDropHandler(GuiderBase& guider);
    void isAutoJumpHandler(GuiderBase& guider);

    // GamePlaySceneInput.cpp
    void performJump();

    // GamePlaySceneHits.cpp
    void tmxCheckAllNode();
    Rect runnerReach() const;
    void clearSegment(TileMap& segment);
    Pass hitObject(TileMap& segment, Node& object, const Rect& box);
    void hitEnemy(const TileMap& segment, Node& enemy, const Rect& box);
    void strikeEnemy(const TileMap& segment, Node& enemy, const Rect& box);
    void hitTreadObject(const TileMap& segment, Node& object, Vec2 corner);
    void hitObstacle(Node& obstacle, Vec2 corner);
    void hitSpringPlate(Node& plate);
    void hitSmallJewelPet(Node& object);
    void hitBigJewelPet(TileMap& segment, Node& object, const Rect& box);
    Pass hitEndMarker(const Node& marker, Vec2 corner);
    void hitDeadlyObject(Node& object);
    void grantWingedProp(int tag);
    bool isVulnerable() const;
    bool shieldTakesHit();
    float reducedDamage(float base) const;
    void takeDamage(float base);
    void hurtEffect(int damage);
    void killEnemy(Node& enemy, Vec2 corner, int tag, bool stomp);
    static void RemoveEmenyCallback(Node* picture);
    static void eBlastCallback(Node* blast);

    // GamePlayScenePickUps.cpp
    Cell getPointByMoney(Cell cell, int k) const;
    void checkMoney(Cell cell, TileMap& segment);
    void propFunc(Cell cell, TileMap& segment, int prop);
    void grantTileProp(int prop, Vec2 position);
    void updateChangeCoin();
    bool findGold(TileMap* segment);
    void addItemEffect(Vec2 position);
    void addItemEffectCallback(Node* effect);

    // GamePlaySceneMissiles.cpp
    static bool findWave(int number, LevelConfig::RunNum& wave);
    void addFire();
    void SendMissile(float dt);
    float missileFlightSeconds() const;
    void flyMissile(Node& missile, float seconds);
    void knockAway(Node& missile);
    void removeMissileCallback(Node* missile);

    // GamePlaySceneHud.cpp
    void fitToWindow();
    void placeExitDialogs();
    void addHurtEdges();
    void placeHurtEdges();
    void flashHurtEdges();
    void buildHud();
    void addControls();
    void addRoleBoard();
    Label* addCounter(float y, std::string_view title, std::string_view unit, std::string_view digits, Size cell);
    void addPowerGauge();
    void showHealthText();
    void showEnergy();
    void ShowGo(float dt);
    void FinishGoCallback();
    void ShowTip(float dt);
    void showUpperAction();

    // GamePlaySceneProps.cpp
    void StartCallback(float dt);
    void propBuyHandle();
    void offerProp(int prop, std::string_view picture);
    MenuItem* propBuySecTips(int prop, std::string_view picture);
    void propTipsClick(Node* item);
    void countDownPropOffer(float dt);
    void closePropOffer();
    void removeCurMap(Node* menu);
    void removePropIcon(int prop);

    // GamePlaySceneFlow.cpp
    void offerRelive();
    void deadSceneEffect();
    void requestStillPicture(std::function<void(Sprite*)> show);
    void retakeStillPicture();
    void saveRunner() const;
    void winPlayerDrop(float y);
    void winStep();
    void removeAttackAnchor();
    void PrepareReplaceSceneCallback(Node* cover);
    void outCoinScene();
    void PreparePopSceneCallback(Node* cover);
    void PreparePopSceneCallback0();
    void PreparePopSceneCallback1(Node* cover);
    void onExitGameCallback(Node* sender);
    void onCloseExitWnd(Node* sender);

    // GamePlaySceneGuide.cpp
    void checkMissileGuide(const Rect& reach);
    void checkObjectGuide(const Node& object, const Rect& box, const Rect& reach);
    void openGuideOnce(NewGuide step, Vec2 thingPos);
    void openNewHander(NewGuide step, Vec2 buttonPos, Vec2 thingPos);
    Sprite& addGuideArrow(Vec2 target, float holeHeight);
    void threadGuider(Node& firstArrow);
    void delayDisplayGuider();
    void followJumpButton();
    void closeGuide();
    Pass finishGuideRun();

    Store* m_pUserDefault = &store();
    Texture* m_pCoinTexture = nullptr;
    Texture* m_pGreatTexture = nullptr;
    Texture* m_pPerfectTexture = nullptr;

    Sprite* m_pAttAnchor = nullptr;
    Sprite* m_pPet = nullptr;
    GuiderBase* m_pPetGuider = nullptr;
    GuiderBase* m_pPlayerGuider = nullptr;

    /// One of the runner's counters; null for an unknown goal kind.
    const float* m_pGoalValue = nullptr;
    int m_nWinStep = 0;
    bool m_bNoSuccessWnd = false;
    /// Counts requests, so that a picture whose window has closed meanwhile can be told from the wanted one.
    int m_nStillPictureRequest = 0;
    Subscription m_designSizeChange;

    RefPtr<TileMap> m_pLastMap;
    /// The id of the best coin tile of each segment, once it has been looked for.
    std::map<const TileMap*, int> m_mapSegState;
    int m_nMapCount = 0;
    int m_nInfiniteTmxIndex = 0;
    int m_nGuideTmxIndex = 0;
    int m_nMapLastCol = 29;
    int m_nBgCheckFrames = 0;
    std::vector<Node*> m_vecObjectsInPass;

    float m_fAirTime = 0;
    float m_fMagnetTick = 0;
    bool m_bIsBlocked = false;
    int m_nStepSettle = 0;

    bool m_bAttPressed = false;
    bool m_bAttHit = false;
    bool m_bClearScreen = false;
    int m_nClearScreenFrames = 0;

    int m_nNextFireDistance = 0;
    int m_nFireWave = 1;
    std::vector<int> m_vecFireHeights;
    RefPtr<Sprite> m_pMissile;
    Sprite* m_pFireWarning = nullptr;

    Menu* m_pPropOfferMenu = nullptr;
    std::vector<ProgressTimer*> m_vecPropTimers;
    bool m_bHasReliveProp = false;
    bool m_bScoreProp1 = false;
    bool m_bScoreProp2 = false;
    /// The prop whose icon goes when the rush ends.
    int m_nRushPropIcon = -1;

    float m_fHudTime = 0;
    Sprite* m_pTaskBoard = nullptr;
    Sprite* m_pRoleName = nullptr;
    Sprite* m_pTaskDone = nullptr;
    ProgressTimer* m_pHpBar = nullptr;
    ProgressTimer* m_pPowerBar = nullptr;
    ProgressTimer* m_pAttCD = nullptr;
    Label* m_pHpLabel = nullptr;
    Label* m_pPowerLabel = nullptr;
    Label* m_pScoreNum = nullptr;
    Label* m_pDistanceNum = nullptr;
    Label* m_pTmxNameLabel = nullptr;
    Label* m_pModeLabel = nullptr;
    Sprite* m_pAttBtn = nullptr;
    Sprite* m_pAttBtnDown = nullptr;
    Sprite* m_pJumpBtn = nullptr;
    Sprite* m_pJumpBtnDown = nullptr;
    Sprite* m_pHurtTop = nullptr;
    Sprite* m_pHurtBottom = nullptr;
    Sprite* m_pHurtLeft = nullptr;
    Sprite* m_pHurtRight = nullptr;
    Layout* m_pGoNode = nullptr;
    Layout* m_pScoreTip = nullptr;
    Label* m_pMyScoreText = nullptr;
    Label* m_pEnemyScoreText = nullptr;
    bool m_bUpperShown = false;

    std::array<bool, 4> m_bGuideShown{};
    /// Of the button that closes the open step.
    Vec2 m_posGuide;
    ClippingNode* m_pGuideClip = nullptr;
    Node* m_pGuideStencil = nullptr;
    Sprite* m_pGuideHole = nullptr;
    Sprite* m_pGuideHolder = nullptr;
    Menu* m_pGuideBlockMenu = nullptr;
    MenuItem* m_pGuideBlockItem = nullptr;
    Layer* m_pGuideTouchLayer = nullptr;
    InputListener* m_pGuideListener = nullptr;

    Node* m_pReliveLayer = nullptr;
    Sprite* m_pReliveSprite = nullptr;
    double m_lastClockReading = 0;
    bool m_bDynamicRootPlaced = false;
};
