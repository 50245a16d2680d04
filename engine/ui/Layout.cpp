/*
 * Turns a parsed layout file into live nodes with one timeline for their tracks. `load` gets the
 * shared parsed file from the cache, and `build` makes a new node from each recipe. A nested
 * layout comes back into `load` while the outer one is still being built, and the cache's set of
 * files under construction relies on that.
 */
#include "engine/ui/Layout.h"

#include "engine/base/Log.h"
#include "engine/files/Files.h"
#include "engine/ui/LayoutFile.h"
#include "engine/ui/PageView.h"

namespace engine {

Layout::Layout()
{
    setCascadeColor(true);
    setCascadeOpacity(true);
}

Layout* Layout::load(std::string_view file)
{
    auto* layout = make<Layout>();
    layout->m_fileName = file;
    LayoutCache& cache = LayoutCache::instance();
    const auto parsed = cache.get(file);
    if (!parsed)
        return layout;
    // The cache gives one pointer per path, so a file met again inside itself fails to insert and
    // stays an empty layout. The same file twice side by side is fine, as the entry is erased
    // after each build.
    if (!cache.m_building.insert(parsed.get()).second) {
        logMissing("layout", file, "includes itself");
        return layout;
    }
    layout->build(parsed);
    cache.m_building.erase(parsed.get());
    return layout;
}

void Layout::build(std::shared_ptr<const LayoutFile> file)
{
    m_file = std::move(file);
    for (const std::string& sheet : m_file->sheets)
        spriteFrames().addSheet(sheet);
    setSize(m_file->size);
    addNodes(*this, m_file->children);
    m_timeline.m_duration = m_file->duration;
    m_timeline.seek(0);
}

void Layout::addNodes(Node& parent, const std::vector<NodeRecipe>& recipes)
{
    // Pages go in through `insertPage` instead of `addChild`; inserting at the current count keeps
    // the file's order.
    auto* pages = dynamic_cast<PageView*>(&parent);
    for (const NodeRecipe& recipe : recipes) {
        Node& node = recipe.make();
        if (pages)
            pages->insertPage(&node, pages->pageCount());
        else
            parent.addChild(&node);
        for (const Track& track : recipe.tracks)
            m_timeline.bind(node, track);
        addNodes(node, recipe.children);
    }
}

// Being removed stops a node's updates, but a layout that is added again plays on.
void Layout::onEnter()
{
    Node::onEnter();
    if (m_timeline.isPlaying())
        scheduleUpdate();
}

void Layout::update(float dt)
{
    if (m_timeline.isPlaying())
        m_timeline.advance(dt);
}

std::shared_ptr<const LayoutFile> LayoutCache::get(std::string_view file)
{
    const std::string path = files().fullPath(file);
    if (const auto known = m_files.find(path); known != m_files.end())
        return known->second;
    const auto text = files().read(file);
    if (!text)
        return nullptr;
    try {
        // The right side runs first, so a file that fails to parse leaves no entry and is read
        // again next time.
        return m_files[path] = std::make_shared<const LayoutFile>(LayoutFile::parse(*text));
    } catch (const std::exception& error) {
        logMissing("layout", file, error.what());
        return nullptr;
    }
}

} // namespace engine
