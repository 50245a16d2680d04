/*
 * Builds decorations that several menus share, sums the bonus of the player's current choices, and
 * runs the gleam over a start button. The adding functions hang new nodes on the parent they are
 * given. The gleam is a chain: a timer on the screen plays the lower part, and that part's last
 * frame starts the upper part and the light. Its owner has to end it with removeStartButtonEffects
 * on the same screen, because the timer calls back into the owner.
 */
#include "Scene/Common/MenuParts.h"

#include "Config/PetConfig.h"
#include "Config/RateTables.h"
#include "Config/RoleConfig.h"
#include "GameData/StoreKeys.h"
#include "utils/DropoutSet.h"
#include "utils/NumSprite.h"

Sprite& addMenuBackdrop(Node& screen)
{
    Sprite& backdrop = addSprite(screen, "TitleSceneBg.png", visibleSize().center());
    backdrop.setReachedEdges(Edges::all());
    return backdrop;
}

void addPetals(Node& screen)
{
    screen.addChild(DropoutSet::create(numberedNames("petal/Petal%02d.png", 0, 5)), 2001);
}

void addClouds(Node& parent, int zOrder)
{
    // The bank goes on past the design area, for windows of other shapes.
    addLoopingEffect(parent, "res/csb/moveCloud.csb", {}, zOrder).setShownPastDesignArea(true);
}

Layout& addRoleFigure(Node& parent, int roleIndex, Vec2 position, int zOrder)
{
    Layout& figure = addLoopingEffect(parent, roleFigureFile(roleIndex), position, zOrder);
    // Index 5 is drawn at 0.9 and index 4 at 0.7. An index that roleFigureFile does not know gets
    // the first figure, at 0.6 like the rest.
    figure.setScale(roleIndex == 5 ? 0.9f : roleIndex == 4 ? 0.7f : 0.6f);
    return figure;
}

Node& showNumber(Node& holder, int value, int style)
{
    // The holder keeps one number at a time, so a reference from an earlier call must not be used
    // after this.
    holder.removeAllChildren();
    return *holder.addChild(NumSprite::create(value, style));
}

SelectionBonus SelectionBonus::current()
{
    SelectionBonus bonus;
    // The rates are fractions: an fScoreRate of 0.15 adds 15 to the score bonus.
    const auto add = [&bonus](const auto& rates) {
        bonus.score += rates.fScoreRate * 100;
        bonus.coins += rates.fCoinRate * 100;
    };
    const int role = RoleConfig::getStoredRole();
    // Without a stored ride this is -1, which the + 1 below turns into entry 0; ride 0 asks for
    // entry 1.
    const int ride = store().getInt(StoreKey::RideIndex, -1);
    const int companion = store().getInt(StoreKey::SelectedCompanion);
    add(PetConfData::getInstance()->GetPetConfRate(getPetConfId()));
    add(RideConfData::getInstance()->GetRideConfData(std::min(ride, 100) + 1));
    add(RoleConfData::getInstance()->GetRoleConfRate(std::min(role, 100) + 1));
    // The companion counts from 1 and the role from 0, so companion 3 matches role 2. A companion
    // of 0 matches no role.
    add(SmallRoleData::getInstance()->GetSmallRoleData(companion > 0 && companion - 1 == role));
    return bonus;
}

void SelectionBonus::show(Label& scoreLabel, Label& coinLabel) const
{
    // The cast drops the fraction: 12.9 shows as +12%.
    scoreLabel.setText(formatText("+%d%%", static_cast<int>(score)));
    coinLabel.setText(formatText("+%d%%", static_cast<int>(coins)));
}

Label* addBonusLabel(Node& parent, Vec2 position)
{
    Label* label = parent.addChild(Label::createWithBitmapFont("", "gkTMX/tipsFont.fnt"), 1);
    label->setAlignment(Align::Center);
    label->setLineWidth(71);
    // A bonus of 200 % and more is a little wider than the line: it shrinks rather than break.
    label->setShrinkToFit(true);
    label->setColor({0, 255, 0});
    label->setPosition(position);
    return label;
}

namespace {

constexpr std::string_view kStartButtonTimer = "StartBtnEffect";

} // namespace

void StartButtonEffects::addStartButtonEffects(Node& screen, Node& button)
{
    const auto addResting = [&button](std::string_view file, Vec2 position) -> Layout& {
        Layout& effect = addLayout(button, file);
        effect.setPosition(position);
        return effect;
    };
    m_pStartUpNode = &addResting("res/csb/kaishiyouxitexiao_shangb.csb", {180, 58});
    m_pStartDownNode = &addOneShotEffect(button, "res/csb/kaishiyouxitexiao_xibu.csb", {180, 50});
    m_pStartLightNode = &addResting("res/csb/kaishikanniu_huanguang.csb", {190, 60});
    m_pStartDownAction = &m_pStartDownNode->timeline();
    m_pStartUpAction = &m_pStartUpNode->timeline();
    m_pStartLightAction = &m_pStartLightNode->timeline();
    // The upper part and the light have no timer of their own; this callback is what keeps them in
    // step with the lower part.
    m_pStartDownAction->setOnLastFrame([this] { FinishStartDownCallback(); });
    screen.schedule(kStartButtonTimer, kStartButtonGleamSeconds, [this](float dt) { StartBtnEffect(dt); });
}

void StartButtonEffects::removeStartButtonEffects(Node& screen)
{
    screen.unschedule(kStartButtonTimer);
    // With these null, StartBtnEffect and FinishStartDownCallback do nothing, so a late call
    // cannot reach parts that went with the button.
    m_pStartDownNode = m_pStartUpNode = m_pStartLightNode = nullptr;
    m_pStartDownAction = m_pStartUpAction = m_pStartLightAction = nullptr;
}

void StartButtonEffects::StartBtnEffect(float /*dt*/)
{
    if (m_pStartDownAction)
        m_pStartDownAction->playOnce();
}

void StartButtonEffects::FinishStartDownCallback()
{
    if (m_pStartUpAction && m_pStartLightAction) {
        m_pStartUpAction->playOnce();
        m_pStartLightAction->playOnce();
    }
}
