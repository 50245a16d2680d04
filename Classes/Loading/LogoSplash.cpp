/*
 * Shows a picture that fades in, holds and fades out, and changes the scene from the last step of
 * that same sequence. Both entry points set the menu resolution before they build the layer. The
 * prelude leads to the splash, and the splash to `login`.
 */
#include "Loading/LogoSplash.h"

#include "Loading/login.h"
#include "Scene/Common/Screen.h"

namespace {

constexpr float kFadeSeconds = 1;
constexpr float kShownSeconds = 0.5f;
constexpr float kPreludeLogoScale = 0.5f;

/// A missing picture gives an empty sprite, which still leads on.
Sprite& addFadingLogo(Node& layer, std::string_view picture, Action next)
{
    Sprite& logo = addSprite(layer, picture, visibleSize().center());
    logo.setReachedEdges(Edges::all());
    // Starts transparent, or the picture would flash up before it fades in. `next` runs after 1 +
    // 0.5 + 1 = 2.5 seconds.
    logo.setOpacity(0);
    logo.runAction(sequence(fadeIn(kFadeSeconds), delay(kShownSeconds), fadeOut(kFadeSeconds), std::move(next)));
    return logo;
}

} // namespace

Scene* LogoSplash::scene()
{
    useMenuResolution();
    return sceneWith(create());
}

bool LogoSplash::init()
{
    setName("LogoSplash");
    m_pLogo = &addFadingLogo(*this, "tovnulogo.jpg", call(this, &LogoSplash::StartEnterGame));
    return true;
}

void LogoSplash::StartEnterGame(Node*)
{
    director().replaceScene(login::scene());
}

Scene* LogoSplash::preludeScene()
{
    useMenuResolution();
    Layer* layer = Layer::create();
    const Action toTheSplash = call([] { director().replaceScene(scene()); });
    addFadingLogo(*layer, "UI/pulvo_logo.png", toTheSplash).setScale(kPreludeLogoScale);
    return sceneWith(layer);
}
