#pragma once

#include "engine/layout/Layout.h"
#include "engine/scene/Label.h"
#include "engine/scene/Layer.h"

#include <string>

/// The coins or gems that burst from a reel of the holiday slot, with what that reel pays. It takes no touch;
/// the screen removes it.
template <const char* File>
class HolidayBurst : public engine::Layer, public engine::LayoutOwner {
public:
    static HolidayBurst* create(engine::Node* owner) {
        return engine::loadLayoutAs<HolidayBurst>(File, File, dynamic_cast<engine::LayoutOwner*>(owner));
    }

    void bind(engine::LayoutBinder& layout) override { layout.optionalMember("lab_amount", m_amount); }

    /// The reel's prize, in the player's words.
    void showAmount(const std::string& text) {
        if (m_amount) {
            m_amount->setText(text);
        }
    }

private:
    engine::RefPtr<engine::Label> m_amount;
};

inline constexpr char kHolidayCoinFile[] = "HolidayCoin";
inline constexpr char kHolidayGemsFile[] = "HolidayGems";
using HolidayCoin = HolidayBurst<kHolidayCoinFile>;
using HolidayGems = HolidayBurst<kHolidayGemsFile>;
