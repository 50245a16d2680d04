#pragma once

#include "engine/base/Geometry.h"

#include <SDL_events.h>

namespace shell {

/// Turns the mouse and the keyboard into the touches and keys of a phone. `pixelsPerPoint` is above 1 on a HiDPI
/// display, where the mouse counts in larger units than the window.
void deliverInput(const SDL_Event& event, float pixelsPerPoint);

} // namespace shell
