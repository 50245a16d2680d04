// Winged pets and props. They fly like coins; the present rules never throw them.

#include "BaseControl/FlyObjMgr.h"

#include "BaseControl/EffectContent.h"
#include "GamePlay/GamePlayScene.h"

void FlyObjMgr::genFlyPet(int kind)
{
    // Kinds outside 0 to 3 throw nothing.
    if (kind < 0 || kind >= FlyPet::kKinds)
        return;
    FlyPet* pet = makeWingedPet(kind);
    pet->m_nKind = randomInt(0, FlyPet::kKinds - 1);
    throwWinged(pet, RunTag::WingedPet, 10);
}

void FlyObjMgr::genFlyRush()
{
    throwWingedProp("checkpoint/tmx_pic/rush.png", {0.5f, 0}, RunTag::WingedRush);
}

void FlyObjMgr::genFlyMagnet()
{
    throwWingedProp("petJewel/flymagnet.png", {0.5f, 0}, RunTag::WingedMagnet);
}

void FlyObjMgr::genFlyChangeCoin()
{
    throwWingedProp("petJewel/flychangecolor.png", {0.5f, 0}, RunTag::WingedPotion);
}

void FlyObjMgr::genFlyProtect()
{
    throwWingedProp("checkpoint/tmx_pic/paopao.png", kAnchorCenter, RunTag::WingedShield);
}

void FlyObjMgr::throwWingedProp(std::string_view picture, Vec2 anchor, int tag)
{
    Sprite* prop = Sprite::create(picture);
    prop->setAnchor(anchor);
    // The wings are children, so they follow the prop along its path while flapping on their own.
    addWings(*prop);
    throwWinged(prop, tag, 100);
}

void FlyObjMgr::throwWinged(Node* node, int tag, int zOrder)
{
    const auto [w, h] = visibleSize();
    m_pGameScene->addChild(node, zOrder, tag)->setPosition({300, 400});
    reseedFromClock();
    // On a screen of 1200 by 640 the target lies at x 800 to 1400, possibly beyond the right edge,
    // and y 160 to 336. As x is not 0, the first flight is the curve.
    node->runAction(getFlyPetAction({2 * w / 3 + randomFloat(0, 1.5f * w / 3), h / 4 + randomFloat(0, 1.1f * h / 4)}));
}

Action FlyObjMgr::getFlyPetAction(Vec2 to)
{
    // The empty delay fills the place of the coin's frame animation, as the wings already move by
    // themselves.
    return flight(delay(0), m_pGameScene->m_pPlayer->position(), to, &FlyObjMgr::deleteFlyPet, &FlyObjMgr::randFlyPet);
}

void FlyObjMgr::deleteFlyPet(Node* pet)
{
    deleteFlyCoin(pet);
}

void FlyObjMgr::randFlyPet(Node* pet)
{
    // The empty target turns every flight after the first into a hop.
    if (!pullInIfRushing(pet, &FlyObjMgr::deleteFlyPetFlyStatue))
        pet->runAction(getFlyPetAction({}));
}

void FlyObjMgr::deleteFlyPetFlyStatue(Node* pet)
{
    // Winged pick-ups caught in a rush earn the same flat score as coins.
    deleteFlyCoinFlyStatue(pet);
}
