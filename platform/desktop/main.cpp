// The game on the desktop.
#include "app/AppDelegate.h"
#include "engine/audio/Audio.h"
#include "engine/core/Memory.h"
#include "engine/core/Random.h"
#include "engine/io/Files.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Director.h"
#include "platform/desktop/DesktopPlatform.h"
#include "platform/desktop/Profile.h"
#include "platform/desktop/Window.h"
#include "tools/standin/StandinServer.h"
#include "util/SafePath.h"

#include <CLI/CLI.hpp>
#include <fmt/core.h>

#include <csignal>
#include <filesystem>

namespace {

constexpr int kBadUsage = 2;

struct Arguments {
    std::string profile = Profile::defaultFolder();
    std::optional<std::string> config;
    std::optional<uint64_t> seed;
    std::string machine;
};

int fail(std::string_view problem, int status = EXIT_FAILURE) {
    fmt::print(stderr, "reelhaven: {}\n", problem);
    return status;
}

/// The build puts the pack beside the programs' folder.
std::string packFolder() {
    std::error_code ignored;
    return (std::filesystem::read_symlink("/proc/self/exe", ignored).parent_path().parent_path() / "pack/")
        .string();
}

bool isInPack(const std::string& pack, const std::string& machine) {
    const std::string catalogue =
        "\n" + engine::Files::readFile(pack + "resources/machines.txt").value_or("");
    return catalogue.find("\n" + machine + "\n") != std::string::npos;
}

int runGame(const Arguments& arguments, LaunchOptions options) {
    DesktopPlatform platform(options.profile, options.settings.market);
    AppDelegate application(platform, std::move(options));
    const auto display = Window::startDisplay();
    std::unique_ptr<Window> window;
    bool opened = display != nullptr;
    if (display) {
        if (arguments.seed) {
            // Both streams, as the test driver does: what a jackpot label shows takes from decoration.
            engine::Random::get().seed(*arguments.seed);
            engine::Random::decoration().seed(~*arguments.seed);
        }
        if (engine::director().launch(application)) {
            // The window's graphics driver takes long to start: the first scene's pictures decode meanwhile.
            engine::TextureCache::get().decodePreloadsNow();
            window = Window::open("Reelhaven", display->windowSize);
            opened = window != nullptr;
            if (window) {
                // The sound device opens on a worker once the first frame is shown, so that loading the sound
                // library holds up neither the graphics driver's loading nor the first frame; the music that
                // the loading scene asks for waits for it.
                window->run([] { engine::Audio::shared().openDeviceSoon(); });
            }
        }
    }
    engine::Director::endRun();
    return opened ? EXIT_SUCCESS : EXIT_FAILURE;
}

int play(const Arguments& arguments) {
    const std::string pack = packFolder();
    if (!engine::Files::isFolder(pack + "resources")) {
        return fail(fmt::format("the content pack is missing from {}", pack));
    }
    if (!arguments.machine.empty() && !isInPack(pack, arguments.machine)) {
        return fail(fmt::format("there is no machine '{}' (see ./dev machines)", arguments.machine),
                    kBadUsage);
    }
    std::string error;
    auto settings = arguments.config ? AppSettings::load(*arguments.config, error) : AppSettings();
    if (!settings) {
        return fail(error, kBadUsage);
    }
    const auto profile = Profile::open(arguments.profile, error);
    if (!profile) {
        return fail(error);
    }

    std::unique_ptr<standin::Server> server;
    if (!arguments.config) {
        server = standin::Server::start({.contentFolder = pack + "server/",
                                         .dataFolder = profile->folder() + SafePath::kStandinFolder + "/",
                                         .apiSalt = settings->apiSalt});
        if (server) {
            settings->useLocalServer(server->origin());
        } else {
            fmt::print(stderr, "reelhaven: the stand-in server cannot listen; playing offline\n");
        }
    }
    return runGame(arguments, {.profile = profile->folder(),
                               .resources = pack + "resources/",
                               .settings = *settings,
                               .machine = arguments.machine});
}

} // namespace

int main(int argc, char** argv) {
    engine::memory::setUpHeaps();
    Arguments arguments;
    CLI::App command("Reelhaven: a slot-machine game played with virtual coins.");
    command.add_option("--profile", arguments.profile, "Where the player's progress is kept")
        ->type_name("DIR");
    command.add_option("--config", arguments.config, "Servers and keys; see docs/settings.md")
        ->type_name("FILE");
    command.add_option("--seed", arguments.seed, "Makes the draws repeatable")->type_name("N");
    command.add_option("--machine", arguments.machine, "Goes straight to this machine")->type_name("KEY");
    try {
        command.parse(argc, argv);
    } catch (const CLI::CallForHelp& help) {
        return command.exit(help);
    } catch (const CLI::ParseError& problem) {
        return fail(fmt::format("{} (see --help)", problem.what()), kBadUsage);
    }
    // A peer that hangs up is an error for the write, not the end of the game.
    std::signal(SIGPIPE, SIG_IGN);
    Profile::makeNewFilesPrivate();
    return play(arguments);
}
