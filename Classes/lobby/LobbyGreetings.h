#pragma once

class MainMenuSceneFixLayer;
class TouchWatch;

/// What greets the player each time the lobby comes on stage: the change of day with its daily bonus, the
/// sale that the visit triggers, and one chain of popups, so that at most one offer opens at a time and the
/// next one is asked for when the last one closes. The reminder bubbles come at the chain's end.
///
/// A greeting that comes by itself waits for the player's hands: while a finger is down, for a second after
/// one lifts or the mouse last moved, and while a popup that the player opened is up, it is asked for again a
/// moment later. So a popup never comes up under a tap meant for a button, nor over one that the tap opened.
class LobbyGreetings {
public:
    /// Tags of the chain's popups; while one is open the chain waits.
    enum Tag {
        kSaleStoreTag = 504,
        kDailyBonusTag = 506,
        kReminderTag = 507,
        kQuestTag = 511,
        kCollectTag = 512
    };
    /// What the stored update key is compared with.
    static constexpr const char* kCurrentUpdateKey = "no_value";

    explicit LobbyGreetings(MainMenuSceneFixLayer& lobby) : m_lobby(lobby) {}

    /// The sale trigger and the day rule; the chain's observers until the lobby's `unobserveAll`.
    void enter();

    /// The next greeting, if the guide is done and no greeting is open.
    void showFirstSaleTip();
    /// A popup of the day has closed.
    void showFirstBuyTip();
    void addQuestionnaireLayer();
    void showGamePromotion();
    void showVideoRewardLayer();
    /// The next reminder bubble of this visit.
    void showRemidBox();
    /// A finger is down or lifted less than a second ago, the mouse moved as recently, or a popup is up:
    /// what comes by itself waits.
    bool playerIsBusy() const;
    /// The watch over the lobby's touches, once the lobby has entered.
    TouchWatch* watch() const;

private:
    void triggerSales();
    void checkDay();
    void openDailyBonus();
    void addCoverLayer();
    /// The steps of the chain after the update reward and the quest entrance.
    void showQuestLottery();
    void showEventsAndOffers();
    void showOffers();
    void offerVideoOrEnd();
    void showTail();
    void showRemindBox();
    /// False, and nothing opens, when the guide is under way or a greeting is open.
    bool mayGreet() const;

    MainMenuSceneFixLayer& m_lobby;
};
