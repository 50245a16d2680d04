/*
 * Builds the win screen as a scene holding one layer: the top bar, with the figure and the floor
 * attached to it as children at negative z. The floor's title and three stars start hidden, and
 * the buttons share one handler that plays the click sound.
 */
#include "Scene/Result/WinScene.h"

#include "Scene/Common/Screen.h"

namespace {

constexpr int kCounters = 3;
// Under the top bar, which the floor's backdrop would otherwise cover.
constexpr int kFloorZ = -2;
constexpr int kFigureZ = -1;

} // namespace

Scene* WinScene::scene()
{
    Scene* scene = Scene::create();
    scene->addChild(create(), 0);
    return scene;
}

bool WinScene::init()
{
    useMenuResolution();
    setName(kName);
    Layout& bar = addLayout(*this, "res/csb/SceneBg.csb");
    addLayout(bar, "res/csb/Boy.csb", kFigureZ);
    Layout& floor = addLayout(bar, "res/csb/WinFloorLayer.csb", kFloorZ);
    floor.child("WinFloor/inf_title").setVisible(false);
    for (int star = 1; star <= 3; ++star)
        floor.child(formatText("Sprite_s%d", star)).setVisible(false);

    onClick(bar, "btnBack", this, &WinScene::onButton);
    // The number appears twice in the path, so counter 2 is found at "uponFloor2/add2".
    for (int counter = 1; counter <= kCounters; ++counter)
        onClick(bar, formatText("uponFloor%d/add%d", counter, counter), this, &WinScene::onButton);
    onClick(floor, "btnGet", this, &WinScene::onButton);
    return true;
}

void WinScene::onButton(Node* /*sender*/)
{
    playClickSound();
}
