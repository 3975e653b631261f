/*
 * Turns the frames of property list sheets into named pictures in one map, each entry tagged with
 * the sheet it came from. A sheet is read and its texture loaded before the first frame goes in,
 * so a failed load leaves the map as it was. Entries share their sheet's texture and hold
 * references to it, which the removal of unused frames has to discount.
 */
#include "engine/render/FrameCache.h"

#include "engine/core/Log.h"
#include "engine/core/Registry.h"
#include "engine/io/Files.h"
#include "engine/io/Plist.h"
#include "engine/render/TextureCache.h"

#include <charconv>

namespace engine {
namespace {

/// The numbers of a text such as "{{2,2},{40,30}}"; those that it lacks are 0.
std::array<float, 4> numbersIn(const Json& value) {
    const std::string text = value.asString();
    std::array<float, 4> numbers{};
    std::size_t at = 0;
    for (float& number : numbers) {
        at = text.find_first_of("-.0123456789", at);
        if (at == std::string::npos) {
            break;
        }
        std::from_chars(text.data() + at, text.data() + text.size(), number);
        // Moves past the number just read, or the next search would find it again. With no
        // separator left, the next search finds nothing and the rest stay 0.
        at = text.find_first_of(",}", at);
    }
    return numbers;
}

const Json& either(const Json& frame, std::string_view key, std::string_view otherKey) {
    return frame.has(key) ? frame[key] : frame[otherKey];
}

Picture readFrame(const Json& frame, Texture* texture) {
    const auto number = [&](std::string_view key) { return static_cast<float>(frame[key].toDouble()); };
    Picture picture{.texture = texture};
    Vec2 shift;
    // A "width" key marks the layout with plain number fields; the other packs its numbers into
    // texts, under either of two sets of key names.
    if (frame.has("width")) {
        picture.rect = {number("x"), number("y"), number("width"), number("height")};
        picture.size = {std::abs(number("originalWidth")), std::abs(number("originalHeight"))};
        shift = {number("offsetX"), number("offsetY")};
    } else {
        const auto rect = numbersIn(either(frame, "frame", "textureRect"));
        const auto size = numbersIn(either(frame, "sourceSize", "spriteSourceSize"));
        const auto offset = numbersIn(either(frame, "offset", "spriteOffset"));
        picture.rect = {rect[0], rect[1], rect[2], rect[3]};
        picture.size = {size[0], size[1]};
        picture.rotated = either(frame, "rotated", "textureRotated").asBool();
        shift = {offset[0], offset[1]};
    }
    if (picture.size.isEmpty()) {
        // Without a full size the picture counts as untrimmed, and its offset is then the shift
        // alone.
        picture.size = picture.rect.size;
    }
    // Sheets give the shift from centre to centre.
    picture.offset = picture.size.center() - picture.rect.size.center() + shift;
    return picture;
}

std::string pictureOf(std::string_view plist, const Json& sheet) {
    const std::string named = sheet["metadata"]["textureFileName"].asString();
    // Without a name inside, "ui/a.plist" gives "ui/a.png"; a name inside is taken from the
    // sheet's own folder.
    return named.empty() ? std::string(plist.substr(0, plist.rfind('.'))) + ".png"
                         : Files::folderOf(plist) + named;
}

} // namespace

FrameCache& FrameCache::get() {
    return Registry::get<FrameCache>();
}

bool FrameCache::addSheet(std::string_view plist, std::string_view picture) {
    // An unreadable sheet becomes an empty value, so it fails the same check as one without
    // frames.
    const Json sheet = Plist::readOptional(plist).value_or(Json());
    if (!sheet["frames"].isObject()) {
        log::fault("Missing or corrupt picture sheet: {}", plist);
        return false;
    }
    if (sheet["frames"].empty()) {
        return true;
    }
    Texture* texture = TextureCache::get().load(picture.empty() ? pictureOf(plist, sheet) : picture);
    if (!texture) {
        return false;
    }
    for (const auto& [name, frame] : sheet["frames"].members()) {
        Entry entry{readFrame(frame, texture), std::string(plist)};
        entry.picture.name = name;
        // A replaced frame takes the new sheet's tag, so removing the earlier sheet no longer
        // drops it.
        m_frames.insert_or_assign(name, std::move(entry));
    }
    return true;
}

bool FrameCache::addSheetOptional(std::string_view plist) {
    // Checking first keeps an absent sheet from raising a fault; a corrupt one still does.
    return Files::shared().exists(plist) && addSheet(plist);
}

void FrameCache::removeSheet(std::string_view plist) {
    std::erase_if(m_frames, [plist](const auto& frame) { return frame.second.sheet == plist; });
}

void FrameCache::add(const std::string& name, Picture picture) {
    picture.name = name;
    m_frames.insert_or_assign(name, Entry{std::move(picture), {}});
}

// The pointer lasts until the frame is erased; replacing the frame changes the picture it points
// to.
const Picture* FrameCache::find(std::string_view name) const {
    const auto found = m_frames.find(name);
    return found == m_frames.end() ? nullptr : &found->second.picture;
}

void FrameCache::removeUnused() {
    constexpr int kHeldByTextureCache = 1;
    std::map<const Texture*, int> outsideHolders;
    for (const auto& [name, entry] : m_frames) {
        const Texture* texture = entry.picture.texture;
        const int holders = texture ? texture->referenceCount() - kHeldByTextureCache : 0;
        // The count is set at a texture's first frame, then each frame takes off its own
        // reference. With 6 references and 4 frames, 6 - 1 - 4 = 1 is held elsewhere, so all four
        // stay; with 5 they all go. Frames without a texture fall below 0 and go too.
        --outsideHolders.try_emplace(texture, holders).first->second;
    }
    // Erasing waits until the counting is done, since each erased frame releases a reference.
    std::erase_if(m_frames,
                  [&](const auto& frame) { return outsideHolders[frame.second.picture.texture] <= 0; });
}

} // namespace engine
