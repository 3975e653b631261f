#pragma once

#include "outcome/SpinRules.h"

#include <vector>

/// The fruit of the fruit reel beside Vovur's reels, by its worth.
enum VovurType : int { VOVUR_X3 = 0, VOVUR_X6 = 1, VOVUR_X8 = 2 };

/// Vovur's rules: every spin that wins draws three fruits, each worth 3, 6 or 8; the fruit reel rises to show
/// them, and every line win of the spin is multiplied by their sum (9 to 24).
class VovurRules : public SpinRules {
public:
    /// The fruit reel rises to show the fruits drawn.
    static constexpr auto kFruitRise = EFFECT_THEME_87;
    static constexpr int kFruits = 3;

    void drawn(Spin& spin) override;
    void stopped(Spin& spin) override;

    /// The stopped spin's fruits become the ones the screen shows.
    void present() { m_vecVovurTypeStore = m_vecVovurType; }

    /// The multiplier of the stopped spin's line wins: 1 without fruits.
    int finalMultiplier() const { return m_finalMultiplier; }
    /// The fruits drawn for the spin in hand, in draw order, and their values.
    const std::vector<VovurType>& drawnTypes() const { return m_vecVovurType; }
    const std::vector<int>& drawnValues() const { return m_vecVovurValue; }

    // The spin that has stopped, for the screen; good until the next one stops.

    const std::vector<VovurType>& getVecVovurType() const { return m_vecVovurTypeStore; }
    void setVecVovurType(std::vector<VovurType> types) { m_vecVovurTypeStore = std::move(types); }

private:
    std::vector<VovurType> m_vecVovurTypeStore;
    std::vector<VovurType> m_vecVovurType;
    std::vector<int> m_vecVovurValue;
    int m_finalMultiplier = 1;
};
