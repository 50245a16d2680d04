#pragma once

#include "engine/ui/Widget.h"

namespace engine {

class ImageView : public Widget {
public:
    static ImageView* create(std::string_view picture = {})
    {
        auto* view = make<ImageView>();
        view->setPicture(picture);
        return view;
    }
    /// Takes the picture's size, unless the view was given one.
    void setPicture(std::string_view picture) { showPicture(pictureNamed(picture)); }
};

} // namespace engine
