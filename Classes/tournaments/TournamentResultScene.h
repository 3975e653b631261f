#pragma once

#include "dialogs/CountUp.h"
#include "dialogs/CustomerLayer.h"

namespace engine {
class Label;
}

/// The prizes that wait to be collected, above the player's balance.
class TournamentResultScene : public Popup<TournamentResultScene> {
public:
    static constexpr PopupLayout kLayout{"TournamentResultScene", "Orchard_TournamentResultScene"};

    /// A row's button was pressed; the payload is the result's row id.
    static constexpr const char* kMsgCollect = "tournament_result_collect";
    /// Whoever pays that result posts these two: the balance counts up, and the result is deleted.
    static constexpr const char* kMsgBalanceGained = "tournament_update_result_num";
    static constexpr const char* kMsgCollected = "tournamnet_delay_delete_result";

    void bind(engine::LayoutBinder& layout) override;
    void onNodeLoaded() override;
    void onEnter() override;
    void onExit() override { unobserveAll(); }

private:
    void showTipResult(const engine::Payload& rowId);
    void showUpdateEffect();
    void addCoin();
    void showBalance(std::int64_t coins);
    /// Says that no prize waits, once the last one is collected or when none was won; under a list of one or
    /// two prizes, in the room that the rows leave, that more are to be won.
    void showEmptyNote();

    engine::RefPtr<engine::Node> m_menu;
    engine::RefPtr<engine::Node> m_frame;
    engine::RefPtr<engine::Node> m_tableHolder;
    engine::RefPtr<engine::Label> m_balance;
    engine::RefPtr<engine::Node> m_emptyNote;
    engine::RefPtr<engine::Node> m_moreNote;
    std::int64_t m_shownCoins = 0;
    CountUp m_countUp{*this};
};
