/*
 * Picks one random input at a time and sends it through `GameSession`, followed by a short random
 * pause. The choices come from `roll`, whose results start at 0 and stay below its argument.
 */
#include "tests/support/RandomPlayer.h"

#include "engine/Engine.h"

using namespace engine;

namespace {

constexpr int kSecondsInHour = 3600;
// The factor `roll(3)` doubles this at most, so the longest absence is 60 hours.
constexpr int kHoursAway = 30;

void collectButtons(Node& node, std::vector<Vec2>& places)
{
    if (!node.isVisible())
        return;
    if (dynamic_cast<Button*>(&node))
        places.push_back(node.worldBox().center());
    for (Node* inner : node.ownChildren())
        collectButtons(*inner, places);
}

} // namespace

void RandomPlayer::giveOneInput(GameSession& game)
{
    // Of 100 rolls, 60 tap buttons, 25 tap blindly, 7 drag, 6 go back and 2 leave the game.
    const int kind = roll(100);
    if (kind < 60) {
        game.tapAt(anyButton());
    } else if (kind < 85) {
        game.tapAt(anywhere());
    } else if (kind < 92) {
        // Drawn in its own statement because C++ leaves the order of evaluating arguments open.
        const Vec2 from = anywhere();
        game.drag(from, anywhere());
    } else if (kind < 98) {
        game.back();
    } else {
        game.runtime().enterBackground();
        game.step();
        // Now and then the player comes back hours or days later.
        if (roll(2) == 0)
            game.setClock(wallClock().seconds() + roll(3) * kSecondsInHour * (1 + roll(kHoursAway)));
        game.runtime().enterForeground();
    }
    game.step(roll(20));
}

Vec2 RandomPlayer::anywhere()
{
    return {static_cast<float>(roll(static_cast<int>(visibleSize().width))),
            static_cast<float>(roll(static_cast<int>(visibleSize().height)))};
}

Vec2 RandomPlayer::anyButton()
{
    // The blind spot keeps the list from being empty, so `roll` never gets 0.
    std::vector<Vec2> places{anywhere()};
    if (runningScene())
        collectButtons(*runningScene(), places);
    return places[roll(places.size())];
}
