#pragma once

#include "dialogs/CountUp.h"
#include "dialogs/CustomerLayer.h"
#include "tables/JackpotType.h"

namespace engine {
class Label;
}

/// Announces a won jackpot by counting it up. None of these popups credits anything; each removes itself and
/// posts exactly one notification.
class JackpotPopup : public CustomerLayer {
public:
    static constexpr const char* kMsgWonClosed = "jackpot_won_layer";
    static constexpr const char* kMsgGrandClosed = "grand_layer_remove_self";

protected:
    static constexpr int kShortCountSteps = 32;

    void startCount(int steps);
    /// Shows the whole amount at once, also before the count has started.
    void skipCount();
    virtual void setLabCoin(std::int64_t coins);
    virtual void onCountStep() {}
    virtual void onCounted() {}

    engine::RefPtr<engine::Label> m_winLabel;
    std::int64_t m_amount = 0;
    bool m_counted = false;

private:
    CountUp m_countUp{*this};
};
