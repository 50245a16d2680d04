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
    /// The strips come in one after the other, from the left.
    void waitAction(float dt);
    void beginAction(float dt);
    void StartAction(Node& strip);
    /// Strips count from 1.
    Node& strip(int number);
    void onReturnGame(Node* sender);

    Layout* m_pRoot = nullptr;
    int m_nStripsStarted = 0;
};
