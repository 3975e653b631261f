#pragma once

#include "themes/common/TwoWayChoice.h"

#include <string_view>

namespace engine {
class Label;
}

/// What the player chose in a link machine's choice popup.
enum class LinkChoice { None = -1, FreeSpins = 1, Round = 2 };

/// The screen that opens a link machine's choice popup and hears its answer.
class LinkChoiceOwner {
public:
    /// The player chose; the popup's answer timeline has started.
    virtual void displayChooseView(LinkChoice choice) = 0;

protected:
    LinkChoiceOwner() = default;
    ~LinkChoiceOwner() = default;
    LinkChoiceOwner(const LinkChoiceOwner&) = default;
    LinkChoiceOwner& operator=(const LinkChoiceOwner&) = default;
};

/// The link machines' choice between the free spins that the scatters won and a round of respins started at
/// once on a spin that costs nothing: two pictures, one answer. The machines differ only in their look.
class LinkChoicePopup : public TwoWayChoice {
public:
    struct Look {
        /// The layout file, and the class name its root is registered under.
        std::string_view layout;
        std::string_view className = "game_screen_choose";
        /// The pictures and their timelines. The free-spin picture is tested first: a touch inside both
        /// chooses the free spins.
        std::string_view freeSpinArea;
        std::string_view roundArea;
        std::string_view freeSpinTimeline;
        std::string_view roundTimeline;
        /// The label that shows the free spins on offer; none when the layout shows a fixed number.
        std::string_view offerLabel;
        /// The sound of either choice, or of each.
        std::string_view freeSpinSound;
        std::string_view roundSound;
    };

    /// Reads the look's layout and keeps the owner and the free spins on offer; null without the layout.
    static LinkChoicePopup* create(LinkChoiceOwner& owner, const Look& look, int offeredFreeSpins);

    int offeredFreeSpins() const { return m_offer; }

    void bind(engine::LayoutBinder& layout) override;
    void onEnter() override;

private:
    Sides sides() const override;
    void answered(Side side) override;

    /// The look of the popup being read, for its binding.
    static const Look* s_reading;

    LinkChoiceOwner* m_owner = nullptr;
    Look m_look;
    int m_offer = -1;
    engine::RefPtr<engine::Label> m_offerLabel;
};
