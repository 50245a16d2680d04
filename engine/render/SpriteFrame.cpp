/*
 * Cuts textures into named frames, reads sheets of them from plists and looks them up. The cache
 * keeps three maps in step: frames by name, loaded sheets by full path, and the names of released
 * frames with the plist they came from. Looking up a released name goes back through addSheet,
 * which fills the first two maps and clears that sheet from the third.
 */
#include "engine/render/SpriteFrame.h"

#include "engine/base/Log.h"
#include "engine/base/Strings.h"
#include "engine/files/Files.h"
#include "engine/files/Plist.h"

#include <algorithm>

namespace engine {
namespace {

/// The numbers of a text such as "{{1,2},{3,4}}"; as many zeros if it has another count or an absurd one.
std::vector<float> numbersIn(std::string text, std::size_t count)
{
    constexpr float kLargest = 8192;
    std::ranges::replace_if(
        text, [](char c) { return c == '{' || c == '}'; }, ',');
    std::vector<float> numbers;
    // "{{1,2},{3,4}}" has become ",,1,2,,,3,4,,", so the count comes to 4 only if splitText yields
    // no empty pieces.
    for (const std::string& piece : splitText(text, ','))
        numbers.push_back(toFloat(piece));
    const bool isSound =
        numbers.size() == count && std::ranges::all_of(numbers, [](float n) { return n >= 0 && n <= kLargest; });
    return isSound ? numbers : std::vector<float>(count);
}

} // namespace

SpriteFrame::SpriteFrame(Texture* texture, Rect rect, Size size, Vec2 trim, std::string name)
    : m_texture(texture), m_rect(rect), m_size(size), m_trim(trim), m_name(std::move(name))
{
}

SpriteFrame* SpriteFrame::create(Texture* texture, Rect rect)
{
    return texture ? make<SpriteFrame>(texture, rect, rect.size(), Vec2{}, texture->name()) : nullptr;
}

SpriteFrame* SpriteFrame::whole(Texture* texture)
{
    return texture ? create(texture, {{}, texture->size()}) : nullptr;
}

bool SpriteFrameCache::addSheet(std::string_view plist, Texture* texture)
{
    const std::string path = files().fullPath(plist);
    // Frames left on an evicted texture would keep the picture in memory twice.
    if (const auto known = m_sheets.find(path); known != m_sheets.end() && (!texture || texture == known->second))
        return true;
    const Dictionary sheet = Dictionary::load(plist);
    if (sheet.empty())
        return false;
    if (!sheet.contains("frames")) {
        logMissing("sheet", plist, "has no frames");
        return false;
    }
    // The picture is looked for beside the plist: ui/a.plist naming a.png loads ui/a.png.
    if (!texture)
        texture = textures().load(std::filesystem::path(plist).replace_filename(sheet.text("texture")).string());
    // Nothing has been stored up to here, so a failure leaves the three maps as they were.
    if (!texture)
        return false;

    for (const auto& [name, frame] : sheet.dictionary("frames").dictionaries()) {
        const auto box = numbersIn(frame.text("frame"), 4);
        const auto size = numbersIn(frame.text("sourceSize"), 2);
        const auto trim = numbersIn(frame.text("trim"), 2);
        const bool isInside = box[0] + box[2] <= texture->size().width && box[1] + box[3] <= texture->size().height;
        // Unreadable numbers came back as zeros and are caught here, except in the trim, where
        // zeros just mean no trim. A bad frame is skipped and the rest of the sheet still loads.
        if (std::min({box[2], box[3], size[0], size[1]}) == 0 || !isInside)
            logMissing("sheet", plist, "has a malformed frame " + name);
        else
            add(name, make<SpriteFrame>(texture, Rect{box[0], box[1], box[2], box[3]}, Size{size[0], size[1]},
                                        Vec2{trim[0], trim[1]}, name));
    }
    m_sheets[path] = texture;
    // Names the sheet no longer has go as well, so that find does not load it again for them.
    std::erase_if(m_released, [&path](const auto& entry) { return entry.second.path == path; });
    return true;
}

void SpriteFrameCache::removeSheet(std::string_view plist)
{
    // The extracted node still holds the texture while the frames are matched against it.
    if (const auto sheet = m_sheets.extract(files().fullPath(plist)))
        std::erase_if(m_frames, [&](const auto& entry) { return entry.second->texture() == sheet.mapped().get(); });
}

void SpriteFrameCache::releaseSheet(std::string_view plist)
{
    const std::string path = files().fullPath(plist);
    const auto sheet = m_sheets.extract(path);
    if (!sheet)
        return;
    std::erase_if(m_frames, [&](const auto& entry) {
        const bool isOfSheet = entry.second->texture() == sheet.mapped().get();
        // Noted while its name is still at hand, so that find can tell which plist to load.
        if (isOfSheet)
            m_released[entry.first] = {std::string(plist), path};
        return isOfSheet;
    });
}

void SpriteFrameCache::add(std::string_view name, SpriteFrame* frame)
{
    if (!frame)
        return;
    // A frame has one name: adding it again under another renames it, though the old key still
    // leads to it.
    frame->m_name = name;
    m_frames[frame->m_name] = frame;
}

SpriteFrame* SpriteFrameCache::find(std::string_view name)
{
    if (const auto found = m_frames.find(name); found != m_frames.end())
        return found->second.get();
    const auto released = m_released.find(name);
    if (released == m_released.end())
        return nullptr;
    // Copied because erasing destroys the entry. The erasing comes before the load, so a sheet
    // that fails is tried once for this name and not at every lookup.
    const std::string plist = released->second.plist;
    m_released.erase(released);
    if (!addSheet(plist))
        return nullptr;
    // The reloaded sheet may lack this frame or have it malformed.
    const auto found = m_frames.find(name);
    return found == m_frames.end() ? nullptr : found->second.get();
}

SpriteFrame* SpriteFrameCache::get(std::string_view name)
{
    SpriteFrame* frame = find(name);
    if (!frame)
        logMissing("frame", name);
    return frame;
}

SpriteFrame* SpriteFrameCache::picture(std::string_view name)
{
    SpriteFrame* frame = find(name);
    return frame ? frame : SpriteFrame::whole(textures().load(name));
}

void SpriteFrameCache::clear()
{
    m_frames.clear();
    m_sheets.clear();
    // Without this, a later lookup could bring a released sheet back.
    m_released.clear();
}

} // namespace engine
