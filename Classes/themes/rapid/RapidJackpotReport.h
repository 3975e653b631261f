#pragma once

#include <cstdint>

class GameMainLayer;

namespace rapid {

/// What a rapid machine's ladder win counts for beside its pay: both of the screen's reported totals (inside
/// free spins the round's result reports only its lines), the tournament, the odds pool, and the quests'
/// "WinCoin", and "WinTimes" when it is the whole of the spin's win.
void reportJackpot(GameMainLayer& screen, std::int64_t win);

} // namespace rapid
