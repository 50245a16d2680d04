/*
 * Parses the text of a layout file into recipes, from which nodes are made later. `parse` reads
 * the top-level fields, `readChildren` and `readNode` call each other down the tree, and
 * `readTracks` turns a node's keys into tracks. Each JSON object gets its own `LayoutFields`,
 * whose leftovers are refused once the known fields have been read. An error stops the whole parse
 * and gathers the path to its node on the way up. `NodeRecipe::make` needs none of the JSON.
 */
#include "engine/ui/LayoutFile.h"

#include "engine/ui/LayoutFields.h"

#include <json/reader.h>

#include <algorithm>

namespace engine {
namespace {

using Property = Track::Property;

constexpr std::pair<std::string_view, Property> kProperties[]{
    {"position", Property::Position}, {"scale", Property::Scale}, {"rotation", Property::Rotation},
    {"opacity", Property::Opacity},   {"color", Property::Color}, {"visible", Property::Visible},
    {"image", Property::Picture},     {"z", Property::ZOrder}};

// Properties that jump from key to key instead of blending.
bool isSwitched(Property property)
{
    return property == Property::Visible || property == Property::Picture || property == Property::ZOrder;
}

Track::Value readKeyValue(Property property, const Json::Value& json)
{
    switch (property) {
    case Property::Position:
    case Property::Scale: {
        const auto pair = valueOf<Vec2>(json);
        return {pair.x, pair.y};
    }
    case Property::Color: {
        const auto color = valueOf<Color>(json);
        return {static_cast<float>(color.r), static_cast<float>(color.g), static_cast<float>(color.b)};
    }
    case Property::Visible:
        return {valueOf<bool>(json) ? 1.0f : 0.0f};
    // Rotation, opacity and z are one number each. Pictures are texts and do not come here;
    // `readKey` reads them itself.
    default:
        return {valueOf<float>(json)};
    }
}

Track::Key readKey(Property property, const Json::Value& json)
{
    if (!json.isArray() || json.size() < 2 || json.size() > 3)
        throw LayoutError("a key is [frame, value] or [frame, value, easing]");
    // The easing's name is checked even for a switched property, although `Step` then takes its
    // place.
    const auto easing = json.size() == 3 ? easingNamed(valueOf<std::string>(json[2])) : Easing::Linear;
    if (!easing)
        throw LayoutError("unknown easing \"" + json[2].asString() + '"');

    Track::Key key{.frame = valueOf<float>(json[0]), .easing = isSwitched(property) ? Easing::Step : *easing};
    if (property == Property::Picture)
        key.picture = valueOf<std::string>(json[1]);
    else
        key.value = readKeyValue(property, json[1]);
    return key;
}

std::vector<Track> readTracks(const Json::Value& json, bool isSprite, std::optional<Size> size)
{
    std::vector<Track> tracks;
    if (json.isNull())
        return tracks;
    LayoutFields fields(json);
    for (const auto& [name, property] : kProperties) {
        // Skipped without being asked for, so image keys on a node that is not a sprite are
        // refused below as an unknown field.
        if (property == Property::Picture && !isSprite)
            continue;
        Track track{.property = property, .pictureSize = size};
        for (const Json::Value& key : fields.list(name))
            track.keys.push_back(readKey(property, key));
        // Two keys may share a frame, but going back, as in 0, 20, 10, is an error.
        if (!std::ranges::is_sorted(track.keys, {}, &Track::Key::frame))
            throw LayoutError("the keys of " + std::string(name) + " are out of order");
        // A property without keys gets no track, so it keeps the value from the recipe.
        if (!track.keys.empty())
            tracks.push_back(std::move(track));
    }
    fields.refuseTheRest();
    return tracks;
}

NodeRecipe readNode(const Json::Value& json);

std::vector<NodeRecipe> readChildren(LayoutFields& fields)
{
    std::vector<NodeRecipe> children;
    for (const Json::Value& child : fields.list("children"))
        children.push_back(readNode(child));
    return children;
}

NodeRecipe readNode(const Json::Value& json)
{
    LayoutFields fields(json);
    // Type and name are read ahead of the `try`, because its handler needs them for the message.
    const auto type = fields.get<std::string>("type", "node");
    NodeRecipe recipe;
    recipe.name = fields.text("name");
    try {
        // The type takes its own fields from the same object. Together with the common ones below
        // they make up what `refuseTheRest` lets through.
        recipe.factory = readNodeType(type, fields);
        recipe.tag = fields.get("tag", kNoTag);
        recipe.zOrder = fields.get("z", 0);
        recipe.position = fields.get<Vec2>("position");
        recipe.size = fields.find<Size>("size");
        recipe.anchor = fields.find<Vec2>("anchor");
        recipe.scale = fields.get("scale", Vec2{1, 1});
        recipe.rotation = fields.get("rotation", 0.0f);
        recipe.color = fields.get("color", kWhite);
        recipe.opacity = std::clamp(fields.get("opacity", 255), 0, 255);
        recipe.visible = fields.get("visible", true);
        recipe.reachesEdges = fields.get("reachesEdges", false);
        recipe.tracks = readTracks(fields.take("keys"), type == "sprite", recipe.size);
        recipe.children = readChildren(fields);
        fields.refuseTheRest();
    } catch (const LayoutError& error) {
        // Each level puts its name, or its type if it has no name, in front: "menu > title > z:
        // expected a number".
        throw LayoutError((recipe.name.empty() ? type : recipe.name) + " > " + error.what());
    }
    return recipe;
}

Json::Value parseJson(std::string_view text)
{
    Json::CharReaderBuilder builder;
    Json::CharReaderBuilder::strictMode(&builder.settings_);
    const std::unique_ptr<Json::CharReader> reader(builder.newCharReader());
    Json::Value root;
    std::string problem;
    if (!reader->parse(text.data(), text.data() + text.size(), &root, &problem)) {
        // The parser's message can span several lines; this keeps it to one.
        std::ranges::replace(problem, '\n', ' ');
        throw LayoutError(problem);
    }
    return root;
}

} // namespace

Node& NodeRecipe::make() const
{
    Node& node = *factory();
    node.setName(name);
    node.setTag(tag);
    node.setZOrder(zOrder);
    node.setPosition(position);
    // Size and anchor are set just when the file gives them; otherwise the node keeps what its
    // factory left.
    if (size)
        node.setSize(*size);
    if (anchor)
        node.setAnchor(*anchor);
    node.setScale(scale.x, scale.y);
    node.setRotation(rotation);
    node.setColor(color);
    // The colour's alpha scales the opacity: 128 with an alpha of 128 gives 128 * 128 / 255 = 64
    // in whole numbers.
    node.setOpacity(opacity * color.a / 255);
    node.setVisible(visible);
    if (reachesEdges)
        node.setReachedEdges(Edges::all());
    node.setCascadeColor(true);
    node.setCascadeOpacity(true);
    return node;
}

LayoutFile LayoutFile::parse(std::string_view text)
{
    const Json::Value root = parseJson(text);
    LayoutFields fields(root);
    LayoutFile file;
    file.size = fields.get<Size>("size");
    for (const Json::Value& sheet : fields.list("sheets"))
        file.sheets.push_back(valueOf<std::string>(sheet));
    // A negative duration counts as 0.
    file.duration = std::max(fields.get("duration", 0), 0);
    file.children = readChildren(fields);
    fields.refuseTheRest();
    return file;
}

} // namespace engine
