#pragma once

#include "Scene/Levels/Carousel.h"

/// A small ring of three buttons. No screen shows it.
class shopLayer : public Carousel {
public:
    shopLayer() : Carousel(0, 0) {}
    static shopLayer* create() { return make<shopLayer>(); }
    bool init() override;

    bool onTouchBegan(const Touch& touch) override;
    void onTouchMoved(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;

private:
    void settle();
    void highlightCurrent(bool highlighted);

    MenuItem* m_pCurrent = nullptr;
};
