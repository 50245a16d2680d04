/*
 * Tests file lookup and plist reading on a temporary folder with two roots. The fixture's Files
 * object is what files() and Dictionary::load work on, and LogCapture collects reports of files
 * that are missing or damaged. takeMissing hands over what has gathered since it was last called,
 * so each check sees only its own stage.
 */
#include "engine/Engine.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TempFolder.h"

#include <gmock/gmock.h>

using namespace engine;
using namespace testing;

namespace {

class AssetFiles : public Test {
protected:
    LogCapture m_log;
    TempFolder m_folder;
    // "over" is listed first and so wins over "base". m_folder must be declared before this
    // member, which needs its path.
    Files m_files{{m_folder.path() / "over", m_folder.path() / "base"}, {}};
};

TEST_F(AssetFiles, SearchPathsComeBeforeTheRootAndEarlierRootsWin)
{
    m_folder.write("base/a.txt", "root");
    m_folder.write("base/sounds/a.txt", "sounds");
    m_folder.write("base/role/b.txt", "base");
    m_folder.write("over/role/b.txt", "over");
    m_folder.write("base/sounds/b.txt", "later path");
    EXPECT_EQ(files().read("a.txt"), "root");

    files().setSearchPaths({"role", "sounds"});
    EXPECT_EQ(files().read("a.txt"), "sounds");
    // Three files match; over/role/b.txt comes first both by search path and by root.
    EXPECT_EQ(files().read("b.txt"), "over");
    // Neither search path holds a sounds/a.txt, so the lookup falls through to the root itself and
    // reaches the same file.
    EXPECT_EQ(files().fullPath("sounds/a.txt"), files().fullPath("a.txt"));
    EXPECT_EQ(files().read(m_folder.write("elsewhere.txt", "absolute").string()), "absolute");
}

TEST_F(AssetFiles, OnlyReadingLogsAMissingFileAndAFolderIsNoFile)
{
    m_folder.write("base/role/empty.txt", "");
    EXPECT_FALSE(files().exists("role") || files().exists("") || files().exists("gone.txt"));
    // An empty file gives an empty text and a missing one gives nullopt, so callers can tell them
    // apart.
    EXPECT_EQ(files().read("role/empty.txt"), "");
    EXPECT_THAT(m_log.takeMissing(), IsEmpty());
    EXPECT_EQ(files().read("gone.txt"), std::nullopt);
    EXPECT_THAT(m_log.takeMissing(), ElementsAre(HasSubstr("gone.txt")));
}

const std::string kPlist = R"(<?xml version="1.0" encoding="UTF-8"?>
<!DOCTYPE plist SYSTEM "plist.dtd">
<plist version="1.0"><dict>
  <key>tip</key> <!-- shown as it is --> <string> Gold &amp;  gems
金币</string>
  <key>list</key><array><string>skipped</string></array>
  <key>speed</key><real>-1.5</real>
  <key>frames</key><dict><key>a.png</key><dict><key>rotated</key><true/><key>trimmed</key><false/></dict></dict>
</dict></plist>)";

TEST_F(AssetFiles, PlistKeepsTextsExactlyAndNestsDictionaries)
{
    m_folder.write("base/a.plist", kPlist);
    const Dictionary plist = Dictionary::load("a.plist");
    EXPECT_EQ(plist.text("tip"), " Gold &  gems\n金币");
    EXPECT_EQ(plist.number("speed"), -1.5f);
    EXPECT_EQ(plist.number("absent", 7), 7);
    EXPECT_TRUE(plist.dictionary("frames").dictionary("a.png").flag("rotated"));
    EXPECT_FALSE(plist.dictionary("frames").dictionary("a.png").flag("trimmed"));
    EXPECT_TRUE(plist.dictionary("absent").empty());
}

TEST_F(AssetFiles, ADamagedPlistIsEmptyAndLoggedByName)
{
    // Nested this deep, a parser that calls itself for each level without a limit would run out of
    // stack.
    std::string deep;
    for (int level = 0; level < 200'000; ++level)
        deep += "<dict>";
    std::vector<std::string> damaged{"<plist/>", "<plist><dict></plist></dict>", "\x89PNG\r\n", deep};
    // Cuts the good plist at every length short of the whole, so even one that lacks just the
    // final bracket must count as damaged.
    for (std::size_t length = 0; length < kPlist.size(); ++length)
        damaged.push_back(kPlist.substr(0, length));

    for (const std::string& text : damaged) {
        m_folder.write("base/bad.plist", text);
        EXPECT_TRUE(Dictionary::load("bad.plist").empty()) << text.substr(0, 400);
        EXPECT_THAT(m_log.takeMissing(), ElementsAre(HasSubstr("bad.plist")));
    }
}

} // namespace
