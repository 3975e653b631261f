#include "app/SampleMachines.h"
#include "lines/GameLineLogic.h"
#include "outcome/ProbabilityCtrl.h"
#include "state/DataCenter.h"
#include "tables/CsvUtil.h"
#include "tools/dev/bench/BareLoop.h"
#include "tools/dev/bench/Bench.h"
#include "tools/dev/bench/Turns.h"
#include "tools/driver/Driver.h"

#include <benchmark/benchmark.h>

namespace {

constexpr const char* kPlainMachine = SampleMachines::kPlainLines;

/// The game's own draw and pricing of a 3x5 grid over 30 lines, on a plain machine, in a game prepared for
/// it. Not `ready` where the machine's level table is missing.
class DrawAndPrice {
public:
    DrawAndPrice() {
        m_game.options.online = false;
        m_game.prepare();
        // The game's parts as the prepared game holds them.
        m_data = DataCenter::SharedDataCenter();
        m_outcome = ProbabilityCtrl::SharedProbaInfo();
        m_lines = GameLineLogic::SharedLineInfo();
        m_data->setCurrLevelCsvName(kPlainMachine);
        m_ready = CsvUtil::sharedCsvUtil()->getCsvForPayoutCtrlOpenLevel(kPlainMachine);
        m_lines->updateLineTypeByCsv();
    }

    bool ready() const { return m_ready; }

    /// One grid drawn, priced and its wins counted up, as a spin's outcome is.
    void once() {
        m_lines->clearAllEffectAndLineInfo();
        m_outcome->SlotProbabilityCtrl();
        m_lines->lineLogicCalculate();
        int lineBets = 0;
        for (const LineInfoTag& win : m_lines->getSpinValidLineInfo()) {
            lineBets += m_data->getSymbolWinRate(win.symbolType, win.matchCount) * win.lineMultiplier;
        }
        benchmark::DoNotOptimize(lineBets);
    }

private:
    Driver m_game;
    DataCenter* m_data = nullptr;
    ProbabilityCtrl* m_outcome = nullptr;
    GameLineLogic* m_lines = nullptr;
    bool m_ready = false;
};

} // namespace

void benchDrawEvaluate(benchmark::State& state) {
    DrawAndPrice loop;
    if (!loop.ready()) {
        return state.SkipWithError("the machine's level table is missing");
    }
    for (auto _ : state) {
        loop.once();
    }
    state.counters["/s"] = {static_cast<double>(state.iterations()), benchmark::Counter::kIsRate};
}

void benchDrawEvaluateShare(benchmark::State& state) {
    DrawAndPrice drawAndPrice;
    if (!drawAndPrice.ready()) {
        return state.SkipWithError("the machine's level table is missing");
    }
    const bareloop::Machine& machine = bareloop::plain();
    engine::Random random(1);
    bareloop::Window window{};
    std::int64_t paid = 0;
    // Blocks of some 20 ms each, 21 rounds: a second or so in all.
    const turns::Loop bare{.run =
                               [&](long count) {
                                   for (long i = 0; i < count; ++i) {
                                       bareloop::draw(machine, random, window);
                                       paid += bareloop::price(machine, window);
                                       benchmark::DoNotOptimize(paid);
                                   }
                               },
                           .perBlock = 150'000};
    const turns::Loop game{.run =
                               [&](long count) {
                                   for (long i = 0; i < count; ++i) {
                                       drawAndPrice.once();
                                   }
                               },
                           .perBlock = 16'000};
    turns::Rates rates;
    for (auto _ : state) {
        rates = turns::inTurns(bare, game, 21, [] { return threadCpuMilliseconds() / 1e3; });
    }
    state.counters["draw_evaluate_share %"] = rates.share() * 100;
    state.counters["bare_loop_in_turns /s"] = rates.first;
    state.counters["draw_evaluate_in_turns /s"] = rates.second;
}
