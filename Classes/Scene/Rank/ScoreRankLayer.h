#pragma once

#include "Prelude.h"

struct ContestTrack;

/// This week's ranking on one contest track, as it was when the layer was made.
class ScoreRankLayer : public Layer {
public:
    /// The selector of the track that the next layer shows.
    static inline int m_nType = 0;

    static ScoreRankLayer* create() { return make<ScoreRankLayer>(); }
    bool init() override;

private:
    void addRows(ScrollView& view, const ContestTrack& track);
    void addOwnRow(Node& panel, const ContestTrack& track);
    void onCloseUI(Node* sender);
};
