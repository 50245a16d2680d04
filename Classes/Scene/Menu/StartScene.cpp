/*
 * Builds the pre-run screen and keeps its figures, prop rows and counts in step with the stored
 * choices. init() makes the fixed view, and onEnter() then adds the role, ride and pet through
 * showPeople(), which can be called again to rebuild them. A purchase goes from a row's button,
 * whose tag is the prop id, through buy() to GameData and back to the badge of that row. The prop
 * id is also the index into kPropRows and m_vecStuffNum, so the three must keep the same order.
 */
#include "Scene/Menu/StartScene.h"

#include "BaseControl/SayTips.h"
#include "Bridge/Pay_SDK.h"
#include "Config/RideConfig.h"
#include "GameData/GameData.h"
#include "GameData/PropManage.h"
#include "GameData/StoreKeys.h"
#include "Scene/Common/MenuParts.h"
#include "Scene/Pets/PetSelect.h"
#include "Scene/Rewards/GiftOffers.h"
#include "Scene/Rewards/task.h"
#include "Scene/Shop/chooseModel.h"
#include "Scene/Shop/chooseRide.h"
#include "Scene/Shop/chooseRole.h"
#include "Scene/Windows/setting.h"
#include "utils/NumSprite.h"

namespace {

constexpr float kRowPitch = 100;
constexpr int kTallRole = 3;
/// A round badge, stretched sideways to hold a long count.
constexpr std::string_view kBadgePicture = "equ/yaundian.png";
constexpr float kBadgeSize = 40;
constexpr float kBadgeLeft = 120;

// Indexed by prop id, so a row may not change its place alone. A row without an event keeps
// StatEvent::None, for which buy() reports nothing.
constexpr struct {
    const char* picture;
    /// Only the props that cost diamonds have one.
    int event = StatEvent::None;
} kPropRows[PropId::Count] = {{"big.png"},
                              {"deadWalking.png"},
                              {"equ/chongci.png"},
                              {"equ/dunpai.png"},
                              {"otherPng/pic_item_d1.png", StatEvent::SuperRushPressed},
                              {"otherPng/pic_item_d2.png", StatEvent::SuperRelivePressed},
                              {"otherPng/pic_item_d3.png", StatEvent::SuperScorePressed}};

// Gives the figure's place within the stage panel. On a stage of 400 by 500, role 4 stands at (70,
// 300), role 5 at (150, 200) and role 0 at (200, 400), while the tall role stays 50 above the
// bottom whatever the height.
Vec2 rolePlace(int role, Size stage)
{
    switch (role) {
    case kTallRole:
        return {stage.width / 2, 50};
    case 4:
        return {stage.width / 2 - 130, stage.height * 0.6f};
    case 5:
        return {stage.width / 2 - 50, stage.height * 0.4f};
    default:
        return {stage.width / 2, stage.height * 0.8f};
    }
}

/// Where the speech bubble stands from the figure: higher for the tall figure, and clear of Yuki's ears.
Vec2 bubbleOffset(int role)
{
    switch (role) {
    case kTallRole:
        return {185, 200};
    case 5:
        return {209, 100};
    default:
        return {185, 100};
    }
}

} // namespace

Scene* StartScene::scene()
{
    Scene* scene = Scene::create();
    scene->addChild(create(), 1);
    return scene;
}

void StartScene::show()
{
    // Looking the screen up by name first keeps a second visit from stacking another copy on the
    // scene.
    auto* screen = findScreen<StartScene>(kName);
    if (!screen)
        screen = runningScene()->addChild(create(), 1);
    screen->setVisible(true);
    screen->ShowAward(true);
    screen->updateBuffer();
    GameData::getInstance()->SetTitleBgVisible(true);
}

bool StartScene::init()
{
    addMenuBackdrop(*this);
    initView();
    return true;
}

// The order matters: bindButtons() and the prop rows need the loaded layout, and updateBuffer()
// needs both bonus labels and the badge counts that addPropRow() collects. The figures are not
// made here but in onEnter().
void StartScene::initView()
{
    setName(kName);
    setTag(StartSceneTag);
    GameData::getInstance()->SetTitleBgVisible(true);
    m_pRootNode = &addLayout(*this, "res/csb/StartScene.csb", 1);
    addPetals(*this);
    decorateShop();

    Node& infoBox = m_pRootNode->child("left_node/infoBox");
    m_pBufferLabel1 = addBonusLabel(infoBox, {148, 90});
    m_pBufferLabel2 = addBonusLabel(infoBox, {148, 53});
    bindButtons();
    addLoopingEffect(m_pRootNode->child("left_node/node_flower"), "res/csb/huanbandongz.csb", {0, 150}).setScale(0.85f);

    auto& list = m_pRootNode->child<ScrollView>("ScrollView_1");
    list.setZOrder(2);
    // One row pitch of height for each prop, so a new prop lengthens the scrolling area by itself.
    list.setInnerSize({list.width(), int{PropId::Count} * kRowPitch});
    const Dictionary descriptions = Dictionary::load("equ/equ.xml");
    for (int prop = 0; prop < PropId::Count; ++prop)
        addPropRow(list, prop, descriptions.text(std::to_string(prop)));

    setKeypadEnabled(true);
    updateBuffer();
    ShowFlowerPlist();
    addClouds(*m_pRootNode, -1);
    ShowAward(true);
    // From here on ShowAward() returns at once, so it has to be set after the call above.
    m_bViewBuilt = true;
}

void StartScene::bindButtons()
{
    Node& stage = m_pRootNode->child("left_node");
    addStartButtonEffects(*this, onClick(stage, "btnStart", this, &StartScene::btnStartCallback));
    onClick(stage, "shadow_node/btnRole", this, &StartScene::roleBuyCallback);
    onClick(stage, "shadow_node/btnPet", this, &StartScene::petBuyCallback);
    onClick(stage, "shadow_node/btnRide", this, &StartScene::rideBuyCallback);
    onClick(*m_pRootNode, "btnOut", this, &StartScene::exitGameCallback);
    onClick(*m_pRootNode, "task_btn", this, &StartScene::taskUI);
    Node& gift = onClick(stage, "node_gift/btn_gift", this, &StartScene::buyGiftCallback);
    addLoopingEffect(gift, "res/csb/box_andstart.csb", gift.size().center(), 1).setScale(0.6f);
}

void StartScene::decorateShop()
{
    m_pRootNode->child("toolsFloor").setZOrder(1);
    Node& title = m_pRootNode->child("toolsTitle");
    title.setZOrder(2);
    // A copy of the title picture lies over the title, swells while it fades out, then snaps back
    // to scale 1 and opacity 220. Without those two short resets the next round would start large
    // and invisible.
    addSprite(*m_pRootNode, "toolsTitle.png", title.position(), 3)
        .runAction(forever(sequence(scaleTo(0.1f, 1.2f, 1.1f), together(scaleTo(1, 1.8f, 1.4f), fadeOut(1)),
                                    scaleTo(0.01f, 1), fadeTo(0.01f, 220), delay(0.5f))));

    Layout& glitter = addLayout(*this, "res/effect/Node.csb", 1);
    glitter.setPosition(m_pRootNode->child("sign").position());
    // The lambda keeps a reference to the glitter, which is a child of the layer that runs the
    // action, so both last equally long.
    runAction(forever(sequence(call([&glitter] { glitter.timeline().playOnce(); }), delay(2))));

    // The floor picture serves as a stencil: the moving streak shows only where that picture is
    // more opaque than the threshold, and so never spills over its edges.
    ClippingNode* clip = m_pRootNode->addChild(ClippingNode::create(Sprite::create("toolsFloor.png")));
    clip->setPosition({329.58f, 360});
    clip->setAlphaThreshold(0.1f);
    Sprite& sweep = addSprite(*clip, "beijingtiao.png", {}, 1);
    sweep.setScaleX(0.95f);
    resetPos(&sweep);
    // The streak falls from 240 to -280 in four seconds, which is 130 units a second, rests for
    // one second, and is put back on top by resetPos() before the next round.
    sweep.runAction(forever(sequence(moveTo(4, {0, -280}), delay(1), call(this, &StartScene::resetPos))));
}

void StartScene::resetPos(Node* sweep)
{
    sweep->setPosition({0, 240});
}

void StartScene::addPropRow(ScrollView& list, int prop, const std::string& description)
{
    // Rows run downwards from 650: prop 0 lies at 650, prop 1 at 550, prop 3 at 350.
    Sprite& row = addSprite(list, "toolsInfoBox.png", {200, 650 - kRowPitch * prop});
    row.setName(formatText("prop%d", prop));
    addSprite(row, kPropRows[prop].picture, {180, 46}, 1);
    addSprite(row, "task_6.png", {180, 46}).setScale(0.8f);

    // The tag is how buy() learns which prop was pressed.
    addButton(row, "btnBuy.png", {560, 46}, [this](Node* sender) { buy(sender); }).setTag(prop);

    ImageView* badge = row.addChild(ImageView::create(kBadgePicture), 2);
    // Keeps 18 units at either end unstretched, so of a picture 40 wide only the middle 4 are
    // drawn out and the round ends hold their shape.
    badge->setSlice({kBadgeSize / 2 - 2, 0, kBadgeSize / 2 - 2, 0});
    badge->setPosition({kBadgeLeft + kBadgeSize / 2, 70});
    Label* count = badge->addChild(Label::create("", kTextFont, 23), 100);
    count->setPosition({20, 20});
    // Rows are added in order of prop id, so the index here equals the id. buy() and
    // updataStuffnumber() rely on that.
    m_vecStuffNum.emplace_back(count);

    Label* words = row.addChild(Label::create(description, kTextFont, 20));
    words->setArea({200, 80});
    words->setAlignment(Align::Left);
    words->setPosition({360, 45});
    words->setTextColor({100, 255, 255});

    const bool costsDiamonds = PropId::costsDiamonds(prop);
    addSprite(row, costsDiamonds ? "19.png" : "21.png", {280, 25}).setScale(costsDiamonds ? 0.7f : 1);
    Node* price = row.addChild(NumSprite::create(PropManage::getInstance()->GetItemPrice(prop), NumStyle::SmallGold));
    price->setAnchor({0, 0.5f});
    price->setPosition({320, 15});
}

void StartScene::ShowFlowerPlist()
{
    // With no emitter to add, the screen just goes without the flowers.
    if (Node* flowers = addChild(ParticleEmitter::create("plist/flower1.plist")))
        flowers->setPosition({visibleSize().width / 2, visibleSize().height - 200});
}

void StartScene::ShowAward(bool show)
{
    if (m_bViewBuilt)
        return;
    // An offer already on the screen is found by its name and shown or hidden, and only otherwise
    // is a new one made.
    Node* offer = childByName(AwardNode::kName);
    (offer ? offer : addChild(AwardNode::create(), kGiftOfferZ))->setVisible(show);
}

void StartScene::onEnter()
{
    // A damaged save can name a look that the ride lacks, which would leave the rider without one.
    if (const bool mounted = store().getBool(StoreKey::IsRide); RideConfig::hasRide(mounted, RideConfig::getRideId()))
        RideConfig::setIsRide(mounted);
    // The figures are added before the base call, which passes the entering on to the children, so
    // the new ones enter together with the rest.
    showPeople();
    Layer::onEnter();
}

// Rebuilds the stage from the stored role, ride and pet. Emptying the panel first prevents doubled
// figures on a repeated call. The speech bubble hangs on left_node instead, so it survives and is
// reused. No pointer to a child of the panel may be kept across this call.
void StartScene::showPeople()
{
    Node& stage = m_pRootNode->child("left_node/Panel_1");
    stage.removeAllChildren();
    const int role = RoleConfig::getStoredRole();
    const Node& figure = addRoleFigure(stage, role, rolePlace(role, stage.size()), 10010);
    // Roles above the tall one take their bubble from the place of role 0, not from where they
    // stand. Role 5 stands at 40% of the stage height, yet its bubble is measured from 80%.
    showSpeechBubble(role, stage.position() + (role > kTallRole ? rolePlace(0, stage.size()) : figure.position()));
    // The index is -1 when no ride is stored, and a null result leaves the stage without a ride.
    if (Sprite* ride = chooseModel::createRide(store().getInt(StoreKey::RideIndex, -1)))
        stage.addChild(ride, 1)->setPosition({-20, stage.height() / 2 - 50});
    showPet(stage, role);
    updateBuffer();
}

void StartScene::showSpeechBubble(int role, Vec2 figurePlace)
{
    if (m_pSayTips)
        m_pSayTips->resetRole(role, RoleConfig::ShownSound);
    else
        m_pSayTips = m_pRootNode->child("left_node").addChild(SayTips::create(role, RoleConfig::ShownSound));
    m_pSayTips->randSay();
    m_pSayTips->setPosition(figurePlace + bubbleOffset(role));
}

void StartScene::showPet(Node& stage, int role)
{
    constexpr struct {
        const char* file;
        float scale;
        Vec2 offset;
    } kAnimatedPets[] = {{"res/csb/coverEdynamic.csb", 1, {45, -60}},
                         {"res/csb/dragon.csb", 0.9f, {20, -70}},
                         {"res/csb/pet_tavrilalala.csb", 1.2f, {30, -90}}};

    const std::vector<std::string> key = splitText(store().getString(StoreKey::SelectedPet), '_');
    if (key.size() < 2)
        return;
    const int type = toInt(key[0]);
    const int index = toInt(key[1]);
    const Vec2 side{stage.width(), stage.height() / 2};
    if (type != 0) {
        addSprite(stage, formatText("petAll/petFace/%d_%d.png", type, index), side + Vec2{100, -60});
    } else if (index >= 0 && index < std::ssize(kAnimatedPets)) {
        const auto& pet = kAnimatedPets[index];
        // The tall role pushes an animated pet 50 further to the right. Still pictures keep their
        // place.
        addLoopingEffect(stage, pet.file, side + pet.offset + Vec2{role == kTallRole ? 50 : 0, 0}).setScale(pet.scale);
    }
}

void StartScene::updateBuffer()
{
    SelectionBonus::current().show(*m_pBufferLabel1, *m_pBufferLabel2);
    updataStuffnumber();
}

// Walks the badges in order of prop id and hides those with a count of zero. The text has to be
// set before the width is measured.
void StartScene::updataStuffnumber()
{
    for (int prop = 0; Label * label : m_vecStuffNum) {
        const int owned = PropManage::getInstance()->getPropNum(prop++);
        Node& badge = *label->parent();
        badge.setVisible(owned != 0);
        label->setText(std::to_string(owned));
        // It grows to the right, over the corner of the prop's picture, since the list's edge is close on its left.
        const float width = std::max(kBadgeSize, label->width() + kBadgeSize / 2);
        badge.setSize({width, kBadgeSize});
        // The x is that of the badge's centre, so half the width is added to keep the left edge at
        // 120. A label 60 wide gives a badge of 80 at x 160; one of 15 stays at the minimum of 40,
        // at x 140.
        badge.setX(kBadgeLeft + width / 2);
        label->setPosition(badge.size().center());
    }
}

// Tries to buy one prop and shows the outcome. buyStuff() comes first because getIsBuy() is read
// afterwards as its result, choosing both the flash and the sound. The counts are updated before
// the flash is placed, since a wider number moves the label it is placed by.
void StartScene::buy(Node* sender)
{
    playClickSound();
    const int prop = sender->tag();
    GameData& progress = *GameData::getInstance();
    progress.buyStuff(prop);
    updataStuffnumber();
    if (progress.getIsBuy()) {
        const Label& count = *m_vecStuffNum[prop];
        Layout& flash = addOneShotEffect(*count.parent(), "texiao/huangsetexiao.csb", count.position() + Vec2{40, -10});
        // The flash removes itself when its timeline ends, otherwise one more would stay on the
        // badge after each purchase.
        flash.timeline().setOnLastFrame([&flash] { flash.removeFromParent(); });
    }
    progress.playSound(progress.getIsBuy() ? "sounds/m_open_treasure.mp3" : "sounds/e_error.mp3");
    progress.UpdateMoney();
    // Sent for the press itself, so a failed purchase is counted too.
    if (const int event = kPropRows[prop].event; event != StatEvent::None)
        Pay_SDK::getInstance()->addStatistics(event);
}

void StartScene::refresh()
{
    constexpr int kGiftRide = 2;
    GameData& progress = *GameData::getInstance();
    progress.addDiamond(30);
    progress.addLife(120);
    // An owned ride is not added again. The player gets 120 more diamonds in its place, 150 in
    // all.
    if (progress.IsExistRideId(kGiftRide)) {
        progress.addDiamond(120);
    } else {
        progress.addRideId(kGiftRide);
        progress.saveUserInfo();
    }
    progress.UpdateMoney();
}

void StartScene::roleBuyCallback(Node* /*sender*/)
{
    openPopUp<chooseRole>(*this, *this);
}

void StartScene::rideBuyCallback(Node* /*sender*/)
{
    openPopUp<chooseRide>(*this, *this);
}

void StartScene::petBuyCallback(Node* /*sender*/)
{
    openPopUp<PetSelect>(*this, *parent());
}

void StartScene::taskUI(Node* /*sender*/)
{
    openPopUp<task>(*this, *this);
}

void StartScene::exitGameCallback(Node* /*sender*/)
{
    openPopUp<setting>(*this, *runningScene());
}

void StartScene::buyGiftCallback(Node* /*sender*/)
{
    openPopUp<Award_one>(*this, *runningScene());
}

void StartScene::onKeyReleased(Key key)
{
    // The screen is hidden rather than removed when left, so it must ignore the key while
    // invisible. An open window also keeps the key from closing the menus behind it.
    if (key != Key::Back || isWindowOpen(*this) || !isVisible())
        return;
    playClickSound();
    GameData::getInstance()->hideAllWnd();
}
