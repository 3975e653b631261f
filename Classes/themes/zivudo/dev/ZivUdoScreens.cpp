// Ember Forge's moments: at rest, a line win, its free spins' thrown wilds, and the jars that three bonus
// symbols open.

#include "themes/zivudo/ZivUdoMachine.h"

#include "engine/core/Notifications.h"
#include "machine/freespins/BonusGameOver.h"
#include "machine/screen/ScreenMessages.h"
#include "themes/fixedreel/dev/FixedReelMoments.h"
#include "themes/zivudo/BonusZivUdoGame.h"
#include "tools/dev/ScreenTable.h"
#include "tools/dev/screens/ThemeMoments.h"
#include "tools/driver/Driver.h"
#include "tools/driver/RiggedSpin.h"

namespace {

constexpr float kLongestSpin = 30;
constexpr float kPicksAllowed = 0.6f;
constexpr float kLongestJudgement = 8;

void openJars(Driver& game) {
    spinOntoRigged(game, {"12345", "BBB45", "34567"});
    game.waitFor<BonusZivUdoGame>(kLongestSpin);
    game.wait(kPicksAllowed);
}

/// Opens so many jars, each once the board takes a pick, or until the result shows.
void openSome(Driver& game, int jars) {
    openJars(game);
    for (int jar = 0; jar < jars && !game.find<BonusGameOver>(); ++jar) {
        if (!game.waitUntil([&] { return !game.tappables().empty(); }, kLongestJudgement)) {
            return;
        }
        const std::vector<Stage::Tappable> offered = game.tappables();
        game.tap(offered[offered.size() / 2].point);
        game.wait(0.4f);
    }
}

void openThree(Driver& game) {
    openSome(game, 3);
}

void openAll(Driver& game) {
    openSome(game, 12);
}

} // namespace

void ZivUdoMachine::addDevScreens(ScreenTable& screens) {
    using namespace fixedreel::moments;
    addReelMoments(screens, "ZivUdo");
    moments::addMoment(screens, "ZivUdo", "jars", openJars, 1);
    moments::addMoment(screens, "ZivUdo", "jars-opened", openThree, 1);
    moments::addMoment(screens, "ZivUdo", "jars-result", openAll, 4);
}
