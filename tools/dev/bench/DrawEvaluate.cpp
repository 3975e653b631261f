#include "lines/GameLineLogic.h"
#include "outcome/ProbabilityCtrl.h"
#include "state/DataCenter.h"
#include "tables/CsvUtil.h"
#include "tools/dev/bench/Bench.h"
#include "tools/driver/Driver.h"

#include <benchmark/benchmark.h>

void benchDrawEvaluate(benchmark::State& state) {
    constexpr char kPlainMachine[] = "Eskimo";
    Driver game;
    game.options.online = false;
    game.prepare();
    DataCenter& data = *DataCenter::SharedDataCenter();
    data.setCurrLevelCsvName(kPlainMachine);
    if (!CsvUtil::sharedCsvUtil()->getCsvForPayoutCtrlOpenLevel(kPlainMachine)) {
        return state.SkipWithError("the machine's level table is missing");
    }
    ProbabilityCtrl& outcome = *ProbabilityCtrl::SharedProbaInfo();
    GameLineLogic& lines = *GameLineLogic::SharedLineInfo();
    lines.updateLineTypeByCsv();

    for (auto _ : state) {
        lines.clearAllEffectAndLineInfo();
        outcome.SlotProbabilityCtrl();
        lines.lineLogicCalculate();
        int lineBets = 0;
        for (const LineInfoTag& win : lines.getSpinValidLineInfo()) {
            lineBets += data.getSymbolWinRate(win.symbolType, win.matchCount) * win.lineMultiplier;
        }
        benchmark::DoNotOptimize(lineBets);
    }
    state.counters["/s"] = {static_cast<double>(state.iterations()), benchmark::Counter::kIsRate};
}
