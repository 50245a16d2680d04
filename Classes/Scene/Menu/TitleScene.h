#pragma once

#include "Prelude.h"

/// The home screen, from which every mode, shop and reward is reached. It builds its view when it enters the scene.
class TitleScene : public Layer {
public:
    static constexpr std::string_view kName = "TitleScene";

    static TitleScene* create() { return make<TitleScene>(); }
    static Scene* scene();
    bool init() override;
    void onEnter() override;
    void onKeyReleased(Key key) override;
    void onexit();

    static void playBgSound();
    void showVipBadge();

    /// Starts the menu music on entering.
    bool m_bPlayMusic = false;

private:
    // TitleScene.cpp
    void initView();
    void bindButtons();
    void btnEndlessCallback(Node* sender);
    void btnStartCallback(Node* sender);
    void openPreRunScreen();
    void allModeClickCallBack(Node* sender);
    void openLadder();
    void openContest();
    void openTreasureHunt();
    void onGiftLeftUpCallback(Node* sender);
    /// Opens the shop of the three flying pets, which no button of this screen offers.
    void onPetCallback(Node* sender);
    void onGiftJisukuangbiaoCallback(Node* sender);
    void onDiamondCallback(Node* sender);
    void onSign(Node* sender);

    // TitleSceneDecorations.cpp
    static Layout& addIconAction(Node& parent, Vec2 position, std::string_view file);
    void decorateRoleShopButton();
    void decorateStartButtons();
    void decorateModeButtons();
    void decorateShowcase();
    void startLights();
    void ShowFlowerPlist();
    void jinjiBtnEffectCallback();
    void restartJinjiBtnEffect(float dt);
    void showLeftUpCallback();
    void showLeftUpTimerCallback(float dt);
    void showTitleNameEndCallback(float dt);
    void finishShowTitleNameCallback(float dt);
    void showGuanfangEffect(float dt);
    void showGuanfangEffectCallback();

    // TitleSceneGuide.cpp
    void newHandGuide();
    void showGuideAward();
    void showSpotlight();
    void btnNewHandGuideCallback(Node* sender);
    void popSignWndCallback(float dt);

    Node* m_pRoot = nullptr;
    Node* m_pButtons = nullptr;
    Node* m_pShowcase = nullptr;
    Node* m_pEndlessButton = nullptr;
    Node* m_pLevelButton = nullptr;
    Node* m_pGuideButton = nullptr;
    Layout* m_pEndlessGlow = nullptr;
    Layout* m_pRoleShopBadge = nullptr;
    Layout* m_pNotice = nullptr;
    InputListener* m_pGuideListener = nullptr;
};

/// Where the guide button comes to rest.
inline constexpr Vec2 kGuideButtonPlace{1211, 662};
