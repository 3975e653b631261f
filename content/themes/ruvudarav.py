"""Chili Rapids (RuvudArav): the ladder of rapid jackpots over the reels, the rapid symbols' looks, the pepper pick
that three scatters open, its reward, the popups of a ladder win and of spins added, and a round's result."""

import re

from content.catalogue import BY_KEY
from content.jackpots.link import free_spin_glow, free_spin_timelines
from content.jackpots.parts import amount_plate, celebration, tier_meter
from content.kit import *
from content.kit.colors import *
from content.machine.screen import machine_backdrop, machine_screen, title_plate
from content.machine.wins.pay_figures import GAME, game_numbers, words
from content.machine.wins.pay_tables import mixed_bars, pay_table, wild_leads
from content.reels.effects import reel_frame
from content.reels.symbols import Looks

MACHINE = BY_KEY["RuvudArav"]
METER = (124, 44)
LADDER_LETTERS = 19
TITLE_SIZE = (262, 70)
ITEM = (178, 200)
PEPPERS = {"Red": ("🌶️", RED), "Yellow": ("🌶️", GOLD), "Green": ("🫑", GREEN), "Orage": ("🌶️", ORANGE)}

looks = Looks(MACHINE)


def rapid_looks():
    looks.symbol("Socre_%s_Bonus", looks.bonus(ORANGE))
    looks.symbol("Socre_%s_Wild2", looks.wild(GOLD, "RAPID"))


def ladder_panel():
    """Five rows, from five rapid symbols to nine, beside the title; a row that the bet cannot win is masked."""
    width, height = METER
    rows = []
    for count in range(5, 10):
        # The row's words are labels of a size that the narrowest window, which draws the header at some 0.78 of its
        # size, still shows at 14 pixels or more, the row of nine's amount too: lettered into the pictures, the tab's
        # count and the mask's "BET UP" came down to 8 pixels there.
        value = label("0", LADDER_LETTERS, GOLD, width - 8, member=f"lab_jp_range_{count}")
        # It hides the value, which the bet cannot win, and leaves the row's tab above it readable.
        mask = sprite(art.layered(width, height + 18, (art.box(width - 2, height - 20, INK, 12), 0, -10)),
                      label("BET UP", LADDER_LETTERS, SILVER).at(0, -10), member=f"mask{count - 4}", visible=False, z=2)
        meter = group(tier_meter(f"{count} RAPID", value, width, height, ORANGE if count < 9 else RED, tab=0.62,
                                 name_size=LADDER_LETTERS), mask)
        rows.append(meter.play(f"jackPot{10 - count}", motion.pulse(0.4, 1.18, beats=3)))
    # The title at the left, then the ladder from five rapid symbols to nine, inside the narrowest window and
    # clear of the tournament panel at its top left corner.
    title = group(member="node_title").at(-304, 0)
    panel = layer(title, row(rows, spacing=6).at(155, 0), cls="RuvudAravJackPotLayer", size=(0, 0))
    layout("RuvudAravJackPotLayer", panel, {**{f"jackPot{n}": 1.3 for n in range(1, 6)}, "actionframe": 1.0})

    # The machine's own title on one line in the room left of the ladder, a chili at its end: broken over two, its
    # words read as two names.
    plate = group(title_plate(MACHINE, width=TITLE_SIZE[0], height=TITLE_SIZE[1], crest=False, mascot=False),
                  icon("🌶️", 50).at(-TITLE_SIZE[0] / 2 + 4, 20))
    plate.play("normal", motion.pulse(1.6, 1.06))
    layout("RuvudAravJackPotLayer2", group(plate), {"idleframe": 0, "normal": Timeline(1.6, loop=True)})


def jackpot_win():
    count = label("5", 60, GOLD, 120, member="lab_win_fs_times")
    collect = menu(button("COLLECT", "pressBtn", color=GREEN), member="menu")
    overlay("RuvudAravJackPotWinLayer",
            [heading("RAPID JACKPOT!", 72).at(0, 210),
             phrase(count, label("RAPID SYMBOLS", 40, CREAM, 380), spacing=16).at(0, 90),
             amount_plate(label("0", 80, GOLD, 620, member="lab_win_coin"), palette=MACHINE.palette).at(0, -40),
             collect.at(0, -190)],
            "RuvudAravJackPotWinLayer", centred=True, dim=200, opening="show", closing="remove",
            behind=celebration(["show", "idle"]))


def pepper(colour):
    glyph, color = PEPPERS[colour]
    face = sprite(art.layered(150, 150, art.glow(150, 150, color), art.emoji(112, 112, glyph)))
    face.play("actionframe", motion.bob(1.2, 10), motion.shake(1.2, 6))
    layout(f"RuvudAravLajiao{colour}", group(face),
           {"actionframe": Timeline(1.2, loop=True), "idleframe": 0})


def choice_items():
    """What the peppers hide: the scatter show, the doubling end, spins, and an end with spins."""
    width, height = ITEM
    faces = {1: ("🎺", "SCATTERS", BLUE, False), 2: ("🔥‍🌶️", "WINS x2", RED, False), 3: ("🌶️", "+{} SPINS", GREEN, True),
             4: ("🏁", "+{} & END", ORANGE, True)}
    for number, (glyph, caption, color, counted) in faces.items():
        card = sprite(art.card(width, height, MACHINE.palette), sprite(art.medal(110, 110, color)).at(0, 28),
                      icon(glyph, 76).at(0, 28))
        words = label(caption.format(""), 28, GOLD, width - 16).at(0, -58)
        if counted:
            words = phrase(label("+", 30, GOLD, 24), label("0", 34, GOLD, 44, member="lab_times"),
                           label("SPINS" if number == 3 else "& END", 26, GOLD, 100), spacing=4).at(0, -58)
        reveal = group(card, words)
        reveal.play("actionframe", motion.flip_up(0, 0.2), motion.pulse(0.6, 1.1))
        reveal.play("actionframe2", motion.flip_up(0, 0.2), opacity=[(0, 150)])
        layout(f"RuvudAravChoiceNode{number}",
               layer(sprite(art.blank(width, height), member="touch_layer"), reveal,
                     cls=f"RuvudAravChoiceNode{number}", size=(0, 0)),
               {"actionframe": 0.8, "actionframe2": 0.4})


# The pick's panel, and the ribbon that tells of the scatter show under it: the ribbon stands clear of the panel's rim
# and within the window, and its words on its face.
PANEL, PANEL_Y = (940, 576), -18
TIP, TIP_Y, TIP_PULSE = (640, 56), -342, 1.08
FOOT_Y = -272


def scatter_banner_words():
    return phrase(label("FREE SPINS SHOW", 30, WHITE, 300), label("1", 36, GOLD, 40, member="lab_rewarCount"),
                  label("SCATTERS", 30, WHITE, 160), spacing=8)


def pepper_pick():
    pitch = (ITEM[0] + 34, ITEM[1] + 18)
    spins = phrase(label("FREE SPINS", 34, CREAM, 220), label("5", 48, GOLD, 90, member="lab_fs"), spacing=10)
    times = phrase(label("WIN x", 34, CREAM, 120), label("1", 48, GOLD, 60, member="lab_winX2"), spacing=6)
    board = group(pick_grid(8, 4, pitch, member="nodeShow"), pick_grid(8, 4, pitch, member="choice_node", z=2))
    screen("RuvudAravBonusLayer",
           sprite(art.panel(*PANEL, MACHINE.palette)).at(0, PANEL_Y),
           heading("PICK A PEPPER", 56).at(0, 300),
           row(spins, times, spacing=80).at(0, 222),
           board.at(0, -36), group(member="node_lajiao").at(0, -36),
           group(member="node_rewardTip", z=3).at(0, TIP_Y),
           label("THE FLAG OR x2 ENDS THE PICK", 28, CREAM, 700).at(0, FOOT_Y),
           cls="RuvudAravBonusLayer", palette=MACHINE.palette, scenery=machine_scenery(MACHINE))

    banner_face = sprite(art.ribbon(*TIP, BLUE), scatter_banner_words())
    banner_face.play("actionframe", motion.pop_in(), motion.pulse(0.6, TIP_PULSE))
    layout("RapidBonusLayerTitle", layer(banner_face, cls="RapidBonusLayerTitle", size=(0, 0)), {"actionframe": 0.9})


def reward():
    # The count follows its caption, so that it reads right for one spin as for many.
    lines = {"spins": phrase(label("FREE SPINS", 52, CREAM, 380), label("0", 72, GOLD, 120, member="lab_fsCount"),
                             spacing=14),
             "double": phrase(label("WINS x", 44, CREAM, 200), label("2", 56, GOLD, 60, member="lab_winMultip"),
                              spacing=6),
             "scatter": phrase(label("SHOWS", 40, CREAM, 160), label("2", 52, GOLD, 50, member="lab_scatter"),
                               label("SCATTERS ON A LINE", 36, CREAM, 380), spacing=8)}
    # Which lines each timeline shows: the spins always; the doubling and the scatter show as won.
    shows = {1: (), 2: ("double",), 3: ("scatter",), 4: ("scatter", "double"), 5: ("double",), 6: ("scatter", "double")}
    nodes = []
    for y, (name, node) in zip((60, -20, -90), lines.items()):
        node = group(node).at(0, y)
        for number, shown in shows.items():
            node.play(f"idle{number}", motion.shown(name == "spins" or name in shown))
        nodes.append(node)
    layout("RapidBonusRewardfont", layer(*nodes, cls="RapidBonusRewardfont", size=(0, 0)),
           {f"idle{number}": 0 for number in shows})

    start = menu(button("START", "pressBtn", color=GREEN), member="menu")
    overlay("RapidBonusReward", [heading("YOU WON", 64).at(0, 200), group(member="node_first").at(0, 30),
                                 start.at(0, -190)],
            "RapidBonusReward", centred=True, dim=200, closing="end", behind=celebration(["start", "idle"]))


def free_spins_added():
    collect = menu(button("COLLECT", "pressBtn", color=GREEN), member="menu")
    overlay("RuvudAravWinFreeSpin",
            [heading("MORE FREE SPINS", 64).at(0, 150),
             phrase(label("+", 80, GOLD, 60), label("0", 96, GOLD, 160, member="lab_win_fs_times"), spacing=4)
             .at(0, 20),
             collect.at(0, -140)],
            "RuvudAravWinFreeSpin", centred=True, dim=190, opening="star", closing="end")


def free_spins_over():
    collect = menu(button("COLLECT", "pressBtn", color=GREEN), member="menu")
    overlay("RuvudAravFreeSpinOver",
            [heading("FREE SPINS OVER", 64).at(0, 220),
             phrase(label("0", 48, GOLD, 100, member="lab_win_fs_times"), label("FREE SPINS PLAYED", 36, CREAM, 380),
                    spacing=12).at(0, 110),
             amount_plate(label("0", 80, GOLD, 620, member="lab_win_coin"), palette=MACHINE.palette).at(0, -20),
             collect.at(0, -180)],
            "RuvudAravFreeSpinOver", centred=True, dim=205, opening="star", closing="end",
            behind=celebration(["star", "idle"]))


# Free spins light the cabinet in a glow of their own ("changeBlue"), and the base game puts it out ("changeRed").
FREE_LOOK = ("changeBlue",), ("changeRed",)
machine_screen(MACHINE, header=group(member="jackpotNode"), behind=[free_spin_glow(MACHINE, *FREE_LOOK)],
               timelines=free_spin_timelines(*FREE_LOOK))
# The backdrop turns with the cabinet: to its night with the free spins' look, back with the base game's, and at
# once to the day with the look that the machine opens in ("idleRed").
machine_backdrop(MACHINE, fades=FREE_LOOK, holds=(("freespin", "free"), ("normal", "idleRed")))
with MACHINE.folder():
    rapid_looks()
    ladder_panel()
    jackpot_win()
    for colour in PEPPERS:
        pepper(colour)
    choice_items()
    pepper_pick()
    reward()
    free_spins_added()
    free_spins_over()


def pick_spins():
    """The free spins that the pepper pick starts at, and the most that its peppers add: every pepper of spins, then
    the ending pepper that gives the most, as the pick's rules deal them."""
    deal = (GAME / "themes/ruvudarav/RuvudAravPickRules.cpp").read_text()
    endings = [int(value) for value in re.findall(r"\d+", re.search(r"kEndingValues\{([^}]*)\}", deal)[1])]
    base, = game_numbers("themes/ruvudarav/RuvudAravRules.h", "kPickBaseSpins")
    return base, sum(game_numbers("themes/ruvudarav/RuvudAravPickRules.cpp", "kFreeSpinSpins")) + max(endings)


base_spins, most_added = pick_spins()
pay_table(MACHINE, [
    (looks.wild(GOLD, "RAPID"), "Wilds are rapid symbols: five to nine on the reels win the jackpot of their count. "
                                "Seven to nine need a higher bet."),
    mixed_bars(looks, "themes/ruvudarav/RuvudAravRules.h", "kRuvudAravBars"),
    wild_leads(looks)],
    free_spins=[(looks.scatter(), "Three scatters pay a total bet and open the pepper pick: pick peppers for free "
                                  "spins, scatters on a line, and an end with more spins or with every win doubled."),
                (looks.scatter(), f"The pick starts at {words(base_spins)} free spins, and its peppers add up to "
                                  f"{words(most_added)} more. In free spins three scatters win the pick's spins again.")])
with MACHINE.folder():
    reel_frame(f"Socre_{MACHINE.key}_FastRoll")
