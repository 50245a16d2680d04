/*
 * Brings the missiles of a run into play, from the wave tables to their removal. findFirstWave
 * stores the distance of the first wave; addFire shows warnings for the waves due at that
 * distance, queues their heights and schedules SendMissile, which launches them all. A missile can
 * do harm as long as its tagged flight action runs, and checkTouchMissile relies on that tag.
 * Flight and knock-away both end in removeMissileCallback, which takes the node off the list and
 * out of the scene.
 */
#include "GamePlay/GamePlayScene.h"

#include "BaseControl/EffectContent.h"
#include "GameData/GameData.h"
#include "GameData/PlayerData.h"
#include "Scene/Common/Screen.h"

namespace {

constexpr int kGuideMissileDistance = 50;
constexpr int kGuideMissileHeight = 230;
constexpr int kNoMoreWaves = 500'000;
constexpr float kLaunchX = 960;
constexpr float kMissileDamage = 110;

} // namespace

bool GamePlayScene::findWave(int number, LevelConfig::RunNum& wave)
{
    // Cleared first so that no distance from an earlier wave is left behind; addFire reads a
    // distance of 0 as the end of the table.
    wave = {};
    if (PlayerData::getInstance()->m_bIsInfinite)
        return LevelConfig::GetInfiniteMapIndexInfo(1, 1, number, wave);
    const int level = GameData::getInstance()->GetLvIdCache() - 1;
    return LevelConfig::GetMapIndexInfo(level / kSectionsPerChapter + 1, level % kSectionsPerChapter + 1, number, wave);
}

void GamePlayScene::findFirstWave()
{
    LevelConfig::RunNum wave{};
    if (m_bIsNewbieRun) {
        m_nNextFireDistance = kGuideMissileDistance;
    } else if (findWave(1, wave)) {
        m_nNextFireDistance = wave.nTriggerDis;
    } else {
        logError("this run's missile table has no wave 1: it runs without missiles");
        m_nNextFireDistance = kNoMoreWaves;
    }
}

void GamePlayScene::addFire()
{
    const int firstWave = m_nFireWave;
    const auto warn = [this](int height) {
        showMissileWarning(height);
        m_vecFireHeights.push_back(height);
        ++m_nFireWave;
    };
    LevelConfig::RunNum wave{};
    if (PlayerData::getInstance()->m_bIsGuide) {
        warn(kGuideMissileHeight);
    } else {
        // Waves that share the current distance are announced together. With waves at 50, 50 and
        // 90, two heights are queued and `wave` is left holding the third, whose 90 becomes the
        // next distance.
        while (findWave(m_nFireWave, wave) && wave.nTriggerDis == m_nNextFireDistance)
            warn(wave.nHeight);
    }
    if (m_nFireWave > firstWave)
        GameData::getInstance()->playSound("m_alert.mp3");
    m_nNextFireDistance = wave.nTriggerDis != 0 ? wave.nTriggerDis : kNoMoreWaves;
    if (!m_vecFireHeights.empty())
        scheduleOnce(&GamePlayScene::SendMissile, kMissileWarningSeconds);
}

void GamePlayScene::showMissileWarning(int height)
{
    m_pWarnLayer->addChild(EffectContent::create())->fireWarnningEffect(static_cast<float>(height));
}

void GamePlayScene::SendMissile(float /*dt*/)
{
    for (const int height : std::exchange(m_vecFireHeights, {}))
        launchMissile(height, missileFlightSeconds());
}

float GamePlayScene::missileFlightSeconds() const
{
    // This is 14 / m_fSpeed: 2 seconds at speed 7, 1 second at speed 14.
    return 2 / (m_fSpeed / 7);
}

void GamePlayScene::launchMissile(int height, float flightSeconds)
{
    Sprite& missile = addSprite(*this, "otherPng/missile.png", {kLaunchX, height});
    missile.setTag(RunTag::Missile);
    addSprite(missile, "otherPng/warhead.png", {10, missile.height() / 2}).setOpacity(180);
    Sprite& flame = addSprite(missile, "otherPng/missileFire.png");
    flame.setPosition({missile.width() + flame.width() / 2 - 25, missile.height() / 2});
    flame.runAction(forever(sequence(scaleTo(0.3f, 1, 1.2f), scaleTo(0.4f, 1, 0.8f))));
    // On a wide screen it starts in view.
    missile.setCascadeOpacity(true);
    missile.setOpacity(0);
    missile.runAction(fadeIn(0.1f));

    flyMissile(missile, flightSeconds);
    m_pMissile = &missile;
    m_vecMissiles.push_back(&missile);
}

void GamePlayScene::flyMissile(Node& missile, float seconds)
{
    // Stopping the old flight first lets a missile be sent on at another pace without two moves
    // adding up.
    missile.stopAction(ActionTag::MissileFlight);
    missile.runAction(sequence(moveBy(seconds, {-2 * kLaunchX, 0}), call(this, &GamePlayScene::removeMissileCallback))
                          .tagged(ActionTag::MissileFlight));
}

void GamePlayScene::checkTouchMissile(Node* missile)
{
    // One that has been knocked away is harmless.
    if (m_bGameOver || !m_pPlayer->isVisible() || m_bHurtImmune || !missile->hasAction(ActionTag::MissileFlight))
        return;
    const Vec2 runner = m_pPlayer->position();
    if (m_bClearScreen) {
        if (missile->x() > 0 && missile->x() <= visibleSize().width * 1.5f)
            knockAway(*missile);
    } else if (m_bAttacking) {
        // The attack reaches from 50 behind the runner to 150 ahead, while the plain body box
        // further down spans 50 to either side.
        if (Rect{runner + Vec2{-50, -40}, {200, 160}}.intersects({missile->position() + Vec2{-90, -42}, kMissileBox})) {
            m_bAttHit = true;
            knockAway(*missile);
        }
    } else if (isVulnerable() &&
               Rect{runner + Vec2{-50, 0}, {100, 80}}.intersects({missile->position() + Vec2{-67, -42}, kMissileBox}) &&
               !shieldTakesHit()) {
        const float damage = reducedDamage(kMissileDamage);
        m_pPlayer->m_nBlood = static_cast<int>(m_pPlayer->m_nBlood - damage);
        hurtEffect(static_cast<int>(damage));
    }
}

void GamePlayScene::knockAway(Node& missile)
{
    // This also ends the tagged flight, so the missile stops being harmful and loses the removal
    // at the flight's end; the new sequence must bring its own.
    missile.stopAllActions();
    missile.removeAllChildren();
    missile.runAction(sequence(knockedAway(), call(this, &GamePlayScene::removeMissileCallback)));
}

void GamePlayScene::removeMissileCallback(Node* missile)
{
    // Off the list before removeFromParent, which may destroy the node.
    std::erase(m_vecMissiles, missile);
    missile->removeFromParent();
}
