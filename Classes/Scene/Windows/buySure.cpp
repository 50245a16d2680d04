/*
 * Builds a panel over a dimmer and wires two buttons: the layout's own one plays a click and
 * leaves the window up, while the close button added in code also removes it.
 */
#include "Scene/Windows/buySure.h"

#include "Scene/Common/Screen.h"

bool buySure::init()
{
    addDimmer(*this, 150);
    Layout& layout = addLayout(*this, "res/csb/buySure.csb", 1);
    layout.setAnchor(kAnchorCenter);
    layout.setPosition(visibleSize().center());
    onClick(layout, "Image_4/Button_buy", this, &buySure::buy);

    Button* close = layout.addChild(Button::create("btnGiftOut.png"));
    close->setPosition({1180, 510});
    close->setOnClick([this](Node* sender) { closeUI(sender); });
    return true;
}

void buySure::buy(Node*)
{
    playClickSound();
}

void buySure::closeUI(Node*)
{
    playClickSound();
    removeFromParent();
}
