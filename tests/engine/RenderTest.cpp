/*
 * Draws small scenes and checks the pixels and the number of draw calls that come out. Pictures
 * are sketched as rows of letters, one letter per colour, and blocks() reads the screen back in
 * the same letters, with '.' for unlit and '?' for a mixture. Other checks call shoot() or paint()
 * first, which fill m_shot, and then count or pick pixels in it. Tests of the bars beside the
 * design area replace m_shot with a reading of the whole window.
 */
#include "Canvas.h"

#include <GLES2/gl2.h>

namespace engine {
namespace {

// Adds sketched pictures and plain patches to Canvas. Both are placed by their bottom left corner,
// so a position in a test is the first pixel covered.
class Drawing : public Canvas {
protected:
    static Sprite* picture(const std::vector<std::string_view>& rows, Vec2 corner = {}, int scale = 10)
    {
        Sprite* sprite = Sprite::create(Texture::create(sketch(rows, scale)));
        sprite->setAnchor(kAnchorBottomLeft);
        sprite->setPosition(corner);
        return sprite;
    }
    static ColorLayer* patch(Color color, Rect box)
    {
        ColorLayer* layer = ColorLayer::create(color);
        layer->setPosition(box.origin());
        layer->setSize(box.size());
        return layer;
    }
    /// Three blocks by three, of which the sheet holds only "rg/bw", from the top left.
    static SpriteFrame* trimmedFrame()
    {
        // The rect picks "rg/bw" out of the sheet. The blue blocks around it would show up if
        // sampling strayed over the edge. The 30 by 30 size includes the trimmed margin, which
        // lies right and below.
        return make<SpriteFrame>(Texture::create(sketch({"bbbb", "brgb", "bbwb"}, 10)), Rect{10, 10, 20, 20},
                                 Size{30, 30}, Vec2{}, "trimmed");
    }
    /// Draws a frame without any nodes.
    void paint(auto&& painter)
    {
        // Leaves its pixels in m_shot, so the counting helpers work as they do after shoot().
        Renderer& renderer = Renderer::instance();
        renderer.beginFrame(director().view());
        painter(renderer);
        renderer.endFrame();
        m_shot = renderer.readPixels();
    }
    // Runs after each test's body, so a GL error raised anywhere in a test fails that test.
    ~Drawing() override { EXPECT_EQ(glGetError(), GL_NO_ERROR); }
};

// Allows 2 steps per channel for rounding in blends, and does not compare alpha.
MATCHER_P(IsNear, color, "")
{
    return std::abs(arg.r - color.r) <= 2 && std::abs(arg.g - color.g) <= 2 && std::abs(arg.b - color.b) <= 2;
}

TEST_F(Drawing, TrimmedFramesAndClearMarginsKeepTheirPlaceWhenFlippedOrTurned)
{
    const struct {
        bool flipX, flipY;
        float degrees;
        std::string_view seen;
    } cases[] = {{false, false, 0, "rg./bw./..."},
                 {true, false, 0, ".gr/.wb/..."},
                 {false, true, 0, ".../bw./rg."},
                 {false, false, 90, ".br/.wg/..."}};
    // The same picture twice, once with its margin trimmed off and once with the margin as clear
    // pixels. Both must turn and flip about the centre of the full 30 by 30, not of the lit part.
    for (SpriteFrame* frame : {trimmedFrame(), picture({"rg.", "bw.", "..."})->frame()}) {
        for (const auto& each : cases) {
            scene().removeAllChildren();
            Sprite& sprite = *scene().addChild(Sprite::create(frame));
            sprite.setPosition({15, 15});
            sprite.setFlipX(each.flipX);
            sprite.setFlipY(each.flipY);
            sprite.setRotation(each.degrees);
            EXPECT_EQ(blocks(3, 3), each.seen);
        }
    }
}

TEST_F(Drawing, TintOpacityAndBlendModeMixWithWhatIsBehind)
{
    scene().addChild(patch({0, 0, 200}, {0, 0, 50, 10}));
    scene().addChild(picture({"h"}));
    scene().addChild(picture({"r"}, {10, 0}))->setOpacity(128);
    scene().addChild(picture({"w"}, {20, 0}))->setColor({10, 20, 30});
    scene().addChild(picture({"r"}, {30, 0}))->setBlend(Blend::Additive);
    shoot();
    // Half-clear white over blue 200: 128 from the white plus about half of 200 gives 228. The
    // additive red below leaves the blue at its full 200 instead.
    EXPECT_THAT(pixel(5, 5), IsNear(Color{128, 128, 228}));
    EXPECT_THAT(pixel(15, 5), IsNear(Color{128, 0, 100}));
    EXPECT_THAT(pixel(25, 5), IsNear(Color{10, 20, 30}));
    EXPECT_THAT(pixel(35, 5), IsNear(Color{255, 0, 200}));
}

TEST_F(Drawing, SamplingIsSmoothUnlessNearestAndUpdatesShow)
{
    Sprite& sprite = *scene().addChild(picture({"rg"}, {}, 1));
    sprite.setScale(20);
    // Two texels stretched over 40 pixels have their centres at 10 and 30, so the two middle
    // blocks are mixtures. With nearest sampling the colours meet sharply at 20.
    EXPECT_EQ(blocks(4, 1), "r??g");
    Texture& texture = *sprite.frame()->texture();
    texture.setSampling(Sampling::Nearest);
    EXPECT_EQ(blocks(4, 1), "rrgg");

    scene().addChild(patch(kBlue, {0, 0, 40, 10}), -1);
    // Overwrites just the green texel with a clear one. The patch behind shows through, so the
    // update replaces alpha as well as colour.
    texture.update(1, 0, sketch({"."}));
    EXPECT_EQ(blocks(4, 1), "rrbb");
}

TEST_F(Drawing, SpritesOfOneTextureShareADrawCallAndUnseenOnesCostNone)
{
    SpriteFrame* frame = picture({"r."})->frame();
    // The sprites have 80,000 corners, more than a 16-bit index can number, and their blend modes
    // alternate, yet they must fit one draw call. The last one alone lies in the row that is read.
    for (int i = 0; i < 20000; ++i) {
        Sprite& sprite = *scene().addChild(Sprite::create(frame));
        sprite.setPosition({10, i == 19999 ? 5 : 500});
        sprite.setBlend(i % 2 ? Blend::Normal : Blend::Additive);
    }
    // Each of these has a texture of its own and would add a draw call if drawn. The first two
    // touch the screen's edge from outside without covering a pixel; the others are fully
    // transparent.
    scene().addChild(picture({"g"}, {-10, 0}));
    scene().addChild(picture({"g"}, {0, 720}));
    scene().addChild(picture({"g"}))->setOpacity(0);
    scene().addChild(picture({"."}));
    EXPECT_EQ(blocks(2, 1), "r.");
    EXPECT_EQ(drawCalls(), 1);
}

TEST_F(Drawing, InterleavedTexturesShareDrawCallsUnlessThatWouldChangeThePicture)
{
    SpriteFrame* red = picture({"r"})->frame();
    SpriteFrame* green = picture({"g"})->frame();
    const auto add = [](SpriteFrame* frame, int block) {
        scene().addChild(Sprite::create(frame))->setPosition({5 + 10 * block, 5});
    };
    // Red and green alternate without overlapping, so the reds can be drawn together and then the
    // greens.
    for (int i = 0; i < 4; ++i)
        add(i % 2 ? green : red, 2 * i);
    EXPECT_EQ(blocks(7, 1), "r.g.r.g");
    EXPECT_EQ(drawCalls(), 2);
    // This red lies on top of the last green. Drawn along with the earlier reds it would end up
    // underneath, and the last block would read g.
    add(red, 6);
    EXPECT_EQ(blocks(7, 1), "r.g.r.r");
}

TEST_F(Drawing, SmallPicturesFromFilesShareATextureYetSmoothOnlyTheirOwnPixels)
{
    sketch({"rg"}).savePng(m_folder.path() / "a.png");
    sketch({"bw"}).savePng(m_folder.path() / "b.png");
    sketch({"rg"}, 130).savePng(m_folder.path() / "large.png");
    // Small files are packed onto a common page; the large one, 260 by 130, is its own page.
    EXPECT_EQ(&textures().load("a.png")->page(), &textures().load("b.png")->page());
    Texture* large = textures().load("large.png");
    EXPECT_EQ(&large->page(), large);

    // Each covers the last, so only a shared texture lets them go in one draw call.
    for (const int block : {0, 3, 6}) {
        Sprite& sprite = *scene().addChild(Sprite::create(block == 3 ? "b.png" : "a.png"));
        sprite.setAnchor(kAnchorBottomLeft);
        sprite.setPosition({block * 10, 0});
        sprite.setScale(20);
    }
    // Each sprite is four blocks wide and covers the last block of the one before. The pure
    // colours at the ends show that no neighbour on the shared page is blended in.
    EXPECT_EQ(blocks(10, 1), "r??b??r??g");
    EXPECT_EQ(drawCalls(), 1);
}

TEST_F(Drawing, OnlyASolidCoverOfTheWholeScreenSavesDrawingWhatIsUnderIt)
{
    scene().addChild(picture({"r"}));
    ColorLayer& cover = *scene().addChild(ColorLayer::create(kBlue));
    EXPECT_EQ(blocks(2, 1), "bb");
    EXPECT_EQ(drawCalls(), 1);

    // A cover that is translucent, moved or turned no longer hides what is below, so the red must
    // be drawn again in each of these cases.
    cover.setOpacity(200);
    shoot();
    EXPECT_GT(pixel(5, 5).r, 0);
    cover.setOpacity(255);
    cover.setX(10);
    EXPECT_EQ(blocks(2, 1), "rb");
    cover.setRotation(45);
    EXPECT_EQ(blocks(1, 1), "r");
}

TEST_F(Drawing, ALetterboxedViewDrawsNothingIntoItsBars)
{
    // Fills the whole window with red first, so that leftovers in the bars would be counted below.
    scene().addChild(patch(kRed, {-500, -500, 3000, 3000}));
    shoot();
    director().view().setDesignResolution({360, 360}, FitPolicy::ShowAll);
    paint([](Renderer& renderer) {
        renderer.fillRect({}, {-500, -500, 3000, 3000}, kGreen);
        // The design area is 720 pixels wide at twice its size, with bars of 280. This clip runs
        // from 20 units left of it to 10 inside, and must light 20 by 20 pixels without opening
        // the bar.
        renderer.pushClipRect({-20, 0, 30, 10});
        renderer.fillRect({}, {-500, -500, 3000, 3000}, kBlue);
        renderer.popClipRect();
    });
    m_shot = Renderer::readPixels({0, 0, 1280, 720});
    EXPECT_EQ(countLit({0, 0, 1280, 720}), 720 * 720);
    EXPECT_EQ(countOf(kBlue, {280, 0, 20, 20}), 20 * 20);
    EXPECT_EQ(countOf(kGreen, {280, 0, 720, 720}), 720 * 720 - 20 * 20);
}

TEST_F(Drawing, OnlyAPictureThatReachesTheEdgesGoesOnIntoTheBars)
{
    director().view().setDesignResolution({360, 360}, FitPolicy::ShowAll);
    scene().addChild(patch(kBlue, {-500, -500, 3000, 3000}));
    // A third as high as the design area: its sides and its bottom reach the edges, its top does not.
    Sprite& backdrop = *scene().addChild(picture({"rwg"}, {}, 120));
    backdrop.setReachedEdges(Edges::all());
    shoot();
    m_shot = Renderer::readPixels({0, 0, 1280, 720});
    // A third of the picture is 240 pixels wide. The 2 pixels next to the white are left out,
    // because they are smoothed into it.
    EXPECT_EQ(countOf(kRed, {0, 0, 280 + 238, 240}), (280 + 238) * 240);
    EXPECT_EQ(countOf(kGreen, {1000 - 238, 0, 280 + 238, 240}), (280 + 238) * 240);
    EXPECT_EQ(countOf(kBlue, {280, 240, 720, 480}), 720 * 480);
    // Above the picture the bars stay dark: it reaches no further up, and the blue patch was not
    // marked as reaching the edges.
    EXPECT_EQ(countLit({0, 240, 280, 480}) + countLit({1000, 240, 280, 480}), 0);

    backdrop.setReachedEdges(Edges::upAndDown());
    shoot();
    m_shot = Renderer::readPixels({0, 0, 1280, 720});
    EXPECT_EQ(countLit({0, 0, 280, 720}) + countLit({1000, 0, 280, 720}), 0);

    // A world shown past the design area is seen there as it is, with nothing drawn on.
    Node& world = *scene().addChild(Node::create());
    world.addChild(patch(kGreen, {-100, 300, 50, 50}));
    world.setShownPastDesignArea(true);
    shoot();
    m_shot = Renderer::readPixels({0, 0, 1280, 720});
    // 50 by 50 units at twice the size. The patch starts 100 units left of the design area, which
    // is x 80 in the window.
    EXPECT_EQ(countOf(kGreen, {0, 0, 280, 720}), 100 * 100);
}

TEST_F(Drawing, AnEnlargedPictureStandsInOnlyWhileTheSpriteIsShownLarge)
{
    spriteFrames().add("large", picture({"g"}, {}, 40)->frame());
    Sprite& sprite = *scene().addChild(picture({"r"}));
    sprite.setEnlargedPicture("large", 2);
    for (const auto& [scale, seen] : {std::pair(1.0f, kRed), {2.0f, kRed}, {3.0f, kGreen}}) {
        sprite.setScale(scale);
        shoot();
        EXPECT_EQ(countOf(seen, {0, 0, 10 * scale, 10 * scale}), 100 * scale * scale) << scale;
    }
}

TEST_F(Drawing, SlicesKeepTheirBordersAndLeaveNoGapOrSmear)
{
    const SpriteFrame& framed = *picture({"rrr", "rgr", "rrr"}, {}, 2)->frame();
    paint([&](Renderer& renderer) { renderer.drawPicture(framed, {}, {0, 0, 200, 100}, {.slice = {2, 2, 2, 2}}); });
    EXPECT_EQ(countOf(kGreen, {2, 2, 196, 96}), 196 * 96);
    // Counted over a larger area than the 200 by 100 box, so red spilling outside would be
    // noticed.
    EXPECT_EQ(countOf(kRed, {0, 0, 210, 110}), 200 * 100 - 196 * 96);

    // A pixel that two slices both cover would be brighter. With borders of 4 there is no middle to stretch.
    const SpriteFrame& veil = *picture({"h"}, {}, 8)->frame();
    for (const float border : {3.0f, 4.0f}) {
        paint([&](Renderer& renderer) {
            // The odd scale and offset put the seams between pixels. A gap would be black and an
            // overlap brighter than 128, so counting exact 128 finds both.
            renderer.drawPicture(veil, {1.37f, 0, 0, 1.37f, 0.3f, 0.4f}, {0, 0, 100, 50},
                                 {.slice = {border, border, border, border}});
        });
        EXPECT_EQ(countOf({128, 128, 128}, {0, 0, 137, 68}), 137 * 68) << border;
    }
}

TEST_F(Drawing, MasksHonourThresholdAndInversion)
{
    const struct {
        float threshold;
        bool inverted;
        std::string_view seen;
    } cases[] = {
        {1, false, "rrrr."}, {0, false, ".rr.."}, {0.6f, false, ".r..."}, {0, true, "r..rr"}, {1, true, "....r"}};
    // The stencil is clear, solid, half-clear, clear, and the fifth block lies outside it.
    // Threshold 1 takes its whole rectangle; below that, alpha must exceed the threshold, so 0.6
    // drops the half-clear block. Inverting swaps shown and hidden, outside included.
    ClippingNode& clip = *scene().addChild(ClippingNode::create(picture({".wh."})));
    clip.addChild(ColorLayer::create(kRed));
    for (const auto& each : cases) {
        clip.setAlphaThreshold(each.threshold);
        clip.setInverted(each.inverted);
        EXPECT_EQ(blocks(5, 1), each.seen);
    }
}

TEST_F(Drawing, MasksNestAndLeaveNothingBehindForTheNext)
{
    const auto masked = [](Node& parent, std::string_view stencil, bool inverted) -> Node& {
        ClippingNode& clip = *parent.addChild(ClippingNode::create(picture({stencil})));
        clip.setAlphaThreshold(0);
        clip.setInverted(inverted);
        return clip;
    };
    scene().addChild(patch(kWhite, {0, 0, 70, 10}));
    Node& outer = masked(scene(), "wwww...", false);
    // Inside the outer mask's blocks 0 to 3 this paints red into 1 and 2, and the inverted one
    // then paints green into 2. The black patch reaches block 3 alone, which shows that the outer
    // mask is in force again. The last mask colours 0 and 5, so nothing of the outer one remains.
    masked(outer, ".ww.w..", false).addChild(ColorLayer::create(kRed));
    masked(outer, "ww.w...", true).addChild(ColorLayer::create(kGreen));
    outer.addChild(patch(kBlack, {30, 0, 40, 10}));
    masked(scene(), "w....w.", false).addChild(ColorLayer::create(kBlue));
    EXPECT_EQ(blocks(7, 1), "brg.wbw");
}

TEST_F(Drawing, AnInvertedMaskDimsTheBarsAroundItsHoleOnlyForADimmerThatReachesThem)
{
    director().view().setDesignResolution({360, 360}, FitPolicy::ShowAll);
    // A hole of 120 by 120 in the middle of the design area, which lies from x 280 to 1000 in the window.
    ClippingNode& clip = *scene().addChild(ClippingNode::create(picture({"w"}, {120, 120}, 120)));
    clip.setInverted(true);
    clip.setAlphaThreshold(0);
    ColorLayer& dimmer = *clip.addChild(ColorLayer::createCover(kRed));
    shoot();
    m_shot = Renderer::readPixels({0, 0, 1280, 720});
    EXPECT_EQ(countOf(kRed, {0, 0, 280, 720}) + countOf(kRed, {1000, 0, 280, 720}), 2 * 280 * 720);
    EXPECT_EQ(countLit({520, 240, 240, 240}), 0);
    EXPECT_EQ(countOf(kRed, {280, 0, 720, 720}), 720 * 720 - 240 * 240);

    // Without edges to reach, the same layer stays within the design area and the bars are dark.
    dimmer.setReachedEdges({});
    shoot();
    m_shot = Renderer::readPixels({0, 0, 1280, 720});
    EXPECT_EQ(countLit({0, 0, 280, 720}) + countLit({1000, 0, 280, 720}), 0);
}

TEST_F(Drawing, ProgressIsAShareOfTheUntrimmedPicture)
{
    using enum ProgressTimer::Kind;
    // The full picture spans 30 by 30 but only its top left 20 by 20 is lit. Half a bar is
    // therefore 15 of the 20 lit columns, 300 pixels, and from the right just 5, or 100. Radial
    // runs clockwise from the top: a quarter covers 5 by 15 lit pixels, 75. Shares above 100 count
    // as 100.
    const struct {
        ProgressTimer::Kind kind;
        bool reversed;
        float percentage;
        int pixels;
        Vec2 shown;
    } cases[] = {{Bar, false, 50, 300, {14, 20}},    {Bar, true, 50, 100, {15, 20}},
                 {Bar, false, 250, 400, {19, 10}},   {Radial, false, 25, 75, {17, 17}},
                 {Radial, false, 50, 100, {17, 12}}, {Radial, false, 75, 175, {2, 12}},
                 {Radial, true, 25, 225, {2, 28}},   {Radial, true, 100, 400, {17, 28}}};
    spriteFrames().add("trimmed", trimmedFrame());
    for (const auto& each : cases) {
        SCOPED_TRACE(&each - cases);
        scene().removeAllChildren();
        ProgressTimer& timer = *scene().addChild(ProgressTimer::create("trimmed", each.kind));
        timer.setPosition({15, 15});
        timer.setReversed(each.reversed);
        EXPECT_EQ(blocks(3, 3), ".../.../...");
        timer.setPercentage(each.percentage);
        shoot();
        EXPECT_EQ(countLit({0, 0, 40, 40}), each.pixels);
        EXPECT_EQ(countLit({each.shown, {1, 1}}), 1);
    }
}

TEST_F(Drawing, SpritesOfOneShaderKeepTheirOwnUniforms)
{
    ShaderProgram* program = ShaderProgram::create(R"(precision mediump float;
        varying vec2 v_texCoord; uniform sampler2D u_texture; uniform mat3 u_mix; uniform float u_alpha;
        void main() { gl_FragColor = vec4(u_mix * texture2D(u_texture, v_texCoord).rgb, u_alpha); })");
    ASSERT_TRUE(program);
    scene().addChild(patch(kBlue, {0, 0, 30, 10}));
    Texture* red = Texture::create(sketch({"r"}, 10));
    for (int i = 0; i < 3; ++i) {
        Sprite& sprite = *scene().addChild(Sprite::create(red));
        sprite.setPosition({5 + 10 * i, 5});
        if (i == 2)
            continue;
        sprite.setShaderState(ShaderState::create(program));
        // A red texel picks out the first column of the matrix, so sprite 0 turns green and sprite
        // 1 yellow. With alpha 0 the yellow is added to the blue behind it, giving white. The
        // third sprite has no shader state and stays red.
        sprite.shaderState()->setUniform("u_mix", {static_cast<float>(i), 1, 0});
        sprite.shaderState()->setUniform("u_alpha", 1.0f - i);
    }
    EXPECT_EQ(blocks(3, 1), "gwr");

    EXPECT_FALSE(ShaderProgram::create("nonsense"));
    EXPECT_EQ(m_log.countLogged("does not compile"), 1);
}

TEST_F(Drawing, ParticlesFlyChangeColourAndEnd)
{
    addPicture("dot", 4, 4);
    m_folder.write("jet.plist", R"(<plist><dict><key>image</key><string>dot</string>
        <key>maxParticles</key><integer>60</integer><key>duration</key><real>2</real><key>life</key><real>1</real>
        <key>angle</key><real>90</real><key>speed</key><real>100</real>
        <key>startColor</key><string>#ff0000</string><key>endColor</key><string>#0000ff</string></dict></plist>)");
    scene().addChild(ParticleEmitter::create("jet.plist"))->setPosition({50, 10});
    // 90 frames are 1.5 seconds, so the jet is still running. Particles rise 100 units in their
    // one second of life; with the 4 by 4 dot that makes a column of 4 by 104. After 190 frames
    // the last one, born at 2 seconds, has died.
    frames(90);
    shoot();
    EXPECT_EQ(countLit({0, 0, 200, 200}), countLit({48, 8, 4, 104}));
    EXPECT_GT(pixel(50, 15).r, 200);
    EXPECT_GT(pixel(50, 105).b, 200);
    EXPECT_EQ(drawCalls(), 1);
    frames(100);
    shoot();
    EXPECT_EQ(drawCalls(), 0);

    EXPECT_FALSE(ParticleEmitter::create("none.plist"));
    EXPECT_EQ(m_log.takeMissing().size(), 1u);
}

TEST_F(Drawing, ACaptureIsSavedLaterForThePlayerAloneTheRightWayUpOrReportsFailure)
{
    const Files writable({}, m_folder.path());
    Node& subject = *scene().addChild(picture({"r", "g"}));
    scene().addChild(picture({"b"}, {10, 0}));
    std::vector<std::string> paths;
    // The second name points into a folder that does not exist, so its callback gets an empty
    // path.
    for (const char* name : {"still.png", "no/such/folder.png"})
        RenderTexture::capture(subject)->saveAsPng(name, [&](const std::string& path) { paths.push_back(path); });
    EXPECT_THAT(paths, testing::IsEmpty());
    // The callbacks come during a later frame, after the waiting work is done, not from within
    // saveAsPng().
    textures().waitForLoads();
    frames(1);
    ASSERT_THAT(paths, testing::ElementsAre((m_folder.path() / "still.png").string(), ""));
    // It lies in the save's folder, which is the player's alone.
    EXPECT_EQ(static_cast<int>(std::filesystem::status(paths[0]).permissions()), 0600);

    scene().removeAllChildren();
    scene().addChild(Sprite::create(paths[0]))->setAnchor(kAnchorBottomLeft);
    // The sprite keeps its texture although both the file and the cache entry are gone.
    std::filesystem::remove(paths[0]);
    textures().remove(paths[0]);
    frames(1);
    EXPECT_FALSE(textures().find(paths[0]));
    EXPECT_EQ(blocks(2, 2), "r./g.");
}

} // namespace
} // namespace engine
