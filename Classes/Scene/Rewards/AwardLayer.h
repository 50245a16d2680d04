#pragma once

#include "Prelude.h"

/// The daily sign-in board: seven gifts, opened in order and one a day, and then again from the first.
class AwardLayer : public Layer {
public:
    static AwardLayer* create() { return make<AwardLayer>(); }
    bool init() override;

private:
    void showAwardWnd(bool canOpen, int count);
    void onChestClicked(Node* sender);
    void CloseUI(Node* sender);

    Layout* m_pBoard = nullptr;
    /// Of today's slot, until it has been opened; otherwise null.
    Node* m_pOpenMark = nullptr;
    /// Of the year, from 0.
    int m_nToday = 0;
    /// As YYYYMMDD.
    int m_nTodayDate = 0;
    int m_nOpenedCount = 0;
};

/// Shows today's gift over the board. Its button closes both.
class awardLayer : public Layer {
public:
    static awardLayer* create() { return make<awardLayer>(); }
    bool init() override;
    void showGift(std::string_view picture, int amount);

private:
    void sure(Node* sender);
};

/// The sign-in board's layout alone, which no screen opens.
struct SignInLayer {
    void initSignView() { m_pRoot = Layout::load("res/csb/SignInLayer.csb"); }

    RefPtr<Layout> m_pRoot;
};
