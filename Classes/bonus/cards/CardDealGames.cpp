/*
 * Holds the rows that turn the one card-deal family into its separate games: layout, music, rules,
 * card pictures, ending and pace. A game keeps references into its row, so the rows are static
 * objects. Where a row names no ending, the fail card ends the game.
 */
#include "bonus/cards/CardDealGames.h"

#include "bonus/BonusEffects.h"
#include "bonus/rules/CardDealBoards.h"

namespace {

using Ending = CardDealGame::Ending;
using Row = CardDealGame::Row;

// The last card of a later deal then starts after 4 × 0.5 = 2 s instead of 3.2 s.
constexpr float kQuickPace = 0.5f;

// Other frame settings keep their defaults: such a game leaves on `Completion` and stops its
// music.
BonusFrameRow clicking(BonusLayout layout, const char* music) {
    return {.layout = std::move(layout), .music = music, .clicksOnClose = true};
}

} // namespace

const Row BonusVuzodGame::kRow{
    .frame = clicking({"VuzodGameLayer", "BonusGameVuzod"}, "vuzod_bonus_bg.mp3"),
    .rules = CardDealBoards::kVuzod,
    .card = {"Vuzod_card_"},
    .failSound = "vuzod_game_fail.mp3",
    .ending = Ending::MultiplierPickShowingAll,
};

const Row BonusLionGame::kRow{
    .frame = clicking({"LionGameLayer", "BonusGameLion"}, "lion_bonus_bg.mp3"),
    .rules = CardDealBoards::kLion,
    .card = {"Lion_card_"},
    .failSound = "lion_game_fail.mp3",
    .ending = Ending::MultiplierPickShowingAll,
};

// The two parts of the turn meet: -125 and 235 are a full 360 apart, and 235 - 55 ends on 180.
const Row BonusThorGame::kRow{
    .frame = clicking({"ThorGameLayer", "ThorBonusGame"}, "thor_bonus_bg.mp3"),
    .rules = CardDealBoards::kThor,
    .card = {.pictures = "Thor_card_",
             .multiplierBack = "7",
             .turn = {.firstBy = -125, .secondSeconds = 0.11f, .secondFrom = 235, .secondBy = -55},
             .mirrorsNumbers = true},
    .ending = Ending::MultiplierPick,
};

// The win is shown in the member "number", which `showsSumAndBet` would bind to the sum label, so
// that flag has to stay off here.
const Row FurorGameLayer::kRow{
    .frame = {{"FurorGameLayer", "FurorGameLayer"}, "jungle_bonus_bg.mp3"},
    .rules = CardDealBoards::kFuror,
    .card = {"card_13_"},
    .failSound = bonus::kVatBombSound,
    .winMember = "number",
};

const Row BonusMonKeyGame::kRow{
    .frame = clicking({"MonkeyGameLayer", "MonkeyBonusGame"}, "monkey_bonus_bg.mp3"),
    .rules = CardDealBoards::kMonkey,
    .card = {"Monkey_card_"},
    .pace = kQuickPace,
    .showsSumAndBet = true,
};

const Row BonusZeusGame::kRow{
    .frame = clicking({"ZeusGameLayer", "ZeusBonusGame"}, "zeus_bonus_bg.mp3"),
    .rules = CardDealBoards::kZeus,
    .card = {.pictures = "Zeus_card_", .mirrorsNumbers = true},
    .pace = kQuickPace,
    .showsSumAndBet = true,
};

const Row BonusCowgirlGame::kRow{
    .frame = clicking({"CowgirlGameLayer", "BonusGameCowgirl"}, "zeus_bonus_bg.mp3"),
    .rules = CardDealBoards::kCowgirl,
    .card = {.pictures = "Cowgirl_card_", .mirrorsNumbers = true},
    .pace = kQuickPace,
};
