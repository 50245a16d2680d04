#pragma once

#include "engine/base/Service.h"
#include "engine/scene/Node.h"
#include "engine/ui/Timeline.h"

#include <map>
#include <set>

namespace engine {

struct LayoutFile;
struct NodeRecipe;

/// The root of a node tree read from a layout file (docs/layouts.md).
class Layout : public Node {
public:
    Layout();
    /// A missing or damaged file is logged and gives an empty layout, never null.
    static Layout* load(std::string_view file);

    Timeline& timeline() { return m_timeline; }
    /// The layout's file.
    std::string_view pictureName() const override { return m_fileName; }
    void onEnter() override;
    void update(float dt) override;

private:
    void build(std::shared_ptr<const LayoutFile> file);
    void addNodes(Node& parent, const std::vector<NodeRecipe>& recipes);

    std::string m_fileName;
    std::shared_ptr<const LayoutFile> m_file;
    Timeline m_timeline{*this};
};

/// Layout files, each read and checked once.
class LayoutCache : public Service<LayoutCache> {
private:
    friend class Layout;

    /// Null, and logged, if the file is missing or damaged.
    std::shared_ptr<const LayoutFile> get(std::string_view file);

    std::map<std::string, std::shared_ptr<const LayoutFile>, std::less<>> m_files;
    /// Those being built, so that one which includes itself is caught.
    std::set<const LayoutFile*> m_building;
};

} // namespace engine
