/*
 * Loads one of two banners and writes the total bet of the base step into it, as line bet times
 * line count.
 */
#include "jackpots/JackpotTip.h"

#include "engine/scene/Label.h"
#include "jackpots/JackpotConfig.h"
#include "state/AmountText.h"
#include "state/Config.h"

JackpotTip* JackpotTip::create(bool unlocked, int baseBetIndex) {
    const char* name = unlocked ? "JackpotTipYes" : "JackpotTipNo";
    auto* tip = engine::loadLayoutAs<JackpotTip>(name, name);
    // The label is optional in `bind`: a layout without one still gives a tip, and a failed load
    // gives null.
    if (tip && tip->m_betLabel) {
        const Config& config = *Config::SharedConfig();
        tip->m_betLabel->setText(AmountText::changeNumToString(
            lineBetAt(config.getBetCoinNum(), baseBetIndex) * config.getGameLineNum()));
    }
    return tip;
}

void JackpotTip::bind(engine::LayoutBinder& layout) {
    layout.optionalMember("lab_jackpot", m_betLabel);
}
