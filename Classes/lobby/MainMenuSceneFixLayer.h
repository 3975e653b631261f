#pragma once

#include "engine/layout/Layout.h"
#include "engine/scene/Layer.h"
#include "lobby/bar/BalanceBar.h"
#include "lobby/bar/LobbyButtons.h"

namespace engine {
class Label;
class Menu;
class MenuItem;
class Sprite;
} // namespace engine

/// The lobby's fixed layer over the list of machines: the top bar (coins, level, sale) and the bottom bar
/// (store, hourly bonus, events, tournaments, inbox and the other features). It turns presses into popups and
/// scene changes, follows the finger, answers the back key, and is the parent of nearly every popup of the
/// lobby.
///
/// It is a facade: the balance display, the buttons, the sale button, the video and social buttons, the marks
/// on the bars, the greeting popups and the hourly bonus are collaborators with their own headers.
class MainMenuSceneFixLayer : public engine::Layer, public engine::LayoutOwner {
public:
    /// The class name of the layout's root.
    static constexpr const char* kClassName = "main_menu_scene_fix_layer";
    static constexpr const char* kLayoutFile = "Orchard_MainMenuSceneFixLayer";

    /// Tags of the lobby's children.
    enum Tag {
        kSwallowTag = 435,
        kQuitTag = 2461,
    };

    /// The controller on stage, or null outside the lobby.
    static MainMenuSceneFixLayer* Instance();

    bool init() override;
    void bind(engine::LayoutBinder& layout) override;
    void onNodeLoaded() override;
    void onEnter() override;
    void onExit() override;

    bool onTouchBegan(const engine::Touch& touch) override;
    void onTouchMoved(const engine::Touch& touch) override;
    void onTouchEnded(const engine::Touch& touch) override;
    void onBackKey() override;

    /// A press on any button of the bars.
    void buttonClicked(engine::MenuItem* sender) { m_buttons.press(sender); }
    /// A short tap on the hourly-bonus sprite: 100 collects the bonus, 101 opens the questionnaire.
    void bottomSpriteClick(int tag);
    /// Blocks every touch until `removeSwallowLayer`, which also plays "defaultRun2".
    void addSwallowLayer();
    void removeSwallowLayer();
    void addTaskTable();

    /// Level, bar sizes and balance again.
    void reloadDate();

    BalanceBar& balance() { return m_balance; }
    LobbyButtons& buttons() { return m_buttons; }

    // The bound members that the collaborators reach.
    struct Members {
        engine::RefPtr<engine::Node> bottom, upLeft, downRight, downLeft, coinMove, option, piggyEffect,
            newReviewHolder, rewardEffect, gift, hourBonusHolder;
        engine::RefPtr<engine::Label> limitSaleTime, saleTimeLabel, queCoin, queDiamond, fbStatus,
            comingSoonLabel, videoCoinLabel, lottoTime, lottoTitle;
        engine::RefPtr<engine::Label> inboxCount, lottoCount;
        engine::RefPtr<engine::Sprite> saleTimeBackground, videoRedDot, hourBonusSprite, exciteRedDot,
            tourReward, tableBackground, vipPlace, inboxTip, lottoTip;
        engine::RefPtr<engine::MenuItem> fbButton, rewardVideo, piggyButton, taskButton, tournamentButton,
            inboxButton, bonusWheel, newReview, comingSoonButton;
        engine::RefPtr<engine::Menu> excite, buy;
    };
    const Members& members() const { return m_members; }

private:
    void initBtnPosition();

    Members m_members;
    BalanceBar m_balance{*this};
    LobbyButtons m_buttons{*this};
};

using CCbLoaderMainMenuSceneFixLayer = engine::Loader<MainMenuSceneFixLayer>;
