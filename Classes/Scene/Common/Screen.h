#pragma once

// What many screens do, written once.

#include "Prelude.h"

inline constexpr int SectionWindowTag = 900;
inline constexpr int ExitDialogTag = 999;
inline constexpr int ModalWindowTag = 9999;
inline constexpr int ShortfallWindowTag = 33333;
inline constexpr int StartSceneTag = 20150002;

inline constexpr int kPopUpZ = 100;
/// Wait overlays, and the pop-ups that must show above everything else.
inline constexpr int kTopmostZ = 10000;

inline constexpr Size kMenuDesignSize{1280, 720};
inline constexpr Color kInk{0x2b, 0x1d, 0x4a};

void useMenuResolution();
/// A new scene that holds the layer.
Scene* sceneWith(Node* layer);

/// The running scene's child of that name, if it is there.
template <class T = Node>
T* findScreen(std::string_view name)
{
    return runningScene() ? runningScene()->childByName<T>(name) : nullptr;
}

/// The running scene or the screen itself has a child with that tag.
bool isWindowOpen(Node& screen, int tag = ModalWindowTag);
/// Adds a pop-up with the pop-up z-order and tag.
template <class T>
T* addModal(Node& parent, T* window)
{
    return parent.addChild(window, kPopUpZ, ModalWindowTag);
}

/// The black layer under a modal window.
ColorLayer* addDimmer(Node& window, std::uint8_t alpha = 200);
/// The name of a dimmer, a colour layer or a filled panel, under a window that can lie below the currency bar: the
/// bar then darkens as much while it is shown.
inline constexpr std::string_view kBarDimmerName = "barDimmer";
/// How much of the light a shown bar dimmer takes from `node`, drawn after it; 0 when there is none.
std::uint8_t barDimmingOver(Node& node);
/// Takes every touch that the node's children leave, for as long as the node is shown.
InputListener* swallowTouches(Node& window);
InputListener* onBackKey(Node& screen, std::function<void()> handler);

Layout& addLayout(Node& parent, std::string_view file, int zOrder = 0);
Layout& addLoopingEffect(Node& parent, std::string_view file, Vec2 position = {}, int zOrder = 0);
/// Plays once and stays on its last frame.
Layout& addOneShotEffect(Node& parent, std::string_view file, Vec2 position = {}, int zOrder = 0);
Sprite& addSprite(Node& parent, std::string_view picture, Vec2 position = {}, int zOrder = 0);
Button& addButton(Node& parent, std::string_view picture, Vec2 position, std::function<void(Node*)> handler);

/// Binds the button at `path` below `parent`, and returns it.
Widget& onClick(Node& parent, std::string_view path, std::function<void(Node*)> handler);
template <class T>
Widget& onClick(Node& parent, std::string_view path, T* screen, void (T::*handler)(Node* sender))
{
    return onClick(parent, path, [=](Node* sender) { (screen->*handler)(sender); });
}
void setText(Node& parent, std::string_view path, std::string_view text);

void playClickSound();
/// A text of the dictionary "desxml/des.xml"; empty if there is none.
std::string messageText(std::string_view key);
/// The layout of a role's animated menu figure. An unknown role gives the first.
std::string_view roleFigureFile(int roleIndex);
