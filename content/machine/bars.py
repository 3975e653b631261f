"""The top and bottom bars of the machine screen, the spin button, and the small effects that play on them."""

from content.kit import *

from . import painters

WIDTH, TOP_HEIGHT, BOTTOM_HEIGHT = 1370, 72, 104
RAISE, LOWER, PAY_TABLE, GEM_STORE, HOME, COIN_STORE, OPTIONS, SALE, MAX_BET, TOURNAMENT, PIGGY = (
    1, 2, 3, 4, 5, 6, 7, 9, 10, 11, 12)
SPIN_SIZE = (272, 90)
HINT_SIZE = 19
EXPERIENCE_SIZE = (230, 34)
CAPTION = lighter(ROYAL.light, 0.45)
TOURNAMENT_BOX = (132, 200)
NAME_RISE = 3  # Points that the tournament's name stands above the middle of its room in the box.
# The captions over the box's figures: a 4:3 window shows the box at some 0.72 of its size beside most frames, which
# leaves them 14 pixels high, where at 19 they came down to 13.
BOX_CAPTION_SIZE = 20
# The tournament's name, the box's smallest word: as large as its captions, in a room as wide as the panel's face,
# which holds the pack's longest name unshrunk. At 17 it came down to 12 pixels there.
NAME_SIZE = 20
MAX_BET_SIZE = (116, 76)


# The bars' captions over their figures: a 4:3 window draws the bars at some 0.76 of their size, which leaves these
# letters 14 pixels high; at 17 they came down to 13.
CAPTION_SIZE = 19


def caption(words, size=CAPTION_SIZE, **keys):
    return label(words, size, CAPTION, outline=None, **keys)


def bar_layout(name, cls, content_member, bar, side, timelines=None):
    room = layer(member=content_member, size=bar.extent)
    bar.set(anchor=(0.5, 1 if side == "top" else 0)).pin(side)
    layout(name, layer(room, bar, cls=cls), timelines)


def balance(name, label_member, picture, width, color, store_tag, store):
    """A balance between its symbol and the button of its store. The code keeps 110 points clear for those."""
    return group(sprite(art.well(width, 46, ROYAL, 23), member=name),
                 sprite(picture).at(20 - width / 2, 0),
                 label("0", 30, color, width - 110, member=label_member),
                 menu(round_button("plus", "button", store_tag, GREEN, 46, name=store).at(width / 2 - 21, 0)))


def level():
    star = sprite(art.star(64, 64, ORANGE, 8, 0.78), label("1", 30, width=48, member="font_level_value").at(0, 1))
    star.play("xing", motion.pulse(0.4, 1.1))
    percent = label("0.0%", 20, member="font_level_pro").at(EXPERIENCE_SIZE[0] / 2 + 22, 0)
    return group(group(member="power_bar").at(14, 0), percent, star)


def tournament():
    """Hangs from the bar, with its origin at its bottom left. The code scales the labels to about a half, so they
    are drawn large: the win's widest figure, shrunk by the code and then to its width, fills the box with a margin
    either side. It is slim, so that a narrow window can stand it in the column beside the cabinet at a size that
    reads."""
    size = width, height = TOURNAMENT_BOX
    inner = width - 14
    # The win's, which the code keeps at every scale: a win of billions reads at its widest, in from the rim as
    # far as the words above it.
    figure = inner
    name = label("", NAME_SIZE, GOLD, width - 8, member="lab_tournament_name")
    figures = column(
        row(icon("🏆", 38), label("1st", 56, GOLD, round((inner - 40) / 0.6), member="lab_rank", scale=0.6), spacing=2),
        # Which tournament the time and pool below are of: the lists show all of them side by side. It stands a little
        # high in its room, under the top of the time's, so that the notice of a better place, which ends over the
        # time, hides it whole rather than leaving the foot of its letters below it.
        group(name.at(0, NAME_RISE), extent=name.room),
        label("00:00:00", 48, member="lab_tournament_time", scale=0.5, width=2 * inner, extent=(2 * inner, 50)),
        caption("PRIZE POOL", BOX_CAPTION_SIZE), label("0", 30, GOLD, inner, member="lab_prizepool"),
        caption("YOUR WIN", BOX_CAPTION_SIZE), label("0", 52, width=round(figure / 0.6), member="lab_win", scale=0.6,
                                        extent=(round(inner / 0.6), 48)), spacing=0)
    panel = hit_box(size, sprite(art.panel(*size, ROYAL, 18, 3)), figures, callback="button", tag=TOURNAMENT)
    return group(menu(panel.at(width / 2, height / 2)), member="tournament_node").at(
        6 - WIDTH / 2, -TOP_HEIGHT / 2 - height - 10)


def top_bar(name, gems):
    offers = menu(button("SALE", "button", SALE, RED, (140, 52), name="sale").at(90, 0),
                  round_button("🐷", "button", PIGGY, PINK, 54).at(208, 0), member="menu_sale")
    controls = group(
        menu(round_button("home", "button", HOME, BLUE, 54, name="home"), member="menuBtnHome").at(-645, 0),
        balance("lab_coin_bg", "font_total_coin_value", art.coin(52, 52), 360, GOLD, COIN_STORE, "coin_store").at(-420, 0),
        # The store sells gems, so every machine shows the balance; a machine that bets them binds its well too.
        balance("lab_diamond_bg" if gems else None, "font_total_gem_value", art.gem(52), 226, WHITE, GEM_STORE, "gem_store").at(-108, 0),
        offers, group(member="node_piggyeffect").at(208, 0),
        level().at(346, 0),
        menu(round_button("menu", "button", OPTIONS, BLUE, 54, name="options"), member="menuBtnSet").at(645, 0),
        group(member="node_option").at(645, 0), group(member="starlight_node").at(600, -70))
    bar = sprite(painters.bar(WIDTH, TOP_HEIGHT, ROYAL, True), controls.at(0, 3), None if gems else tournament(),
                 member="shot_top")
    bar_layout(name, "game_screen_top_ui", "scale_up", bar, "top")


def bet(gems):
    well = sprite(art.well(316, 78, ROYAL, 39), caption("GEMS A SPIN" if gems else "TOTAL BET").at(0, 22),
                  label("0", 36, WHITE, 150, member="font_total_bet_value").at(0, -9))
    steps = menu(round_button("minus", "button", LOWER, BLUE, 66, name="lower_bet").at(-118, 0),
                 round_button("plus", "button", RAISE, BLUE, 66, name="raise_bet").at(118, 0),
                 hit_box(MAX_BET_SIZE, sprite(art.button(*MAX_BET_SIZE, ORANGE, 24)), label("MAX\nBET", 24).at(0, 2),
                         callback="button", tag=MAX_BET, name="max_bet").at(232, 0), member="betMenu")
    # A locked MAX BET wears its padlock on a plate that hides its letters, which peeked round the lock's shackle.
    padlock = sprite(art.box(*MAX_BET_SIZE, INK, 24), icon("🔒", 56), name="padlock")
    cover = sprite(art.box(460, 84, INK, 36, 0.62), padlock.at(164, 0), member="bet_bg", visible=False).at(68, 0)
    return group(well, steps, cover)


def bottom_bar(name, gems):
    win = sprite(art.layered(446, 84, art.well(440, 78, ROYAL, 24), art.frame(446, 84, GOLD, 27, 3)),
                 caption("WIN").at(0, 23), label("0", 46, GOLD, 400, member="font_last_win_value").at(0, -10))
    gamble = round_button("🎡‍🪙", "button", 8, PURPLE, 64)
    # The guide points 19 points left of the holder's parent.
    spin = group(layer(member="free_spin", size=(0, 0)).at(-19, 0)).at(535 + 19, -3)
    bar = sprite(painters.bar(WIDTH, BOTTOM_HEIGHT, ROYAL, False),
                 menu(round_button("info", "button", PAY_TABLE, PURPLE, 62, name="pay_table")).at(-638, -3),
                 bet(gems).at(-428, -3), win.at(130, -3), menu(gamble, member="menu_turntable_game").at(330, -3), spin,
                 member="game_spr_middle_bg")
    bar_layout(name, "game_screen_bottom_ui", "scale_down", bar, "bottom", {"xing": 0})


for suffix in ("", "_Diamond"):
    top_bar(f"Orchard_GameMainUp{suffix}", bool(suffix))
    bottom_bar(f"Orchard_GameMainDown{suffix}", bool(suffix))


def spin_word(name, *parts):
    art.layered(*SPIN_SIZE, *parts).named(f"Orchard_{name}.png")


with pack.folder("Common"):
    painters.spin_button(*SPIN_SIZE, GREEN).named("Orchard_spin_up.png")
    painters.spin_button(*SPIN_SIZE, darker(GREEN, 0.25)).named("Orchard_spin_down.png")
    # The small line under the button's word is lettered at HINT_SIZE, which a 4:3 window's bar, at some 0.75 of its
    # size, draws 14 pixels high: at 14 it came down to 10 there.
    for name, word, hint in (("spin", "SPIN", "HOLD FOR AUTO"), ("auto", "AUTO", "TAP MID-SPIN TO STOP")):
        spin_word(name, (art.words(220, 52, word, WHITE, 44), 0, 12),
                  (art.words(SPIN_SIZE[0] - 24, 24, hint, WHITE, HINT_SIZE), 0, -22))
    # The code writes the count at the button's left: "LEFT" follows it, and the kind of spins is the small line
    # below, as "HOLD FOR AUTO" is under SPIN, so that "1 LEFT" reads as well as "9 LEFT".
    for name, words in (("spin_free_words", "FREE SPINS"), ("spin_reward_words", "RESPINS")):
        spin_word(name, (art.words(120, 46, "LEFT", WHITE, 38), 44, 10),
                  (art.words(150, 24, words, WHITE, HINT_SIZE), 44, -22))
    art.glyph_strip(40, 64, "0123456789").named("Orchard_spin_free_num.png")

    for suffix, color in (("", TEAL), ("2", PINK)):
        art.well(*EXPERIENCE_SIZE, ROYAL, 17).named(f"Orchard_experience_bg{suffix}.png")
        art.layered(*EXPERIENCE_SIZE, art.bar(EXPERIENCE_SIZE[0] - 8, 26, color)).named(f"Orchard_experience{suffix}.png")
        art.blank(2, 2).named(f"Orchard_experience_mask{suffix}.png")
    painters.level_glint(40, 40).named("Orchard_star.png")
    # It starts 90 points left of the level's number: narrow enough to end clear of the star's points, which reach
    # 32 points from its middle and a tenth further as it pulses, and low enough to stay in the bar when the bar is
    # scaled for a narrow window, where its centre stands 16 points under the number's unscaled. Without the space
    # its words fill the pill's width: with it, they were drawn 7 points high on a 4:3 window.
    art.layered(51, 28, art.button(51, 28, PINK), (art.words(49, 24, "2×XP", WHITE), 0, 1)).named("Orchard_exptip.png")

    sparks = effects.burst("Orchard_bar_sparks.plist", count=60, speed=150, size=(34, 6))

glow = sprite(art.frame(SPIN_SIZE[0] + 24, SPIN_SIZE[1] + 24, GOLD, 57, 4, 12), blend="add")
layout("Orchard_spinEffcet", group(glow.play("idle", motion.flash(1.4))), {"idle": Timeline(loop=True)})
layout("Orchard_AddCoinParticle", group(particles(sparks)))
layout("Orchard_ExpTip", group(particles(sparks).at(31, 0)), {"start": 1.0}, "start")

coin = sprite(art.coin(22, 22)).play("start", motion.fade_out(0.3, 0.15), move=[(0, (0, 34), "in"), (0.4, (0, 6))])
layout("Orchard_PiggyCollectEffcet", group(coin), autoplay="start")
# The bars' badges letter their word at HINT_SIZE, which reads at 14 pixels where a 4:3 window draws the bars at some
# 0.75 of their size: at 15 and 16 they came down to 11 and 12 there.
BADGE = (70, 28)
full = sprite(art.button(*BADGE, RED), label("FULL", HINT_SIZE).at(0, 1)).at(0, -24).play("game", motion.pulse(1.0, 1.15))
layout("Orchard_PiggyFullEffcet", group(full), {"game": Timeline(loop=True)})

# It marks the MAX BET button itself, where the code puts it: a ring of light round the button and a badge on its
# corner, beside its words; both stay within the bar, clear of the bet beside it and of the reels' bottom row, whose
# wins still show.
ring = sprite(art.frame(MAX_BET_SIZE[0] + 16, MAX_BET_SIZE[1] + 16, GOLD, 30, 4, 6), blend="add")
badge = sprite(art.button(*BADGE, RED), label("NEW!", HINT_SIZE).at(0, 1), rotation=15).at(MAX_BET_SIZE[0] / 2 - 4, 28)
tip = group(ring.play("start", motion.flash(3.2, 4)), badge.play("start", motion.pop_in(), motion.pop_out(3.0)))
layout("Orchard_NewMaxBetTip", tip, autoplay="start")

notice = sprite(art.panel(104, 88, ROYAL, 14, 3), icon("📡", 34).at(0, 16), label("OFFLINE", 18).at(0, -20)).at(52, -52)
layout("Orchard_ReconnectTip", group(notice.play("start", motion.pop_in(), motion.pop_out(4.0))), autoplay="start")
