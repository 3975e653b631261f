#pragma once

#include <cstdint>

class GameMainLayer;

namespace rapid {

/// The visit's reported win totals that a jackpot adds to: the wins total that ordinary spin wins feed, the
/// total of what features paid by themselves, or both.
enum class ReportedIn { Wins, Features, Both };

/// What a rapid machine's ladder win counts for beside its pay: the screen's reported `totals` (inside free
/// spins the round's result reports only its lines), the tournament, the odds pool, and the quests'
/// "WinCoin", and "WinTimes" when it is the whole of the spin's win.
void reportJackpot(GameMainLayer& screen, std::int64_t win, ReportedIn totals);

} // namespace rapid
