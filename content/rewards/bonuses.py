"""The daily bonus and calendar, level-ups, mystery awards and the reward ladder."""

from content.common.sounds import name_sound
from content.kit import *

from .parts import GLYPHS, anchored, dialog, only_in, pane

TODAY = palette(40, drift=8)

# The daily bonus.

DAY_BOX = (150, 104)
art.card(*DAY_BOX, TODAY).named("Orchard_daily_reel_3.png")
# The plate that the wheel's prize flies on, stretched to the figure: a gold rim parts it from the wheel's labels that
# it passes over, where its dark face ran into the segments' own purple.
art.layered(132, 64, art.well(132, 64, radius=30), art.frame(132, 64, GOLD, 30, 3)).named("daily_flight_plate.png")
layout("Orchard_DailyEffect", group(sprite(art.frame(172, 126, CREAM, 24, 4, 10)).play("idle", motion.blink(1.2))),
       {"idle": Timeline(loop=True)}, "idle")


def waiting_for_the_wheel(body, spacing):
    """What the panel shows until the wheel has stopped: the mask dims COLLECT, and on it the plates that the wheel
    and the multipliers fill say so, the amount's plate the wheel's call and each factor's plate a question mark.
    It stands where the window's column puts the button, the column standing 17 below the window's middle."""
    spread(body, spacing, vertical=True)
    today, factors, collect = body[0], body[1:3], body[-1]
    x0, y0 = collect.keys["pos"]

    def over(node, dx=0):
        return node.keys["pos"][0] - x0 + dx, node.keys["pos"][1] - y0

    hints = [label("SPIN THE WHEEL!", 28, CREAM).at(*over(today, 22))]
    hints += [label("?", 36, GOLD).at(*over(line, line.children[-1].keys["pos"][0])) for line in factors]
    return sprite(art.box(300, 76, INK, 38, 0.35), *hints, member="btn_mask").at(x0, y0 - 17)


def daily_bonus():
    def line(caption, member, times="×"):
        return row(label(caption, 26, CREAM, 190), label(times, 30, GOLD, 20), amount(member, "", 32, 130, None), spacing=6)

    def with_gem(plate, number):
        return plate.add(sprite(art.gem(66), member=f"spr_collect_diamond_{number}", visible=False).at(-152, 0))

    collect = menu(button("COLLECT", "collect", 1, size=(300, 76)), member="menu")
    body = [with_gem(amount("lab_todaywin", "", 36, 360), 1), line("VIP BONUS", "lab_vipbonus"),
            line("DAYS IN A ROW", "lab_multip"), label("TOTAL", 28), with_gem(amount("lab_totalwin", "", 44, 360), 2), collect]
    totals = window("DAILY BONUS", body, size=(450, 520), spacing=12, extras=[waiting_for_the_wheel(body, 12)])
    days = [sprite(art.card(*DAY_BOX), label(f"DAY {day}", 24).at(0, 26),
                   sprite(art.words(110, 40, f"×{factor:g}", GOLD, 38), member=f"spr_daily_x{day}").at(0, -16),
                   member=f"spr_day{day}") for day, factor in enumerate((1, 1.5, 2, 2.5, 3, 4, 5), 1)]
    parts = [group(totals, member="node_left", pos=(27, 57), pos_percent=True),
             # The wheel turns in a burst of light, which stands still: a turning one would redraw half the screen
             # every frame.
             group(sprite(art.rays(560, 560, lighter(GOLD, 0.25), 18), scale=1.4, opacity=210),
                   group(member="bonus_rotary", scale=1.12), member="node", pos=(72, 58), pos_percent=True),
             row(days, spacing=14, member="node_down").pin("bottom", 0, 80)]
    root = layer(shade(225), parts, cls="DailyBonusLayer").play("start", motion.fade_in()).play("disappear", motion.fade_out())
    layout("Orchard_DailyBonusLayer", root, {"start": Timeline(calls={0.3: "Voice"})}, "start")
    # Its voice, which the opening calls, rings out over the day's prize.
    name_sound("Tomorrow_duang.mp3", "chime")


daily_bonus()

art.box(124, 40, CREAM, 14).named("daily_jiantou_3.png")
art.layered(124, 150, art.box(124, 150, CREAM, 16), art.frame(124, 150)).named("daily_reel_0.png")
layout("Orchard_DailyRewardParticle", group(particles(effects.burst("daily_reward.plist"))), {"start": 1.0}, "start")


def calendar_day(day):
    goods = art.gem(64) if day == 7 else art.coin_pile(76, 62, 2 + day // 2)
    return group(sprite(art.box(124, 40, ORANGE, 14), member=f"day_bg{day}").at(0, 86),
                 text(f"Day {day}", 24, WHITE, member=f"day{day}").at(0, 86),
                 sprite(art.card(124, 150), member=f"reward_bg{day}").at(0, -14), sprite(goods).at(0, 18),
                 text("", 19, WHITE, 112, 1, member=f"reward{day}").at(0, -32),
                 row(icon("🎡‍🪙", 26), label("", 22, width=34, member=f"freespin_num{day}"), spacing=4).at(0, -64))


overlay("DailyBonusReward", pane("DAILY REWARD", [
    row([calendar_day(day) for day in range(1, 8)], spacing=8),
    row(label("DAY", 28, CREAM), label("", 36, GOLD, 40, member="total_days"), gap(60), label("SPINS COLLECTED", 28, CREAM),
        label("0", 36, GOLD, 50, member="collect_free_num"), spacing=8)], "menu", [button("COLLECT", "collect")]).play(
            "disappear", motion.fade_out(1.1)), "DailyRewardLayer", closing=[])

# Level-ups.

# The level-up card is a strip that drops in over the reels, along their lower edge, and rises out again: the level's
# bar, which fills anew under it, the title and the pools stay in sight, and the queue goes on under it, so the spin's
# win lines and its count-up show beside it. The code sets it over the reels and scales it to them; the card in it
# moves.
LEVEL_HOLD = 1.8
LEVEL_STRIP = (600, 66)
level_card = row(
    sprite(art.star(62, 62), label("", 26, width=40, member="lab_level_num").at(0, -2)),
    label("LEVEL UP!", 30, GOLD),
    column(label("MAX BET", 15, CREAM), label("", 21, GOLD, 126, member="higher_max_bet"), spacing=0),
    amount("reward_gradits", size=24, width=196), spacing=12)
level_card = group(sprite(art.panel(*LEVEL_STRIP, ROYAL, 24, 4)), level_card, extent=LEVEL_STRIP).play(
    "act_0", motion.slide_in(0, 110), motion.fade_in(), motion.slide_out(0, 110, 0.35 + LEVEL_HOLD),
    motion.fade_out(0.35 + LEVEL_HOLD))
level_card = group(level_card, member="card").pin("top-right", -370, -39)
layout("Orchard_LevelUp", layer(level_card, cls="level_up"), {"act_0": Timeline()}, "act_0")

TILE = (128, 122)
for name, tint in dict(red=EMBER, blue=OCEAN, orange=SUNSET, green=FOREST).items():
    boards.prize_tile(*TILE, tint).named(f"Orchard_levelupbonus_bg_{name}_2.png")
# The VIP points' crown, the timed boosts and the wheel spin say what they give: the number of VIP points or of a
# boost's minutes stands under its word, and the wheel spin's tile has no number, so its words stand where a number
# would. So a tile that lands in the prize box reads as what it is.
def worded(picture, words, color=WHITE):
    return art.layered(96, 96, (picture, 0, 14), (art.words(92, 28, words, color), 0, -28))


VIP_PRIZE = worded(art.emoji(64, 64, "👑"), "VIP", GOLD)
WHEEL_PRIZE = art.layered(120, 136, (art.emoji(70, 70, GLYPHS["wheel"]), 0, 14),
                          (art.words(116, 26, "WHEEL SPIN", WHITE), 0, -54))
for name, picture in dict(cion=art.coin_pile(80, 66, 3), diamond=art.gem(70), vip=VIP_PRIZE,
                          respin=worded(art.timed_emoji(64, 64, GLYPHS["respin"]), "RESPINS"),
                          exp=worded(art.timed_emoji(64, 64, GLYPHS["double"]), "2× XP"),
                          mul=WHEEL_PRIZE).items():
    picture.named(f"Orchard_levelupbonus_prize_{name}.png")
layout("Orchard_LevelUpNode", group(
    sprite("Orchard_levelupbonus_bg_red_2.png", member="selected"),
    sprite("Orchard_levelupbonus_prize_cion.png", member="icon").at(0, 16),
    label("", 28, width=112, member="lab_num").at(0, -38), label("", 22, width=114, member="lab_coin").at(0, -38),
    only_in(sprite(art.frame(TILE[0] + 28, TILE[1] + 28, CREAM, 24, 7, 12)), ["selected", "show"]), cls="LevelUpBonusNode"),
    {"normal": 0})


# The box that the prize the ring lands on flies into: a lit tile of royal purple in a glow of its own, a question
# on its face until the prize covers it.
MYSTERY_BOX = art.layered(124, 118, art.glow(124, 118, lighter(ROYAL.light, 0.3)), boards.prize_tile(110, 106, ROYAL))


# Where the ring's tiles stand on the board, from its middle: the columns' step and the rows' heights.
RING_STEP, RING_HEIGHTS = 134, (230, 76, -76, -230)


@art.painter
def prize_track(image):
    """The board's field as a game board: a sunken track of polished plum edged in gold that runs round under the
    ring of prize tiles, lit by a bulb between each two, and in the middle a burst of light behind the prizes, so that
    the tiles read as steps of one round that the light runs along."""
    size = width, height = image.size
    middle = width / 2, height / 2
    left, right = middle[0] - 3 * RING_STEP, middle[0] + 3 * RING_STEP
    top, bottom = middle[1] - RING_HEIGHTS[0], middle[1] - RING_HEIGHTS[-1]
    # How far the track reaches out beyond the tiles' middles, which the board's height bounds, and in towards the
    # prizes: more than half a tile, so that its inner gold edge runs round inside the ring, clear of every tile.
    reach, within_reach = 62, TILE[0] / 2 + 8
    outer = paint.rounded(size, reach + 10, (left - reach, top - reach, width - right - reach, height - bottom - reach))
    inner = paint.rounded(size, 14, (left + within_reach, top + within_reach, width - right + within_reach,
                                     height - bottom + within_reach))
    track = paint.without(outer, inner)
    paint.fill(image, paint.blurred(outer, 10), INK, 0.35)
    paint.fill(image, track, paint.gradient(size, darker(ROYAL.mid, 0.35), darker(ROYAL.dark, 0.1),
                                            darker(ROYAL.mid, 0.45)))
    paint.inner_shadow(image, track, 6, 3, 0.6)
    # Gold along both its edges.
    within = paint.rounded(size, reach + 6, (left - reach + 4, top - reach + 4, width - right - reach + 4,
                                             height - bottom - reach + 4))
    around = paint.rounded(size, 18, (left + within_reach - 4, top + within_reach - 4, width - right + within_reach - 4,
                                      height - bottom + within_reach - 4))
    for edge in (paint.without(outer, within), paint.without(around, inner)):
        paint.fill(image, edge, paint.metal(size, GOLD))
    # The middle: a burst of light behind the prizes and PLAY.
    rays = art.rays(height * 0.9, height * 0.9, lighter(ROYAL.light, 0.2), 18).image()
    field = paint.canvas(*size)
    paint.place(field, rays, (middle[0], middle[1] - 40), 0.5)
    field.putalpha(paint.both(field.getchannel("A"), inner))
    image.alpha_composite(field)
    # A bulb on the track between each two tiles, and at the corners.
    ring = [(x, 0) for x in range(7)] + [(6, 1), (6, 2)] + [(x, 3) for x in range(6, -1, -1)] + [(0, 2), (0, 1)]
    places = [(middle[0] + (x - 3) * RING_STEP, middle[1] - RING_HEIGHTS[y]) for x, y in ring]
    bulb = art.glow(30, 30, lighter(GOLD, 0.5)).image()
    core = art.glow(12, 12, WHITE, 1.2).image()
    for (x1, y1), (x2, y2) in zip(places, places[1:] + places[:1]):
        at = ((x1 + x2) / 2, (y1 + y2) / 2)
        paint.place(image, bulb, at)
        paint.place(image, core, at)


def level_up_game():
    ring = [(x, 0) for x in range(7)] + [(6, 1), (6, 2)] + [(x, 3) for x in range(6, -1, -1)] + [(0, 2), (0, 1)]
    # The ring's top and bottom rows stand apart from its sides, so that between them the prizes, PLAY and the hand
    # that points at PLAY on the first level's bonus (hanging some 140 points below the button's middle) stand clear
    # of every tile.
    places = [group(member=f"selected_{index}").at((x - 3) * RING_STEP, RING_HEIGHTS[y])
              for index, (x, y) in enumerate(ring)]
    prizes = row(amount("coins_num", size=42, width=380), label("+", 44),
                 sprite(MYSTERY_BOX, label("?", 64, GOLD), group(member="show_reward"),
                        label("", 24, member="lotto_num").at(84, -40)), spacing=16)
    offers = group(buttons("menu_play", "button", {3: "PLAY"}), buttons("menu_collect", "button", {2: "COLLECT"}),
                   buttons("menu_double_collect", "button", {2: "COLLECT", 1: "WATCH VIDEO: COINS ×2"}, spacing=12, scale=0.88))
    title = heading(row(label("LEVEL", 44), label("", 44, GOLD, 80, member="lab_level"), label("BONUS", 44), spacing=10))
    board = group(sprite(art.panel(990, 630)), sprite(prize_track(960, 600)), places, prizes.at(-10, 96), offers.at(0, -12), title.at(0, 346), extent=(990, 760))
    # The board is framed as a window's panel is.
    overlay("Orchard_LevelUpBonusLayer", board.at(0, -22), "LevelUpBonusLayer", dim=WINDOW_VEIL, closing="back",
            timelines={"show": 0, "idle": 0})


level_up_game()

# Mystery awards.

for name, picture in dict(coins=art.coin_pile(170, 140, 4), gems=art.gem(150),
                          **{name: art.emoji(140, 140, glyph) for name, glyph in GLYPHS.items()}).items():
    picture.named(f"gift_{name}.png")
MYSTERY = dict(opening="act_show", closing="act_hide", ribbon=PURPLE)
dialog("MysteryAward", "mysteryaward_layer", "MYSTERY AWARD", [
    row(prize("🎁").set(member="spr_main"), sprite(art.star(140, 140), label("", 40, width=76, member="label_starlevel")), spacing=50),
    row(text("The next one waits at level", 30), label("", 38, GOLD, 76, member="label_level"), spacing=8)],
    "menu_btn", [button("LET'S GO", "button", 1)], close_button("button", 2), **MYSTERY)
dialog("MysteryAwardTip", "mysteryawardtip_layer", "MYSTERY AWARD", [
    row(text("For reaching level", 30), label("", 38, GOLD, 76, member="label_level"), spacing=8),
    sprite(art.glow(260, 170), sprite("gift_coins.png", member="spr_awardimg"), member="spr_main"),
    amount("label_awardnum", symbol=None)],
    "menu_btn", [button("COLLECT", "button", 1), round_button("info", "button", 3)], close_button("button", 2), **MYSTERY)

dialog("Orchard_UpdateRewardLayer", "UpdateRewardLayer", "THANK YOU!", [
    prize("🎁"), text("A gift for updating the game."), amount("lab_coin", "1,500,000")], "menu_btn", [button("COLLECT", "button")])

# The reward ladder.

ladder = group(
    sprite(art.panel(130, 420), member="node_bg"), label("STEP", 20, CREAM).at(0, 178),
    label("", 38, GOLD, 90, member="levelLabel").at(0, 146), label("", 22, width=100, member="goldLable").at(0, 108),
    sprite(art.well(44, 196, ROYAL, 22)).at(0, -8), sprite(art.box(32, 184, GREEN, 16), member="progressSp").at(0, -8),
    label("", 24, width=100, member="timesLabel").at(0, -128),
    menu(round_button("info", "buttonPro", 0, size=44, member="ruls_button"), member="rulesMenu").at(0, -172),
    sprite(art.well(20, 108, ROYAL, 10)).at(80, 100), sprite(art.box(12, 100, GREEN, 6), member="progressSpSmall").at(80, 100),
    menu(round_button("🏆", "hide_button", 1, size=52, member="hide_btn"), member="arrowMenu").at(94, 0),
    group(member="node_rewardtip").at(330, 0))
ladder.play("HideAnima", motion.slide_out(-132, 0)).play("ShowAnima", motion.slide_in(-132, 0))
ladder.play("HideReward", move=[(0, (-132, 0))])
layout("RewardLayer", layer(ladder.pin("left", 66, 0), cls="RewardLayer"), {"ShowReward": 0})
rules = boxed(text("Your wins fill the bar. After 50 spins you are paid for the step that you reached, and more for a new best.",
                   24, width=340), style=art.panel, padding=30)
layout("Reward", anchored(only_in(rules, "actionFrame").play("actionFrame", motion.pop_in()), cls="TreasureChest"),
       {"Default Timeline": 0})

dialog("Orchard_Record", "record_layer", "RUN COMPLETE", [
    only_in(label("NEW RECORD!", 40, GOLD), "record"),
    row(label("STEP", 30, CREAM), label("", 44, GOLD, 60, member="recordLevel"), gap(50), label("BEST", 30, CREAM),
        label("", 44, GOLD, 60, member="highest_score_label"), spacing=8),
    amount("winLabel"), row(icon("🎡‍🪙", 40), label("", 30, width=60, member="lab_wheelnum"), member="spr_multi", spacing=4)],
    "menu_btn", [button("MULTIPLY", "buyBtn", color=BLUE), button("COLLECT", "collectBtn")], opening=["start", "record"])

dialog("Orchard_GoBonusWheelLayer", "go_2_bonus_wheel", "OUT OF COINS?", [
    prize("🎡‍🪙"), text("Win up to 100,000,000 coins on the bonus wheel.", width=460)],
    "menu", [button("NO THANKS", "button", 0, BLUE), button("LET'S GO", "button", 1)])
dialog("GoTreasureLayer", "GoTreasureLayer", "BONUS WHEEL", [
    prize("🎡‍🪙"), text("Leave this machine and spin for coins, gems and privileges?", width=460)],
    "menu", [button("LET'S GO", "onPress", 1)], close_button("onPress", 2))
