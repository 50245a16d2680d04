#pragma once

#include "Prelude.h"

/// The top bar: lives, gold, diamonds and the way back to the title. Hidden or not, it also regenerates lives.
class titleBg : public Layer {
public:
    static constexpr std::string_view kName = "titleBg";

    static titleBg* create() { return make<titleBg>(); }
    bool init() override;
    void onEnter() override;
    void update(float dt) override;

    void updateGameGold();
    /// Stops the regeneration.
    void removeUpdate() { unscheduleUpdate(); }

private:
    void initUI();
    void addShines();
    void resetPos(Node* shine);
    void resetPos_(Node* shine);
    void showLeftTimeToAddLife();
    void btnBackCallback(Node* sender);
    void addLifeCallback(Node* sender);
    void addCoinCallback(Node* sender);
    void addDiamondCallback(Node* sender);
    /// Darkens the bar as much as the dimmers of the windows below it darken the rest.
    void shade(std::uint8_t dimming);

    Node* m_pRoot = nullptr;
    Label* m_pCountDown = nullptr;
    /// The way back, then the three "+" buttons.
    std::array<Widget*, 4> m_buttons{};
    float m_fTickTime = 0;
    std::uint8_t m_nDimming = 0;
};
