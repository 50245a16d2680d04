/*
 * Turns touches into attacks and jumps and decides which of them the runner may carry out.
 * onTouchBegan picks att or jump by the side touched; jump counts the press and passes it to
 * performJump, which checks the count against the role's allowance. Guide steps, pause, game over
 * and rush each block part of this path.
 */
#include "GamePlay/GamePlayScene.h"

#include "Config/RideConfig.h"
#include "GameData/GameData.h"

namespace {

/// Touches up to here attack; the rest of the screen jumps.
constexpr int kAttackZoneWidth = 400;
constexpr float kLowestJumpHeight = 60;
/// So long off the ground, the runner is granted a fresh series of jumps.
constexpr float kStuckInAirSeconds = 4;
constexpr int kMostJumps = 4;
// Far enough below zero that the next 100 presses, counting from -99 to 0, bring no jump unless
// the count is reset first.
constexpr int kJumpsLocked = -100;

void showPressed(Sprite& normal, Sprite& down, bool pressed)
{
    normal.setVisible(!pressed);
    down.setVisible(pressed);
}

// The first jump is silent, so this gets 2, 3 or 4. The fourth jump has its own split of the roles
// between the two voices.
void playJumpVoice(int jump)
{
    const int role = RideConfig::getRoleId();
    const bool isGirl = jump == kMostJumps ? role != 4 : role == 3 || role == 5;
    GameData::getInstance()->playSound(isGirl ? "m_second_jump_girl.mp3" : "m_second_jump_boy.mp3");
}

} // namespace

bool GamePlayScene::onTouchBegan(const Touch& touch)
{
    if (m_bPauseRun)
        return true;
    // The fraction is cut off first, so 400.9 still attacks and 401 jumps.
    if (std::trunc(touch.location.x) <= kAttackZoneWidth)
        att(nullptr);
    else
        jump(nullptr);
    return true;
}

void GamePlayScene::onTouchEnded(const Touch& /*touch*/)
{
    // Releases both buttons, so it need not know which one the touch had pressed.
    showPressed(*m_pAttBtn, *m_pAttBtnDown, false);
    showPressed(*m_pJumpBtn, *m_pJumpBtnDown, false);
}

void GamePlayScene::jump(Node* /*sender*/)
{
    // In a newbie run one jump is accepted per jump step, because the step is cleared right after.
    if (m_bIsNewbieRun && m_nGuideStep != NewGuide::Jump)
        return;
    m_nGuideStep = NewGuide::None;
    if ((m_bWin && !m_pPlayer->isVisible()) || m_pPlayer->y() < kLowestJumpHeight)
        return;

    if (m_fAirTime > kStuckInAirSeconds) {
        m_fAirTime = 0;
        m_pPlayer->m_nJumpCount = 0;
    }
    // Counted before the pause and game over test, and performJump relies on the new value: 1
    // means the first jump.
    ++m_pPlayer->m_nJumpCount;
    showPressed(*m_pJumpBtn, *m_pJumpBtnDown, true);
    if (!m_bGameOver && !m_bPauseRun)
        performJump();
}

void GamePlayScene::performJump()
{
    PlayerSprite& runner = *m_pPlayer;
    const auto leap = [&](Action animation) {
        runner.m_fVy = kJumpSpeed;
        runner.playJumpAction(std::move(animation));
    };
    // A leap off a wall or obstacle skips the count and rush checks below. When the first flag is
    // set, the second is left untouched for a later press.
    if (std::exchange(m_bWallJump, false) || std::exchange(m_bObjBlocked, false))
        return leap(runner.getJumpAction());

    const int count = runner.m_nJumpCount;
    if (count > kMostJumps && !runner.isGiant())
        runner.m_nJumpCount = kJumpsLocked;
    // The first two roles jump twice, the third three times and the others four.
    const int allowed = runner.isGiant() ? 2 : std::clamp(runRoleIndex(), 1, kMostJumps - 1) + 1;
    // Also refuses a jump whose own action is still running on the runner.
    if (count < 1 || count > allowed || m_bIsRush || runner.hasAction(ActionTag::Jump1 + count - 1))
        return;

    switch (count) {
    case 1:
        return leap(runner.getJumpAction());
    case 2:
        leap(runner.getJump2Action());
        break;
    case 3:
        leap(runner.getJump3Action());
        break;
    default:
        leap(runner.getJump4Action());
    }
    playJumpVoice(count);
}

void GamePlayScene::att(Node* /*sender*/)
{
    if (m_bWin || !m_pPlayer->isVisible())
        return;
    // The guide lets attacks through in its other steps, and the accepted attack ends the step.
    if (m_bIsNewbieRun && (m_nGuideStep == NewGuide::None || m_nGuideStep == NewGuide::Jump))
        return;
    m_nGuideStep = NewGuide::None;
    showPressed(*m_pAttBtn, *m_pAttBtnDown, true);
    if (m_bGameOver || m_bPauseRun || m_bIsRush)
        return;
    m_bAttPressed = true;
    m_pPlayer->attEffect();
}
