// Leaf Spirit's moments: its free spins' two reels, and its cards.

#include "themes/rererinew/RereriNewMachine.h"

#include "engine/core/Notifications.h"
#include "machine/freespins/pick/BonusReward.h"
#include "machine/screen/ScreenMessages.h"
#include "tables/CsvLevelsInfo.h"
#include "tables/CsvUtil.h"
#include "themes/rererinew/BonusGameRereriNew.h"
#include "tools/dev/ScreenTable.h"
#include "tools/dev/screens/ThemeMoments.h"
#include "tools/driver/Driver.h"
#include "tools/driver/RiggedSpin.h"

namespace {

constexpr float kLongestSpin = 30;

void twoReels(Driver& game) {
    // The edit comes first, so that these level values are in place when the free spins are
    // entered.
    CsvUtil::sharedCsvUtil()->editCsvLevelData([](CsvLevelsInfo& level) {
        level.vecRandomOneBoolTag = {1, 0, 1};
        level.vecSymbolShowCol = {1, 0, 0, 1, 0, 0};
    });
    moments::enterFreeSpins(game);
}

void leafCards(Driver& game) {
    spinOntoRigged(game, {"12345", "BBB45", "34567"});
    game.waitFor<BonusGameRereriNew>(kLongestSpin);
}

void pickCards(Driver& game) {
    // Starts from the open card game, so the rigged spin is written in one place.
    leafCards(game);
    game.wait(1);
    for (BonusReward* card : game.findAll<BonusReward>()) {
        // The card game is looked up again on each pass, because the tap and wait before may have
        // closed it. The check also comes before the card is used: the card pointers were gathered
        // once, ahead of the first tap.
        const BonusGameRereriNew* cards = game.find<BonusGameRereriNew>();
        if (!cards || cards->picksLeft() <= 0) {
            break;
        }
        game.tap(game.find("touch_sprite", card));
        game.wait(0.6f);
    }
}

} // namespace

void RereriNewMachine::addDevScreens(ScreenTable& screens) {
    moments::addMoment(screens, "RereriNew", "two-reels", twoReels, 8.3f);
    moments::addMoment(screens, "RereriNew", "cards", leafCards, 1.5f);
    moments::addMoment(screens, "RereriNew", "cards-result", pickCards, 4);
}
