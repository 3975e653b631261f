#pragma once

#include "engine/scene/Layer.h"
#include "engine/ui/TableView.h"

/// The bonuses of every VIP level as a table of rows: level, coin, gem and login bonus, and whether the level
/// opens the VIP room.
class VipBonusTableView : public engine::Layer, public engine::TableSource {
public:
    static constexpr engine::Size kSize{670, 343};
    static constexpr engine::Size kRowSize{670, 52.7f};
    static constexpr int kTouchPriority = -401;

    /// Creates it as a child of `parent`; nothing for null.
    static VipBonusTableView* open(engine::Node* parent, int tag = engine::kNoTag);

    bool init() override;

    int cellCount(engine::TableView& table) override;
    engine::Size cellSize(engine::TableView& table, int index) override;
    engine::Node* makeCell(engine::TableView& table, int index) override;

    engine::TableView* table() const { return m_table; }

private:
    engine::RefPtr<engine::TableView> m_table;
};
