#include "bonus/cards/CardDealGames.h"

#include "bonus/BonusEffects.h"

namespace {

using Ending = CardDealGame::Ending;
using Row = CardDealGame::Row;

/// Five deals at most, with the better cards staying in.
constexpr CardDealRules::DealTable kShortDeals{{
    {1, 1, 2, 3, 4, 5},
    {0, 1, 2, 3, 4, 5},
    {0, 0, 1, 3, 4, 5},
    {0, 0, 0, 1, 4, 5},
    {0, 0, 0, 0, 0, 5},
    {0, 0, 0, 0, 0, 0},
}};

constexpr CardDealRules::DealTable kLongDeals{{
    {1, 1, 2, 3, 4, 5},
    {0, 1, 2, 3, 4, 5},
    {0, 0, 1, 2, 3, 4},
    {0, 0, 0, 1, 2, 3},
    {0, 0, 0, 0, 1, 2},
    {0, 0, 0, 0, 0, 0},
}};

constexpr std::array kValuesBeforeAMultiplier{0, 0, 30, 40, 50, 60};
constexpr std::array kHighValues{0, 0, 60, 70, 80, 90};
constexpr float kQuickPace = 0.5f;

BonusFrameRow clicking(BonusLayout layout, const char* music) {
    return {.layout = std::move(layout), .music = music, .clicksOnClose = true};
}

} // namespace

const Row BonusVuzodGame::kRow{
    .frame = clicking({"VuzodGameLayer", "BonusGameVuzod"}, "vuzod_bonus_bg.mp3"),
    .rules = {kValuesBeforeAMultiplier, kShortDeals},
    .card = {"Vuzod_card_"},
    .failSound = "vuzod_game_fail.mp3",
    .ending = Ending::MultiplierPickShowingAll,
};

const Row BonusLionGame::kRow{
    .frame = clicking({"LionGameLayer", "BonusGameLion"}, "lion_bonus_bg.mp3"),
    .rules = {kValuesBeforeAMultiplier, kShortDeals},
    .card = {"Lion_card_"},
    .failSound = "lion_game_fail.mp3",
    .ending = Ending::MultiplierPickShowingAll,
};

const Row BonusThorGame::kRow{
    .frame = clicking({"ThorGameLayer", "ThorBonusGame"}, "thor_bonus_bg.mp3"),
    .rules = {kValuesBeforeAMultiplier, kLongDeals},
    .card = {.pictures = "Thor_card_",
             .multiplierBack = "7",
             .turn = {.firstBy = -125, .secondSeconds = 0.11f, .secondFrom = 235, .secondBy = -55},
             .mirrorsNumbers = true},
    .ending = Ending::MultiplierPick,
};

const Row FurorGameLayer::kRow{
    .frame = {{"FurorGameLayer", "FurorGameLayer"}, "jungle_bonus_bg.mp3"},
    .rules = {{0, 0, 30, 60, 90, 150}, kLongDeals},
    .card = {"card_13_"},
    .failSound = bonus::kVatBombSound,
    .winMember = "number",
};

const Row BonusMonKeyGame::kRow{
    .frame = clicking({"MonkeyGameLayer", "MonkeyBonusGame"}, "monkey_bonus_bg.mp3"),
    .rules = {{0, 0, 40, 50, 60, 70}, kLongDeals},
    .card = {"Monkey_card_"},
    .pace = kQuickPace,
    .showsSumAndBet = true,
};

const Row BonusZeusGame::kRow{
    .frame = clicking({"ZeusGameLayer", "ZeusBonusGame"}, "zeus_bonus_bg.mp3"),
    .rules = {kHighValues, kLongDeals},
    .card = {.pictures = "Zeus_card_", .mirrorsNumbers = true},
    .pace = kQuickPace,
    .showsSumAndBet = true,
};

const Row BonusCowgirlGame::kRow{
    .frame = clicking({"CowgirlGameLayer", "BonusGameCowgirl"}, "zeus_bonus_bg.mp3"),
    .rules = {kHighValues, kLongDeals},
    .card = {.pictures = "Cowgirl_card_", .mirrorsNumbers = true},
    .pace = kQuickPace,
};
