#pragma once

#include "Prelude.h"

/// Shows one or two awards that its maker has already paid out, until the player claims them.
class CommonAwardLayer : public Layer {
public:
    static constexpr std::string_view kName = "CommonAwardLayer";

    static CommonAwardLayer* create() { return make<CommonAwardLayer>(); }
    bool init() override;

    void setAwardDes(std::string_view text);
    void setAwardDes2(std::string_view text);
    void setAwardDesByKey(std::string_view key);
    void setAwardDes2ByKey(std::string_view key);
    /// The second award stays hidden until this is called, which also widens the panel to hold both.
    void setTwoAward();

    Sprite* m_pAwardPic1 = nullptr;
    Sprite* m_pAwardPic2 = nullptr;

private:
    void onGetAward(Node* sender);

    Node* m_pRoot = nullptr;
    std::array<Node*, 2> m_slots{};
};
