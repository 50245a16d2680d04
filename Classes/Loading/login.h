#pragma once

#include "Prelude.h"

/// The opening screen: the cast flies in around the game's name, and any touch leads to the title menu.
class login : public Layer {
public:
    static login* create() { return make<login>(); }
    static Scene* scene();

    bool init() override;
    void onEnter() override;
    bool onTouchBegan(const Touch& touch) override;
    void onKeyReleased(Key key) override;

    /// A flourish and a sliding motto, which the screen does not use at present.
    void StartTitleEffect(float dt);

private:
    void initUI();
    void flyFiguresIn();
    void goActions(Node* figure);
    static void action(Node* figure, float scaleX, float scaleY, float seconds);
    void ShowStartEffect(float dt);
    void FinishStartEffectCallback();
    void ShowGuanfangTip(float dt);

    Layout* m_pRoot = nullptr;
    /// Grows with each figure, so that they drift apart in rhythm.
    float m_fFloatSeconds = 2;
};
