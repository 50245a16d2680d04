#pragma once

#include "Prelude.h"
#include "Scene/Common/MenuParts.h"

class SayTips;
struct MatchEntry;

/// The screen between choosing a mode and running: the chosen role, ride and pet, the prop shop and the start button.
class StartScene : public Layer, private StartButtonEffects {
public:
    static constexpr std::string_view kName = "StartScene";
    static constexpr int kGiftOfferZ = 1001;

    static StartScene* create() { return make<StartScene>(); }
    static Scene* scene();
    /// Shows the running scene's pre-run screen and the top bar, making the screen if need be. Set the mode first.
    static void show();
    bool init() override;
    void onEnter() override;
    void onKeyReleased(Key key) override;

    /// Rebuilds the figures and the bonus labels.
    void showPeople();
    void updateBuffer();
    void updataStuffnumber();
    /// Grants the gift set.
    void refresh();
    /// Has an effect only while the view is being built.
    void ShowAward(bool show);

private:
    // StartScene.cpp
    void initView();
    void bindButtons();
    void decorateShop();
    void resetPos(Node* sweep);
    void addPropRow(ScrollView& list, int prop, const std::string& description);
    void ShowFlowerPlist();
    void showSpeechBubble(int role, Vec2 figurePlace);
    void showPet(Node& stage, int role);
    void buy(Node* sender);
    void roleBuyCallback(Node* sender);
    void rideBuyCallback(Node* sender);
    void petBuyCallback(Node* sender);
    void taskUI(Node* sender);
    void exitGameCallback(Node* sender);
    void buyGiftCallback(Node* sender);

    // StartSceneModes.cpp
    void btnStartCallback(Node* sender);
    void startWujinMode();
    void startGuankaMode();
    void startQGDZMode();
    void startTiantiMode();
    void startDuizhanMode();
    void leaveForRun();
    void leaveForMatching(const MatchEntry& entry);

    Node* m_pRootNode = nullptr;
    /// The count on each prop's badge.
    std::vector<RefPtr<Label>> m_vecStuffNum;
    Label* m_pBufferLabel1 = nullptr;
    Label* m_pBufferLabel2 = nullptr;
    SayTips* m_pSayTips = nullptr;
    bool m_bViewBuilt = false;
};
