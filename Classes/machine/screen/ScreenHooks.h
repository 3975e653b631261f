#pragma once

#include "lines/SymbolLinkType.h"
#include "machine/screen/EffectTable.h"
#include "machine/screen/GameMainLayer.h"

#include <cstddef>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

/// What set pieces and themes add to the generic screen, which names none of them: the handlers of the
/// effects that its own table lacks, the steps that clear what they leave on the reels, and what they show
/// from the start. `app/` fills it once at start-up (`FactoryTables::fillScreenHooks`) by calling each set
/// piece family's and each theme's `addScreenHooks`; nothing registers itself.
///
/// The rows of one level key are that machine's: its effects come before those of all machines, and its
/// steps run after theirs. Steps run in the order in which they were added; of two rows of one effect, the
/// later one plays it.
class ScreenHooks {
public:
    using Step = void (*)(GameMainLayer& screen);
    /// A step on the screen's timers: `schedule` runs it `delay` seconds from now, as `runLater` does, so
    /// that a step that is pending already keeps its first time and runs once; `cancel`, when given, calls it
    /// off.
    struct Later {
        using Schedule = void (*)(GameMainLayer& screen, float delay);
        constexpr Later(Schedule schedule, Step cancel = nullptr) : schedule(schedule), cancel(cancel) {}
        Schedule schedule;
        Step cancel;
    };

    /// The spins that a spin-start clean-up is for.
    enum class Spins {
        All,
        /// Those that the player asks for, and a bought repeat of free spins; not auto spins.
        Asked,
    };

    struct EffectRow {
        SymbolLinkTypeTag effect;
        EffectHandler play;
        /// Settles the effect at once, without showing it, for the measuring tools (`TestSpinPath`).
        EffectHandler settle;
        /// Empty for all machines.
        std::string levelKey;
    };

    /// The rows of one machine, or of all: a handle, to be passed by value.
    class Rows {
    public:
        /// Without `settle`, the measuring tools pass over an effect of all machines, and hand one of a
        /// machine's to the screen's `addLevelModeTestCode`.
        Rows& effect(SymbolLinkTypeTag effect, EffectHandler play, EffectHandler settle = nullptr);
        /// Clears what the last spin left, `delay` seconds after the next has been asked for.
        Rows& spinStart(Later cleanUp, float delay, Spins spins = Spins::All);
        /// Clears what a round of free spins left, when it ends; in the measuring tools too.
        Rows& roundEnd(Step cleanUp);
        /// Adds what the machine shows from the start, when the screen first enters.
        Rows& firstEntry(Step add);

    private:
        friend class ScreenHooks;

        Rows(ScreenHooks& hooks, std::string levelKey) : m_hooks(&hooks), m_levelKey(std::move(levelKey)) {}

        ScreenHooks* m_hooks;
        std::string m_levelKey;
    };

    /// The run's registry.
    static ScreenHooks& shared();

    Rows all() { return {*this, {}}; }
    Rows machine(std::string_view levelKey) { return {*this, std::string(levelKey)}; }

    // ---- For the screen: the rows of the machine in play, and of all.

    const EffectRow* findEffect(SymbolLinkTypeTag effect) const;
    /// Schedules the clean-ups of a spin that is due `spinDelay` seconds from now.
    void scheduleSpinStart(GameMainLayer& screen, float spinDelay, Spins spins) const;
    /// Calls off the clean-ups that `scheduleSpinStart` booked for a spin that will not start after all.
    void cancelSpinStart(GameMainLayer& screen, Spins spins) const;
    void endRound(GameMainLayer& screen) const;
    void enterFirst(GameMainLayer& screen) const;

    /// Drops every row, for a test that fills its own.
    void clear();

private:
    struct CleanUpRow {
        Later cleanUp;
        float delay;
        Spins spins;
        std::string levelKey;
    };
    struct StepRow {
        Step step;
        std::string levelKey;
    };

    /// The row that plays each effect on the machine in play, by the effect; chosen again when the machine
    /// in play or the rows change.
    struct ChosenRow {
        SymbolLinkTypeTag effect;
        std::size_t row;
    };
    struct RowsInPlay {
        bool chosen = false;
        std::string levelKey;
        std::vector<ChosenRow> rows;
    };
    void chooseRowsInPlay(const std::string& levelKey) const;

    std::vector<EffectRow> m_effects;
    mutable RowsInPlay m_inPlay;
    std::vector<CleanUpRow> m_spinStarts;
    std::vector<StepRow> m_roundEnds;
    std::vector<StepRow> m_firstEntries;
};

// ---- Handlers and steps out of member functions, for the rows.
//
// A step of a part (a set piece) runs on the screen's part; a step of a themed screen runs only when the
// screen in play is one of that class, and otherwise hands the queue back.

namespace screenstep {

template <class>
struct OwnerOf;
template <class Owner, class F>
struct OwnerOf<F Owner::*> {
    using type = Owner;
};

/// The part or the themed screen that runs a step; null when the screen in play is not of the step's class.
template <auto Step>
auto* ownerOf(GameMainLayer& screen) {
    using Owner = typename OwnerOf<decltype(Step)>::type;
    if constexpr (std::is_base_of_v<GameMainLayer, Owner>) {
        return dynamic_cast<Owner*>(&screen);
    } else {
        return &screen.part<Owner>();
    }
}

/// Runs a step at once.
template <auto Step>
void now(GameMainLayer& screen) {
    if (auto* owner = ownerOf<Step>(screen)) {
        (owner->*Step)();
    } else {
        screen.showNewAllEffect();
    }
}

/// Runs it on the next frame, when the reels show their stopped symbols.
template <auto Step>
void nextFrame(GameMainLayer& screen) {
    if (ownerOf<Step>(screen)) {
        screen.runLater(Step);
    } else {
        screen.showNewAllEffect();
    }
}

template <auto Step>
void scheduleLater(GameMainLayer& screen, float delay) {
    if (ownerOf<Step>(screen)) {
        screen.runLater(Step, delay);
    }
}

template <auto Step>
void cancelLater(GameMainLayer& screen) {
    if (ownerOf<Step>(screen)) {
        screen.cancel(Step);
    }
}

/// A `ScreenHooks::Later` of the step.
template <auto Step>
constexpr ScreenHooks::Later later{&scheduleLater<Step>, &cancelLater<Step>};

} // namespace screenstep
