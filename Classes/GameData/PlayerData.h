#pragma once

/// Which list of maps an endless run plays.
enum class AllSceneSec { None = -1, Normal = 1, Ladder, Contest, Versus, Vip };

namespace PlayMode {
enum : int { Normal = 0, Bonus = 3 };
}

/// The record of the current run: what is to be played, and what is carried into the bonus scene and the result.
/// It is not saved.
class PlayerData {
public:
    static constexpr int kFirstInfiniteSpeed = 8;

    static PlayerData* getInstance();

    /// Zeroes distance, score and health, and nothing else.
    void clearData();
    void setInfinite(bool endless, AllSceneSec mode);
    /// Every endless run, a restarted one too, begins at the first speed step with all scenery changes ahead. Filled
    /// only at launch, the queue and the step would be used up by the first run and every later one would keep its
    /// first landscape and speed.
    void rewindEndlessRun();

    AllSceneSec getSceneModeSelect() const { return m_nSceneModeSelect; }
    int GetCurKillEmenyCount() const { return m_nCurKillEmenyCount; }
    void SetCurKillEmenyCount(int kills) { m_nCurKillEmenyCount = kills; }
    int GetCurTouchCoinCount() const { return m_nCurTouchCoinCount; }
    void SetCurTouchCoinCount(int tens) { m_nCurTouchCoinCount = tens; }
    float GetCurSpeed() const { return m_fCurSpeed; }
    void SetCurSpeed(float speed) { m_fCurSpeed = speed; }

    int m_nDistance = 0;
    float m_fScore = 0;
    /// The run's speed on entering the bonus scene.
    float m_fSpeed = 0;
    int m_nHp = 0;
    int m_nMaxHp = 0;
    /// Of a level run, counted from 0.
    int m_nChapter = 0;
    int m_nSection = 0;
    bool m_bIsGuide = false;
    bool m_bIsInfinite = false;
    /// The map speed that the next change of scenery brings.
    int m_nInfiniteSpeed = kFirstInfiniteSpeed;
    /// A change of scenery is under way.
    bool m_bChangeBg = false;
    AllSceneSec m_nSceneModeSelect = AllSceneSec::None;
    /// Kept for the return from the bonus scene.
    float m_fSaveMapMoveSpeed = 0;
    float m_fSaveSpeed = 0;
    int m_nPlayMode = PlayMode::Normal;
    int m_nCurKillEmenyCount = 0;
    /// Tens of coins.
    int m_nCurTouchCoinCount = 0;
    float m_fCurSpeed = 7;
};
