#pragma once

// Pieces that the title, the pre-run screen, the chapters and the result floor share.

#include "Scene/Common/Screen.h"

/// What a button that opens a pop-up does: nothing while one is open, otherwise a click and the window.
template <class Window>
void openPopUp(Node& screen, Node& parent)
{
    if (isWindowOpen(screen))
        return;
    playClickSound();
    addModal(parent, Window::create());
}

Sprite& addMenuBackdrop(Node& screen);
void addPetals(Node& screen);
void addClouds(Node& parent, int zOrder);
/// The looping figure of a role, at the size that the pre-run screen and the result floor show it.
Layout& addRoleFigure(Node& parent, int roleIndex, Vec2 position, int zOrder);
/// Replaces what the holder shows by a number in one of the digit styles, and returns the number.
Node& showNumber(Node& holder, int value, int style);

/// What the chosen role, ride, pet and companion add, in percent.
struct SelectionBonus {
    float score = 0;
    float coins = 0;

    static SelectionBonus current();
    void show(Label& scoreLabel, Label& coinLabel) const;
};

Label* addBonusLabel(Node& parent, Vec2 position);

/// The gleam over a start button, which the pre-run screen and the speed dialog share: every
/// `kStartButtonGleamSeconds` the lower part plays, then the upper part and the ring of light.
class StartButtonEffects {
protected:
    /// How often the gleam passes.
    static constexpr float kStartButtonGleamSeconds = 4.5f;

    /// Adds the three parts to the button, of which only the lower one has played, and times the passes on `screen`.
    void addStartButtonEffects(Node& screen, Node& button);
    /// Stops the passes and forgets the parts, which went with their button.
    void removeStartButtonEffects(Node& screen);
    void StartBtnEffect(float dt);
    void FinishStartDownCallback();

    Layout* m_pStartDownNode = nullptr;
    Layout* m_pStartUpNode = nullptr;
    Layout* m_pStartLightNode = nullptr;
    Timeline* m_pStartDownAction = nullptr;
    Timeline* m_pStartUpAction = nullptr;
    Timeline* m_pStartLightAction = nullptr;

    ~StartButtonEffects() = default;
};
