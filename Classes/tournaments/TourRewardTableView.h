#pragma once

#include "engine/ui/TableView.h"
#include "tournaments/TournamentManager.h"

/// A row with a collect button for each waiting prize. It deletes a result once that has been paid.
class TourRewardTableView : public engine::Node, public engine::TableSource {
public:
    bool init() override;
    void onEnter() override;
    void onExit() override { unobserveAll(); }

    int cellCount(engine::TableView&) override { return static_cast<int>(m_results.size()); }
    engine::Size cellSize(engine::TableView& table, int index) override;
    engine::Node* makeCell(engine::TableView& table, int index) override;

private:
    engine::Node* makeCollectButton(const TournamentCalculateInfo& result);
    void collectCallBack(int rowId);
    void delayDeleteView();

    std::vector<TournamentCalculateInfo> m_results;
    std::optional<int> m_pressedRowId;
    engine::RefPtr<engine::TableView> m_table;
};
