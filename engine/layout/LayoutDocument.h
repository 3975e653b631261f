// A layout file after parsing: what the reader builds nodes from and the player animates them by.
#pragma once

#include "engine/actions/Easing.h"
#include "engine/core/Color.h"
#include "engine/core/Geometry.h"
#include "engine/io/Json.h"

#include <memory>

namespace engine {

/// A name, and whether it is meant for the layout's owner or its root.
struct Binding {
    std::string name;
    bool toOwner = false;
};

/// Points, or percent of the parent's size, plus more points.
struct Measure {
    Vec2 value;
    bool isPercent = false;
    Vec2 extra;

    Vec2 resolve(Size parent) const {
        return (isPercent ? Vec2{value.x * parent.width, value.y * parent.height} / 100 : value) + extra;
    }
};

struct NodeSpec {
    std::string type;
    std::string className;
    std::string name;
    Binding member;
    /// Its place among the nodes that timelines animate.
    std::optional<std::size_t> slot;
    std::optional<int> tag, z, opacity;
    std::optional<Measure> position, size;
    std::optional<Vec2> anchor, scale;
    std::optional<float> rotation;
    std::optional<bool> visible;
    std::optional<Color> color;
    float fitWidth = 0;
    /// The keys of its type, and its custom properties.
    Json keys;
    std::vector<NodeSpec> children;
};

struct Track {
    enum class Property { Move, Scale, Rotation, Opacity, Color, Visible, Picture };
    struct Key {
        float time = 0;
        /// A pair, or a single number or flag in both.
        Vec2 numbers;
        Color color;
        std::string picture;
        Ease ease = Ease::Linear;
    };

    std::size_t slot = 0;
    Property property = Property::Move;
    /// At least one, in order of time.
    std::vector<Key> keys;
};

struct Timeline {
    /// A call or a sound.
    struct Cue {
        float time = 0;
        Binding callback;
        std::string sound;
    };

    std::string name;
    float duration = 0;
    std::string next;
    /// Plays over the look that the timeline before it left: starting it puts nothing of that one back.
    bool over = false;
    std::vector<Track> tracks;
    /// In order of time.
    std::vector<Cue> cues;
};

struct LayoutDocument {
    /// From the cache, or the file. Null, with a content fault, when it is missing or corrupt. A document is
    /// kept while its name finds a file of the same bytes, whatever changes of the files come between.
    static std::shared_ptr<const LayoutDocument> load(std::string_view name);
    /// Whether a file of these bytes loads at all: a layout is one JSON object, and anything else is corrupt.
    static bool isLayoutText(std::string_view bytes);
    /// Forgets the documents that no load asked for since the last call, as a scene goes: those that the next
    /// scene reads stay.
    static void removeUnused();

    const Timeline* timeline(std::string_view name) const;

    std::string file;
    NodeSpec root;
    std::size_t slotCount = 0;
    std::string autoplay;
    std::vector<Timeline> timelines;
};

/// `[x, y]`, or one number for both.
Vec2 readPair(const Json& value);
Color readColor(const Json& value);
Binding readBinding(const Json& object, std::string_view nameKey, std::string_view targetKey);

} // namespace engine
