#pragma once

#include "engine/layout/Layout.h"
#include "engine/scene/Layer.h"

/// The coins or gems that burst from a reel of the holiday slot. It takes no touch; the screen removes it.
template <const char* File>
class HolidayBurst : public engine::Layer, public engine::LayoutOwner {
public:
    static HolidayBurst* create(engine::Node* owner) {
        return engine::loadLayoutAs<HolidayBurst>(File, File, dynamic_cast<engine::LayoutOwner*>(owner));
    }
};

inline constexpr char kHolidayCoinFile[] = "HolidayCoin";
inline constexpr char kHolidayGemsFile[] = "HolidayGems";
using HolidayCoin = HolidayBurst<kHolidayCoinFile>;
using HolidayGems = HolidayBurst<kHolidayGemsFile>;
