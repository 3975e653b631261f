#pragma once

#include "engine/ui/TableView.h"

namespace engine {
class Label;
}

/// A row for each tournament. The times run; pools and players are refreshed when a cycle ends.
class TournamentTableViewLayer : public engine::Node, public engine::TableSource {
public:
    bool init() override;

    int cellCount(engine::TableView&) override { return static_cast<int>(m_rows.size()); }
    engine::Size cellSize(engine::TableView& table, int index) override;
    engine::Node* makeCell(engine::TableView& table, int id) override;

private:
    /// Null while the row is out of view.
    struct Row {
        engine::WeakPtr<engine::Label> pool;
        engine::WeakPtr<engine::Label> players;
        engine::WeakPtr<engine::Label> timeLeft;
    };

    void updateLeftTime();
    void updateFigures();

    std::vector<Row> m_rows;
};
