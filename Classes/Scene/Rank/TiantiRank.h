#pragma once

#include "Prelude.h"

class TiantiItem;

/// The ladder's menu screen: the list, the player's standing and an award every two days. `GameData` holds the only
/// one, which is shown and hidden but never rebuilt.
class TiantiRank : public Layer {
public:
    static constexpr std::string_view kName = "TiantiRank";

    static TiantiRank* create() { return make<TiantiRank>(); }
    /// The one that `GameData` holds, made hidden if there is none yet.
    static TiantiRank& held();
    /// Brings the held one into the running scene, up to date.
    static void show();
    bool init() override;

    void hide();
    void updateMyInfo();
    void startAllActions();
    /// Puts the panels away at once. Unlike the node's own, it leaves the timers and turning lights alone.
    void stopAllActions();
    void onKeyReleased(Key key) override;

private:
    void initView();
    void bindButtons();
    void buildList();
    void buildLevelInfo();
    void showStanding();
    void showOwnRow();
    void showAwardState(bool due);

    void moveAllChildrenUiCallabck(float dt);
    void updateAward(float dt);
    void MoveRankLvInfoCallback();
    void CloseLvInfoCallback();

    void onSet(Node* sender);
    void onAward(Node* sender);
    void onJskbAward(Node* sender);
    void onStartGame(Node* sender);
    void onTianRankInfo(Node* sender);
    void onCloseLvInfo(Node* sender);

    Layout* m_pLevelInfo = nullptr;
    Node* m_pLeftPanel = nullptr;
    Node* m_pRightPanel = nullptr;
    Widget* m_pAwardButton = nullptr;
    TiantiItem* m_pOwnRow = nullptr;
};
