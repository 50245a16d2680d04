#pragma once

#include "Config/RoleConfig.h"
#include "Prelude.h"

/// A speech bubble that voices a random line of a role and reveals its text three bytes, one "character", at a time.
class SayTips : public Sprite {
public:
    SayTips(int role, RoleConfig::MySound kind);
    static SayTips* create(int role, RoleConfig::MySound kind) { return make<SayTips>(role, kind); }

    /// Shows the bubble and takes the role's lines of that kind.
    void resetRole(int role, RoleConfig::MySound kind);
    void randSay();

private:
    void layOut(const std::string& text);
    void displaySay(float dt);
    void visibleSay();
    void callVisibleSayAfter(float seconds);

    static inline Dictionary gDictionary;

    /// Each entry is a text key, a colon and a sound file.
    std::vector<std::string> m_pSayArray;
    RoleConfig::MySound m_nSoundKind{};
    int m_nSayCount = 0;
    int m_nCharCount = 0;
    int m_nShowCount = 0;
    int m_nLineWidth = 0;
    int m_nLineHeight = 24;
    int m_nLastIndex = -1;
    Label* m_pCurLabel = nullptr;
    Label* m_pLabel1 = nullptr;
    Label* m_pLabel2 = nullptr;
};
