/*
 * Helpers for the online screens that turn numbers into pictures or text and slide panels in.
 */
#include "Scene/Rank/RankPictures.h"

namespace {

// Numbers run from 1 to count, both included. Place 2 gives "pic_tianti_no2.png", while place 4
// changes nothing, so a caller that reuses a sprite must hide the old medal itself.
void showNumbered(Sprite& sprite, const std::string& stem, int number, int count)
{
    if (number >= 1 && number <= count)
        sprite.setPicture(stem + std::to_string(number) + ".png");
}

} // namespace

void showHead(Sprite& sprite, int head)
{
    showNumbered(sprite, "pic_head_role", head, kHeadCount);
}

void showLadderLevel(Sprite& sprite, int level)
{
    showNumbered(sprite, "tt_icon", level, kLadderLevelCount);
}

void showMedal(Sprite& sprite, int place)
{
    showNumbered(sprite, "pic_tianti_no", place, kMedalCount);
}

Label* createPlaceDigits(int number)
{
    return Label::createWithDigits(std::to_string(number), "UI/pic_place_num.png", {34, 42});
}

std::string countDownText(std::int64_t seconds)
{
    // Hours are not wrapped into days: 3661 seconds give "01:01:01" and a full week gives
    // "168:00:00".
    const long long left = std::max<long long>(seconds, 0);
    return formatText("%02lld:%02lld:%02lld", left / 3600, left / 60 % 60, left % 60);
}

void slideIn(Node& panel, float direction, float delaySeconds)
{
    constexpr float kAside = 1024;
    constexpr float kPast = 100;
    // The moves are relative and cancel the shift: with direction 1 the panel goes 1024 left, 1124
    // right and 100 left, ending where it stood.
    panel.setX(panel.x() - kAside * direction);
    panel.runAction(sequence(delay(delaySeconds), moveBy(0.2f, {(kAside + kPast) * direction, 0}),
                             moveBy(0.1f, {-kPast * direction, 0})));
}
