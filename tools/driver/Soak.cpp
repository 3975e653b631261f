/*
 * Drives one machine through a number of paid spins and gathers the outcome in a `SoakReport`.
 * `soak` opens the machine and hands over to a `SoakRun`, whose loops alternate between a check
 * that play can go on and one act of the player, while a `SoakAudit` shares the same report.
 * Failures are collected rather than thrown, so a run that breaks off still yields its figures.
 * The miss record is emptied before the machine opens and read after play, so that it covers this
 * run alone.
 */
#include "tools/driver/Soak.h"

#include "app/MachineLauncher.h"
#include "engine/io/Json.h"
#include "machine/MachineServices.h"
#include "state/UserDataCenter.h"
#include "tools/driver/Driver.h"
#include "tools/driver/MissRecord.h"
#include "tools/driver/soak/Offers.h"
#include "tools/driver/soak/RestlessPlayer.h"
#include "tools/driver/soak/SoakAudit.h"
#include "util/SceneManage.h"

#include <ctime>

namespace {

constexpr std::size_t kMostFailures = 12;

class SoakRun {
public:
    SoakRun(Driver& game, SoakReport& report, int spins, SoakPlayer& player)
        : m_game(game), m_report(report), m_spins(spins), m_audit(game, report), m_player(player) {}

    void run() {
        // The balance is compared only after a full run and a proper exit; a run broken off has
        // its failure noted already. The audit is finished either way.
        if (playSpins() && leave()) {
            checkSavedBalance();
        }
        m_audit.finish();
    }

private:
    bool playSpins() {
        // The paid spins may be complete while the audit is not yet at rest, so play goes on until
        // both hold.
        while (m_report.spins < m_spins || !m_audit.isAtRest()) {
            if (!canGoOn()) {
                return false;
            }
            m_player.comeBackTo(m_report.key);
            // Coins are added only at rest, so a top-up does not fall into the middle of a spin's
            // accounts.
            if (m_audit.isAtRest()) {
                m_audit.topUp();
            }
            // Passes the paid spins still to go: with 100 asked for and 97 made, 3.
            m_player.act(m_spins - m_report.spins);
        }
        return true;
    }

    bool leave() {
        // One try need not succeed, so the player is asked again until the machine's screen is
        // gone or the game is on its way back to the map. The check inside ends the loop if the
        // game stalls.
        while (GameMainLayer::Instance() && !machine::gameState().getIsBackToMap()) {
            if (!canGoOn()) {
                return false;
            }
            m_player.tryToLeave();
        }
        return true;
    }

    bool canGoOn() {
        // Asked first, so that a game that has ended is reported as that and not as a stall.
        if (engine::director().hasEnded()) {
            m_report.fail("the game ended by itself");
            return false;
        }
        if (m_audit.hasStalled()) {
            m_report.fail("stalled: " + m_audit.describeState());
            if (std::getenv("REELHAVEN_LOG")) {
                fmt::print(stderr, "{}", m_game.describe());
            }
            return false;
        }
        return true;
    }

    void checkSavedBalance() {
        // Lets the game settle before the saved figure is read. Both balances are compared as
        // text, so they must match digit for digit.
        m_game.settle();
        const std::string saved = UserDataCenter::getData("coinNum");
        if (const std::string& held = machine::gameState().getTotalCoinNum(); saved != held) {
            m_report.fail(fmt::format("left with {} coins, but {} are saved", held, saved));
        }
    }

    Driver& m_game;
    SoakReport& m_report;
    int m_spins;
    SoakAudit m_audit;
    SoakPlayer& m_player;
};

bool reachMachine(Driver& game, const std::string& levelKey) {
    // The key is read only when a scene and a machine screen exist; the order of the conditions
    // matters.
    const bool isThere = game.scene() && GameMainLayer::Instance() && machine::levelKey() == levelKey;
    // A start that reports success may still have ended elsewhere, so the machine's screen is
    // asked for as well.
    return isThere || (game.startMachine(levelKey) && GameMainLayer::Instance());
}

} // namespace

void SoakReport::fail(const std::string& what) {
    // The first failures are kept because later ones often follow from them.
    if (failures.size() < kMostFailures) {
        failures.push_back(fmt::format("spin {}: {}", spins, what));
    }
}

std::string SoakReport::toJson() const {
    using engine::Json;
    // JSON member names are strings, so the numeric kinds are written as text: kind 3 played twice
    // becomes "3": 2.
    Json::Members effectCounts;
    for (const auto& [kind, count] : effects) {
        effectCounts.emplace_back(std::to_string(kind), count);
    }
    return Json::object({{"key", key},
                         {"screen", screen},
                         {"spins", spins},
                         {"freeSpins", freeSpins},
                         {"respins", respins},
                         {"bonusGames", bonusGames},
                         {"effects", Json::object(std::move(effectCounts))},
                         {"bet", bet},
                         {"won", won},
                         {"forfeited", forfeited},
                         {"otherCredits", otherCredits},
                         {"bought", bought},
                         {"topUps", topUps},
                         {"startCoins", startCoins},
                         {"endCoins", endCoins},
                         {"failures", Json::array({failures.begin(), failures.end()})},
                         {"misses", Json::array({misses.begin(), misses.end()})},
                         {"frames", frames},
                         {"cpuSeconds", std::round(cpuSeconds * 1000) / 1000}})
        .dump();
}

bool SoakPlayer::comeBackTo(const std::string& levelKey) {
    if (!machineplay::isAwayInTheLobby()) {
        return false;
    }
    MachineLauncher::open(levelKey);
    // The scene's id alone is not enough: the player may act only when the change of scene is over
    // too.
    m_game.waitUntil([] {
        return SceneManage::GetSceneIdCurr() == eSceneId::Machine && !engine::director().isChangingScene();
    });
    return true;
}

SoakReport soak(Driver& game, const std::string& levelKey, int spins) {
    RestlessPlayer player(game);
    // The player lives on this stack frame, which outlasts the run that refers to it.
    return soak(game, levelKey, spins, player);
}

SoakReport soak(Driver& game, const std::string& levelKey, int spins, SoakPlayer& player) {
    const double startedAt = cpuSecondsUsed();
    SoakReport report;
    report.key = levelKey;
    if (MissRecord* record = MissRecord::find()) {
        record->take(); // those of the machine before, in one run
    }
    if (reachMachine(game, levelKey)) {
        report.screen = engine::classNameOf(*GameMainLayer::Instance());
        SoakRun(game, report, spins, player).run();
    } else {
        // Added directly, without the "spin 0:" that `fail` would put before it.
        report.failures.emplace_back("the machine does not open");
    }
    // The driver's own failures come on top of the limit that `fail` keeps, so the list may grow
    // beyond 12.
    std::ranges::move(game.takeFailures(), std::back_inserter(report.failures));
    if (MissRecord* record = MissRecord::find()) {
        for (const MissRecord::Entry& entry : record->take()) {
            report.misses.push_back(entry.describe());
        }
    }
    // Covers opening the machine as well as playing it.
    report.cpuSeconds = cpuSecondsUsed() - startedAt;
    return report;
}

double cpuSecondsUsed() {
    return static_cast<double>(std::clock()) / CLOCKS_PER_SEC;
}
