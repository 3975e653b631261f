#pragma once

#include "themes/common/CellOverlays.h"
#include "themes/link/LinkRules.h"

#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <vector>

class GameMainLayer;

/// A layout or sound of the machine in play: "%s" is the level key, "%d" the number, "{lower}" the key in
/// lower case. Empty for a null pattern.
std::string linkName(const char* pattern, int number = 0);

/// The order in which a round's specials are walked when it is paid.
enum class LinkWalk {
    ReelFirst, ///< Reel by reel from the left, each from its top row down.
    RowFirst,  ///< Row by row from the top, each from the left.
};

/// How a paid round goes into the spin log.
enum class LinkReport {
    Respin, ///< One "reSpin" record of what it paid.
    /// Its coins as "freeSpin" in free spins ("freeSpin2" in a bought repeat), else as "reSpin"; its Grand as
    /// a record of its own, of the free spins' kind, else "jackpot".
    ByKind,
};

/// When a paid round is booked in the odds pool, as the bet plus what it paid, counted as no spin of the
/// cycle.
enum class LinkOdds {
    Always,           ///< At the collect, also in free spins.
    OutsideFreeSpins, ///< At the collect outside free spins; in them, only their result is booked.
};

/// The round's specials in the order of the walk.
std::vector<specialSymbolRaseInfo> linkWalkOrder(std::vector<specialSymbolRaseInfo> specials, LinkWalk walk);

/// What a round pays, paid once: every special in the walk's order (a jackpot special wins its tier's pool,
/// which starts again), then the Grand when the round was marked for it (the mark is then cleared).
struct LinkPayout {
    std::int64_t total = 0;
    std::int64_t grand = 0;
    std::vector<std::int64_t> amounts; ///< Of each special, in the walk's order.
    /// What the round paid besides its coins (`LinkRules::roundExtras`), in their order.
    std::vector<std::int64_t> extras;
};
LinkPayout linkPayout(LinkRules& rules, LinkGame& game, LinkWalk walk);

/// The screen's side of a link round, which every link screen keeps as a member: the specials locked over the
/// reels, the respins kept going, and the round's pay-out, credited in one step at the collect.
class LinkRound {
public:
    struct Look {
        /// The coin laid over a locked cell, "%s" the level key; its jackpot form plays by timeline.
        const char* coin = "Socre_%s_Bonus_Light_b.ccbi";
        LinkWalk walk = LinkWalk::ReelFirst;
        LinkReport report = LinkReport::Respin;
        LinkOdds odds = LinkOdds::Always;
        /// The collect queues the round's big or mega win; without, the round has none of its own (the rules
        /// may queue one with the round's end).
        bool celebrates = true;
    };

    LinkRound(GameMainLayer& screen, Look look) : m_screen(screen), m_look(look), m_locked(screen) {}

    /// Locks the specials of the stop over their cells.
    void lock(const std::vector<specialSymbolRaseInfo>& specials);
    /// Locks a coin that the screen laid itself over the special's cell.
    void hold(SymbolSpriteUnit& coin, const specialSymbolRaseInfo& special);
    /// Owes the next launch what the round will pay for the coins on show, should the game end before the
    /// collect: each that the rules pay, at the bet times its value as it stands, and a big coin on show of
    /// `bigCoinMultiple`. Its jackpots stay in their pools until the collect wins them. The collect's payment
    /// clears it.
    void oweShown(const LinkRules& rules, int bigCoinMultiple = 0) const;
    /// Keeps the respins going while any are left, and hands the queue back.
    void goOn();
    /// Credits the ended round once, to the balance or in free spins to the round's win, reports it, and
    /// hands the queue back. Gives what it paid.
    LinkPayout collect(LinkRules& rules, LinkGame& game);
    /// The same credit, report and celebration, for a screen that shows the round's count-up before it hands
    /// the queue back itself.
    const LinkPayout& credit(LinkRules& rules, LinkGame& game);
    /// The same for a round that the machine priced itself (blocks, say): credits `total` once. The machine
    /// then calls `saveBooked`, once the payment is stored.
    void creditPriced(std::int64_t total);
    /// Saves what the round's credit booked beside the balance (the tournament's score), which would else
    /// wait for the next spin. Not while a payment is open: no balance goes ahead of the marks that go with
    /// it.
    void saveBooked();
    /// Takes the locked specials away once the round has been shown.
    void clear();
    /// Starts a bought repeat of free spins, which the link machines play as a round of their own: its
    /// banner first, then free spins, on a grid drawn afresh on reels put back to rest unless `redrawReels`
    /// is false.
    void restartBoughtRepeat(bool redrawReels = true);

    bool running() const { return !m_locked.empty(); }
    /// The locked coins and their specials, in locking order.
    const std::vector<engine::RefPtr<SymbolSpriteUnit>>& coins() const { return m_locked.all(); }
    const std::vector<specialSymbolRaseInfo>& lockedSpecials() const { return m_lockedSpecials; }
    /// What the last round collected paid.
    const LinkPayout& lastPayout() const { return m_lastPayout; }
    LinkOdds odds() const { return m_look.odds; }

    /// Covers each reel of a round's screen with its dark cover, as wide as the reel's unit less `narrower`
    /// and as high as the reel, with the distance it has run, plus `taller`; and takes the covers away.
    static void coverReels(GameMainLayer& screen, float narrower = 0, float taller = 0);
    static void uncoverReels(GameMainLayer& screen);

    /// The same steps without pictures, for the measuring tools. `settleStart` is `settleGoOn` on the stop
    /// that starts the round.
    static void settleStart(GameMainLayer& screen);
    static void settleGoOn(GameMainLayer& screen);
    static void settleCollect(GameMainLayer& screen, LinkRules& rules, LinkGame& game,
                              LinkOdds odds = LinkOdds::Always);
    static void settleCredit(GameMainLayer& screen, std::int64_t total, LinkOdds odds = LinkOdds::Always);
    /// How a machine's developer hook follows its round.
    struct TestCode {
        /// Effects after which it does nothing more.
        std::initializer_list<SymbolLinkTypeTag> passedOver;
        /// The round's end also clears the specials' lock and the forced big win's mark.
        bool clearsLocks = true;
        /// What the round paid is also counted as one play of reward spins.
        bool countsRewardPlays = false;
    };
    /// The link machines' developer hook: 66 enters the round and 68 leaves it; then, while respins are left,
    /// the reward spins are held running; otherwise the round is left and what it paid is counted in the
    /// developer counters and the odds. Gives what the round paid once it has ended.
    static std::optional<std::int64_t> followTestRound(GameMainLayer& screen, LinkRules& rules,
                                                       SymbolLinkTypeTag effect, const TestCode& code);

private:
    /// Credits `total`, of which `grand` is the round's Grand, reports it by `Look::report` and celebrates
    /// it by `Look::celebrates`.
    void pay(std::int64_t total, std::int64_t grand);

    GameMainLayer& m_screen;
    Look m_look;
    CellOverlays m_locked;
    std::vector<specialSymbolRaseInfo> m_lockedSpecials;
    LinkPayout m_lastPayout;
};
