#pragma once

#include "Prelude.h"

/// A row of the weekly rank list, centred on its position.
class ScoreRankNode : public Layer {
public:
    static ScoreRankNode* create() { return make<ScoreRankNode>(); }
    bool init() override;

    void SetHead(int head);
    void SetRankLv(int level);
    void SetScore(int score);
    void SetNickName(std::string_view name);
    void SetVip(int vip);
    /// A row gets one of these two, once.
    void SetPlaceId(int place);
    void ShowNoPlaceId();

private:
    Node* m_pParts = nullptr;
};
