#pragma once

#include "engine/layout/Layout.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Sprite.h"

#include <array>
#include <string>

/// The kind of a row of the pick's kind table, 0 to 5, in the order of the lanterns' kinds.
enum VezurizsymbolType : int {
    VEZURIZ_SYMBOL_GOLDFISH = 0,
    VEZURIZ_SYMBOL_LOTUS,
    VEZURIZ_SYMBOL_LANTERN,
    VEZURIZ_SYMBOL_SPRING,
    VEZURIZ_SYMBOL_LIGHT,
    VEZURIZ_SYMBOL_SKY_LANTERN,
};

/// One row of the pick's kind table ("Socre_Vezuriz_liandian.ccbi"): three bright and three dark pictures of
/// its kind. The board plays "idleframe" on it as the game opens, and "actionframe1" to "actionframe3" as the
/// first, second and third lantern of its kind is found. It takes no touches.
class VezurizSymbol : public engine::Layer, public engine::LayoutOwner {
public:
    static constexpr int kPictures = 3;

    /// The row of a kind; null when its layout cannot be read.
    static VezurizSymbol* create(engine::Node* owner, int kind);

    /// A kind's bright picture (variant 0) or dark one (any other); none for a kind outside 0 to 5.
    static std::string getPicName(int kind, int variant);

    void bind(engine::LayoutBinder& layout) override;
    void reloadTexture();
    VezurizsymbolType symbolType() const { return m_eSymbolType; }

private:
    std::array<engine::RefPtr<engine::Sprite>, kPictures> m_bright;
    std::array<engine::RefPtr<engine::Sprite>, kPictures> m_dark;
    VezurizsymbolType m_eSymbolType = VEZURIZ_SYMBOL_GOLDFISH;
};
