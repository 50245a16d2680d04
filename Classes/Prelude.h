#pragma once

// The game's headers include this for the engine's names. It is precompiled.

#include "engine/Engine.h"

#include <algorithm>
#include <array>
#include <deque>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

using namespace engine;
