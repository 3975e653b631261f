/*
 * Turns the type names that a layout may write into nodes, and applies the keys written beside
 * them. A lookup goes through one constant table: an entry's make creates the bare node, and its
 * configure, where there is one, hands the node and its JSON to the overload for that class. The
 * overloads share small readers for sizes, blends and choices. Most setters run even for a key
 * that the layout left out, with the default that the reader gives.
 */
#include "engine/layout/NodeTypes.h"

#include "engine/layout/LayoutDocument.h"
#include "engine/scene/BitmapLabel.h"
#include "engine/scene/ColorLayer.h"
#include "engine/scene/GlyphLabel.h"
#include "engine/scene/NineSlice.h"
#include "engine/scene/Particles.h"
#include "engine/scene/Progress.h"
#include "engine/scene/Row.h"
#include "engine/scene/ScissorClip.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/TextLabel.h"
#include "engine/ui/Menu.h"
#include "engine/ui/ScrollView.h"

namespace engine {
namespace {

Size readSize(const Json& value) {
    const Vec2 pair = readPair(value);
    return {pair.x, pair.y};
}

// Only the exact text "add" gives additive blending; a misspelt one reads as normal.
Blend readBlend(const Json& keys) {
    return keys["blend"].asString() == "add" ? Blend::Add : Blend::Normal;
}

/// The enumerator whose place in its enumeration the text has among `names`.
template <class Enum>
Enum readChoice(const Json& value, std::initializer_list<std::string_view> names, Enum fallback) {
    // The place in the list is cast straight to the enumerator, so the names must stand in the
    // order in which the enumeration counts from zero: among left, center and right, "center" is
    // found at 1 and becomes enumerator 1. A text that is not listed gives the fallback.
    const auto* found = std::ranges::find(names, value.asString());
    return found == names.end() ? fallback : static_cast<Enum>(found - names.begin());
}

void configure(Sprite& sprite, const Json& keys) {
    // Without the key a sprite keeps the picture that it has, while the flips and the blend below
    // are set in either case.
    if (keys.has("picture")) {
        sprite.setPicture(keys["picture"].asString());
    }
    sprite.setFlipX(keys["flipX"].asBool());
    sprite.setFlipY(keys["flipY"].asBool());
    sprite.setBlend(readBlend(keys));
}

void configure(NineSlice& panel, const Json& keys) {
    panel.setPicture(keys["picture"].asString());
    panel.setBlend(readBlend(keys));
    panel.setHollow(keys["hollow"].asBool());
    // Insets count only as a list of exactly four; any other length leaves the panel's own.
    if (const Json::Array& insets = keys["insets"].items(); insets.size() == 4) {
        panel.setInsets({insets[0].asFloat(), insets[1].asFloat(), insets[2].asFloat(), insets[3].asFloat()});
    }
}

/// Last, so that the text is laid out once.
void configureText(Label& label, const Json& keys) {
    // The label's present alignment is the fallback, so an unknown word changes nothing.
    label.setAlign(readChoice(keys["align"], {"left", "center", "right"}, label.align()));
    label.setMaxWidth(keys["maxWidth"].asFloat());
    label.setText(keys["text"].toString());
}

void configure(BitmapLabel& label, const Json& keys) {
    label.setFont(keys["font"].asString());
    configureText(label, keys);
}

void configure(TextLabel& label, const Json& keys) {
    label.setFont(keys["font"].asString());
    label.setFontSize(keys["fontSize"].asFloat(TextLabel::kDefaultFontSize));
    label.setBox(readSize(keys["box"]));
    label.setVerticalAlign(
        readChoice(keys["verticalAlign"], {"top", "center", "bottom"}, VerticalAlign::Top));
    label.setOutline(keys["outline"].asFloat(),
                     keys.has("outlineColor") ? readColor(keys["outlineColor"]) : kBlack);
    configureText(label, keys);
}

void configure(GlyphLabel& label, const Json& keys) {
    const Json& first = keys["firstGlyph"];
    // A number is taken as a character code and a text by its first character, so 48 and "0" both
    // name the digit zero, which is also the default.
    const char firstGlyph = first.isNumber() ? static_cast<char>(first.asInt()) : first.asString("0")[0];
    label.setGlyphs(keys["picture"].asString(), readSize(keys["glyphSize"]), firstGlyph);
    configureText(label, keys);
}

void configure(Particles& particles, const Json& keys) {
    if (keys.has("file")) {
        particles.load(keys["file"].asString());
    }
}

void configure(Progress& progress, const Json& keys) {
    progress.setPicture(keys["picture"].asString());
    progress.setFill(keys["kind"].asString() == "radial" ? Progress::Fill::Radial : Progress::Fill::Right);
    progress.setPercent(keys["percent"].asFloat());
}

void configure(MenuItem& item, const Json& keys) {
    item.setPicture(keys["picture"].asString());
    item.setPressedPicture(keys["pressedPicture"].asString());
    item.setDisabledPicture(keys["disabledPicture"].asString());
    item.setEnabled(keys["enabled"].asBool(true));
    if (const Json::Array& reach = keys["reach"].items(); reach.size() == 4) {
        item.setReach({reach[0].asFloat(), reach[1].asFloat(), reach[2].asFloat(), reach[3].asFloat()});
    }
}

void configure(Row& row, const Json& keys) {
    row.setSpacing(keys["spacing"].asFloat());
}

void configure(ScrollView& view, const Json& keys) {
    view.setDirection(readChoice(keys["direction"], {"horizontal", "vertical", "both"}, view.direction()));
    view.setBounces(keys["bounces"].asBool(true));
}

template <class T>
Node* make() {
    return create<T>();
}

template <class T>
constexpr NodeType withKeys(std::string_view name) {
    // The lambda captures nothing, so it converts to the plain function pointer that NodeType
    // holds. The cast accepts a node of a class derived from T and leaves one of an unrelated
    // class alone.
    return {name, make<T>, [](Node& node, const Json& keys) {
                if (auto* typed = dynamic_cast<T*>(&node)) {
                    configure(*typed, keys);
                }
            }};
}

constexpr NodeType kTypes[] = {
    {"node", make<Node>, nullptr},
    withKeys<Sprite>("sprite"),
    withKeys<BitmapLabel>("label"),
    withKeys<TextLabel>("text"),
    withKeys<NineSlice>("nineSlice"),
    {"layer", make<Layer>, nullptr},
    {"color", []() -> Node* { return create<ColorLayer>(kWhite); }, nullptr},
    withKeys<GlyphLabel>("glyphs"),
    withKeys<Particles>("particles"),
    withKeys<Progress>("progress"),
    {"clip", make<ScissorClip>, nullptr},
    {"menu", make<Menu>, nullptr},
    withKeys<MenuItem>("button"),
    withKeys<ScrollView>("scroll"),
    withKeys<Row>("row"),
};

} // namespace

const NodeType* NodeType::named(std::string_view name) {
    // The search wants the exact name. The result points into the static table, so it stays valid
    // for the whole run and is not to be freed.
    const NodeType* found = std::ranges::find(kTypes, name, &NodeType::name);
    return found == std::end(kTypes) ? nullptr : found;
}

} // namespace engine
