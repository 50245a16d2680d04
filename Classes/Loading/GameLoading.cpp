#include "Loading/GameLoading.h"

#include "GameData/GameData.h"
#include "Scene/Common/Screen.h"

namespace {

constexpr int kTipCount = 20;
constexpr std::string_view kLoadingTextKey = "info21";
constexpr float kTextSize = 32;
constexpr float kTextBaseline = 50;
constexpr float kTipLeft = 50;
constexpr float kGapBetweenTexts = 30;
constexpr int kRunnerFrames = 11;
constexpr float kRunnerFrameSeconds = 0.05f;
constexpr Color kBackdropColor{0x54, 0x3c, 0xa8};
constexpr std::string_view kPictureExtension = ".png";

void stopAllSound()
{
    audio().stopMusic(true);
    audio().stopAllEffects();
}

Label* addLine(Node& parent, std::string_view key, Vec2 position)
{
    Label* line = parent.addChild(Label::createWithBitmapFont(GameLoading::tipsDic.text(key), "gkTMX/tipsFont.fnt"));
    line->setFontSize(kTextSize);
    line->setPosition(position);
    return line;
}

void fillQueue(const LoadConf::FileNames& list, LoadConf::FileNames& queue, int& total, bool& requesting)
{
    queue = list;
    total = static_cast<int>(list.size());
    requesting = true;
}

std::string sheetOf(const std::string& picture)
{
    return picture.substr(0, picture.size() - kPictureExtension.size()) + ".plist";
}

void addFramesOf(Texture& texture, const std::string& path)
{
    spriteFrames().addSheet(sheetOf(path), &texture);
}

/// False, with a message, when the sheet cannot be told by its path.
bool addRunFramesOf(Texture& texture)
{
    const std::string path = textures().pathOf(texture);
    if (path.empty())
        showMessageBox("NULL", texture.name());
    else if (path.size() <= 5)
        showMessageBox("<= 5", "");
    else
        addFramesOf(texture, path);
    return path.size() > 5;
}

} // namespace

Dictionary GameLoading::tipsDic;
bool GameLoading::m_bFinishUILoading = false;
bool GameLoading::m_sbFinishFristLoading = false;
static const ResetWithGame reset{GameLoading::tipsDic, GameLoading::m_bFinishUILoading,
                                 GameLoading::m_sbFinishFristLoading};

void startMusic(std::string_view file)
{
    if (!GameData::getInstance()->isOpenMusic())
        return;
    stopAllSound();
    audio().playMusic(file, true);
    audio().setMusicVolume(0.7f);
    audio().setEffectsVolume(1);
}

Scene* GameLoading::preLoadScene(int mode)
{
    GameLoading* layer = create();
    layer->setName("GameLoading");
    layer->m_nLoadMode = mode;
    layer->showTipAndRunner();
    return sceneWith(layer);
}

void GameLoading::showTipAndRunner()
{
    // Our own: a dusk of the menus' violet, so that no loading shows a bare black screen behind its figure.
    addChild(ColorLayer::createCover(kBackdropColor))->setName("backdrop");
    // Its ground and its stars go on beside and above the screen in windows of other shapes.
    addLoopingEffect(*this, "res/csb/Loading.csb", {visibleSize().width / 2, 0}).setShownPastDesignArea(true);
    m_pTipLabel = addLine(*this, formatText("info%d", randomInt(1, kTipCount)), {kTipLeft, kTextBaseline});
    m_pTipLabel->setName("tip");
    m_pTipLabel->setAnchor({0, 0.5f});

    spriteFrames().addSheet("role/girlRun.plist");
    Sprite& runner = addSprite(*this, "girlRun01.png");
    runner.setPosition({visibleSize().width - runner.width(), runner.height()});
    runner.runAction(forever(animate(numberedNames("girlRun%02d.png", 1, kRunnerFrames), kRunnerFrameSeconds)));

    // A run's design area can be too narrow for both texts in one line.
    const Label* loading = addLine(*this, kLoadingTextKey, {runner.x(), kTextBaseline});
    m_pTipLabel->setLineWidth(loading->boundingBox().x - m_pTipLabel->x() - kGapBetweenTexts);
}

void GameLoading::onEnter()
{
    Layer::onEnter();
    stopAllSound();
    // A run adds its sheets to the menus', which stay cached for the way back; the menus load their single pictures
    // again each time.
    if (m_nLoadMode == LoadMode::Run) {
        loadingGameInterface();
    } else {
        ClearBattleUI();
        m_bFinishUILoading ? loadingUI1() : loadingUI();
    }
    scheduleUpdate();
}

void GameLoading::loadingGameInterface()
{
    fillQueue(LoadConf::getInstance()->getBattleUIFileNameDeq(), m_dqBattleFileName, m_nBattleTotal, m_bBattleLoading);
}

void GameLoading::ClearBattleUI()
{
    for (const std::string& file : LoadConf::getInstance()->getUIPngFileNameDeq())
        textures().remove(file);
}

void GameLoading::loadingUI()
{
    spriteFrames().clear();
    textures().clear();
    fillQueue(LoadConf::getInstance()->getUIFileNameDeq(), m_dqUIFileName, m_nUIFileTotal, m_bUIFileLoading);
    loadingUI1();
}

void GameLoading::loadingUI1()
{
    fillQueue(LoadConf::getInstance()->getUIPngFileNameDeq(), m_dqUIPngFileName, m_nUIPngTotal, m_bUIPngLoading);
}

void GameLoading::update(float)
{
    if (m_bUIPngLoading)
        requestNext(m_dqUIPngFileName, m_bUIPngLoading, &GameLoading::preloadUIPngSourceCallabck);
    else if (m_bUIFileLoading)
        requestNext(m_dqUIFileName, m_bUIFileLoading, &GameLoading::preloadUISourceCallabck);
    else if (m_bBattleLoading)
        requestNext(m_dqBattleFileName, m_bBattleLoading, &GameLoading::progressLoadCallback);
}

// A file that fails has been logged by the cache. It counts like any other, or the scene would wait for ever; only a
// run sheet that shows a message is not counted.
void GameLoading::requestNext(LoadConf::FileNames& queue, bool& requesting, Completion completion)
{
    const std::string file = std::move(queue.front());
    queue.pop_front();
    requesting = !queue.empty();
    textures().loadAsync(file, [self = RefPtr(this), completion](Texture* texture) {
        if (self->isOnStage())
            (self.get()->*completion)(texture);
    });
}

void GameLoading::preloadUIPngSourceCallabck(Texture*)
{
    ++m_nUIPngLoaded;
    loadCompleteInterface();
}

void GameLoading::preloadUISourceCallabck(Texture* texture)
{
    if (const std::string path = texture ? textures().pathOf(*texture) : ""; !path.empty())
        addFramesOf(*texture, path);
    ++m_nUIFileLoaded;
    loadCompleteInterface();
}

void GameLoading::progressLoadCallback(Texture* texture)
{
    if (texture && !addRunFramesOf(*texture))
        return;
    if (++m_nBattleLoaded == m_nBattleTotal)
        loadCompleteGame();
}
