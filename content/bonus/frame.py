"""What the layouts of all bonus games share: the screen with its title and hint, and the labels along its foot.

A board has the room between y = 260 and y = -280.
"""

import contextlib
import math

from content.catalogue import BY_KEY
from content.kit import *
from content.kit.templates import NARROWEST_SCREEN

FOOT = -332
LOOP = Timeline(loop=True)


@contextlib.contextmanager
def on_machine(key):
    """Gives the machine's row, and declares files that come with that machine."""
    with BY_KEY[key].folder():
        yield BY_KEY[key]


HINT_Y, HINT_SIZE, HINT_WIDTH = 285, 25, 960


def hint(sentence, **keys):
    return text(sentence, HINT_SIZE, width=HINT_WIDTH, lines=1, outline=2, outline_color=INK, z=1, **keys).at(0, HINT_Y)


def fit_between(width, room):
    """The `fit` that keeps a node `width` points wide, in the middle of the window, `room` points off each of its
    edges on the narrowest window and on any wider one; none where it keeps off them at its size."""
    if width / 2 <= NARROWEST_SCREEN / 2 - room:
        return None
    return math.ceil(NARROWEST_SCREEN * width / (NARROWEST_SCREEN - 2 * room))


def edge_room(machine):
    """How far in from the window's edge the piece that the machine's scene stands there reaches."""
    edge = scenes.at_edge(machine.look.scene, machine.scenery)
    return edge[1][0] + scenes.edge_inset(machine.look.scene, machine.scenery) if edge else 0


def clear_of_the_edges(machine, hints):
    """A hint runs nearly across the narrowest window. Where the machine's scene stands a piece at the window's edge
    beside the hint's row, as the city's moon, a window too narrow for both shrinks the hint to keep clear of it; a
    wider one shows it as drawn."""
    edge = scenes.at_edge(machine.look.scene, machine.scenery)
    if not edge:
        return
    _, (_, height), foot = edge
    bottom, half_row = art.SCREEN[1] / 2 - foot * art.SCREEN[1], HINT_SIZE * 1.15 / 2
    if not bottom - half_row < HINT_Y < bottom + height + half_row:
        return
    for node in hints:
        length = min(HINT_WIDTH, paint.typeface(HINT_SIZE, paint.TEXT_FONT).getlength(node.keys.get("text", "")))
        node.set(fit=fit_between(length, edge_room(machine)))


# Each machine's bonus game by its level key: its title and the sentence that tells how it is played, which its pay
# table repeats. A game that no spin of its machine opens is not among them.
GAMES = {}


def game(machine, name, cls, title, advice, *content, opened=True, told=None, **options):
    """`advice` is a sentence, or `hint`s that timelines swap; `told` is then what the pay table says of the game.
    `opened` is false for a game that the machine's spins never open, which its pay table must not promise."""
    sentence = advice if isinstance(advice, str) else told
    if sentence and opened:
        GAMES.setdefault(machine.key, (title, sentence))
    advice = [hint(advice)] if isinstance(advice, str) else advice
    clear_of_the_edges(machine, advice)
    screen(name, heading(title, 36).at(0, 342), advice, content, group(member="particle"), cls=cls,
           palette=machine.palette, scenery=machine_scenery(machine), **options)


def markers(places, member, **keys):
    return group([group().at(*place) for place in places], member=member, **keys)


def in_rows(count, columns, pitch):
    """The places of `count` items in reading order, around the origin."""
    return [node.keys["pos"] for node in tile([group() for _ in range(count)], columns, pitch)]


# Each corner's light, inset as at the narrowest screen: it stays in its corner at any width.
CORNER_LIGHTS = (("top-left", 60, -68), ("top-right", -64, -78), ("bottom-left", 50, 60), ("bottom-right", -54, 50))


def corner_lights(glyph, name, leave=()):
    """A layer of lights that twinkle ("glow") in the screen's corners, for a game that lays it over itself; none in
    the corners that `leave` names, where the scene stands a piece of its own."""
    lights = [icon(glyph, 40).pin(side, dx, dy).play("glow", motion.pulse(1.6, 1.3, 2))
              for side, dx, dy in CORNER_LIGHTS if side not in leave]
    return layer(*lights, name=name)


def touch_area(member, size):
    return group(member=member, size=size, anchor=(0.5, 0.5))


def figure(machine, caption, member, width, symbol=None, shown="0"):
    number = amount(member, shown, 36, width, symbol, palette=machine.palette)
    return row(label(caption, 26), number, spacing=10)


def total_win(machine, member, caption="WIN", symbol="coin"):
    return figure(machine, caption, member, 380, symbol).at(0, FOOT)


def result_panel(machine, suffix="", bet="LINE BET", shown="0", **keys):
    """Prize × bet = win. The result popup takes the place of "get_coin"."""
    return row(figure(machine, "PRIZE", f"win_num{suffix}", 130, shown=shown),
               figure(machine, f"× {bet}", f"bet_num{suffix}", 170, shown=shown),
               figure(machine, "= WIN", f"total_num{suffix}", 270, "coin", shown),
               label("", 36, GOLD, member="get_coin", visible=False), spacing=12, **keys).at(0, FOOT)


def tile_of(machine, glyph, size, glyph_share=0.74):
    """A glyph standing lit on a raised plate in the machine's colours, in a bevelled golden rim: the pick boards'
    object to pick."""
    return boards.pick_plate(size, size, machine.palette, glyph, glyph_share + 0.06)


def disc_of(glyph, size, color, rim=GOLD):
    return art.layered(size, size, art.medal(size, size, color, rim), art.emoji(size * 0.64, size * 0.64, glyph))


def digits(pattern, size):
    for digit in range(10):
        art.words(size * 0.68, size, str(digit), WHITE, size).named(pattern.format(digit))


def next_race():
    notice = heading("NEXT RACE!", 60, GREEN, visible=False, z=20000)
    return notice.play("NextLevel", motion.shown(), motion.pop_in(), motion.pop_out(1.3))


layout("Orchard_ParticleFlyCoin", particles(effects.burst("Bonus_toss.plist", count=50, speed=170)))

for kind, speed in (("A", 900), ("B", 760), ("C", 620)):
    for side, angle in (("left", 112), ("right", 68)):
        effects.fountain(f"CoinsFly{kind}{side}.plist", count=20, duration=1.2, speed=speed, angle=angle)
