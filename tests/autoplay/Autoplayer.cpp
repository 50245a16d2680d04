/*
 * Steers the runner by simulating it ahead and sending touches for the taps that the simulation
 * approves. Once a frame `play` checks whether the stored plan still fits the live run, searches
 * afresh if not, and carries out the step at the front of the queue. `Search` goes depth first
 * through `Forecast::advance`, and each step keeps the state expected before it, which the
 * staleness check compares. Real touches and new plans share `m_framesUntilTap`, so both keep the
 * same pause.
 */
#include "tests/autoplay/Autoplayer.h"

#include "tests/support/GameSession.h"

#include <unordered_set>

namespace {

constexpr int kHorizon = 80;
constexpr int kLongestPlan = 220;
constexpr int kFramesPerPlan = 12;

/// Looks for taps that leave the runner standing on the ground at the horizon, each as late as it can be.
class Search {
public:
    Search(const Forecast& forecast, Nerve nerve) : m_forecast(forecast), m_nerve(nerve) {}

    /// Reports the steps that it found from the last to the first.
    bool from(const Outlook& runner, const std::function<void(Tap, const Outlook&)>& report)
    {
        // A jump count of 0 rules out standing on an obstacle's top, and a negative drift means
        // that something is pushing the runner back.
        const bool isSettled = runner.isStanding && runner.jumpCount == 0 && runner.drift >= 0;
        if ((runner.frame >= kHorizon && isSettled) || runner.frame >= kLongestPlan ||
            (m_forecast.isPastTheKnownMap(runner) && runner.position.y >= 160))
            return true;
        // The frame is part of the fingerprint, so a repeat is not a loop but a state that another
        // order of taps reached and found hopeless.
        if (!m_seen.insert(fingerprint(runner)).second)
            return false;
        // Waiting is tried first, and a tap only once every way on from waiting has failed; this
        // is what makes taps late.
        for (const Tap tap : {Tap::None, Tap::Attack, Tap::Jump}) {
            if (Outlook next = runner; m_forecast.advance(next, tap, m_nerve) && from(next, report)) {
                report(tap, runner);
                return true;
            }
        }
        return false;
    }

private:
    static std::size_t fingerprint(const Outlook& runner)
    {
        std::size_t hash = runner.gone.to_ullong();
        for (const int part :
             {runner.frame, static_cast<int>(runner.scrolled + runner.position.x), static_cast<int>(runner.position.y),
              static_cast<int>(runner.vy), runner.jumpCount, runner.framesUntilTap, int{runner.canWallJump}})
            hash = hash * 1'000'003 + static_cast<std::size_t>(part);
        return hash;
    }

    const Forecast& m_forecast;
    Nerve m_nerve;
    std::unordered_set<std::size_t> m_seen;
};

bool shows(Node& node, std::string_view name)
{
    return node.name() == name ||
           std::ranges::any_of(node.children(), [name](Node* inner) { return shows(*inner, name); });
}

} // namespace

bool Autoplayer::isRunOver()
{
    const GamePlayScene* run = GamePlayScene::current();
    return !run || run->m_bGameOver || (run->m_bPauseRun && run->m_pPlayer->m_nBlood <= 0);
}

bool Autoplayer::playOut(GameSession& game, float seconds)
{
    game.waitFor([] { return GamePlayScene::current() != nullptr; });
    return game.waitFor([this] { return play(), isRunOver(); }, seconds);
}

void Autoplayer::play()
{
    m_framesUntilTap = std::max(m_framesUntilTap - 1, 0);
    const GamePlayScene* run = GamePlayScene::current();
    if (run && run->m_nGuideStep != NewGuide::None)
        return followGuide(*run);
    if (!run || run->m_bPauseRun || run->m_bIsNewbieRun || run->m_fRushDistance > 0)
        return m_plan.clear();

    // If no nerve finds a way, the plan stays empty, nothing is touched, and the next frame
    // searches again.
    if (isPlanStale(*run))
        plan(*run);
    ++m_planAge;
    if (m_plan.empty())
        return;
    // Must come before the step is popped, since it counts the frames to the next tap from the
    // front of the plan.
    if (m_measuredWindow > 0)
        measure(*run);
    touch(m_plan.front().tap);
    m_plan.pop_front();
}

void Autoplayer::followGuide(const GamePlayScene& run)
{
    if (m_framesUntilTap == 0 && shows(*runningScene(), "guideButtonArrow"))
        touch(run.m_nGuideStep == NewGuide::Jump ? Tap::Jump : Tap::Attack);
}

bool Autoplayer::isPlanStale(const GamePlayScene& run) const
{
    // A new missile is unknown to the old plan, so a changed count forces a new one.
    if (m_plan.empty() || m_planAge >= kFramesPerPlan || run.m_vecMissiles.size() != m_missilesPlannedFor)
        return true;
    const Outlook& expected = m_plan.front().expected;
    return (run.m_pPlayer->position() - expected.position).length() > 0.5f ||
           std::abs(run.m_fSpeed - expected.speed) > 0.01f || run.m_pPlayer->m_fVy != expected.vy;
}

void Autoplayer::plan(const GamePlayScene& run)
{
    m_plan.clear();
    m_planAge = 0;
    m_missilesPlannedFor = run.m_vecMissiles.size();
    const Forecast forecast(run);
    // Each nerve needs a search of its own, because states that failed under a stricter one may
    // pass now. A failed search reports nothing, so the plan is still empty for the next.
    for (const Nerve nerve : {Nerve::Careful, Nerve::Daring, Nerve::Desperate}) {
        if (Search(forecast, nerve).from(forecast.now(m_framesUntilTap), [this](Tap tap, const Outlook& before) {
                m_plan.push_front({tap, before});
            }))
            return;
    }
}

void Autoplayer::measure(const GamePlayScene& run)
{
    const auto next = std::ranges::find_if(m_plan, [](const Step& step) { return step.tap != Tap::None; });
    // With a measured window of 6, counting starts when the jump is fewer than 12 steps away.
    const bool isJumpNear =
        next != m_plan.end() && next->tap == Tap::Jump && next - m_plan.begin() < 2 * m_measuredWindow;
    // After a rush the runner comes down wherever it happens to be.
    if (!isJumpNear || !run.m_pPlayer->isOnGround() || run.m_nPostRushFrames > 0) {
        m_window = 0;
        return;
    }

    const Forecast forecast(run);
    // Tries the jump in this state, then asks whether any way on from it reaches the horizon.
    const auto jumpWorks = [&](Outlook runner) {
        return forecast.advance(runner, Tap::Jump, Nerve::Daring) &&
               Search(forecast, Nerve::Daring).from(runner, [](auto...) {});
    };
    // Counts the frames in a row in which jumping at once would do; one failure starts the count
    // again.
    m_window = jumpWorks(forecast.now(0)) ? m_window + 1 : 0;
    if (next != m_plan.begin())
        return;
    // The plan keeps a margin, so a later jump may do as well.
    for (Outlook later = forecast.now(0);
         m_window < m_narrowestWindow && forecast.advance(later, Tap::None, Nerve::Daring) && jumpWorks(later);)
        ++m_window;
    if (m_window < m_narrowestWindow) {
        m_narrowestWindow = m_window;
        m_narrowestWindowDistance = run.m_pPlayer->m_fRunDistance;
    }
}

void Autoplayer::touch(Tap tap)
{
    if (tap == Tap::None)
        return;
    const Vec2 button{tap == Tap::Attack ? 100 : visibleSize().width - 120, 75};
    director().events().touchBegan(0, button);
    director().events().touchEnded(0, button);
    m_framesUntilTap = Forecast::kFramesBetweenTaps;
}
