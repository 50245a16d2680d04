/*
 * Draws pick-ups to the runner in passes over the run layer, choosing a handler by each child's
 * tag. Jewels and pets of the map are taken or hidden at once, and a new sprite in the scene makes
 * the flight in their place; pick-ups that already fly are moved themselves. Marks on the pets and
 * flying pick-ups keep later passes from pulling them twice. When a flight ends, a callback here
 * removes the sprite and, for some, plays a sound. Flights aim at where the runner was when the
 * pull began.
 */
#include "BaseControl/MagnetMgr/MagnetMgr.h"

#include "BaseControl/EffectContent.h"
#include "BaseControl/FlyingPickUps.h"
#include "Config/RideConfig.h"
#include "GameData/GameData.h"
#include "GamePlay/GamePlayScene.h"

namespace {

constexpr int kMagnetRange = 650;
constexpr float kRidePullSpeed = 1000;
constexpr float kMagnetPullSpeed = 1800;

/// A pulled sprite's name chooses the sound of its arrival; a nameless one is silent.
constexpr std::pair<std::string_view, const char*> kArrivalSounds[] = {{"lv1", "m_get_star_01.mp3"},
                                                                       {"SmallPet", "m_get_star_01.mp3"},
                                                                       {"lv2", "m_get_star_02.mp3"},
                                                                       {"lv3", "m_get_star_03.mp3"}};

Vec2 positionInRun(const TileMap& map, const Node& object)
{
    return {object.x() + map.x(), object.y()};
}

bool hasComeIntoView(Vec2 position)
{
    // Fractions are dropped first, so with a limit of 900 a pick-up at 900.7 already counts.
    return std::trunc(position.x) <= rightmostPickUpX();
}

/// Hides a jewel pet's map object and returns its picture, unless that was pulled before.
PickUpSprite* claimPet(Node& object)
{
    object.setVisible(false);
    auto* pet = object.childByTag<PickUpSprite>(RunTag::PetPicture);
    // The exchange sets the mark and returns its old value in one step, so the first claim gets
    // the picture and later ones get null.
    return pet && !std::exchange(pet->m_bAdsorbed, true) ? pet : nullptr;
}

} // namespace

// The scene's player must exist by now, because the area is measured here and kept. `m_pGameScene`
// is declared before `m_sizeArea`, so it is ready for that measurement.
MagnetMgr::MagnetMgr(GamePlayScene* scene) : m_pGameScene(scene), m_sizeArea(getCheckMoneyArea()) {}

PlayerSprite& MagnetMgr::runner() const
{
    return *m_pGameScene->m_pPlayer;
}

Size MagnetMgr::getCheckMoneyArea() const
{
    if (!runner().m_bRideLook)
        return {kMagnetRange, 640};
    if (!RideConfig::getIsRide())
        return {175, 140};
    switch (RideConfig::getRideId()) {
    case 0:
        return {280, 200};
    case 1:
        return {400, 250};
    default:
        // An unknown ride gets an empty area, and no distance is below 0, so it pulls no jewels.
        return {};
    }
}

void MagnetMgr::adsorbent(Reach reach)
{
    // Walks a separate list, since the handlers add new sprites to the scene during the pass.
    for (Node* node : Children(m_pGameScene->children())) {
        switch (node->tag()) {
        case RunTag::Segment:
            _adsorbentObj(static_cast<TileMap&>(*node), reach);
            _adsorbentCoin(static_cast<TileMap&>(*node), reach);
            break;
        case RunTag::BlastPet:
            _adsorbentBlastFlyPet(static_cast<FlyPet&>(*node), reach);
            break;
        case RunTag::FlyingCoin:
            _adsorbentFlyCoin(static_cast<FlyCoin&>(*node), reach);
            break;
        case RunTag::WingedPet:
            _adsorbentFlyPet(static_cast<FlyPet&>(*node), reach);
            break;
        }
    }
}

ColumnRange MagnetMgr::getAdsorbentRange(const TileLayer& layer, Reach reach) const
{
    if (reach == Reach::Screen)
        return columnsOnScreen(layer);
    const Rect area = runner().getRideAdsorbentRect();
    const auto columnAt = [&](float x) { return GamePlayScene::cellAt({x, area.y}, *layer.parent()).column; };
    // The last column is limited here, but the first may be negative and is raised to 0 by the
    // caller. If the area misses the segment, the range ends before it starts and the loop does
    // nothing.
    return {columnAt(area.x), std::min(columnAt(area.right()), layer.columns() - 1)};
}

void MagnetMgr::_adsorbentCoin(TileMap& map, Reach reach)
{
    TileLayer* jewels = map.layer(MapLayer::Jewel);
    if (!jewels)
        return;
    const bool isMagnetic = m_pGameScene->m_bIsRush || runner().m_bMagnet;
    // Magnet and rush take precedence over the ride's own pull, with their wider range and higher
    // speed.
    const bool isRidePull = runner().m_bRideLook && !isMagnetic;
    const auto [first, last] = getAdsorbentRange(*jewels, reach);

    for (Cell cell{std::max(first, 0), 0}; cell.column <= last; ++cell.column) {
        for (cell.row = 0; cell.row < map.rows(); ++cell.row) {
            if (!jewels->isTileVisible(cell))
                continue;
            const Vec2 tile = jewels->positionAt(cell) + Vec2{map.x(), 0};
            const float dx = std::abs(std::trunc(runner().x() - std::trunc(tile.x)));
            const float dy = std::abs(std::trunc(runner().y() - tile.y));
            // A ride checks both directions: an area of 280 by 200 takes jewels less than 336
            // along the run and 200 in height away. Magnet and rush ignore the height.
            if (!(isRidePull ? dx < 1.2f * m_sizeArea.width && dy < m_sizeArea.height : dx < kMagnetRange))
                continue;
            const int jewelType = m_pGameScene->takeJewel(map, *jewels, cell);
            // The time follows from the distance along the run: 500 takes half a second at the
            // ride's speed, 540 takes 0.3 seconds at the magnet's.
            pullJewel(jewelType, tile, dx / (isRidePull ? kRidePullSpeed : kMagnetPullSpeed), !isMagnetic);
        }
    }
}

void MagnetMgr::pullJewel(int jewelType, Vec2 from, float seconds, bool chimes)
{
    SpriteFrame* picture =
        spriteFrames().find(jewelType == 0 ? "magnet.png" : formatText("petJewel/coin%d.png", jewelType));
    // The jewel has already left the map at this point; without a picture there is just no flight.
    if (!picture)
        return;
    Sprite* jewel = m_pGameScene->addChild(Sprite::create(picture));
    // Jewels pulled by magnet or rush stay nameless and therefore arrive silently.
    if (chimes)
        jewel->setName(formatText("lv%d", jewelType));
    jewel->setAnchor(kAnchorBottomLeft);
    jewel->setPosition(from);
    jewel->runAction(sequence(moveTo(seconds, runner().position()), call(this, &MagnetMgr::deleteJewelCallBack)));
}

void MagnetMgr::_adsorbentObj(TileMap& map, Reach reach)
{
    // The list can be walked directly, because the handlers hide objects but do not remove them
    // from the map.
    for (Node* object : map.children()) {
        if (object->tag() == RunTag::SmallJewelPet)
            __adsorbentJewelPet(map, *object, reach);
        else if (object->tag() == RunTag::BigJewelPet)
            __adsorbentBigJewelPet(map, *object, reach);
    }
}

void MagnetMgr::__adsorbentJewelPet(const TileMap& map, Node& object, Reach reach)
{
    const Vec2 from = positionInRun(map, object);
    const Rect ride = runner().getRideAdsorbentRect();
    // A ride draws in pets from a strip as wide as its own area but from 0 to 600 in height, so
    // its own height does not matter.
    if (!(reach == Reach::Ride ? Rect{ride.x, 0, ride.width, 600}.contains(from) : hasComeIntoView(from)))
        return;
    // Claimed after the range test, because claiming hides the object at once.
    const PickUpSprite* claimed = claimPet(object);
    if (!claimed)
        return;

    SmallPet* pet = m_pGameScene->addChild(SmallPet::ofKind(claimed->m_nKind));
    pet->setName("SmallPet");
    pet->setPosition(from);
    // The time is fixed, so pets from further away fly faster.
    pet->runAction(sequence(moveTo(reach == Reach::Ride ? 1.0f / 6 : 0.5f, runner().position()),
                            call(this, &MagnetMgr::deleteJewelCallBack)));
    // Kind 2 adds 15 + 3 * 2 = 21.
    m_pGameScene->addPickUpScore(pet->scoreBase());
}

void MagnetMgr::__adsorbentBigJewelPet(const TileMap& map, Node& object, Reach reach)
{
    const Vec2 from = positionInRun(map, object);
    // A ride by itself does not draw in big pets.
    if (reach != Reach::Screen || !hasComeIntoView(from))
        return;
    const PickUpSprite* claimed = claimPet(object);
    if (!claimed)
        return;

    BigPet* pet = m_pGameScene->addChild(BigPet::ofKind(claimed->m_nKind));
    pet->setPosition(from);
    const float seconds = std::abs(std::trunc(runner().x() - from.x)) / kRidePullSpeed;
    pet->runAction(sequence(together(rotateBy(seconds, -360), scaleTo(seconds, 0.6f),
                                     eased(Easing::SineInOut, moveTo(seconds, runner().position()))),
                            call(this, &MagnetMgr::deleteJewelBigPetCallBack)));
    m_pGameScene->addPickUpScore(BigPet::kScoreBase);
}

void MagnetMgr::_adsorbentFlyCoin(PickUpSprite& coin, Reach /*reach*/)
{
    // A coin still on its first curve has no hop tag and is left to fly.
    if (coin.hasAction(ActionTag::Hop))
        pullFlying(coin);
}

void MagnetMgr::_adsorbentFlyPet(PickUpSprite& pet, Reach reach)
{
    if (pet.hasAction(ActionTag::Hop))
        _adsorbentBlastFlyPet(pet, reach);
}

void MagnetMgr::_adsorbentBlastFlyPet(PickUpSprite& pet, Reach reach)
{
    if (reach == Reach::Screen || runner().getRideAdsorbentRect().intersects({pet.position(), pet.size()}))
        pullFlying(pet);
}

void MagnetMgr::pullFlying(PickUpSprite& node)
{
    // The mark stays set, so a pick-up gets one pull even though passes repeat while it flies.
    if (!std::exchange(node.m_bAdsorbed, true))
        node.runAction(sequence(eased(Easing::SineInOut, moveTo(0.25f, runner().position())),
                                call(this, &MagnetMgr::adsorbentFlyCoinCallBack)));
}

void MagnetMgr::deleteJewelCallBack(Node* node)
{
    node->removeFromParent();
    for (const auto& [name, sound] : kArrivalSounds) {
        if (node->name() == name)
            GameData::getInstance()->playSound(sound);
    }
    // The sparkle belongs to rides outside a rush; in other cases the work ends with the sound.
    if (!runner().m_bRideLook || m_pGameScene->m_bIsRush)
        return;
    const int lift = RideConfig::getIsRide() ? randomInt(-10, 100) : randomInt(-30, 70);
    // The drift to the left lasts 0.8 seconds, just as long as the 8 frames of 0.1 seconds.
    m_pGameScene->addChild(makeBurst(eatFrames(), 0.1f, runner().position() + Vec2{0, lift}, {0.5f, 0}))
        ->runAction(moveBy(0.8f, {-300, 0}));
}

void MagnetMgr::deleteJewelBigPetCallBack(Node* node)
{
    // Nothing else is due here, as the score was added when the pull began.
    node->removeFromParent();
}

void MagnetMgr::adsorbentFlyCoinCallBack(Node* node)
{
    node->removeFromParent();
    GameData::getInstance()->playSound("m_get_flystar.mp3");
}
