"""Leaf Spirit (RereriNew): the flying spirit, the wild two reels wide that the free spins join, and the pick of
eight leaf cards with its multipliers."""

from content.catalogue import BY_KEY
from content.kit import *
from content.machine.screen import REEL_GAP, machine_screen
from content.machine.wins.pay_tables import pay_table
from content.reels import painters
from content.reels.symbols import Looks

MACHINE = BY_KEY["RereriNew"]
looks = Looks(MACHINE)
CARD = 170
FLIGHT = 1.5  # The screen joins the reels as the spirit lands.
BACK = 0.8


def spirit():
    fairy = icon(MACHINE.mascot, 150)
    fairy.play("idleframe", motion.bob(1.6, 10))
    # She fades as she lands on the reels, and is back in her place, waiting for the next flight, a moment after.
    fairy.play("actionframe", move=[(0, (0, 0), "inOut"), (FLIGHT * 0.6, (420, 220), "out"), (FLIGHT, (560, 150)),
                                    (FLIGHT + 0.01, (0, 0))],
               opacity=[(FLIGHT - 0.2, 255), (FLIGHT, 0), (FLIGHT + BACK / 2, 0), (FLIGHT + BACK, 255)])
    trail = particles(effects.trail("RereriNew_leaves.plist", GREEN))
    layout("RereriNewfly", group(trail, fairy), {"actionframe": FLIGHT + BACK, "idleframe": 1.6})


def two_reel_wild():
    # It stands on the foot of the right reel, half a cell under the middle of its lowest cell, and reaches over
    # the reel to its left.
    # Its plate keeps a picture's margin inside its edges, so the picture is painted larger by that margin, less a
    # pixel, and its corners are rounded less than a cell's: the plate then covers the cells of both reels to their
    # edges and corners, and no wild cell's banner shows beside it.
    width, height = looks.width * 2 + REEL_GAP, looks.height * MACHINE.rows
    bleed = round((min(width, height) * painters.MARGIN - 1) / (1 - 2 * painters.MARGIN))
    look = MACHINE.look
    picture = painters.tall(width + 2 * bleed, height + 2 * bleed, MACHINE.wild, GREEN, "WILD", look.frame,
                            MACHINE.palette.light, corner=min(looks.cell) * 0.1)
    wild = sprite(picture)
    wild.play("actionframe1", motion.fade_in(0, 0.3), motion.pulse(0.8, 1.05, 2))
    looks.symbol("Socre_%s_Wild2", wild, at=(-(looks.width + REEL_GAP) / 2, height / 2))


def cards():
    picked, zero, passed, passed_zero = "actionframe1", "actionframe3", "actionframe2", "actionframe4"
    cover = sprite(art.card(CARD, CARD + 30, MACHINE.palette), icon("🍃", 110))
    cover.play([picked, zero, passed, passed_zero], motion.flip_away())
    cover.play("wait2", motion.shake(0.8, 5))
    faces = [sprite(art.well(CARD, CARD + 30, MACHINE.palette),
                    label("0", 54, color, CARD - 24, member=member), visible=False).play(timelines, motion.flip_up())
             for member, color, timelines in (("label_score", GOLD, [picked, zero]),
                                              ("label_score_hui", SILVER, [passed, passed_zero]))]
    # The item's touch sprite, which the game tests a tap against, is its "touch_sprite".
    layout("RereriNewReward", layer(sprite(art.blank(CARD, CARD + 30), member="touch_sprite"), cover, faces,
                                    cls="bonus_reward", size=(0, 0)),
           {picked: 1.0, zero: 1.0, passed: 1.0, passed_zero: 1.0, "wait2": 0.8})

    figures = [column(label(caption, 26), amount(member, size=36, width=230, symbol=None), spacing=4)
               for caption, member in (("BET", "bonus_bet"), ("TOTAL", "bonus_multy"), ("WIN", "bonus_win"),
                                       ("PICKS", "bonus_step"))]
    leaves = group(particles(effects.sparkles("RereriNew_bonus_leaves.plist", GREEN, area=(1100, 500))),
                   member="yezi ")
    board = column(heading("PICK UNTIL A ZERO", 56), pick_grid(8, 4, (210, 220), member="touch_node"), row(figures),
                   spacing=22, member="scale_node")
    screen("BonusGameRereriNew", board, leaves, group(member="node_particle"), menu(member="menu_btn"),
           cls="VezurizBonusLayer", palette=MACHINE.palette, scenery=machine_scenery(MACHINE))


# The spirit waits at the left of the reels, where it takes the place of the family's piece; the screen makes it from
# its layout at the marker.
machine_screen(MACHINE, extras=[group(member="flyperson").at(-560, -150)], flanks=(1,))
with MACHINE.folder():
    spirit()
    two_reel_wild()
    cards()
pay_table(MACHINE, [
    (looks.pay(0), "In free spins one reel is wild. On some free spins the leaf spirit, the best symbol, lands on a "
                   "reel beside it: she flies over, and that reel turns wild too."),
    (looks.bonus(), "Three bonus symbols on a line start the bonus game, PICK UNTIL A ZERO: the first zero ends it, "
                    "and the multipliers picked before it pay their sum times your bet; a zero on the first pick "
                    "still pays your bet once."),
])
