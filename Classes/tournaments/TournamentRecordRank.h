#pragma once

#include "engine/layout/Layout.h"

namespace engine {
class Label;
}

/// A passing banner with the prize bracket that the player has climbed into.
class TournamentRecordRank : public engine::Node, public engine::LayoutOwner {
public:
    static TournamentRecordRank* create(int id);

    void bind(engine::LayoutBinder& layout) override;

private:
    void adjustRankLabel(int place);

    engine::RefPtr<engine::Label> m_bracket;
};
