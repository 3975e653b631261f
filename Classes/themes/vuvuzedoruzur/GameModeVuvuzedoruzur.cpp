#include "themes/vuvuzedoruzur/GameModeVuvuzedoruzur.h"

#include "lines/GameLineLogic.h"
#include "lines/SpinContext.h"
#include "state/DataCenter.h"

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
    const int reel = rules().dolphinReel();
    if (!spin::inFreeSpins() || reel < 0) {
        return;
    }
    // The wild reel never runs long for a scatter or bonus it would cover.
    GameLineLogic& lines = *GameLineLogic::SharedLineInfo();
    const ReelActionType state = lines.getReelActionInfo(reel);
    if (state == REEL_SPEED_UP || state == REEL_SPEED_UP_HIT) {
        lines.setReelNotHaveEffectIdx(reel);
        lines.changeReelActionInfo(reel, REEL_NORMAL);
    }
}
