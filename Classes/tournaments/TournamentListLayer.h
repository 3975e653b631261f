#pragma once

#include "dialogs/CustomerLayer.h"

namespace engine {
class Menu;
}

/// What the two lists of tournaments share: a home button, and a results button that is marked while prizes
/// wait to be collected. The results open over the list, which steps back behind them until they close, so
/// that the player sees one close button, theirs.
class TournamentListLayer : public CustomerLayer {
public:
    /// For a list that is opened from a machine.
    void hideResults();

    void onEnter() override;

protected:
    /// Also shrinks the member `frame` on a narrow window.
    void bindList(engine::LayoutBinder& layout, std::string_view frame);

private:
    void onPressResult();
    void updateTournamentSymbol();
    /// The frame with its buttons hides while the results are open over it.
    void stepBehindResults();

    engine::WeakPtr<engine::Node> m_results;

    bool m_offersResults = true;
    engine::RefPtr<engine::Menu> m_menu;
    engine::RefPtr<engine::Node> m_frame;
    engine::RefPtr<engine::Node> m_sign;
    engine::RefPtr<engine::Node> m_resultsCaption;
};
