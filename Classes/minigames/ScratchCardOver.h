#pragma once

#include "dialogs/CustomerLayer.h"
#include "minigames/ScratchCards.h"
#include "rewards/RewardNodes.h"

#include <array>

/// The result of a scratch card. It pays the prize as it is built; its button only closes it and has the card
/// popup deal the next card.
class ScratchCardOver : public Popup<ScratchCardOver> {
public:
    static constexpr PopupLayout kLayout{"ScratchCardOver", "Orchard_ScratchCardOver"};

    void bind(engine::LayoutBinder& layout) override;
    void onNodeLoaded() override;
    void onEnter() override;

    /// Shows the prize and pays it.
    void initSymbols(REWARD_SYMBOL_TYPE type);
    std::int64_t coins() const { return m_coins; }

private:
    void onPress();

    rewards::MenuRef m_menu;
    rewards::LabelRef m_coinLabel;
    std::array<rewards::SpriteRef, 3> m_symbols;
    std::int64_t m_coins = 0;
    bool m_paid = false;
};
