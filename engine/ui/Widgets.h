#pragma once

#include "engine/render/Renderer.h"
#include "engine/scene/Node.h"

namespace engine {

/// A node that can be pressed while it is enabled and it and all its ancestors are visible.
class Widget : public Node {
public:
    void setOnClick(std::function<void(Node* sender)> handler);
    /// Does what a click does.
    void activate();
    bool isEnabled() const;
    void setEnabled(bool enabled);
    /// Not bright means drawn grey.
    void setBright(bool bright);
    /// On for buttons, check boxes, fields and scrolling views; off for images and panels.
    void setTouchEnabled(bool enabled);
    /// On by default. An enclosing scroll view follows a drag either way.
    void setSwallowsTouches(bool swallows);
};

// Pictures are named as for `Sprite`: a frame of a loaded sheet, or else a file.

class Button : public Widget {
public:
    /// Without a picture it is an invisible area of whatever size it is given.
    static Button* create(std::string_view picture = {}, std::string_view pressed = {}, std::string_view disabled = {});
    void setPictures(std::string_view picture, std::string_view pressed = {}, std::string_view disabled = {});
    void setSlice(Slice slice);
};

class CheckBox : public Widget {
public:
    bool isChecked() const;
    /// Does not call the handler.
    void setChecked(bool checked);
    void setOnToggle(std::function<void(CheckBox* sender, bool checked)> handler);
};

class ImageView : public Widget {
public:
    static ImageView* create(std::string_view picture = {});
    /// Takes the picture's size, unless the view was given one.
    void setPicture(std::string_view picture);
    void setSlice(Slice slice);
};

class LoadingBar : public Widget {
public:
    static LoadingBar* create(std::string_view picture, float percent = 0);
    float percent() const;
    void setPercent(float percent);
};

class TextField : public Widget {
public:
    const std::string& text() const;
    void setText(std::string_view text);
};

/// A plain container, placed by its bottom-left corner.
class Panel : public Widget {
public:
    static Panel* create(Size size = {});
    void setClipping(bool clip);
};

/// Its children live in an inner container that is at least as large as the view and starts at the top left.
class ScrollView : public Panel {
public:
    Node& inner();
    Size innerSize() const;
    void setInnerSize(Size size);
    void jumpToStart();
    void jumpToEnd();
};

class PageView : public Panel {
public:
    void insertPage(Node* page, int index);
    int pageCount() const;
    int currentPage() const;
    void scrollToPage(int index);
};

using MenuItem = Button;

/// A layer of buttons that can lay them out. It starts at the centre of the design area.
class Menu : public Node {
public:
    static Menu* create();
    /// In a row centred on the menu's position.
    void alignItemsInRow(float padding = 5);
};

/// A modal notice over whatever scene is showing.
void showMessageBox(std::string_view text, std::string_view title);

} // namespace engine
