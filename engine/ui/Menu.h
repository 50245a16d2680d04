#pragma once

#include "engine/ui/Button.h"

namespace engine {

using MenuItem = Button;

/// A layer of buttons that can lay them out. It starts at the centre of the design area.
class Menu : public Node {
public:
    Menu();
    static Menu* create() { return make<Menu>(); }

    /// In a row centred on the menu's position.
    void alignItemsInRow(float padding = 5);
};

} // namespace engine
