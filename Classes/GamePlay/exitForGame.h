#pragma once

#include "Prelude.h"

/// An older in-run exit dialog, shown while the director is paused. Only the overlay's unused `stop` opens it.
class exitForGame : public Layer {
public:
    static exitForGame* create() { return make<exitForGame>(); }
    bool init() override;
};
