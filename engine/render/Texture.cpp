/*
 * Puts pictures into GL textures and caches them by path. A Texture has a GL texture of its own or
 * a place on a shared page, to which it passes its updates and sampling; without a renderer it has
 * neither and just knows its size. Files are read at once or by a worker, whose results wait in a
 * queue until poll uploads them, so poll must run on the thread with the GL context.
 */
#include "engine/render/Texture.h"

#include "engine/base/Log.h"
#include "engine/files/Files.h"
#include "engine/render/PageSpace.h"
#include "engine/render/Renderer.h"

#include <GLES2/gl2.h>

#include <algorithm>

namespace engine {
namespace {

/// With a pixel to spare, for smooth edges.
Rect inkBoundsOf(const Image& image)
{
    int left = image.width(), right = 0, top = image.height(), bottom = 0;
    for (int y = 0; y < image.height(); ++y) {
        const auto row = image.pixels().subspan(y * image.width(), image.width());
        const auto isInk = [](Color pixel) { return pixel.a != 0; };
        const auto first = std::ranges::find_if(row, isInk);
        if (first == row.end())
            continue;
        left = std::min<int>(left, first - row.begin() - 1);
        // rend minus the reverse iterator is one past the last ink pixel. In a row 10 wide with
        // ink at 3 to 5, left becomes 2 and right becomes 6 + 1 = 7, with a spare pixel on both
        // sides.
        right = std::max<int>(right, row.rend() - std::find_if(row.rbegin(), row.rend(), isInk) + 1);
        top = std::min(top, y - 1);
        bottom = y + 2;
    }
    left = std::max(left, 0);
    top = std::max(top, 0);
    // With no ink at all, left is the width and right is 0; the clamp lifts right to left, so the
    // result is empty and not negative.
    return {left, top, std::clamp(right, left, image.width()) - left, std::clamp(bottom, top, image.height()) - top};
}

/// Around a picture on a shared page: its outermost pixels once more, so that smoothing at its edges takes nothing from
/// its neighbours.
constexpr int kBorder = 1;

Image withBorder(const Image& image)
{
    Image bordered(image.width() + 2 * kBorder, image.height() + 2 * kBorder);
    for (int y = 0; y < bordered.height(); ++y) {
        // The rows above and below the picture repeat its first and last ones. The image must not
        // be empty, or there is no pixel to repeat.
        const int from = std::clamp(y - kBorder, 0, image.height() - 1);
        const auto source = image.pixels().subspan(from * image.width(), image.width());
        const auto row = bordered.row(y);
        std::ranges::fill(row.first(kBorder), source.front());
        std::ranges::copy(source, row.begin() + kBorder);
        std::ranges::fill(row.last(kBorder), source.back());
    }
    return bordered;
}

/// An absolute path still names its texture when the file has gone.
std::string pathFor(std::string_view file)
{
    return file.starts_with('/') ? std::string(file) : files().fullPath(file);
}

std::optional<Image> readPicture(const std::string& path, bool withPixels)
{
    return withPixels ? Image::load(path) : Image::measure(path);
}

} // namespace

Texture::Texture(const Image& image, std::string name)
    : m_name(std::move(name)), m_size(image.width(), image.height()), m_inkBounds({}, m_size)
{
    if (!Renderer::exists() || image.pixels().empty())
        return;
    describe(image);
    allocate(image.pixels().data());
}

Texture::Texture(Size size, std::string name) : m_name(std::move(name)), m_size(size), m_inkBounds({}, m_size)
{
    if (Renderer::exists())
        allocate(nullptr);
}

// The box is the corner of the bordered area: at (10, 20) the picture itself starts at (11, 21).
// m_page must be read from space before m_space moves it away, which hangs on the order in which
// the members are declared.
Texture::Texture(const Image& image, std::string name, std::shared_ptr<PageSpace> space, Vec2 box)
    : m_name(std::move(name)),
      m_size(image.width(), image.height()),
      m_inkBounds({}, m_size),
      m_page(&space->page()),
      m_place(box + Vec2{kBorder, kBorder}),
      m_space(std::move(space))
{
    describe(image);
    m_page->update(static_cast<int>(box.x), static_cast<int>(box.y), withBorder(image));
}

Texture::~Texture()
{
    if (m_handle != 0)
        glDeleteTextures(1, &m_handle);
    // Gives back the bordered box that upload took: 32 x 22 for a picture of 30 x 20.
    if (m_space)
        m_space->give(m_place - Vec2{kBorder, kBorder}, static_cast<int>(m_size.width) + 2 * kBorder,
                      static_cast<int>(m_size.height) + 2 * kBorder);
}

void Texture::allocate(const void* pixels)
{
    glGenTextures(1, &m_handle);
    // This also binds the new texture, on which the calls below act. The filter has to be set,
    // because GL's default one expects mipmaps and none are made here.
    setSampling(Sampling::Linear);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, static_cast<int>(m_size.width), static_cast<int>(m_size.height), 0, GL_RGBA,
                 GL_UNSIGNED_BYTE, pixels);
}

void Texture::describe(const Image& image)
{
    m_opaque = std::ranges::all_of(image.pixels(), [](Color pixel) { return pixel.a == 255; });
    m_inkBounds = inkBoundsOf(image);
}

void Texture::setSampling(Sampling sampling)
{
    // A page is one GL texture, so this changes the sampling of all the pictures on it.
    if (m_page)
        return m_page->setSampling(sampling);
    if (m_handle == 0)
        return;
    glBindTexture(GL_TEXTURE_2D, m_handle);
    for (const GLenum filter : {GL_TEXTURE_MIN_FILTER, GL_TEXTURE_MAG_FILTER})
        glTexParameteri(GL_TEXTURE_2D, filter, sampling == Sampling::Linear ? GL_LINEAR : GL_NEAREST);
}

void Texture::update(int x, int y, const Image& part)
{
    // The new pixels are not examined, so the cautious answers are taken: not opaque, and ink
    // anywhere.
    m_opaque = false;
    m_inkBounds = {{}, m_size};
    if (m_page)
        return m_page->update(x + static_cast<int>(m_place.x), y + static_cast<int>(m_place.y), part);
    if (m_handle == 0)
        return;
    glBindTexture(GL_TEXTURE_2D, m_handle);
    glTexSubImage2D(GL_TEXTURE_2D, 0, x, y, part.width(), part.height(), GL_RGBA, GL_UNSIGNED_BYTE,
                    part.pixels().data());
}

Texture* TextureCache::find(std::string_view file)
{
    const auto found = m_byPath.find(pathFor(file));
    return found == m_byPath.end() ? nullptr : found->second.get();
}

Texture* TextureCache::adopt(const std::string& path, std::string_view file, const std::optional<Image>& image)
{
    if (!image) {
        logMissing("picture", file, files().exists(file) ? "damaged" : "not found");
        return nullptr;
    }
    return m_byPath[path] = upload(*image, std::string(file));
}

Texture* TextureCache::upload(const Image& image, std::string name)
{
    const bool isSmall = std::max(image.width(), image.height()) <= PageSpace::kLargestPicture;
    if (!Renderer::exists() || image.pixels().empty() || !isSmall)
        return Texture::create(image, std::move(name));
    const int width = image.width() + 2 * kBorder;
    const int height = image.height() + 2 * kBorder;
    for (const auto& page : m_pages) {
        if (const auto box = page->take(width, height))
            return make<Texture>(image, std::move(name), page, *box);
    }
    const auto& page = m_pages.emplace_back(std::make_shared<PageSpace>());
    // A fresh page must have room for a picture of the largest size with its border, or value
    // throws.
    return make<Texture>(image, std::move(name), page, page->take(width, height).value());
}

Texture* TextureCache::load(std::string_view file)
{
    if (Texture* cached = find(file))
        return cached;
    const std::string path = pathFor(file);
    return adopt(path, file, readPicture(path, Renderer::exists()));
}

void TextureCache::loadAsync(std::string_view file, std::function<void(Texture*)> done)
{
    // A cached texture goes through the queue too, so done does not run inside loadAsync and
    // completions keep their order. The RefPtr holds the texture in case the cache drops it
    // meanwhile.
    if (const RefPtr<Texture> cached = find(file))
        return runInBackground([] {}, [cached, done] { done(cached); });
    const auto image = std::make_shared<std::optional<Image>>();
    const std::string path = pathFor(file);
    runInBackground([image, path, withPixels = Renderer::exists()] { *image = readPicture(path, withPixels); },
                    [this, image, path, name = std::string(file), done] {
                        // Another load of the same file may have finished first; its texture is
                        // used and not replaced.
                        Texture* loadedMeanwhile = find(name);
                        Texture* texture = loadedMeanwhile ? loadedMeanwhile : adopt(path, name, *image);
                        image->reset();
                        done(texture);
                    });
}

void TextureCache::runInBackground(std::function<void()> job, std::function<void()> done)
{
    m_jobs.emplace_back(m_worker.run(std::move(job)), std::move(done));
}

void TextureCache::poll()
{
    // A count of 1 means that this list alone holds the page, so no texture is on it any more.
    std::erase_if(m_pages, [](const auto& page) { return page.use_count() == 1; });
    // What a completion asks for waits for the next poll.
    for (std::size_t left = m_jobs.size(); left > 0 && !m_jobs.empty() && isReady(m_jobs.front().first); --left) {
        // Taken off the queue before it runs, because done may add loads or drop them all. The
        // latter is why the loop also checks for an empty queue.
        const auto done = std::move(m_jobs.front().second);
        m_jobs.pop_front();
        done();
    }
}

void TextureCache::waitForLoads()
{
    // Waits for the newest job, which covers the others if the worker finishes them in order.
    // Their callbacks still wait for poll.
    if (!m_jobs.empty())
        m_jobs.back().first.wait();
}

void TextureCache::dropLoads()
{
    // The callbacks are dropped unrun. A job under way shares ownership of its image and has its
    // own path, so it does not need the queue.
    m_jobs.clear();
}

std::string TextureCache::pathOf(const Texture& texture) const
{
    const auto found =
        std::ranges::find_if(m_byPath, [&](const auto& entry) { return entry.second.get() == &texture; });
    return found == m_byPath.end() ? std::string() : found->first;
}

void TextureCache::remove(std::string_view file)
{
    m_byPath.erase(pathFor(file));
}

void TextureCache::clear()
{
    // Pages stay until poll finds them unused, and loads still in the queue can fill the cache
    // again.
    m_byPath.clear();
}

} // namespace engine
