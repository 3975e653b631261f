/*
 * Holds the constant tables that tell the pick-until-bomb games apart, and no game logic. A row
 * joins the frame (layout, music, closing), the rules from `PickBoards`, the item's layout, sounds
 * and timelines, and the delays. The helpers at the top fill in what several rows share, and a
 * row's `look` turns an item's index into its timeline, scale or own layout. A field that a row
 * leaves out takes the default of its struct, so rows that look alike can still differ by what is
 * absent.
 */
#include "bonus/pick/BombGames.h"

#include "bonus/rules/PickBoards.h"
#include "engine/core/Random.h"
#include "util/Draw.h"

namespace {

using Close = BonusFrameRow::Close;
using ItemLook = PickUntilBombGame::ItemLook;
using Row = PickUntilBombGame::Row;

constexpr float kSmallItem = 0.65f;

// Fills the first five fields of `BonusFrameRow` by position, so a field inserted among them would
// shift these values. Later ones, such as the line bet, keep their defaults.
BonusFrameRow leavingMusicOn(BonusLayout layout, const char* music, Close close = Close::Completion) {
    return {std::move(layout), music, close, /*clicksOnClose=*/true, /*stopsMusic=*/false};
}

// Index 0 gives "idle2", 1 gives "idle1" and 2 gives "idle2" again, so items next to each other in
// order never sway alike.
ItemLook swayingInTurn(int index) {
    return {index % 2 == 0 ? "idle2" : "idle1"};
}

// Not interchangeable with `swayingInTurn`: odd items play "idle" here, not "idle1", and the
// item's layout has to hold that name.
ItemLook idlingInTurn(int index) {
    return {index % 2 == 0 ? "idle2" : "idle"};
}

// Items 0 and 1 name no timeline, 2 to 4 play "wait1", and 5 and up play "wait2".
ItemLook waitingInRanks(int index) {
    return {index < 2 ? "" : index < 5 ? "wait1" : "wait2"};
}

} // namespace

const Row BonusArabGame::kRow{
    .frame = leavingMusicOn({"ArabGame", "ArabGameLayer"}, "arab_bonus_bg.mp3"),
    .rules = PickBoards::kArab,
    // key-literal: a layout
    .item = {{"Light", "Arab"}},
};

// From item 5 on the cats come from `Cat_2`, yet both layouts are bound alike: "coin_num" must be
// a sprite in each. A value needs its own picture, so 10 asks for "cat_reward_10.png".
const Row BonusCatGame::kRow{
    .frame = leavingMusicOn({"CatGame", "CatGameLayer"}, "cat_bonus_bg.mp3"),
    .rules = PickBoards::kCat,
    // key-literal: a layout
    .item = {.layout = {"Cat", "Cat"}, .display = BombItem::Display::CatPicture},
    .look = [](int index) { return ItemLook{.scale = kSmallItem, .ownLayout = index < 5 ? "" : "Cat_2"}; },
    .pickDelay = 0.5f,
    .endDelay = 1.5f,
};

// An opened box is lifted above its neighbours, so that its timeline is not drawn under them.
const Row BonusChristmasGame::kRow{
    .frame = leavingMusicOn({"ChristmasGame", "BonusGameChristmas"}, "christmas_bonus_bg.mp3"),
    .rules = PickBoards::kChristmas,
    .item = {.layout = {"ChristmasBox", "ChristmasBox"},
             .safeSound = "christmas_coin_safe.mp3",
             .bombSound = "christmas_coin_fail.mp3",
             .bombTimeline = "fadeout",
             .risesWhenOpened = true},
    .look = swayingInTurn,
    .endDelay = 1.5f,
};

const Row BonusCnDragonGame::kRow{
    .frame =
        leavingMusicOn({"CnDragonGame", "BonusGameCnDragon"}, "cndragon_bonus_bg.mp3", Close::Notification),
    .rules = PickBoards::kCnDragon,
    .item = {{"CnDragonLotus", "CnDragonLotus"}, "holy_coin_safe.mp3", "holy_coin_fail.mp3"},
    // Which of its two sways a lotus plays is look alone: drawn, lotus by lotus after the deal, from the
    // decoration's stream, so that the spins after the game draw as they would have.
    .look =
        [](int) { return ItemLook{fmt::format("idle{}", Draw::below(engine::Random::decoration(), 2) + 1)}; },
    .pickDelay = 1.18f,
    .fitsNarrowScreen = true,
};

// The two sounds stand by position, safe first and bomb second. Both are plain strings, so
// swapping them would compile and play the wrong one.
const Row BonusCowboyGame::kRow{
    .frame = leavingMusicOn({"CowboyGame", "CowboyGameLayer"}, "cowboy_game_bg.mp3"),
    .rules = PickBoards::kCowboy,
    .item = {{"Bottle", "CowboyBottle"}, "cowboy_shoot_bottle_safe.mp3", "cowboy_shoot_bottle_fail.mp3"},
    .pickDelay = 1,
    .endDelay = 0.5f,
    .fitsNarrowScreen = true,
};

const Row BonusCrockGoldGame::kRow{
    .frame = leavingMusicOn({"CrockGoldGame", "CrockGoldGameLayer"}, "crockgold_bonus_bg.mp3",
                            Close::Notification),
    .rules = PickBoards::kCrockGold,
    // key-literal: a layout
    .item = {{"CrockGold", "CrockGold"}, "crockgold_coin_win.mp3", "crockgold_coin_fail.mp3"},
    .look = idlingInTurn,
    .pickDelay = 0.5f,
    .endDelay = 3,
    .endSound = "crockgold_gameover_bg.mp3",
};

// A found value keeps the shared safe sound, as the row replaces the bomb's alone.
const Row BonusHalloweenGame::kRow{
    .frame = leavingMusicOn({"HalloweenGame", "HalloweenGameLayer"}, "halloween_bonus_bg.mp3",
                            Close::Notification),
    .rules = PickBoards::kHalloween,
    // key-literal: a layout
    .item = {.layout = {"Halloween", "Halloween"}, .bombSound = "halloween_coin_fail.mp3"},
    .look = idlingInTurn,
    .pickDelay = 0.5f,
    .endDelay = 2,
};

// Two digit sprites show the value, so what the board deals must stay below 100.
const Row BonusHolyRingGame::kRow{
    .frame = leavingMusicOn({"HolyRingGame", "BonusGameHolyRing"}, "holyring_bonus_bg.mp3"),
    .rules = PickBoards::kHolyRing,
    .item = {.layout = {"HolyVase", "HolyRingVase"},
             .safeSound = "holy_coin_safe.mp3",
             .bombSound = "holy_coin_fail.mp3",
             .display = BombItem::Display::TwoDigits},
    .fitsNarrowScreen = true,
};

// Item 0 loads "Vantor_1", item 1 "Vantor_2" and so on, so a larger board needs a further layout
// for each added item.
const Row BonusVantorGame::kRow{
    .frame = leavingMusicOn({"VantorGame", "VantorGameLayer"}, "vantor_bonus_bg.mp3"),
    .rules = PickBoards::kVantor,
    .look = [](int index) { return ItemLook{.ownLayout = fmt::format("Vantor_{}", index + 1)}; },
};

const Row BonusOzGame::kRow{
    .frame = leavingMusicOn({"OzGame", "BonusGameOz"}, "oz_bonus_bg.mp3", Close::Notification),
    .rules = PickBoards::kOz,
    .item = {.layout = {"OzLeaf", "OzBonus"},
             .safeSound = "oz_coin_safe.mp3",
             .bombSound = "oz_coin_fail.mp3",
             .bombTimeline = "fadeout",
             .risesWhenOpened = true},
    .look = swayingInTurn,
    .endDelay = 3,
};

// Built without `leavingMusicOn`, so `stopsMusic` keeps the default of `BonusFrameRow`; the panda
// and war rows do the same.
const Row ShipGameLayer::kRow{
    .frame = {.layout = {"ShipGame", "ShipGameLayer"},
              .music = "pirates_bonus_bg.mp3",
              .clicksOnClose = true},
    .rules = PickBoards::kShip,
    .item = {.layout = {"Ship", "Ship"}, .bombTimeline = "fadeout"},
    .look = waitingInRanks,
    .endDelay = 2,
    .itemNotification = "ship_action_down",
    .hasResultPanel = true,
    .showsConsolation = false,
};

// Scales grow with the index: 0.5 for items 0 to 2, 0.6 for 3 and 4, 0.65 from 5 on.
const Row PandaGameLayer::kRow{
    .frame = {.layout = {"PandaGame", "PandaGameLayer"},
              .music = "panda_bonus_bg.mp3",
              .close = Close::Notification,
              .clicksOnClose = true},
    .rules = PickBoards::kPanda,
    // key-literal: a layout
    .item = {{"Panda", "Panda"}},
    .look = [](int index) { return ItemLook{.scale = index < 3   ? 0.5f
                                                     : index < 5 ? 0.6f
                                                                 : kSmallItem}; },
    .pickDelay = 0.5f,
    .endDelay = 2,
    .itemNotification = "panda_action_down",
    .showsConsolation = false,
};

// Shares the ship's ranks, end delay and result panel, but leaves `showsConsolation` at its
// default where the ship turns it off.
const Row BonusWarGame::kRow{
    .frame = {.layout = {"PlaneGame", "AirPlaneGameLayer"},
              .music = "war_bonus_bg.mp3",
              .clicksOnClose = true},
    .rules = PickBoards::kWar,
    .item = {.layout = {"Plane", "AirPlane"}, .bombTimeline = "fadeout"},
    .look = waitingInRanks,
    .endDelay = 2,
    .itemNotification = "plane_action_down",
    .hasResultPanel = true,
};
