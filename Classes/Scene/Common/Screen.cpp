/*
 * Gives the menu screens their shared helpers: looking up open windows, dimming, input listeners,
 * and loading and placing nodes. The placing helpers hand the new node to its parent and return a
 * reference for further set-up, so a caller must not keep it longer than the parent keeps the
 * node. Pop-ups are recognised by their tag and bar dimmers by their name, so a window added
 * without them goes unnoticed here.
 */
#include "Scene/Common/Screen.h"

#include "GameData/GameData.h"

void useMenuResolution()
{
    director().view().setDesignResolution(kMenuDesignSize, FitPolicy::ShowAll);
}

Scene* sceneWith(Node* layer)
{
    Scene* scene = Scene::create();
    scene->addChild(layer);
    return scene;
}

bool isWindowOpen(Node& screen, int tag)
{
    // A window may hang on the screen itself or directly on the running scene. One that sits
    // deeper in the tree is not found.
    return screen.childByTag(tag) || (runningScene() && runningScene()->childByTag(tag));
}

ColorLayer* addDimmer(Node& window, std::uint8_t alpha)
{
    return window.addChild(ColorLayer::createCover(kBlack.withAlpha(alpha)));
}

namespace {

/// The share of the light that the shown bar dimmers in the node let through.
float lightThrough(Node& node)
{
    // A hidden node hides its children too, so the whole branch lets all light through.
    if (!node.isVisible())
        return 1;
    float light = 1;
    // Other colour layers and panels are passed over; only the name marks one that counts.
    if (node.name() == kBarDimmerName) {
        if (auto* layer = dynamic_cast<ColorLayer*>(&node))
            light = 1 - layer->opacity() / 255.0f;
        else if (auto* panel = dynamic_cast<Panel*>(&node))
            light = 1 - panel->fill().a / 255.0f;
    }
    // Shares of light multiply. Two dimmers of opacity 200 let through 55/255 each, together about
    // 0.047, which barDimmingOver turns into 243.
    for (Node* child : node.ownChildren())
        light *= lightThrough(*child);
    return light;
}

} // namespace

std::uint8_t barDimmingOver(Node& node)
{
    Scene* scene = runningScene();
    // Climbs to the ancestor that is a direct child of the running scene. A node outside that
    // scene ends at a root without a parent, and the answer is then 0.
    Node* screen = &node;
    while (screen->parent() && screen->parent() != scene)
        screen = screen->parent();
    if (!scene || screen->parent() != scene || !node.isShown())
        return 0;
    float light = 1;
    // The screens drawn before this one, whose windows it would otherwise stand bright above. A window over another
    // darkens it further.
    for (Node* other : scene->ownChildren()) {
        // Neither the node's own screen nor those after it in the list count, so a window cannot
        // darken a bar that is drawn over it.
        if (other == screen)
            break;
        light *= lightThrough(*other);
    }
    return static_cast<std::uint8_t>(std::lround(255 * (1 - light)));
}

InputListener* swallowTouches(Node& window)
{
    // While the window is hidden the touch is refused and goes on to whatever lies below. The
    // listener holds a reference to the window and must not outlive it.
    return window.listenForTouches({.began = [&window](const Touch&) { return window.isShown(); }, .swallows = true});
}

InputListener* onBackKey(Node& screen, std::function<void()> handler)
{
    // Acts when the key is let go, not when it is pressed.
    return screen.listenForKeys({.released = [handler = std::move(handler)](Key key) {
        if (key == Key::Back)
            handler();
    }});
}

Layout& addLayout(Node& parent, std::string_view file, int zOrder)
{
    return *parent.addChild(Layout::load(file), zOrder);
}

Layout& addLoopingEffect(Node& parent, std::string_view file, Vec2 position, int zOrder)
{
    Layout& effect = addLayout(parent, file, zOrder);
    effect.setPosition(position);
    effect.timeline().playLooping();
    return effect;
}

Layout& addOneShotEffect(Node& parent, std::string_view file, Vec2 position, int zOrder)
{
    Layout& effect = addLayout(parent, file, zOrder);
    effect.setPosition(position);
    effect.timeline().playOnce();
    return effect;
}

Sprite& addSprite(Node& parent, std::string_view picture, Vec2 position, int zOrder)
{
    Sprite& sprite = *parent.addChild(Sprite::create(picture), zOrder);
    sprite.setPosition(position);
    return sprite;
}

Button& addButton(Node& parent, std::string_view picture, Vec2 position, std::function<void(Node*)> handler)
{
    Button& button = *parent.addChild(Button::create(picture));
    button.setPosition(position);
    button.setOnClick(std::move(handler));
    return button;
}

Widget& onClick(Node& parent, std::string_view path, std::function<void(Node*)> handler)
{
    Widget& button = parent.child<Widget>(path);
    button.setOnClick(std::move(handler));
    return button;
}

void setText(Node& parent, std::string_view path, std::string_view text)
{
    parent.child<Label>(path).setText(text);
}

void playClickSound()
{
    GameData::getInstance()->playSound("sounds/m_btn_click.mp3");
}

std::string messageText(std::string_view key)
{
    return Dictionary::load("desxml/des.xml").text(key);
}

std::string_view roleFigureFile(int roleIndex)
{
    constexpr std::array figures{"res/csb/part_dorvanis.csb", "res/csb/part_pang.csb",   "res/csb/part_pelv.csb",
                                 "res/csb/front_girl.csb",    "res/csb/dogdogblack.csb", "res/csb/bluefoxgril.csb"};
    // Six figures are known, so 0 to 5 pick their own, while -1 or 6 falls back to entry 0.
    return figures[roleIndex >= 0 && roleIndex < std::ssize(figures) ? roleIndex : 0];
}
