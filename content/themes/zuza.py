"""High Roller Wilds (Zuza): the wilds of each multiplier that free spins show."""

from content.catalogue import BY_KEY
from content.kit import *
from content.machine.wins.pay_tables import pay_table
from content.reels.symbols import Looks

MACHINE = BY_KEY["Zuza"]
looks = Looks(MACHINE)
# Every multiplier a weight row may draw has its wild, 0 and 1 among them.
MULTIPLIERS = range(0, 6)
COLORS = (None, None, GREEN, BLUE, PURPLE, RED)

TILE = 150
BUTTON = (260, 96)
# The ten tiles of the bonus game, by their place: the last two are the diamonds.
TILE_PLACES = [((index % 5 - 2) * 175, 95 if index < 5 else -85) for index in range(10)]


def tile(name, glyph, color):
    """A prize tile that shows its value, flashes while the tiles are drawn and lights up when it is drawn."""
    face = sprite(art.layered(TILE, TILE, art.card(TILE, TILE, MACHINE.palette), (art.emoji(TILE * 0.5, TILE * 0.5, glyph),
                                                                                    0, 18)))
    face.play("actionframe", motion.blink(0.2, 110))
    face.play("actionframe2", motion.pulse(0.6, 1.15, beats=2))
    glow = sprite(art.glow(TILE + 40, TILE + 40, color, 1.4), blend="add", visible=False, z=-1)
    glow.play("actionframe2", motion.shown()).play("idleframe", motion.shown(False))
    # A drawn tile stays ringed in gold until the next draw, so that the offer's two tiles stand out.
    rim = sprite(art.frame(TILE + 24, TILE + 24, GOLD, 24, 7, 10), visible=False)
    rim.play("actionframe2", motion.shown()).play("idleframe", motion.shown(False))
    value = label("", 34, CREAM, TILE - 20, member="lable1").at(0, -TILE * 0.3)
    layout(name, group(glow, face, rim, value, cls="special_symbol"),
           {"idleframe": 0, "actionframe": 0.2, "actionframe2": 1.2})


def button(name, caption, color):
    face = sprite(art.button(*BUTTON, color), label(caption, 38, WHITE, BUTTON[0] - 30), member="touch_sprite")
    face.play("actionframe2", motion.pulse(0.15, 0.9)).play("actionframe", motion.pulse(0.3, 1.05))
    layout(name, group(face, cls="special_symbol"), {"actionframe": 0.3, "actionframe2": 0.15})


def bonus_game():
    tile("ZuzaBonusGameDollar", "💵", GOLD)
    tile("ZuzaBonusGameDiamond", "💎", BLUE)
    button("ZuzaBonusGameTake", "TAKE IT", GREEN)
    button("ZuzaBonusGameTryAgain", "TRY AGAIN", ORANGE)
    places = group([group().at(x, y) for x, y in TILE_PLACES], member="touch_node")
    buttons = group(group(member="take_off").at(-170, -250), group(member="try_again").at(170, -250))
    figures = row(column(label("DRAWS LEFT", 24), label("3", 44, GOLD, 120, member="label_step"), spacing=2),
                  column(label("OFFER", 24), amount("label_win", size=44, width=260, symbol=None), spacing=2),
                  spacing=60).at(0, 250)
    board = group(heading("TAKE IT OR TRY AGAIN", 40, GOLD, 640).at(0, 330), figures, places, buttons,
                  member="scale_node")
    screen("ZuzaBonusGame", board, cls="zuza_bonus_game", palette=MACHINE.palette, scenery=machine_scenery(MACHINE))


bonus_game()
for multiplier, color in zip(MULTIPLIERS, COLORS):
    looks.symbol(f"Socre_%s_Wild{multiplier}", looks.wild(color, f"WILD x{multiplier}"))
pay_table(MACHINE, [
    (looks.wild(), "In free spins every wild draws a multiplier of up to x5; a line pays times the multipliers of all "
                   "its wilds."),
])
