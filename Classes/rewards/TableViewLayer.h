#pragma once

#include "engine/scene/Layer.h"
#include "engine/ui/TableView.h"

namespace engine {
class MenuItem;
}

/// The list of other apps, each with a button to download it or to collect its reward, which is paid once.
/// It takes touches ahead of every popup that is open when it is made.
class TableViewLayer : public engine::Layer, public engine::TableSource {
public:
    bool init() override;

    int cellCount(engine::TableView& table) override;
    engine::Size cellSize(engine::TableView& table, int index) override;
    engine::Node* makeCell(engine::TableView& table, int index) override;

private:
    void sortVector();
    engine::MenuItem* makeButton(int app);
    void downLoadCallBack(int app);
    void collectCallBack(int app, engine::MenuItem& button);
    void rewardCallback() const;

    std::vector<int> m_rows; ///< Positions in the cross-promotion record.
    int m_priority = 0;
};
