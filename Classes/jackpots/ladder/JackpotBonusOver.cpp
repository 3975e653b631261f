/*
 * Shows which jackpot was won and counts the win up on a label. The total is read from the shared
 * bonus data when the layout has loaded, so the game must store it before it creates this popup.
 * The count starts only when the layout's timeline calls `Grow_Num`.
 */
#include "jackpots/ladder/JackpotBonusOver.h"

#include "engine/scene/BitmapLabel.h"
#include "engine/scene/Sprite.h"
#include "jackpots/ladder/LadderRules.h"
#include "machine/freespins/results/ResultSteps.h"
#include "state/DataCenter.h"
#include "util/SoundEffectControl.h"

JackpotBonusOver* JackpotBonusOver::create(engine::Node* /*owner*/, int jackpot) {
    constexpr const char* kNames[] = {"minor", "major", "grand"};
    auto* popup = engine::loadLayoutAs<JackpotBonusOver>("JackpotBonusOver", "JackpotBonusGameOver");
    // The tier is the index into the names: tier 0 shows jackpot_bonus_minor.png. A value that is
    // no jackpot leaves the layout's own picture.
    if (const auto tier = ladder::jackpotOf(jackpot); popup && tier) {
        popup->m_jackpotSprite->reset(fmt::format("jackpot_bonus_{}.png", kNames[*tier]));
    }
    return popup;
}

void JackpotBonusOver::bind(engine::LayoutBinder& layout) {
    layout.member("coin_particle", m_particleHolder);
    layout.member("lab_node", m_labelHolder);
    layout.member("spr_jackpot_type", m_jackpotSprite);
    layout.callback("Grow_Num", this, &JackpotBonusOver::animationCallBack);
}

void JackpotBonusOver::onNodeLoaded() {
    m_total = DataCenter::SharedDataCenter()->bonus.bonusGameWin;
    m_amountLabel = m_labelHolder->add<engine::BitmapLabel>("0", "big_and_mega_num.fnt");
    // Longer amounts are drawn smaller: full size up to 99,999,999, then 0.8, and 0.7 from
    // 10,000,000,000.
    m_amountLabel->setScale(m_total > 9'999'999'999 ? 0.7f : m_total > 99'999'999 ? 0.8f : 1);
    ResultSteps::celebrate(m_particleHolder);
}

void JackpotBonusOver::animationCallBack() {
    constexpr int kCountSteps = 20;
    m_countUp.start({.to = m_total,
                     .step = m_total / kCountSteps,
                     .interval = ResultSteps::kCountInterval,
                     .show = [this](std::int64_t shown) { growNum(shown); }});
}

void JackpotBonusOver::growNum(std::int64_t shown) {
    sound().playEffectMusic(ResultSteps::kCountSound);
    m_amountLabel->setText(std::to_string(shown));
}
