#pragma once

#include "engine/layout/Layout.h"
#include "engine/scene/Layer.h"
#include "lobby/LobbyGreetings.h"
#include "lobby/bar/BalanceBar.h"
#include "lobby/bar/BarMarks.h"
#include "lobby/bar/EventButton.h"
#include "lobby/bar/LobbyButtons.h"
#include "lobby/bar/SaleButton.h"
#include "lobby/bar/SocialButton.h"
#include "lobby/bar/VideoButton.h"

#include <functional>

namespace engine {
class Label;
class Menu;
class MenuItem;
class Sprite;
} // namespace engine
class MainMenuHourBonus;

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

    // Operations that no road of the lobby takes, for the pages and tools that may.

    /// The timed promotions, when they are allowed.
    void addPromotion();
    void removePromotion();
    void removeScratchCard();
    void removeHilodayTip(engine::Node* tip);
    /// The login calendar, unless it was shown today.
    void dailyReward();
    /// Starts the day's timed promotion, for a player who has not bought it.
    void daliyTimedPoromotion();
    /// Loads the pictures of the video reward ahead of its popup.
    void addVideoReardImage();

    /// Collects the hourly bonus when it is ready: the coins fly to the balance, which counts up.
    void collectHourReward();
    bool isHourlyBonusReady() const;
    /// Coins fly along one of the layout's flights to the balance, and `landed` runs as they arrive; at once
    /// while other coins are flying.
    void flyCoins(const char* timeline, engine::Node* flight, std::function<void()> landed);
    MainMenuHourBonus* hourBonus() const { return m_hourBonus; }

    BalanceBar& balance() { return m_balance; }
    LobbyButtons& buttons() { return m_buttons; }
    SaleButton& sale() { return m_sale; }
    VideoButton& video() { return m_video; }
    EventButton& events() { return m_events; }
    BarMarks& marks() { return m_marks; }
    LobbyGreetings& greetings() { return m_greetings; }

    // The bound members that the collaborators reach.
    struct Members {
        engine::RefPtr<engine::Node> bottom, upLeft, downRight, downLeft, coinMove, socialCoinMove, option,
            piggyEffect, newReviewHolder, rewardEffect, gift, hourBonusHolder;
        engine::RefPtr<engine::Label> limitSaleTime, saleTimeLabel, queCoin, queDiamond, fbStatus,
            comingSoonLabel, eventName, videoCoinLabel, lottoTime, lottoTitle;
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
    /// The idle timeline, unless another plays.
    void rateTimeLineChange();
    void observeNotifications();
    void showUnlockLayer();
    void showDownloadLayer();
    void showComingSoonLayer();
    void hourRewardAnimaFinish();
    /// Plays a flight, which narrows with the bars on a narrow window.
    void startFlight(const char* timeline, engine::Node* flight);
    void reportHourlyBonus();
    void popupSaleLayer();
    /// The sale that a closing popup (the store, an entrance, another sale) asked for, once it has gone.
    void takeTheClosedPopupsPlace();
    /// The sale, once no finger is on its way to a button and no popup is up.
    void openSaleWhenTheHandsRest();
    void showBuySuccessTip();
    void showFBonCommunityReward();
    void delayShowFBonCommunityReward();
    void cleanRewardLayer();
    void playQuestionNaireAnime();
    void showRateAndSale();
    void deleteHolidayFolder();

    Members m_members;
    BalanceBar m_balance{*this};
    LobbyButtons m_buttons{*this};
    SaleButton m_sale{*this};
    VideoButton m_video{*this};
    SocialButton m_social{*this};
    EventButton m_events{*this};
    BarMarks m_marks{*this};
    LobbyGreetings m_greetings{*this};
    engine::WeakPtr<MainMenuHourBonus> m_hourBonus;
    engine::WeakPtr<engine::Node> m_communityRewardLayer;
};

using CCbLoaderMainMenuSceneFixLayer = engine::Loader<MainMenuSceneFixLayer>;
