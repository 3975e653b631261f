#pragma once

#include "tools/driver/Stage.h"
#include "tools/driver/TempFolder.h"
#include "tools/driver/TestPlatform.h"
#include "util/AppSettings.h"

#include <optional>

class AppDelegate;

namespace standin {
class Server;
}

/// Runs the real game headless, on a scriptable platform and against the stand-in server. Equal options,
/// profile and taps give an equal game. One at a time.
class Driver : public Stage {
public:
    /// Read at each launch.
    struct Options {
        std::string profile{}; ///< A temporary one when empty.
        std::string machine{}; ///< A level key to open in place of the lobby.
        std::uint64_t seed = 1;
        std::int64_t startTime = kDefaultStartTime; ///< `quit` moves it on to the time of quitting.
        engine::Size window = engine::kDesignSize;
        bool online = true;        ///< Whether the settings are pointed at the stand-in server.
        bool keepsRequests = true; ///< Whether that server remembers what it received.
        bool sendsReports = true;  ///< Whether reports and behaviour events are sent to it.
        AppSettings settings{};
    };

    Driver();
    /// Ends the run without saving.
    ~Driver() override;

    Options options;
    TestPlatform platform;

    /// Opens the profile and the content, but starts no manager and no scene: for rules, tables and state.
    void prepare();
    /// Launches as a host does, and stops on the first frame of the loading scene.
    void launch();
    /// Launches, and steps until the lobby (or `options.machine`) is on stage. False when it never is.
    bool start();
    bool startMachine(std::string levelKey);

    /// As closing the window: to the background, which saves, and then the end of the run.
    void quit();
    /// Ends the run with no chance to save; what was already handed to the stores is kept.
    void kill();
    /// Quits, and begins again on the same profile in the way that this run began.
    bool restart();
    /// Whether a run was prepared or launched and has not been quit or killed since.
    bool isRunning() const { return m_application != nullptr; }
    void enterBackground() {
        settle();
        engine::director().enterBackground();
    }
    void enterForeground() {
        settle();
        engine::director().enterForeground();
    }

    /// Ends in '/'.
    std::string profile() const;
    /// Starts on first use, and stays across restarts.
    standin::Server& server();

protected:
    /// A purchase goes through or is refused at even odds.
    void answerHost(engine::Random& whim) override;

private:
    enum class Reached { Nothing, Prepared, Launched, Started };

    void makeApplication();
    std::vector<std::uint64_t> heldRequests() const override;

    TempFolder m_tempProfile;
    /// Where the server makes what it serves made up, so that an interrupted run leaves none of it.
    std::optional<TempFolder> m_serverScratch;
    std::unique_ptr<standin::Server> m_server;
    std::unique_ptr<AppDelegate> m_application;
    Reached m_reached = Reached::Nothing;
};
