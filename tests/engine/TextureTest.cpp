/*
 * Checks how picture files become textures, sprites and sheet frames, and how PageSpace hands out
 * room on a page. Pictures writes a.png (30 x 20) and b.jpg (300 x 20) into the temporary folder,
 * and its tests run both with and without graphics. They follow a texture through the cache:
 * loading, eviction, reloading and delivery from the background. Sheet frames are tested against
 * the same cache, since they hold on to its textures. The PageSpace test stands apart and needs no
 * fixture.
 */
#include "Canvas.h"
#include "engine/render/PageSpace.h"

#include <SDL_image.h>

namespace engine {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

/// With and without a renderer, since only the first decodes.
class Pictures : WithSurface, public UiStage, public testing::WithParamInterface<bool> {
protected:
    // WithSurface is the first base, so it is built before the runtime inside UiStage and
    // destroyed after it. The parameter decides whether that runtime has graphics.
    Pictures() : UiStage(GetParam())
    {
        sketch({"rgb", "rgb"}, 10).savePng(m_folder.path() / "a.png");
        SDL_Surface* photo = SDL_CreateRGBSurfaceWithFormat(0, 300, 20, 24, SDL_PIXELFORMAT_RGB24);
        IMG_SaveJPG(photo, (m_folder.path() / "b.jpg").c_str(), 90);
        SDL_FreeSurface(photo);
    }
    void writeSheet(std::string_view box)
    {
        // A sheet with the single frame "part" on a.png. The box is left to the caller, who may
        // pass a faulty one.
        m_folder.write("a.plist", "<plist><dict><key>texture</key><string>a.png</string><key>frames</key><dict>"
                                  "<key>part</key><dict><key>frame</key><string>" +
                                      std::string(box) +
                                      "</string>"
                                      "<key>sourceSize</key><string>{16,24}</string>"
                                      "<key>trim</key><string>{2,3}</string></dict></dict></dict></plist>");
    }
};

TEST_P(Pictures, AreLoadedOnceAndOutliveTheirEviction)
{
    EXPECT_FALSE(textures().find("a.png"));
    // The RefPtr keeps the sprite, and through its frame the texture, after the cache has let go.
    // The raw pointer below relies on that.
    const RefPtr<Sprite> sprite = Sprite::create("a.png");
    Texture* texture = textures().find("a.png");
    EXPECT_EQ(sprite->frame()->texture(), texture);
    // The path the cache reports has to lead back to the same texture and not to a second copy.
    EXPECT_EQ(textures().load(textures().pathOf(*texture)), texture);
    EXPECT_EQ(textures().load("b.jpg")->size(), Size(300, 20));

    textures().remove("a.png");
    frames(1);
    EXPECT_FALSE(textures().find("a.png"));
    // An evicted texture has no path any more, but it keeps its size for those who still hold it.
    EXPECT_EQ(textures().pathOf(*texture), "");
    EXPECT_EQ(texture->size(), Size(30, 20));
}

TEST_P(Pictures, FollowTheSearchPaths)
{
    textures().load("a.png");
    // JPEG bytes under a PNG name: the contents decide the format. The size tells the two files
    // apart, 300 x 20 here against the 30 x 20 already cached.
    m_folder.write("hd/a.png", *files().read("b.jpg"));
    // From here the same name means another file, so the cache must not answer with the texture it
    // loaded before.
    files().setSearchPaths({"hd"});
    EXPECT_EQ(textures().load("a.png")->size(), Size(300, 20));
}

TEST_P(Pictures, ThatAreDamagedAreNamedInTheLogAndGiveEmptySprites)
{
    const std::string png = *files().read("a.png");
    const std::string jpeg = *files().read("b.jpg");
    // The cut files lose their last 20 bytes and still have a sound header. The huge ones have
    // their dimensions overwritten: in a PNG the width starts at byte 16, and in a JPEG height and
    // width follow five bytes after the start of the \xff\xc0 marker. All of them have to be
    // refused without graphics too, where nothing is decoded.
    const std::map<std::string, std::string> damaged{
        {"empty.png", ""},
        {"text.png", std::string(100, 'x')},
        {"cut.png", png.substr(0, png.size() - 20)},
        {"cut.jpg", jpeg.substr(0, jpeg.size() - 20)},
        {"huge.png", std::string(png).replace(16, 2, "\x7f\x7f")},
        {"huge.jpg", std::string(jpeg).replace(jpeg.find("\xff\xc0") + 5, 4, "\xf0\xf0\xf0\xf0")}};
    for (const auto& [name, bytes] : damaged) {
        m_folder.write(name, bytes);
        EXPECT_FALSE(Sprite::create(name)->hasPicture());
        EXPECT_THAT(m_log.takeMissing(), ElementsAre(HasSubstr(name)));
    }
}

TEST_P(Pictures, LoadInTheBackgroundAndArriveInOrder)
{
    std::vector<Texture*> arrived;
    const auto keep = [&](Texture* texture) { arrived.push_back(texture); };
    // Cached beforehand, yet its callback must not overtake the requests made earlier.
    Texture* cached = textures().load("b.jpg");
    for (const char* name : {"a.png", "none.png", "b.jpg", "a.png"})
        textures().loadAsync(name, keep);
    // Waits for the work but calls nobody; the callbacks run in poll. A failed load arrives as
    // null in its turn, and the two requests for a.png get one texture.
    textures().waitForLoads();
    EXPECT_THAT(arrived, testing::IsEmpty());
    textures().poll();
    Texture* loaded = textures().find("a.png");
    ASSERT_TRUE(loaded);
    EXPECT_THAT(arrived, ElementsAre(loaded, nullptr, cached, loaded));
    EXPECT_THAT(m_log.takeMissing(), ElementsAre(HasSubstr("none.png")));
}

TEST_P(Pictures, InASheetMoveToItsTextureWhenThatIsLoadedAgain)
{
    writeSheet("{{10,0},{12,20}}");
    ASSERT_TRUE(spriteFrames().addSheet("a.plist"));
    const SpriteFrame* part = spriteFrames().get("part");
    EXPECT_EQ(part->rect(), Rect(10, 0, 12, 20));
    EXPECT_EQ(part->size(), Size(16, 24));
    EXPECT_EQ(part->trim(), Vec2(2, 3));
    // With the texture it already has, the sheet keeps its frames, so pointers to them stay good.
    spriteFrames().addSheet("a.plist", part->texture());
    EXPECT_EQ(spriteFrames().get("part"), part);

    // Holds the old texture past clear, so that its reference count can be read at the end.
    const RefPtr<Texture> evicted = part->texture();
    textures().clear();
    spriteFrames().addSheet("a.plist", textures().load("a.png"));
    frames(1);
    EXPECT_EQ(spriteFrames().get("part")->texture(), textures().find("a.png"));
    // The one reference left is evicted itself: neither the cache nor a frame still holds the old
    // texture.
    EXPECT_EQ(evicted->referenceCount(), 1);
}

TEST_P(Pictures, InAReleasedSheetComeBackWithTheirPictureWhenOneIsAskedFor)
{
    writeSheet("{{10,0},{12,20}}");
    ASSERT_TRUE(spriteFrames().addSheet("a.plist"));
    // Belongs to no sheet, so releasing a.plist must leave it alone.
    spriteFrames().add("own", SpriteFrame::whole(textures().load("b.jpg")));
    spriteFrames().releaseSheet("a.plist");
    textures().remove("a.png");
    frames(1);
    EXPECT_FALSE(textures().find("a.png"));
    EXPECT_TRUE(spriteFrames().find("own"));

    // get brings the released sheet back and loads a.png again, whereas find, used above and
    // below, merely looks.
    const SpriteFrame* part = spriteFrames().get("part");
    ASSERT_TRUE(part);
    EXPECT_EQ(part->rect(), Rect(10, 0, 12, 20));
    EXPECT_EQ(part->texture(), textures().find("a.png"));
    spriteFrames().releaseSheet("a.plist");
    spriteFrames().clear();
    EXPECT_FALSE(spriteFrames().find("part"));
}

TEST_P(Pictures, InASheetMustLieInsideIt)
{
    // The first box ends at 20 + 12 = 32 in a picture 30 wide, the second lacks a height and the
    // third starts left of the picture.
    for (const char* box : {"{{20,0},{12,20}}", "{{0,0},{12}}", "{{-1,0},{12,20}}"}) {
        writeSheet(box);
        // Forgets the sheet of the previous round before the rewritten file is added.
        spriteFrames().clear();
        spriteFrames().addSheet("a.plist");
        EXPECT_FALSE(spriteFrames().find("part")) << box;
        EXPECT_THAT(m_log.takeMissing(), ElementsAre(HasSubstr("a.plist")));
    }
}

INSTANTIATE_TEST_SUITE_P(Graphics, Pictures, testing::Bool());

TEST(PageSpace, GivesEachBoxItsOwnRoomAndTakesBackWhatIsFreed)
{
    PageSpace space;
    // Half the side, so four boxes fill the page exactly and the loop ends when take finds no
    // room.
    constexpr int kQuarter = PageSpace::kSide / 2;
    std::vector<Vec2> quarters;
    while (const auto box = space.take(kQuarter, kQuarter))
        quarters.push_back(*box);
    EXPECT_THAT(quarters, testing::UnorderedElementsAre(Vec2{0, 0}, Vec2{kQuarter, 0}, Vec2{0, kQuarter},
                                                        Vec2{kQuarter, kQuarter}));
    EXPECT_FALSE(space.take(1, 1));

    // Room is given back with the size it was taken with. As the only gap, it must be found again.
    space.give(quarters[2], kQuarter, kQuarter);
    EXPECT_EQ(space.take(kQuarter, kQuarter), quarters[2]);
    for (const Vec2 quarter : quarters)
        space.give(quarter, kQuarter, kQuarter);
    // A box as large as the page fits only if the four freed quarters have been joined again.
    EXPECT_EQ(space.take(PageSpace::kSide, PageSpace::kSide), Vec2(0, 0));
}

} // namespace
} // namespace engine
