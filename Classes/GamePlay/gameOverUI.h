#pragma once

#include "Prelude.h"

/// The death board: carry on, start again or give up.
class gameOverUI : public Layer {
public:
    static gameOverUI* create() { return make<gameOverUI>(); }
    bool init() override;

    /// Shows the board over a darkened landscape.
    void open();
    void close();
    /// In the middle of the screen again, after the window took another shape.
    void fitToWindow();

private:
    void initUI();
    void closeUI(Node* sender);
    void exitGame(Node* sender);
    void restartGame(Node* sender);

    Node* m_pOverNode = nullptr;
};
