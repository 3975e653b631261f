"""Tractor Farm (Zevo): the tractors that drive along the moving rows, and the animal roulette of its bonus."""

from PIL import Image

from content.bonus.frame import game, hint, on_machine
from content.kit import *
from content.machine.wins.pay_tables import pay_table
from content.reels.symbols import Looks

WHEEL = 460
# By segment tag 101 to 109: the kind is (tag - 101) % 3, cattle, pig, sheep.
ANIMALS = ("🐄", "🐖", "🐑")
KIND_COLORS = ((196, 120, 64), (240, 150, 170), (236, 236, 226))
# By kind: the animal's layout, and its row's first place (places go 1 to 9, three a row).
ROWS = (("Socre_Zevo_12", 7, "x12"), ("Socre_Zevo_11", 1, "x4"), ("Socre_Zevo_10", 4, "x8"))
PLACE = 100


# Where the tractor's wheels stand in its picture, turned to drive to the right: (x, y) of the middle from the
# picture's middle, upwards, and the tyre's radius, as shares of the picture's side; its hub's radius as a share of
# the tyre's; and the degrees
# that each turns in one loop of its drive, a whole number of its tread's repeats, the small front wheel turning the
# faster.
WHEELS = (((-0.277, -0.188), 0.176, 0.44, 240), ((0.27, -0.246), 0.114, 0.4, 420))


@art.painter(colors=256)
def tyre(image, hub):
    """A tractor's wheel seen from the side: a tyre of black rubber with its lugs standing out round the tread, and a
    pale hub with six bolts and a dark cap, so that its turning shows."""
    size = width, height = image.size
    middle, radius = (width / 2, height / 2), width / 2
    rubber = (40, 30, 58)
    lugs = [[paint.around(middle, radius * 0.78, a - 8), paint.around(middle, radius, a - 5),
             paint.around(middle, radius, a + 5), paint.around(middle, radius * 0.78, a + 8)] for a in range(0, 360, 30)]
    paint.fill(image, paint.polygon(size, *lugs), darker(rubber, 0.3))
    paint.fill(image, paint.ellipse(size, radius * 0.12), paint.radial(size, lighter(rubber, 0.25), rubber))
    paint.fill(image, paint.without(paint.ellipse(size, radius * 0.22), paint.ellipse(size, radius * 0.3)), lighter(rubber, 0.2), 0.6)
    rim = radius * hub
    disc = paint.ellipse(size, radius - rim)
    paint.fill(image, disc, paint.radial(size, (236, 226, 246), (176, 160, 200)))
    bolts = [paint.around(middle, rim * 0.62, a) for a in range(0, 360, 60)]
    paint.fill(image, paint.polygon(size, *[[paint.around(b, rim * 0.13, t) for t in range(0, 360, 45)] for b in bolts]),
               (96, 84, 120))
    paint.fill(image, paint.ellipse(size, radius - rim * 0.3), (80, 66, 104))
    paint.gloss(image, disc, 0.35, 0.5)


def tractor(machine):
    """The tractor of a moving row: it drives along to the right ("actionframe0" on its child tagged 135), rattling
    as it goes and its wheels turning, as tall as the symbols and over the cell it covers, its dust blown out behind
    it."""
    width, height = machine.cell_size
    side = min(width, height) * 1.02
    dust = sprite(art.glow(width, height * 0.5, (210, 180, 120), 1.3)).at(-width * 0.5, -height * 0.3)
    wheels = [sprite(tyre(round(side * radius * 2), round(side * radius * 2), hub))
              .at(side * x, side * y).play("actionframe0", motion.turn(0.4, degrees))
              for (x, y), radius, hub, degrees in WHEELS]
    body = sprite(art.emoji(side, side, "🚜"), *wheels, flip_x=True, tag=135)
    body.play("actionframe0", motion.shake(0.4, 2), motion.bob(0.4, 3))
    layout("Socre_Zevo", group(dust.play("actionframe0", motion.pulse(0.4, 1.2)), body),
           {"actionframe0": Timeline(duration=0.4, loop=True), "idleframe": 0})


@art.painter
def empty_place(image, palette, glyph):
    """A place that no animal has reached: its dark recess with the shape of the row's animal sunk faintly into it,
    the size of the animal that will stand there, so that an empty row reads as three places for that animal."""
    size = width, height = image.size
    paint.place(image, art.well(width, height, palette).image())
    animal = Image.new("RGBA", size)
    paint.place(animal, art.emoji(round(width * 0.62), round(height * 0.62), glyph).image())
    shape = animal.getchannel("A")
    paint.fill(image, shape, mix(palette.light, CREAM, 0.6), 0.3)
    paint.inner_shadow(image, shape, 2, 2, 0.5)


def animal(kind):
    """An animal on its place: it hops in ("actionframe") and cheers with its row ("actionframe1")."""
    file, _, _ = ROWS[kind]
    face = sprite(art.layered(PLACE, PLACE, art.glow(PLACE, PLACE, KIND_COLORS[kind], 1.5),
                              (art.emoji(PLACE * 0.78, PLACE * 0.78, ANIMALS[kind]), 0, 0)))
    face.play("actionframe", motion.pop_in(0, 0.3)).play("actionframe1", motion.pulse(0.5, 1.18, 2))
    layout(file, group(face), {"actionframe": 0.6, "actionframe1": 1.0, "idleframe": 0})


def roulette(machine):
    """The wheel: nine animals around it under a mark at the top; "symbolNode0" at its centre is what a result's
    direction is taken from. Both layers turn together."""
    colors = [KIND_COLORS[index % 3] for index in range(9)]
    face = sprite(art.wheel_face(WHEEL * 0.92, WHEEL * 0.92, 9, tuple(colors)), member="rouletteNode")
    for index in range(9):
        tag = 101 + index
        x, y = paint.around((0, 0), WHEEL * 0.33, 360 / 9 * index)
        # Upright, as the animals stand on their places; the roulette turns each back as the wheel turns it.
        face.add(icon(ANIMALS[index % 3], 74, member=f"symbolNode{index + 1}", tag=tag).at(x, -y))
    rim = sprite(art.wheel_rim(WHEEL, WHEEL), member="rouletteNode1")
    hub = sprite(art.medal(WHEEL * 0.22, WHEEL * 0.22, machine.palette.mid), icon("🌾", 52))
    mark = sprite(art.pointer(WHEEL * 0.11, WHEEL * 0.13)).at(0, WHEEL * 0.47)
    centre = group(member="symbolNode0")
    spin = menu(button("SPIN", callback="startRoulette", color=ORANGE, member="menuItem"),
                member="menuBtn").at(0, -WHEEL * 0.62)
    guide = label("TAP SPIN, OR WAIT", 28, CREAM, visible=False).at(0, -WHEEL * 0.75)
    guide.play("guide", motion.shown(), motion.blink(1.0, 90, 255, 3))
    spin.play("run", motion.pulse(0.3, 0.9))
    mark.play("stop", motion.shake(0.4, 10))
    root = group(face, rim, hub, mark, centre, spin, guide, cls="BonusZevoRoulette", extent=(WHEEL, WHEEL))
    layout("BonusZevoRoulette", root, {"guide": 3.0, "run": 0.3, "stop": 0.4}, autoplay=False)


def board(machine):
    """The bonus: the wheel on the left, and a row of three places for each animal with what it wins."""
    rows = []
    # Each multiple in a box as wide as the widest, so that the rows of places stand one above another.
    prize_width = max(fonts.text_width(prize, 44) for _, _, prize in ROWS)
    for kind in (1, 2, 0):  # Pigs on top, then sheep, then cattle: the places run 1 to 9 from the top.
        _, first, prize = ROWS[kind]
        places = [sprite(empty_place(PLACE, PLACE, machine.palette, ANIMALS[kind]), member=f"anima_node_{first + index}")
                  for index in range(3)]
        win = label(prize, 44, GOLD, width=prize_width).play(f"win{prize[1:]}", motion.pulse(0.5, 1.3, 4))
        rows.append(row(icon(ANIMALS[kind], 56), *places, win, spacing=12))
    places = column(rows, spacing=22).at(240, -10)
    wheel = group(member="rouletteNode").at(-255, 0)
    game(machine, "BonusZevoGame", "BonusZevoGame", "ANIMAL ROULETTE",
         "Spin the wheel: the first row of three animals wins its multiple of the total bet.", wheel, places,
         timelines={"win4": 2.0, "win8": 2.0, "win12": 2.0})


with on_machine("Zevo") as farm:
    tractor(farm)
    for kind in range(3):
        animal(kind)
    roulette(farm)
    board(farm)

_looks = Looks(farm)
pay_table(farm, [
    (_looks.bonus(), "Every bonus symbol sends a tractor along a row drawn at random, and some of that row's cells "
                     "turn wild when the reels stop."),
    (_looks.bonus(), "In free spins a spin without a bonus symbol may get one, so that the tractors come more often."),
    (_looks.bonus(), "Three bonus symbols on a pay line start the bonus game, ANIMAL ROULETTE: each spin of the wheel "
                     "puts an animal in its row, and the first row of three ends it, winning its multiple of the "
                     "total bet."),
])
