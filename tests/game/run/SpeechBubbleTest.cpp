/*
 * Lets a speech bubble talk and follows its sound, its rows of text and the moment it hides. The
 * constructor launches the game and replaces the role table by one role with a single sound each
 * for being hurt, greeting and winning, and none for dying. That makes the random choice in
 * randSay() predictable.
 */
#include "BaseControl/SayTips.h"
#include "tests/support/GameTest.h"

namespace {

class SpeechBubble : public GameTest {
protected:
    SpeechBubble()
    {
        launch();
        overrideAsset("roles.xml",
                      R"(<roles><role id="0" name="n" head="h" hurt="voice_3_hurt_1:sounds/voice_3_hurt_1.ogg"
            hello="voice_2_hello_1:sounds/voice_2_hello_1.ogg" win="xxr_wxzlfx:xxr_wxzlfx.m4a" die=""/></roles>)");
        RoleConfig::initRole("roles.xml");
    }

    /// The two lines of text, top first.
    static std::pair<Label*, Label*> lines(SayTips& bubble)
    {
        // The bubble's first child is its picture, whose first two children are the labels, so
        // their order is part of what these tests rely on.
        Node& picture = *bubble.children().front();
        return {dynamic_cast<Label*>(picture.children()[0].get()), dynamic_cast<Label*>(picture.children()[1].get())};
    }
};

TEST_F(SpeechBubble, SaysALineOnOneOrTwoRowsThenHides)
{
    // Characters are rounded down: "Is this called jogging?" has 23 bytes and counts as 7. Its
    // first row has 15 bytes, so the second row begins after 5 characters.
    const struct {
        RoleConfig::MySound kind;
        const char* sound;
        const char* first;
        const char* second;
        float firstY;
        /// Three bytes to a character.
        int characters;
    } cases[] = {
        {RoleConfig::HurtSound, "sounds/voice_3_hurt_1.ogg", "Ow!", "", 50, 1},
        {RoleConfig::GoalSound, "xxr_wxzlfx.m4a", "Is this called ", "jogging?", 70, 7},
        {RoleConfig::ShownSound, "sounds/voice_2_hello_1.ogg", "Hello, humans! ", "I come to run.", 70, 9},
    };
    for (const auto& c : cases) {
        SayTips& bubble = show(SayTips::create(0, c.kind));
        soundsPlayed().clear();
        bubble.randSay();
        const auto [first, second] = lines(bubble);
        EXPECT_EQ(soundsPlayed(), std::vector<std::string>{c.sound});
        EXPECT_EQ(first->text(), c.first);
        EXPECT_EQ(second->text(), c.second);
        EXPECT_EQ(first->y(), c.firstY);

        // A tick every 0.3 s shows one more character; the one after the last hides the bubble.
        wait(0.3f * static_cast<float>(c.characters + 1) + 0.1f);
        // With 7 characters the bubble is still there after 2.5 s and gone after 2.8 s.
        EXPECT_TRUE(bubble.isVisible()) << c.first;
        EXPECT_TRUE(first->isVisible());
        EXPECT_EQ(second->isVisible(), c.characters >= 5);
        wait(0.3f);
        EXPECT_FALSE(bubble.isVisible()) << c.first;

        // Only the bubble beside the figure before a run speaks up again.
        wait(30);
        EXPECT_EQ(soundsPlayed().size() > 1, c.kind == RoleConfig::ShownSound) << c.first;
    }
}

TEST_F(SpeechBubble, NeverSaysTheSameLineTwiceInARow)
{
    SayTips& bubble = show(SayTips::create(0, RoleConfig::HurtSound));
    bubble.randSay();
    soundsPlayed().clear();
    // The only line of this kind has just been said, so the bubble hides and stays silent.
    bubble.randSay();
    EXPECT_FALSE(bubble.isVisible());
    EXPECT_TRUE(soundsPlayed().empty());

    bubble.resetRole(0, RoleConfig::DeathSound);
    bubble.randSay();
    EXPECT_FALSE(bubble.isVisible());
    EXPECT_TRUE(soundsPlayed().empty());
}

} // namespace
