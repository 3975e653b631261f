#pragma once

#include "dialogs/SwallowTouchLayer.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/layout/Layout.h"
#include "engine/scene/Director.h"
#include "engine/scene/Layer.h"
#include "machine/freespins/FeatureMessages.h"
#include "machine/freespins/pick/PickGames.h"
#include "state/DataCenter.h"
#include "themes/common/FeatureCredit.h"
#include "themes/common/JackpotDeal.h"
#include "util/Draw.h"

#include <algorithm>
#include <cstdint>
#include <vector>

/// The tree's jackpot game, a scene of its own: twelve items hide the four tiers, three each, and the player
/// picks until one tier has shown three times, which it does on the last pick; that jackpot is won as it
/// stands then. The board is decided before the first pick. The game pops itself on "bonusover", which its
/// result posts when it is dismissed.
///
/// A machine's game is a `Row`, its item (a `JackpotPickItem` with the machine's pictures and sounds) and its
/// reveal after the last pick, which shows the items left and the winners and opens its result. The layout
/// owes it "touch_node", whose children from `Row::firstHolder` on hold the items, and "node_over", where the
/// result stands.
template <class Item>
class TreeJackpotGame : public engine::Layer, public engine::LayoutOwner, public JackpotPickGame {
public:
    struct Row {
        /// Draws the board.
        JackpotDeal (*deal)() = &JackpotDeal::drawTreeGame;
        const char* itemLayout;
        /// The child of "touch_node" that holds the first item; the others follow it.
        int firstHolder = 0;
        /// From opening to the first pick.
        float introSeconds;
        /// Every `hintInterval` seconds each item still to pick plays `hintTimeline` with a chance of one in
        /// `hintOneIn`; with `hintsAtOnce`, also as the board is laid.
        float hintInterval = 4;
        int hintOneIn;
        const char* hintTimeline;
        bool hintsAtOnce = false;
        /// From the last pick to `showOtherSymbol`, under a layer that takes every touch.
        float revealDelay = 2.5f;
    };

    void bind(engine::LayoutBinder& layout) override {
        layout.member("touch_node", m_touchNode);
        layout.member("node_over", m_nodeOver);
    }
    void onExit() override {
        unobserveAll();
        engine::Layer::onExit();
    }

    std::vector<JACKPOT_TYPE> getReelResultSymbolVec() const override { return m_deal.picks; }
    void updateResultVec() override {
        if (!m_deal.picks.empty()) {
            m_deal.picks.erase(m_deal.picks.begin());
        }
        if (m_deal.picks.empty()) {
            updateRewardSymbol();
        }
    }

    JACKPOT_TYPE winJackpotType() const { return m_deal.tier; }
    std::int64_t jackpotWinCoin() const { return m_jackpotWinCoin; }

protected:
    explicit TreeJackpotGame(const Row& row) : m_row(row) {}

    /// Lays the items, still untouchable, deals the board and opens the items `introSeconds` later.
    void openBoard() {
        if (const int places = m_touchNode ? m_touchNode->childCount() - m_row.firstHolder : 0;
            places < JackpotDeal::kItems) {
            // Three of each tier must hide somewhere, and a game of too few items could outlast them: it is
            // given back before anything is dealt, with nothing won.
            engine::log::fault("the jackpot pick has places for {} of its {} items", std::max(places, 0),
                               JackpotDeal::kItems);
            DataCenter::SharedDataCenter()->bonus.bonusGameWin = 0;
            scheduleOnce(&TreeJackpotGame::popJackpotScene, 0);
            return;
        }
        layItems();
        if (const auto touchable = std::ranges::count_if(
                m_vecRewardItem, [](const Item* item) { return item && item->hasTouchArea(); });
            touchable < JackpotDeal::kItems) {
            // An item that was not laid, or has no picture to take its touches, could never be picked, and
            // the picks would never run out: the game is given back before the deal, with nothing won.
            engine::log::fault("the jackpot pick has {} of its {} items that a touch can pick", touchable,
                               JackpotDeal::kItems);
            DataCenter::SharedDataCenter()->bonus.bonusGameWin = 0;
            scheduleOnce(&TreeJackpotGame::popJackpotScene, 0);
            return;
        }
        setBonusRewardScore();
        shuffleItems();
        scheduleOnce(&TreeJackpotGame::setAllSymbolCanTouch, m_row.introSeconds);
    }
    /// Ends the game when its result is dismissed.
    void observeResult() { observe(FeatureMessage::kBonusOver, &TreeJackpotGame::popJackpotScene); }

    /// Every item becomes touchable.
    virtual void setAllSymbolCanTouch() {
        for (Item* item : m_vecRewardItem) {
            if (item) {
                item->setCantouch(true);
            }
        }
    }
    /// After the last pick and `revealDelay`, with the touches let through again.
    virtual void showOtherSymbol() = 0;

    const std::vector<engine::WeakPtr<Item>>& items() const { return m_vecRewardItem; }
    /// The picks that matched.
    const std::vector<engine::WeakPtr<Item>>& winItems() const { return m_vecWinItem; }
    /// An item that was not picked becomes untouchable and takes the next tier that the items left hide.
    void takeHiddenTier(Item& item) {
        item.setCantouch(false);
        if (m_hidden < m_deal.unpicked.size()) {
            item.setJackpotType(m_deal.unpicked[m_hidden++]);
        }
    }
    /// Gathers the items that show the won tier, each of which plays `timeline`.
    void gatherWinItems(const char* timeline) {
        for (Item* item : m_vecRewardItem) {
            if (item && item->getJackpotType() == m_deal.tier) {
                m_vecWinItem.emplace_back(item);
                item->runAnimationByName(timeline);
            }
        }
    }
    /// Takes the won tier of the machine's pools, which starts again, and pays it, in one write, so that
    /// quitting before the result loses nothing; inside free spins it joins the round's win.
    void jackpotCalculate() { m_jackpotWinCoin = FeatureCredit::payJackpot(m_deal.tier); }
    engine::Node* resultHolder() const { return m_nodeOver.get(); }

    void popJackpotScene() {
        unschedule(&TreeJackpotGame::showWaitAi);
        m_vecRewardItem.clear();
        m_deal = {};
        engine::director().popScene();
    }

private:
    void setBonusRewardScore() {
        m_deal = m_row.deal();
        m_hidden = 0;
    }
    /// Lays the items in their places, untouchable; draws nothing.
    void layItems() {
        for (int index = 0; index < JackpotDeal::kItems; ++index) {
            engine::Node* holder = m_touchNode ? m_touchNode->childAt(index + m_row.firstHolder) : nullptr;
            Item* item = Item::createReward(this, m_row.itemLayout);
            if (holder && item) {
                item->setCantouch(false);
                holder->addChild(item);
                m_vecRewardItem.emplace_back(item);
            }
        }
    }
    void shuffleItems() {
        // Which item shows which of the tiers left at the end.
        Draw::shuffle(m_vecRewardItem);
        if (m_row.hintsAtOnce) {
            showWaitAi();
        }
        schedule(&TreeJackpotGame::showWaitAi, m_row.hintInterval);
    }
    /// The hints are look alone and come for as long as the player takes, so they draw from the decoration's
    /// stream: the spins after the game draw the same however long it lasted.
    void showWaitAi() {
        engine::Random& decoration = engine::Random::decoration();
        for (Item* item : m_vecRewardItem) {
            if (item && item->getCantouch() && decoration.below(m_row.hintOneIn) == 0) {
                item->runAnimationByName(m_row.hintTimeline);
            }
        }
    }
    void updateRewardSymbol() {
        SwallowTouchLayer::raise(this);
        scheduleOnce(&TreeJackpotGame::liftAndReveal, m_row.revealDelay);
    }
    void liftAndReveal() {
        SwallowTouchLayer::lift(this);
        showOtherSymbol();
    }

    const Row& m_row;
    engine::RefPtr<engine::Node> m_touchNode;
    engine::RefPtr<engine::Node> m_nodeOver;
    std::vector<engine::WeakPtr<Item>> m_vecRewardItem;
    std::vector<engine::WeakPtr<Item>> m_vecWinItem;
    /// Its picks are those still to come.
    JackpotDeal m_deal;
    /// How many of the tiers that the items left hide have been shown.
    std::size_t m_hidden = 0;
    std::int64_t m_jackpotWinCoin = 0;
};
