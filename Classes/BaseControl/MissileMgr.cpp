/*
 * Turns run distance into missiles: addFire warns of the waves whose trigger distance the player
 * has reached and queues their heights, and SendMissile launches the queue once the warning time
 * is over.
 */
#include "BaseControl/MissileMgr.h"

#include "Config/LevelConfig.h"
#include "GamePlay/GamePlayScene.h"

void MissileMgr::setLayer(GamePlayScene* scene)
{
    m_pGameScene = scene;
    scene->m_pWarnLayer = scene->addChild(Node::create(), GamePlayScene::kWarningZ);
}

void MissileMgr::addFire()
{
    LevelConfig::RunNum wave{};
    while (LevelConfig::GetMapIndexInfo(1, 1, m_nFireWave, wave) &&
           wave.nTriggerDis <= m_pGameScene->m_pPlayer->m_fRunDistance) {
        m_pGameScene->showMissileWarning(wave.nHeight);
        m_vecFireHeights.push_back(wave.nHeight);
        ++m_nFireWave;
    }
    if (!m_vecFireHeights.empty())
        scheduleOnce(&MissileMgr::SendMissile, GamePlayScene::kMissileWarningSeconds);
}

void MissileMgr::SendMissile(float /*delay*/)
{
    // Emptying the queue before launching keeps a height from being fired twice.
    for (const int height : std::exchange(m_vecFireHeights, {}))
        m_pGameScene->launchMissile(height, 2);
}
