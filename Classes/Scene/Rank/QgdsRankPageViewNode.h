#pragma once

#include "Prelude.h"

struct AccumulatedAward;
struct ContestTrack;

/// A page of the contest's award pop-up. It has two halves, place awards and accumulated awards, and shows one.
class QgdsRankPageViewNode : public Layer {
public:
    enum class Half { AccumulatedAwards, PlaceAwards };

    /// The selector of the track that the next page shows.
    static inline int m_nType = 0;

    static QgdsRankPageViewNode* create() { return make<QgdsRankPageViewNode>(); }
    bool init() override;
    void onExit() override;

    void showHalf(Half half);
    /// The title pictures of the gold and the diamond track.
    void setLeftSprite1Visiable(bool visible);
    void setLeftSprite2Visiable(bool visible);

    /// Show an award that the account has just paid.
    void onGetClick1Callback();
    void onGetClick2Callback();
    void onGetClick3Callback();
    /// The pop-up of an accumulated award that has just been paid.
    static void showGrant(const AccumulatedAward& award);

private:
    void onGetClickCallback(const AccumulatedAward& award);
    void onGetClick1(Node* sender);
    void onGetClick2(Node* sender);
    void onGetClick3(Node* sender);
    void addPlaceRows();
    void showClaims();
    void showTitle(std::string_view name, bool visible);
    void onGetClick(int step);
    void updateGetAwardLeftTm(float dt);

    const ContestTrack* m_pTrack = nullptr;
    Node* m_pPlaceHalf = nullptr;
    Node* m_pAccumulatedHalf = nullptr;
};
