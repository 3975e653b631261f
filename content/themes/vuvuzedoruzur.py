"""Dolphin Reef (Vuvuzedoruzur): its bubble board, which opens with three turtles that hide the picks on the reef
below the headland and then lays its bubbles in the sunlit water over the sand, clouds that drift over it, and the big dolphin of its free spins."""

import math

from content.bonus.frame import on_machine
from content.catalogue import BY_KEY
from content.common.sounds import name_sound
from content.kit import *
from content.kit.scenes import Scenery
from content.reels.effects import reel_frame
from content.reels.symbols import Looks

from content.themes.pickboard import CHOICE_PLACES, Board, draw
from content.machine.wins.pay_tables import pay_table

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

@art.painter(colors=256)
def reef_board(image, palette):
    """The bubbles' board, in the choice's frame: open water under a sunlit surface whose light falls in shafts
    through it, and at its foot the sand, rippled and dappled with the light, where kelp sways up the sides between
    rocks and corals, shells and sea grass lie between the lowest bubbles, and small bubbles rise. The middle is
    left to the bubbles."""
    size = width, height = image.size
    radius, rim = 40, 8
    paint.fill(image, paint.rounded(size, radius), darker(palette.accent, 0.75))
    paint.fill(image, paint.rounded(size, radius - 1, 1.5), paint.metal(size, palette.accent))
    water = paint.canvas(*size)
    reef = Scenery(water, palette, "bubbles")
    deep = darker(palette.dark, 0.2)
    reef.fill_sky(lighter(palette.light, 0.35), lighter(palette.mid, 0.2), palette.mid, mix(palette.mid, deep, 0.6), deep)
    # The surface: a band of rippling light along the top, the sun's glare on it left of the middle.
    for row in range(5):
        y = 10 + row * 11
        wave = [[(x, y + math.sin(x / (34 - row * 3) + row * 1.7) * (3 + row)) for x in range(-10, width + 11, 8)]]
        paint.fill(water, paint.stroke(size, max(1, 4 - row * 0.6), *wave), lighter(palette.light, 0.75), 0.5 - row * 0.08)
    reef.light(width * 0.36, -20, width * 0.42, lighter(palette.light, 0.7), 0.55)
    # Shafts of sunlight falling through the water, slanting a little as the sun stands to the left.
    shafts = [[(x, -10), (x + w, -10), (x + w + 150, height * 0.95), (x + 150 - w * 0.4, height * 0.95)]
              for x, w in ((40, 60), (190, 34), (330, 80), (520, 44), (640, 70), (800, 40))]
    fade = paint.gradient(size, WHITE, (150, 150, 150), (40, 40, 40), (0, 0, 0)).convert("L")
    paint.fill(water, paint.both(paint.blurred(paint.polygon(size, *shafts), 14), fade), lighter(palette.light, 0.8), 0.3)
    # Far off, the reef's blue shapes on the floor behind.
    far = mix(palette.mid, deep, 0.45)
    reef.layer([reef.ridge(height * 0.8, 22, 3)], mix(far, lighter(palette.light, 0.2), 0.25), far)
    # The sand, lit by the light falling on it, rippled across and dappled by the surface's caustics.
    floor = mix(SAND, palette.mid, 0.15)
    sand = reef.layer([reef.ridge(height * 0.88, 9, 2)], lighter(floor, 0.12), darker(floor, 0.4), rim=lighter(floor, 0.55),
                      rim_width=4)
    ripples = [[(x, y + math.sin(x / 23 + y) * 3) for x in range(0, width + 1, 10)] for y in range(464, height, 14)]
    paint.fill(water, paint.both(sand, paint.stroke(size, 2, *ripples)), darker(floor, 0.3), 0.35)
    dapples = []
    for _ in range(70):
        cx, cy, r = reef.chance.uniform(0, width), reef.chance.uniform(height * 0.87, height), reef.chance.uniform(7, 15)
        dapples.append([(cx + math.cos(math.radians(angle)) * r * reef.chance.uniform(0.8, 1.2),
                         cy + math.sin(math.radians(angle)) * r * 0.4 * reef.chance.uniform(0.8, 1.2)) for angle in range(0, 361, 40)])
    paint.fill(water, paint.both(sand, paint.blurred(paint.stroke(size, 2, *dapples), 1)), lighter(SAND, 0.6), 0.4)
    for _ in range(26):
        px, py, r = reef.chance.uniform(20, width - 20), reef.chance.uniform(height * 0.9, height - 14), reef.chance.uniform(2, 6)
        paint.fill(water, paint.ellipse(size, (px - r, py - r * 0.6, width - px - r, height - py - r * 0.6)),
                   mix(ROCK, floor, reef.chance.uniform(0.2, 0.7)))
    # Kelp up each side, its fronds swaying and lit along their edge, behind rocks crowned with coral.
    for foot, lean in ((20, 1), (58, -1), (width - 22, -1), (width - 60, 1)):
        tall = reef.chance.uniform(0.62, 0.78) * height
        stem = [(foot + lean * math.sin(t * 3.1 + foot) * 16 * t, height - 10 - t * tall) for t in (i / 24 for i in range(25))]
        paint.fill(water, paint.stroke(size, 4, stem), (38, 112, 70))
        for index, (x, y) in enumerate(stem[2::3]):
            # A frond: a long leaf hanging from the stem and curling with the swell.
            side, reach = (1 if index % 2 else -1), reef.chance.uniform(30, 44)
            curl = [(x + side * reach * t, y - 10 * math.sin(t * math.pi) - 14 * t + 6 * t * t) for t in (i / 8 for i in range(9))]
            under = [(px, py + 12 * math.sin(t * math.pi) * (1 - t * 0.5)) for (px, py), t in zip(curl, (i / 8 for i in range(9)))]
            paint.fill(water, paint.polygon(size, curl + under[::-1]), (52, 142, 84) if index % 3 else (74, 166, 92))
            paint.fill(water, paint.stroke(size, 1.5, curl[:-1]), (160, 220, 140), 0.55)
    for x, top, across in ((0, height - 70, 120), (width - 120, height - 62, 120)):
        slab = [(x - 10, height + 2), (x, top + 20), (x + across * 0.3, top), (x + across * 0.75, top + 8),
                (x + across + 10, top + 34), (x + across + 16, height + 2)]
        reef.shade(reef.layer([slab], ROCK, darker(ROCK, 0.55), rim=lighter(ROCK, 0.6), rim_width=4), 1, 0.3)
    for glyph, place, side in (("🪸", (58, height - 84), 120), ("🪸", (width - 52, height - 80), 104),
                               ("🐚", (276, height - 28), 40), ("🐚", (620, height - 24), 34),
                               ("⭐", (452, height - 20), 30), ("🦀", (704, height - 26), 40)):
        paint.place(water, paint.glyph(glyph, side), place)
    # Tufts of sea grass between the lowest bubbles.
    for x in (196, 366, 536, 706):
        blades = [[(x + dx + math.sin(t * 2 + dx) * 5 * t, height - 22 - t * (34 + abs(dx))) for t in (i / 6 for i in range(7))]
                  for dx in (-10, -4, 3, 9)]
        paint.fill(water, paint.stroke(size, 3, *blades), (52, 150, 92))
    # Small bubbles rising here and there through the water.
    for _ in range(34):
        x, y, r = reef.chance.uniform(20, width - 20), reef.chance.uniform(30, height * 0.86), reef.chance.uniform(2, 6)
        ring = paint.without(paint.ellipse(size, (x - r, y - r, width - x - r, height - y - r)),
                             paint.ellipse(size, (x - r + 1.2, y - r + 1.2, width - x - r + 1.2, height - y - r + 1.2)))
        paint.fill(water, ring, lighter(palette.light, 0.8), 0.6)
        paint.fill(water, paint.ellipse(size, (x - r * 0.6, y - r * 0.6, width - x, height - y)), WHITE, 0.5)
    face = paint.rounded(size, radius - rim, rim + 1)
    paint.fill(image, face, water)
    paint.inner_shadow(image, face, 6, 2, 0.7)


@art.painter  # Clear but for its skin: a palette would lay its faint shade out to the picture's square.
def bubble(image, palette):
    """A bubble in the water: clear, so the sea shows through it, its skin thickening towards its edge in a film of
    shifting colour, a window of the surface's light caught at its upper left and a faint one at its lower right."""
    size = width, height = image.size
    inset = width * 0.06
    body = paint.ellipse(size, inset)
    paint.fill(image, paint.blurred(paint.shifted(body, 0, 3), 3), INK, 0.18)
    paint.fill(image, body, paint.radial(size, lighter(palette.light, 0.4), lighter(palette.light, 0.8)), 0.22)
    # The film: a ring that fades inwards, its colour turning as it goes round.
    edge = paint.without(body, paint.blurred(paint.ellipse(size, inset + width * 0.1), width * 0.05))
    for hue, (dx, dy) in (((150, 255, 255), (-1, -1)), ((255, 150, 230), (1, 1)), ((255, 236, 140), (-1, 1)),
                          ((150, 255, 190), (1, -1))):
        side = paint.shifted(paint.ellipse(size, inset + width * 0.12), dx * width * 0.34, dy * height * 0.34)
        paint.fill(image, paint.both(edge, paint.blurred(side, width * 0.12)), hue, 0.85)
    paint.fill(image, paint.without(body, paint.ellipse(size, inset + 2.5)), WHITE, 0.7)
    # The light it catches: a curved window of it along the upper left of the skin, a fleck under it, and a faint
    # curve of it low at the right.
    window = paint.without(paint.ellipse(size, inset + width * 0.06), paint.shifted(paint.ellipse(size, inset + width * 0.02), 9, 8))
    paint.fill(image, paint.both(window, paint.rounded(size, 0, (0, 0, width * 0.48, height * 0.48))), WHITE, 0.9)
    paint.fill(image, paint.ellipse(size, (width * 0.3, height * 0.3, width * 0.6, height * 0.6)), WHITE, 0.85)
    arc = paint.without(paint.ellipse(size, inset + width * 0.06), paint.shifted(paint.ellipse(size, inset + width * 0.06), -5, -5))
    paint.fill(image, paint.both(arc, paint.rounded(size, 0, (width * 0.5, height * 0.5, 0, 0))), WHITE, 0.5)
    for x, y, r in ((0.2, 0.84, 0.06), (0.1, 0.72, 0.035), (0.86, 0.16, 0.04)):
        box = (width * (x - r), height * (y - r), width * (1 - x - r), height * (1 - y - r))
        paint.fill(image, paint.without(paint.ellipse(size, box), paint.ellipse(size, tuple(v + 1.5 for v in box))), WHITE, 0.7)


# The bubbles of the board, in reading order, each a little larger or smaller than its neighbours.
BUBBLE_SIZES = (1.0, 0.9, 1.08, 0.94, 1.04, 0.92, 1.06, 0.96, 1.1, 0.9, 1.06, 0.94, 0.88, 1.08, 0.98)

BOARD = Board("Vuvuzedoruzur", ("BonusGameVuvuzedoruzur", "VuvuzedoruzurBonus"),
              ("VuvuzedoruzurBonusChoice", "VuvuzedoruzurChoice"),
              (("VuvuzedoruzurPointBoardBet", "VuvuzedoruzurWinBet"),
               ("VuvuzedoruzurPointBoardPick", "VuvuzedoruzurPick"),
               ("VuvuzedoruzurPointBoardMulitip", "VuvuzedoruzurWinMultip"),
               ("VuvuzedoruzurPointBoardTotle", "VuvuzedoruzurTotle")),
              "BUBBLE BOARD", "Pick a turtle for your picks, then pop the bubbles: points × bet × multiplier.", "🫧",
              ("click0", "click1", "click2"), ("over0", "over1", "over2"), ("actionframe",), "selectComplex",
              "scoreNode1", turtle=("VuvuzedoruzurTurtleChoice", "VuvuzedoruzurTurtleChoice"), choice_plate=reef_choice,
              prize_plate=reef_board, cover_art=bubble, sizes=BUBBLE_SIZES)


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


# The dolphin's leap onto the reel that it turns wild, and its swim on to the next.
name_sound("sound_vuvuzedoruzur_out_big_dol.mp3", "chime")
name_sound("sound_vuvuzedoruzur_play.mp3", "whoosh")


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
    # It rests as it is laid out when it is made, before it leaps.
    layout(f"Score_{machine.key}_Big_Wild", group(water, wave, body), {"idleframe": 0})
    # The reels' template leaves the big wild to the dolphin.
    Looks(machine).own("Score_%s_Big_Wild")


draw(BOARD)
with on_machine("Vuvuzedoruzur") as reef:
    clouds(reef)
with BY_KEY["Vuvuzedoruzur"].folder():
    dolphin(BY_KEY["Vuvuzedoruzur"])
    reel_frame("Vuvuzedoruzur_Reel_Run")

_looks = Looks(BY_KEY["Vuvuzedoruzur"])
pay_table(_looks.machine, [
    (_looks.wild(), "In free spins a big dolphin turns a whole reel wild: the first reel on the first free spin, then "
                    "each spin the next reel to the right, until it stays on the last."),
    (_looks.wild(None, "x5"), "The dolphin's wilds multiply the lines through them by their reel's number: x2 on the second "
                              "reel, up to x5 on the fifth."),
])
