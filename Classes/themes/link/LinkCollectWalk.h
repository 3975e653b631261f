#pragma once

#include "reels/SymbolSpriteUnit.h"
#include "state/SpecialSymbolRaseInfo.h"
#include "themes/link/LinkRound.h"

#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

/// The count-up of a paid link round: every `period` seconds the next locked coin in the walk's order lifts,
/// its value flies to the counter bar, and `flight` seconds later it lands there. A popup may hold the walk
/// (`pause`) until it closes (`resume`). The coins were paid at the collect: the walk only moves their
/// amounts into the last win that the bar and the bottom bar show. It runs on timers of its owner, and ends
/// with it.
class LinkCollectWalk {
public:
    /// How a coin's value travels to the bar.
    enum class Flight {
        Particle, ///< A particle system ("winMoneyParticle.plist") glides to the bar.
        Bolt,     ///< A lightning bolt, stretched from the bar to the coin ("Socre_%s_Shandian.ccbi").
        Rim,      ///< A flash on the bottom bar's last win ("%s_Specialrim.ccbi").
        /// A chip whose layout flies from its cell to the bar ("link_tip"): one layout a cell of the left
        /// three reels, top row first, numbered into `flightLayout`'s "%d" from 1; the right two reels mirror
        /// the left two. It goes after `chipSeconds`.
        Chip,
    };

    /// What a bolt stands on: the root layer, over the reels and the bars; the machine's screen, over its
    /// reels and under the bars; or the counter bar ("winMoney"), among what it holds.
    enum class BoltHolder { RootLayer, Screen, Bar };

    struct Look {
        LinkWalk walk = LinkWalk::ReelFirst;
        /// Seconds between two coins.
        float period = 2.2f;
        /// The walk ticks once a period from its start, and the first coin lifts on its first tick; without,
        /// it lifts as the walk starts.
        bool liftsOnFirstTick = false;
        /// The coin after one that a popup held lifts as the popup closes; without, a period later.
        bool resumesAtOnce = false;
        Flight flight = Flight::Particle;
        /// What flies, "%s" the level key: a layout that plays "actionframe", or a particle system
        /// (".plist"); null: nothing flies.
        const char* flightLayout = nullptr;
        /// The rim flash is scaled to this many times the bottom bar's scale; 0: as laid out.
        float rimScale = 0;
        /// How long the rim flash stays; 0: until its value lands.
        float rimSeconds = 0;
        /// The length of the bolt's art, which is stretched to reach from the bar to the coin.
        float boltLength = 430;
        /// The bolt of a coin near the bar (`nearBar`), "%s" the level key; null: every coin's is
        /// `flightLayout`.
        const char* shortBolt = nullptr;
        float shortBoltLength = 230;
        /// A coin's bolt stands this many points above the bar, its stretch and turn reckoned from the bar's
        /// centre; the big coin's stands on it.
        float boltRaise = 0;
        /// Where a bolt stands, and at which depth there; the big coin's at its own.
        BoltHolder boltHolder = BoltHolder::RootLayer;
        int boltZ = 300;
        int bigCoinBoltZ = 300;
        /// How long a bolt stands; 0: until its value lands.
        float boltSeconds = 0;
        /// From a coin's lift to its value's landing.
        float flightSeconds = 1.5f;
        /// A particle's flight at this many points a second lasts as long as its way to the bar, and its
        /// value lands `flightRest` seconds after it arrives; 0: every flight takes `flightSeconds`.
        float flightSpeed = 0;
        float flightRest = 0;
        /// A particle leaves its coin this many seconds after the lift and reaches the bar `flightMoves`
        /// seconds later; its value still lands `flightSeconds` after the lift. 0: it leaves as the coin
        /// lifts and flies until its value lands.
        float flightLeaves = 0;
        float flightMoves = 0;
        /// How long a chip's layout stays.
        float chipSeconds = 2.2f;
        /// Played by the coin as it lifts; null: none.
        const char* lift = "overframe";
        /// The big coin lifts so too; without, only its value flies.
        bool liftsBigCoin = true;
        /// Played as it lifts ("{lower}" the key in lower case); null: none.
        const char* liftSound = "{lower}_lightingblast_effect.mp3";
        /// Played in place of `liftSound` by a coin that is no jackpot when the lowest bit of a draw is set;
        /// null: none, and no draw.
        const char* otherLiftSound = nullptr;
        /// Played instead as a jackpot coin lifts; null: as any other coin.
        const char* jackpotLiftSound = nullptr;
        /// Played as a coin's value lands ("{lower}" the key in lower case); null: none.
        const char* landSound = nullptr;
    };

    /// One coin of the walk.
    struct Coin {
        engine::WeakPtr<SymbolSpriteUnit> sprite;
        specialSymbolRaseInfo special;
        std::int64_t amount = 0;
        /// The big coin over the middle reels, whose value flies from the centre of its cells.
        bool big = false;
    };
    /// A coin as it lifts (`landed` false) and as its value lands (`landed` true).
    struct Step {
        const Coin& coin;
        int index;
        bool landed;
    };
    using StepHandler = std::function<void(const Step&)>;

    LinkCollectWalk(engine::Node& owner, Look look) : m_owner(owner), m_look(look) {}
    LinkCollectWalk(const LinkCollectWalk&) = delete;
    LinkCollectWalk& operator=(const LinkCollectWalk&) = delete;
    ~LinkCollectWalk() { stop(); }

    /// The coins of a round that were paid (`LinkRules::paidSpecials`) and what each paid, paired in the
    /// walk's order with the sprites locked on their cells (`sprites` in the order of `lockedOrder`).
    static std::vector<Coin> pair(const std::vector<engine::RefPtr<SymbolSpriteUnit>>& sprites,
                                  const std::vector<specialSymbolRaseInfo>& lockedOrder,
                                  const std::vector<specialSymbolRaseInfo>& paidSpecials,
                                  const LinkPayout& paid, LinkWalk walk);

    /// A cell near the bar, which stands over the reels' middle: on a reel between the first and the last,
    /// above the lowest row.
    static bool nearBar(MatrixPos cell, int reels) {
        return cell.x >= 1 && cell.y >= 1 && cell.y <= reels - 2;
    }

    /// A chip's layout number for a cell of a window `rows` high and `reels` wide, and whether it is
    /// mirrored.
    static std::pair<int, bool> chipFor(MatrixPos cell, int rows, int reels);

    /// Walks the coins; `step` hears each lift and landing, `done` comes once after the last landing.
    void start(std::vector<Coin> coins, StepHandler step, std::function<void()> done);
    /// Holds the walk before its next coin; the coin in flight still lands.
    void pause() { m_paused = true; }
    /// The coin that has just lifted lands after `seconds` rather than after `flightSeconds`.
    void flyFor(float seconds) { m_flightSeconds = seconds; }
    void resume();
    void stop();

    bool running() const { return m_running; }
    bool paused() const { return m_paused; }
    /// The amounts landed so far.
    std::int64_t collected() const { return m_collected; }
    /// The coins still to lift, while the walk runs.
    std::size_t left() const { return m_running ? m_coins.size() - m_next : 0; }
    /// The coins lifted so far.
    std::size_t lifted() const { return m_next; }
    const Look& look() const { return m_look; }

private:
    void next();
    void land(int index);

    engine::Node& m_owner;
    Look m_look;
    std::vector<Coin> m_coins;
    StepHandler m_step;
    std::function<void()> m_done;
    std::size_t m_next = 0;
    int m_inFlight = 0;
    /// The flight of the coin that lifted last.
    float m_flightSeconds = 0;
    std::int64_t m_collected = 0;
    bool m_running = false;
    bool m_paused = false;
};

/// The walk whose bolts stand on the screen, over its reels and the round's bar, under the machine's bars:
/// reel by reel, a coin each 1.3 s from the first tick on, the short bolt near the bar; a bolt stands a
/// second and its value lands on the bar after 0.3 s, with one of the machine's three strikes.
inline constexpr LinkCollectWalk::Look kScreenBoltWalk{
    .period = 1.3f,
    .liftsOnFirstTick = true,
    .flight = LinkCollectWalk::Flight::Bolt,
    .flightLayout = "Socre_%s_Shandian.ccbi",
    .boltLength = 300,
    .shortBolt = "Socre_%s_Shandian1.ccbi",
    .shortBoltLength = 130,
    .boltHolder = LinkCollectWalk::BoltHolder::Screen,
    .boltZ = 123,
    .bigCoinBoltZ = 123,
    .boltSeconds = 1.0f,
    .flightSeconds = 0.3f,
    .lift = nullptr,
    .liftSound = "music_{lower}_linghtning_1.mp3",
    .otherLiftSound = "music_{lower}_linghtning_2.mp3",
    .jackpotLiftSound = "music_{lower}_linghtning_3.mp3",
};
