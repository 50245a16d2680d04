/*
 * Runs the home menu and leads from it to the modes, shops and rewards. The view is built in
 * onEnter(), with the main groups off to the sides until the slide-in callbacks bring them in. A
 * mode button first records the mode or section in GameData and PlayerData, then opens the next
 * screen and hides the title. The title stays in the scene while hidden, so the back key can bring
 * it up again.
 */
#include "Scene/Menu/TitleScene.h"

#include "Bridge/Pay_SDK.h"
#include "GameData/GameData.h"
#include "GameData/PlayerData.h"
#include "Loading/GameLoading.h"
#include "Scene/Common/MenuParts.h"
#include "Scene/Menu/StartScene.h"
#include "Scene/Pets/PetRoleOnly.h"
#include "Scene/Rank/DuizhanLayer.h"
#include "Scene/Rank/Qgds_enter.h"
#include "Scene/Rank/TiantiRank.h"
#include "Scene/Rank/netwaitlayer.h"
#include "Scene/Rewards/AwardLayer.h"
#include "Scene/Rewards/ExchangeDialogs.h"
#include "Scene/Rewards/GiftOffers.h"
#include "Scene/Rewards/TreasureHunt.h"
#include "Scene/Rewards/VipRequest.h"
#include "Scene/Shop/choosePet.h"
#include "Scene/Shop/chooseRole.h"
#include "Scene/Windows/exitGame.h"
#include "Scene/Windows/setting.h"
#include "User/CharAttr.h"

namespace {

constexpr int kTitleSceneTag = 20150001;
constexpr int kPickerZ = 10;

// The values serve as button tags: bindButtons() sets them and allModeClickCallBack() switches on
// them. Tags must stay distinct, or two buttons would do the same thing.
enum ModeButton { SwapStart, Ladder, Contest, Versus, Vip, Settings, Treasure, ExclusivePets };

constexpr std::pair<std::string_view, ModeButton> kModeButtons[] = {
    {"btnContain/msChange", SwapStart},     {"btnContain/btnTtmsBtn", Ladder},    {"btnContain/btnQgmsBtn", Contest},
    {"btnContain/pkmsBtn", Versus},         {"right_show/vipBtn", Vip},           {"btnContain/btn_setting", Settings},
    {"btnContain/btn_SearchBao", Treasure}, {"right_show/petOnly", ExclusivePets}};

/// Shows the running scene's screen of that name with the top bar, or makes it.
template <class Screen>
void showOrAdd(std::string_view name)
{
    if (Node* screen = findScreen(name)) {
        screen->setVisible(true);
        GameData::getInstance()->SetTitleBgVisible(true);
    } else {
        runningScene()->addChild(Screen::create(), 0);
    }
}

} // namespace

Scene* TitleScene::scene()
{
    // Set before the title is made, because the view is laid out from the visible size.
    useMenuResolution();
    TitleScene* title = create();
    title->setTag(kTitleSceneTag);
    return sceneWith(title);
}

bool TitleScene::init()
{
    useMenuResolution();
    setName(kName);
    return true;
}

// Builds the view after the base class has entered. A caller that wants music sets m_bPlayMusic
// before the scene is shown.
void TitleScene::onEnter()
{
    Layer::onEnter();
    initView();
    GameData::getInstance()->SetFinishPreUI(true);
    // Reads and clears the flag in one step, so the music is started once per request and not
    // again on a later entry.
    if (std::exchange(m_bPlayMusic, false))
        playBgSound();
}

void TitleScene::onexit()
{
    Layer::onExit();
    unscheduleAll();
}

void TitleScene::playBgSound()
{
    startMusic(kMenuMusic);
}

// The pointers to the root, the button group and the showcase are filled in first because the
// calls below use them. bindButtons() must also come before decorateStartButtons(), which reads
// the endless button's position.
void TitleScene::initView()
{
    m_pRoot = &addLayout(*this, "res/csb/TitleScene.csb", 10);
    m_pRoot->setAnchor(kAnchorCenter);
    m_pRoot->setPosition(visibleSize().center());
    m_pButtons = &m_pRoot->child("btnContain");
    m_pShowcase = &m_pRoot->child("right_show");

    // These slide in later.
    m_pButtons->setX(m_pButtons->x() - 900);
    m_pShowcase->setX(1800);
    Node& roleShop = m_pRoot->child("btn_gift_leftup");
    // The 800 taken off here is what showTitleNameEndCallback() gives back with its moves of +900
    // and -100. Change them together, or the button will rest in the wrong place.
    roleShop.setX(roleShop.x() - 800);
    m_pRoot->child("genius").setVisible(false);
    m_pRoot->child("titleinfo").setVisible(false);

    bindButtons();
    addOneShotEffect(*m_pRoot, "res/csb/tolbrasine.csb",
                     {visibleSize().width * 2 / 5 + 20, visibleSize().height * 3 / 4}, 1);
    decorateRoleShopButton();
    decorateStartButtons();
    decorateModeButtons();
    decorateShowcase();
    startLights();
    ShowFlowerPlist();
    newHandGuide();
    setKeypadEnabled(true);
}

void TitleScene::bindButtons()
{
    m_pEndlessButton = &onClick(*m_pButtons, "btnEndless", this, &TitleScene::btnEndlessCallback);
    m_pLevelButton = &onClick(*m_pButtons, "btnStart", this, &TitleScene::btnStartCallback);
    onClick(*m_pButtons, "btn_award_456", this, &TitleScene::onGiftJisukuangbiaoCallback);
    onClick(*m_pButtons, "btn_sign", this, &TitleScene::onSign);
    onClick(*m_pButtons, "btn_diamond", this, &TitleScene::onDiamondCallback);
    onClick(*m_pRoot, "btn_gift_leftup", this, &TitleScene::onGiftLeftUpCallback);
    // These buttons share one handler, which tells them apart by the tag. A new mode button needs
    // an entry in the table, a value in the enum and a case in the switch.
    for (const auto& [path, tag] : kModeButtons)
        onClick(*m_pRoot, path, this, &TitleScene::allModeClickCallBack).setTag(tag);
}

void TitleScene::btnEndlessCallback(Node* /*sender*/)
{
    if (isWindowOpen(*this, ExitDialogTag))
        return;
    // The mode is recorded before the pre-run screen opens, as its start button later chooses the
    // kind of run by it.
    GameData::getInstance()->SetCurSelMode(GameMode::Endless);
    PlayerData::getInstance()->setInfinite(true, AllSceneSec::Normal);
    openPreRunScreen();
}

void TitleScene::btnStartCallback(Node* /*sender*/)
{
    if (isWindowOpen(*this, ExitDialogTag))
        return;
    GameData::getInstance()->SetCurSelMode(GameMode::Level);
    PlayerData::getInstance()->setInfinite(false, AllSceneSec::None);
    openPreRunScreen();
}

void TitleScene::openPreRunScreen()
{
    playClickSound();
    PlayerData::getInstance()->m_bIsGuide = false;
    StartScene::show();
    // Hidden, not removed, so that onKeyReleased() can show the title again.
    setVisible(false);
}

void TitleScene::allModeClickCallBack(Node* sender)
{
    // Only the settings button is refused while another window is open. The others carry on.
    if (sender->tag() == Settings && isWindowOpen(*this))
        return;
    playClickSound();
    PlayerData& record = *PlayerData::getInstance();
    switch (sender->tag()) {
    case SwapStart:
        // The level button takes over the endless button's old state before that one flips, so
        // exactly one of them is visible afterwards. With endless showing, level appears and
        // endless goes. In the reverse order both would end up alike.
        m_pLevelButton->setVisible(m_pEndlessButton->isVisible());
        m_pEndlessButton->setVisible(!m_pEndlessButton->isVisible());
        break;
    case Ladder:
        openLadder();
        break;
    case Contest:
        openContest();
        break;
    case Versus:
        record.setInfinite(true, AllSceneSec::Versus);
        addChild(DuizhanLayer::create(), kPickerZ);
        break;
    case Vip:
        record.setInfinite(true, AllSceneSec::Vip);
        addChild(VipRequest::create(), kPickerZ);
        Pay_SDK::getInstance()->addStatistics(StatEvent::VipOpened);
        break;
    case Settings:
        addModal(*runningScene(), setting::create());
        break;
    case Treasure:
        openTreasureHunt();
        break;
    case ExclusivePets:
        addChild(PetRoleOnly::create(), kPickerZ);
        break;
    }
    // Reached from each case of the switch, so pressing a mode button ends the guide state. A
    // refused settings press returns earlier and leaves it as it was.
    record.m_bIsGuide = false;
}

// Opens the ladder ranking, or asks for it first. Without a login it puts up the waiting layer,
// sends the request and returns with the title still visible. The mode is set before that test, so
// it holds on both paths.
void TitleScene::openLadder()
{
    GameData::getInstance()->SetCurSelMode(GameMode::Ladder);
    PlayerData::getInstance()->setInfinite(true, AllSceneSec::Ladder);
    CharAttr& account = *CharAttr::getInstance();
    if (!account.m_bLogin) {
        CharAttr::addNetWaitLayer();
        account.GetTiantiRank(account.GetUserData()->szUserKey);
        return;
    }
    TiantiRank::show();
    setVisible(false);
}

void TitleScene::openContest()
{
    PlayerData::getInstance()->setInfinite(true, AllSceneSec::Contest);
    CharAttr& account = *CharAttr::getInstance();
    // Without last week's placing the contest screen is not opened. The request goes out behind
    // the waiting layer, and the title stays visible.
    if (!account.m_bIsGetLastWeekPlaceInfo) {
        CharAttr::addNetWaitLayer();
        account.GetLastWeekPlaceInfo(account.GetUserData()->szUserKey);
        return;
    }
    showOrAdd<Qgds_enter>("Qgds_enter");
    setVisible(false);
}

void TitleScene::openTreasureHunt()
{
    showOrAdd<TreasureHunt>(TreasureHunt::kName);
    setVisible(false);
}

void TitleScene::onGiftLeftUpCallback(Node* /*sender*/)
{
    openPopUp<chooseRole>(*this, *this);
}

void TitleScene::onPetCallback(Node* /*sender*/)
{
    openPopUp<choosePet>(*this, *this);
}

void TitleScene::onGiftJisukuangbiaoCallback(Node* /*sender*/)
{
    addChild(AwardNode::create(), StartScene::kGiftOfferZ);
}

void TitleScene::onDiamondCallback(Node* /*sender*/)
{
    openPopUp<addDiamond>(*this, *runningScene());
}

void TitleScene::onSign(Node* /*sender*/)
{
    // The task id and progress are brought up to date before the reward window is created.
    GameData::getInstance()->updataTaskId();
    GameData::getInstance()->updataTaskProgress();
    playClickSound();
    addModal(*runningScene(), AwardLayer::create());
}

// The screens above hear the key first and hide all the menus, so that finding itself hidden is how the title returns.
void TitleScene::onKeyReleased(Key key)
{
    if (key != Key::Back || isWindowOpen(*this, ExitDialogTag))
        return;
    // One press does one thing, tried in this order: show the hidden title, drop a waiting layer,
    // or ask about leaving the game. Testing for the waiting layer before the last case lets the
    // player give up a request without meeting the exit dialog.
    if (!isVisible())
        setVisible(true);
    else if (Node* waiting = findScreen("netwaitlayer"))
        waiting->removeFromParent();
    else
        exitGame::open(*this);
}
