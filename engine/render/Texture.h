#pragma once

#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"
#include "engine/base/Service.h"
#include "engine/base/Worker.h"
#include "engine/render/Image.h"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

namespace engine {

enum class Sampling { Linear, Nearest };

class PageSpace;

/// A picture on the graphics card. Without a renderer it has only its size.
class Texture : public Ref {
public:
    Texture(const Image& image, std::string name);
    /// Its pixels are undefined until `update` writes them.
    Texture(Size size, std::string name);
    /// On a page that it shares with other small pictures, so that they draw together, in the box that `space` gave
    /// it, which has a pixel to spare all round.
    Texture(const Image& image, std::string name, std::shared_ptr<PageSpace> space, Vec2 box);
    ~Texture() override;
    static Texture* create(const Image& image, std::string name = {}) { return make<Texture>(image, std::move(name)); }
    static Texture* createBlank(Size size, std::string name = {}) { return make<Texture>(size, std::move(name)); }

    Size size() const { return m_size; }
    /// The name under which it was asked for.
    const std::string& name() const { return m_name; }
    /// For a picture on a shared page, this sets it for the whole page.
    void setSampling(Sampling sampling);
    /// Replaces a part, counted from the top left.
    void update(int x, int y, const Image& part);

    /// It can be drawn without blending.
    bool isOpaque() const { return m_opaque; }
    /// Outside this, counted from the top left, there is nothing to draw.
    Rect inkBounds() const { return m_inkBounds; }
    /// What the graphics card holds it in: itself, or the page that it shares.
    Texture& page() { return m_page ? *m_page : *this; }
    /// Of its top left on `page()`, in pixels.
    Vec2 placeOnPage() const { return m_place; }
    unsigned handle() const { return m_page ? m_page->handle() : m_handle; }

private:
    void allocate(const void* pixels);
    void describe(const Image& image);

    std::string m_name;
    Size m_size;
    Rect m_inkBounds;
    bool m_opaque = false;
    unsigned m_handle = 0;
    RefPtr<Texture> m_page;
    Vec2 m_place;
    std::shared_ptr<PageSpace> m_space;
};

/// Textures by file. Removing one that is in use is safe: its users keep it alive.
class TextureCache : public Service<TextureCache> {
public:
    /// Null, and logged, when the file is missing or damaged.
    Texture* load(std::string_view file);
    /// Never loads.
    Texture* find(std::string_view file);
    /// Decodes off the main thread. `done` runs on it in a later `poll`, with null on failure.
    void loadAsync(std::string_view file, std::function<void(Texture*)> done);
    /// The file of a cached texture; empty if it is not in the cache.
    std::string pathOf(const Texture& texture) const;
    void remove(std::string_view file);
    void clear();

    /// Delivers finished loads, in the order in which they were asked for.
    void poll();
    /// Blocks until the next `poll` can deliver every load under way.
    void waitForLoads();
    /// Forgets the loads under way, and lets go of whatever their completions hold.
    void dropLoads();
    /// Does other slow work on pictures in the loads' queue, and then runs `done` on the main thread.
    void runInBackground(std::function<void()> job, std::function<void()> done);

private:
    Texture* adopt(const std::string& path, std::string_view file, const std::optional<Image>& image);
    /// On a shared page if it is small, else a texture of its own.
    Texture* upload(const Image& image, std::string name);

    std::map<std::string, RefPtr<Texture>> m_byPath;
    /// Pages that small pictures share; a page goes when nothing is left on it.
    std::vector<std::shared_ptr<PageSpace>> m_pages;
    std::deque<std::pair<std::future<void>, std::function<void()>>> m_jobs;
    Worker m_worker;
};

inline TextureCache& textures()
{
    return TextureCache::instance();
}

} // namespace engine
