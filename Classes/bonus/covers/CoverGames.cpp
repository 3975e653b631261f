/*
 * Describes six pick games as constant rows of data: layout, music, board, pictures and the
 * options in which they differ. `CoverPickGame` reads these while it binds its layout, places its
 * items and presents a pick. A row also carries the function that makes the item under a cover, so
 * that a game can have a coin of its own. Options left out keep the defaults of `Row`.
 */
#include "bonus/covers/CoverGames.h"

#include "bonus/rules/CoverBoards.h"
#include "machine/freespins/pick/CoinScoreItem.h"

namespace {

using Row = CoverPickGame::Row;

constexpr const char* kItemClass = "bonus_coin_score";

CoinScoreItem* egyptianCoin() {
    return BonusLayout{kItemClass, "BounsGameCoinScore"}.load<CoinScoreItem>();
}

CoinScoreItem* classicalCoin() {
    constexpr int kFirstValueWithoutNumber = 7;
    return BonusLayout{kItemClass, "BounsGameCoinScoreClassical"}.load<CoinScoreItem>(
        kFirstValueWithoutNumber);
}

CoinScoreItem* plainCoin() {
    return BounsCoinTypeNode::create();
}

} // namespace

// With `raisesAbove` at 5, a value of 6 sits a third of its coin's height above its cover, as
// fails do, while 5 stays level.
const Row BonusEgptyGame::kRow{
    .frame = {{"small_game_one_layer", "smallGameOne"}, "sound_engpy_bgm1_bgm.mp3"},
    .rules = CoverBoards::kEgypt,
    .makeItem = egyptianCoin,
    .pictures = {"close_game.png", "coinAll.png", "coinss.png"},
    .sheet = "Level2_Resource.plist",
    .raisesAbove = 5,
};

const Row BonusJapanGame::kRow{
    .frame = {{"japan_bonus_game_layer", "japanBonusGame"}, "sound_japan_bgm.mp3"},
    .rules = CoverBoards::kJapan,
    .makeItem = plainCoin,
    .pictures = {"japan_bonus_game.png", "coinAll.png", "coinss.png"},
    .sheet = "Level5_Resource.plist",
    .raisesAbove = 5,
};

const Row BonusGorillaGame::kRow{
    .frame = {{"gorilla_bonus_game_layer", "GorillaBonusGame"}, "gorilla_game_bg.mp3"},
    .rules = CoverBoards::kGorilla,
    .makeItem = plainCoin,
    .pictures = {"gorilla_no_coin.png", "gorilla_coin_all.png", "cion_gorilla.png"},
    .raisesAbove = 6,
};

// Being compact, it uses "total_num" for both the running total and the final win, and binds no
// end panel.
const Row BonusClassicalGame::kRow{
    .frame = {{"classical_bonus_game_layer", "ClassicalBonusGame"}, "classical_bonus_bg.mp3"},
    .rules = CoverBoards::kClassical,
    .makeItem = classicalCoin,
    .pictures = {"Classical_insect.png", "all_Classical.png", "gold_Classical.png"},
    .raisesAbove = 6,
    .isCompact = true,
};

// Having `totalScales`, it refreshes its total as soon as a cover is pressed, and again when the
// row is revealed.
const Row BonusRiVedidirGame::kRow{
    .frame = {{"gorilla_bonus_game_layer", "RiVedidirBonusGame"},
              "sound_japan_bgm.mp3",
              BonusFrameRow::Close::Notification},
    .rules = CoverBoards::kRiVedidir,
    .makeItem = []() -> CoinScoreItem* { return BounsGameCoinJp::create(); },
    .pictures = {"RiVedidir_no_coin.png", "RiVedidir_coin_all.png", "RiVedidir_coin.png"},
    .itemScale = 0.7f,
    .failPulse = 2,
    .betScales = {0.8f, 0.6f},
    .totalScales = bonus::AmountScales{0.8f, 0.6f},
    .usesEndPanel = false,
};

// `raisesAbove` stays empty, so even fails sit level with their covers.
const Row BonusNewEgyptGame::kRow{
    .frame = {{"egypt_bonus_game_layer", "EgyptBonusGame"}, "sound_engpy_bgm1_bgm.mp3"},
    .rules = CoverBoards::kNewEgypt,
    .makeItem = plainCoin,
    .pictures = {"Egypt_no_coin.png", "Egypt_coin_all.png", "cion_Egypt.png"},
};
