#pragma once

// The two gift packs. Both stay open, so that a pack can be taken again.

#include "Prelude.h"

/// The speed pack of pre-run props.
class AwardNode : public Node {
public:
    static constexpr std::string_view kName = "AwardNode";

    static AwardNode* create() { return make<AwardNode>(); }
    bool init() override;

private:
    void btnGetAwardCallback(Node* sender);
    void btnGiftOutAwardCallback(Node* sender);
    void TitleCallback(Node* title);
};

/// The pack of diamonds, lives and a ride.
class Award_one : public Layer {
public:
    static Award_one* create() { return make<Award_one>(); }
    bool init() override;

private:
    void buyStuff(Node* sender);
    void closeUI(Node* sender);
};
