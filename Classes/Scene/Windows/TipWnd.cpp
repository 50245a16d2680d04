/*
 * Shows a centred notice over a dimmer, with a single button that plays a click and removes it.
 * init gives the label a filler text, so the opener has to set the real one through setTip or
 * setTipByKey, as open does.
 */
#include "Scene/Windows/TipWnd.h"

#include "Scene/Common/Screen.h"

TipWnd* TipWnd::open(Node& parent, std::string_view key, int zOrder)
{
    TipWnd* window = parent.addChild(create(), zOrder);
    window->setTipByKey(key);
    return window;
}

bool TipWnd::init()
{
    setName("TipWnd");
    setAnchor(kAnchorCenter);
    swallowTouches(*this);
    Node& dimmer = *addDimmer(*this);
    const Vec2 middle = visibleSize().center();
    addSprite(dimmer, "buySureBg.png", middle - Vec2{0, 30});

    Button* confirm = dimmer.addChild(Button::create("busure.png"));
    // Measured from a third of the screen's height, not from the panel: on a screen 720 high the
    // button sits at y 170.
    confirm->setPosition({middle.x, visibleSize().height / 3 - 70});
    confirm->setOnClick([this](Node* sender) { onBuy(sender); });

    m_pTipLabel = dimmer.addChild(Label::create("1111", kTextFont, 36));
    m_pTipLabel->setAlignment(Align::Center, VerticalAlign::Center);
    m_pTipLabel->setArea({500, 80});
    // A tip too long for the panel is drawn smaller rather than spilling over its edge.
    m_pTipLabel->setShrinkToFit(true);
    m_pTipLabel->setTextColor({100, 255, 255});
    m_pTipLabel->setPosition(middle);
    return true;
}

void TipWnd::setTip(std::string_view text)
{
    // Null until init has built the label; a text set before that is dropped.
    if (m_pTipLabel)
        m_pTipLabel->setText(text);
}

void TipWnd::setTipByKey(std::string_view key)
{
    setTip(messageText(key));
}

void TipWnd::onBuy(Node*)
{
    playClickSound();
    removeFromParent();
}
