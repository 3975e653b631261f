"""Thunder Coins (ViziRirid): coins that lock for a round of respins under four live jackpots."""

from content.catalogue import BY_KEY
from content.common.sounds import name_sound
from content.freespins.themed import banners, respin_result
from content.jackpots.link import (BOARD_HEIGHT, BOARD_MARGIN, GRAND_LOCK, GRAND_TAG, MAJOR_LOCK, PANEL_TAG,
                                   PILL_WIDTH, TITLE_HEIGHT, TITLED_POOL, counter_sides, free_spin_sides,
                                   lightning_bolts, lock_prompt_item, lock_wave, side_pool)
from content.jackpots.parts import TIERS
from content.jackpots.popups import tiered_popup
from content.kit import *
from content.machine.screen import header_board, machine_screen, title_plate
from content.reels.effects import reel_frame
from content.reels.symbols import JACKPOTS, Looks
from content.machine.wins.pay_tables import link_notes, pay_table, tall_wilds

MACHINE = BY_KEY["ViziRirid"]
BOLT_LENGTH, LONG_BOLT_LENGTH = 230, 430
# Thunder strikes the reels as the free spins' banner closes on a new round.
name_sound("viziririd_freespinlightdown_effect.mp3", "boom")


POOL_SIZE = TITLED_POOL  # As the family's other titled pools stand.
TITLE_SIZE = 440, 88


def jackpot_panel():
    """The machine's title between its pools, the Grand over the Major on its left and the Minor over the Mini on
    its right: the labels tagged 102 (the Grand) to 105 (the Mini) of the panel 106, with a padlock over the Grand
    and the Major (107, 108) for the screen to show, "locked" and "unlocked"."""
    x = TITLE_SIZE[0] / 2 + 8 + POOL_SIZE[0] / 2
    y = POOL_SIZE[1] / 2 + 2
    places = [(-x, y), (-x, -y), (x, y), (x, -y)]
    nodes = []
    for index, (tier, (px, py)) in enumerate(zip(reversed(TIERS), places)):
        plate, number = side_pool(tier, GRAND_TAG + index, *POOL_SIZE)
        nodes += [plate.at(px, py), number.at(px + PILL_WIDTH / 2 + 2, py)]
    marks = [group(icon("🔒", 30), tag=tag, visible=False).at(-x - POOL_SIZE[0] / 2 - 4, py)
             for tag, (_, py) in ((GRAND_LOCK, places[0]), (MAJOR_LOCK, places[1]))]
    panel = group(*nodes, *marks)
    for name in ("locked", "unlocked"):
        panel.play(name, motion.pulse(0.6, 1.03))
    name = f"Socre_{MACHINE.key}_Pools"
    with MACHINE.folder():
        layout(name, panel)
    # On one line, in letters that read at a glance between the pools, as the family's other titles stand, on the
    # family's board.
    header = group(title_plate(MACHINE, height=TITLE_HEIGHT, crest=False, mascot=True, widest=TITLE_SIZE[0]),
                   group(nested(name, tag=PANEL_TAG), member="jackpotLayer"))
    header.stand = header_board(MACHINE, 2 * (x + POOL_SIZE[0] / 2) + BOARD_MARGIN, BOARD_HEIGHT)
    return header


def jackpot_locks():
    """The prompt that a tier opened or closed, read into "jackpotLayer" under the pools, and the wave."""
    with MACHINE.folder():
        layout(f"Socre_{MACHINE.key}_Lefbar", group(lock_prompt_item(MACHINE).at(0, -78)))
    lock_wave(MACHINE)


def respin_bar():
    """The round's bar in "winMoney": the respins left and the running win, either side of the title in the pools'
    place."""
    parts = counter_sides(lambda width, height: art.box(width, height, darker(MACHINE.palette.dark, 0.5), 20))
    for part in parts:
        part.play(["actionframe", "actionframeover", "winshow"], motion.pulse(0.4, 1.06))
    with MACHINE.folder():
        layout(f"Socre_{MACHINE.key}_ReSpinBar", group(*parts))


def round_pictures():
    """The banner that opens a round, the dark tile under a locked coin, the trail of a coin's value to the bar, and
    the tall wild."""
    looks = Looks(MACHINE)
    with MACHINE.folder():
        layout(f"Socre_{MACHINE.key}_Special_Black",
               group(sprite(art.box(looks.width - 8, looks.height - 8, darker(MACHINE.palette.dark, 0.5), 18),
                            opacity=200)), {"idleframe": 0})
        # Also the reels' second special: the screen plays its child 135, shown only while it opens a round.
        beams = sprite(art.rays(360, 360, GOLD, 12), scale=2.2, blend="add").play("actionframestart",
                                                                                 motion.turn(2.0, 40))
        # The rule stands on a plate of its own, so that it reads over the coins that opened the round.
        rule = boxed(label("3 RESPINS - EVERY NEW COIN RESETS THEM", 30, CREAM), style=art.panel, padding=14)
        words = column(rule, icon(MACHINE.bonus, 160),
                       heading("THUNDER RESPINS", 64, GOLD), spacing=12)
        start = group(beams, words, tag=135, visible=False)
        # The screen turns it to its close two seconds after it opens, and takes it away a second later.
        start.play("actionframestart", motion.shown(), motion.pop_in())
        start.play("actionframeover", motion.pop_out(0.8))
        layout(f"Socre_{MACHINE.key}_BonusStart", group(start),
               {"actionframestart": 2.0, "actionframeover": 1.0, "idleframe": 0})
        effects.trail("winMoneyParticle.plist", GOLD, count=90, life=0.5)
        # The bolt from the bar to a pool's label, and the long one from the middle reels to the bar.
        lightning_bolts(MACHINE, (("Shandian1", BOLT_LENGTH), ("Shandian", LONG_BOLT_LENGTH)))
    free_spin_sides(MACHINE, MACHINE.palette.dark)
    # The screen lays it over a reel of three wilds with "actionframestart": it pops up over them as the other
    # link machines' tall wilds do by their "actionframe2".
    looks.covering("Socre_%s_Wild3", 3, copies={"actionframestart": "actionframe2"})


# What a coin of a round does: it locks with a punch, rests once the round's banner goes, swells as the count-up
# takes its value, and beats as the round ends.
ROUND_MOVES = {"actioninframe": motion.pulse(0.5, 1.2), "idleinframe": {}, "overframe": motion.pulse(1.0, 1.15),
               "auto": motion.pulse(0.8, 1.08, 2)}


def coins():
    """Thunder Coins' value coins: gold, in a bronze ring, a bolt over the value."""
    looks = Looks(MACHINE)
    looks.own_coins()
    for name in ("Bonus_Light_a", "Bonus_Light_b", "Bonus_fsLight_a", "Bonus_fsLight_b", "Special_Rase"):
        looks.valued_coin(f"Socre_%s_{name}", color=GOLD, rim=COPPER, glyph="⚡", moves=ROUND_MOVES)
    # The jackpots' coins, of the normal game and of free spins, which show their tier as they are: the timelines
    # that turn a value coin into one leave them as they stand.
    for number, jackpot in enumerate(JACKPOTS, 1):
        for name in (f"Bonus_Light_b{number}", f"Bonus_fsLight_b{number}"):
            face = sprite(looks.coin(jackpot))
            for timeline, move in ROUND_MOVES.items():
                face.play(timeline, move)
            looks.symbol(f"Socre_%s_{name}", face, timelines={**dict.fromkeys(ROUND_MOVES, 0),
                                                              **{f"jackpot{gap}{number}": 0 for gap in ("", "_")}})


coins()
respin_bar()
round_pictures()
jackpot_locks()
respin_result(MACHINE, f"Socre_{MACHINE.key}_BonusOver")
machine_screen(MACHINE, header=jackpot_panel(), extras=group(member="winMoney").at(0, 250))
tiered_popup("Socre_ViziRirid_JackPotWin", "jackPotGrandLayer", "labWinCoin", "button_star", "jackpot{}_start",
             "jackpot{}_over", "idleframe{}", first=1, centred=False)
banners(MACHINE, ("Socre_{}_FreeSpinStart", "Socre_{}_FreeSpinMore "), (True, True))
with MACHINE.folder():
    reel_frame(f"Socre_{MACHINE.key}_Reel_Run")

looks = Looks(MACHINE)
pay_table(MACHINE, link_notes(looks, grand=True) + [
    tall_wilds(looks, "themes/link/LinkBigWildRules.h"),
    (looks.scatter(), "In free spins the middle reel holds coins of its own, and counts as wild for the lines."),
])
