#include "themes/vuvuzedoruzur/GameModeVuvuzedoruzur.h"

#include "state/DataCenter.h"
#include "themes/fixedreel/FixedReelGameMode.h"

#include <charconv>

namespace {

std::int64_t lastWin() {
    const std::string text = DataCenter::SharedDataCenter()->getLastWin();
    std::int64_t coins = 0;
    std::from_chars(text.data(), text.data() + text.size(), coins);
    return coins;
}

} // namespace

void GameModeVuvuzedoruzur::operatNextSpinInfo() {
    rules().setLastWin(lastWin());
    GameModeWith::operatNextSpinInfo();
    // The wild reel never runs long for a scatter or bonus it would cover.
    fixedreel::quietReelInFreeSpins(rules().dolphinReel());
}
