"""Crimson Night (ZurozarOre): the count and the countess as big wilds, four rows tall, that stand on the middle reels
and hunt each other's symbol through the free spins, the small wilds of the base game, and the coffin pick with its
three lives."""

import re

from content.catalogue import BY_KEY
from content.kit import *
from content.machine.screen import machine_screen
from content.machine.wins.pay_figures import GAME, ORDINALS, game_numbers, listed, words
from content.machine.wins.pay_tables import pay_table, scatter_note
from content.reels.symbols import Looks
from content.tables.levels import BASE_ROWS

MACHINE = BY_KEY["ZurozarOre"]
ITEM = 110
BAR = (520, 34)

looks = Looks(MACHINE)
BONUS = "themes/zurozarore/ZurozarOreBonusRules.h"
COFFINS, LIVES = game_numbers(BONUS, "kItems")[0], game_numbers(BONUS, "kLives")[0]
MULTIPLIERS = game_numbers(BONUS, "kMultipliers")
# The pick that loses the third life, one a band of the rules' roll: the game always ends there, so the prizes that can
# stand then are the only ones paid, never the ladder's lowest steps.
LAST_PICKS = [int(pick) for pick in re.findall(r"\{\w+, (\d+)\}", re.search(r"kBands\{\{(.*?)\}\};",
                                                                           (GAME / BONUS).read_text())[1])]
# The most small wilds that join a big wild column, by its level table's draw, which may give none.
SMALL_WILDS = words(max(count for count, weight in enumerate(BASE_ROWS[MACHINE.key]["rand_change_to_wild_prob"][1:])
                        if weight))
PRIZES = listed(sorted({MULTIPLIERS[len(MULTIPLIERS) - 1 - (pick - LIVES)] for pick in LAST_PICKS}, reverse=True))
# Each moon takes the bar a step down the ladder, whose steps share their prizes two or three at a time: the prize
# after each moon, and the moons at which it falls, up to the most moons that a game reaches before its third heart.
LADDER = MULTIPLIERS[:0:-1]
MOST_MOONS = max(LAST_PICKS) - LIVES
FALLS = [f"to {LADDER[moon]} at the {ORDINALS[moon - 1]}" for moon in range(1, MOST_MOONS + 1)
         if LADDER[moon] < LADDER[moon - 1]]
FALLS[0] += " moon"
STEPS_TOLD = (f"Each moon takes the bar a step down, and the prize falls from {LADDER[0]} times the total bet "
              f"{', '.join(FALLS[:-1])}{' and ' if len(FALLS) > 1 else ''}{FALLS[-1]}.")


def wilds():
    # The column while its small wilds appear, in each kind's colour, and the small wild laid over a cell.
    for name, color in (("Socre_%s_Wild2", None), ("Socre_%s_Wild3", PINK)):
        column = sprite(looks.tall_wild(color, 4)).play("actionframe1", motion.pulse(0.5, 1.06, beats=2))
        looks.standing(name, column.keys["picture"], timelines={"actionframe1": 1.0})
    small = sprite(looks.wild(None, "WILD")).play("actionframe2", motion.pop_in(0, 0.3), motion.pulse(0.6, 1.1))
    looks.symbol("Score_%s_Wild", small, timelines={"actionframe2": 0.9})


def bonus_pieces():
    cover = sprite(art.layered(ITEM, ITEM, art.card(ITEM, ITEM, MACHINE.palette), art.emoji(ITEM * 0.62, ITEM * 0.62, "⚰️")))
    cover.play(["actionframe", "actionframe4", "actionframe5", "actionframe6"], motion.flip_away())
    step = sprite(art.well(ITEM, ITEM, MACHINE.palette), icon("🌙", ITEM * 0.5).at(0, 10),
                  label("-1 STEP", 22, CREAM, ITEM - 16, member="label_score").at(0, -36), visible=False)
    step.play("actionframe", motion.flip_up(), motion.pulse(0.4, 1.15)).play("actionframe5", motion.flip_up(), opacity=[(0.3, 130)])
    lost = sprite(art.well(ITEM, ITEM, MACHINE.palette), icon("💔", ITEM * 0.56), visible=False)
    lost.play("actionframe4", motion.flip_up(), motion.shake(0.5, 12)).play("actionframe6", motion.flip_up(), opacity=[(0.3, 130)])
    grey = label("", 22, SILVER, ITEM - 16, member="label_score_hui", visible=False)
    layout("ZurozarOreBonusReward", layer(sprite(art.blank(ITEM, ITEM), member="touch_sprite"), cover, step, lost, grey,
                                          cls="bonus_reward", size=(0, 0)),
           {"actionframe": 0.6, "actionframe4": 0.6, "actionframe5": 0.4, "actionframe6": 0.4})

    heart = icon("❤️", 56)
    # A life left beats gently until it is lost.
    heart.play("idleframe", motion.pulse(1.0, 1.08)).play("actionframe2", motion.shake(0.4, 20), motion.fade_out(0.3, 0.4))
    layout("ZurozarOreBonusHeart", group(heart), {"idleframe": Timeline(1.0, loop=True), "actionframe2": 0.8})
    count = icon("🧛‍♂️", 150)  # The machine's own vampire, under its red moon.
    count.play("actionframe2", motion.bob(1.6, 8, beats=2)).play("actionframe3", motion.shake(0.6, 14))
    layout("ZurozarOreBonusRen", group(count), {"idleframe": 0, "actionframe2": Timeline(3.2, loop=True), "actionframe3": 0.6})
    card = sprite(art.panel(720, 360, MACHINE.palette),
                  column(heading("THE COUNT'S COFFINS", 40),
                         text(f"{STEPS_TOLD} The third broken heart ends the night, and pays the prize that "
                              f"stands: {PRIZES} times.", 26, width=620),
                         label("TAP TO BEGIN", 30, GOLD), spacing=16))
    card.play("actionframe", motion.pop_in()).play("actionframe2", motion.pop_out())
    layout("ZurozarOreBonusGameDes", group(shade(150).play("actionframe2", motion.fade_out(0, 0.3, 150)), card),
           {"idleframe": 0, "actionframe": 0.4, "actionframe2": 0.4})
    layout("ZurozarOreBonusLoadLizi", group(sprite(art.glow(BAR[0], BAR[1] * 3, (255, 120, 140), 1.2), blend="add")
                                            .play("idleframe", motion.blink(1.2, 120, 255))),
           {"idleframe": Timeline(1.2, loop=True)}, autoplay="idleframe")
    marker = icon("🦇", 56).play("actionframe", motion.bob(0.6, 6))
    layout("Socre_ZurozarOre_10", group(marker), {"idleframe": 0, "actionframe": Timeline(0.6, loop=True)})
    bar = sprite(art.bar(*BAR, RED), member="progressSp")
    layout("ZurozarOreBonusLoad", layer(sprite(art.well(BAR[0] + 12, BAR[1] + 12, MACHINE.palette), z=-2), bar,
                                        cls="ZurozarOreBonusLoad", size=(0, 0)))


def bonus_game():
    places = group([group().at(-350 + 140 * (index % 6), 75 - 140 * (index // 6)) for index in range(12)],
                   member="touch_node")
    board = group(places, member="scale_node1").at(70, -50)
    hearts = group([group().at(62 * index - 62, 0) for index in range(3)], member="ZurozarOre_xin").at(-380, 190)
    left = group(group(member="ZurozarOre_ren"), member="scale_node2").pin("left", 95, -40)
    figures = row([column(label(caption, 24), amount(member, size=36, width=220, symbol=None), spacing=2)
                   for caption, member in (("TOTAL BET", "bonus_bet"), ("MULTIPLIER", "bonus_multy"),
                                           ("PRIZE", "bonus_win"))], spacing=30)
    top = column(figures, group(member="jindutiao", extent=BAR), spacing=14, member="scale_node3").at(60, 222)
    screen("ZurozarOreBonusGame", heading("THE COUNT'S COFFINS", 40).at(0, 335), top, board, hearts, left,
           cls="ZurozarOre_bonus_game", palette=MACHINE.palette, scenery=machine_scenery(MACHINE))


machine_screen(MACHINE)
wilds()
with MACHINE.folder():
    bonus_pieces()
    bonus_game()
pay_table(MACHINE, [
    (looks.tall_wild(None, 4), "A whole tall symbol on the 2nd, 3rd or 4th reel is a big wild, and up to "
                               f"{SMALL_WILDS} small wilds join it."),
    (looks.tall_wild(PINK, 4), "In free spins the count or the countess stands wild on a middle reel and leaps to "
                               "where the other's symbol lands."),
], free_spins=[
    scatter_note(looks),
    (art.emoji(200, 200, "⚰️"), "Three bonus symbols on a line start the bonus game, THE COUNT'S "
                               f"COFFINS: the prize starts at {max(MULTIPLIERS)} times the total bet, each coffin "
                               "opened takes its bar a step down or takes one of three hearts, and the third heart "
                               "lost ends the game."),
], extra=[("BIG WILDS", [
    (looks.tall_wild(None, 4), "The tall symbol must land whole inside the window on the 2nd, 3rd or 4th reel. Up to "
                               f"{SMALL_WILDS} small wilds then land over other cells, and turn wild as the reels stop."),
    (looks.tall_wild(PINK, 4), "In free spins one big wild stands from the first spin, and leaps to a neighbouring "
                               "middle reel where its partner's symbol lands. Each leap swaps the count and the "
                               "countess."),
]), ("THE COFFINS", [
    (art.emoji(200, 200, "⚰️"), f"Pick among {COFFINS} coffins. Each holds a step down of the prize or a lost life, and "
                               f"the {ORDINALS[LIVES - 1]} life lost ends the game. The prize that stands then is paid: "
                               f"{PRIZES} times the total bet."),
])])
# Its wilds stand four rows tall, as its reels are.
looks.standing("Socre_%s_Wild1", looks.tall_wild(PINK, 4))
looks.standing("Socre_%s_Wild", looks.tall_wild(rows=4))
