"""Frosty Dice (Dazov): the reindeer's sled that crosses the reels in free spins, the wilds it throws and the
multiplier wilds, and the snow over the machine."""

from content.catalogue import BY_KEY
from content.common.sounds import name_sound
from content.kit import *
from content.machine.screen import REELS_Y, frame_size, machine_screen
from content.machine.wins.pay_figures import listed, share_words, words
from content.machine.wins.pay_tables import pay_table
from content.reels.symbols import Looks
from content.tables.levels import BASE_ROWS

MACHINE = BY_KEY["Dazov"]
MULTIPLIERS = range(1, 6)
EDGE = frame_size(MACHINE)[0] / 2 + 120  # The sled enters left of the frame and leaves right of it.

looks = Looks(MACHINE)
# The die rattles as it is thrown, and the snowman lands on each cell of his walk.
name_sound("sound_dazov_guzi.mp3", "ticks")
name_sound("sound_dazov_snow_person.mp3", "pop")
name_sound("sound_dazov_shengli.mp3", "fanfare")  # The figure lands on a winning end of the board.


def machine():
    snow = group(member="dazov_particle").at(0, REELS_Y + frame_size(MACHINE)[1] / 2)
    start = group(member="startPos").at(-EDGE, REELS_Y + 60)
    end = group(member="endPos").at(EDGE, REELS_Y + 60)
    machine_screen(MACHINE, extras=[snow, start, end])
    effects.sparkles("Dazov_xuelizi.plist", WHITE, area=(1400, 40), count=60, speed=70, angle=270, spread=20,
                     life=6.0, size=(22, 10), additive=False)


def sled():
    # The emoji face left; the sled crosses from left to right, its reindeer ahead.
    team = group(icon("🛷", 130).at(30, -20), icon("🦌", 120).at(-80, 10), scale=(-1, 1))
    rider = group(particles(effects.trail("Dazov_sled_trail.plist", WHITE)), team)
    rider.play("actionframe", motion.bob(0.6, 10, beats=4))
    with MACHINE.folder():
        layout("Dazov_Game_FlyPerson", group(rider), {"idleframe": 0, "actionframe": Timeline(0.6, loop=True)})


def wilds():
    # The wild the sled throws, and the wilds of each multiplier, which show it as they light ("actionframe1").
    looks.symbol("Socre_Dazov_10", looks.wild(WHITE, "WILD"))
    for multiplier in MULTIPLIERS:
        face = sprite(looks.wild(None, f"x{multiplier}"))
        face.play("actionframe1", scale=[(0, 1.5, "bounceOut"), (0.4, 1)])
        looks.symbol(f"Socre_Dazov_Wild{multiplier}", face, timelines={"actionframe1": 0.6})


machine()
sled()
wilds()
def _drawn(field, told=None, last="or"):
    """The values that a level-table draw can give, its weighted positions: "2 or 3", or with `told` and "to" the
    least and the most in its words, "two to four"."""
    values = [value for value, weight in enumerate(BASE_ROWS[MACHINE.key][field][1:]) if weight]
    return f"{told(values[0])} {last} {told(values[-1])}" if told else listed(values, last)


_still, _sled = BASE_ROWS[MACHINE.key]["random_one_bool_tag"][1:]
_SLED_SPINS = share_words(_sled / (_still + _sled))
pay_table(MACHINE, [
    (looks.wild(None, "x3"), "Every wild that lands multiplies the wins of its lines, by "
                             f"{_drawn('random_one_symbol_rase')}."),
    (art.emoji(200, 200, "🦌"), f"On {_SLED_SPINS} of the free spins the reindeer crosses the reels and throws "
                                f"{_drawn('random_change_symbol_prob', words, 'to')} wilds onto them, in place of those "
                                f"that landed, each multiplying by {_drawn('random_one_symbol_rase_freespin')}. A free "
                                "spin that the game deals a big win throws none."),
    (art.emoji(200, 200, "🎲"), "Three bonus symbols on a line start the bonus game on the dice board: each of three "
                                "throws adds its cell's points, a gift opens three of six boxes for more, and after "
                                "the third throw every point pays the total bet."),
])


# ---- The bonus game: the dice board, the box pick and the settlement.

CELL = 104
PITCH = 128
BOX = 150
STAR_CELLS, BOX_CELLS = (7, 10, 18), (1, 14)
CELL_VALUES = (0, 0, 1, 2, 2, 1, 1, 4, 3, 2, 6, 2, 3, 2, 0, 5, 3, 4, 10)
# A die face's pips, from its middle, in thirds of the face.
PIPS = {1: [(0, 0)], 2: [(-1, 1), (1, -1)], 3: [(-1, 1), (0, 0), (1, -1)], 4: [(-1, 1), (1, 1), (-1, -1), (1, -1)],
        5: [(-1, 1), (1, 1), (0, 0), (-1, -1), (1, -1)], 6: [(-1, 1), (1, 1), (-1, 0), (1, 0), (-1, -1), (1, -1)]}


def path():
    """Where each cell stands: seven along the foot, six back over the middle, six out along the top."""
    places = [(-390 + PITCH * index, -170) for index in range(7)]
    places += [(390 - PITCH * index, -25) for index in range(6)]
    places += [(-390 + PITCH * index, 120) for index in range(6)]
    return places


def die_face(size, face):
    pip = size * 0.18
    return art.layered(size, size, art.card(size, size, MACHINE.palette),
                       *[(art.medal(pip, pip, (40, 60, 120), WHITE), x * size * 0.26, y * size * 0.26)
                         for x, y in PIPS[face]])


def board_pieces():
    """The board's cells, figures, die and button; each rests as it is laid out when it is made."""
    bump = motion.pulse(0.5, 1.25)
    value = label("0", 44, GOLD, CELL - 20, tag=1234).at(0, 8)
    coins = label("0", 22, CREAM, CELL - 20, tag=1235).at(0, -30)
    layout("DazovBonusGame_Score", group(value, coins).play("actionframe", bump), {"idleframe": 0, "actionframe": 0.5})
    star = sprite(art.star(CELL, CELL, GOLD)).play("actionframe", motion.pulse(0.6, 1.3, beats=2))
    points = label("0", 36, INK, CELL * 0.5, outline=None, tag=1234).at(0, -4).play("actionframe", motion.pulse(0.6, 1.3, beats=2))
    layout("DazovBonusGame_Xing", group(star, points), {"idleframe": 0, "actionframe": 1.2})
    gift = sprite(art.layered(CELL, CELL, art.glow(CELL, CELL, (180, 220, 255), 1.4), art.emoji(CELL * 0.8, CELL * 0.8, "🎁")))
    layout("DazovBonusGame_Game", group(gift.play("actionframe", motion.shake(0.6, 10))), {"idleframe": 0, "actionframe": 0.6})
    snowman = icon("⛄", 120).at(0, 40)
    snowman.play("actionframe2", motion.bob(0.5, 14))
    layout("DazovBonusGame_SnowPerson", group(snowman), {"idleframe": 0, "actionframe2": 0.5})
    deer = icon("🦌", 150)
    deer.play("actionframe2", motion.pulse(0.6, 1.2, beats=2), motion.shake(0.6, 8))
    layout("DazovBonusGame_OldPerosn", group(deer), {"idleframe": 0, "actionframe2": 1.2})
    face = sprite("Dazov_bonus2_guzi14.png", extent=(120, 120), tag=101)
    for turn in (1, 2, 3):
        face.play(f"actionframe{turn}", motion.shake(1.2, 25 + 5 * turn), motion.pulse(1.2, 1.2, beats=3))
    layout("DazovBonusGame_Guzi", group(face), {"idleframe": 0, **{f"actionframe{turn}": 1.2 for turn in (1, 2, 3)}})
    for face_number in range(1, 7):
        die_face(120, face_number).named(f"Dazov_bonus2_guzi{face_number + 8}.png")
    throw = sprite(art.button(250, 92, ORANGE), label("THROW", 44, WHITE, 220), tag=100)
    throw.play("actionframe1", motion.pulse(0.3, 0.9))
    layout("DazovBonusGame_Start", group(throw), {"idleframe": 0, "actionframe1": 0.3})
    art.layered(CELL, CELL, art.well(CELL, CELL, MACHINE.palette),
                art.emoji(CELL * 0.5, CELL * 0.5, "❄️")).named("Dazov_bonus_xiaokuai.png")


def board():
    tile = art.card(CELL, CELL, MACHINE.palette)
    places = path()
    # The markers stand in walking order, save that the last cell and the third from last change places.
    order = list(range(19))
    order[16], order[18] = 18, 16
    # START reads along the foot of its cell, where the points of the others stand small: the snowman stands over
    # the rest of it as the game opens.
    start = label("START", 22, CREAM, CELL - 16).at(0, -31)
    markers = group([sprite(tile, start if cell == 0 else None).at(*places[cell]) for cell in order],
                    member="reward_pos")
    board_nodes = group(markers, member="scale_node").at(0, -10)
    # THROW stands below the foot row, clear of its cells and the points on them; the die stands in the sky beside
    # the moon, which the window of 1370 shows at its left, clear of it.
    cheer = group(group(member="old_person").at(430, 150), group(member="dazov_guzi").at(-335, 255),
                  group(member="dazov_start").at(0, -292), member="scale_node1")
    figures = row(column(label("THROWS LEFT", 24), label("3", 44, GOLD, 120, member="label_step"), spacing=2),
                  column(label("POINTS", 24), amount("label_win", size=44, width=220, symbol=None), spacing=2),
                  spacing=60, member="scale_node2").at(0, 225)
    flash = sprite(art.glow(900, 500, (200, 230, 255), 1.2), blend="add", visible=False)
    for timeline in ("actionframe", "actionframe1", "actionframe2"):
        flash.play(timeline, motion.shown(), motion.fade_out(0.6, 0.4))
    screen("DazovBonusGame", board_nodes, cheer, figures, flash, cls="dazov_bonus_game", palette=MACHINE.palette,
           scenery=machine_scenery(MACHINE), timelines={"actionframe": 1.0, "actionframe1": 1.0, "actionframe2": 1.0})


def box_pick():
    cover = sprite(art.layered(BOX, BOX, art.card(BOX, BOX, MACHINE.palette), art.emoji(BOX * 0.7, BOX * 0.7, "🎁")))
    cover.play(["actionframe2", "actionframe3"], motion.flip_away())
    cover.play("actionframe", motion.shake(0.6, 8)).play("actionframe4", motion.pulse(0.6, 1.1))
    picked = sprite(art.well(BOX, BOX, MACHINE.palette), label("0", 64, GOLD, BOX - 30, member="label_score"),
                    visible=False).play("actionframe2", motion.flip_up())
    passed = sprite(art.well(BOX, BOX, MACHINE.palette), label("0", 56, SILVER, BOX - 30, member="label_score_hui"),
                    visible=False).play("actionframe3", motion.flip_up())
    layout("DazovBonusGame_Xiangzi", layer(sprite(art.blank(BOX, BOX), member="touch_sprite"), cover, picked, passed,
                                          cls="bonus_reward", size=(0, 0)),
           {"actionframe": 0.6, "actionframe2": 0.6, "actionframe3": 0.6, "actionframe4": 0.6})
    top, bottom = (group([group().at(-220 + 220 * index, 0) for index in range(3)], member=member)
                   for member in ("touch_node", "touch_node1"))
    figures = row(column(label("PICKS LEFT", 24), label("3", 44, GOLD, 120, member="bonus_step"), spacing=2),
                  column(label("POINTS", 24), label("0", 44, GOLD, 160, member="bonus_win"), spacing=2),
                  spacing=80).at(0, 170)
    # The top row stands in "scale_node" with the figures over it: a narrow window shrinks its boxes as it shrinks
    # those of "touch_node1", and the two rows stay alike.
    rows = [group(top, figures, member="scale_node").at(0, 80), bottom.at(0, -130)]
    heading_bar = sprite(art.ribbon(700, 70, MACHINE.palette.mid), label("OPEN THREE OF SIX", 36, WHITE, 600),
                         member="scale_node1").at(0, -300)
    screen("DazovBonusGame2", rows, heading_bar, group(member="dazov_bonus_particle").pin("top", 0, 0),
           cls="dazov_bonus_game_2", palette=MACHINE.palette, scenery=machine_scenery(MACHINE))


def settlement():
    for name, caption, color in (("Continue", "COLLECT", GREEN), ("Release", "MULTIPLY", BLUE)):
        face = sprite(art.button(250, 84, color), label(caption, 38, WHITE, 220))
        layout(f"DazovBonusGame_{name}", group(face.play("actionframe", motion.pulse(0.3, 0.9))),
               {"idleframe": 0, "actionframe": 0.3})
    # MULTIPLY on the left and COLLECT on the right, as on every other result of a win; the count of wheels on
    # MULTIPLY's corner.
    holders = row([group(member=member, size=(250, 84), anchor=(0.5, 0.5)) for member in ("releasepos", "continuepos")],
                  spacing=60)
    wheels = badge("lab_wheelnum", "0").set(member="spr_multi").at(-35, 34)
    figures = row([column(label(caption, 28), amount(member, size=44, width=260, symbol=None), spacing=4)
                   for caption, member in (("TOTAL BET", "labelbet"), ("POINTS", "labelmulty"))], spacing=30)
    popup("DazovBonusGame3", cls="DazovBonusGame_jiesuan", title="THE SNOWMAN PAYS",
          body=[figures, amount("labelwin", size=64, width=560), group(holders, wheels)], palette=MACHINE.palette)


with MACHINE.folder():
    board_pieces()
    board()
    box_pick()
    settlement()
