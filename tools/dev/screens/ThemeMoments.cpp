/*
 * Helpers that bring a themed machine to a moment worth a picture and register it under the
 * machine's folder. They change shared state, such as the level table, the line logic and the game
 * state, so they act on the machine in play.
 */
#include "tools/dev/screens/ThemeMoments.h"

#include "engine/core/Notifications.h"
#include "machine/MachineServices.h"
#include "machine/screen/GameMainLayer.h"
#include "tables/CsvUtil.h"
#include "tools/dev/ScreenTable.h"
#include "tools/driver/Driver.h"
#include "tools/driver/LevelRows.h"

#include <cctype>
#include <utility>

using namespace machine;

namespace moments {

void setRow(CsvLevelsInfo::Row CsvLevelsInfo::*row, int index) {
    CsvUtil::sharedCsvUtil()->editCsvLevelData([&](CsvLevelsInfo& level) { level.*row = always(index); });
}

bool waitForEffect(Driver& game, SymbolLinkTypeTag effect, float seconds) {
    return game.waitUntil([=] { return lineLogic().getNowPlayEffectType() == effect; }, seconds);
}

// Uses the default wait of 30 seconds and drops the answer, so a caller that must know whether the
// effect came should call waitForEffect itself.
void spinOnto(Driver& game, const RiggedGrid& grid, SymbolLinkTypeTag effect) {
    spinOntoDrawn(game, grid);
    waitForEffect(game, effect);
}

// The count and the flag are set before initFreeSpinTime, which takes no arguments.
void awardFreeSpins(int spins) {
    lineLogic().setFreeSpinCount(spins);
    gameState().freeSpin.isInFreeSpin = true;
    GameMainLayer::Instance()->initFreeSpinTime();
}

// The unused parameter gives it the signature that addMoment and MachineMoments take, so it can be
// registered directly.
void enterFreeSpins(Driver& /*game*/) {
    constexpr int kFreeSpins = 10;
    awardFreeSpins(kFreeSpins);
}

void addMoment(ScreenTable& screens, const std::string& machine, const std::string& name,
               void (*open)(Driver&), float seconds) {
    MachineMoments(screens, machine)(name, open, seconds);
}

MachineMoments::MachineMoments(ScreenTable& screens, std::string machine, std::string folder)
    : m_screens(screens), m_machine(std::move(machine)), m_folder(std::move(folder)) {
    if (m_folder.empty()) {
        // Copies the member, because the machine parameter has already been moved from. "QDragon"
        // gives the folder "qdragon".
        m_folder = m_machine;
        for (char& letter : m_folder) {
            // tolower is undefined for negative values other than EOF, hence the cast through
            // unsigned char.
            letter = static_cast<char>(std::tolower(static_cast<unsigned char>(letter)));
        }
    }
}

void MachineMoments::operator()(const std::string& name, std::function<void(Driver&)> open,
                                float seconds) const {
    m_screens.add(m_folder + "/" + name, std::move(open)).onMachine(m_machine).shotAfter(seconds);
}

} // namespace moments
