/*
 * Holds the settings of five bonus games as constant rows, which CoinLevelGame and TurnCoinGame
 * read at run time. A field that a row leaves out takes the default from its Row type, so changing
 * a default there changes the games that do not name the field.
 */
#include "bonus/coins/CoinGames.h"

#include "bonus/rules/CoinBoards.h"

// The {} in a picture name takes the level: level 2 gives "level2_bright.png".
const CoinLevelGame::Row IndiaBonusGame::kRow{
    .frame = {{"IndiaBonusGame", "IndiaBonusGame"}, "sound_india_bgm.mp3"},
    .multipliers = CoinBoards::kIndia,
    .coin = {{"india_coin", "IndiaCoin"}, "level{}_bright.png"},
    .sheet = "Level4_Resource.plist",
    .hasResultPanel = true,
};

const CoinLevelGame::Row BonusWolfGame::kRow{
    .frame = {{"WolfBonusGame", "WolfBonusGame"}, "wolf_game_bg.mp3"},
    .multipliers = CoinBoards::kWolf,
    .coin = {{"wolf_coin", "WolfCoin"}, "coin_wolf_{}.png"},
    .fitsNarrowScreen = true,
};

// resultSound is set to nullptr explicitly, because leaving it out would bring back the default
// sound.
const CoinLevelGame::Row BonusTerracottaGame::kRow{
    .frame = {{"TerracottaBonusGame", "TerracottaBonusGame"}, "terracotta_bonus_bg.mp3"},
    .multipliers = CoinBoards::kTerracotta,
    .coin = {.layout = {"Terracotta_coin", "TerracottaCoin"},
             .pictures = "Terracotta_coin{}.png",
             .selectSound = "terracotta_select.mp3",
             .turnDelay = 0.6f,
             .fadeInSeconds = 0.1f},
    .sheet = "Terracotta_bonus_resource.plist",
    .endDelay = 3,
    .thirdFindSound = "Orchard_sound_terracotta_win.mp3",
    .resultSound = nullptr,
    .showsWinningLevel = false,
};

const TurnCoinGame::Row TurnCoinLayer::kRow{
    .frame = {{"TurnCoinGame", "BonusGameTurnCoin"}, "sound_china_bgm.mp3"},
    .coin = {{"turn_coin", "TurnCoin"}, "coin_gold.png", "coin_stone.png"},
};

// Naming a fifth coin field, the gold background, makes the coin bind and change its "coinBg"
// node.
const TurnCoinGame::Row BonusMayaGame::kRow{
    .frame = {{"TurnCoinGame", "BonusGameMaya"}, "maya_bonus_bg.mp3", BonusFrameRow::Close::Notification},
    .coin = {{"turn_coin", "TurnCoinMaya"}, "Maya_coin.png", "Maya_stone.png", "Maya_bonus_bg.png"},
    .shrinksPrizeWithBet = true,
    .showsCoinsWon = false,
};
