#pragma once

#include "Scene/Levels/Carousel.h"

/// The ring of the five chapters. When it comes to rest, it opens the section window of the one in front.
class Chapter : public Carousel {
public:
    Chapter() : Carousel(50, 1000) {}
    static constexpr std::string_view kName = "Chapter";

    static Chapter* create() { return make<Chapter>(); }
    bool init() override;

    bool onTouchBegan(const Touch& touch) override;
    void onTouchMoved(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;
    void onKeyReleased(Key key) override;

    /// Closes the section window and brings the next chapter (1) or the one before (-1) to the front.
    void turnBy(int chapters);
    /// Closes the section window and opens it anew, taking no touches meanwhile.
    void reopen();

private:
    void addMenuItem(Node* item);
    void updatePositionWithAnimation();
    void updatePositionWithAnimation2();
    void actionEndCallBack(float dt);
    void actionEndCallBack1(float dt);
    /// The index counts from 0.
    void chooseChopter(int index);
    void chooseChopterCallback(Node* window);
    void closeSectionWindow();

    Layer* m_pRing = nullptr;
    /// The chapter of item 0, counted from 0.
    int m_nFirstChapter = 0;
    bool m_bTouchLocked = false;
    bool m_bDragging = false;
};
