#pragma once

#include "GamePlay/MapTiles.h"
#include "Prelude.h"

class GamePlayScene;
class PickUpSprite;
class PlayerSprite;

/// Pulls coins, jewel pets and flying pick-ups to the runner. Map pick-ups score as the pull starts; flying ones when
/// they meet the runner. It is never on stage itself.
class MagnetMgr : public Node {
public:
    enum class Reach {
        /// The magnet prop and the rush.
        Screen,
        /// What a ride draws in by itself.
        Ride,
    };

    explicit MagnetMgr(GamePlayScene* scene);

    /// One pass over the run layer.
    void adsorbent(Reach reach);
    Size getCheckMoneyArea() const;

private:
    PlayerSprite& runner() const;
    ColumnRange getAdsorbentRange(const TileLayer& layer, Reach reach) const;
    void _adsorbentCoin(TileMap& map, Reach reach);
    void pullJewel(int jewelType, Vec2 from, float seconds, bool chimes);
    void _adsorbentObj(TileMap& map, Reach reach);
    void __adsorbentJewelPet(const TileMap& map, Node& object, Reach reach);
    void __adsorbentBigJewelPet(const TileMap& map, Node& object, Reach reach);
    void _adsorbentFlyCoin(PickUpSprite& coin, Reach reach);
    void _adsorbentFlyPet(PickUpSprite& pet, Reach reach);
    void _adsorbentBlastFlyPet(PickUpSprite& pet, Reach reach);
    void pullFlying(PickUpSprite& node);

    void deleteJewelCallBack(Node* node);
    void deleteJewelBigPetCallBack(Node* node);
    void adsorbentFlyCoinCallBack(Node* node);

    GamePlayScene* m_pGameScene;
    Size m_sizeArea;
};
