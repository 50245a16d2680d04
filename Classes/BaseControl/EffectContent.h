#pragma once

#include "Prelude.h"

/// One short effect of a run. Make it, call one effect on it, place it and add it; an effect that ends removes itself.
class EffectContent : public Sprite {
public:
    static EffectContent* create() { return make<EffectContent>(); }
    bool init() override;

    // Effects that end
    void addLabelScore(std::string_view text);
    void TipsEffect();
    void delHpScore(std::string_view text);
    void killEnemyDistance(int kind, Texture* picture);
    void fireWarnningEffect(float y);

    // Idle motions
    void scaleEffect();
    void plateEffect();
    void petJewelBigEffect();
    void petJewelEffect();
    void treadBoxEffect();
    void addFlyHead();

    // For other nodes
    static Action addGameOverAnimate();
    static Action addDeadOverAnimate();
    static Action addHinderEffect();
    static Layout* loadCsbTimeLine(std::string_view file, bool loop, int w, int h);

    /// The signs before score and damage numbers, set while a run exists.
    static inline Texture* g_pPlus = nullptr;
    static inline Texture* g_pHpDel = nullptr;

private:
    void loadCacheFrame();
    void scaleEffectDelayCallback(Node* node);
    void riseAndVanish();

    static inline int _nEffectAddCount = 0;
    SpriteFrameCache* m_pSpriteFrameCache = nullptr;
};

/// Seeds the generator of fractions with the microseconds of the time of day.
void reseedFromClock(int salt = 0);
/// A sprite that plays the frames once and removes itself.
Sprite* makeBurst(const std::vector<std::string>& frames, float secondsPerFrame, Vec2 position,
                  Vec2 anchor = kAnchorCenter);
/// The sparkle of a swallowed coin.
const std::vector<std::string>& eatFrames();
/// Spins away to the top right corner of the screen.
Action knockedAway();
/// Adds the particles, if they load.
Node* addParticles(Node& parent, std::string_view file, Vec2 position, int zOrder);
