/*
 * Parses layout files into shared, read-only documents, caches them by file name and preloads the
 * pictures they show. `LayoutDocument::load` is the way in for reading and preloading alike. The
 * parser takes the timelines first and numbers the nodes they move, so that the node tree can then
 * be marked with those slots. Picture preloading walks the parsed tree and its nested layouts
 * without building any nodes.
 */
#include "engine/layout/LayoutDocument.h"

#include "engine/core/Log.h"
#include "engine/core/Registry.h"
#include "engine/io/Files.h"
#include "engine/io/ParseCache.h"
#include "engine/layout/Layout.h"
#include "engine/layout/ParseAhead.h"
#include "engine/render/BitmapFont.h"
#include "engine/render/Picture.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/ParticleStyle.h"

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace engine {
namespace {

constexpr std::string_view kExtension = ".ccbi";
// The id under which tracks name the root, whatever id the root's own JSON gives.
constexpr int kRootId = 0;

using DocumentCache = ParseCache<std::shared_ptr<const LayoutDocument>>;

// Brings both spellings to one cache key: "menu" and "menu.ccbi" both give "menu.ccbi". The match
// is case-sensitive.
std::string fileNameOf(std::string_view name) {
    return std::string(name).append(name.ends_with(kExtension) ? "" : kExtension);
}

DocumentCache& documents() {
    return Registry::get<DocumentCache>();
}

std::optional<Measure> readMeasure(const Json& node, std::string_view key, std::string_view percentKey,
                                   std::string_view extraKey) {
    // Either the main pair or the extra one is enough to make a measure; the percent flag alone is
    // not. No measure means that the node keeps the size or position it has.
    if (!node.has(key) && !node.has(extraKey)) {
        return std::nullopt;
    }
    return Measure{readPair(node[key]), node[percentKey].asBool(), readPair(node[extraKey])};
}

std::optional<Track::Property> propertyNamed(std::string_view name) {
    using enum Track::Property;
    static constexpr std::pair<std::string_view, Track::Property> kNames[] = {
        {"move", Move},   {"scale", Scale},     {"rotation", Rotation}, {"opacity", Opacity},
        {"color", Color}, {"visible", Visible}, {"picture", Picture}};
    const auto* found =
        std::ranges::find_if(kNames, [name](const auto& entry) { return entry.first == name; });
    return found == std::end(kNames) ? std::nullopt : std::optional(found->second);
}

class Parser {
public:
    explicit Parser(LayoutDocument& document) : m_document(document) {}

    void parse(const Json& json) {
        // Timelines must come before the root: `parseNode` looks up slots that only
        // `parseTimeline` hands out.
        for (const auto& [name, timeline] : json["timelines"].members()) {
            m_document.timelines.push_back(parseTimeline(name, timeline));
        }
        m_document.autoplay = json["autoplay"].asString();
        // Counts the distinct ids that tracks name, even those that no node turns out to have.
        m_document.slotCount = m_slots.size();
        m_document.root = parseNode(json["root"], kRootId);
    }

private:
    // The id is passed in because the root's is fixed, while a child's comes from its JSON.
    NodeSpec parseNode(const Json& json, int id) {
        NodeSpec node;
        node.type = json["type"].asString("node");
        node.className = json["class"].asString();
        node.member = readBinding(json, "member", "memberOf");
        // A node without a name of its own goes by its member name.
        node.name = json["name"].asString(node.member.name);
        node.position = readMeasure(json, "pos", "posPercent", "offset");
        node.size = readMeasure(json, "size", "sizePercent", "grow");
        node.fitWidth = json["fit"].asFloat();
        if (const auto slot = m_slots.find(id); slot != m_slots.end()) {
            node.slot = slot->second;
        }
        for (const auto& [key, value] : json.members()) {
            parseKey(node, key, value);
        }
        return node;
    }

    // Optional fields are set only when their key is present, which is how the reader tells "not
    // stated" from a stated default. Keys without a branch here are kept in `keys` for the node
    // types and for lookups such as "cover" or "properties".
    void parseKey(NodeSpec& node, const std::string& key, const Json& value) {
        if (key == "tag") {
            node.tag = value.asInt(kNoTag);
        } else if (key == "z") {
            node.z = value.asInt();
        } else if (key == "opacity") {
            node.opacity = value.asInt(kOpaque);
        } else if (key == "anchor") {
            node.anchor = readPair(value);
        } else if (key == "scale") {
            node.scale = readPair(value);
        } else if (key == "rotation") {
            node.rotation = value.asFloat();
        } else if (key == "visible") {
            node.visible = value.asBool(true);
        } else if (key == "color") {
            node.color = readColor(value);
        } else if (key == "children") {
            for (const Json& child : value.items()) {
                // A child without an id gets -1, which no track is expected to name, so it takes
                // no slot.
                node.children.push_back(parseNode(child, child["id"].asInt(-1)));
            }
        } else {
            node.keys.set(key, value);
        }
    }

    Timeline parseTimeline(const std::string& name, const Json& json) {
        Timeline timeline{name, json["duration"].asFloat(), json["next"].asString(), json["over"].asBool()};
        for (const Json& track : json["tracks"].items()) {
            const auto property = propertyNamed(track["property"].asString());
            // Skipped before a slot is given out, so a bad track costs nothing but itself, and the
            // tracks that remain have at least one key.
            if (!property || track["keys"].items().empty()) {
                log::fault("Layout {}: timeline \"{}\" has a track without a known property or keys",
                           m_document.file, name);
                continue;
            }
            // An id keeps the slot of its first mention, and a new one gets the count before it is
            // inserted: tracks on ids 5, 0, 5 use slots 0, 1, 0.
            const std::size_t slot = m_slots.try_emplace(track["node"].asInt(), m_slots.size()).first->second;
            timeline.tracks.push_back({slot, *property, parseKeys(track["keys"])});
        }
        for (const Json& call : json["calls"].items()) {
            timeline.cues.push_back({call["time"].asFloat(), readBinding(call, "callback", "of"), {}});
        }
        for (const Json& sound : json["sounds"].items()) {
            timeline.cues.push_back({sound["time"].asFloat(), {}, sound["sound"].asString()});
        }
        // Calls were added before sounds and the sort is stable, so at equal times calls come
        // first and each kind keeps its file order.
        std::ranges::stable_sort(timeline.cues, {}, &Timeline::Cue::time);
        return timeline;
    }

    // A key is an array of time, value and ease. The value is read as pair, color and text alike,
    // because the track's property decides later which one counts; the readers must therefore
    // accept any kind of value. An unknown ease becomes linear.
    static std::vector<Track::Key> parseKeys(const Json& json) {
        std::vector<Track::Key> keys;
        for (const Json& key : json.items()) {
            const Json& value = key[1];
            keys.push_back({key[std::size_t{0}].asFloat(), readPair(value), readColor(value),
                            value.asString(), easeNamed(key[2].asString()).value_or(Ease::Linear)});
        }
        // Puts the keys in time order whatever their order in the file; keys at the same time keep
        // theirs.
        std::ranges::stable_sort(keys, {}, &Track::Key::time);
        return keys;
    }

    LayoutDocument& m_document;
    /// The slot of each id that a track names.
    std::map<int, std::size_t> m_slots;
};

} // namespace

// A lone number serves for both parts, and true counts as 1, so that the keys of a "visible" track
// fit the same field.
Vec2 readPair(const Json& value) {
    if (value.isArray()) {
        return {value[std::size_t{0}].asFloat(), value[1].asFloat()};
    }
    const float number = value.asBool() ? 1 : value.asFloat();
    return {number, number};
}

// A component that is missing counts as full: [10, 20] gives 10, 20 and `kOpaque`.
Color readColor(const Json& value) {
    return {value[std::size_t{0}].asInt(kOpaque), value[1].asInt(kOpaque), value[2].asInt(kOpaque)};
}

// Only the exact word "owner" addresses the owner; anything else, or nothing, means the layout's
// root.
Binding readBinding(const Json& object, std::string_view nameKey, std::string_view targetKey) {
    return {object[nameKey].asString(), object[targetKey].asString() == "owner"};
}

// Checks the outer form only: an object with unknown keys or bad tracks still passes.
bool LayoutDocument::isLayoutText(std::string_view bytes) {
    const auto json = Json::parse(bytes);
    return json && json->isObject();
}

std::shared_ptr<const LayoutDocument> LayoutDocument::load(std::string_view name) {
    const std::string file = fileNameOf(name);
    // The builder gets a null source when there is no file, which is what tells "missing" from
    // "corrupt" in the fault. Pointers already handed out stay valid when the cache is cleared.
    return documents().get(file, [&file](const SourceFile* source) -> std::shared_ptr<const LayoutDocument> {
        // As isLayoutText asks, parsed once for the document.
        const auto json = source ? Json::parse(source->bytes) : std::nullopt;
        if (!json || !json->isObject()) {
            log::fault("Layout {} is {}", file, source ? "corrupt" : "missing");
            return nullptr;
        }
        auto document = std::make_shared<LayoutDocument>();
        document->file = file;
        Parser(*document).parse(*json);
        return document;
    });
}

// The first timeline of that name, or null. The pointer goes into the document and is good only
// while that lives.
const Timeline* LayoutDocument::timeline(std::string_view name) const {
    const auto found = std::ranges::find(timelines, name, &Timeline::name);
    return found == timelines.end() ? nullptr : &*found;
}

bool layoutExists(std::string_view name) {
    const std::string file = fileNameOf(name);
    // Asks the cache first and the file system only if that does not settle it. Nothing is parsed,
    // so a corrupt file still counts as existing.
    return documents().isCurrent(file) || Files::shared().exists(file);
}

bool preloadLayout(std::string_view name) {
    if (!LayoutDocument::load(name)) {
        return false;
    }
    // The result speaks for the named layout alone; trouble in a nested one does not change it.
    ParseAhead nested;
    nested.addLayout(name);
    nested.finish();
    return true;
}

namespace {

/// The layouts that one preload walks: those still open, to refuse a layout that nests itself, and those
/// finished, which a layout nested twice does not walk again.
struct PreloadWalk {
    std::vector<std::string> open;
    std::set<std::string, std::less<>> walked;
};

// Declared ahead because the walk over nodes and the walk over layouts call each other.
bool preloadPicturesOfLayout(std::string_view name, PreloadWalk& walk);

// Missing picture keys come out as empty names, which `preloadPicture` ignores. A nested layout
// that fails to load does not stop the walk.
void preloadPicturesOf(const NodeSpec& spec, PreloadWalk& walk) {
    if (spec.type == "layout") {
        preloadPicturesOfLayout(spec.keys["file"].asString(), walk);
    }
    for (const char* key : {"picture", "pressedPicture", "disabledPicture"}) {
        preloadPicture(spec.keys[key].asString());
    }
    if (const std::string font = spec.keys["font"].asString(); font.ends_with(".fnt")) {
        preloadFontPictures(font);
    }
    if (spec.type == "particles" && spec.keys.has("file")) {
        preloadParticlePictures(spec.keys["file"].asString());
    }
    for (const NodeSpec& child : spec.children) {
        preloadPicturesOf(child, walk);
    }
}

bool preloadPicturesOfLayout(std::string_view name, PreloadWalk& walk) {
    const auto document = LayoutDocument::load(name);
    if (!document) {
        return false;
    }
    // Must come before the `walked` test: an open layout is in both, and the other order would
    // hide the fault. If a nests b and b nests a, `open` holds a, b when a comes up again, and the
    // fault names b.
    if (std::ranges::find(walk.open, document->file) != walk.open.end()) {
        log::fault("Layout {} nests itself through {}", document->file, walk.open.back());
        return true;
    }
    if (!walk.walked.emplace(document->file).second) {
        return true;
    }
    walk.open.push_back(document->file);
    preloadPicturesOf(document->root, walk);
    // Nested layouts come only from the node tree, so this one is closed before its timelines are
    // searched.
    walk.open.pop_back();
    for (const Timeline& timeline : document->timelines) {
        for (const Track& track : timeline.tracks) {
            // Each key carries its value as text, but only on a picture track is that text the
            // name of a picture.
            if (track.property != Track::Property::Picture) {
                continue;
            }
            for (const Track::Key& key : track.keys) {
                preloadPicture(key.picture);
            }
        }
    }
    return true;
}

} // namespace

void preloadPicture(std::string_view name) {
    if (name.empty()) {
        return;
    }
    // An unknown name yields an empty picture and is passed over.
    if (const Picture picture = Picture::optional(name)) {
        TextureCache::get().preload(*picture.texture, true);
    }
}

bool preloadLayoutPictures(std::string_view name) {
    PreloadWalk walk;
    return preloadPicturesOfLayout(name, walk);
}

void preloadFontPictures(std::string_view font) {
    // A font that does not load gives null, and nothing is preloaded.
    if (const BitmapFont* loaded = BitmapFont::load(font)) {
        for (const auto& [number, page] : loaded->pages()) {
            TextureCache::get().preload(*page, true);
        }
    }
}

void preloadParticlePictures(std::string_view file) {
    // A style may have no texture. It is held by the `if`, so it lives through the call that uses
    // its texture.
    if (const ParticleStyle style = ParticleStyle::load(file); style.texture) {
        TextureCache::get().preload(*style.texture, true);
    }
}

void purgeLayoutCache() {
    documents().clear();
}

void LayoutDocument::removeUnused() {
    documents().removeUnused();
}

} // namespace engine
