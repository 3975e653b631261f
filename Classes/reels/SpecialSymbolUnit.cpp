/*
 * Loads a symbol layout, binds its named sprites and labels, and lets callers swap their pictures
 * and texts. The binding has to come first. A part that a layout leaves out is skipped by the
 * reload methods, so the same calls can serve layouts with different parts.
 */
#include "reels/SpecialSymbolUnit.h"

#include "engine/render/TextureCache.h"
#include "engine/scene/Label.h"
#include "engine/scene/Sprite.h"
#include "state/AmountText.h"

namespace {

// Tries the name as a texture first and falls back to reset, with the same name, when loadOptional
// finds none.
void swapPicture(engine::Sprite* sprite, std::string_view picture) {
    if (!sprite) {
        return;
    }
    if (engine::Texture* texture = engine::TextureCache::get().loadOptional(picture)) {
        sprite->setTexture(texture);
    } else {
        sprite->reset(picture);
    }
}

} // namespace

SpecialSymbolUnit* SpecialSymbolUnit::create(std::string_view layout) {
    // The loader is registered before loadLayout so that it is known when the layout is built.
    engine::registerLoader("special_symbol", SpecialSymbolUnitLayerLoader());
    return engine::loadLayout<SpecialSymbolUnit>(layout);
}

void SpecialSymbolUnit::bind(engine::LayoutBinder& layout) {
    // A layout may leave a part out, but one of the wrong kind is a fault.
    const auto bindPart = [&layout](std::string_view name, auto& field) {
        if (layout.find(name)) {
            layout.member(name, field);
        }
    };
    bindPart("sprite1", m_sprite1);
    bindPart("sprite2", m_sprite2);
    bindPart("sprite3", m_sprite3);
    bindPart("touch_sprite", m_touchSprite);
    bindPart("lable1", m_lable1);
    bindPart("lable2", m_lable2);
}

void SpecialSymbolUnit::reloadSprite1(std::string_view picture) {
    if (m_sprite1) {
        // Goes straight to reset, whereas resetSprite1 tries a texture first.
        m_sprite1->reset(picture);
    }
}

void SpecialSymbolUnit::resetSprite1(std::string_view picture) {
    swapPicture(m_sprite1, picture);
}

void SpecialSymbolUnit::reloadSprite2(std::string_view picture) {
    swapPicture(m_sprite2, picture);
}

void SpecialSymbolUnit::reloadSprite3(std::string_view picture) {
    swapPicture(m_sprite3, picture);
}

void SpecialSymbolUnit::reloadLable1(int number) {
    if (m_lable1) {
        m_lable1->setText(std::to_string(number));
    }
}

void SpecialSymbolUnit::reloadLable2(std::int64_t amount) {
    if (m_lable2) {
        m_lable2->setText(AmountText::changeNumToString(amount));
    }
}
