#pragma once

// The three wheels of the rotary feature. "firstroulette_<sector>" turns a wheel and stops it on that sector.

#include "machine/setpieces/layers/Overlays.h"
#include "outcome/RotaryTables.h"

#include <cstdint>

namespace engine {
class Label;
}

/// Writes the sectors' values on the labels "label_0" to "label_5".
void labelRotarySectors(engine::LayoutBinder& layout, const rotary::Sectors& values);

template <class T>
struct NumberedWheel : Overlay<T> {
    void bind(engine::LayoutBinder& layout) override { labelRotarySectors(layout, T::kValues); }
};

/// Free spins on its even sectors, coins on the odd ones.
struct VavevoFirstRotary : Overlay<VavevoFirstRotary> {
    static constexpr const char* kClass = "VavevoFirstRotary";
    static constexpr const char* kFile = "VavevoFirstRotary.ccbi";
};

struct VavevoRotaryBonusOneAnima : NumberedWheel<VavevoRotaryBonusOneAnima> {
    static constexpr const char* kClass = "VavevoRotaryBonusOneAnima";
    static constexpr const char* kFile = "VavevoRotaryBonusOne.ccbi";
    static constexpr rotary::Sectors kValues = rotary::kCoinWheels.second;
};

struct VavevoRotaryBonusTwoAnima : NumberedWheel<VavevoRotaryBonusTwoAnima> {
    static constexpr const char* kClass = "VavevoRotaryBonusTwoAnima";
    static constexpr const char* kFile = "VavevoRotaryBonusTwo.ccbi";
    static constexpr rotary::Sectors kValues = rotary::kCoinWheels.third;
};

struct VavevoRotaryFreeOneAnima : NumberedWheel<VavevoRotaryFreeOneAnima> {
    static constexpr const char* kClass = "VavevoRotaryFreeOneAnima";
    static constexpr const char* kFile = "VavevoRotaryFreeOne.ccbi";
    static constexpr rotary::Sectors kValues = rotary::kFreeSpinWheels.second;
};

struct VavevoRotaryFreeTwoAnima : NumberedWheel<VavevoRotaryFreeTwoAnima> {
    static constexpr const char* kClass = "VavevoRotaryFreeTwoAnima";
    static constexpr const char* kFile = "VavevoRotaryFreeTwo.ccbi";
    static constexpr rotary::Sectors kValues = rotary::kFreeSpinWheels.third;
};

/// A panel that announces the wheels' coin win.
class VavevoRotaryBonusAnima : public engine::Layer, public engine::LayoutOwner {
public:
    static VavevoRotaryBonusAnima* create(std::int64_t win);

    void bind(engine::LayoutBinder& layout) override;

private:
    engine::WeakPtr<engine::Label> m_win;
};
