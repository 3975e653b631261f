"""Chili Elder (Zovudirazavi): the half-shown big wild that is pushed into place, the bonus that shows how many it
brings, the fire that bursts from a cell, the flower over the reels and the board's shake."""

from content.catalogue import BY_KEY
from content.kit import *
from content.machine.screen import frame_size, machine_screen
from content.machine.wins.pay_figures import most_drawn
from content.machine.wins.pay_tables import pay_table
from content.reels import painters
from content.reels.symbols import Looks

MACHINE = BY_KEY["Zovudirazavi"]
looks = Looks(MACHINE)
MOST_BIG_WILDS = 5
PUSH_SECONDS = 0.3
FIRE = (255, 120, 30)
PUSHES = {"xia400": 1, "xia200": 2, "shang400": -1, "shang200": -2}  # Rows off its place, by push.


def big_wild():
    """The reels draw it three rows tall; each push brings it from its offset into its reel."""
    face = sprite(looks.tall_wild(RED, glyph="🌶️", caption="WILD"))
    for name, rows in PUSHES.items():
        face.play(name, move=[(0, (0, rows * looks.height), "in"), (PUSH_SECONDS, (0, 0))])
    looks.symbol("Socre_%s_Wild", face, at=(0, looks.height * MACHINE.rows / 2),
                 timelines=dict.fromkeys(PUSHES, PUSH_SECONDS))


def bonus_counts():
    """The bonus after its flight shows how many big wilds it brings."""
    for count in range(MOST_BIG_WILDS + 1):
        badge = sprite(art.layered(64, 64, art.medal(64, 64, RED), (art.words(50, 40, f"x{count}", CREAM), 0, 0)))
        badge.at(looks.width * 0.28, looks.height * 0.28).play("actionframe", motion.pop_in(0, 0.3))
        looks.symbol(f"Socre_%s_Bonus{count}", looks.bonus(), badge)


def fire_and_sparks():
    flame = sprite(art.glow(looks.width, looks.height, FIRE), blend="add", opacity=0)
    for name, (dx, dy) in (("you", (1, 0)), ("zuo", (-1, 0)), ("shang", (0, 1)), ("xia", (0, -1))):
        flame.play(name, opacity=[(0, 255), (0.6, 0)],
                   move=[(0, (0, 0), "out"), (0.6, (dx * looks.width, dy * looks.height))])
    with MACHINE.folder():
        layout("Socre_Zovudirazavi_11", group(flame), {"idleframe": 0, **dict.fromkeys(("you", "zuo", "shang", "xia"), 0.6)})
    burst = sprite(art.glow(*looks.cell, lighter(FIRE)), blend="add", opacity=0)
    burst.play(["actionframe1", "actionframe2"], opacity=[(0, 0), (0.15, 255), (0.7, 0)])
    looks.symbol("Socre_%s_14", looks.pay(0), burst)


big_wild()
bonus_counts()
fire_and_sparks()
# The chili flower stands over the frame's corner, and shakes with the board: on its post's outer edge, where the
# narrowest window still shows it whole.
flower = group(sprite(art.glow(150, 150, FIRE), blend="add"), sprite(painters.loose(110, 110, "🌺")),
               member="chiliFlower").at(-frame_size(MACHINE)[0] / 2 - 10, 250).play("zhendong", motion.shake(0.5, 10))
machine_screen(MACHINE, extras=[flower], timelines={"zhendong": 0.5})
pay_table(MACHINE, [
    (looks.bonus(), f"A bonus symbol brings up to {most_drawn(MACHINE, 'rand_change_big_prob')} big wilds that land "
                    "half shown: each is pushed into place, and its whole reel is wild."),
    (looks.wild(), f"In free spins any spin may bring up to {most_drawn(MACHINE, 'random_change_symbol_prob')} of "
                   "them, and the board shakes."),
])
