/*
 * Draws fruits for a winning spin along with its outcome, and turns their sum into the multiplier
 * when the reels stop.
 */
#include "themes/retired/vovur/VovurRules.h"

#include "util/Draw.h"

#include <array>
#include <numeric>

namespace {

constexpr std::array kFruitValues{3, 6, 8};

} // namespace

void VovurRules::drawn(Spin& spin) {
    m_vecVovurType.clear();
    m_vecVovurValue.clear();
    // Any win record counts, a scatter's or a bonus's too.
    if (spin.wins.empty()) {
        // Both lists stay empty, which stopped() takes as no rise and a multiplier of 1.
        return;
    }
    for (int fruit = 0; fruit < kFruits; ++fruit) {
        const int index = Draw::below(spin.random, static_cast<int>(kFruitValues.size()));
        m_vecVovurType.push_back(static_cast<VovurType>(index));
        m_vecVovurValue.push_back(kFruitValues.at(static_cast<std::size_t>(index)));
    }
}

void VovurRules::stopped(Spin& spin) {
    present();
    m_finalMultiplier = 1;
    if (m_vecVovurValue.empty()) {
        return;
    }
    // Summed from 0, so the fruits replace the 1 set above: 3, 6 and 8 give 17.
    m_finalMultiplier = std::accumulate(m_vecVovurValue.begin(), m_vecVovurValue.end(), 0);
    spin.effects.add(kFruitRise);
}
