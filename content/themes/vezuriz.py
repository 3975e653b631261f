"""Koi Lanterns (Vezuriz): the lantern cell of the free spins, whose symbol spreads and turns wild, its wild of 2,
and the lantern pick: eighteen lanterns, three of each of six kinds, and the table where each kind is collected."""

from content.bonus.frame import hint, in_rows, markers, on_machine
from content.catalogue import BY_KEY
from content.kit import *
from content.machine import painters
from content.machine.screen import NIGHT, REELS_Y, machine_backdrop, machine_screen
from content.machine.wins.pay_figures import most_drawn
from content.machine.wins.pay_tables import pay_table
from content.reels.symbols import Looks

MACHINE = BY_KEY["Vezuriz"]
looks = Looks(MACHINE)

# The six kinds of the pick, in order, with the multipliers that the game writes on their labels.
KINDS = ("🐠", "🪷", "🎏", "🧧", "🪔", "🎐")
KIND_COLORS = (ORANGE, PINK, RED, GOLD, TEAL, PURPLE)
BRIGHT = ("Vezuriz_goldfish_00", "Vezuriz_lotus_00", "Vezuriz_fangdeng1", "Vezuriz_chun", "Vezuriz_light",
          "Vezuriz_kongming")
DARK = ("Vezuriz_goldfishHSB0", "Vezuriz_lotusHSB0", "Vezuriz_fangdengHSB0", "Vezuriz_chunHSB0", "Vezuriz_lightHSB0",
        "Vezuriz_kongmingHSB0")
LANTERN = 118  # A board lantern.
MARK = 50  # A picture of the kind table.
KIND_TABLE_AT = 262  # The kind table's middle, from the left of the widest window, a little clear of the board.
REVEAL = 0.5  # A lantern shows its kind this long after the tap, as its cover flies off.
CURTAIN = 1.0
RESULT = 0.6


def lantern_cell():
    """The frame over the top cell of the middle reel, lit through free spins."""
    width, height = MACHINE.cell_size
    y = REELS_Y + (MACHINE.rows - 1) / 2 * height
    glow = sprite(art.glow(width + 40, height + 40, GOLD, 1.4), blend="add").play("idle", motion.blink(1.2, 120, 255))
    rim = sprite(art.frame(width + 6, height + 6, GOLD, 14, 6, 8))
    with MACHINE.folder():
        layout("Vezuriz_fix_frame", group(glow, rim), {"idle": Timeline(1.2, loop=True)}, autoplay="idle")
    return nested("Vezuriz_fix_frame", member="fix_frame", visible=False, extent=(width, height)).at(0, y)


def night_lanterns():
    """Lanterns rise over the backdrop while the lantern cell is lit ("wildzhuangtai"), and go ("removeAll")."""
    floats = [icon("🏮", size).at(x, y).play("wildzhuangtai", motion.bob(3 + index % 3, 14))
              for index, (x, y, size) in enumerate(((-600, 250, 70), (-470, 150, 50), (520, 260, 64), (610, 120, 46),
                                                    (-640, -60, 54), (640, -120, 58)))]
    sky = group(sprite(art.box(*art.SCREEN, NIGHT.dark, 0, 0.35)), floats, visible=False)
    sky.play("wildzhuangtai", motion.shown(), motion.fade_in(0, 0.6))
    sky.play("removeAll", motion.fade_out(0, 0.6), visible=[(0, True), (0.6, False)])
    return sky


def multiplier_wild():
    wild = sprite(looks.wild(GOLD, "x2")).play("actionframe1", motion.pop_in(0, 0.3), motion.pulse(0.6, 1.12, 1))
    looks.symbol("Socre_%s_Wild2", wild, timelines={"actionframe1": 1.0})


def pictures():
    """The kinds' pictures, which the game sets by name: on the board, in the kind table and on the result."""
    for number, (glyph, color) in enumerate(zip(KINDS, KIND_COLORS), 1):
        art.layered(LANTERN, LANTERN, art.medal(LANTERN, LANTERN, color, GOLD),
                    art.emoji(LANTERN * 0.62, LANTERN * 0.62, glyph)).named(f"Vezuriz_xyx{number}.png")
        art.layered(LANTERN, LANTERN, art.medal(LANTERN, LANTERN, darker(SILVER, 0.5), SILVER),
                    art.emoji(LANTERN * 0.62, LANTERN * 0.62, glyph)).named(f"Vezuriz_xyxh{number}.png")
        art.layered(MARK, MARK, art.glow(MARK, MARK, color, 1.4),
                    art.emoji(MARK * 0.8, MARK * 0.8, glyph)).named(f"{BRIGHT[number - 1]}.png")
        art.layered(MARK, MARK, art.medal(MARK, MARK, INK, darker(SILVER, 0.4)),
                    art.emoji(MARK * 0.6, MARK * 0.6, glyph)).named(f"{DARK[number - 1]}.png")


def board_lantern():
    """One covered lantern: its cover flies off on a pick ("actionframe") or at the end ("actionframe1"), and
    sways now and then ("actionframe2")."""
    picked, passed, sway = "actionframe", "actionframe1", "actionframe2"
    cover = sprite(art.layered(LANTERN, LANTERN + 20, art.glow(LANTERN, LANTERN + 20, ORANGE, 1.6),
                               art.emoji(LANTERN * 0.8, LANTERN * 0.8, "🏮")))
    cover.play(sway, motion.shake(0.8, 6)).play([picked, passed], motion.pulse(REVEAL * 0.6, 1.15),
                                                 motion.fade_out(REVEAL * 0.6, REVEAL * 0.4))
    face = sprite("Vezuriz_xyx1.png", member="sprite_change", extent=(LANTERN, LANTERN), visible=False)
    face.play(picked, visible=[(0, False), (REVEAL, True)], **motion.pop_in(REVEAL, 0.3))
    grey = sprite("Vezuriz_xyxh1.png", member="sprite_hui", extent=(LANTERN, LANTERN), visible=False, opacity=190)
    grey.play(passed, visible=[(0, False), (REVEAL, True)], **motion.pop_in(REVEAL, 0.3))
    layout("VezurizReward", layer(sprite(art.blank(LANTERN, LANTERN + 20), member="touchSp"), cover, face, grey,
                                  cls="VezurizReward", size=(0, 0)),
           {picked: 1.0, passed: 1.0, sway: 0.8})


def kind_row():
    """The three lanterns of a kind: dark until each is found, then bright."""
    places = [(-MARK - 8) + index * (MARK + 8) for index in range(3)]
    dark = [sprite(DARK[0] + ".png", member=f"Vezuriz_antu_{index}", extent=(MARK, MARK)).at(x, 0)
            for index, x in enumerate(places)]
    bright = []
    for index, x in enumerate(places):
        lit = sprite(BRIGHT[0] + ".png", member=f"Vezuriz_liangtu_{index}", extent=(MARK, MARK), visible=False).at(x, 0)
        for found in range(index + 1, 4):
            lit.play(f"actionframe{found}", motion.shown())
        lit.play(f"actionframe{index + 1}", motion.pop_in(0, 0.3))
        lit.play("idleframe", motion.shown(False))
        bright.append(lit)
    flare = sprite(art.glow(3 * MARK + 40, MARK + 30, GOLD, 1.2), blend="add", visible=False)
    flare.play("actionframe3", visible=[(0, True), (0.9, False)], **motion.blink(0.9, 60, 255, 3))
    timelines = {"idleframe": 0, "actionframe1": 0.5, "actionframe2": 0.5, "actionframe3": 0.9}
    layout("Socre_Vezuriz_liandian", group(flare, dark, bright, cls="Vezuriz_symbol"), timelines)


def kind_table():
    """Where each kind is collected, with its multiplier: the trackers stand at the "Vezuriz_bottom_%d" marks."""
    rows = []
    for kind in range(len(KINDS)):
        plate = sprite(art.panel(300, 70, MACHINE.palette, 20, 4))
        rows.append(group(plate, group(member=f"Vezuriz_bottom_{kind}").at(-50, 0),
                          label(f"X{3}", 34, GOLD, 80, member=f"Vezuriz_lable_{kind}").at(100, 0)))
    return column(rows, spacing=8)


def curtain():
    """Two red curtains that open as the game starts ("zhisheng")."""
    halves = [sprite(art.box(700, 800, darker(RED, 0.2), 0)).at(side * 350, 0)
              .play("zhisheng", move=[(0, (0, 0), "in"), (CURTAIN, (side * 720, 0))]) for side in (-1, 1)]
    tassels = icon("🏮", 110).at(0, 240).play("zhisheng", motion.fade_out(0, CURTAIN * 0.5))
    layout("Vezuriz_menlian", group(halves, tassels), {"zhisheng": CURTAIN})
    return nested("Vezuriz_menlian", member="menlian", extent=art.SCREEN)


def result_panel():
    """Total bet × multiplier = win, with the kind that won, brought in by "yuzhou1"."""
    figures = row([column(label(caption, 28), amount(member, size=40, width=250, symbol=None, palette=MACHINE.palette),
                          spacing=4)
                   for caption, member in (("TOTAL BET", "Vezuriz_bet"), ("MULTIPLIER", "Vezuriz_mul"),
                                           ("WIN", "Vezuriz_win"))], spacing=24)
    kinds = row([sprite(BRIGHT[0] + ".png", member=f"Vezuriz_jiesuan_{index}", extent=(MARK, MARK))
                 for index in range(len(KINDS))], spacing=18)
    wheels = badge("lab_wheelnum", "0").set(member="spr_multi").at(120, 34)
    # MULTIPLY on the left and COLLECT on the right, as on every other result of a win.
    choices = menu(spread([button("MULTIPLY", "increase", color=BLUE, size=(250, 80), children=[wheels]),
                           button("COLLECT", "button", color=GREEN, size=(250, 80))], 60),
                   member="menu_btn")
    panel = group(shade(170), sprite(art.panel(880, 430, MACHINE.palette, 36, 6)),
                  heading("THE LANTERNS PAY", 44).at(0, 170), kinds.at(0, 90), figures.at(0, -20), choices.at(0, -140),
                  visible=False)
    return panel.play("yuzhou1", motion.shown(), motion.pop_in(0, RESULT))


def bonus_game():
    effects.trail("Vezuriz_bonus.plist", GOLD, count=80)
    effects.sparkles("Vezuriz_xing.plist", CREAM, area=(1300, 700), count=40)
    board = group(markers(in_rows(18, 6, (122, 150)), "choiceSymbolNode"), member="scale_node").at(160, -10)
    base = group(sprite(art.card(800, 500, MACHINE.palette, 30)), member="scale_node_di").at(160, -10)
    # The game narrows the table with the window and leaves its place alone: it stands at its share of the width, as
    # far left of the board as the board shrinks towards it, where at a fixed place it lay on a 4:3 window's edge.
    table = group(kind_table(), member="scale_node_x").set(pos=(100 * KIND_TABLE_AT / art.SCREEN[0], 50), pos_percent=True,
                                                          offset=(0, -10))
    title = heading("FIND THREE OF A KIND", 40).at(0, 330)
    advice = hint("Pick lanterns until three of one kind are found: the kind's multiplier times your bet wins.")
    screen("BonusGameVezuriz", base, board, table, title, advice, group(member="Vezuriz_xing"), curtain(),
           result_panel(), cls="VezurizBonusLayer", palette=MACHINE.palette, scenery=machine_scenery(MACHINE),
           timelines={"zhisheng": CURTAIN, "yuzhou1": RESULT})


machine_screen(MACHINE, extras=[lantern_cell()])
machine_backdrop(MACHINE, extras=[night_lanterns()])
with MACHINE.folder():
    multiplier_wild()
with on_machine("Vezuriz"):
    pictures()
    board_lantern()
    kind_row()
    bonus_game()
pay_table(MACHINE, [
    (looks.wild(), f"In free spins the lantern on the middle reel spreads its symbol to up to "
                   f"{most_drawn(MACHINE, 'random_change_symbol_prob')} more cells, and every cell of it "
                   "turns wild. A wild lantern spreads wilds that double every line they are on."),
    (looks.bonus(), "Three bonus symbols on a line start the bonus game, FIND THREE OF A KIND: pick lanterns until "
                    "three of one kind are found, which ends it and wins that kind's multiplier times your bet."),
])

# Its middle reel alone is dressed for free spins.
reel_width, cell_height = MACHINE.cell_size
with MACHINE.folder():
    for name, palette in (("vezuriz_bgbantou.png", MACHINE.palette), ("vezuriz_bgbantou0.png", NIGHT)):
        painters.reel(reel_width, MACHINE.rows * cell_height, palette).named(name)
