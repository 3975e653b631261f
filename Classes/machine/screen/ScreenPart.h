#pragma once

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
    template <class T>
    T& get(GameMainLayer& screen) {
        void* part = find(&kId<T>);
        return *static_cast<T*>(part ? part : add(&kId<T>, make<T>(screen)));
    }

private:
    struct Entry {
        const void* id;
        std::shared_ptr<void> part;
    };

    /// Its address stands for the type.
    template <class T>
    static constexpr char kId = 0;

    template <class T>
    static std::shared_ptr<void> make(GameMainLayer& screen) {
        if constexpr (std::is_base_of_v<ScreenPart, T>) {
            return std::make_shared<T>(screen);
        } else {
            return std::make_shared<T>();
        }
    }

    void* find(const void* id) const;
    void* add(const void* id, std::shared_ptr<void> part);

    /// In the order made, which is the order they go in.
    std::vector<Entry> m_entries;
    /// The same parts by id, for a look-up that every step of a spin makes many times.
    std::vector<std::pair<const void*, void*>> m_byId;
};
