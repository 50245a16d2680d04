#pragma once

#include "Prelude.h"

class GamePlayScene;

/// A landscape behind the run: strips of pictures that each scroll at a fixed speed, whatever the runner's.
class GamePlayBgBase : public Layer {
public:
    GamePlayBgBase();
    void update(float dt) override;

    GamePlayScene* m_pGameScene = nullptr;
    int m_nBgType = 0;

protected:
    /// Adds a strip in front of the earlier ones, of three sprites from `makeSprite`. The speed is in pixels a frame.
    void addStrip(float speed, Sprite* (*makeSprite)());
    virtual bool isMoving() const;

private:
    struct Strip {
        float speed;
        /// From left to right.
        std::array<Sprite*, 3> sprites;
    };

    static constexpr int m_nBgWidth = 960;
    std::vector<Strip> m_strips;
};

/// A town by a bridge, with sweeping lights and a plane.
class GamePlayBackgroundLayer : public GamePlayBgBase {
public:
    static GamePlayBackgroundLayer* create() { return make<GamePlayBackgroundLayer>(); }
    bool init() override;
    void update(float dt) override;

private:
    bool isMoving() const override { return true; }
    static Sprite* createBackground();
    static Sprite* createBackground2();
    static Sprite* createBackground3();
    static void addLight(Node& parent, std::string_view picture, Vec2 anchor, Vec2 position, int tag);
    static Action lightRotateAction(int tag);

    Sprite* m_pPlane = nullptr;
};

class GamePlayBgSceneLayer : public GamePlayBgBase {
public:
    static GamePlayBgSceneLayer* create() { return make<GamePlayBgSceneLayer>(); }
    bool init() override;

private:
    static Sprite* createBackground();
    static Sprite* createBackground1();
    static Sprite* createBackground2();
    static Sprite* createBackground3();
};

class GamePlayBuildBgLayer : public GamePlayBgBase {
public:
    static GamePlayBuildBgLayer* create() { return make<GamePlayBuildBgLayer>(); }
    bool init() override;

private:
    static Sprite* createBackground();
    static Sprite* createBackground1();
    static Sprite* createBackground2();
    static Sprite* createBackground3();
};

/// The sky of the bonus scene.
class GamePlayBgPickupCoinLayer : public GamePlayBgBase {
public:
    static GamePlayBgPickupCoinLayer* create() { return make<GamePlayBgPickupCoinLayer>(); }
    bool init() override;

private:
    bool isMoving() const override;
    static Sprite* createBackground();
    static Sprite* createBackground1();
};

inline constexpr int kLandscapeCount = 3;

/// The landscape of a runway type. An unknown type is logged and gives the first.
GamePlayBgBase* makeLandscape(int type, GamePlayScene* run);
