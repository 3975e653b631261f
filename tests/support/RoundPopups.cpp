/*
 * Taps for a test as a player would, once each time the stage asks whether to go on waiting. Both
 * functions hand Stage::waitUntil a condition that taps as a side effect and then answers false,
 * so the taps repeat until the caller's own condition holds or the time is up. One check of the
 * popup types decides whether a frame goes to a popup or to the caller's own taps.
 */
#include "tests/support/RoundPopups.h"

#include "engine/scene/Layer.h"
#include "jackpots/popups/JackpotGrandWinLayer.h"
#include "jackpots/popups/JackpotPopup.h"
#include "jackpots/popups/JackpotWinTipLayer.h"
#include "machine/freespins/BonusGameOver.h"
#include "machine/freespins/results/CustomRespinOverLayer.h"
#include "machine/freespins/results/CustomRespinWinLayer.h"
#include "machine/wins/BigAndMegaLayer.h"
#include "themes/rapid/TwinRapidPopups.h"
#include "tools/driver/Stage.h"

namespace {

bool showsRoundPopup(const Stage& game) {
    return game.find<BigAndMegaLayer>() || game.find<JackpotPopup>() || game.find<JackpotWinTipLayer>() ||
           game.find<JackpotGrandWinLayer>() || game.find<CustomRespinWinLayer>() ||
           game.find<CustomRespinOverLayer>() || game.find<BonusGameOver>() ||
           game.find<RapidJackPotSettlementLayer>();
}

} // namespace

bool tapPopupsUntil(Stage& game, const std::function<bool()>& done, float seconds,
                    const std::function<void()>& otherwise) {
    return game.waitUntil(
        [&] {
            if (done()) {
                return true;
            }
            // Asked for before the general check, which would find this popup too and tap the
            // middle of the screen instead of its picture button.
            if (game.find<RapidJackPotSettlementLayer>()) {
                game.tapMember("m_menuitemCollect");
            } else if (showsRoundPopup(game)) {
                // A tap ends the popup's count; a big win's takes it above the middle.
                game.tap(engine::screenCenter());
                game.tap(engine::screenCenter() + engine::Vec2{0, 200});
                game.tapLabel("COLLECT");
            } else if (otherwise) {
                // An empty function, which is the default, would throw if it were called.
                otherwise();
            }
            return false;
        },
        seconds);
}

bool collectUntil(Stage& game, const std::function<bool()>& done, float seconds) {
    // The comma drops what the tap returned and answers false, so `done` is asked again after a
    // tap that hit.
    return game.waitUntil([&] { return done() || (game.tapLabel("COLLECT"), false); }, seconds);
}
