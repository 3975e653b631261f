#include "themes/dudorederav/DudorEderavMachine.h"

// Firefly Hollow's moments: a round's start and its tip, the respins with the lit group's outline, the
// count-up and the round's win panel, the scatters' choice, and a free spin's wild sliding onto its reel.

#include "engine/scene/Label.h"
#include "machine/MachineServices.h"
#include "machine/screen/ScreenMessages.h"
#include "machine/screen/SpinState.h"
#include "tables/CsvLevelsInfo.h"
#include "tables/CsvUtil.h"
#include "themes/dudorederav/DudorEderavGameLayer.h"
#include "tools/dev/ScreenTable.h"
#include "tools/dev/screens/ThemeMoments.h"
#include "tools/driver/LevelRows.h"
#include "tools/driver/RiggedSpin.h"

using namespace machine;

namespace {

constexpr float kLongestRound = 90;

DudorEderavGameLayer* hollow() {
    return dynamic_cast<DudorEderavGameLayer*>(GameMainLayer::Instance());
}

/// Spins with three coins in a round that ends with `total`; from then on spins land none of their own. No
/// scatters land, so that three drawn beside the coins offer no choice of free spins in the round's place.
void startRound(Driver& game, int total) {
    drawNoScatters();
    moments::setRow(&CsvLevelsInfo::vecRandomSpecialSymbolProb, 3);
    moments::setRow(&CsvLevelsInfo::vecRandomInrsSpecialSymbolProb, total);
    moments::setRow(&CsvLevelsInfo::vecRandomChangeSymbolProb, 2);
    moments::setRow(&CsvLevelsInfo::vecRandomOneSymbolRase, 0);
    engine::post(ScreenMessage::kSpinPressed);
    game.waitUntil([] { return hollow() && hollow()->lamps().roundRunning(); }, kLongestRound);
    moments::setRow(&CsvLevelsInfo::vecRandomSpecialSymbolProb, 0);
}

void roundStarts(Driver& game) {
    startRound(game, 10);
}

/// The respins, once the lit group has grown.
void respins(Driver& game) {
    startRound(game, 12);
    game.waitUntil(
        [] {
            return hollow() && hollow()->lamps().litCells().size() > 4 && gameState().respin.isInRespinMode;
        },
        kLongestRound);
}

void countUp(Driver& game) {
    startRound(game, 11);
    game.waitUntil([] { return hollow() && hollow()->walk().running(); }, kLongestRound);
}

/// The round's win panel. Its coins win a big win, whose popup comes first, and the panel once the player
/// collects it: waiting for the round's end alone, the picture caught the big win's popup.
void winPanel(Driver& game) {
    startRound(game, 9);
    game.waitUntil(
        [&game] {
            if (const engine::Label* collect = game.findLabel("COLLECT")) {
                game.tap(collect->worldPosition());
            }
            return game.shows("FIREFLY WIN");
        },
        kLongestRound);
}

/// Three scatters: five free spins, or a round at once.
void offerChoice(Driver& game) {
    moments::setRow(&CsvLevelsInfo::vecRandomSpecialSymbolProb, 0);
    spinOntoRigged(game, {"01234", "SSS34", "01234"});
    game.waitUntil([] { return hollow() && hollow()->chooseLayer(); }, kLongestRound);
}

/// The free spins chosen: a wild enters reel by its top row and slides down onto the whole reel.
void movingWild(Driver& game) {
    moments::setRow(&CsvLevelsInfo::vecRandomChangeBigSymbolProb, 1);
    moments::setRow(&CsvLevelsInfo::vecRandomBigSymbolLengthProb, 1);
    offerChoice(game);
    game.wait(1);
    game.tapMember("touch_sprite1");
    game.waitUntil(
        [] {
            return gameState().getCurrSpinMode() == SPIN_MODE::Free && hollow() &&
                   !hollow()->lamps().getChangeBigSymbolInfo().empty() &&
                   !hollow()->spinState().areGatesOpen();
        },
        kLongestRound);
}

} // namespace

void DudorEderavMachine::addDevScreens(ScreenTable& screens) {
    const moments::MachineMoments add(screens, "DudorEderav");
    add("round-start", roundStarts, 0.6f);
    add("round-tip", roundStarts, 3.5f);
    add("respins", respins, 1.0f);
    add("count-up", countUp, 0.5f);
    add("win-panel", winPanel, 1.0f);
    add("choice", offerChoice, 1.0f);
    add("moving-wild", movingWild, 1.2f);
}
