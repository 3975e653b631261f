#pragma once

#include "tools/driver/Driver.h"

/// Something that `./dev open` and `./dev shots` can show.
struct Screen {
    /// Where the game stands when `open` is called.
    enum class Base {
        Loading, ///< Just launched.
        Blank,   ///< Started, with an empty scene in place of the lobby.
        Lobby,
        Machine, ///< On the screen of `machine`.
    };

    std::string name;
    /// May also be empty, to show the base itself.
    std::function<void(Driver&)> open;
    Base base = Base::Blank;
    std::string machine;
    /// Game time between opening and the picture, for the opening timeline.
    float settleSeconds = 1.5f;

    Screen& over(Base where) {
        base = where;
        return *this;
    }
    Screen& onMachine(std::string levelKey) {
        machine = std::move(levelKey);
        return over(Base::Machine);
    }
    Screen& shotAfter(float seconds) {
        settleSeconds = seconds;
        return *this;
    }

    /// Starts the game and opens the screen; false when the game does not reach the base.
    bool bringUp(Driver& driver) const;
};

/// Every screen and popup, by name. Each feature lists its own in a file of tools/dev/screens/:
///
///     void addStoreScreens(ScreenTable& screens) {
///         screens.popup<CoinStoreLayer>("store/coins");
///         screens.add("store/out-of-coins", [](Driver& game) { ... }).onMachine("OrchardNew");
///     }
class ScreenTable {
public:
    /// Filled by screens/AllScreens.cpp.
    static ScreenTable all();

    /// The name is "feature/screen", in lower case but for level keys.
    Screen& add(std::string name, std::function<void(Driver&)> open = {});
    /// A class with a static `open(parent, arguments...)`.
    template <class T, class... Args>
    Screen& popup(std::string name, Args... arguments) {
        return add(std::move(name), [=](Driver& game) { T::open(game.scene(), arguments...); });
    }

    /// Opens the screen of that name, added before, in another way: a machine's own moment takes the place
    /// of the one that all machines share. Null, and a log line, where no screen has the name.
    Screen* reopen(std::string_view name, std::function<void(Driver&)> open);

    const std::vector<Screen>& screens() const { return m_screens; }
    const Screen* find(std::string_view name) const;

private:
    std::vector<Screen> m_screens;
};

/// The level keys of the pack's catalogue.
std::vector<std::string> catalogueKeys();
/// The pages of a machine's pay table that its popup binds.
int payTablePages(const std::string& levelKey);
/// One machine of each family, by the code that plays it (app/SampleMachines.h). None ships with the game,
/// so each is fetched as a player's game fetches it. What the tools' tests and CI play where every machine
/// would take too long.
std::vector<std::string> familyMachines();
