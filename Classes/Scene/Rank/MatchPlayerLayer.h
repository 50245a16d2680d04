#pragma once

#include "Prelude.h"

struct Contestant;

/// The scene between the menus and a ladder or versus run: it asks the server for an opponent and presents them.
class MatchPlayerLayer : public Layer {
public:
    static constexpr std::string_view kName = "MatchPlayerLayer";

    static MatchPlayerLayer* create() { return make<MatchPlayerLayer>(); }
    bool init() override;

    void StartMatch();
    void FinishTiantiMatchCallback();
    void FinishDuizhanMatchCallback();

private:
    void initView();
    void WaitCallback(float dt);
    void giveUp(float dt);
    void ShowFinshTTMatchEffect();
    void ShowFinshDuizhanMatchEffect();
    void reveal(const Contestant& opponent);
    void FinishShowFinshMatchEffect();
    void OnRemoveMatchLayer(float dt);

    Node* m_pStage = nullptr;
};
