/*
 * Carries out the commands that list machines and screens, show one screen in a window, or save
 * pictures of several. Showing and picturing share one path: the screen comes from the table, a
 * driver is given its window size before the game is brought up, and the faults gathered on the
 * way are printed at the end. Arguments are checked before a window, a folder or a driver is made.
 */
#include "tools/dev/ScreenCommands.h"

#include "engine/core/Object.h"
#include "engine/io/Files.h"
#include "platform/desktop/Window.h"
#include "tools/dev/ScreenTable.h"
#include "tools/driver/MissRecord.h"

#include <cstdio>

namespace {

int fail(const std::string& message) {
    fmt::print(stderr, "{}\n", message);
    return EXIT_FAILURE;
}

int failUnknown(const std::string& name) {
    return fail(fmt::format("No screen is called \"{}\"; see ./dev screens", name));
}

int failSize(const std::string& size) {
    return fail(fmt::format("\"{}\" is not a size such as 1024x768", size));
}

/// Prints the content faults so far, and tells whether there were none.
bool reportFaults(Driver& driver, const Screen& screen) {
    const std::vector<std::string> faults = driver.takeFailures();
    for (const std::string& fault : faults) {
        fmt::print(stderr, "{}: {}\n", screen.name, fault);
    }
    // Misses are printed when a record exists, but do not count towards the result, which rests on
    // the faults alone.
    if (MissRecord* record = MissRecord::find()) {
        for (const MissRecord::Entry& entry : record->take()) {
            fmt::print(stderr, "{}: missed {}\n", screen.name, entry.describe());
        }
    }
    return faults.empty();
}

bool bringUp(Driver& driver, const Screen& screen) {
    const bool reached = screen.bringUp(driver);
    if (!reached) {
        fmt::print(stderr, "{}: the game did not get there\n", screen.name);
    }
    return reached;
}

// A screen that was not reached is still pictured and its faults are still printed; the result is
// then false.
bool render(const Screen& screen, const std::string& folder, engine::PixelSize size) {
    Driver driver;
    driver.options.window = {size.width, size.height};
    const bool reached = bringUp(driver, screen);
    driver.wait(screen.settleSeconds);

    std::string file = screen.name + ".png";
    // A slash would read as a folder, so "store/coins" is saved as "store-coins.png".
    std::ranges::replace(file, '/', '-');
    const std::string path = folder + '/' + file;
    const bool saved = driver.screenshot(path);
    if (saved) {
        fmt::print("{}\n", path);
    } else {
        fmt::print(stderr, "{}: cannot write {}\n", screen.name, path);
    }
    // The report stands first because && stops at the first false: placed last, it would go
    // unprinted whenever the screen was not reached or the picture not saved.
    return reportFaults(driver, screen) && reached && saved;
}

// "store/" matches "store/coins", while "store" matches just a screen of exactly that name.
bool matches(const Screen& screen, const std::string& name) {
    return name.ends_with('/') ? screen.name.starts_with(name) : screen.name == name;
}

} // namespace

int listMachines(bool familiesOnly) {
    for (const std::string& key : familiesOnly ? familyMachines() : catalogueKeys()) {
        fmt::print("{}\n", key);
    }
    return EXIT_SUCCESS;
}

int listScreens() {
    const ScreenTable table = ScreenTable::all();
    for (const Screen& screen : table.screens()) {
        fmt::print("{}\n", screen.name);
    }
    return EXIT_SUCCESS;
}

engine::RefPtr<engine::Object> answerAsTheSandbox(Driver& driver) {
    constexpr float kAnswerSeconds = 0.5f;
    engine::RefPtr<engine::Object> answers(engine::create<engine::Object>());
    // The callback holds the driver by reference, so the driver must outlive it. In openScreen the
    // object is declared after the driver and is therefore released first.
    answers->schedule("answer the platform", kAnswerSeconds,
                      [&driver](float) { driver.platform.answerPending([] { return true; }); });
    return answers;
}

int openScreen(const std::string& name, const std::string& size) {
    const ScreenTable table = ScreenTable::all();
    const Screen* screen = table.find(name);
    const auto pixels = parseSize(size);
    if (!screen || !pixels) {
        return screen ? failSize(size) : failUnknown(name);
    }
    // Without a shape the window fits the display, as the game's own does: one of the design's size would be
    // wider than a laptop's screen and cut off the bars' ends.
    const auto window = Window::open("Reelhaven: " + name, size.empty() ? engine::PixelSize{} : *pixels);
    if (!window) {
        return EXIT_FAILURE;
    }
    Driver driver;
    // Not taken from `pixels`, which holds the design's size when no size was given.
    driver.options.window = engine::visibleSize();
    const bool reached = bringUp(driver, *screen);
    const engine::RefPtr<engine::Object> answers = answerAsTheSandbox(driver);
    if (reached) {
        window->run();
    }
    return reportFaults(driver, *screen) && reached ? EXIT_SUCCESS : EXIT_FAILURE;
}

int renderScreens(const std::string& folder, const std::vector<std::string>& names, const std::string& size) {
    const ScreenTable table = ScreenTable::all();
    const auto pixels = parseSize(size);
    if (!pixels) {
        return failSize(size);
    }
    // Every name is checked before the folder is made, so one misspelt name ends the command with
    // no picture rendered.
    for (const std::string& name : names) {
        if (std::ranges::none_of(table.screens(),
                                 [&](const Screen& screen) { return matches(screen, name); })) {
            return failUnknown(name);
        }
    }
    if (!engine::Files::makeFolders(folder)) {
        return fail("Cannot make the folder " + folder);
    }
    bool allWell = true;
    // Going by the table rather than by the names renders a screen once even when two names match
    // it.
    for (const Screen& screen : table.screens()) {
        if (names.empty() ||
            std::ranges::any_of(names, [&](const std::string& name) { return matches(screen, name); })) {
            // Unlike &&, &= calls render even after a failure, so the remaining screens still get
            // their pictures.
            allWell &= render(screen, folder, *pixels);
        }
    }
    return allWell ? EXIT_SUCCESS : EXIT_FAILURE;
}

std::optional<engine::PixelSize> parseSize(const std::string& text) {
    constexpr int kMinSide = 200;
    constexpr int kMaxSide = 4096;
    engine::PixelSize size{static_cast<int>(engine::kDesignSize.width),
                           static_cast<int>(engine::kDesignSize.height)};
    char rest = 0;
    // The %c catches trailing text: "1024x768" converts two fields and passes, "1024x768px"
    // converts three and "1024" one. The width of 5 keeps long numbers from overflowing an int.
    if (!text.empty() && std::sscanf(text.c_str(), "%5dx%5d%c", &size.width, &size.height, &rest) != 2) {
        return std::nullopt;
    }
    // The limits hold for either orientation: 768x1024 passes as 1024x768 does, and 1024x199 gives
    // none.
    const auto [shorter, longer] = std::minmax(size.width, size.height);
    return shorter >= kMinSide && longer <= kMaxSide ? std::optional(size) : std::nullopt;
}
