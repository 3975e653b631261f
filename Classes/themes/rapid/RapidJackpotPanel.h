#pragma once

#include "engine/layout/Layout.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace engine {
class Label;
}

/// How a rapid jackpot panel shows itself.
struct RapidPanelLook {
    /// Played once when a raised bet opens rows; none when empty. The first refresh masks without it.
    std::string unlockSound;
};

/// The rapid machines' jackpot panel: a ladder a pool, each of five rows for five to nine rapid symbols. Its
/// labels "lab_jp_<ladder>range_5" to "_9" show the pool's tiers at the bet in play, in coins with no
/// currency sign (the game plays for coins, not money), refreshed ten times a second; its masks
/// "<ladder>mask1" to "5" cover the rows that the bet cannot win (`rapid::rowOpen`). Keep it as a member of
/// the node that holds its layout and pass on `bind`.
class RapidJackpotPanel {
public:
    /// One ladder: the word in its members ("yin") and its pool, the level key and this suffix ("Yin").
    struct Ladder {
        std::string member;
        std::string poolSuffix;
    };
    static constexpr int kRows = 5;
    using Look = RapidPanelLook;

    RapidJackpotPanel(engine::Node& owner, std::vector<Ladder> ladders, Look look = {});

    void bind(engine::LayoutBinder& layout);

    /// Masks the rows that a bet step locks, and unmasks the others; a row changes only when the bet crosses
    /// its step.
    void judgeLockJackPot(int betIndex);
    /// Whether a row (0 for five rapid symbols) is masked.
    bool getJackPotIsLock(int row) const;
    /// The text a row of a ladder shows.
    std::string shownText(int ladder, int row) const;
    /// The value of a ladder's row at the bet in play.
    std::int64_t valueOf(int ladder, int row) const;
    /// Lights a ladder's row on its owner's layout: side 1 plays the first ladder's "<member>jackPot<number>"
    /// (number 1 the row of nine rapid symbols, 5 that of five), side 2 the second's, side 0 "idleframe",
    /// which puts every row out.
    void playJackPotAnima(int number, int side);
    /// The panel's own "actionframe".
    void playAnima();
    /// Shows the pools' values at once and then refreshes every frame; with `animate`, a value that has grown
    /// keeps the amount shown until the next refresh, and only one that fell is shown at once.
    void updataJackPotNum(bool animate);
    /// Plays a timeline on the panel's figure "qinglongbaihubg", which follows the screen's look; nothing on
    /// a panel without one.
    void playQingLongBaihuAnima(const std::string& timeline);

private:
    struct Rows {
        std::array<engine::RefPtr<engine::Label>, kRows> labels;
        std::array<engine::RefPtr<engine::Node>, kRows> masks;
        std::array<std::int64_t, kRows> shown{};
    };

    void updateJackpotData();

    engine::Node& m_owner;
    std::vector<Ladder> m_ladders;
    Look m_look;
    std::vector<Rows> m_rows;
    std::array<bool, kRows> m_locked{};
    engine::RefPtr<engine::Node> m_figure;
};
