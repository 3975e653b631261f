/*
 * Builds one number label for each holder and rewrites their texts from a pool's values. `addTo`
 * has to come first, and once, because it appends its labels and `show` takes a label's place in
 * the list as its tier.
 */
#include "jackpots/TierNumbers.h"

#include "engine/scene/GlyphLabel.h"
#include "jackpots/JackPotCenter.h"
#include "state/DataCenter.h"

void TierNumbers::addTo(const Holders& holders, Glyphs glyphs) {
    constexpr const char* kColours[] = {"blue", "green", "yellow"};
    constexpr float kLargeScale = 0.8f;
    const bool large = glyphs == Glyphs::Large;
    for (std::size_t tier = 0; tier < holders.size(); ++tier) {
        // Small glyphs for the lowest tier come from jackpot_num14x20_blue.png, large ones from
        // jackpot_num_blue.png.
        auto* label = engine::create<engine::GlyphLabel>(
            "0", fmt::format("jackpot_num{}_{}.png", large ? "" : "14x20", kColours[tier]),
            large ? engine::Size{36, 52} : engine::Size{14, 20}, ',');
        label->setScale(large ? kLargeScale : 1);
        // Kept even when its holder is null, so that the labels after it still match their tiers.
        m_labels.emplace_back(label);
        if (holders[tier]) {
            holders[tier]->addChild(label);
        }
    }
}

void TierNumbers::showInPlay(const std::string& name) {
    show([&](JACKPOT_TYPE tier) { return JackPotCenter::getInstance()->valueInPlay(name, tier); });
}

void TierNumbers::showAtTopBet(const std::string& name) {
    // Read once, so that all the tiers show the same moment.
    const std::int64_t now = DataCenter::getCurrSystemMsesTime();
    show([&](JACKPOT_TYPE tier) {
        return JackPotCenter::getInstance()->getCurrentJackpotDataWithoutBet(name, now, tier);
    });
}

void TierNumbers::show(const std::function<std::int64_t(JACKPOT_TYPE)>& valueOf) {
    for (int tier = 0; engine::Label * label : m_labels) {
        label->setText(DataCenter::changeNumToString(valueOf(JACKPOT_TYPE{tier++})));
    }
}
