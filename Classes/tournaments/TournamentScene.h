#pragma once

#include "tournaments/TournamentListLayer.h"

/// The running tournaments as a table, for the VIP room.
class TournamentScene : public Popup<TournamentScene, TournamentListLayer> {
public:
    static constexpr PopupLayout kLayout{"TournamentScene", "Orchard_TournamentScene"};

    void bind(engine::LayoutBinder& layout) override;
    void onEnter() override;

private:
    engine::RefPtr<engine::Node> m_tableHolder;
};
