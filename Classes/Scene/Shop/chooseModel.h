#pragma once

#include "Prelude.h"

/// Small preview pictures. An index that names nothing gives null.
class chooseModel {
public:
    /// With a light that sweeps over it now and then. Its mask must be in the texture cache.
    static Sprite* createRide(int ride);
    /// Without the light.
    static Sprite* createRideBody(int ride);
    static Sprite* createPet(int index);
    static Sprite* createRole(int index);
    static Sprite* createTask(int row);
};
