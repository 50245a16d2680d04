#pragma once

#include "Scene/Rewards/CommonAwardLayer.h"

/// Describes the three VIP levels and grants the chosen one, without those below it.
class VipRequest : public Layer {
public:
    static constexpr std::string_view kName = "VipRequest";

    static VipRequest* create() { return make<VipRequest>(); }
    bool init() override;
    void onExit() override;

    void selectVip(int level);
    void BuySuccessfulCallback();

private:
    void addEvent();
    void showJoinCaption();
    void checkVip(CheckBox* box, bool checked);
    void closeVip(Node* sender);
    void buyVip(Node* sender);
    void sureBuy(Node* sender);
    void cancelBuy(Node* sender);
    CommonAwardLayer& queueAward(std::string_view textKey, std::string_view picture);
    void updateAwardWnd(float dt);

    Node* m_pLevels = nullptr;
    Node* m_pConfirmation = nullptr;
    int m_nChosenLevel = -1;
    /// Shown one at a time. Their gifts have been paid already.
    std::deque<RefPtr<CommonAwardLayer>> m_waitingAwards;
};
