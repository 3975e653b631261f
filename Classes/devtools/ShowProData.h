#pragma once

#include "devtools/ShowTestData.h"

/// Holds copies of the outcome schedules, and hands them to its `ShowTestData` when told to. Nothing in the
/// game feeds it: to follow a schedule, fill it in when its cycle is dealt, call its `update...`, call
/// `addSpinTimes` once a spin, and add the layer to the screen.
class ShowProData : public engine::Object {
public:
    using Spins = ShowTestData::Spins;

    static ShowProData* SharedProbaInfo();
    ShowProData();

    void setTotalBonusNum(int cycle) { m_bonus.cycle = cycle; }
    void setTotalScatterNum(int cycle) { m_scatter.cycle = cycle; }
    /// The spins that get that many symbols, 1 to 5. Any other number is ignored, as is a reel outside 0
    /// to 4.
    void setBonusNum(int symbols, Spins spins) { m_bonus.set(symbols, std::move(spins)); }
    void setScatterNum(int symbols, Spins spins) { m_scatter.set(symbols, std::move(spins)); }
    void setTotalFiveOfKindNum(int cycle) { m_fiveOfKindCycle = cycle; }
    void setVaildFiveOfKind(Spins spins) { m_fiveOfKindSpins = std::move(spins); }
    void setTotalBigSymble(int reel, int cycle);
    void setStcMiddleBigSymble(int reel, Spins spins);
    void setStcVaildBigSymble(int reel, Spins spins);
    /// Forgets the bonus and scatter schedules. The layer changes at their next update.
    void cleanProData();

    void updateBonusShowTestLayer() const;
    void updateScatterShowTestLayer() const;
    void updateFiveOfKindShowTestLayer() const;
    void updateBigSymbleShowTestLayer(int reel);
    void addSpinTimes() const;
    /// Null when its layout is missing.
    ShowTestData* getShowTestDataLayer() const { return m_layer; }

private:
    struct Trigger {
        int cycle = 0;
        ShowTestData::SpinsByCount spins;

        void set(int symbols, Spins dealt);
    };
    struct BigSymbol {
        int cycle = 0;
        Spins middle;
        Spins valid;
    };

    BigSymbol* bigSymbolOf(int reel);

    Trigger m_bonus;
    Trigger m_scatter;
    int m_fiveOfKindCycle = 0;
    Spins m_fiveOfKindSpins;
    std::array<BigSymbol, ShowTestData::kCases> m_bigSymbols;
    engine::RefPtr<ShowTestData> m_layer;
};
