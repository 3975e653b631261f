#pragma once

#include "outcome/OutcomeRecords.h"
#include "outcome/SpinRules.h"
#include "themes/rapid/RapidJackpotReport.h"
#include "themes/rapid/RapidRules.h"

#include <array>
#include <optional>
#include <string_view>
#include <vector>

/// What sets one twin rapid machine apart from the other: its bars, its effects, its icons and a few
/// switches. RazovoZuved and ZivoRivoveVizidAzizo are one set of rules and one screen over a record of this
/// kind each.
struct TwinRapidTheme {
    /// A side's icons, by the icon drawn: 0 the side's bonus, 1 the side's wild, 2 the wild both sides share.
    struct Icon {
        std::string_view file;
        /// What the grid's cell shows as its icon.
        TAG_SYMBOLICON_TYPE kind = 0;
    };
    using SideIcons = std::array<Icon, 3>;

    std::array<TAG_SYMBOL_TYPE, 3> bars{};
    /// Three or more counting rapid symbols of side 0; side 1's effect follows it.
    SymbolLinkTypeTag yinJackpot = EFFECT_THEME_76;
    /// Three or more scatters outside free spins open the wheel; during free spins they add spins.
    SymbolLinkTypeTag wheel = EFFECT_THEME_78;
    SymbolLinkTypeTag freeSpinsAdded = EFFECT_THEME_79;
    /// Queued when a bonus or wild lands on the last reel, holding the queue a moment; idle when the machine
    /// has none.
    SymbolLinkTypeTag lastReelLanding = EFFECT_IDLE;
    /// Side 0 (yin) and side 1 (yang).
    std::array<SideIcons, 2> icons{};
    /// A forced big win of the outcome control shows six rapid symbols of one side, and a roulette that opens
    /// while one is owed lands its first spin on segment 0. Without it the rules give the owed big win
    /// nothing and leave it owed, for the next machine that builds one.
    bool forcedBigWinShowsSix = false;
    /// Some rapid symbols of a jackpot spin show the other side's icon and do not count
    /// ("mix_jackpot_icontype_prob").
    bool mixedSymbols = false;

    // What the screen does differently.

    /// The scatters of a wheel or free-spin spin are shown as copies above the reels.
    bool scatterCopies = false;
    /// The free-spin popup has a layout for the wheel's award and one for spins added in free spins.
    bool twoFreeSpinLayouts = false;
    /// The roulette takes the machine's scale and place, rather than fitting its root node to the window, and
    /// the popups its scale and height; the roulette's buttons and the popups' click, and its wheels roll
    /// with sounds of their own.
    bool rouletteTakesScreenPlace = false;
    /// One look of the screen (0 plain, 1 yin, 2 yang): the timelines it plays on the screen's layout, on the
    /// background and on the figure that takes the side (none where empty), and the sound of the change.
    struct Look {
        std::string_view screen;
        std::string_view background;
        std::string_view figure;
        std::string_view sound;
    };
    std::array<Look, 3> looks{};
    /// A side's look brings the side's music a moment later, rather than the roulette's end.
    bool sideMusic = false;
    /// Seconds that the rapid symbols play before a ladder row pays; below the ladder a machine may pay at
    /// once.
    float jackpotTipSeconds = 2.5f;
    bool paysBelowLadderAtOnce = false;
    /// The reported win total that the rapid symbols' pay adds to, below the ladder and on it; a jackpot of
    /// the wheel adds to both.
    rapid::ReportedIn ladderReportedIn = rapid::ReportedIn::Wins;
    /// Seconds that the scatters play before the side choice, or the spins added, show.
    float wheelAfterTip = 5.0f;

    /// The picture of side 0 (yin) and side 1 (yang) on the popup of a ladder win.
    std::array<std::string_view, 2> sidePictures{};
};

/// One rapid symbol as the rules place it: its cell, what the cell becomes, and its icon. Records are values:
/// the rules keep them, and the game hands copies to the reels.
using RapidSymbol = SepcialSymbolInfo;

/// The rules of the twin rapid machines. After the draw up to nine rapid symbols go onto the grid, wild cells
/// first and then random ordinary ones, each showing a side (yin or yang) and an icon; three or more of one
/// side pay that side's ladder row for their count. At the stop the rules queue the side's jackpot, the wheel
/// or the free spins added for three or more scatters beyond the first reel, and record the special lines.
class TwinRapidRules : public SpinRules {
public:
    /// The normal-win effect that three or four rapid symbols also queue.
    static constexpr auto kNormalWin = EFFECT_NORMAL_WIN;
    /// Free spins that three scatters in free spins add, and four or more.
    static constexpr int kThreeScattersAdd = 8;
    static constexpr int kFourScattersAdd = 15;
    /// The count a forced big win shows.
    static constexpr int kForcedCount = 6;

    explicit TwinRapidRules(const TwinRapidTheme& theme) : m_theme(theme) {}

    /// Places the spin's rapid symbols. Also run again when the bet changes, which draws them afresh.
    void drawn(Spin& spin) override;
    /// Takes the placed symbols over for the screen and queues the stop's effects.
    void stopped(Spin& spin) override;

    /// Adds free spins, from the wheel or from scatters in free spins.
    void addFreeSpins(FreeSpinCounts& counts, int spins);

    /// A bonus or wild landed on the last reel: the screen tells it as the reels stop, and clears it as a
    /// spin starts.
    void setLastReelLanding(bool landed) { m_lastReelLanding = landed; }
    bool lastReelLanding() const { return m_lastReelLanding; }

    /// The icon of a side (0 yin, 1 yang) and an icon draw (0 to 2); an empty one for any other.
    const TwinRapidTheme::Icon& icon(int side, int icon) const;

    const TwinRapidTheme& theme() const { return m_theme; }
    /// The symbols placed on the last grid drawn, for the reels to show; good until the next draw.
    const std::vector<RapidSymbol>& placed() const { return m_counting; }
    const std::vector<RapidSymbol>& placedMixed() const { return m_mixed; }
    /// Forgets the placed counting symbols, as a bet change does before it draws again.
    void dropPlaced() { m_counting.clear(); }
    /// Whether the last grid drawn took an owed big win over as its six rapid symbols.
    bool tookBigWin() const { return m_tookBigWin; }

    // The spin that has stopped, for the screen; good until the next one stops.

    /// 0 yin or 1 yang: the side of the last spin with three or more rapid symbols.
    int jackpotSide() const { return m_side; }
    /// The rapid symbols that count for the ladder, and those that show the other side's icon.
    const std::vector<RapidSymbol>& counting() const { return m_presented; }
    const std::vector<RapidSymbol>& mixed() const { return m_presentedMixed; }
    /// The scatters beyond the first reel.
    const std::vector<MatrixPos>& scatterCells() const { return m_scatters; }
    /// The free spins that the spin, or the wheel after it, added.
    int addedFreeSpins() const { return m_addedFreeSpins; }
    const std::vector<LineInfoTag>& specialLines() const { return m_special; }

private:
    rapid::RapidCount drawCount(Spin& spin);
    int drawIcon(Spin& spin, bool fromFreeSpinTable) const;
    void place(Spin& spin, int count, bool fromFreeSpinTable);
    RapidSymbol record(const MatrixPos& cell, int side, int icon) const;
    void queueJackpot(Spin& spin) const;
    void countScatters(Spin& spin);

    const TwinRapidTheme& m_theme;
    std::vector<RapidSymbol> m_counting;
    std::vector<RapidSymbol> m_mixed;
    bool m_tookBigWin = false;
    bool m_lastReelLanding = false;

    int m_side = 0;
    std::vector<RapidSymbol> m_presented;
    std::vector<RapidSymbol> m_presentedMixed;
    std::vector<MatrixPos> m_scatters;
    int m_addedFreeSpins = 0;
    std::vector<LineInfoTag> m_special;
    /// The grid as last priced while drawn, which the stop need not price again.
    std::optional<SymbolGrid> m_pricedGrid;
};
