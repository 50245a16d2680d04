#pragma once

#include "Prelude.h"

/// A row of the contest's place awards. The groups 1 to 5 are the places 1, 2, 3, 4 to 50 and 51 to 200.
class RankAwardDesItem : public Layer {
public:
    static constexpr int kGroupCount = 5;

    static RankAwardDesItem* create() { return make<RankAwardDesItem>(); }
    bool init() override;

    /// Shows the group's marker, and its award on the gold track.
    void SetPlaceId(int group);
    void SetHjAwardDes(int group);
    void SetZsAwardDes(int group);

private:
    void showAward(int pictureNumber);

    Node* m_pFrame = nullptr;
};
