/*
 * Speaks one random line of a role in a bubble, playing its sound while the text grows tick by
 * tick. resetRole loads the lines and zeroes the counters, and randSay then picks an entry, lays
 * out its text and starts the displaySay timer. When the text is out, the bubble hides, and a
 * delayed visibleSay decides whether to start over. The constructor calls resetRole but not
 * randSay, so speech begins with a separate call to randSay.
 */
#include "BaseControl/SayTips.h"

#include "GameData/GameData.h"
#include "Scene/Common/Screen.h"

namespace {

constexpr int kBytesPerCharacter = 3;
constexpr int kCharactersPerLine = 5;
constexpr int kBytesPerLine = kBytesPerCharacter * kCharactersPerLine;
constexpr int kCharacterWidth = 24;
constexpr int kFullLineWidth = 210;

Label* addLine(Node& bubble, float y)
{
    Label* line = bubble.addChild(Label::createWithBitmapFont("", "gkTMX/sayword.fnt"));
    line->setAlignment(Align::Left);
    line->setAnchor(kAnchorBottomLeft);
    line->setPosition({15, y});
    line->setShadow(kBlack, {2, -2});
    return line;
}

} // namespace

SayTips::SayTips(int role, RoleConfig::MySound kind)
{
    // The dictionary is shared by the bubbles, so a later one reuses it unless it is still empty.
    if (gDictionary.empty())
        gDictionary = Dictionary::load("otherPng/soundSay.xml");
    Sprite& bubble = addSprite(*this, "otherPng/saytips_bg.png");
    m_pLabel1 = addLine(bubble, 70);
    m_pLabel2 = addLine(bubble, 40);
    m_pCurLabel = m_pLabel1;
    resetRole(role, kind);
}

void SayTips::resetRole(int role, RoleConfig::MySound kind)
{
    setVisible(true);
    m_nCharCount = 0;
    m_nLineWidth = 0;
    m_nShowCount = 0;
    m_nLastIndex = -1;
    m_nSoundKind = kind;
    m_pSayArray = RoleConfig::splitString(RoleConfig::getRoleSound(role, kind), ",");
    m_nSayCount = static_cast<int>(m_pSayArray.size());
}

void SayTips::randSay()
{
    if (const int role = RoleConfig::getRoleConfId(); role < 0 || role >= RoleConfig::kRoleCount)
        return;
    for (Label* line : {m_pLabel1, m_pLabel2}) {
        line->setText("");
        line->setVisible(false);
    }
    // With no lines, index takes the value of m_nLastIndex, so the test below hides the bubble
    // before m_pSayArray is indexed.
    const int index = m_nSayCount > 0 ? randomInt(0, m_nSayCount - 1) : m_nLastIndex;
    // Drawing the same line twice running also hides the bubble. resetRole puts -1 here, which no
    // drawn index equals, so the first draw after it always speaks.
    if (std::exchange(m_nLastIndex, index) == index)
        return setVisible(false);

    std::vector<std::string> entry = RoleConfig::splitString(m_pSayArray[index], ":");
    // An entry without a colon gets an empty sound name instead of an access past the end.
    entry.resize(2);
    layOut(gDictionary.text(entry[0]));
    if (!entry[1].empty())
        GameData::getInstance()->playSound(entry[1]);
    // The wait after an earlier line must not hide this one.
    stopAllActions();
    schedule(&SayTips::displaySay, 0.3f);
}

void SayTips::layOut(const std::string& text)
{
    // A text of 21 bytes counts as 7 characters: 15 bytes go to the first line and 6 to the
    // second.
    m_nCharCount = static_cast<int>(text.size()) / kBytesPerCharacter;
    m_pLabel1->setArea({kFullLineWidth, m_nLineHeight});
    m_pLabel1->setText(text.substr(0, kBytesPerLine));
    m_pLabel1->setY(m_nCharCount < kCharactersPerLine ? 50 : 70);
    // Shorter texts must stop here, because substr throws when its start lies beyond the end.
    // Exactly 15 bytes pass and give an empty second line.
    if (m_nCharCount < kCharactersPerLine)
        return;
    m_pLabel2->setText(text.substr(kBytesPerLine));
    m_pLabel2->setArea({(text.size() - kBytesPerLine) * kCharacterWidth, m_nLineHeight});
}

void SayTips::displaySay(float /*dt*/)
{
    // Seven characters take eight revealing ticks, with counts 0 to 7, and the ninth tick ends the
    // line.
    if (m_nShowCount > m_nCharCount) {
        unschedule(&SayTips::displaySay);
        setVisible(false);
        return callVisibleSayAfter(2);
    }
    m_nLineWidth += kCharacterWidth;
    if (m_nShowCount == 0) {
        m_pCurLabel = m_pLabel1;
    } else if (m_nShowCount % kCharactersPerLine == 0 && !m_pLabel2->isVisible()) {
        // Fifteen letters can be wider than five characters.
        m_pLabel1->setArea({kFullLineWidth, m_nLineHeight});
        // The second line starts again at one character's width. Later multiples of five don't
        // come back here, since that label is visible by then.
        m_nLineWidth = kCharacterWidth;
        m_pCurLabel = m_pLabel2;
    }
    m_pCurLabel->setVisible(true);
    m_pCurLabel->setArea({m_nLineWidth, m_nLineHeight});
    ++m_nShowCount;
}

void SayTips::callVisibleSayAfter(float seconds)
{
    runAction(sequence(delay(seconds), call(this, &SayTips::visibleSay)));
}

void SayTips::visibleSay()
{
    setVisible(false);
    if (m_nSoundKind != RoleConfig::ShownSound)
        return;
    // A draw of 0.6 or less waits five seconds and draws again, so the pauses between lines vary.
    if (randomFraction() <= 0.6f)
        return callVisibleSayAfter(5);
    resetRole(RoleConfig::getRoleConfId(), m_nSoundKind);
    randSay();
}
