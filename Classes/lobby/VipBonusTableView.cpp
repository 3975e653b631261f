/*
 * Shows the VIP levels as a scrolling table for which the layer itself is the data source. init
 * creates the table and reloads it, and the table then asks back for the row count, the row size
 * and each row's node. Rows are built from VipInfoManager, so its data has to be loaded before the
 * view is opened.
 */
#include "lobby/VipBonusTableView.h"

#include "engine/scene/BitmapLabel.h"
#include "engine/scene/Sprite.h"
#include "tables/VipInfoManager.h"

#include <fmt/format.h>

namespace {

constexpr const char* kFont = "font_vip_1.fnt";
constexpr float kTextY = 29;
constexpr float kTextScale = 0.8f;
constexpr float kRoomTextScale = 0.65f;

/// One figure of a row, centred on `x`.
void addText(engine::Node& row, const std::string& text, float x, float scale = kTextScale) {
    auto* label = row.add<engine::BitmapLabel>(text, kFont);
    label->setAnchor({0.5f, 0.5f});
    label->setPosition({x, kTextY});
    label->setScale(scale);
}

std::string percent(float bonus) {
    // The fraction is cut off, not rounded: 12.9 shows as "12%".
    return fmt::format("{}%", static_cast<int>(bonus));
}

} // namespace

VipBonusTableView* VipBonusTableView::open(engine::Node* parent, int tag) {
    if (!parent) {
        return nullptr;
    }
    auto* view = engine::create<VipBonusTableView>();
    // The parent's child list keeps the view alive; the returned pointer is only for access.
    parent->addChild(view, 0, tag);
    return view;
}

bool VipBonusTableView::init() {
    setSize(kSize);
    m_table = add<engine::TableView>(static_cast<engine::TableSource*>(this), kSize);
    m_table->setTag(0);
    m_table->setTouchPriority(kTouchPriority);
    m_table->reload();
    // Follows the reload, since the top depends on how many rows there are.
    m_table->scrollToTop();
    return true;
}

int VipBonusTableView::cellCount(engine::TableView&) {
    return VipInfoManager::getInstance()->getVipLevelSize();
}

engine::Size VipBonusTableView::cellSize(engine::TableView&, int) {
    return kRowSize;
}

engine::Node* VipBonusTableView::makeCell(engine::TableView&, int index) {
    const VipInfoManager& levels = *VipInfoManager::getInstance();
    // Rows count from 0 and levels from 1, so row 0 shows level 1 and the last row the highest
    // level.
    const int level = index + 1;
    auto* row = engine::create<engine::Node>();
    row->setSize(kRowSize);
    auto* stripe = row->add<engine::Sprite>(index % 2 == 0 ? "vip_tiao1.png" : "vip_tiao2.png");
    stripe->setAnchor({0.5f, 0.5f});
    // 335 is half the row's width of 670, which centres the stripe.
    stripe->setPosition({335, 30});
    stripe->setScale(kTextScale);
    addText(*row, std::to_string(level), 43);
    addText(*row, percent(levels.getVipLevelCoinBonus(level)), 160);
    addText(*row, percent(levels.getVipLevelDiamondBonus(level)), 310);
    addText(*row, percent(levels.getVipLevelLoginBonus(level)), 450);
    // The VIP room opens from the second level on.
    addText(*row, level == 1 ? "NO" : "YES", 595, kRoomTextScale);
    return row;
}
