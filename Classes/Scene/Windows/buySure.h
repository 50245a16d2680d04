#pragma once

#include "Prelude.h"

/// A purchase confirmation that no screen opens. It buys nothing.
class buySure : public Layer {
public:
    bool init() override;

private:
    void buy(Node* sender);
    void closeUI(Node* sender);
};
