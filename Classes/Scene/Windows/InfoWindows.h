#pragma once

#include "Prelude.h"

/// Help, opened from the settings.
class FaqWnd : public Node {
public:
    static FaqWnd* create() { return make<FaqWnd>(); }
    bool init() override;

private:
    void closeUI(Node* /*sender*/) { removeFromParent(); }
};

/// About the game. No screen opens it.
class AboutWnd : public Node {
public:
    static AboutWnd* create() { return make<AboutWnd>(); }
    bool init() override;

private:
    void onClose(Node* /*sender*/) { removeFromParent(); }
};
