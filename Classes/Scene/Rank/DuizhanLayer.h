#pragma once

#include "Prelude.h"

/// The pop-up in which a versus room is picked. It charges nothing: the pre-run screen's start button does.
class DuizhanLayer : public Layer {
public:
    static DuizhanLayer* create() { return make<DuizhanLayer>(); }
    bool init() override;

private:
    void initView();
    /// Rooms count from 0.
    void addRoom(Node& row, int room);
    void onEnterGame1(Node*) { onEnterGame(0); }
    void onEnterGame2(Node*) { onEnterGame(1); }
    void onEnterGame3(Node*) { onEnterGame(2); }
    void onEnterGame4(Node*) { onEnterGame(3); }
    void onEnterGame(int room);
    void onClose(Node* sender);
};
