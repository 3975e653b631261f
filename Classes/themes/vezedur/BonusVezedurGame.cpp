#include "themes/vezedur/BonusVezedurGame.h"

#include "engine/core/Registry.h"
#include "themes/vezedur/VezedurBonusRules.h"
#include "util/Draw.h"

namespace {

/// Shuffled at every opening and kept for the next, for as long as the game runs.
struct RocketOrder {
    std::array<int, 3> picks = VezedurBonusRules::kRocketPicks;
};

ChoiceTiles::Rules shuffledBoard() {
    std::array<int, 3>& picks = engine::Registry::get<RocketOrder>().picks;
    Draw::shuffleBySweep(picks);
    return VezedurBonusRules::tileBoard(picks);
}

} // namespace

const std::array<int, 3>& BonusVezedurGame::rocketOrder() {
    return engine::Registry::get<RocketOrder>().picks;
}

const ChoiceTilesGame::Row BonusVezedurGame::kRow{
    .frame = {.layout = {"bonus_vezedur", "BonusGameVezedur"},
              .music = "music_vezedur_bonus_game_bg.mp3",
              .close = BonusFrameRow::Close::Notification,
              .clicksOnClose = true},
    .rules = shuffledBoard,
    .tile = {"bonus_symbol_reward", "Socre_Vezedur_11"},
    .tileTouch = "touch_sprite",
    .tileLabels = {"label_1", "label_2"},
    .tileHolders = "m_choisenode",
    .openTimeline = "actionframe1",
    .revealTimeline = "actionframe2",
    .betLabel = "label_bet",
    .sumLabel = "label_muti",
    .winLabel = "label_win",
    .pulsesSum = true,
    .picksLabel = "label_step",
    .choiceLayer = {"bonus_game_selector_bg", "BonusGameSelectBg"},
    .choice = ChoiceTilesGame::Choice::Rockets,
    .rocket = {"bonus_game_select", "Socre_Vezedur_10"},
    .pickLock = 0.5f,
    .pickSound = "sound_vezedur_touch.mp3",
    // Its game's layout plays nothing at a pick: the tile opens, and the sum follows half a second later.
    .pickTimeline = nullptr,
    .choiceSound = "sound_vezedur_fly.mp3",
    .openingMember = "stoneBg",
    .openingTimeline = "jin",
    .stars = "vezedur_bg_star.plist",
};
