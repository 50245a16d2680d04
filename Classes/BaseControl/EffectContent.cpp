/*
 * Builds pop-up effects and idle motions out of chained actions that run on the effect node or its
 * children. The score, damage, rating and warning effects finish by removing the node, while the
 * idle motions loop until something else ends them. Both number effects leave through the same
 * rise and fade. The free functions serve other classes with bursts, particles and fresh random
 * seeds.
 */
#include "BaseControl/EffectContent.h"

#include "GamePlay/RunTags.h"
#include "Scene/Common/Screen.h"

namespace {

constexpr int kFrontZ = 1000;

Action rock(float seconds, float degrees, Easing easing)
{
    // Each half returns to the starting angle, so 10 degrees gives 0, 10, 0, -10, 0 and a looped
    // rock does not drift.
    return sequence(thereAndBack(eased(easing, rotateBy(seconds, degrees))),
                    thereAndBack(eased(easing, rotateBy(seconds, -degrees))));
}

} // namespace

void reseedFromClock(int salt)
{
    // Keeps just the fraction of the current second, as 0 to 999999. The salt is added afterwards,
    // so two calls within one microsecond can still get different seeds.
    const double microseconds = std::fmod(wallClock().preciseSeconds(), 1.0) * 1e6;
    Random::instance().seedFractions(static_cast<std::int64_t>(microseconds) + salt);
}

Sprite* makeBurst(const std::vector<std::string>& frames, float secondsPerFrame, Vec2 position, Vec2 anchor)
{
    // The list must not be empty, because `front` has no meaning on an empty vector.
    Sprite* burst = Sprite::create(frames.front());
    burst->setAnchor(anchor);
    burst->setPosition(position);
    burst->runAction(sequence(animate(frames, secondsPerFrame), removeSelf()));
    return burst;
}

const std::vector<std::string>& eatFrames()
{
    static const std::vector<std::string> frames = numberedNames("eat%d.png", 1, 8);
    return frames;
}

Action knockedAway()
{
    // Three whole turns, which `rotateTo` would shorten to none.
    return together(rotateBy(0.8f, 1080), scaleTo(0.8f, 0.5f),
                    moveTo(0.8f, {visibleSize().width, visibleSize().height}));
}

Node* addParticles(Node& parent, std::string_view file, Vec2 position, int zOrder)
{
    Node* particles = parent.addChild(ParticleEmitter::create(file), zOrder);
    if (particles)
        particles->setPosition(position);
    return particles;
}

bool EffectContent::init()
{
    loadCacheFrame();
    // Without this the fades that run on the node would leave its child labels and pictures
    // opaque.
    setCascadeOpacity(true);
    return true;
}

void EffectContent::loadCacheFrame()
{
    m_pSpriteFrameCache = &spriteFrames();
}

void EffectContent::addLabelScore(std::string_view text)
{
    // The number starts at the node's origin. The sign is anchored at 0.8 of its width, so a fifth
    // of it reaches over the number's start.
    addChild(Label::createWithDigits(text, "otherPng/runNum.png", {37, 37}), kFrontZ)->setAnchor({0, 0.5f});
    if (g_pPlus)
        addChild(Sprite::create(g_pPlus), kFrontZ)->setAnchor({0.8f, 0.5f});
    TipsEffect();
}

void EffectContent::TipsEffect()
{
    // Scales the whole node, so number and sign shrink together.
    setScale(0.7f);
    riseAndVanish();
}

void EffectContent::riseAndVanish()
{
    // The removal has to come last. The node is gone after 0.3 seconds, so callers must not hold
    // on to it.
    runAction(sequence(together(moveBy(0.3f, {0, 30}), fadeOut(0.3f)), removeSelf()));
}

void EffectContent::delHpScore(std::string_view text)
{
    const auto add = [this](Node* part, Vec2 anchor, float x) {
        addChild(part)->setAnchor(anchor);
        part->setX(x);
        part->setScale(0.5f);
    };
    add(Label::createWithDigits(text, "otherPng/delhp.png", {43, 56}), {0, 0.5f}, -10);
    if (g_pHpDel)
        add(Sprite::create(g_pHpDel), {0.8f, 0.5f}, -17);
    riseAndVanish();
}

void EffectContent::killEnemyDistance(int /*kind*/, Texture* picture)
{
    Sprite* rating = addChild(Sprite::create(picture), kFrontZ);
    rating->setPosition({65, 30});
    rating->setScale(0.9f);
    // Starts transparent so that the fade-in has something to do. The whole show takes 0.15 + 0.1
    // + 0.15 = 0.4 seconds.
    setOpacity(0);
    runAction(sequence(together(fadeIn(0.15f), moveBy(0.15f, {0, 35})), delay(0.1f), fadeOut(0.15f), removeSelf()));
}

void EffectContent::fireWarnningEffect(float y)
{
    Sprite& strip = addSprite(*this, "otherPng/fireWarnning.png");
    strip.setAnchor({0, 0.5f});
    Sprite& highlight = addSprite(strip, "otherPng/warnning.png", {1000, 0});
    highlight.setAnchor(kAnchorBottomLeft);
    highlight.runAction(forever(sequence(moveTo(0.5f, {-200, 0}), moveTo(0.02f, {1000, 0}), delay(0.3f))));
    setY(y);
    // Three toggles hide the strip at 0.3 seconds, show it at 0.6 and hide it at 0.9. Removing the
    // node then also ends the endless highlight sweep inside it.
    runAction(sequence(repeat(sequence(delay(0.3f), toggleVisibility()), 3), removeSelf()));
}

void EffectContent::scaleEffect()
{
    setAnchor(kAnchorCenter);
    // The count keeps monsters that are built in the same microsecond out of step.
    reseedFromClock(++_nEffectAddCount);
    // The random wait stands outside the loop, so it shifts the start once and is not repeated in
    // each round.
    runAction(sequence(delay(randomFraction()), call(this, &EffectContent::scaleEffectDelayCallback)));
}

void EffectContent::scaleEffectDelayCallback(Node* node)
{
    node->runAction(forever(thereAndBack(together(scaleBy(0.1f, 1.02f, 1.06f), moveBy(0.15f, {0, 5})))));
}

void EffectContent::plateEffect()
{
    // Anchored at the bottom, the plate stretches upwards and its base stays in place.
    setAnchor({0.5f, 0});
    runAction(forever(thereAndBack(scaleBy(0.3f, 1, 1.3f))));
}

void EffectContent::treadBoxEffect()
{
    runAction(forever(rock(0.2f, 10, Easing::Linear)));
}

void EffectContent::petJewelBigEffect()
{
    runAction(forever(sequence(rock(0.8f, 10, Easing::SineOut), delay(0.8f))));
    for (const int y : {60, -60})
        addParticles(*this, "plist/bigpet.plist", {0, y}, 1);
}

void EffectContent::petJewelEffect()
{
    // Drawn once per pet and then fixed in the loop, so each pet keeps its own rhythm of 1 to 2
    // seconds each way.
    const float seconds = 1 + randomFraction();
    const Vec2 offset{randomFloat(0, 10), randomFloat(0, 10)};
    runAction(forever(thereAndBack(jumpBy(seconds, offset, randomFloat(0, 10), 1))));
}

void EffectContent::addFlyHead()
{
    Sprite* head = addChild(Sprite::create(m_pSpriteFrameCache->picture("flyEffect/fly_effect1.png")));
    head->setPosition({40, -5});
    head->setScaleX(1.6f);
    // Relative to the width set above, which therefore swings between 1.6 and 1.632.
    head->runAction(forever(thereAndBack(scaleBy(0.5f, 1.02f))));
}

Action EffectContent::addGameOverAnimate()
{
    return forever(animate(numberedNames("gameoverProp%02d.png", 1, 14), 0.07f));
}

Action EffectContent::addDeadOverAnimate()
{
    return forever(animate(numberedNames("deadProp%d.png", 1, 3), 0.07f));
}

Action EffectContent::addHinderEffect()
{
    return forever(sequence(animate(numberedNames("hinder_%d.png", 1, 4), 0.03f), delay(0.3f))).tagged(ActionTag::Glow);
}

Layout* EffectContent::loadCsbTimeLine(std::string_view file, bool loop, int w, int h)
{
    Layout* layout = Layout::load(file);
    if (loop)
        layout->timeline().playLooping();
    layout->setAnchor({0.5f, 0.7f});
    // A zero `w` keeps the loaded size and position, and `h` is then ignored. The halves are
    // integer divisions, so 75 gives 37.
    if (w != 0) {
        layout->setSize({w, h});
        layout->setPosition({w / 2, h / 2});
    }
    return layout;
}
