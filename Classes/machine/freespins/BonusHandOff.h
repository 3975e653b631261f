#pragma once

#include "machine/screen/ScreenPart.h"

#include <vector>

/// Hands the player over to the machine's bonus game, and shows a bonus that the machine plays itself.
///
/// A bonus game stores its total in `bonusGameWin`, adds it to the last win, and shows `BonusGameOver`, which
/// credits it. On `FeatureMessage::kBonusOver` it pops its scene; the screen's entry books the win and plays
/// the remaining effects.
class BonusHandOff : public ScreenPart {
public:
    using ScreenPart::ScreenPart;

    /// The presents of the gift choice, in the order of their places: reward spins, wilds on the stopped
    /// grid, and the bonus game.
    enum class Gift { Bell, GiftBox, Sock };
    /// Those that the player is offered: the sock only on a machine that has a bonus game for it to start.
    static std::vector<Gift> offeredGifts();

    /// Whether the bonus symbols' banner opens a game: the machine has one, and its bonus symbols neither
    /// offer a gift nor drive the sled.
    static bool bannerOpensGame();
    /// Whether the banner has nothing behind it: no game, gift or sled. It plays, pays nothing, and the spin
    /// goes on; such a machine's own bonus comes another way, or not at all.
    static bool bannerLeadsNowhere();

    /// By slot mode: the sled, the choice of a gift, or the bonus game.
    void playBonusEffect();
    /// The banner, and then `enterBonusGame`.
    void showEnterBonusGameEffect();
    /// Covers the machine with its bonus game. On a machine without one the effects go on.
    void enterBonusGame();

    /// Shows `bonusGameWin`, which has been paid, over the machine. Dismissing it hands the queue back.
    void displayBonusWinAnima();
    void removeBonusWinAnima();
    void addQuestTaskBonusGameWin();

private:
    void addChoiceLayer();
};
