#pragma once

#include "Prelude.h"

/// The first scene: our mark fades in and out, and the opening screen follows.
class LogoSplash : public Layer {
public:
    static LogoSplash* create() { return make<LogoSplash>(); }
    static Scene* scene();
    /// A smaller mark in the same manner, which leads to this splash. The launch does not show it.
    static Scene* preludeScene();
    bool init() override;

private:
    void StartEnterGame(Node* logo);

    Sprite* m_pLogo = nullptr;
};
