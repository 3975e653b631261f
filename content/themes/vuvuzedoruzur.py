"""Dolphin Reef (Vuvuzedoruzur): its bubble board, which opens with three turtles that hide the picks on the reef
below the headland, clouds that drift over it, and the big dolphin of its free spins."""

import math

from content.bonus.frame import on_machine
from content.catalogue import BY_KEY
from content.kit import *
from content.kit.scenes import Scenery
from content.reels.effects import reel_frame
from content.reels.symbols import Looks

from content.themes.pickboard import CHOICE_PLACES, Board, draw

ROCK, SAND, CORAL = (104, 96, 128), (226, 188, 124), (255, 128, 104)


@art.painter(colors=256)
def reef_choice(image, palette):
    """The reef under the water, framed as the prizes' board is, where the turtles wait each at a place of its own:
    on a ledge of rock crowned with coral at the left, on a sandbank in the sea grass in the middle, on a coral head
    at the right; which hides the most picks, nothing tells."""
    size = width, height = image.size
    radius, rim = 40, 8
    paint.fill(image, paint.rounded(size, radius), darker(palette.accent, 0.75))
    paint.fill(image, paint.rounded(size, radius - 1, 1.5), paint.metal(size, palette.accent))
    water = scenes.scene(width, height, palette, "reef", "choice").image()
    reef = Scenery(water, palette, "turtles")
    feet = [(width / 2 + x, height / 2 - y + 62) for x, y in CHOICE_PLACES]
    # A shelf of the reef in front, which the three places stand on.
    floor = mix(SAND, palette.mid, 0.25)
    shelf = reef.layer([reef.ridge(feet[0][1] + 34, 8, 2)], lighter(floor, 0.1), darker(floor, 0.45), rim=lighter(floor, 0.5),
                       rim_width=4)
    # The sun's light falling on the sand from above, pebbles, and corals at the corners in front.
    paint.fill(water, paint.both(shelf, paint.shifted(paint.falloff(size, 1.2), 0, -height * 0.12)), lighter(SAND, 0.5), 0.3)
    for _ in range(30):
        px, py, r = reef.chance.uniform(10, width - 10), reef.chance.uniform(feet[0][1] + 60, height - 20), reef.chance.uniform(3, 8)
        paint.fill(water, paint.ellipse(size, (px - r, py - r * 0.6, width - px - r, height - py - r * 0.6)),
                   mix(ROCK, floor, reef.chance.uniform(0.2, 0.7)))
    for glyph, place, side in (("🪸", (70, 440), 170), ("🪸", (835, 450), 150), ("🦀", (300, 455), 70)):
        paint.place(water, paint.glyph(glyph, side), place)
    # The ledge: a slab of rock lit along its top, a coral crowning its back.
    (x, y) = feet[0]
    paint.place(water, paint.glyph("🪸", 120), (x - 82, y - 40))
    slab = [(x - 128, y + 40), (x - 120, y + 12), (x - 92, y - 4), (x - 24, y - 9), (x + 44, y - 6), (x + 104, y - 2),
            (x + 126, y + 14), (x + 132, y + 42)]
    reef.shade(reef.layer([slab], ROCK, darker(ROCK, 0.55), rim=lighter(ROCK, 0.6), rim_width=5), 1, 0.3)
    # The sandbank, its grass swaying up behind it and a shell at its foot.
    (x, y) = feet[1]
    blades = [[(x + dx + math.sin(t * 2.2 + dx) * 9 * t, y + 20 - t * (80 + abs(dx) * 0.4)) for t in (i / 8 for i in range(9))]
              for dx in (-100, -74, -48, 52, 80, 106)]
    paint.fill(water, paint.stroke(size, 6, *blades), (52, 150, 92))
    paint.fill(water, paint.stroke(size, 2, *[[(px - 2, py) for px, py in blade] for blade in blades]), (140, 220, 150), 0.7)
    mound = [[(x + 132 * math.cos(math.radians(a)), y + 36 - 44 * abs(math.sin(math.radians(a))) ** 0.8)
              for a in range(0, 181, 6)]]
    reef.layer(mound, lighter(SAND, 0.3), darker(SAND, 0.3), rim=lighter(SAND, 0.6), rim_width=4)
    paint.place(water, paint.glyph("🐚", 54), (x + 104, y + 24))
    # The coral head: a dome of coral dotted with its polyps, a fish going by over it.
    (x, y) = feet[2]
    dome = [[(x + 116 * math.cos(math.radians(a)), y + 38 - 50 * abs(math.sin(math.radians(a))) ** 0.7)
             for a in range(0, 181, 6)]]
    reef.layer(dome, lighter(CORAL, 0.15), darker(CORAL, 0.4), rim=lighter(CORAL, 0.55), rim_width=4)
    for row in range(3):
        for index in range(8 - 2 * row):
            px, py = x - 74 + row * 21 + index * 21, y + 28 - row * 14
            paint.fill(water, paint.ellipse(size, (px - 4, py - 4, width - px - 4, height - py - 4)), darker(CORAL, 0.3), 0.7)
    paint.place(water, paint.glyph("🐠", 64), (x + 140, y - 120))
    reef.dots(18, height * 0.15, height * 0.8, lighter(palette.light, 0.6), (2, 5), (0.3, 0.7))
    face = paint.rounded(size, radius - rim, rim + 1)
    paint.fill(image, face, water)
    paint.inner_shadow(image, face, 6, 2, 0.7)

BOARD = Board("Vuvuzedoruzur", ("BonusGameVuvuzedoruzur", "VuvuzedoruzurBonus"),
              ("VuvuzedoruzurBonusChoice", "VuvuzedoruzurChoice"),
              (("VuvuzedoruzurPointBoardBet", "VuvuzedoruzurWinBet"),
               ("VuvuzedoruzurPointBoardPick", "VuvuzedoruzurPick"),
               ("VuvuzedoruzurPointBoardMulitip", "VuvuzedoruzurWinMultip"),
               ("VuvuzedoruzurPointBoardTotle", "VuvuzedoruzurTotle")),
              "BUBBLE BOARD", "Pick a turtle for your picks, then pop the bubbles: points × bet × multiplier.", "🫧",
              ("click0", "click1", "click2"), ("over0", "over1", "over2"), ("actionframe",), "selectComplex",
              "scoreNode1", turtle=("VuvuzedoruzurTurtleChoice", "VuvuzedoruzurTurtleChoice"), choice_plate=reef_choice)


# The clouds over the bubble board, each (x, y, size, seconds of its drift) from the screen's bottom-left corner: all in
# the sky over the headland and clear of the title, where one low on the screen hung in the sea.
CLOUDS = ((1270, 690, 120, 5), (1130, 738, 70, 6), (205, 722, 84, 7), (985, 742, 64, 5.5))


def clouds(machine):
    """Clouds that drift over the bubble board, laid from the screen's bottom-left corner."""
    puffs = [icon("☁️", size).at(x, y).play("star", motion.bob(time, 10)) for x, y, size, time in CLOUDS]
    layout("Vuvuzedoruzur_Cloud", group(*puffs), {"star": Timeline(duration=7, loop=True)}, autoplay=None)


@art.painter(colors=256)
def dolphin_water(image, palette):
    """The reel that the dolphin turns wild, filled from top to foot: a column of the sea in a gold rim, lit from the
    surface and darkening to the deep, the sun's rays slanting down it, bubbles rising, and its WILD on a banner at
    the top."""
    size = width, height = image.size
    radius = min(width, height) * 0.14
    paint.fill(image, paint.rounded(size, radius), darker(palette.accent, 0.7))
    paint.fill(image, paint.rounded(size, radius - 1, 1.5), paint.metal(size, GOLD))
    face = paint.rounded(size, radius - 5, 5)
    paint.fill(image, face, paint.gradient(size, (132, 226, 240), (40, 150, 196), (14, 70, 128), (8, 36, 84)))
    rays = [[(width * x, 0), (width * (x + 0.16), 0), (width * (x + 0.5), height * 0.85), (width * (x + 0.3), height * 0.85)]
            for x in (-0.1, 0.3, 0.62)]
    paint.fill(image, paint.both(face, paint.blurred(paint.polygon(size, *rays), 6)), WHITE, 0.16)
    paint.fill(image, paint.both(face, paint.shifted(paint.falloff(size, 1.3), 0, -height * 0.3)), (200, 250, 255), 0.25)
    for index in range(14):
        x = width * (0.14 + 0.72 * ((index * 0.618) % 1))
        y = height * (0.12 + 0.8 * ((index * 0.377) % 1))
        r = 3 + (index * 7) % 6
        ring = paint.without(paint.ellipse(size, (x - r, y - r, width - x - r, height - y - r)),
                             paint.ellipse(size, (x - r + 1.5, y - r + 1.5, width - x - r + 1.5, height - y - r + 1.5)))
        paint.fill(image, ring, (220, 250, 255), 0.7)
        paint.fill(image, paint.ellipse(size, (x - r * 0.5, y - r * 0.6, width - x + r * 0.1, height - y + r * 0.1)), WHITE, 0.6)
    paint.inner_shadow(image, face, 6, 2, 0.6)
    band = round(min(width * 0.3, height * 0.07))
    banner = paint.canvas(round(width * 0.8), band)
    paint.fill(banner, paint.rounded(banner.size, band * 0.3), paint.metal(banner.size, GOLD))
    paint.fill(banner, paint.rounded(banner.size, band * 0.3 - 2, 2),
               paint.gradient(banner.size, darker(palette.accent, 0.25), darker(palette.accent, 0.7)))
    paint.place(banner, paint.lettering("WILD", band * 0.8, GOLD, max_width=banner.width - 12))
    paint.place(image, banner, (width / 2, 12 + band * 0.6))


def dolphin(machine):
    """The big dolphin of the free spins: it fills the reel it turns wild from its top to its foot, leaping in a
    column of the sea, and swims from each reel to the next."""
    width, height = machine.cell_size
    tall = machine.rows * height
    water = sprite(dolphin_water(width - 6, tall - 6, machine.palette)).at(0, tall / 2)
    body = icon("🐬", min(width * 1.2, tall * 0.5)).at(0, tall * 0.54)
    body.play("actionframe", motion.pop_in()).play([f"swim{reel}" for reel in range(machine.reels - 1)],
                                                   motion.bob(1.1, 16))
    wave = icon("🌊", width * 0.86).at(0, width * 0.4).play("actionframe", motion.pulse(0.8, 1.1))
    layout(f"Score_{machine.key}_Big_Wild", group(water, wave, body))
    # The reels' template leaves the big wild to the dolphin.
    Looks(machine).own("Score_%s_Big_Wild")


draw(BOARD)
with on_machine("Vuvuzedoruzur") as reef:
    clouds(reef)
with BY_KEY["Vuvuzedoruzur"].folder():
    dolphin(BY_KEY["Vuvuzedoruzur"])
    reel_frame("Vuvuzedoruzur_Reel_Run")
