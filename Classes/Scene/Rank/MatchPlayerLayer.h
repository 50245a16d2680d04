#pragma once

#include "GameData/Money.h"
#include "Prelude.h"

/// What the start of a match takes, and a search that finds no one gives back.
struct MatchEntry {
    Money price = gold(0);
    int lives = 0;
    /// The versus room, counted from 0, of which it takes one of today's plays.
    std::optional<int> room;

    void take() const;
    void giveBack() const;
};

/// The scene between the menus and a ladder or versus run: it asks the server for an opponent and presents them.
class MatchPlayerLayer : public Layer {
public:
    static constexpr std::string_view kName = "MatchPlayerLayer";

    static MatchPlayerLayer* create() { return make<MatchPlayerLayer>(); }
    bool init() override;

    /// The entry comes back if no opponent is found.
    void StartMatch(const MatchEntry& entry = {});
    void FinishTiantiMatchCallback();
    void FinishDuizhanMatchCallback();

private:
    void initView();
    void WaitCallback(float dt);
    void giveUp(float dt);
    void ShowFinshTTMatchEffect();
    void ShowFinshDuizhanMatchEffect();
    void reveal(bool onLadder);
    void FinishShowFinshMatchEffect();
    void OnRemoveMatchLayer(float dt);

    Node* m_pStage = nullptr;
    MatchEntry m_entry;
};
