#pragma once

#include "Prelude.h"

struct ContestTrack;

/// The pop-up with a contest track's awards, on two pages.
class QgdsRankAwardLayer : public Layer {
public:
    static constexpr std::string_view kName = "QgdsRankAwardLayer";

    /// The selector of the track whose title the next pop-up shows.
    static inline int m_nType = 0;

    static QgdsRankAwardLayer* create() { return make<QgdsRankAwardLayer>(); }
    /// Points the pop-up and its pages at the track, and adds one to the running scene.
    static void open(const ContestTrack& track);
    bool init() override;

private:
    void addPages();
    void showArrowsFor(int page);
    void turnTo(int page);
    void onFront(Node* sender);
    void onAfter(Node* sender);
    void onCloseUI(Node* sender);

    PageView* m_pPageView = nullptr;
    Widget* m_pFrontArrow = nullptr;
    Widget* m_pAfterArrow = nullptr;
};
