/*
 * Builds a modal notice from labels, flat fills and a disc picture computed in memory, and hangs
 * it in the director's overlay. The constructor stacks the button, the text and the title upwards,
 * with the card's height as the running mark of where the next one goes, so the order of those
 * calls is the layout. Plates paint the card and the button from their parent's size at the time
 * of drawing. The box takes touches and keys for itself and closes by removing itself from its
 * parent.
 */
#include "engine/ui/MessageBox.h"

#include "engine/render/Image.h"
#include "engine/scene/Director.h"
#include "engine/text/Label.h"
#include "engine/ui/Button.h"

#include <algorithm>

namespace engine {
namespace {

constexpr Color kInk{0x2b, 0x1d, 0x4a};
constexpr Color kCream{0xff, 0xf4, 0xdc};
constexpr Color kLightGold{0xff, 0xf0, 0x9a};
constexpr Color kGold{0xff, 0xc9, 0x33};
constexpr Color kDarkGold{0xef, 0x8b, 0x17};
constexpr Color kViolet{0x6b, 0x46, 0xd2};
constexpr Color kDimmer = kInk.withAlpha(170);

constexpr float kCardWidth = 640;
constexpr float kPadding = 44;
constexpr float kGap = 22;
constexpr float kTallestText = 320;
constexpr Size kButtonSize{200, 72};
constexpr int kDiscRadius = 48;

/// One of the rounded rectangles that, laid over each other, make up the card or the button.
struct Coat {
    Color color;
    float inset = 0;
    /// Further inset at the bottom, where the coat below then shows as shade.
    float lift = 0;
};

/// Made here, since the box must be able to tell of missing pictures.
SpriteFrame* makeDisc()
{
    // One pixel of margin on each side leaves room for the soft rim: 2 * 48 + 2 = 98.
    constexpr int kSide = 2 * kDiscRadius + 2;
    Image image(kSide, kSide);
    for (int y = 0; y < kSide; ++y) {
        for (int x = 0; x < kSide; ++x) {
            const float distance = (Vec2{x + 0.5, y + 0.5} - Size{kSide, kSide}.center()).length();
            // Full up to a distance of 48, nothing from 49.5 on, and a straight fade between: at
            // 48.75 the cover is 0.5 and the alpha 127.
            const float cover = std::clamp((kDiscRadius + 1.5f - distance) / 1.5f, 0.0f, 1.0f);
            image.set(x, y, kWhite.withAlpha(static_cast<std::uint8_t>(255 * cover)));
        }
    }
    return SpriteFrame::create(Texture::create(image), {0, 0, kSide, kSide});
}

/// Painted behind a node's other children, at that node's size.
class Plate : public Node {
public:
    Plate(SpriteFrame* disc, float radius, std::vector<Coat> coats)
        : m_disc(disc), m_radius(radius), m_coats(std::move(coats))
    {
        setZOrder(-1);
    }

protected:
    void draw(Renderer& renderer, const Transform& toWorld) override
    {
        constexpr Slice kCorners{kDiscRadius, kDiscRadius, kDiscRadius, kDiscRadius};
        for (const auto& [color, inset, lift] : m_coats) {
            // Shrinks the disc's corners to the radius left after the inset: 42 with an inset of 4
            // gives 38 / 48. The size is divided by the same scale when drawn, so the coat keeps
            // its full extent.
            const float scale = (m_radius - inset) / kDiscRadius;
            // The lift comes off the height and raises the bottom edge, so the top edge stays at
            // the inset.
            const Size size{parent()->width() - 2 * inset, parent()->height() - 2 * inset - lift};
            renderer.drawPicture(*m_disc, toWorld * Transform{scale, 0, 0, scale, inset, inset + lift},
                                 {{}, size * (1 / scale)}, {.color = color * displayedColor(), .slice = kCorners});
        }
    }

private:
    RefPtr<SpriteFrame> m_disc;
    float m_radius;
    std::vector<Coat> m_coats;
};

Label* makeParagraph(std::string_view text, std::string_view font, float fontSize, Color color)
{
    Label* label = Label::create(text, font, fontSize);
    label->setTextColor(color);
    label->setAlignment(Align::Center, VerticalAlign::Center);
    label->setArea({kCardWidth - 2 * kPadding, 0});
    // Measured with just the width fixed. A taller text is held to 320 and shrunk into it, which
    // bounds the card's height.
    if (label->height() > kTallestText) {
        label->setArea({label->width(), kTallestText});
        label->setShrinkToFit(true);
    }
    return label;
}

class MessageBox : public Node {
public:
    MessageBox(std::string_view text, std::string_view title) : m_card(addChild(Node::create()))
    {
        setName("messageBox");
        SpriteFrame* disc = makeDisc();
        m_card->setName("card");
        m_card->setAnchor(kAnchorCenter);
        // The first bottom edge is at 44 - 11 = 33. The button, 72 high, then gets its centre at
        // 69 and takes the card to 33 + 72 + 22 = 127, where the text begins.
        m_card->setSize({kCardWidth, kPadding - kGap / 2});
        // Coats are painted in list order, each over those before it. The plate may be added
        // before the card has its final height, since it reads that when drawing.
        m_card->addChild(make<Plate>(
            disc, 42, std::vector<Coat>{{kInk}, {kDarkGold, 4}, {kGold, 4, 4}, {kInk, 13, 2}, {kViolet, 16, 2}}));
        stack("ok", makeButton(disc));
        stack("text", makeParagraph(text, kTextFont, 28, kCream));
        if (!title.empty())
            stack("title", makeParagraph(title, kTitleFont, 36, kLightGold))->setOutline(kInk, 4);
        // The last node left a gap of 22 above itself, which this widens to the full padding of
        // 44.
        m_card->setSize({kCardWidth, m_card->height() + kPadding - kGap});

        listenForTouches({.began = [](const Touch&) { return true; }, .swallows = true});
        listenForKeys({.released = [this](Key key) { keyReleased(key); }, .swallows = true});
        scheduleUpdate();
        coverDesignArea();
        setReachedEdges(Edges::all());
    }

    // The box outlasts scenes, and they differ in size.
    void update(float) override { coverDesignArea(); }

protected:
    void draw(Renderer& renderer, const Transform& toWorld) override
    {
        renderer.fillRect(toWorld, {{}, size()}, kDimmer);
    }

private:
    void coverDesignArea()
    {
        setSize(visibleSize());
        m_card->setPosition(size().center());
    }

    void keyReleased(Key key)
    {
        if (key == Key::Back || key == Key::Enter)
            removeFromParent();
    }

    Button* makeButton(SpriteFrame* disc)
    {
        Button* button = Button::create();
        button->setSize(kButtonSize);
        button->setOnClick([this](Node*) { removeFromParent(); });
        button->addChild(make<Plate>(disc, 28, std::vector<Coat>{{kInk}, {kDarkGold, 4}, {kGold, 4, 7}}));
        Label* caption = button->addChild(Label::create("OK", kTitleFont, 34));
        caption->setOutline(kInk, 3.5f);
        // The gold coat spans 11 to 68 of the button's height of 72, with its middle at 39.5, so
        // the caption sits above the button's own centre of 36.
        caption->setPosition(kButtonSize.center() + Vec2{0, 4});
        return button;
    }

    /// Puts the node on top of those before it, and makes the card taller.
    template <class T>
    T* stack(std::string_view name, T* node)
    {
        // The node's height must be final by now, since its place and the card's growth are taken
        // from it once.
        node->setName(name);
        node->setPosition({kCardWidth / 2, m_card->height() + node->height() / 2});
        m_card->setSize({kCardWidth, m_card->height() + node->height() + kGap});
        return m_card->addChild(node);
    }

    Node* m_card;
};

} // namespace

void showMessageBox(std::string_view text, std::string_view title)
{
    director().overlay().addChild(make<MessageBox>(text, title));
}

} // namespace engine
