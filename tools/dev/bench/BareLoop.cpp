#include "tools/dev/bench/BareLoop.h"
#include "tools/dev/bench/Bench.h"

#include <benchmark/benchmark.h>

#include <cstdlib>

namespace bareloop {

namespace {

Machine makePlain() {
    Machine machine;
    for (int reel = 0; reel < kReels; ++reel) {
        for (int place = 0; place < kStripLength; ++place) {
            machine.strips[reel][place] = static_cast<std::uint8_t>((place * 7 + reel * 3) % kKinds);
        }
    }
    // The lines whose rows move by one at most from reel to reel, the three straight ones first.
    int line = 0;
    for (int straight = 0; straight < kRows; ++straight) {
        machine.lines[line++].fill(static_cast<std::uint8_t>(straight));
    }
    for (int pattern = 0; pattern < 243 && line < kLines; ++pattern) {
        std::array<std::uint8_t, kReels> rows{};
        bool smooth = true;
        for (int reel = 0, left = pattern; reel < kReels; ++reel, left /= kRows) {
            rows[reel] = static_cast<std::uint8_t>(left % kRows);
            smooth = smooth && (reel == 0 || std::abs(rows[reel] - rows[reel - 1]) <= 1);
        }
        const bool straight =
            rows[0] == rows[1] && rows[1] == rows[2] && rows[2] == rows[3] && rows[3] == rows[4];
        if (smooth && !straight) {
            machine.lines[line++] = rows;
        }
    }
    for (int kind = 0; kind < kKinds; ++kind) {
        const int base = kind == kWild ? 20 : kKinds - kind;
        machine.pays[kind][3] = base;
        machine.pays[kind][4] = base * 4;
        machine.pays[kind][5] = base * 20;
    }
    return machine;
}

} // namespace

const Machine& plain() {
    static const Machine machine = makePlain();
    return machine;
}

// The two start on a line of their own, so that the code put before them in the program, which every change
// elsewhere moves, does not move their loops across the processor's fetch boundaries: at a sixteenth of a
// line's shift their pace changed by a twentieth.
[[gnu::aligned(64)]] void draw(const Machine& machine, engine::Random& random, Window& window) {
    for (int reel = 0; reel < kReels; ++reel) {
        const int stop = random.below(kStripLength);
        for (int row = 0; row < kRows; ++row) {
            window[reel][row] = machine.strips[reel][(stop + row) % kStripLength];
        }
    }
}

[[gnu::aligned(64)]] std::int64_t price(const Machine& machine, const Window& window) {
    std::int64_t paid = 0;
    for (const auto& rows : machine.lines) {
        std::uint8_t kind = kWild;
        int run = 0;
        for (; run < kReels; ++run) {
            const std::uint8_t cell = window[run][rows[run]];
            if (cell == kWild) {
                continue;
            }
            if (kind == kWild) {
                kind = cell;
            } else if (cell != kind) {
                break;
            }
        }
        paid += machine.pays[kind][run];
    }
    return paid;
}

} // namespace bareloop

void benchBareLoop(benchmark::State& state) {
    const bareloop::Machine& machine = bareloop::plain();
    engine::Random random(1);
    bareloop::Window window{};
    std::int64_t paid = 0;
    for (auto _ : state) {
        bareloop::draw(machine, random, window);
        paid += bareloop::price(machine, window);
        benchmark::DoNotOptimize(paid);
    }
    state.counters["/s"] = {static_cast<double>(state.iterations()), benchmark::Counter::kIsRate};
}
