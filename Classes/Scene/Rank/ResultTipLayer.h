#pragma once

#include "Prelude.h"

/// The verdict of a ladder or versus match, over the run. It only announces the award: the result floor has paid it.
class ResultTipLayer : public Layer {
public:
    static ResultTipLayer* create() { return make<ResultTipLayer>(); }
    bool init() override;

    void MySuccessful() { showOutcome(true); }
    void MyFail() { showOutcome(false); }
    void ShowMyScore(int score);
    void ShowEmenyScore(int score);

private:
    void initView();
    void showOutcome(bool won);
    void showAwardInfo(bool won);
    /// Strips count from 1.
    Node& strip(int number);
    void onReturnGame(Node* sender);

    Layout* m_pRoot = nullptr;
};
