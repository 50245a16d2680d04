/*
 * Builds the opening screen in `initUI` and then lets a timer and action callbacks drive it. Each
 * figure flies from the centre to its place, and its last step calls `goActions`, which starts its
 * endless float. `onEnter` sets a separate timer for the flourish, whose last frame reveals the
 * prompt. A touch waits for none of this and moves on at once, unless the exit dialog is open.
 */
#include "Loading/login.h"

#include "GameData/GameData.h"
#include "Loading/GameLoading.h"
#include "Scene/Common/Screen.h"
#include "Scene/Windows/exitGame.h"

namespace {

constexpr std::string_view kPromptName = "startGame";
constexpr Vec2 kPromptPlace{640, 80};
constexpr float kPromptFadeOutSeconds = 1.2f;
constexpr float kPromptFadeInSeconds = 1;
/// The flourish before the prompt, from the time the screen is shown.
constexpr float kStartEffectDelay = 2.5f;
constexpr float kStartEffectHeight = 75;
constexpr float kMusicVolume = 0.5f;

constexpr float kEntranceDelay = 0.3f;
constexpr float kEntranceSeconds = 0.7f;
constexpr float kFlashScale = 6;
constexpr std::uint8_t kFlashOpacity = 150;
constexpr float kFlashFadeSeconds = 0.01f;

constexpr float kFloatSecondsStep = 0.2f;
constexpr float kFloatShrink = 0.05f;
constexpr float kFloatRise = 20;

struct Entrance {
    std::string_view figure;
    Vec2 place;
    float scale = 1;
};
constexpr std::array kEntrances{
    Entrance{"p5", {640, 360}},       Entrance{"p1", {382, 203}}, Entrance{"p2", {860, 203}},
    Entrance{"p3", {823, 570}, 0.8f}, Entrance{"p4", {431, 557}},
};

} // namespace

Scene* login::scene()
{
    useMenuResolution();
    return sceneWith(create());
}

bool login::init()
{
    setName("login");
    initUI();
    return true;
}

void login::initUI()
{
    // The caches are emptied before the sheet is loaded; in the other order its frames would be
    // thrown away again.
    spriteFrames().clear();
    textures().clear();
    spriteFrames().addSheet("zhongyaotishi_hetu.plist");
    m_pRoot = &addLayout(*this, "res/csb/login.csb");
    // The pets walk in from past the window's left edge, wherever that lies, and out past its right one.
    addLoopingEffect(m_pRoot->child("bg"), "res/csb/runMove.csb", {}, 1).setShownPastDesignArea(true);

    Sprite& prompt = addSprite(*this, "startGame.png", kPromptPlace);
    prompt.setName(kPromptName);
    // The fading loop is started while the prompt is still hidden, so revealing it later takes no
    // more than a change of visibility.
    prompt.setVisible(false);
    prompt.runAction(forever(sequence(fadeOut(kPromptFadeOutSeconds), fadeIn(kPromptFadeInSeconds))));

    flyFiguresIn();
    setTouchEnabled(true);
    setKeypadEnabled(true);
}

void login::flyFiguresIn()
{
    for (const auto& [name, place, scale] : kEntrances) {
        Node& figure = m_pRoot->child(name);
        figure.setPosition(kMenuDesignSize.center());
        figure.runAction(sequence(
            delay(kEntranceDelay),
            together(moveTo(kEntranceSeconds, place), scaleTo(kEntranceSeconds, scale), fadeIn(kEntranceSeconds)),
            call(this, &login::goActions)));
    }
    Node& flash = m_pRoot->child("p10");
    // The flash reaches its full size after 0.3 + 0.7 = 1 second, just as the figures land, and is
    // then gone almost at once.
    flash.runAction(sequence(delay(kEntranceDelay),
                             together(scaleTo(kEntranceSeconds, kFlashScale), fadeTo(kEntranceSeconds, kFlashOpacity)),
                             fadeOut(kFlashFadeSeconds)));
}

void login::goActions(Node* figure)
{
    // Adds before use, so the five figures get 2.2, 2.4, 2.6, 2.8 and 3 seconds for each half of
    // their float. The scale read below is the one the entrance ended on, so this must run after
    // that step.
    m_fFloatSeconds += kFloatSecondsStep;
    action(figure, figure->scaleX(), figure->scaleY(), m_fFloatSeconds);
}

// The loop shrinks the figure by 0.05 while it rises by 20, then undoes both: p3 goes from 0.8 to
// 0.75 and back. The two moves are relative and must cancel out, or the figure would wander
// further with each round.
void login::action(Node* figure, float scaleX, float scaleY, float seconds)
{
    figure->runAction(forever(sequence(
        together(scaleTo(seconds, scaleX - kFloatShrink, scaleY - kFloatShrink), moveBy(seconds, {0, kFloatRise})),
        together(scaleTo(seconds, scaleX, scaleY), moveBy(seconds, {0, -kFloatRise})))));
}

void login::onEnter()
{
    scheduleOnce(&login::ShowStartEffect, kStartEffectDelay);
    if (GameData::getInstance()->isOpenMusic()) {
        audio().playMusic(kRunMusic, true);
        audio().setMusicVolume(kMusicVolume);
    }
    Layer::onEnter();
}

void login::ShowStartEffect(float)
{
    Layout& effect =
        addOneShotEffect(*this, "res/csb/zhongyaotishi_texiao.csb", {visibleSize().width / 2, kStartEffectHeight});
    effect.timeline().setOnLastFrame([this] { FinishStartEffectCallback(); });
}

void login::FinishStartEffectCallback()
{
    // The prompt is found by name, so `initUI` has to have named it first.
    child(kPromptName).setVisible(true);
}

bool login::onTouchBegan(const Touch&)
{
    if (!isWindowOpen(*this, ExitDialogTag))
        director().replaceScene(GameLoading::preLoadScene(LoadMode::Title));
    return true;
}

void login::onKeyReleased(Key key)
{
    if (key == Key::Back)
        exitGame::open(*this);
}

void login::StartTitleEffect(float)
{
    const Vec2 position{270, visibleSize().height * 4 / 5 + 90};
    addOneShotEffect(m_pRoot->child("bg"), "res/csb/zelqkaichangxg.csb", position, 1).setScale(0.5f);
    scheduleOnce(&login::ShowGuanfangTip, 0.5f);
}

void login::ShowGuanfangTip(float)
{
    addSprite(*this, "titleinfo.png", {-300, visibleSize().height * 4 / 5 + 40}).runAction(moveBy(0.5f, {500, 0}));
}
