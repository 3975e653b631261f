/*
 * Lists the tournament results that still wait to be collected and takes each off once it is paid.
 * The results are copied from the manager at the start, and the table builds its rows from that
 * copy. A press only remembers the row id and posts a request; nothing is removed until the
 * answering message arrives. That answer then deletes the stored result and the copied one
 * together and rebuilds the table.
 */
#include "tournaments/TourRewardTableView.h"

#include "dialogs/CustomerLayer.h"
#include "engine/core/Notifications.h"
#include "engine/scene/BitmapLabel.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Menu.h"
#include "state/DataCenter.h"
#include "tournaments/TournamentLabels.h"
#include "tournaments/TournamentResultScene.h"
#include "util/BaseUtil.h"
#include "util/SoundEffectControl.h"

using namespace TournamentLabels;

namespace {

// In the row's space, and shared by the button's menu and its caption group, so that the two move
// together. The group's children are offset from it: the coin at {-100, -13} lands at {960, 52}.
constexpr engine::Vec2 kButtonPlace{1060, 65};
constexpr float kCaptionScale = 0.7f;
// Runs from the largest amount down, with the scale growing as the reward gets shorter: 0.55 at
// 100 billion, 0.9 at 100,000.
constexpr ScaleStep kRewardScales[] = {
    {100'000'000'000, 0.55f}, {10'000'000'000, 0.6f}, {1'000'000'000, 0.65f}, {100'000'000, 0.73f},
    {10'000'000, 0.8f},       {1'000'000, 0.85f},     {100'000, 0.9f}};

void addButtonCaption(engine::Node& cell, std::int64_t reward) {
    auto* group = cell.add<engine::Node>();
    group->setPosition(kButtonPlace);
    auto* coin = group->add<engine::Sprite>("Orchard_coin_dollar.png");
    coin->setScale(0.8f);
    coin->setPosition(-100, -13);
    engine::Label* amount = addText(*group, "", {-80, -13});
    amount->setColor({255, 200, 131});
    showAmount(*amount, reward, kRewardScales);
    engine::Label* caption = addText(*group, "COLLECT", {0, 20});
    caption->setAnchor({0.5f, 0.5f});
    caption->setScale(kCaptionScale);
    caption->setColor({210, 246, 0});
}

} // namespace

bool TourRewardTableView::init() {
    m_results = TournamentManager::instance()->getTournamentCalculateInfo();
    m_table = add<engine::TableView>(this, kTableSize);
    // Comes before the reload, because each row's menu copies the table's touch priority when it
    // is made.
    CustomerLayer::giveNextPriority(m_table);
    m_table->reload();
    return true;
}

void TourRewardTableView::onEnter() {
    observe(TournamentResultScene::kMsgCollected, &TourRewardTableView::delayDeleteView);
}

engine::Size TourRewardTableView::cellSize(engine::TableView&, int) {
    return kRowSize;
}

engine::Node* TourRewardTableView::makeCell(engine::TableView&, int index) {
    const TournamentCalculateInfo& result = m_results[index];
    const std::string& name = TournamentManager::instance()->getTourname(result.tournamentId);
    engine::Node* cell = makeRow(fmt::format("Orchard_{}_2.png", name), 62);
    addIcon(*cell, "Orchard_tournament_result_cup.png", {520, 65});
    engine::Label* place = addText(*cell, BaseUtil::GetRankstrEnd(result.place, true) + " PLACE", {552, 60});
    place->setScale(kCaptionScale);
    place->setColor({255, 234, 132});
    cell->addChild(makeCollectButton(result));
    addButtonCaption(*cell, result.reward);
    return cell;
}

engine::Node* TourRewardTableView::makeCollectButton(const TournamentCalculateInfo& result) {
    auto* button = engine::create<engine::MenuItem>("Orchard_tournament_collect_up.png",
                                                    "Orchard_tournament_collect_down.png",
                                                    "Orchard_tournament_collect_invaild.png");
    // Captures the id by value: `result` refers into `m_results`, whose elements shift when a paid
    // one is erased.
    button->onPress([this, rowId = result.rowId] { collectCallBack(rowId); });
    engine::Menu* menu = engine::Menu::with({button});
    menu->setPosition(kButtonPlace);
    // Just ahead of the table, so that a row that glides into view does not get ahead of a later popup.
    menu->setTouchPriority(m_table->touchPriority());
    return menu;
}

void TourRewardTableView::collectCallBack(int rowId) {
    playClickSound();
    m_pressedRowId = rowId;
    // The flag and the pressed id are both set before the post, so that they are in place for
    // whoever handles the message.
    DataCenter::SharedDataCenter()->tournament.collectingFromList = true;
    engine::post(TournamentResultScene::kMsgCollect, rowId);
}

void TourRewardTableView::delayDeleteView() {
    // Taking the id also clears it, so a collected message that follows no press from this list
    // changes nothing here.
    if (const std::optional<int> rowId = std::exchange(m_pressedRowId, std::nullopt)) {
        TournamentManager::instance()->deleteTourCalculate(*rowId);
        std::erase_if(m_results,
                      [&](const TournamentCalculateInfo& result) { return result.rowId == *rowId; });
        m_table->reload();
        m_table->scrollToTop();
    }
}
