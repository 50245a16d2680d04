#pragma once

#include "BaseControl/FlyingPickUps.h"

class GamePlayScene;

/// Throws the flying coins and pets into the run layer, and hands them to its hit tests. It is never on stage itself.
class FlyObjMgr : public Node {
public:
    explicit FlyObjMgr(GamePlayScene* scene) : m_pGameScene(scene) {}

    void getFlyCoinCollision();
    void genFlyCoid(Vec2 from);
    /// A gem drops in from the top left and bursts into pets.
    void FromLeftUpBlast();
    /// A big jewel pet is knocked off its segment and bursts into pets.
    void FromCurPositionBlast(Node* map, Node* object);

    // Winged pets and props, which the present rules never throw (FlyObjMgrWinged.cpp)
    void genFlyPet(int kind);
    void genFlyRush();
    void genFlyMagnet();
    void genFlyChangeCoin();
    void genFlyProtect();

private:
    using Step = void (FlyObjMgr::*)(Node*);

    Action flight(Action alongside, Vec2 from, Vec2 to, Step dropIfGone, Step goOn);
    bool pullInIfRushing(Node* node, Step arrive);
    Action getFlyCoinAction(int kind, Vec2 from, Vec2 to);
    void deleteFlyCoin(Node* coin);
    void randFly(Node* coin);
    void deleteFlyCoinFlyStatue(Node* coin);

    void startBurst(Node* source, int& count, Step next);
    void continueBurst(Node* source, int& count, Step next);
    void throwBlastPet(Node* source, Step next);
    void FromLeftUpBlastCallback(Node* gem);
    void FromLeftUpBlast1Callback(Node* gem);
    void FromCurPositionBlastCallback(Node* pet);
    void AttackBlastCallback(Node* pet);
    void AttackBlast1Callback(Node* pet);

    FlyPet* makeWingedPet(int kind) const;
    void addWings(Node& node) const;
    void genFlyPetBound(Vec2 at);
    void swing(FlyPet& pet);
    void FlyPetBoundCallback(Node* pet);

    void throwWinged(Node* node, int tag, int zOrder);
    void throwWingedProp(std::string_view picture, Vec2 anchor, int tag);
    Action getFlyPetAction(Vec2 to);
    void deleteFlyPet(Node* pet);
    void randFlyPet(Node* pet);
    void deleteFlyPetFlyStatue(Node* pet);

    GamePlayScene* m_pGameScene;
    // Counted apart, so that neither kind of blast cuts the other short.
    int m_nLeftUpBlastCount = 0;
    int m_nAttackBlastCount = 0;
    std::vector<Node*> m_candidates;
};
