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
    /// The spins that get one, two, three, four or five of the symbol.
    void setOneBonusNum(Spins spins) { m_bonus.set(1, std::move(spins)); }
    void setTwoBonusNum(Spins spins) { m_bonus.set(2, std::move(spins)); }
    void setThrBonusNum(Spins spins) { m_bonus.set(3, std::move(spins)); }
    void setFouBonusNum(Spins spins) { m_bonus.set(4, std::move(spins)); }
    void setFivBonusNum(Spins spins) { m_bonus.set(5, std::move(spins)); }
    void setOneScatterNum(Spins spins) { m_scatter.set(1, std::move(spins)); }
    void setTwoScatterNum(Spins spins) { m_scatter.set(2, std::move(spins)); }
    void setThrScatterNum(Spins spins) { m_scatter.set(3, std::move(spins)); }
    void setFouScatterNum(Spins spins) { m_scatter.set(4, std::move(spins)); }
    void setFivScatterNum(Spins spins) { m_scatter.set(5, std::move(spins)); }
    /// A reel outside 0 to 4 is ignored.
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
