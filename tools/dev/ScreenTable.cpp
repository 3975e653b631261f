/*
 * Keeps the screens by name and takes a game to one of them: the driver is launched or started,
 * the base is set up, and the screen's own opening step runs last. Lookups compare the whole name.
 * The catalogue's keys are read from the pack anew on each call.
 */
#include "tools/dev/ScreenTable.h"

#include "app/SampleMachines.h"
#include "engine/core/Log.h"
#include "engine/io/Files.h"
#include "engine/scene/ColorLayer.h"
#include "machine/MachineRow.h"
#include "tournaments/TaskDateManager.h"

#include <sstream>

namespace {

constexpr engine::Color kBlankColor{44, 52, 96};

/// Completes the daily tasks that a machine's moments would complete, unpaid, so that their toasts do not
/// cover the reels in the pictures of free spins and big wins.
void completeMomentTasks() {
    TaskDateManager& tasks = *TaskDateManager::getInstance();
    for (const char* task : {"task_free_spin", "task_big_win"}) {
        tasks.updateTaskData(task);
    }
    // The loop has no body: it relies on each call to move on to the next completed task.
    while (tasks.getCompletedTipID() != TaskDateManager::kNoTask) {
    }
}

} // namespace

bool Screen::bringUp(Driver& driver) const {
    driver.options.machine = machine;
    if (base == Base::Loading) {
        driver.launch();
    } else if (!driver.start()) {
        return false;
    }
    if (base == Base::Blank) {
        driver.show(engine::create<engine::ColorLayer>(kBlankColor));
    }
    if (base == Base::Machine) {
        completeMomentTasks();
    }
    if (open) {
        open(driver);
    }
    return true;
}

Screen& ScreenTable::add(std::string name, std::function<void(Driver&)> open) {
    // The reference lasts only until the next add, which may move the vector's elements, so
    // further settings are chained on at once.
    return m_screens.emplace_back(Screen{std::move(name), std::move(open)});
}

Screen* ScreenTable::reopen(std::string_view name, std::function<void(Driver&)> open) {
    const auto found = std::ranges::find(m_screens, name, &Screen::name);
    if (found == m_screens.end()) {
        engine::log::fault("No screen {} to open in another way", name);
        return nullptr;
    }
    // Base, machine and settle time stay as they were added.
    found->open = std::move(open);
    return &*found;
}

const Screen* ScreenTable::find(std::string_view name) const {
    const auto found = std::ranges::find(m_screens, name, &Screen::name);
    return found == m_screens.end() ? nullptr : &*found;
}

std::vector<std::string> catalogueKeys() {
    // An unreadable catalogue counts as empty and gives no keys. Keys are split at any whitespace,
    // not just at line ends.
    std::istringstream lines(engine::Files::readFile(packFolder() + "resources/machines.txt").value_or(""));
    std::vector<std::string> keys;
    for (std::string key; lines >> key;) {
        keys.push_back(key);
    }
    return keys;
}

int payTablePages(const std::string& levelKey) {
    constexpr int kPages = 5;
    const WinRow& wins = MachineRows::of(levelKey).wins;
    // The larger count wins when both flags are set: 7 pages, else 6, else 5.
    return wins.sevenPayPages ? kPages + 2 : wins.sixPayPages ? kPages + 1 : kPages;
}

std::vector<std::string> familyMachines() {
    return {SampleMachines::kOneOfEachFamily.begin(), SampleMachines::kOneOfEachFamily.end()};
}
