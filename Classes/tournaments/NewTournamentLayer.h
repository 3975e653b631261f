#pragma once

#include "tournaments/TournamentListLayer.h"

namespace engine {
class ScrollView;
}

/// The running tournaments as a strip of cards, for the lobby and the machines.
class NewTournamentLayer : public Popup<NewTournamentLayer, TournamentListLayer> {
public:
    static constexpr PopupLayout kLayout{"NewTournamentLayer", "Orchard_NewTournamentLayer"};

    void bind(engine::LayoutBinder& layout) override;
    void onNodeLoaded() override;

private:
    /// Moves each trophy beside the frame clear of the `cards`, smaller where the window leaves it less room
    /// than its width, and hides one that would stand at less than a least scale.
    void keepTrophiesClear(const engine::Rect& cards);

    engine::RefPtr<engine::ScrollView> m_strip;
    engine::RefPtr<engine::Node> m_trophies;
    engine::RefPtr<engine::Node> m_firstPlace;
    std::array<engine::RefPtr<engine::Node>, 2> m_starHolders;
};
