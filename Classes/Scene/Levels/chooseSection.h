#pragma once

#include "Prelude.h"
#include "Scene/Common/MenuParts.h"

/// One chapter's sections, or its lock; and the speed dialog from which a section is started.
class chooseSection : public Layer, private StartButtonEffects {
public:
    /// The chapter counts from 1.
    explicit chooseSection(int chapter) : ChapterID(chapter) {}
    static constexpr std::string_view kName = "chooseSection";

    static chooseSection* create(int chapter) { return make<chooseSection>(chapter); }
    bool init() override;
    void onExit() override;

    const int ChapterID;

private:
    int levelId(int section) const;

    // chooseSection.cpp
    void buildLockView();
    void buildSectionView();
    void openSection(Widget& button, int section);
    int unlockPrice() const;
    void unlockChapterCallback(Node* sender);
    void onLeftDown(Node* sender);
    void onRightDown(Node* sender);
    void turnCarousel(int chapters);

    // chooseSectionSpeed.cpp
    void Gofighting(Node* sender);
    void chooseSpeed(Node* sender);
    void showSpeed(int step);
    void closefightingUI(Node* sender);
    void closeSpeedDialog();
    void start(Node* sender);
    void reportStart() const;

    /// A child of the running scene while it is open, which goes when this window does: its buttons call this one.
    Node* m_pSpeedDialog = nullptr;
    int m_nSection = 0;
    int m_nSpeedStep = 0;
};
