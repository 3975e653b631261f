#include "tools/dev/PlayCommands.h"

#include "engine/io/Files.h"
#include "tools/dev/ScreenTable.h"
#include "tools/driver/Soak.h"

#include <cstring>
#include <sys/wait.h>
#include <unistd.h>

namespace {

int fail(const std::string& message) {
    fmt::print(stderr, "{}\n", message);
    return EXIT_FAILURE;
}

bool isInCatalogue(const std::string& key) {
    return std::ranges::count(catalogueKeys(), key) > 0;
}

int failUnknown(const std::string& key) {
    return fail(fmt::format("No machine is called \"{}\"; see ./dev machines", key));
}

bool print(const SoakReport& report) {
    fmt::print("{}\n", report.toJson());
    std::fflush(stdout);
    return report.failures.empty();
}

bool soakHere(const std::string& key, const SoakArguments& arguments) {
    Driver game;
    game.options.seed = arguments.seed;
    game.options.profile = arguments.profile;
    game.options.keepsRequests = false;
    const SoakReport report = soak(game, key, arguments.spins);
    game.quit();
    return print(report);
}

/// In a process of its own, so that a crash is one machine's failure and not the end of the run.
bool soakApart(const std::string& key, const SoakArguments& arguments) {
    constexpr int kSoakFailed = 3; // Not 1, which a sanitizer exits with.
    const pid_t child = fork();
    if (child == 0) {
        std::exit(soakHere(key, arguments) ? EXIT_SUCCESS : kSoakFailed);
    }
    int status = 0;
    const bool ran = child > 0 && waitpid(child, &status, 0) == child;
    if (ran && WIFEXITED(status) &&
        (WEXITSTATUS(status) == EXIT_SUCCESS || WEXITSTATUS(status) == kSoakFailed)) {
        return WEXITSTATUS(status) == EXIT_SUCCESS;
    }
    SoakReport report;
    report.key = key;
    report.failures = {!ran                  ? "no process could be started"
                       : WIFSIGNALED(status) ? fmt::format("crashed: {}", strsignal(WTERMSIG(status)))
                                             : fmt::format("exited with {}", WEXITSTATUS(status))};
    return print(report);
}

} // namespace

int soakMachines(const SoakArguments& arguments) {
    if (arguments.all != arguments.keys.empty()) {
        return fail("Name the machines to soak, or give --all");
    }
    if (const auto unknown = std::ranges::find_if_not(arguments.keys, isInCatalogue);
        unknown != arguments.keys.end()) {
        return failUnknown(*unknown);
    }
    if (!arguments.profile.empty() && !engine::Files::makeFolders(arguments.profile)) {
        return fail("Cannot make the folder " + arguments.profile);
    }
    const std::vector<std::string> keys = arguments.all ? catalogueKeys() : arguments.keys;
    bool allWell = true;
    for (const std::string& key : keys) {
        allWell &= keys.size() == 1 ? soakHere(key, arguments) : soakApart(key, arguments);
    }
    return allWell ? EXIT_SUCCESS : EXIT_FAILURE;
}
