#pragma once

#include "Prelude.h"

/// Asks whether the player really wants to leave. It takes every touch while it is open.
class exitGame : public Layer {
public:
    static exitGame* create() { return make<exitGame>(); }
    /// Adds one to the running scene, unless that or the opener has one already.
    static void open(Node& opener);
    bool init() override;

    void SetLayerColorVisiable(bool visible) { m_pDimLayer->setVisible(visible); }

private:
    void SureExitGameCallback(Node* sender);
    void closeUI(Node* sender);

    ColorLayer* m_pDimLayer = nullptr;
};
