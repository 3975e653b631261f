#pragma once

#include <cstdint>

class GameMainLayer;

namespace rapid {

/// The visit's reported win totals that a jackpot adds to: the wins total that ordinary spin wins feed, the
/// total of what features paid by themselves, or both.
enum class ReportedIn { Wins, Features, Both };

/// What won a jackpot: the rapid symbols on the reels, or a landing of the roulette that three scatters open.
enum class WonBy { RapidSymbols, Roulette };

/// What a rapid machine's jackpot counts for beside its pay: the screen's reported `totals` (inside free
/// spins the round's result reports only its lines), the tournament, the odds pool, and the quests'
/// "WinCoin"; won by the rapid symbols, also "WinTimes" when it is the whole of the spin's win.
void reportJackpot(GameMainLayer& screen, std::int64_t win, ReportedIn totals,
                   WonBy wonBy = WonBy::RapidSymbols);

} // namespace rapid
