/*
 * Builds one lantern of the pick board and gives it its kind, score and pictures. The board
 * creates it, then sets its kind, which looks up the multiplier and the picture pair together so
 * that they agree. A tap closes the lantern to further touches and notes where it stood.
 */
#include "themes/vezuriz/VezurizReward.h"

#include "machine/MachineServices.h"
#include "themes/vezuriz/BonusVezurizGame.h"
#include "themes/vezuriz/VezurizBonusRules.h"
#include "util/SoundEffectControl.h"

#include <array>

using namespace machine;

namespace {

struct LanternPictures {
    const char* face;
    const char* grey;
};

// Indexed by kind, so the rows must keep the order of kMultipliers: kind 2 shows the third pair
// and scores 7.
constexpr std::array<LanternPictures, VezurizBonusRules::kKinds> kLanternPictures{{
    {"Vezuriz_xyx1.png", "Vezuriz_xyxh1.png"},
    {"Vezuriz_xyx2.png", "Vezuriz_xyxh2.png"},
    {"Vezuriz_xyx3.png", "Vezuriz_xyxh3.png"},
    {"Vezuriz_xyx4.png", "Vezuriz_xyxh4.png"},
    {"Vezuriz_xyx5.png", "Vezuriz_xyxh5.png"},
    {"Vezuriz_xyx6.png", "Vezuriz_xyxh6.png"},
}};

} // namespace

VezurizReward* VezurizReward::create(BonusVezurizGame* owner) {
    auto* lantern = engine::loadLayoutAs<VezurizReward>("VezurizReward", "VezurizReward");
    if (lantern) {
        lantern->setOwner(owner);
    }
    return lantern;
}

void VezurizReward::bind(engine::LayoutBinder& layout) {
    layout.member("touchSp", m_touchSprite);
    layout.member("sprite_change", m_pSpriteChange);
    layout.member("sprite_hui", m_pSpriteHui);
}

void VezurizReward::setSymbolType(int kind) {
    // An outside kind leaves the former kind, score and pictures in place, and keeps the table
    // index in setScoreShow within its six rows.
    if (kind < 0 || kind >= VezurizBonusRules::kKinds) {
        return;
    }
    m_eSymbolType = static_cast<VezurizSelectType>(kind);
    setScoreShow();
}

void VezurizReward::setScoreShow() {
    const auto& pictures = kLanternPictures[static_cast<std::size_t>(m_eSymbolType)];
    m_iScoreNum = VezurizBonusRules::multiplierOf(m_eSymbolType);
    if (m_pSpriteChange) {
        m_pSpriteChange->setPicture(pictures.face);
    }
    if (m_pSpriteHui) {
        m_pSpriteHui->setPicture(pictures.grey);
    }
}

void VezurizReward::onTapped() {
    sound().playEffectMusic("sound_vezuriz_bonus_touch.mp3");
    setIsAllowTouch(false);
    // Taken at the tap, in world coordinates; without a touch sprite the lantern's own position
    // stands in.
    m_touchPos = m_touchSprite ? m_touchSprite->worldPosition() : worldPosition();
}
