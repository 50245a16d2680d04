#pragma once

#include "Prelude.h"

/// One side of a ladder or versus match, as the matching screen and the match result show it.
struct Contestant {
    std::string nickname;
    /// Always one that has a figure: an unknown one counts as the first.
    int roleIndex = 0;
    /// Always one that has a badge, likewise.
    int ladderLevel = 1;
    int bestScore = 0;

    static Contestant player(bool onLadder);
    static Contestant opponent(bool onLadder);
};

/// The figures differ in size and in where their feet are, so each screen has a pose for each role.
struct FigurePose {
    float scale;
    Vec2 offset;
};
using FigurePoses = std::array<FigurePose, 6>;

void addFigure(Node& holder, const Contestant& contestant, const FigurePoses& poses);
