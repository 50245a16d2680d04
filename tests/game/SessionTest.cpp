/*
 * Plays and restarts a session twice in one process and compares what each leaves on screen, so
 * state carried from one game into the next shows up as a difference in text or node count.
 */
#include "tests/support/GameTest.h"

#include <sstream>

namespace {

std::string screenAfterRestart()
{
    GameSession session;
    session.launch();
    session.wait(1);
    session.restart();
    session.wait(8);
    std::ostringstream screen;
    printVisibleTree(screen);
    EXPECT_THAT(session.takeMissing(), testing::IsEmpty());
    // The random number joins the text so that the generator's state is compared as well as the
    // screen.
    return screen.str() + std::to_string(randomInt(0, 1'000'000));
}

TEST(Session, NothingOfOneGameLeaksIntoTheNext)
{
    const int nodesBefore = Node::liveCount();
    const std::string first = screenAfterRestart();
    EXPECT_EQ(Node::liveCount(), nodesBefore);
    EXPECT_EQ(screenAfterRestart(), first);
}

} // namespace
