/*
 * Builds one row of the pick's kind table, with three bright and three dark pictures of a single
 * kind. Creation loads the layout, stores the kind and then sets the pictures, so the sprites have
 * to be bound before reloadTexture can reach them.
 */
#include "themes/vezuriz/VezurizSymbol.h"

#include "themes/vezuriz/VezurizBonusRules.h"

namespace {

struct KindPictures {
    const char* bright;
    const char* dark;
};

// Indexed by kind, in the same order as the lanterns' kinds; a row out of place would show another
// kind's picture.
constexpr std::array<KindPictures, VezurizBonusRules::kKinds> kKindPictures{{
    {"Vezuriz_goldfish_00.png", "Vezuriz_goldfishHSB0.png"},
    {"Vezuriz_lotus_00.png", "Vezuriz_lotusHSB0.png"},
    {"Vezuriz_fangdeng1.png", "Vezuriz_fangdengHSB0.png"},
    {"Vezuriz_chun.png", "Vezuriz_chunHSB0.png"},
    {"Vezuriz_light.png", "Vezuriz_lightHSB0.png"},
    {"Vezuriz_kongming.png", "Vezuriz_kongmingHSB0.png"},
}};

} // namespace

VezurizSymbol* VezurizSymbol::create(engine::Node* /*owner*/, int kind) {
    auto* row = engine::loadLayoutAs<VezurizSymbol>("Vezuriz_symbol", "Socre_Vezuriz_liandian");
    if (row) {
        // The cast takes any number; the range is checked later, in getPicName.
        row->m_eSymbolType = static_cast<VezurizsymbolType>(kind);
        row->reloadTexture();
    }
    return row;
}

std::string VezurizSymbol::getPicName(int kind, int variant) {
    if (kind < 0 || kind >= VezurizBonusRules::kKinds) {
        return {};
    }
    const KindPictures& pictures = kKindPictures[static_cast<std::size_t>(kind)];
    // Kind 1 with variant 0 gives the bright lotus, with variant 1 or any other number the dark
    // one.
    return variant == 0 ? pictures.bright : pictures.dark;
}

void VezurizSymbol::bind(engine::LayoutBinder& layout) {
    layout.members("Vezuriz_liangtu_{}", m_bright);
    layout.members("Vezuriz_antu_{}", m_dark);
}

void VezurizSymbol::reloadTexture() {
    const std::string bright = getPicName(m_eSymbolType, 0);
    const std::string dark = getPicName(m_eSymbolType, 1);
    // Empty means a kind outside the table, and the sprites then keep the pictures they have.
    if (bright.empty()) {
        return;
    }
    for (int place = 0; place < kPictures; ++place) {
        if (m_bright[static_cast<std::size_t>(place)]) {
            m_bright[static_cast<std::size_t>(place)]->setPicture(bright);
        }
        if (m_dark[static_cast<std::size_t>(place)]) {
            m_dark[static_cast<std::size_t>(place)]->setPicture(dark);
        }
    }
}
