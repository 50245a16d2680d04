#pragma once

#include "Prelude.h"

/// A level's win in a scene of its own: the top bar over the result floor, with the first runner. Its buttons only
/// click; no screen opens it yet.
class WinScene : public Layer {
public:
    static constexpr std::string_view kName = "WinScene";

    static WinScene* create() { return make<WinScene>(); }
    static Scene* scene();
    bool init() override;

private:
    void onButton(Node* sender);
};
