/*
 * Starts, ends and restarts the game for a test, one run at a time. makeApplication builds the
 * application from the options, and prepare, launch and start each take it further, noting in
 * m_reached how far, so that restart can go the same way again. Every ending passes through kill,
 * which carries the game's time over to the next run. The server is made on first use and outlives
 * the runs.
 */
#include "tools/driver/Driver.h"

#include "app/AppDelegate.h"
#include "engine/core/Clock.h"
#include "engine/core/Random.h"
#include "engine/io/Files.h"
#include "engine/io/Http.h"
#include "tools/standin/StandinServer.h"
#include "util/SceneManage.h"

namespace {

constexpr float kStartLimitSeconds = 120;

} // namespace

Driver::Driver() = default;

Driver::~Driver() {
    kill();
}

std::string Driver::profile() const {
    if (options.profile.empty()) {
        return m_tempProfile.path();
    }
    // Callers append names directly, so "a/b" becomes "a/b/".
    return options.profile.ends_with('/') ? options.profile : options.profile + '/';
}

standin::Server& Driver::server() {
    if (!m_server) {
        m_serverScratch.emplace();
        // These options are read once, when the server starts; changing them for a later run does
        // not reach a server already running.
        m_server = standin::Server::start({.contentFolder = packFolder() + "server/",
                                           .apiSalt = options.settings.apiSalt,
                                           .keepsRequests = options.keepsRequests,
                                           .datedFrom = options.startTime,
                                           .scratchParent = m_serverScratch->path()});
    }
    if (!m_server) {
        fmt::print(stderr, "The stand-in server cannot listen on the loopback\n");
        std::exit(EXIT_FAILURE);
    }
    return *m_server;
}

std::vector<std::uint64_t> Driver::heldRequests() const {
    // Asking does not start a server: without one, nothing can be held.
    return m_server ? m_server->stalledMarks() : std::vector<std::uint64_t>();
}

void Driver::answerHost(engine::Random& whim) {
    // The record of what was asked is kept until there is something to answer, so that a test may still
    // read it after taps that met no store.
    if (platform.awaitsAnswer()) {
        platform.answerPending([&whim] { return whim.percent(50); });
    }
}

void Driver::makeApplication() {
    // A run still going ends unsaved, and kill moves options.startTime on, so the new run begins
    // at the time the old one reached.
    if (m_application) {
        kill();
    }
    LaunchOptions launch{profile(), packFolder() + "resources/", options.settings, options.machine};
    if (options.online) {
        launch.settings.useLocalServer(server().origin());
        if (!options.sendsReports) {
            launch.settings.logServer.clear();
            launch.settings.analyticsServer.clear();
        }
    } else {
        // No test may reach out to the probe hosts.
        launch.settings.reachabilityHost.clear();
        launch.settings.networkWatchHost.clear();
    }
    engine::Files::makeFolders(launch.profile);
    // A stall ends when the test lifts it, never by the real clock.
    engine::Http::keepLoopbackTimeOuts(false);
    // The seed, time and window are set before the application is built, so that its constructor
    // already runs under them.
    beginRun(options.seed, options.startTime, options.window);
    m_application = std::make_unique<AppDelegate>(platform, std::move(launch));
}

void Driver::prepare() {
    makeApplication();
    m_application->prepare();
    m_reached = Reached::Prepared;
}

void Driver::launch() {
    makeApplication();
    engine::director().launch(*m_application);
    m_reached = Reached::Launched;
    step();
}

bool Driver::start() {
    launch();
    // Replaces the Launched that launch noted, and does so before the wait, so that restart calls
    // start again even after a wait that timed out.
    m_reached = Reached::Started;
    const eSceneId goal = options.machine.empty() ? eSceneId::Lobby : eSceneId::Machine;
    return waitUntil(
        [goal] { return SceneManage::GetSceneIdCurr() == goal && !engine::director().isChangingScene(); },
        kStartLimitSeconds);
}

bool Driver::startMachine(std::string levelKey) {
    // Stays in the options, so a restart opens the same machine.
    options.machine = std::move(levelKey);
    return start();
}

void Driver::quit() {
    if (m_application) {
        enterBackground();
        settle();
    }
    kill();
}

void Driver::kill() {
    if (m_application) {
        // Read before endRun, while the clock is still this run's. With no application the start
        // time is left as it was.
        options.startTime = engine::Clock::get().now();
    }
    endRun();
    m_application.reset();
    // The next game's requests must not be taken for those the stall holds of this one.
    if (m_server) {
        m_server->abandonStalled();
    }
    engine::Http::keepLoopbackTimeOuts(true);
}

bool Driver::restart() {
    quit();
    // Ending a run leaves m_reached alone, so it still tells how the last one began. Only start
    // can report failure; it also serves when nothing has run yet.
    switch (m_reached) {
    case Reached::Prepared:
        prepare();
        return true;
    case Reached::Launched:
        launch();
        return true;
    default:
        return start();
    }
}
