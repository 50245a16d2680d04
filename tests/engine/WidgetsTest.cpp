/*
 * Drives buttons, lists, pages, fields and message boxes with made-up touches and keys, and checks
 * how they share the input. The Widgets fixture counts clicks in m_clicks, so a test can tell
 * whether a touch got through to a button. Touches go through the shared event dispatcher as in
 * the running game, and frames lets actions, glides and scene changes proceed. A list starts with
 * its content's top in view: 300 high over 1000, its inner node is at y = -700 and reaches 0 at
 * the end.
 */
#include "UiStage.h"

namespace engine {
namespace {

class Widgets : public UiStage {
protected:
    /// 100 x 100, counting its clicks.
    Button& addButton(Node& parent, Vec2 center)
    {
        Button& button = *parent.addChild(Button::create());
        button.setSize({100, 100});
        button.setPosition(center);
        button.setOnClick([this](Node*) { ++m_clicks; });
        return button;
    }
    /// 300 x 300 in the corner of the screen, over content 1000 high.
    static ScrollView& addList(Node& parent)
    {
        ScrollView& list = *parent.addChild(ScrollView::create());
        list.setSize({300, 300});
        // A width of 0 is raised to the list's own 300, so the content scrolls up and down but not
        // sideways.
        list.setInnerSize({0, 1000});
        return list;
    }

    int m_clicks = 0;
};

TEST_F(Widgets, AClickNeedsTheFingerToLiftOnAButtonThatIsStillUsable)
{
    const struct {
        const char* name;
        // Runs between the finger's going down at the button's centre and its lifting.
        std::function<void(Button&)> whilePressed;
        // The button covers 50 to 150, so (140, 140) is still on it and (160, 100) is not.
        Vec2 lift;
        int clicks;
    } cases[]{
        {"plain", [](Button&) {}, {140, 140}, 1},
        {"slid off", [](Button&) {}, {160, 100}, 0},
        {"slid off and back",
         [](Button&) {
             // Leaving the button does not end the press: coming back before lifting still counts
             // as a click.
             events().touchMoved(0, {400, 400});
         },
         {100, 100},
         1},
        {"second finger",
         [](Button&) {
             // The second finger taps the button while the first holds it. The first then lifts at
             // the corner, outside the button, so a click could come from the second finger alone.
             events().touchBegan(1, {90, 90}), events().touchEnded(1, {90, 90});
         },
         {},
         0},
        {"disabled", [](Button& button) { button.setEnabled(false); }, {100, 100}, 0},
        {"parent hidden", [](Button& button) { button.parent()->setVisible(false); }, {100, 100}, 0},
        {"removed", [](Button& button) { button.removeFromParent(); }, {100, 100}, 0},
        {"cancelled", [](Button&) { events().cancelTouches(); }, {100, 100}, 0},
    };
    for (const auto& each : cases) {
        scene().removeAllChildren();
        m_clicks = 0;
        // The node in between gives the "parent hidden" case something to hide.
        Button& button = addButton(*scene().addChild(Node::create()), {100, 100});
        events().touchBegan(0, {100, 100});
        each.whilePressed(button);
        events().touchEnded(0, each.lift);
        EXPECT_EQ(m_clicks, each.clicks) << each.name;
        EXPECT_FALSE(button.isPressed()) << each.name;
    }
}

TEST_F(Widgets, OnlyAShownEnabledSwallowingWidgetShieldsThoseBelow)
{
    addButton(scene(), {100, 100});
    // Added after the button, so it lies above it. A panel lets touches through until it is told
    // to take them.
    Panel& cover = *scene().addChild(Panel::create({200, 200}));
    // Taps, then reads the count and sets it back to 0, so each call judges its own tap.
    const auto reachesButton = [&] { return tap({100, 100}), std::exchange(m_clicks, 0) == 1; };

    EXPECT_TRUE(reachesButton());
    cover.setTouchEnabled(true);
    EXPECT_FALSE(reachesButton());
    cover.setSwallowsTouches(false);
    EXPECT_TRUE(reachesButton());
    cover.setSwallowsTouches(true);
    cover.setVisible(false);
    EXPECT_TRUE(reachesButton());
}

TEST_F(Widgets, TouchesStopAtTheEdgeOfEveryClippingAncestor)
{
    Panel& outer = *scene().addChild(Panel::create({100, 500}));
    Panel& inner = *outer.addChild(Panel::create({500, 100}));
    outer.setClipping(true);
    inner.setClipping(true);
    addButton(inner, {100, 100});

    // Outer is 100 wide and inner 100 high, so the button shows only in the square both share. The
    // first tap is right of outer, the second above inner, and the third within both.
    tap({120, 80});
    tap({80, 120});
    EXPECT_EQ(m_clicks, 0);
    tap({80, 80});
    EXPECT_EQ(m_clicks, 1);
}

TEST_F(Widgets, APressDarkensChildrenAndLeavesScaleColourAndActionsAlone)
{
    Button& button = addButton(scene(), {100, 100});
    const Node& caption = *button.addChild(Node::create());
    // The action changes the scale while the button is held. A press that stored the old scale and
    // put it back on release would undo the 2.
    button.runAction(scaleTo(0.1f, 2));

    events().touchBegan(0, {100, 100});
    frames(10);
    // The press shows in displayedColor, which the caption inherits, while color() still gives
    // what was set.
    EXPECT_LT(caption.displayedColor().r, 255);
    EXPECT_EQ(button.color(), kWhite);
    EXPECT_EQ(button.scale(), 2);
    events().touchEnded(0, {100, 100});
    EXPECT_EQ(caption.displayedColor(), kWhite);
    EXPECT_EQ(button.scale(), 2);
}

TEST_F(Widgets, AHandlerMayRemoveItsButtonWhichWorksAgainInTheNextScene)
{
    // Keeps the button alive between its removal and the next scene.
    const RefPtr<Button> button = &addButton(scene(), {100, 100});
    button->setOnClick([&](Node* sender) {
        // The handler replaces itself while it runs. After this line it uses its parameter and
        // none of its captures, which may be gone with the old handler.
        button->setOnClick([this](Node*) { ++m_clicks; });
        sender->removeFromParent();
    });
    tap({100, 100});
    director().replaceScene(Scene::create());
    // Lets the change of scene take place, so that scene() below is the new one.
    frames(2);
    scene().addChild(button.get());
    tap({100, 100});
    EXPECT_EQ(m_clicks, 1);
}

TEST_F(Widgets, ACheckBoxReportsTapsButNotWhatTheGameSets)
{
    addPicture("off", 40, 40);
    addPicture("on", 40, 40);
    CheckBox& box = *scene().addChild(CheckBox::create("off", "on"));
    std::vector<bool> heard;
    box.setOnToggle([&](CheckBox* sender, bool checked) {
        heard.push_back(checked);
        // On the first tap this changes nothing; on the second it turns the box back on. If
        // setChecked reported too, heard would get more than two entries.
        sender->setChecked(true);
    });
    tap({10, 10});
    tap({10, 10});
    EXPECT_THAT(heard, testing::ElementsAre(true, false));
    EXPECT_TRUE(box.isChecked());
}

TEST_F(Widgets, AnImageFollowsItsPictureUntilItIsGivenASize)
{
    addPicture("small", 10, 10);
    addPicture("large", 30, 20);
    ImageView& view = *ImageView::create("small");
    view.setPicture("large");
    EXPECT_EQ(view.size(), Size(30, 20));
    // From here the size is the game's, and a new picture no longer changes it.
    view.setSize({50, 50});
    view.setPicture("small");
    EXPECT_EQ(view.size(), Size(50, 50));
}

TEST_F(Widgets, AMenuCentresItsRowOnItself)
{
    Menu& menu = *scene().addChild(Menu::create());
    const Button& first = addButton(menu, {});
    Button& second = addButton(menu, {});
    second.setScale(2);
    // The row is 100 + 20 + 200 = 320 long, as the scale counts, and is centred on the menu at
    // (640, 360). It starts at 640 - 160 = 480, and the second button at 480 + 100 + 20 = 600.
    menu.alignItemsInRow(20);
    EXPECT_EQ(first.worldBox(), Rect(480, 310, 100, 100));
    EXPECT_EQ(second.worldBox(), Rect(600, 260, 200, 200));
}

TEST_F(Widgets, AScrollViewKeepsItsChildrenInsideAndStartsAtTheTopLeft)
{
    ScrollView& list = addList(scene());
    Button& row = addButton(list, {50, 950});
    row.setTag(7);

    EXPECT_EQ(list.innerSize(), Size(300, 1000));
    EXPECT_EQ(list.childByTag(7), &row);
    // The row spans 900 to 1000 in the content, which is shifted by -700 at the start: the top of
    // the list.
    EXPECT_EQ(row.worldBox(), Rect(0, 200, 100, 100));
    list.jumpToEnd();
    EXPECT_EQ(list.inner().y(), 0);
    // Empties the content but must keep the inner node that carries it.
    list.removeAllChildren();
    EXPECT_TRUE(list.children().empty());
    EXPECT_TRUE(list.inner().isOnStage());
}

TEST_F(Widgets, ADragScrollsOnceAndCancelsTheTapUnderIt)
{
    // A button that does not swallow lets the touch go on to the list as well. The list must still
    // move by 100 and not by 200.
    for (const bool swallows : {true, false}) {
        scene().removeAllChildren();
        m_clicks = 0;
        ScrollView& list = addList(scene());
        // 800 in the content is 800 - 700 = 100 on the screen, right under the finger.
        addButton(list, {100, 800}).setSwallowsTouches(swallows);

        drag({100, 100}, {100, 105});
        EXPECT_EQ(m_clicks, 1) << "a shaky tap is still a tap";
        // The 30 frames of rest take the speed out of the drag, so the list stops at -700 + 100 =
        // -600 and does not glide.
        drag({100, 100}, {100, 200}, 30);
        frames(60);
        EXPECT_EQ(m_clicks, 1);
        EXPECT_FLOAT_EQ(list.inner().y(), -600);
    }
}

TEST_F(Widgets, AListWithASnapStepComesToRestWithItsCellsWhole)
{
    ScrollView& list = addList(scene());
    list.setSnapStep(120);
    // Stops 120 apart, and the end at 700: each drag goes on from where the last one came to rest.
    for (const auto& [by, rest] : {std::pair{100.0f, -580.0f}, {130.0f, -460.0f}, {420.0f, 0.0f}, {-700.0f, -700.0f}}) {
        SCOPED_TRACE(by);
        // The first drag leads to -700 + 100 = -600, nearest to the stop at -580; the second from
        // there to -450, nearest to -460. The third ends at -40, closer to the end at 0 than to
        // the stop at -100.
        const float to = 100 + by;
        drag({100, 100}, {100, to}, 30);
        frames(180);
        EXPECT_FLOAT_EQ(list.inner().y(), rest);
    }
}

TEST_F(Widgets, AFlickGlidesToRestAndNeverPastTheEndsAndIsHeardUntilItRests)
{
    ScrollView& list = addList(scene());
    int moves = 0;
    list.setOnScroll([&](Node* sender) {
        EXPECT_EQ(sender, &list);
        ++moves;
    });
    // The finger lets go while moving. It brings the list to -600 itself, so a rest above -550
    // needs more than 50 of glide.
    drag({100, 100}, {100, 200});
    EXPECT_GT(moves, 0) << "the finger's move";
    const int byFinger = moves;
    frames(120);
    EXPECT_GT(moves, byFinger) << "the glide";
    const float rest = list.inner().y();
    EXPECT_GT(rest, -550);
    // Once at rest, the list must neither creep on nor call the handler again.
    const int atRest = moves;
    frames(10);
    EXPECT_EQ(list.inner().y(), rest);
    EXPECT_EQ(moves, atRest);

    // Pulls 690 from above -550, which would pass the end; the list has to stop at 0, and at -700
    // the other way.
    drag({100, 10}, {100, 700});
    frames(120);
    EXPECT_EQ(list.inner().y(), 0);
    drag({100, 290}, {100, -700});
    frames(120);
    EXPECT_EQ(list.inner().y(), -700);
}

TEST_F(Widgets, PagesTurnOnASwipeWhileAListOnThemScrollsOnItsOwn)
{
    PageView& pages = *scene().addChild(PageView::create());
    pages.setSize({300, 300});
    Panel* second = Panel::create({300, 300});
    Panel* first = Panel::create({300, 300});
    // Index 5 is beyond the empty view and means the end. The other page then goes in before it,
    // so the order is first, second.
    pages.insertPage(second, 5);
    pages.insertPage(first, 0);
    ScrollView& list = addList(*first);

    // 190 up against 100 to the side: the list takes the drag, moves to -700 + 190 = -510, and the
    // page stays.
    drag({200, 100}, {100, 290}, 30);
    EXPECT_FLOAT_EQ(list.inner().y(), -510);
    drag({200, 100}, {160, 100}, 30);
    frames(60);
    EXPECT_EQ(first->worldBox().x, 0) << "a short pull springs back";

    // 150 to the side against 30 up: now the page turns and the list keeps its place.
    drag({200, 100}, {50, 130});
    frames(60);
    EXPECT_EQ(pages.currentPage(), 1);
    EXPECT_EQ(second->worldBox().x, 0);
    EXPECT_FLOAT_EQ(list.inner().y(), -510);

    // There are pages 0 and 1, so asking for page 2 changes nothing.
    pages.scrollToPage(2);
    EXPECT_EQ(pages.currentPage(), 1);
    pages.scrollToPage(0);
    frames(60);
    EXPECT_EQ(first->worldBox().x, 0);
}

TEST_F(Widgets, AFieldTakesWholeCharactersWhileItHasTheKeyboard)
{
    auto& field = show(R"({"children": [{"type": "field", "name": "name", "size": [200, 40], "maxLength": 4}]})")
                      .child<TextField>("name");
    addButton(scene(), {500, 500});

    // Typed before the field was tapped, so it goes nowhere.
    events().textTyped("no");
    tap({10, 10});
    // The line feed and the broken byte are dropped and do not count. The limit of 4 is in
    // characters, not bytes, so é still fits and the exclamation mark does not.
    events().textTyped("a\n\xff跑酷é!");
    EXPECT_EQ(field.text(), "a跑酷é");
    events().keyReleased(Key::Backspace);
    // Each key takes a whole character, é and then 酷, however many bytes it has.
    events().keyReleased(Key::Backspace);
    EXPECT_EQ(field.text(), "a跑");

    // Tapping elsewhere takes the keyboard away, so both the text and the Backspace below are
    // ignored.
    tap({500, 500});
    events().textTyped("no");
    events().keyReleased(Key::Backspace);
    EXPECT_EQ(field.text(), "a跑");
}

TEST_F(Widgets, AFieldSetsALongTextSmallerSoThatItsStartShows)
{
    auto& field = show(R"({"children": [{"type": "field", "name": "name", "size": [300, 40], "fontSize": 32}]})")
                      .child<TextField>("name");
    tap({10, 10});
    events().textTyped(std::string(20, 'W'));
    const Rect shown = field.label().boundingBox();
    // A start below 0 would mean that the text had run out of the field on the left; the label
    // shrinks instead, though not below 16.
    EXPECT_GE(shown.x, 0);
    EXPECT_LE(shown.right(), 300);
    EXPECT_LT(field.label().shownFontSize(), 32);
    EXPECT_GE(field.label().shownFontSize(), 16);
}

TEST_F(Widgets, AMessageBoxHoldsAllInputAcrossScenesUntilItIsClosed)
{
    showMessageBox("First", "");
    showMessageBox("Second", "Title");
    director().replaceScene(Scene::create());
    frames(2);
    addButton(scene(), {100, 100});
    // Keys count in m_clicks as well, so one zero below proves that neither a tap nor a key got
    // past the box.
    scene().listenForKeys({.released = [this](Key) { ++m_clicks; }});

    tap({100, 100});
    events().keyReleased(Key::Back);
    Node& card = director().overlay().child("messageBox/card");
    EXPECT_EQ(card.child<Label>("text").text(), "First");
    // After Back, the card on show is First's. The tap on its button closes it without reaching
    // the scene, and the next tap gets through.
    tap(card.child("ok").worldBox().center());
    EXPECT_EQ(m_clicks, 0);
    tap({100, 100});
    EXPECT_EQ(m_clicks, 1);
}

} // namespace
} // namespace engine
