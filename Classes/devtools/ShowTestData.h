#pragma once

#include "engine/layout/Layout.h"
#include "engine/scene/Label.h"
#include "engine/scene/Layer.h"

#include <array>

/// Shows where the machine stands in the cycles of its outcome schedules, and which spins of each cycle were
/// dealt what. `ShowProData` owns and feeds it. Each `init...` starts that schedule's cycle.
class ShowTestData : public engine::Layer, public engine::LayoutOwner {
public:
    static constexpr std::size_t kCases = 5;
    /// Places in a cycle.
    using Spins = std::vector<int>;
    /// The spins that get one to five symbols.
    using SpinsByCount = std::array<Spins, kCases>;

    static ShowTestData* create(engine::Object* owner = nullptr);

    void bind(engine::LayoutBinder& layout) override;
    void onNodeLoaded() override { m_spinCount = -1; }

    /// Moves every schedule on by a spin.
    void addSpinTimes();
    void initBonusData(int cycle, const SpinsByCount& spins) { m_bonus.start(cycle, spins); }
    void initScatterData(int cycle, const SpinsByCount& spins) { m_scatter.start(cycle, spins); }
    void initFiveOfKindData(int cycle, const Spins& spins);
    /// For the big symbol of the first to the fifth reel.
    void initOneBigSymbleData(int cycle, const Spins& middle, const Spins& valid) {
        initBigSymbleData(0, cycle, middle, valid);
    }
    void initTwoBigSymbleData(int cycle, const Spins& middle, const Spins& valid) {
        initBigSymbleData(1, cycle, middle, valid);
    }
    void initThrBigSymbleData(int cycle, const Spins& middle, const Spins& valid) {
        initBigSymbleData(2, cycle, middle, valid);
    }
    void initFouBigSymbleData(int cycle, const Spins& middle, const Spins& valid) {
        initBigSymbleData(3, cycle, middle, valid);
    }
    void initFivBigSymbleData(int cycle, const Spins& middle, const Spins& valid) {
        initBigSymbleData(4, cycle, middle, valid);
    }

private:
    using Label = engine::RefPtr<engine::Label>;

    void initBigSymbleData(std::size_t reel, int cycle, const Spins& middle, const Spins& valid);

    struct Cycle {
        int length = 0;
        int position = 0;
        Label label;

        void restart(int newLength);
        void advance();
    };
    struct TriggerRows {
        Cycle cycle;
        std::array<Label, kCases> counts;
        std::array<Label, kCases> lists;

        void bind(engine::LayoutBinder& layout, const std::string& symbol);
        void start(int length, const SpinsByCount& spins);
    };

    int m_spinCount = 0;
    Label m_spinLabel;
    TriggerRows m_bonus;
    TriggerRows m_scatter;
    Cycle m_fiveOfKind;
    Label m_fiveOfKindCount;
    Label m_fiveOfKindList;
    std::array<Cycle, kCases> m_bigSymbols;
    std::array<Label, kCases> m_middleLists;
    std::array<Label, kCases> m_validLists;
};

using ShowTestDataLoader = engine::Loader<ShowTestData>;
