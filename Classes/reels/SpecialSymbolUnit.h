#pragma once

#include "engine/layout/Layout.h"
#include "engine/scene/Layer.h"

#include <cstdint>
#include <string_view>

namespace engine {
class Label;
class Sprite;
} // namespace engine

/// A widget of bonus games and overlays: up to three pictures, a touch area and two numbers. Its layouts have
/// a root of the class "special_symbol", and only the members that they use; a member of the wrong kind is a
/// content fault and stays unbound.
class SpecialSymbolUnit : public engine::Layer, public engine::LayoutOwner {
public:
    /// Null when the layout cannot be read.
    static SpecialSymbolUnit* create(std::string_view layout);

    void bind(engine::LayoutBinder& layout) override;

    /// The first picture takes the new one's size.
    void reloadSprite1(std::string_view picture);
    /// These three keep their size, unless the picture is a frame of a sheet.
    void resetSprite1(std::string_view picture);
    void reloadSprite2(std::string_view picture);
    void reloadSprite3(std::string_view picture);
    engine::Sprite* getTouchSprite() const { return m_touchSprite; }

    /// Plain digits.
    void reloadLable1(int number);
    /// Grouped by thousands.
    void reloadLable2(std::int64_t amount);
    void playAnim(std::string_view timeline) { playTimeline(timeline); }

private:
    engine::RefPtr<engine::Sprite> m_sprite1;
    engine::RefPtr<engine::Sprite> m_sprite2;
    engine::RefPtr<engine::Sprite> m_sprite3;
    engine::RefPtr<engine::Sprite> m_touchSprite;
    engine::RefPtr<engine::Label> m_lable1;
    engine::RefPtr<engine::Label> m_lable2;
};

using SpecialSymbolUnitLayerLoader = engine::Loader<SpecialSymbolUnit>;
