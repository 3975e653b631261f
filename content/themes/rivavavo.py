"""Jungle Stomp (RivavAvo): in free spins wilds drop onto the reels and stomp from cell to cell, leaving a wild with
a multiplier of its own in every cell they reach."""

from content.catalogue import BY_KEY
from content.kit import *
from content.kit.colors import *
from content.machine.screen import machine_screen
from content.machine.wins.pay_figures import words
from content.machine.wins.pay_tables import pay_table
from content.reels.symbols import Looks
from content.tables.levels import BASE_ROWS

MACHINE = BY_KEY["RivavAvo"]
MULTIPLIERS = (1, 2, 3, 4, 5)

looks = Looks(MACHINE)


def walkers():
    for times in MULTIPLIERS:
        looks.symbol(f"Socre_%s_Wild{times}", looks.wild(GOLD if times > 1 else None, f"WILD ×{times}" if times > 1
                                                          else "WILD"),
                     timelines={"actionframe1": 0.6, "actionframe2": 0.9})
    for times in (None, *MULTIPLIERS[1:]):
        name = f"RivavAvo_Move{times}" if times else "RivavAvo_Move"
        figure = group(particles(effects.trail(f"{name}_trail.plist", GOLD)), icon(MACHINE.wild, 96),
                       label(f"×{times}", 30, GOLD, 80).at(0, -52) if times else None)
        figure.play("actionframe2", motion.bob(0.5, 18, beats=4))
        layout(name, group(figure), {"actionframe2": 2.3, "idleframe": 0})


machine_screen(MACHINE)
with MACHINE.folder():
    walkers()
# A multiplying wild's draw, by its level table, in the base game and in free spins alike.
_multiples = [multiple for multiple, weight in enumerate(BASE_ROWS[MACHINE.key]["random_symbol_mulitip"][1:]) if weight]
_by = f"by {min(_multiples)} to {max(_multiples)}"
# The most wilds that a free spin drops, and the most cells that each stomps into, by its level table's draws; a draw
# may give none.
_drops, _steps = (words(max(count for count, weight in enumerate(BASE_ROWS[MACHINE.key][row][1:]) if weight))
                  for row in ("symbol_change_to_wild_prob", "freespin_wild_continue_move"))
pay_table(MACHINE, [
    (looks.wild(GOLD, "WILD ×2"), f"Outside free spins every wild in a win multiplies the lines through it {_by}."),
    (looks.wild(GOLD, "WILD ×3"), f"In free spins up to {_drops} wilds drop onto the reels, and each stomps on from cell "
                                  f"to cell, up to {_steps} steps: every cell reached becomes a wild that multiplies its lines "
                                  f"{_by}.")])


POT = 150
BONUS_MULTIPLIERS = (4, 8, 10, 15, 25)
POT_COLORS = dict(zip(BONUS_MULTIPLIERS, (GREEN, TEAL, BLUE, PURPLE, RED)))


def multiplier_picture(times, size):
    return art.layered(size, size, art.medal(size, size, POT_COLORS[times]), art.words(size * 0.78, size * 0.42, f"×{times}",
                                                                                        WHITE))


def pot_pick():
    """Fifteen pots, three of each multiplier; an opened pot sends a spark to its multiplier's counter, and the first
    multiplier found three times wins."""
    for times in BONUS_MULTIPLIERS:
        multiplier_picture(times, 120).named(f"RivavAvo_Reward_X{times}.png")
    effects.trail("Orchard_goldlight.plist", GOLD, size=(56, 8))
    lid = sprite(art.layered(POT, POT, art.card(POT, POT, MACHINE.palette), (art.emoji(POT * 0.72, POT * 0.72, "🏺"), 0, 4)),
                 member="touchSp")
    lid.play("actionframe", motion.shake(0.25, 12), motion.fade_out(0.25, 0.2, 255))
    lid.play("actionframe1", motion.shake(0.5, 6))
    # Tagged with their multipliers; the code shows the one that the pot hides.
    faces = [sprite(multiplier_picture(times, 120), tag=times, visible=False).play("actionframe", motion.pop_in(0.45))
             for times in BONUS_MULTIPLIERS]
    layout("RivavAvoReward", group(*faces, lid, cls="RivavAvoReward"), {"actionframe": 0.8, "actionframe1": 0.5})

    # The code scales both by the window's width, but not where they stand: they fit a 4:3 window too.
    places = group([group().at((index % 5 - 2) * 170, 150 - (index // 5) * 170) for index in range(15)],
                   member="choiceSymbolNode").at(-150, -30)
    counters = column(*[row(sprite(multiplier_picture(times, 74), member=f"BonusX{times}"),
                            label("0", 40, GOLD, 60, member=f"touch{times}"), spacing=14)
                        for times in BONUS_MULTIPLIERS], spacing=14)
    panel = group(sprite(art.panel(220, 500, MACHINE.palette)), counters, member="scoreNode").at(410, -30)
    screen("BonusGameRivavAvo", heading("POTS OF THE JUNGLE", 38, GOLD, 700).at(0, 330),
           label("THREE OF A KIND WIN THEIR MULTIPLIER OF THE TOTAL BET", 24).at(0, 270), places, panel,
           cls="RivavAvoBonusLayer", palette=MACHINE.palette, scenery=machine_scenery(MACHINE))


pot_pick()
