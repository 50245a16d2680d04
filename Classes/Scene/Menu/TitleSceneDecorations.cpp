/*
 * Adds the moving parts of the home menu: looping effects on its buttons, timed flashes, light
 * beams and the slide-in of the groups that initView() placed off to the sides. The decorate
 * methods run once the buttons are bound, because they hang effects on nodes and pointers found
 * there. Some effects are driven by a pair of callbacks, one on the timeline's last frame and one
 * on a timer.
 */
#include "Scene/Menu/TitleScene.h"

#include "GameData/GameData.h"
#include "GameData/PlayerData.h"
#include "Scene/Common/MenuParts.h"

namespace {

// Moves a node past its resting place or short of it, then settles it. The y is read when the
// action is built, so a height changed afterwards would be undone by the slide.
Action slideTo(const Node& node, float overshootX, float restX)
{
    return sequence(moveTo(0.2f, {overshootX, node.y()}), moveTo(0.1f, {restX, node.y()}));
}

// One round takes 7.05 seconds and ends as it began: the sweep is undone by its negative and the
// scale returns to 1. The shaft fades out before it moves back, so the return is not seen. Leaving
// out either reset would make the shaft drift or start at the wrong size.
Action lightShaft(float sweep, float finalScale)
{
    return forever(sequence(delay(3), fadeIn(2), scaleTo(0.2f, 1.2f), scaleTo(0.1f, 1),
                            together(scaleTo(0.3f, 2), moveBy(0.3f, {sweep, 0})), scaleTo(0.15f, finalScale),
                            fadeOut(0.2f), moveBy(1, {-sweep, 0}), scaleTo(0.1f, 1)));
}

Vec2 noticePlace(float lift)
{
    return {visibleSize().width / 3 - 70, visibleSize().height / 2 + lift};
}

} // namespace

Layout& TitleScene::addIconAction(Node& parent, Vec2 position, std::string_view file)
{
    return addLoopingEffect(parent, "res/csb/" + std::string(file), position, 100);
}

void TitleScene::showVipBadge()
{
    Sprite& vipBadge = m_pRoot->child<Sprite>("btn_gift_leftup/vip_sp");
    const int vip = GameData::getInstance()->getVip();
    // Levels outside 1 to kTopVipLevel hide the badge, and no picture is looked up for them. Level
    // 2 shows UI/pic_vip2.png.
    vipBadge.setVisible(vip >= 1 && vip <= kTopVipLevel);
    if (vipBadge.isVisible())
        vipBadge.setPicture(formatText("UI/pic_vip%d.png", vip));
}

void TitleScene::decorateRoleShopButton()
{
    showVipBadge();
    Node& button = m_pRoot->child("btn_gift_leftup");
    m_pRoleShopBadge = &addLayout(button.child("node_gift_leftup"), "res/csb/mxtongkanzhuans.csb", 10001);
    m_pRoleShopBadge->setName("mxtongkanzhuans");
    m_pRoleShopBadge->setPosition({162, 67});
    // The timer below plays this timeline every four seconds, and each time it ends the caption
    // gives a short pulse.
    m_pRoleShopBadge->timeline().setOnLastFrame([this] { showLeftUpCallback(); });
    Sprite& caption = addSprite(*m_pRoleShopBadge, "UI/pic_g_name.png", {50, -19}, 101);
    caption.setName("pic_g_name");
    caption.setScale(0.8f);
    schedule(&TitleScene::showLeftUpTimerCallback, 4);
}

void TitleScene::showLeftUpTimerCallback(float /*dt*/)
{
    m_pRoleShopBadge->timeline().playOnce();
}

void TitleScene::showLeftUpCallback()
{
    // The pulse ends at 0.8, the scale given to the caption when it was made, so repeated pulses
    // do not change its size.
    m_pRoleShopBadge->child("pic_g_name").runAction(sequence(delay(0.1f), scaleTo(0.2f, 1.1f), scaleTo(0.2f, 0.8f)));
}

void TitleScene::decorateStartButtons()
{
    const Vec2 place = m_pEndlessButton->position();
    m_pEndlessGlow = &addLoopingEffect(*m_pButtons, "res/csb/jinjimoshi_texiao.csb", place + Vec2{-100, 20}, 1);
    // When the glow reaches its last frame, a timer is set that plays it again every 2.2 seconds.
    m_pEndlessGlow->timeline().setOnLastFrame([this] { jinjiBtnEffectCallback(); });
    addIconAction(*m_pButtons, place + Vec2{-12, 0}, "shangshengtexiao.csb");
    // The sparks are left out if there is no emitter to add.
    if (Node* sparks = m_pEndlessButton->addChild(ParticleEmitter::create("plist/wujin_start.plist"), 2))
        sparks->setPosition({70, 50});
}

void TitleScene::jinjiBtnEffectCallback()
{
    schedule(&TitleScene::restartJinjiBtnEffect, 2.2f);
}

void TitleScene::restartJinjiBtnEffect(float /*dt*/)
{
    m_pEndlessGlow->timeline().playOnce();
}

void TitleScene::decorateModeButtons()
{
    addIconAction(m_pButtons->child("btnTtmsBtn"), {50, 50}, "chuangguanmoshi.csb");
    addIconAction(m_pButtons->child("btnQgmsBtn"), {50, 60}, "changguan_xiaoguo.csb");
    addIconAction(m_pButtons->child("pkmsBtn/icon2"), {0, -2}, "pkduizhanmoshi.csb");
    Node& vipIcon = m_pShowcase->child("vipBtn/icon");
    addIconAction(vipIcon, vipIcon.size().center() + Vec2{6, -5}, "viptexiao.csb");
    Node& treasureIcon = m_pButtons->child("btn_SearchBao/icon");
    addIconAction(treasureIcon, treasureIcon.size().center() + Vec2{11, -10}, "xuenbaotexiao.csb");

    // The z-order of -1 draws the chest effect behind the button's own picture.
    addLoopingEffect(m_pButtons->child("btn_award_456"), "res/csb/zisebaoxiangjisukuangbiao.csb", {45, 50}, -1)
        .setScale(0.5f);
    Node& signIn = m_pButtons->child("btn_sign");
    signIn.setZOrder(2);
    addLoopingEffect(signIn, "res/csb/dailyattendance.csb", {32, 42});
    Node& diamondHolder = m_pButtons->child("btn_diamond/node_diamond");
    diamondHolder.setZOrder(3);
    addLoopingEffect(diamondHolder, "res/csb/chestdiamond.csb", {-5, 0});
}

void TitleScene::decorateShowcase()
{
    const Node& pets = m_pShowcase->child("petOnly");
    // Half the height below the node's position, which is the lower edge of a node anchored at its
    // centre.
    const Vec2 petsFoot = pets.position() - Vec2{0, pets.height() / 2};
    addIconAction(*m_pShowcase, petsFoot, "zuanshurano.csb");
    addIconAction(*m_pShowcase, petsFoot + Vec2{30, 140}, "huore.csb");

    addLoopingEffect(m_pShowcase->child("node_pet"), "res/csb/coverEdynamic.csb", {-130, 50}).setScale(1.2f);
    addLoopingEffect(*m_pShowcase, "res/csb/renwushenshangde_xiaog.csb", {0, 180}, 10);
    addLoopingEffect(m_pShowcase->child("pic_flower"), "res/csb/huanbandongz.csb", {0, 100}).setScale(0.9f);

    Node& girl = m_pShowcase->child("node_girl");
    girl.setVisible(true);
    girl.setScale(0.9f);
    // Each round goes out by (-3, -7) and back again in four seconds, so the figure sways without
    // drifting. The effect added below is her child and sways along.
    girl.runAction(forever(thereAndBack(moveBy(2, {-3, -7}))));
    addLoopingEffect(girl, "res/csb/front_girl.csb", {}, 1).setScale(0.75f);
}

void TitleScene::startLights()
{
    constexpr struct {
        float seconds;
        Vec3 there, back;
    } kBeams[] = {
        {5, {20, 25, -60}, {-40, -40, 65}},  {8, {25, 20, -40}, {-40, -40, 60}},  {7, {20, 20, -60}, {-30, -40, 50}},
        {6, {350, 20, -70}, {-40, -15, 60}}, {5, {30, 30, -120}, {-40, -40, 60}},
    };
    // Beams are numbered from 1 in the layout: the first table entry drives blight_1 and the fifth
    // blight_5. An added entry needs a node of the next number.
    for (int number = 1; const auto& beam : kBeams)
        m_pRoot->child(formatText("TitleSceneBg/blight_%d", number++))
            .runAction(forever(sequence(rotate3DTo(beam.seconds, beam.there), rotate3DTo(beam.seconds, beam.back))));

    // The two shafts sweep in opposite directions, one by 320 to the right and the other by 350 to
    // the left.
    for (const auto& [name, sweep, finalScale] : {std::tuple{"Sprite_7", 320.0f, 6.0f}, {"Sprite_8", -350.0f, 4.0f}}) {
        Node& shaft = m_pRoot->child(name);
        shaft.setZOrder(100);
        shaft.runAction(lightShaft(sweep, finalScale));
    }
}

void TitleScene::ShowFlowerPlist()
{
    addPetals(*this);
}

void TitleScene::showTitleNameEndCallback(float /*dt*/)
{
    // Goes 100 too far and comes back, a net 800 to the right, which cancels the shift made in
    // initView().
    m_pRoot->child("btn_gift_leftup").runAction(sequence(moveBy(0.2f, {900, 0}), moveBy(0.1f, {-100, 0})));
    m_pButtons->runAction(slideTo(*m_pButtons, 105, 5));
    // The guide button slides to its place only when the guide is not running.
    if (!PlayerData::getInstance()->m_bIsGuide)
        m_pGuideButton->runAction(moveTo(0.2f, kGuideButtonPlace));
}

void TitleScene::finishShowTitleNameCallback(float /*dt*/)
{
    // Coming from x 1800, the showcase runs on to 900 and then settles back at 1019.
    m_pShowcase->runAction(slideTo(*m_pShowcase, 900, 1019));
}

// Plays the notice once. On its last frame showGuanfangEffectCallback() replaces it with the
// lasting title text and a looping glitter.
void TitleScene::showGuanfangEffect(float /*dt*/)
{
    m_pNotice = &addOneShotEffect(*this, "res/csb/zhongyaotishi_texiao.csb", noticePlace(115), 10);
    m_pNotice->timeline().setOnLastFrame([this] { showGuanfangEffectCallback(); });
}

void TitleScene::showGuanfangEffectCallback()
{
    m_pRoot->child("titleinfo").setVisible(true);
    // In the view rather than on the layer, where it would glitter through the pickers that open at the same z-order.
    addLoopingEffect(*m_pRoot, "res/csb/gfzb_xiaog.csb", noticePlace(105), 10);
    // The member is cleared before the node is removed, so it is never left pointing at a removed
    // notice.
    std::exchange(m_pNotice, nullptr)->removeFromParent();
}
