/*
 * Checks text at three levels: how Paragraph breaks lines, how takeCharacter decodes UTF-8, and
 * how a Label measures, shrinks and shortens what it shows. The first two are tables run without a
 * runtime, with SquareFont turning widths into letter counts. The label tests run on UiStage under
 * the name Text and read sizes and shown text back instead of drawing. A test that provokes a
 * report has to collect it with takeMissing, because the UiStage destructor fails on entries left
 * in the log.
 */
#include "UiStage.h"
#include "engine/text/Utf8.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

using Text = UiStage;

/// Every letter is as wide as the font size.
struct SquareFont : Font {
    float lineHeight() const override { return 1; }
    // With an advance of 1 and no kerning, a width in the table below is a number of letters.
    float advance(char32_t) override { return 1; }
    float kerning(char32_t, char32_t) override { return 0; }
    Glyph glyph(const GlyphRequest&) override { return {}; }
};

TEST(Paragraph, BreaksWhereAReaderExpects)
{
    const struct {
        // The harder rows: "hp -20" breaks at the space although "hp -" would fit in 5, so a minus
        // stays with its number, while "top-up" may break after its hyphen. "一二三。四" moves 三 down
        // so that no line starts with the full stop, and "一二（三）" does not leave the opening
        // bracket at a line's end. "得到100金" keeps 100 whole, although "得到10" would fit in 4.
        std::string_view text;
        // Zero means no limit. At 0.5 no letter fits, yet each line still takes one, so breaking
        // makes progress.
        float width;
        // A bar ends each line, so an empty line shows as a bar of its own: "a\r\n\n b" gives "a",
        // nothing and " b". Spaces at a wrap are dropped, but those after a line feed stay.
        std::u32string_view lines;
    } cases[]{
        {"one two three", 0, U"one two three|"},
        {"one two three", 7, U"one two|three|"},
        {"one   two", 4, U"one|two|"},
        {"a\r\n\n b", 9, U"a|| b|"},
        {"unbreakable it", 5, U"unbre|akabl|e it|"},
        {"top-up", 5, U"top-|up|"},
        {"hp -20", 5, U"hp|-20|"},
        {"ab", 0.5f, U"a|b|"},
        {"一二三四五", 2, U"一二|三四|五|"},
        {"一二三。四", 3, U"一二|三。四|"},
        {"一二（三）", 3, U"一二|（三）|"},
        {"得到100金", 4, U"得到|100金|"},
        {"", 3, U"|"},
    };
    SquareFont font;
    // Shared by the whole table, so set has to replace what the previous row left behind.
    Paragraph paragraph;
    for (const auto& each : cases) {
        paragraph.set(each.text, font, 1, each.width);
        std::u32string lines;
        for (const auto& line : paragraph.lines()) {
            for (const auto& letter : paragraph.lettersOf(line))
                lines += letter.character;
            lines += U'|';
        }
        EXPECT_TRUE(lines == each.lines) << each.text << " at " << each.width;
    }
}

TEST(Utf8, ABrokenSequenceCostsOnlyItsOwnBytes)
{
    // A replacement character stands for one bad byte, not for a whole sequence. "\xe8\xb7" is the
    // start of a three-byte character and gives two; in "\xe8z!" the lead byte alone is replaced
    // and "z!" survives. The overlong "\xc0\xaf" and the surrogate "\xed\xa0\x80" are refused byte
    // by byte.
    const std::pair<std::string_view, std::u32string_view> cases[]{
        {"aé跑😀", U"aé跑😀"},     {"\x80z", U"\ufffdz"},         {"\xe8\xb7", U"\ufffd\ufffd"},
        {"\xe8z!", U"\ufffdz!"}, {"\xc0\xaf", U"\ufffd\ufffd"}, {"\xed\xa0\x80", U"\ufffd\ufffd\ufffd"},
        {"\xff", U"\ufffd"},
    };
    for (auto [text, expected] : cases) {
        // Built before the loop, which eats text up.
        SCOPED_TRACE(testing::PrintToString(text));
        std::u32string read;
        // takeCharacter shortens text from the front; the loop ends because a broken byte is
        // consumed too.
        while (!text.empty())
            read += takeCharacter(text);
        EXPECT_TRUE(read == expected);
    }
}

TEST_F(Text, ALabelIsAsLargeAsItsTextUnlessItHasAnArea)
{
    Label& label = *Label::create("Run far, run fast", kTextFont, 20);
    const Size line = label.size();
    // An unknown font name measures like kTextFont and leaves no entry in the log. The title font
    // on the next line shows that the name does matter.
    EXPECT_EQ(Label::create(label.text(), "No Such Font", 20)->size(), line);
    EXPECT_NE(Label::create(label.text(), kTitleFont, 20)->size(), line);

    // A limit of exactly the text's width must not wrap it; rounding the wrong way would give two
    // lines.
    label.setLineWidth(line.width);
    EXPECT_EQ(label.size(), line);
    // One unit less wraps the text. The zero height leaves the area open downwards, so the label
    // grows to two lines; with a height of one line, as below, the second is cut off.
    label.setArea({line.width - 1, 0});
    EXPECT_EQ(label.size(), Size(line.width - 1, 2 * line.height));
    label.setArea({line.width - 1, line.height});
    EXPECT_EQ(label.height(), line.height);
    EXPECT_TRUE(label.isCutOff());
}

TEST_F(Text, ShrinkingStopsWhenTheTextFitsOrAtSixteen)
{
    Label& label = *Label::create("Magnificent", kTextFont, 40);
    // At size 40 the word needs its full width, so 0.76 of that allows 40 * 0.76 = 30.4, and the
    // label settles on 30.
    label.setArea({label.width() * 0.76f, 200});
    label.setShrinkToFit(true);
    EXPECT_EQ(label.shownFontSize(), 30);
    label.setText(std::string(500, 'W'));
    EXPECT_EQ(label.shownFontSize(), 16);
    label.setText("Hi");
    // Shrinking starts again from the size that was set, not from the 16 of the previous text.
    EXPECT_EQ(label.shownFontSize(), 40);
}

TEST_F(Text, AnEllipsisKeepsATextOnOneLineAfterShrinking)
{
    Label& label = *Label::create("Pip", kTextFont, 28);
    label.setArea({400, 40});
    label.setShrinkToFit(true);
    label.setEllipsis(true);
    EXPECT_EQ(label.shownText(), "Pip");
    EXPECT_EQ(label.shownFontSize(), 28);

    // Too wide for 400 at size 28, but one line fits at some size above 16, so shrinking alone is
    // enough and no letter is lost.
    const std::string twenty(20, 'W');
    label.setText(twenty);
    EXPECT_EQ(label.shownText(), twenty);
    EXPECT_GT(label.shownFontSize(), 16);
    EXPECT_EQ(label.lineCount(), 1);

    const std::string_view longName = "WWWWWWWWWWWWWWWWWWWWWWWWWWWWWW and friends";
    label.setText(longName);
    EXPECT_EQ(label.shownFontSize(), 16);
    EXPECT_EQ(label.lineCount(), 1);
    // At 16 the name is still too wide, so it is cut within the row of W's. text() goes on giving
    // the full name.
    EXPECT_TRUE(label.shownText().ends_with("W\u2026")) << label.shownText();
    EXPECT_EQ(label.text(), longName);
    // Measures the shortened text in a label without an area, which shows that the ellipsis itself
    // was counted in the 400.
    EXPECT_LE(Label::create(label.shownText(), kTextFont, 16)->width(), 400);
}

TEST_F(Text, ChineseComesFromTheFallbackFont)
{
    // Two characters, each as wide as the font size: 2 * 30 = 60.
    EXPECT_FLOAT_EQ(Label::create("跑酷", kTitleFont, 30)->width(), 60);
}

TEST_F(Text, DamagedFontsAreReportedOnceAndOnlyWhenNeeded)
{
    // m_folder comes before the built assets among the asset roots, so these files take the place
    // of the real fonts. That works because a font is not read before a text needs it.
    m_folder.write(kFallbackFont, "not a font");
    m_folder.write(kTitleFont, "not a font");
    const float plainWidth = Label::create("Hi??", kTextFont, 30)->width();
    EXPECT_TRUE(m_log.takeMissing().empty());

    EXPECT_EQ(Label::create("Hi跑酷", kTitleFont, 30)->width(), plainWidth);
    EXPECT_THAT(m_log.takeMissing(), ElementsAre(HasSubstr(kTitleFont), HasSubstr(kFallbackFont)));
    EXPECT_EQ(m_log.countLogged(kFallbackFont), 1);
}

TEST_F(Text, BitmapFontsMeasureByTheirFileAndRefuseADamagedOne)
{
    // Announces two characters but describes one, so a file needs a further char line to be whole.
    const std::string head = "info face=\"A b\" size=10\r\ncommon lineHeight=12\r\npage id=0 file=\"tipsFont.png\"\r\n"
                             "chars count=2\r\nchar id=65 x=0 y=0 width=4 height=4 xadvance=5 page=0\r\n";
    m_folder.write("gkTMX/good.fnt",
                   head + "char id=66 width=4 height=4 xadvance=7\nkerning first=65 second=66 amount=-2");
    Label& label = *Label::createWithBitmapFont("AB?", "gkTMX/good.fnt");
    label.setFontSize(20);
    // The file is made for size 10, so size 20 doubles it: (5 + 7 - 2) * 2 = 20 wide with the
    // kerning, and 12 * 2 = 24 high. The question mark has no entry and takes no room.
    EXPECT_FLOAT_EQ(label.width(), 20);
    EXPECT_FLOAT_EQ(label.height(), 24);

    // Just the head: one of its two characters is lacking. The next file places a character far
    // outside the picture, and absent.fnt is not written at all.
    m_folder.write("gkTMX/cut.fnt", head);
    m_folder.write("gkTMX/outside.fnt", head + "char id=66 x=9000 width=4 height=4");
    m_folder.write("gkTMX/empty.fnt", "");
    for (const char* file : {"gkTMX/cut.fnt", "gkTMX/outside.fnt", "gkTMX/empty.fnt", "gkTMX/absent.fnt"}) {
        EXPECT_EQ(Label::createWithBitmapFont("AB", file)->width(), 0);
        EXPECT_THAT(m_log.takeMissing(), ElementsAre(HasSubstr(file)));
    }
}

TEST_F(Text, DigitsTakeACellEachAndSkipWhatTheStripLacks)
{
    // Ten cells of 8 for the digits 0 to 9. In "-109x" the minus and the x have no cell, which
    // leaves 3 * 8 = 24.
    addPicture("strip", 80, 12);
    EXPECT_EQ(Label::createWithDigits("-109x", "strip", {8, 12})->size(), Size(24, 12));
    EXPECT_EQ(Label::createWithDigits("1", "strip", {0, 0})->width(), 0);
    EXPECT_THAT(m_log.takeMissing(), ElementsAre(HasSubstr("strip")));
}

} // namespace
} // namespace engine
