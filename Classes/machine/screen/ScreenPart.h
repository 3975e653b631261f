#pragma once

#include <cstddef>
#include <memory>
#include <type_traits>
#include <vector>

class GameMainLayer;

/// One concern of the machine screen, with its own state. It lives as long as the screen, which runs its
/// timers and holds its observers. Inherit the constructor: `using ScreenPart::ScreenPart;`.
class ScreenPart {
public:
    explicit ScreenPart(GameMainLayer& screen) : m_screen(screen) {}
    ScreenPart(const ScreenPart&) = delete;
    ScreenPart& operator=(const ScreenPart&) = delete;

protected:
    ~ScreenPart() = default;

    GameMainLayer& m_screen;
};

/// The parts of one screen, each made on first use.
class ScreenParts {
public:
    /// Every step of a spin asks for parts many times over, so a part is found by its type's slot, a
    /// number that the type is given the first time any screen asks for it.
    template <class T>
    T& get(GameMainLayer& screen) {
        const std::size_t slot = slotOf<T>();
        void* part = slot < m_bySlot.size() ? m_bySlot[slot] : nullptr;
        return *static_cast<T*>(part ? part : addNew<T>(slot, screen));
    }

private:
    /// Once a screen, so kept out of the look-up above, which the steps inline.
    template <class T>
    [[gnu::noinline]] void* addNew(std::size_t slot, GameMainLayer& screen) {
        return add(slot, make<T>(screen));
    }

    template <class T>
    static std::size_t slotOf() {
        static const std::size_t slot = nextSlot();
        return slot;
    }
    static std::size_t nextSlot();

    template <class T>
    static std::shared_ptr<void> make(GameMainLayer& screen) {
        if constexpr (std::is_base_of_v<ScreenPart, T>) {
            return std::make_shared<T>(screen);
        } else {
            return std::make_shared<T>();
        }
    }

    void* add(std::size_t slot, std::shared_ptr<void> part);

    /// In the order made, which is the order they go in.
    std::vector<std::shared_ptr<void>> m_entries;
    /// The same parts by their type's slot; null for a type that this screen has not made.
    std::vector<void*> m_bySlot;
};
