#pragma once

#include "Config/RoleConfig.h"
#include "Prelude.h"

class GamePlayScene;
class SayTips;

/// The runner: its look (a role on foot, or a ride), animations, hit boxes, counters and power-up effects. It only
/// shows things; the run layer moves it and keeps its counters.
class PlayerSprite : public Sprite {
public:
    static PlayerSprite* create() { return make<PlayerSprite>(); }
    bool init() override;

    bool isGiant() const { return scale() == kGiantScale; }
    bool isOnGround() const { return m_nJumpCount == 0; }
    void showJet(bool show);
    bool isShowJet() const;
    void displaySayTips(RoleConfig::MySound kind);

    // Animations (PlayerSpriteAnimations.cpp)

    /// Replaces whatever the runner is doing.
    void playJumpAction(Action action);
    /// Back to running, or to the jump if in the air.
    void playRunAction();
    Action getRunAction() const;
    Action getJumpAction() const;
    Action getJump2Action();
    Action getJump3Action();
    Action getJump4Action();
    Action getFlyAction() const;
    Action getPlayerLoadAction();
    Action getHurtAction();
    Action getNoHurtAction() const;
    /// One frame of the flicker after a hit.
    void hurtEffect();
    void endHurtEffect();

    // Rush (PlayerSpriteRush.cpp)

    void addRush(float distance);
    /// Takes the rush's pictures away; `m_bRush` is the run layer's to clear.
    void removeRush(bool clearScreen);
    void ShowBlastEffect(bool clearScreen);
    void skillRushEnd();

    // The other power-ups (PlayerSpritePowerUps.cpp)

    void addMagnet();
    /// Counts the magnet down by one frame.
    void removeMagnet();
    Rect getRideAdsorbentRect() const;
    void addProtect();
    void protectBroken();
    void addPotion();
    void big();
    Sprite* addAttProtect();
    void attEffect();

    // Not used by the present rules (PlayerSpriteLegacy.cpp)

    void playRunEffect();
    void playRunEffect1Callback(Node* line);
    Action getAttAction();
    Action getJumpAction2() const;
    static Action getPetRunAction();
    static Action getPetLightAction();
    static Action getPetMoveAction();
    void ImmuneAction();
    Rect getPlayerRect() const;
    void addFlyEffect() {}
    /// Takes the fly effect's holder away, with every picture that `addMoveClip` put on it.
    void removeFlyEffect();
    /// A picture for the fly effect's holder, made when missing: cell `rectIndex` of a strip of square cells as high
    /// as the texture, at (x, y) in the holder. It breathes, sways sideways and flaps, as asked.
    Sprite* addMoveClip(Texture* texture, float x, float y, int rectIndex, int opacity, bool pulse, bool drift,
                        bool flap);

    static constexpr float kGiantScale = 1.5f;
    /// Where the feet are in a role's frames.
    static constexpr Vec2 kFootAnchor{0.5f, 0.15f};
    using Frames = std::vector<std::string>;

    // Empty in the ride look.
    Frames m_vecRunFrames;
    Frames m_vecJumpFrames;
    Frames m_vecJump2Frames;
    Frames m_vecJump3Frames;
    Frames m_vecJump4Frames;
    Frames m_vecFlyFrames;
    Frames m_vecLandFrames;
    Frames m_vecHurtFrames;

    bool m_bRideLook = false;
    bool m_bMagnet = false;
    bool m_bRush = false;
    bool m_bProtect = false;
    bool m_bSpring = false;
    /// Dead, but on a relive prop's offer or its last rush.
    bool m_bWaitRelive = false;
    bool m_bChangeCoin = false;
    bool m_bAttack = false;

    int m_nMaxBlood = 0;
    int m_nBlood = 0;
    float m_fRunDistance = 0;
    float m_fRunScore = 0;
    float m_fGoal3 = 0;
    float m_fGoal4 = 0;
    float m_fGoal5 = 0;
    /// The goal counter of sections that end at a marker, which lowers their target to 1.
    float m_fGoalEnd = 1;
    /// Taps of the present series of jumps. The runner enters the run falling.
    int m_nJumpCount = 2;
    /// Pixels a frame, upward.
    float m_fVy = 0;
    /// The power gauge, 0 to 100.
    int m_nEnergy = 0;
    int m_nTouchJewels = 0;
    int m_nChangeCoinFrames = 0;
    int m_nBigFrames = 0;
    int m_nMagnetFrames = 0;
    int m_nHurtFrames = 0;

    Node* m_pPetNode = nullptr;
    /// Holds the parts of the ride.
    Sprite* m_pBody = nullptr;
    Layout* m_pAddBlood = nullptr;
    Timeline* m_pAddBloodTimeline = nullptr;
    Sprite* m_pHeadRect = nullptr;
    Sprite* m_pBodyRect = nullptr;
    Sprite* m_pFootRect = nullptr;
    Sprite* m_pFrontRect = nullptr;

private:
    GamePlayScene* runLayer() const;
    Vec2 effectCenter() const;
    Vec2 shieldCenter() const;
    void removeChildrenTagged(int first, int last);

    void loadSpriteFrame();
    void buildRoleLook();
    void zjComponent();
    Sprite* addRidePart(const std::string& picture, int zOrder);
    float addWheels(const std::string& picture, float rideWidth);
    static void addZjSprite(Sprite* sprite, const Frames& frames);
    Sprite* getHitSpriteRect(float x, float y, float w, float h, int opacity = 0);
    void loadAddBloodAction();

    Action airJump(const Frames& frames, float secondsPerFrame, Action rideTurn, int tag);
    void addJumpPuffs();
    void stopBlinking();

    void PlayerRushEffect(float distance);
    void RemovePlayerRushEffect();
    void delayFly();
    struct RushPiece;
    Sprite& addRushPiece(const RushPiece& piece);
    void addRushGlow();
    void addRushFlames();
    void addRushCurves();
    void addRushStreak(int rideZOrder);
    void addColorLine(int index);
    void PlayerRushEffectCallback(Node* streak);
    void ColorLine1Callback(Node* line);
    void ColorLine2Callback(Node* line);
    void ColorLine3Callback(Node* line);

    Sprite* addMagnetPicture(std::string_view picture, int tag, int zOrder, float scale, Action pulse);
    void MagnetEffectCallback(Node* oldRing);
    void MagnetEffect1Callback(Node* oldRing);
    void MagnetEffect2Callback(Node* oldDisc);
    void addProtectStep1Callback(Node* piece);
    void addProtectStep2Callback(Node* piece);
    void endEffect(Node* swing);

    SpriteFrameCache* m_pSpriteFrameCache = nullptr;
    Color m_rideColor;
    Size m_rideSize;
    Node* m_pJet = nullptr;
    /// A child of the run layer, which keeps it beside the runner.
    Sprite* m_pAttProtect = nullptr;
    Sprite* m_pMagnetRing1 = nullptr;
    Sprite* m_pMagnetRing2 = nullptr;
    Sprite* m_pMagnetDisc = nullptr;
    SayTips* m_pSayTips = nullptr;
    Layout* m_pSkillEndNode = nullptr;
    Node* m_pFlyEffectNode = nullptr;
};

/// The role whose pictures, voice and jumps a run uses: the chosen one, except in the guide run.
int runRoleIndex();
