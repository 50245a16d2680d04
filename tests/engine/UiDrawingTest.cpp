/*
 * Draws widgets and text and judges the result by counting or reading pixels. Most tests build
 * their scene from a layout in JSON with show, take a picture with shoot and then look at chosen
 * boxes. The boxes follow from the layout: bars, texts and fields are placed by their centre,
 * panels by their lower left corner.
 */
#include "Canvas.h"

namespace engine {
namespace {

using UiDrawing = Canvas;

TEST_F(UiDrawing, PanelsClipAndBarsFillFromTheLeft)
{
    addPicture("red", 20, 20, kRed);
    show(R"({"children": [
        {"type": "panel", "size": [50, 50], "clip": true, "children": [
            {"type": "panel", "position": [40, 30], "size": [99, 99], "fill": "#ff0000"}]},
        {"type": "bar", "image": "red", "position": [150, 10], "size": [100, 20], "percent": 30},
        {"type": "bar", "image": "red", "position": [350, 10], "size": [100, 20], "percent": 5, "slice": [8, 0, 8, 0]}]})");
    shoot();
    // The child starts at (40, 30) in a panel of 50 x 50, so 10 x 20 of it is left after clipping.
    EXPECT_EQ(countOf(kRed, {0, 0, 100, 200}), 10 * 20);
    // The bar spans 100 to 200, and 30 percent of it is 30 pixels from the left edge.
    EXPECT_EQ(countOf(kRed, {100, 0, 30, 20}), 30 * 20);
    EXPECT_EQ(countLit({130, 0, 100, 20}), 0);
    // Five percent is 5 pixels, less than the slice's borders of 8, and must not be widened to
    // them.
    EXPECT_EQ(countLit({300, 0, 100, 20}), 5 * 20);
}

TEST_F(UiDrawing, AButtonShrinksWhilePressedAndGreysWhenNotBright)
{
    addPicture("red", 100, 100, kRed);
    Button& button = *scene().addChild(Button::create("red"));
    button.setPosition({50, 50});
    events().touchBegan(0, {50, 50});
    shoot();
    // The button covers 0 to 100 at rest. Dark pixels near both edges show that it shrinks towards
    // its centre.
    EXPECT_EQ(pixel(1, 50), kBlack);
    EXPECT_EQ(pixel(98, 50), kBlack);
    EXPECT_THAT(pixel(50, 50).r, testing::AllOf(testing::Gt(150), testing::Lt(255)));

    // Ends the press, so that the button is back at full size and pixel 1 is lit again.
    events().cancelTouches();
    button.setBright(false);
    shoot();
    // The picture has no green, so green as strong as red means that it was turned to grey.
    EXPECT_GT(pixel(1, 50).g, 0);
    EXPECT_EQ(pixel(1, 50).r, pixel(1, 50).g);
}

TEST_F(UiDrawing, TextIsAlignedOutlinedAndCutOffAtItsArea)
{
    show(R"({"children": [
        {"type": "text", "text": "H", "fontSize": 40, "position": [100, 100], "size": [200, 200], "align": "right",
         "valign": "bottom", "outline": ["#ff0000", 3]},
        {"type": "text", "text": "H\nH\nH", "fontSize": 40, "position": [400, 200], "size": [100, 70]}]})");
    shoot();
    // The area reaches to x = 200; the 5 more leave room for the outline of 3, which may stand out
    // over the edge.
    const Rect corner{165, 0, 40, 50};
    EXPECT_GT(countOf(kWhite, corner), 100);
    EXPECT_GT(countOf(kRed, corner), 100);
    EXPECT_EQ(countLit({0, 0, 300, 300}), countLit(corner));
    // This area is 70 high around y = 200, so its lower edge is at 165. Light just above the edge
    // and none below it shows that the text was cut there.
    EXPECT_GT(countLit({350, 165, 100, 5}), 0);
    EXPECT_EQ(countLit({350, 0, 100, 165}), 0);
}

TEST_F(UiDrawing, TextIsRasterisedAgainForADenserView)
{
    // The uneven position would blur the letters if they were not set on whole pixels.
    show(R"({"children": [{"type": "text", "text": "HIT", "fontSize": 30, "position": [40.3, 30.3]}]})");
    shoot();
    // A quarter of the former resolution makes a unit four times as large. Letters merely
    // stretched from the first picture would have wide soft edges, and fewer than 80 percent of
    // the lit pixels would be pure white.
    director().view().setDesignResolution({320, 180}, FitPolicy::ShowAll);
    shoot();
    const Rect box{0, 0, 320, 240};
    EXPECT_GT(countOf(kWhite, box), countLit(box) * 0.8);
}

TEST_F(UiDrawing, LabelsShareOneBatchAndKeepTheirLettersWhenTheAtlasFillsUp)
{
    show(R"({"children": [{"type": "text", "text": "Keep", "position": [50, 20], "outline": ["#ff0000", 2]},
        {"type": "text", "text": "跑 me", "font": "fonts/title.ttf", "fontSize": 30, "position": [150, 20]}]})");
    shoot();
    // Two fonts, an outline and a fallback character still make one draw call, so they have to
    // share one texture.
    EXPECT_EQ(drawCalls(), 1);
    const int kept = countLit({0, 0, 200, 40});

    Label& giant = *scene().addChild(Label::create("ABCDEFGHIJKLMNOPQRSTUVWXYZ", kTitleFont, 200));
    giant.setPosition({640, 400});
    // Ten sizes of 26 large letters ask for more room than the atlas has. The small labels must
    // look the same afterwards, and the giant one must still be drawn.
    for (float size = 200; size < 210; ++size) {
        giant.setFontSize(size);
        shoot();
    }
    EXPECT_EQ(countLit({0, 0, 200, 40}), kept);
    EXPECT_GT(countOf(kWhite, {0, 300, 1280, 200}), 50000);
}

TEST_F(UiDrawing, AFocusedFieldBlinksItsCaret)
{
    show(R"({"children": [{"type": "field", "position": [100, 20], "size": [200, 40], "textColor": "#ff0000"}]})");
    // The comma runs shoot before the pixel is read. The field starts at x = 0 and is empty, so
    // the caret stands at its left edge in the text's colour.
    const auto showsCaret = [&] { return shoot(), pixel(0, 20) == kRed; };
    EXPECT_FALSE(showsCaret());
    tap({100, 20});
    EXPECT_TRUE(showsCaret());
    frames(40);
    EXPECT_FALSE(showsCaret());
}

} // namespace
} // namespace engine
