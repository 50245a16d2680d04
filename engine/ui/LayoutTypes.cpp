// The node types of a layout file. Each reads its fields once and returns what makes such a node.

#include "engine/render/ParticleEmitter.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Layout.h"
#include "engine/ui/LayoutFields.h"
#include "engine/ui/LayoutFile.h"
#include "engine/ui/Widgets.h"

namespace engine {
namespace {

// The words must stand in the order of the enum's values, as the position is cast to it. Left is
// the default.
Align readAlign(LayoutFields& fields)
{
    return fields.choice<Align>("align", {"left", "center", "right"});
}

NodeFactory readPlainNode(LayoutFields&)
{
    return Node::create;
}

NodeFactory readSprite(LayoutFields& fields)
{
    // The captures are evaluated while the file is being parsed, so a wrong field throws then. The
    // lambda owns their values and can run later and repeatedly, when `fields` is gone. The other
    // readers work the same way.
    return [picture = fields.text("image"), flipX = fields.get("flipX", false), flipY = fields.get("flipY", false),
            additive = fields.get("additive", false)] {
        Sprite* sprite = picture.empty() ? Sprite::create() : Sprite::create(picture);
        sprite->setFlipX(flipX);
        sprite->setFlipY(flipY);
        sprite->setBlend(additive ? Blend::Additive : Blend::Normal);
        return sprite;
    };
}

NodeFactory readImage(LayoutFields& fields)
{
    // Touch stays off for an image unless the file turns it on.
    return [picture = fields.text("image"), slice = fields.get<Slice>("slice"), touch = fields.get("touch", false)] {
        ImageView* view = ImageView::create(picture);
        view->setSlice(slice);
        view->setTouchEnabled(touch);
        return view;
    };
}

NodeFactory readButton(LayoutFields& fields)
{
    // No touch field is read here, so a button that has one in the file is refused for an unknown
    // field.
    return [picture = fields.text("image"), pressed = fields.text("pressed"), disabled = fields.text("disabled"),
            slice = fields.get<Slice>("slice")] {
        Button* button = Button::create(picture, pressed, disabled);
        button->setSlice(slice);
        return button;
    };
}

NodeFactory readCheckBox(LayoutFields& fields)
{
    return [off = fields.text("image"), on = fields.text("checkedImage"), checked = fields.get("checked", false)] {
        CheckBox* box = CheckBox::create(off, on);
        // `create` leaves the box unchecked; this picks the picture for the state in the file
        // without calling a handler.
        box->setChecked(checked);
        return box;
    };
}

NodeFactory readText(LayoutFields& fields)
{
    return [text = fields.text("text"), font = fields.text("font"), fontSize = fields.get("fontSize", kDefaultFontSize),
            color = fields.get("textColor", kWhite), outline = fields.get<TextOutline>("outline"),
            align = readAlign(fields), valign = fields.choice<VerticalAlign>("valign", {"top", "center", "bottom"}),
            shrink = fields.get("shrink", false), ellipsis = fields.get("ellipsis", false)] {
        // Created empty, so that the text goes in last, when font, colour, outline, alignment and
        // fitting are in place.
        Label* label = Label::create({}, font, fontSize);
        label->setTextColor(color);
        label->setOutline(outline.color, outline.width);
        label->setAlignment(align, valign);
        label->setShrinkToFit(shrink);
        label->setEllipsis(ellipsis);
        label->setText(text);
        return label;
    };
}

NodeFactory readBitmapText(LayoutFields& fields)
{
    // The size has no default here: if the file gives none, the label keeps the one it was created
    // with.
    return [text = fields.text("text"), font = fields.text("font"), fontSize = fields.find<float>("fontSize"),
            align = readAlign(fields)] {
        Label* label = Label::createWithBitmapFont(text, font);
        if (fontSize)
            label->setFontSize(*fontSize);
        label->setAlignment(align);
        return label;
    };
}

NodeFactory readDigits(LayoutFields& fields)
{
    // Just the first character of the field counts, so "A1" means 'A'. An empty text gives the
    // null character, which `operator[]` allows at the end of a string.
    return [text = fields.text("text"), picture = fields.text("image"), cell = fields.get<Size>("cell"),
            first = fields.get<std::string>("first", "0")[0]] {
        return Label::createWithDigits(text, picture, cell, first);
    };
}

NodeFactory readField(LayoutFields& fields)
{
    return [text = fields.text("text"), placeholder = fields.text("placeholder"), font = fields.text("font"),
            fontSize = fields.get("fontSize", kDefaultFontSize), color = fields.get("textColor", kWhite),
            align = readAlign(fields), maxLength = fields.get("maxLength", 0)] {
        TextField* field = TextField::create();
        field->setFont(font, fontSize);
        field->setTextColor(color);
        field->setAlignment(align);
        // Set ahead of the text, so the limit is already there when the text arrives.
        field->setMaxLength(maxLength);
        field->setPlaceholder(placeholder);
        field->setText(text);
        return field;
    };
}

NodeFactory readBar(LayoutFields& fields)
{
    // The percentage needs no check here, since `LoadingBar::setPercent` clamps it: 150 becomes
    // 100.
    return [picture = fields.text("image"), slice = fields.get<Slice>("slice"), percent = fields.get("percent", 0.0f)] {
        LoadingBar* bar = LoadingBar::create(picture, percent);
        bar->setSlice(slice);
        return bar;
    };
}

/// Whether a panel clips and takes touches is up to its class, unless the file says.
template <class PanelType>
auto readPanelOf(LayoutFields& fields)
{
    // The lambda returns `PanelType*` and not `Node*`, which lets `readScroll` go on to set what a
    // scroll view adds.
    return [picture = fields.text("image"), slice = fields.get<Slice>("slice"), fill = fields.find<Color>("fill"),
            clip = fields.find<bool>("clip"), touch = fields.find<bool>("touch")] {
        auto* panel = make<PanelType>();
        panel->setPicture(picture);
        panel->setSlice(slice);
        if (fill)
            panel->setFill(*fill);
        // If the file says nothing, the panel is given back its own current value, so the defaults
        // stay with the class and may differ between panel types.
        panel->setClipping(clip.value_or(panel->isClipping()));
        panel->setTouchEnabled(touch.value_or(panel->isTouchEnabled()));
        return panel;
    };
}

NodeFactory readPanel(LayoutFields& fields)
{
    return readPanelOf<Panel>(fields);
}

NodeFactory readScroll(LayoutFields& fields)
{
    // Making the inner factory in the capture also takes the panel's fields, so a scroll accepts
    // those besides the three read here.
    return [makeView = readPanelOf<ScrollView>(fields), innerSize = fields.get<Size>("innerSize"),
            direction = fields.choice<Direction>("direction", {"vertical", "horizontal"}),
            snapStep = fields.get("snapStep", 0.0f)] {
        ScrollView* view = makeView();
        view->setDirection(direction);
        view->setInnerSize(innerSize);
        view->setSnapStep(snapStep);
        return view;
    };
}

NodeFactory readPages(LayoutFields& fields)
{
    return readPanelOf<PageView>(fields);
}

NodeFactory readParticles(LayoutFields& fields)
{
    return [file = fields.text("file")] {
        Node* emitter = ParticleEmitter::create(file);
        // A factory must not give null, so an emitter that could not be created becomes a plain
        // node. Its name, position and children still work.
        return emitter ? emitter : Node::create();
    };
}

NodeFactory readNestedLayout(LayoutFields& fields)
{
    // The nested file is read when the node is made, not when the outer file is parsed. If it is
    // damaged, the outer layout still loads, with an empty layout in this place.
    return [file = fields.text("file")] {
        Layout* layout = Layout::load(file);
        // Merely a default: an anchor in the recipe is set afterwards by `NodeRecipe::make` and
        // replaces it.
        layout->setAnchor(kAnchorCenter);
        // The nested layout plays on its own timeline, apart from that of the layout around it.
        layout->timeline().playLooping();
        return layout;
    };
}

// A new type needs a reader and a row here. Names must match exactly, upper and lower case
// included, as in "bitmapText".
constexpr std::pair<std::string_view, NodeFactory (*)(LayoutFields&)> kNodeTypes[]{
    {"node", readPlainNode}, {"sprite", readSprite},         {"image", readImage},
    {"button", readButton},  {"checkbox", readCheckBox},     {"text", readText},
    {"digits", readDigits},  {"bitmapText", readBitmapText}, {"field", readField},
    {"bar", readBar},        {"panel", readPanel},           {"scroll", readScroll},
    {"pages", readPages},    {"particles", readParticles},   {"layout", readNestedLayout}};

} // namespace

NodeFactory readNodeType(std::string_view type, LayoutFields& fields)
{
    for (const auto& [name, read] : kNodeTypes) {
        if (name == type)
            return read(fields);
    }
    // Thrown inside the `try` of `readNode`, so the message gets the path to the node in front.
    throw LayoutError("unknown type \"" + std::string(type) + '"');
}

} // namespace engine
