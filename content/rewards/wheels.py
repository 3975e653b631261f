"""The three prize wheels, the bonus wheel's screen and the gamble. Segment i wins at a rotation of +i steps."""

from content.kit import *

from .parts import GLYPHS, PRIVILEGES, anchored, dialog, only_in, picture_button

SMALL_WHEEL = 500
POPUP_SEGMENTS = 20
FIVE_COLORS = (RED, BLUE, ORANGE, PURPLE, GREEN)
# The daily bonus turns in the lobby's own colours, the royal purple and gold of its panels and frames with a rose
# between them, in a rim banded in deep purple under its bulbs, where it turned the five colours of every wheel.
LOBBY_COLORS = (ROYAL.mid, (214, 150, 30), lighter(ROYAL.mid, 0.18), (196, 46, 128))
LOBBY_BAND = darker(ROYAL.mid, 0.45)


def prize_wheel(faces, size, colors, **keys):
    made = wheel(faces, "node_roulette", size, colors, clockwise=False, **keys)
    made.find("pointer").set(member="spr_point")
    return made


def popup_wheel(name, cls, member, label_of, *more, dressed=False, colors=FIVE_COLORS, band=None):
    """Twenty segments around a spin button; a wheel that may be `dressed` in a machine's look holds the places for
    its face and rim."""
    spin = hit_box((136, 136), sprite(art.medal(136, 136, GREEN)), label("SPIN", 36), callback="spinMenuCall", tag=1)
    faces = [group(label_of(index).set(rotation=-90)) for index in range(POPUP_SEGMENTS)]
    layout(name, anchored(prize_wheel(faces, SMALL_WHEEL, colors, hub=None, dressed=dressed, band=band).set(member=member),
                          more, menu(spin, member="menu"), cls=cls), {"roll": 0, "choose": 0})


popup_wheel("Orchard_DailyBonusRoulette", "DailyBonusRoulette", "node_daily",
            lambda index: label("", 44, width=140, member=f"lab_coin{index}"), group(member="node_choose"),
            colors=LOBBY_COLORS, band=LOBBY_BAND)
# The wheel that multiplies a big win, which the machine's own win dresses in the machine's look.
popup_wheel("Orchard_BonusRoulette", "BonusRoulette", "node_bigwin",
            lambda index: group(label("×", 26).at(-34, 0),
                                label("", 32, width=60, member=f"lab_bigwin{index}", align="left").at(-22, 0)),
            dressed=True)

for name, cls, color in (("Orchard_BonusRouletteChoose", "roulette_choose_layer", CREAM),
                         ("BonusRouletteJackpot", "roulette_choose_jackpot_layer", GOLD)):
    light = sprite(art.frame(78, 138, color, 22, 4, 10)).at(0, 166).play(["bonus", "daily_bonus"], motion.blink(1.6, beats=4))
    layout(name, anchored(light, cls=cls))

# The wheel that gems turn.

art.coin(56, 56).named("roulette_coin.png")
art.gem(58).named("zuanshi.png")
art.words(70, 44, "VIP", GOLD).named("roulette_font_vip.png")
for privilege, words in (("respin", "RESPIN\n30 MIN"), ("double", "2× XP\n30 MIN"), ("wheel", "WHEEL\n+1")):
    art.layered(104, 130, (art.words(100, 58, words, WHITE), 0, 34), (art.emoji(54, 54, GLYPHS[privilege]), 0, -32)).named(
        f"roulette_font_{privilege}.png")

layout("MultipFunctionRolutette", anchored(prize_wheel(
    [group(label("", 38, width=104, member=f"lab_num{index}").at(0, 34),
           sprite("roulette_coin.png", member=f"spr_picture{index}").at(0, -26),
           sprite("roulette_font_wheel.png", member=f"spr_rotary{index}")) for index in range(12)],
    680, RAINBOW), cls="MultipFunctionRolutette"), {"roll": 0, "choose": 0})

effects.trail("star_biubiu.plist")
effects.sparkles("star_down.plist", area=(36, 8), count=10)
# It bursts where a prize lands, a balance or a boost's time: a ring of small sparks that flies out from the figures at
# once, so that the new figure reads through it.
collect = effects.burst("wheel_collect.plist", count=48, duration=0.08, life=0.45, speed=300, size=(22, 4))
layout("Orchard_RolutetteCollectEffect", group(particles(collect)), {"start": 1.1}, "start")

art.box(30, 300, GOLD, 15).named("roulette_vip_experience.png")
for number, height in ((2, 40), (3, 28), (4, 16)):
    art.pointer(30, height, GOLD).named(f"roulette_vip_experience{number}.png")


def vip_card(card, level, y):
    return group(sprite("vipcard_0.png", member=card), label("", 22, member=level, visible=False)).at(0, y)


layout("RouletteVipProgress", anchored(sprite(art.well(42, 312, ROYAL, 21)), group(member="node_progress").at(0, -150),
                                       vip_card("spr_nowvipcard", "lab_currvip", -208),
                                       vip_card("spr_nextvipcard", "lab_hightvip", 208), cls="RouletteVipProgress"))

BACK_SIZE = (150, 60)
picture_button("roulette_back_game_btn_{}.png", "GAME", BLUE, BACK_SIZE)


def privilege_card(privilege, member):
    return group(sprite(art.card(230, 96)), icon(GLYPHS[privilege], 44).at(-82, -12),
                 label(PRIVILEGES[privilege], 20, CREAM, 206).at(0, 27), label("", 32, GOLD, 150, member=member).at(28, -14))


def wheel_screen(name, bar_x, wheel_x, panel_x):
    """The three columns stand at these percentages of the width."""
    def stand(node, x):
        return node.set(pos=(x, 45), pos_percent=True)

    spin = button(column(label("SPIN", 46), row(sprite(art.gem(30)), label("4", 28), spacing=6), spacing=0), "button", 1,
                  size=(230, 112))
    # The balances head the right-hand column, clear of the daily challenge's toast, which drops in over the top
    # edge's middle and rests there while the coins count its reward up.
    coins = amount(None, "", 30, 230).add(label("", 56, GOLD, 270, member="lab_coins", scale=0.6).at(18, 0))
    gems = amount("lab_diamond", "", 30, 230, "gem", WHITE)
    panel = group(coins.at(0, 332), gems.at(0, 279),
                  privilege_card("respin", "lab_respin").at(0, 200), privilege_card("double", "lab_double_exp").at(0, 92),
                  privilege_card("wheel", "lab_multip").at(0, -16),
                  menu(button("WHAT ARE THESE?", "button", 2, BLUE, (230, 48)), member="menu_info").at(0, -104),
                  menu(spin, member="menu_spin").at(0, -216), member="right_node")
    back = hit_box(BACK_SIZE, callback="button", tag=3, **picture_button("roulette_back_btn_{}.png", "LOBBY", BLUE, BACK_SIZE))
    vip = button("VIP", "button", 4, PURPLE, (110, 48)).set(pos=(bar_x, 0), pos_percent=True, offset=(0, 44))
    # The first visit's gift: the words say it is a welcome, not what a spin has won, before it flies to the gems.
    gift = sprite(art.gem(170), label("+20", 54).at(0, -10), label("WELCOME GIFT", 40, GOLD).at(0, 118),
                  member="spr_movediamond")
    screen(name, stand(group(member="roulette_Node"), wheel_x), stand(group(member="progressNode"), bar_x), stand(panel, panel_x),
           menu(back.pin("top-left", 96, -46), vip, member="menu", size=(100, 100), size_percent=True).pin("bottom-left"),
           only_in(gift, "diamond_move").play("diamond_move", motion.pop_in()).set(z=200),
           cls="MultipRotaryLayer", glyphs=("🎡‍🪙", "💎", "⭐"),
           timelines={"default": 0, "diamond_move": Timeline(1.6, calls={1.0: "diamond_move_callback"})})


wheel_screen("MultipRotaryLayer", 12, 46, 84)
wheel_screen("MultipRotaryLayer_ipad", 7, 44.5, 87)

EXPLANATIONS = {"respin": "While it runs, a round of free spins can be played again.",
                "double": "While it runs, every spin earns twice the experience.",
                "wheel": "Spin it after a big win to multiply the win by up to 10."}
dialog("Orchard_RouletteTip", "RouletteTip", "PRIVILEGES", [
    row(icon(GLYPHS[privilege], 84), column(label(PRIVILEGES[privilege], 30, GOLD), text(words, 24, width=460), spacing=4))
    for privilege, words in EXPLANATIONS.items()], "menu_btn", [button("OK", "button")])

# The panel of the privileges, on a machine's right edge.

for privilege, caption in PRIVILEGES.items():
    for suffix, color in (("", GOLD), ("2", (130, 124, 150))):
        art.words(190, 24, caption, color, 20).named(f"Orchard_privilege_font_{privilege}{suffix}.png")

# The fold button stands low at the window's right edge, clear of what machines stand at the middle of that edge
# (a free spins' ladder beside the frame) and above the bottom bar; its panel folds out above it, and the button stays
# where it is, clear of the reels, which it reached when it went out with the panel.
FOLD_BUTTON_DROP, PANEL_RISE = 241, 184
panel = group(
    boxed([column(sprite(f"Orchard_privilege_font_{privilege}.png", extent=(190, 24), member=picture),
                  label("", 30, width=170, member=value), spacing=2)
           for privilege, picture, value in (("respin", "spr_respintime", "lab_respintime"),
                                             ("double", "spr_doubletime", "lab_doubletime"),
                                             ("wheel", "spr_multip", "lab_multipnum"))],
          menu(round_button("info", "buttonInfo", size=44), member="menu_btnInfo"), style=art.panel,
          size=(236, 296)).at(118, PANEL_RISE))
panel.play("ShowAnima", motion.slide_out(-236, 0)).play("HideAnima", motion.slide_in(-236, 0))
drawer = group(panel, menu(round_button("⚡", "button", color=PURPLE, size=56), member="menu_btn").at(-30, 0))
layout("Orchard_SpecialPrivilegeLayer", anchored(drawer.at(0, -FOLD_BUTTON_DROP), cls="SpecialPrivilegeLayer"))


def gamble():
    suits = wheel([icon(suit, 60) for suit in ["♠️", "♦️", "♣️", "♥️"] * 3], "rotary_table", 500, (SILVER, (255, 206, 200)),
                  clockwise=False, hub="🃏")
    turning = suits.find("rotary_table")
    # Sector 0 spans the rotations from 0 to 30 degrees.
    turning.children = [group(turning.children, rotation=-15)]
    suits.find("pointer").set(member="pointer")

    def bet(caption, prize_member, choices):
        return boxed(row(label(caption, 26, CREAM), label("", 30, GOLD, 190, member=prize_member)), choices, size=(430, 160))

    by_suit = menu(spread([round_button(suit, "four_btn", tag, SILVER, 80)
                           for tag, suit in enumerate(["♠️", "♥️", "♦️", "♣️"], 1)]), member="menu_3")
    by_color = buttons("menu_2", "two_btn", {1: ("BLACK", (70, 66, 88)), 2: ("RED", RED)}, spacing=6)
    bets = column(amount("you_win_label", width=430).set(member="win_coin_bg"), bet("COLOUR ×2", "two_win_label", by_color),
                  bet("SUIT ×4", "four_win_label", by_suit), buttons("menu_1", "button", {1: "COLLECT"}))
    retry = window("TRY AGAIN?", [text("Get your stake back for"), amount("label_use_diamond", width=220, symbol="gem"),
                                  buttons("menu_retry", "button", {2: "NO THANKS", 3: "TRY AGAIN"})])
    screen("DoubleGameScreen", heading("DOUBLE UP").at(0, 310), suits.at(-240, -40), bets.at(270, -40),
           only_in(group(shade(), retry.play("appear", motion.pop_in())), "appear"), cls="lunpan_scene", palette=FOREST,
           glyphs=("♠️", "♥️"), timelines={"disappear": 0})


gamble()
