#pragma once

#include "Prelude.h"

class GamePlayScene;

/// Fires the first section's missile waves into a run layer. The run layer has waves of its own and does not use it.
class MissileMgr : public Node {
public:
    explicit MissileMgr(GamePlayScene* scene) : m_pGameScene(scene) {}
    static MissileMgr* create(GamePlayScene* scene) { return make<MissileMgr>(scene); }

    void setLayer(GamePlayScene* scene);
    void addFire();
    void SendMissile(float delay);

private:
    GamePlayScene* m_pGameScene;
    std::vector<int> m_vecFireHeights;
    int m_nFireWave = 1;
};
