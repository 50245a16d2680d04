#pragma once

#include "Prelude.h"

/// The role's skill button. A touch asks the run layer for a rush, after which the button cools down.
class SkillEffectRush : public Sprite {
public:
    explicit SkillEffectRush(int role) : m_nSkillRole(role) {}
    static SkillEffectRush* create(int role) { return make<SkillEffectRush>(role); }
    bool init() override;

    /// How far a rush of the role's skill flies; 0 for a role without one.
    static int skillDistance(int role);

    /// From the press until the cool-down has ended.
    bool getSkillRushState() const { return m_bSkillRushState; }
    void addSkillEffectCountTime();

    // The run layer's frame loop drives these.
    int m_nSkillDistance = 0;
    float m_fSkillRun = 0;
    bool m_bSkillStart = false;
    bool m_bSkillOver = true;
    bool m_bRunRushing = false;
    bool m_bRunPaused = false;

private:
    void addSkillEffect();
    void skillEffectClick();
    void updateSkillEffect(float dt);
    void showUsable(bool usable);

    int m_nSkillRole;
    bool m_bSkillRushState = false;
    /// Seconds.
    int m_nCoolDown = 0;
    Layout* m_pSkillNode = nullptr;
    Timeline* m_pSkillTimeline = nullptr;
    Sprite* m_pSkillMask = nullptr;
    Label* m_pCoolDownLabel = nullptr;
};
