"""The scenes behind the reels: a sky, a light, a horizon and shapes in layers that fade into the distance.

Every scene is painted in a palette's colours, so that one kind of scene looks different on every machine, and its
shapes are drawn from a seed, so that two machines of one scene do not share their hills. The reels cover the middle:
what matters stands at the sides and along the top.
"""

import colorsys
import functools
import math
import random
from typing import NamedTuple

from PIL import Image, ImageChops

from . import paint
from .art import SCREEN, painter
from .colors import CREAM, GOLD, INK, WHITE, darker, lighter, mix
from .scenery import Canyon, Castle, Deep, Dunes, Festival, Forest, Jungle, Party, Peaks, Savanna, Skyline, Snowfield


@functools.lru_cache(maxsize=8)
def _across(side, size):
    """A mask that fades from one side to the other: every layer of a scene is shaded by the same one."""
    return paint.Image.linear_gradient("L").rotate(90 if side > 0 else -90).resize(size)


HORIZON = 0.6  # Where a scene's horizon lies, of its height, unless it draws its own.


class Scenery:
    """The canvas, the palette's roles in a scene, and the drawing steps that the scenes share: those behind the reels
    and the quest trail's country."""

    def __init__(self, image, palette, seed, framed=True):
        self.image, self.size = image, image.size
        self.framed = framed
        self.width, self.height = image.size
        self.chance = random.Random(seed)
        self.palette = palette
        self.sky = (darker(palette.dark, 0.35), palette.dark, mix(palette.mid, palette.dark, 0.3), palette.mid)
        self.glow = lighter(mix(palette.light, palette.accent, 0.35), 0.35)
        self.horizon = self.height * HORIZON

    def x(self, share):
        return self.width * share

    def y(self, share):
        return self.height * share

    def gradient(self, *colors):
        return paint.gradient(self.size, *colors)

    def fill_sky(self, *colors):
        light = self.palette.light
        self.image.paste(self.gradient(*(colors or (*self.sky, mix(light, self.glow, 0.4), lighter(light, 0.2)))))

    def light(self, x, y, radius, color=None, opacity=0.9, power=1.6):
        """A soft round light: a sun, a moon, a lamp."""
        side = round(2 * radius)
        glow = paint.canvas(side, side)
        paint.fill(glow, paint.falloff(glow.size, power), color or self.glow, opacity)
        paint.place(self.image, glow, (x, y))

    def disc(self, x, y, radius, color, halo=2.6):
        self.light(x, y, radius * halo, color, 0.55, 2.2)
        side = round(2 * radius)
        body = paint.canvas(side, side)
        paint.fill(body, paint.ellipse(body.size), paint.radial(body.size, lighter(color, 0.7), color))
        paint.place(self.image, body, (x, y))

    def rays(self, x, y, count=14, opacity=0.18, color=None):
        beams = []
        for index in range(count):
            angle = 360 / count * index + self.chance.uniform(-6, 6)
            spread = self.chance.uniform(3, 7)
            far = 2 * max(self.size)
            beams.append([(x, y), paint.around((x, y), far, angle - spread), paint.around((x, y), far, angle + spread)])
        mask = paint.both(paint.polygon(self.size, *beams), self._fade_from(x, y))
        paint.fill(self.image, mask, color or lighter(self.glow, 0.3), opacity)

    def _fade_from(self, x, y):
        reach = round(1.6 * max(self.size))
        fade = paint.falloff((2 * reach, 2 * reach), 1.2)
        return fade.crop((round(reach - x), round(reach - y), round(reach - x) + self.width, round(reach - y) + self.height))

    def ridge(self, base, amplitude, waves=3, jagged=False, step=None):
        """The outline of a range of hills (or, `jagged`, of peaks) from the left edge to the right, filled down."""
        phases = [self.chance.uniform(0, 2 * math.pi) for _ in range(3)]
        points = []
        step = step or (self.width / (8 + 6 * waves) if jagged else self.width / 90)
        x = -step
        while x <= self.width + step:
            t = x / self.width * 2 * math.pi
            wave = (math.sin(waves * t + phases[0]) + 0.5 * math.sin(2.3 * waves * t + phases[1]) +
                    0.25 * math.sin(5.1 * waves * t + phases[2])) / 1.75
            if jagged:
                wave += self.chance.uniform(-0.5, 0.5)
            points.append((x, base - amplitude * wave))
            x += step * (self.chance.uniform(0.6, 1.4) if jagged else 1)
        return points + [(self.width + step, self.height + 2), (-step, self.height + 2)]

    def layer(self, shapes, top, bottom=None, rim=None, rim_width=3):
        """Fills polygons with a colour, which darkens downwards to `bottom`. A `rim` colour lights their upper
        edges, as the sky lights the crest of a hill, which stands it apart from what lies behind it."""
        mask = paint.polygon(self.size, *shapes)
        paint.fill(self.image, mask, self.gradient(top, bottom) if bottom else top)
        if rim:
            paint.fill(self.image, paint.without(mask, paint.shifted(mask, 0, rim_width)), rim, 0.55)
        return mask

    def shade(self, mask, side, opacity=0.35):
        """Darkens a layer away from the light at the left (`side` -1) or the right (1), so that it shows its slopes."""
        paint.fill(self.image, paint.both(mask, _across(side, self.size)), INK, opacity)

    def tree(self, x, ground, tall, color, lit, side):
        """A broad tree in front: a trunk under a crown of round leaves, lit on the sun's `side` and along its top.
        It is painted on a canvas of its own size, which costs far less than one of the whole scene."""
        width, height = round(tall * 1.0), round(tall * 1.22)
        own = Scenery(paint.canvas(width, height), self.palette, 0)
        x, ground, left, top = width / 2, height - 1, x - width / 2, ground - height + 1
        trunk = [(x - tall * 0.06, ground), (x - tall * 0.035, ground - tall * 0.6), (x + tall * 0.035, ground - tall * 0.6),
                 (x + tall * 0.06, ground)]
        bark = mix(color, (96, 64, 40), 0.6)
        own.layer([trunk], bark, darker(bark, 0.5))
        puffs = [(x + tall * dx, ground - tall * dy, tall * r) for dx, dy, r in
                 ((0, 0.8, 0.24), (-0.2, 0.64, 0.19), (0.21, 0.62, 0.2), (-0.1, 0.96, 0.17), (0.13, 0.92, 0.18),
                  (0.02, 0.58, 0.19))]
        crown = own.layer([[paint.around((px, py), radius, angle) for angle in range(0, 360, 15)] for px, py, radius in puffs],
                          color, darker(color, 0.45), rim=lighter(color, 0.45), rim_width=max(2, round(tall * 0.012)))
        light = [[paint.around((px + side * radius * 0.35, py - radius * 0.35), radius * 0.55, angle)
                  for angle in range(0, 360, 20)] for px, py, radius in puffs]
        paint.fill(own.image, paint.both(crown, paint.blurred(paint.polygon(own.size, *light), tall * 0.014)), lit, 0.3)
        paint.place(self.image, own.image, (left + width / 2, top + height / 2))

    def beside_reels(self, left, right=None, share=0.22):
        """Whether a span across (or a point) reaches the sides that the reels leave, on the widest window and on
        a narrower one: fine detail behind the reels is never seen, and only makes the picture larger."""
        right = left if right is None else right
        return left < self.x(share) or right > self.x(1 - share)

    def mist(self, y, depth, opacity=0.35, color=None):
        """A band of haze at a height, which sets the layers behind it back."""
        band = paint.canvas(self.width, round(depth * 2))
        paint.fill(band, paint.falloff((self.width * 3, band.height), 1.4).crop((self.width, 0, 2 * self.width, band.height)),
                   color or lighter(self.glow, 0.2), opacity)
        paint.place(self.image, band, (self.width / 2, y))

    def dots(self, count, top, bottom, color=WHITE, size=(1, 3), opacity=(0.3, 1.0)):
        """Stars, sparks, snow or bubbles."""
        for _ in range(count):
            radius = self.chance.uniform(*size)
            side = max(3, round(radius * 4))
            dot = paint.canvas(side, side)
            paint.fill(dot, paint.falloff(dot.size, 1.2), color, self.chance.uniform(*opacity))
            paint.fill(dot, paint.ellipse(dot.size, side / 2 - radius / 2), color, self.chance.uniform(*opacity))
            paint.place(self.image, dot, (self.chance.uniform(0, self.width), self.chance.uniform(top, bottom)))

    def clouds(self, count, top, bottom, color=None, opacity=0.5):
        color = color or lighter(self.palette.light, 0.3)
        for _ in range(count):
            width = self.chance.uniform(0.1, 0.22) * self.width
            cloud = paint.canvas(width * 1.4, width * 0.7)
            puffs = [(cloud.width * self.chance.uniform(0.2, 0.8), cloud.height * self.chance.uniform(0.45, 0.65),
                      cloud.height * self.chance.uniform(0.22, 0.36)) for _ in range(6)]
            mask = paint.polygon(cloud.size, *[[paint.around((x, y), r, angle) for angle in range(0, 360, 20)]
                                               for x, y, r in puffs])
            paint.fill(cloud, paint.blurred(mask, cloud.height * 0.06), self.gradient(WHITE, color).resize(cloud.size), opacity)
            paint.place(self.image, cloud, (self.chance.uniform(0, self.width), self.chance.uniform(top, bottom)))

    def heaped_clouds(self, clouds, sky):
        """Fair-weather clouds heaped in puffs, bright on top and blue-grey under; each is (x, y, scale)."""
        for x, y, scale in clouds:
            unit = self.height * 0.1 * scale
            puffs = [(self.x(x) + dx * unit, self.y(y) + dy * unit, r * unit)
                     for dx, dy, r in ((-1.1, 0.2, 0.6), (-0.4, -0.2, 0.85), (0.4, -0.1, 0.75), (1.1, 0.25, 0.55), (0, 0.3, 0.7))]
            mask = paint.polygon(self.size, *[[paint.around((px, py), r, a) for a in range(0, 360, 15)] for px, py, r in puffs])
            paint.fill(self.image, mask, self.gradient(WHITE, WHITE, mix(sky, (170, 180, 220), 0.5)))
            paint.fill(self.image, paint.without(mask, paint.shifted(mask, 0, self.height * 0.02)), mix(sky, INK, 0.25), 0.25)

    def fair_sky(self, sky, sun, radius, rays, clouds):
        """A clear day: deep blue overhead paling to the horizon, the sun in its glow and rays, and fair-weather
        clouds (as `heaped_clouds` takes them). A `radius` of 0 leaves the sun and its rays out, for a piece at the
        window's edge to hang."""
        self.fill_sky(mix(darker(sky, 0.3), (30, 90, 200), 0.4), mix(sky, (50, 120, 230), 0.4), sky, lighter(sky, 0.3),
                      lighter(sky, 0.55))
        self.light(*sun, self.height * 0.5, (255, 248, 210), 0.45)
        if radius:
            self.rays(*sun, rays, 0.1, WHITE)
            self.disc(*sun, radius, (255, 252, 226), 2.5)
        self.heaped_clouds(clouds, sky)

    def finish(self):
        """A vignette that darkens the edges and holds the eye on the reels."""
        width, height = self.size
        vignette = paint.falloff((width * 3 // 2, height * 3 // 2), 0.7).crop(
            (width // 4, height // 4, width // 4 + width, height // 4 + height)).point(lambda value: 255 - value)
        paint.fill(self.image, vignette, INK, 0.3)


def _hills(s):
    s.fill_sky()
    sun = s.chance.choice((0.08, 0.92))
    side = -1 if sun < 0.5 else 1  # The side that the light comes from.
    s.disc(s.x(sun), s.y(0.3), s.height * 0.08, lighter(s.glow, 0.5))
    s.rays(s.x(0.5), s.y(0.32), 16, 0.1)
    s.clouds(5, s.y(0.12), s.y(0.4))
    far, near = lighter(s.palette.mid, 0.25), s.palette.mid
    # Three ranges, the far ones pale in the haze, each with its crest lit and its slopes shaded.
    for index, (base, amplitude) in enumerate(((0.56, 0.05), (0.66, 0.06), (0.78, 0.05))):
        top = mix(far, near, index / 2)
        mask = s.layer([s.ridge(s.y(base), s.y(amplitude), 2 + index)], top, darker(top, 0.45),
                       rim=lighter(mix(top, s.glow, 0.4), 0.15), rim_width=2 + index)
        s.shade(mask, side, 0.18 + 0.08 * index)
        if index == 0:
            s.mist(s.y(base + 0.06), s.y(0.06), 0.25)
        if index == 1:
            # Rows of trees along the middle range, smaller with the distance.
            crowns = [[paint.around((x, y), r, angle) for angle in range(0, 360, 30)] for x, y, r in
                      ((s.x(s.chance.uniform(0, 1)), s.y(s.chance.uniform(0.64, 0.7)), s.y(0.014)) for _ in range(24))]
            s.layer(crowns, darker(top, 0.3))
    s.layer([s.ridge(s.y(0.88), s.y(0.02), 2)], darker(s.palette.mid, 0.3), darker(s.palette.mid, 0.6),
            rim=lighter(s.palette.mid, 0.2))
    # Broad trees in front at the sides, cut by the edges: the nearest things of all, and the sharpest. The reels
    # cover the middle, so the sides are where the scene shows.
    leaf = darker(mix(s.palette.mid, (58, 132, 60), 0.8), 0.2)
    lit = lighter(mix(leaf, s.glow, 0.25), 0.4)
    for x, tall, shade in ((s.x(s.chance.uniform(0.1, 0.13)), s.y(0.36), 0.0), (s.x(s.chance.uniform(0.87, 0.9)), s.y(0.34), 0.0),
                           (s.x(s.chance.uniform(0.01, 0.04)), s.y(0.56), 0.25), (s.x(s.chance.uniform(0.96, 0.99)), s.y(0.52), 0.25)):
        s.tree(x, s.y(1.0), tall, darker(leaf, shade), lit, side)


def _dunes(s, dress):
    sky, night = _hour(s, dress)
    s.fill_sky(*(sky or (*s.sky[:3], mix(s.palette.light, s.glow, 0.5), lighter(s.glow, 0.3))))
    if night:
        s.dots(70, 0, s.y(0.5), size=(0.7, 1.8))
    else:
        s.rays(s.x(0.5), s.horizon - s.y(0.05), 18, 0.14)
        s.disc(s.x(0.5), s.horizon - s.y(0.05), s.height * 0.12, lighter(s.glow, 0.4), 2.2)
    _beside_the_frame(s, "dunes", dress)
    if dress.landmark == "pyramids":
        # Pyramids on the far sands.
        peaks = []
        for x, size in ((0.1, 0.22), (0.22, 0.13), (0.86, 0.2), (0.95, 0.12)):
            base = s.horizon + s.y(0.02)
            peaks.append([(s.x(x) - s.y(size), base), (s.x(x), base - s.y(size) * 0.95), (s.x(x) + s.y(size), base)])
        s.layer(peaks, mix(s.palette.mid, s.glow, 0.25), darker(s.palette.mid, 0.2))
        lit = [[(s.x(x), s.horizon + s.y(0.02) - s.y(size) * 0.95), (s.x(x) + s.y(size), s.horizon + s.y(0.02)),
                (s.x(x) + s.y(size) * 0.3, s.horizon + s.y(0.02))] for x, size in ((0.1, 0.22), (0.22, 0.13), (0.86, 0.2), (0.95, 0.12))]
        paint.fill(s.image, paint.polygon(s.size, *lit), INK, 0.25)
    else:
        _far_sands(s, dress.landmark, s.horizon + s.y(0.03), night)
    sand = mix(s.palette.light, s.glow, 0.3)
    for index, base in enumerate((0.64, 0.74, 0.86)):
        top = mix(sand, s.palette.mid, index / 2.5)
        mask = s.layer([s.ridge(s.y(base), s.y(0.04), 1.5 + index * 0.5)], top, darker(top, 0.5),
                       rim=lighter(mix(top, s.glow, 0.5), 0.3), rim_width=2 + index)
        s.shade(mask, 1, 0.16 + 0.05 * index)
        if index == 0 and dress.landmark == "caravan":
            for x, turn in ((s.x(0.06), 1), (s.x(0.12), 1), (s.x(0.17), 1), (s.x(0.84), -1), (s.x(0.9), -1)):
                s.layer([_camel(x, s.y(base) - s.y(0.035), s.y(0.06), turn)], darker(s.palette.dark, 0.3))
    if dress.sky == "embers":
        s.dots(60, s.y(0.1), s.y(0.9), (255, 170, 70), (1, 3), (0.4, 1.0))


def _far_sands(s, landmark, base, night):
    """What stands on the far sands at both sides beside the frame: a palace's domes and minarets, an oasis of palms,
    a caravan's dunes, or the broken columns of a ruin."""
    stone = mix(s.palette.mid, s.glow, 0.2) if not night else mix(s.palette.dark, s.palette.mid, 0.5)
    lit = lighter(mix(stone, s.glow, 0.4), 0.2)
    unit = s.y(0.05)
    for x in _besides(s):
        turn = 1 if x < s.width / 2 else -1
        if landmark == "palace":
            shapes = [[(x - unit * 2.2, base), (x - unit * 2.2, base - unit * 2), (x + unit * 2.2, base - unit * 2),
                       (x + unit * 2.2, base)],
                      _onion(x, base - unit * 2, unit * 1.3), _onion(x - unit * 1.6, base - unit * 2, unit * 0.7),
                      _onion(x + unit * 1.6, base - unit * 2, unit * 0.7)]
            for mx in (x - unit * 2.9, x + unit * 2.9):
                shapes += [[(mx - unit * 0.22, base), (mx - unit * 0.18, base - unit * 4.4), (mx + unit * 0.18, base - unit * 4.4),
                            (mx + unit * 0.22, base)], _onion(mx, base - unit * 4.4, unit * 0.32)]
            mask = s.layer(shapes, lighter(stone, 0.1), darker(stone, 0.25), rim=lit, rim_width=2)
            windows = [[paint.around((wx, base - unit * 1.1), unit * 0.2, a) for a in range(0, 360, 45)]
                       for wx in (x - unit * 1.4, x - unit * 0.5, x + unit * 0.5, x + unit * 1.4)]
            paint.fill(s.image, paint.both(mask, paint.polygon(s.size, *windows)),
                       (255, 210, 120) if night else darker(stone, 0.5), 0.9)
        elif landmark == "oasis":
            pool = [paint.around((x, base + unit * 0.3), unit * 2.4, a) for a in range(0, 360, 15)]
            s.layer([[(px, base + unit * 0.3 + (py - base - unit * 0.3) * 0.2) for px, py in pool]],
                    lighter(mix(s.palette.light, (90, 180, 200), 0.6), 0.2), mix(s.palette.mid, (40, 100, 130), 0.5))
            # Tall, so that their crowns rise over what stands before them beside the frame.
            for dx, tall in ((-1.6, 5.4), (-0.4, 6.8), (1.2, 6.0), (2.2, 4.6)):
                _palm(s, x + dx * unit * turn, base + unit * 0.2, unit * tall, mix((70, 120, 60), s.palette.dark, 0.35))
        elif landmark == "ruins":
            columns = []
            for dx, tall in ((-2.2, 4.2), (-1.1, 2.6), (0.0, 4.6), (1.1, 1.6), (2.2, 3.4)):
                cx = x + dx * unit * turn
                columns.append([(cx - unit * 0.3, base), (cx - unit * 0.26, base - unit * tall),
                                (cx + unit * 0.1, base - unit * tall - unit * 0.25), (cx + unit * 0.26, base - unit * tall),
                                (cx + unit * 0.3, base)])
            columns.append([(x - unit * 2.6 * turn, base - unit * 4.2), (x + unit * 0.3 * turn, base - unit * 4.6),
                            (x + unit * 0.3 * turn, base - unit * 4.3), (x - unit * 2.6 * turn, base - unit * 3.9)])
            mask = s.layer(columns, lighter(stone, 0.15), darker(stone, 0.25), rim=lit, rim_width=2)
            s.shade(mask, turn, 0.3)


def _onion(x, base, radius):
    """An onion dome standing on a drum at `base`, drawn to a point."""
    bulb = [(x + radius * math.sin(math.radians(a)) * (1 - (a / 180) ** 4 if a <= 180 else 1),
             base - radius * 0.9 - radius * math.cos(math.radians(a))) for a in range(0, 181, 15)]
    return [(x, base - radius * 2.5)] + bulb[2:] + [(2 * x - px, py) for px, py in reversed(bulb[2:])]


def _camel(x, y, size, turn):
    """A camel walking, in outline: two humps on its back, a long neck bowed forward and four long legs."""
    points = [(-0.5, 0.0), (-0.45, -0.25), (-0.3, -0.3), (-0.2, -0.55), (-0.05, -0.32), (0.1, -0.55), (0.25, -0.3),
              (0.42, -0.28), (0.55, -0.55), (0.62, -0.72), (0.78, -0.7), (0.8, -0.62), (0.66, -0.55), (0.55, -0.1),
              (0.42, 0.05), (0.44, 0.6), (0.38, 0.6), (0.32, 0.08), (0.22, 0.08), (0.24, 0.6), (0.18, 0.6), (0.12, 0.06),
              (-0.25, 0.06), (-0.3, 0.6), (-0.36, 0.6), (-0.36, 0.06), (-0.42, 0.06), (-0.46, 0.6), (-0.52, 0.6),
              (-0.52, 0.05)]
    return [(x + turn * u * size * 1.4, y + v * size) for u, v in points]


# The skies of a dressed scene by the hour, from the top down, and the light that each throws; the sunset's is the
# palette's own.
_HOUR_SKIES = {
    "dawn": (((36, 34, 84), (92, 62, 128), (214, 118, 132), (255, 184, 140), (255, 222, 170)), (255, 214, 160)),
    "noon": (((34, 84, 176), (70, 132, 214), (132, 184, 236), (204, 222, 236), (240, 230, 206)), (255, 246, 222)),
    "dusk": (((18, 16, 48), (52, 34, 92), (128, 52, 96), (214, 84, 64), (250, 150, 70)), (255, 160, 96)),
    "night": (((8, 12, 34), (18, 30, 72), (34, 54, 104), (62, 84, 134), (104, 116, 156)), (200, 214, 255)),
}
# How high the sun (or the moon) stands by the hour, of the window's height.
_CANYON_SUN_HEIGHTS = {"dawn": 0.3, "noon": 0.17, "sunset": 0.22, "dusk": 0.3, "night": 0.16}
# The piece at the window's edge that holds the canyon's light and its landmark: from under the bar along the top
# to the far mesas' foot, where the landmark rises out of their haze.
CANYON_PIECE, CANYON_TOP = (124, 385), 62
OUTWARD = 8  # How far the light and the landmark stand out from the piece's middle, towards the window's edge.


def _hour(s, dress):
    """Sets the scene's light for the dress's hour, and gives its sky's colours and whether it is night."""
    night = dress.hour == "night"
    if dress.hour in _HOUR_SKIES:
        colors, light = _HOUR_SKIES[dress.hour]
        s.glow = mix(light, s.glow, 0.2)
        return [mix(color, s.palette.mid, 0.15) for color in colors], night
    return None, night


def _canyon(s, dress):
    sky, night = _hour(s, dress)
    s.fill_sky(*(sky or ()))
    side = -1 if dress.side == "left" else 1  # The side that the light comes from.
    # The sun itself stands at the window's edge (`_canyon_light`); the sky glows round where it stands.
    s.light(s.x(0.05 if side < 0 else 0.95), s.y(_CANYON_SUN_HEIGHTS[dress.hour]), s.height * 0.6, s.glow, 0.4)
    if night:
        s.dots(45, 0, s.y(0.45), size=(1, 2))
    s.clouds(4, s.y(0.1), s.y(0.35), opacity=0.35)
    rock = dress.rock or mix(s.palette.mid, s.palette.accent, 0.25)
    # Two rows of mesas, each lit along its top and on the sun's side, and banded by the strata of its rock.
    for index, base in enumerate((0.58, 0.7)):
        mesas, faces, strata = [], [], []
        x = -s.x(0.05)
        while x < s.width:
            width, height = s.x(s.chance.uniform(0.08, 0.2)), s.y(s.chance.uniform(0.08, 0.2) * (1 + index * 0.4))
            top = s.y(base) - height
            if index and (x < CANYON_PIECE[0] + 16 if side < 0 else x + width > s.width - CANYON_PIECE[0] - 16):
                # The near row leaves the far landmark at the window's edge in the clear.
                x += width + s.x(s.chance.uniform(0.05, 0.3))
                continue
            mesas.append([(x, s.y(base) + 2), (x + width * 0.12, top), (x + width * 0.88, top), (x + width, s.y(base) + 2)])
            lit = (x + width * 0.12, x + width * 0.4) if side < 0 else (x + width * 0.6, x + width * 0.88)
            faces.append([(lit[0], top), (lit[1], top), (lit[1] + side * width * 0.06, s.y(base) + 2),
                          (lit[0] + side * width * 0.12, s.y(base) + 2)])
            for band in (0.3, 0.55, 0.8):
                y = top + height * band
                strata.append([(x + width * 0.12 * (1 - band), y), (x + width * (1 - 0.12 * (1 - band)), y)])
            x += width + s.x(s.chance.uniform(0.05, 0.3))
        color = mix(lighter(rock, 0.25), rock, index)
        mask = s.layer(mesas, color, darker(color, 0.4), rim=lighter(mix(color, s.glow, 0.5), 0.3), rim_width=2 + index)
        paint.fill(s.image, paint.both(mask, paint.polygon(s.size, *faces)), lighter(mix(color, s.glow, 0.4), 0.2), 0.35)
        paint.fill(s.image, paint.both(mask, paint.stroke(s.size, 2 + index, *strata)), darker(color, 0.35), 0.45)
        s.mist(s.y(base), s.y(0.04), 0.3)
    floor_color = mix(darker(rock, 0.3), (150, 130, 60), 0.35) if dress.plants == "grass" else darker(rock, 0.3)
    floor = s.layer([s.ridge(s.y(0.8), s.y(0.02), 2)], floor_color, darker(rock, 0.7), rim=lighter(rock, 0.15))
    s.shade(floor, side, 0.2)
    # Boulders in front at the sides, lit on the sun's side.
    stones = []
    for edge in (0, 1):
        for _ in range(3):
            x = s.x(s.chance.uniform(-0.03, 0.12) if edge == 0 else s.chance.uniform(0.88, 1.03))
            radius = s.y(s.chance.uniform(0.07, 0.13))
            stones.append([(x + radius * 1.3 * math.cos(math.radians(a)) * s.chance.uniform(0.85, 1.0),
                            s.height - radius * 0.9 * math.sin(math.radians(a)) * s.chance.uniform(0.85, 1.0))
                           for a in range(0, 181, 20)])
    boulders = s.layer(stones, mix(rock, s.palette.dark, 0.45), darker(s.palette.dark, 0.4),
                       rim=lighter(mix(rock, s.glow, 0.5), 0.2), rim_width=3)
    s.shade(boulders, side, 0.3)
    _canyon_plants(s, dress, side)
    _canyon_sky(s, dress, side)


def _canyon_plants(s, dress, side):
    """What grows among the boulders: saguaros, gum trees over spinifex, or the prairie's tall grass."""
    lit = lighter(mix((90, 150, 80), s.glow, 0.5), 0.2)
    if dress.plants == "saguaro":
        skin = darker(mix(s.palette.dark, (60, 120, 60), 0.55), 0.05)
        for x, tall in ((0.06, 0.3), (0.93, 0.26), (0.14, 0.2)):
            _saguaro(s, s.x(x), s.y(0.96), s.y(tall), skin, lit, side)
    elif dress.plants == "gum":
        leaf = mix((118, 140, 96), s.palette.dark, 0.25)
        for x, tall in ((0.04, 0.36), (0.96, 0.34)):
            s.tree(s.x(x), s.y(0.97), s.y(tall), leaf, lighter(mix(leaf, s.glow, 0.5), 0.3), side)
        _grass(s, 0, s.x(0.14), s.y(0.97), s.y(0.07), mix((170, 150, 70), s.palette.dark, 0.3), lit, 40)
        _grass(s, s.x(0.86), s.width, s.y(0.97), s.y(0.07), mix((170, 150, 70), s.palette.dark, 0.3), lit, 40)
    else:
        straw = mix((196, 160, 80), s.palette.dark, 0.3)
        for left, right in ((0, s.x(0.15)), (s.x(0.85), s.width)):
            _grass(s, left, right, s.y(0.93), s.y(0.2), straw, lighter(mix(straw, s.glow, 0.5), 0.3), 45)


def _canyon_sky(s, dress, side):
    """What crosses the canyon's sky, on the side away from the sun: eagles soaring, or a meteor falling."""
    if dress.sky == "eagles":
        ink = mix(s.palette.dark, INK, 0.5)
        for dx, y, span, flap in ((0.06, 0.2, 0.035, -0.2), (0.1, 0.3, 0.024, 0.3), (0.035, 0.36, 0.018, -0.4)):
            x = s.x(1 - dx) if side < 0 else s.x(dx)
            paint.fill(s.image, paint.polygon(s.size, _crow_flying(x, s.y(y), s.y(span) * 2, flap)), ink, 0.85)
    elif dress.sky == "meteor":
        head = (s.x(0.92) if side < 0 else s.x(0.08), s.y(0.3))
        tail = (head[0] + (s.x(0.07) if side < 0 else -s.x(0.07)), s.y(0.08))
        trail = paint.stroke(s.size, s.y(0.012), [tail, head])
        paint.fill(s.image, paint.blurred(trail, s.y(0.01)), (255, 170, 90), 0.6)
        paint.fill(s.image, paint.stroke(s.size, s.y(0.004), [tail, head]), (255, 236, 200), 0.8)
        s.light(*head, s.y(0.06), (255, 200, 120), 0.8)
        s.light(*head, s.y(0.02), WHITE, 0.9)


def _canyon_light(s, dress):
    """The canyon's sun (or full moon) at the window's edge, and its landmark rising under it out of the far
    mesas' haze; each fades out inside the piece, so that no edge of it shows against the picture. Both stand a
    little towards the window's edge, which a narrow window's frame leaves clear."""
    _hour(s, dress)
    inner = 1 if dress.side == "left" else -1  # Towards the frame.
    x, y = s.width / 2 - inner * OUTWARD, SCREEN[1] * _CANYON_SUN_HEIGHTS[dress.hour] - CANYON_TOP
    if dress.hour == "night":
        _moon(s, x, y, 28, lighter(mix(s.palette.light, WHITE, 0.5), 0.2), halo=2.1)
    else:
        s.disc(x, y, 34, lighter(s.glow, 0.2 if dress.hour in ("dawn", "dusk") else 0.5), 1.75)
    rock = dress.rock or mix(s.palette.mid, s.palette.accent, 0.25)
    far = lighter(rock, 0.25)  # As the far row of mesas that it rises from.
    ground = s.height - 14

    def at(points):
        """Points drawn about the piece's middle, drawn in a little and moved towards the window's edge."""
        return [(s.width / 2 + (px - s.width / 2) * 0.86 - inner * OUTWARD, py) for px, py in points]

    if dress.landmark == "butte":
        shapes = [[(8, ground + 2), (20, ground - 140), (28, ground - 162), (98, ground - 166), (106, ground - 142),
                   (116, ground + 2)]]
    elif dress.landmark == "spires":
        # Hoodoos: columns of soft rock pinched and swollen by the weather, each under a cap of harder rock.
        shapes = []
        for cx, tall, half in ((24, 150, 11), (62, 205, 13), (100, 120, 10)):
            heights = (0.0, 0.2, 0.4, 0.6, 0.8, 1.0)
            widths = [half * (1.3 if t == 0 else 1.0 + 0.35 * math.sin(t * 9 + cx)) for t in heights]
            shapes.append([(cx - w, ground + 2 - tall * t) for t, w in zip(heights, widths)] +
                          [(cx + w, ground + 2 - tall * t) for t, w in reversed(list(zip(heights, widths)))])
            shapes.append([paint.around((cx, ground - tall - 4), half * 1.5, a) for a in range(180, 361, 20)] +
                          [(cx + half * 1.5, ground - tall + 4), (cx - half * 1.5, ground - tall + 4)])
    elif dress.landmark == "arch":
        shapes = [[(6, ground + 2), (10, ground - 150), (30, ground - 186), (62, ground - 196), (94, ground - 186),
                   (114, ground - 150), (118, ground + 2)]]
    else:
        shapes = [[(8, ground + 2)] + [(62 - 54 * math.cos(math.radians(a)), ground - 108 * math.sin(math.radians(a)) ** 0.6)
                                       for a in range(0, 181, 10)] + [(116, ground + 2)]]
    mask = paint.polygon(s.size, *(at(shape) for shape in shapes))
    if dress.landmark == "arch":
        hole = [(32, ground + 4)] + [paint.around((62, ground - 104), 30, a) for a in range(270, 451, 15)] + [(92, ground + 4)]
        mask = paint.without(mask, paint.polygon(s.size, at(hole)))
    paint.fill(s.image, mask, s.gradient(lighter(far, 0.1), darker(far, 0.35)))
    paint.fill(s.image, paint.without(mask, paint.shifted(mask, 0, 3)), lighter(mix(far, s.glow, 0.5), 0.3), 0.6)
    s.shade(mask, -inner, 0.35)
    # Its face towards the light at the window's edge, lit as the mesas' are.
    face = [(0, 0), (s.width * 0.42, 0), (s.width * 0.36, s.height), (0, s.height)]
    if inner < 0:
        face = [(s.width - px, py) for px, py in face]
    paint.fill(s.image, paint.both(mask, paint.polygon(s.size, face)), lighter(mix(far, s.glow, 0.4), 0.2), 0.35)
    strata = [[(0, ground - tall), (s.width, ground - tall)] for tall in range(20, 200, 26)]
    paint.fill(s.image, paint.both(mask, paint.stroke(s.size, 2, *strata)), darker(far, 0.35), 0.4)
    if dress.landmark == "dome":
        grooves = [at([(gx, ground), (gx + 4, ground - 90)]) for gx in (28, 46, 66, 86)]
        paint.fill(s.image, paint.both(mask, paint.blurred(paint.stroke(s.size, 3, *grooves), 2)), darker(far, 0.5), 0.5)
    s.mist(ground, 12, 0.35)


def _savanna(s, dress):
    sky, _ = _hour(s, dress)
    s.fill_sky(*(sky or (*s.sky[:2], mix(s.palette.mid, s.glow, 0.4), lighter(s.glow, 0.3))))
    if sky:
        _beside_the_frame(s, "savanna", dress)
        if dress.hour == "noon":
            s.clouds(3, s.y(0.05), s.y(0.2), WHITE, 0.3)
    else:
        s.disc(s.x(0.5), s.horizon - s.y(0.02), s.height * 0.16, lighter(s.glow, 0.35), 2.0)
        s.rays(s.x(0.5), s.horizon, 20, 0.1)
    if dress.landmark == "mountain":
        # The great mountain far off over the plain, its summit under snow, rising beside the frame.
        x = _besides(s)[0]
        _far_cone(s, x, s.horizon + s.y(0.04), s.x(0.36), s.y(0.3), mix(s.palette.mid, (90, 110, 160), 0.7), snow=True)
        s.mist(s.horizon + s.y(0.02), s.y(0.05), 0.4)
    ground = darker(s.palette.mid, 0.35)
    if dress.hour == "noon":
        ground = mix(ground, (200, 166, 80), 0.65)
    s.layer([s.ridge(s.horizon + s.y(0.04), s.y(0.012), 1)], mix(ground, s.glow, 0.2), ground)
    # Flat-topped trees.
    trees = []
    for x in (s.x(0.08), s.x(0.2), s.x(0.84), s.x(0.95)):
        bottom, height = s.horizon + s.y(0.05), s.y(s.chance.uniform(0.16, 0.26))
        crown_w = height * 0.9
        trees.append([(x - 3, bottom), (x - 2, bottom - height), (x + 2, bottom - height), (x + 4, bottom)])
        trees.append([(x - crown_w, bottom - height), (x - crown_w * 0.6, bottom - height - height * 0.18),
                      (x + crown_w * 0.6, bottom - height - height * 0.2), (x + crown_w, bottom - height),
                      (x + crown_w * 0.3, bottom - height + height * 0.06), (x - crown_w * 0.3, bottom - height + height * 0.06)])
    s.layer(trees, darker(s.palette.dark, 0.3) if not sky else mix(darker(s.palette.dark, 0.3), (60, 90, 40), 0.4))
    s.layer([s.ridge(s.y(0.86), s.y(0.02), 2)], darker(ground, 0.4), darker(ground, 0.7))
    if dress.hour == "noon":
        _grass(s, 0, s.x(0.2), s.y(0.9), s.y(0.12), mix((200, 170, 80), s.palette.dark, 0.2), (250, 230, 150), 40)
        _grass(s, s.x(0.8), s.width, s.y(0.9), s.y(0.12), mix((200, 170, 80), s.palette.dark, 0.2), (250, 230, 150), 40)


def _sea(s):
    """The open sea under a low sun, its road of light laid down the water, a far island, cliffs in front and a
    lighthouse on the taller one. Behind a window the sun, its road and a ship under sail crossing it stand at the
    window's right edge (`_sea_sun`), where a window of 1024 cut a sun at the picture's side and the widest window's
    frame hid half of it: the water runs out to that edge, and the lighthouse's cliff stands at the other."""
    s.fill_sky(s.sky[1], s.sky[3], mix(s.palette.mid, s.palette.light, 0.5), lighter(mix(s.palette.light, s.glow, 0.4), 0.2))
    at_edge = _hangs_at_edge(s)
    sun_x = s.x(0.9)
    side = 1
    if at_edge:
        # The sky warms towards the sun beside the frame at either width.
        s.light(s.x(0.92), s.horizon - s.y(0.08), s.height * 0.45, lighter(s.glow, 0.3), 0.35)
    else:
        s.disc(sun_x, s.horizon - s.y(0.08), s.height * 0.08, lighter(s.glow, 0.5))
    s.clouds(5, s.y(0.1), s.y(0.42), opacity=0.4)
    water = (mix(s.palette.mid, s.palette.light, 0.55), mix(s.palette.mid, s.palette.light, 0.2), s.palette.mid,
             s.palette.dark)
    paint.fill(s.image, paint.rounded(s.size, 0, (0, s.horizon, 0, 0)), s.gradient(*water).crop((0, 0) + s.size))
    if not at_edge:
        _sun_road(s, sun_x, s.horizon, s.x(0.02), s.x(0.2))
    # A far island, and a ship under sail on the horizon.
    far_x = s.x(s.chance.uniform(0.3, 0.42) if side > 0 else s.chance.uniform(0.58, 0.7))
    isle = [(far_x - s.x(0.08), s.horizon + 2)] + [(far_x + s.x(0.08) * math.cos(math.radians(a)),
                                                    s.horizon - s.y(0.04) * math.sin(math.radians(a))) for a in range(180, -1, -15)]
    s.layer([isle], mix(s.palette.mid, s.palette.dark, 0.5))
    if not at_edge:
        _ship_at_sea(s, s.x(0.5 + 0.32 * side), s.horizon, s.y(0.02))
    # Cliffs in front, lit on the sun's side, with a lighthouse on the taller one: at both sides, or at the side away
    # from the sun where its water runs out to the window's edge.
    rock = mix(s.palette.dark, s.palette.accent, 0.2)
    tall = -side if at_edge else side
    for edge in (tall,) if at_edge else (-1, 1):
        reach = s.x(0.16 if edge == tall else 0.11)
        height = s.y(0.5 if edge == tall else 0.34)
        inner = s.width / 2 + edge * (s.width / 2 - reach)
        outer = s.width / 2 + edge * (s.width / 2 + 4)
        cliff = [(outer, s.height), (outer, s.height - height)] + \
            [(outer + (inner - outer) * t + s.chance.uniform(-6, 6), s.height - height * (1 - t ** 2.2) - s.y(0.015) * math.sin(t * 9))
             for t in (step / 10 for step in range(1, 11))] + [(inner, s.height)]
        mask = s.layer([cliff], lighter(rock, 0.15), darker(rock, 0.5), rim=lighter(mix(rock, s.glow, 0.5), 0.3), rim_width=3)
        s.shade(mask, -edge, 0.3)
        if edge == tall:
            x, top = outer + (inner - outer) * 0.35, s.height - height * (1 - 0.35 ** 2.2)
            tower = [(x - s.x(0.012), top + 4), (x - s.x(0.008), top - s.y(0.14)), (x + s.x(0.008), top - s.y(0.14)), (x + s.x(0.012), top + 4)]
            bands = [[(x - s.x(0.011), top - s.y(0.14) * t), (x + s.x(0.011), top - s.y(0.14) * t),
                      (x + s.x(0.011), top - s.y(0.14) * t - s.y(0.02)), (x - s.x(0.011), top - s.y(0.14) * t - s.y(0.02))]
                     for t in (0.25, 0.65)]
            s.layer([tower], lighter(s.palette.light, 0.6), mix(s.palette.light, s.palette.mid, 0.4))
            s.layer(bands, mix(s.palette.accent, (200, 40, 40), 0.6))
            lamp_y = top - s.y(0.16)
            s.layer([[paint.around((x, lamp_y), s.x(0.01), a) for a in range(0, 360, 30)]], lighter(s.glow, 0.6))
            s.light(x, lamp_y, s.y(0.12), lighter(s.glow, 0.5), 0.6)
    # Foam along the foot of the cliffs.
    foam = {-1: [(0, s.y(0.97)), (s.x(0.2), s.y(0.96))], 1: [(s.x(0.8), s.y(0.96)), (s.width, s.y(0.97))]}
    paint.fill(s.image, paint.blurred(paint.stroke(s.size, 4, *(foam[edge] for edge in ((tall,) if at_edge else (-1, 1)))), 3),
               WHITE, 0.5)


def _sun_road(s, sun_x, horizon, near, far, bottom=None):
    """The sun's road over the water: glints in rows under it, spreading from `near` either side of it at the horizon
    to `far` at the `bottom`, the picture's foot by default, and a soft glow along it."""
    bottom = s.height if bottom is None else bottom
    road = paint.polygon(s.size, [(sun_x - near, horizon), (sun_x + near, horizon), (sun_x + far, bottom), (sun_x - far, bottom)])
    dashes = []
    for index in range(1, 22):
        y = horizon + (bottom - horizon) * (index / 22) ** 1.6
        spread = near + (y - horizon) / (bottom - horizon) * (far - near)
        for _ in range(3):
            middle, length = sun_x + s.chance.uniform(-spread, spread), s.chance.uniform(0.2, 0.6) * spread
            dashes.append([(middle - length, y), (middle + length, y), (middle + length, y + 1 + index / 5),
                           (middle - length, y + 1 + index / 5)])
    paint.fill(s.image, paint.polygon(s.size, *dashes), lighter(s.glow, 0.5), 0.7)
    paint.fill(s.image, paint.blurred(road, 24), s.palette.light, 0.2)


def _ship_at_sea(s, x, horizon, unit):
    """A ship under sail on the horizon, in silhouette, `unit` a sixth of its hull's length."""
    hull = [(x - 3 * unit, horizon - unit), (x + 3 * unit, horizon - unit), (x + 2.2 * unit, horizon + 0.4 * unit),
            (x - 2.2 * unit, horizon + 0.4 * unit)]
    sails = [[(x + dx * unit, horizon - 1.2 * unit), (x + dx * unit, horizon - (4 + dx % 2) * unit),
              (x + (dx + 1.6) * unit, horizon - 1.4 * unit)] for dx in (-1.8, 0.2)]
    s.layer([hull] + sails, darker(s.palette.dark, 0.3))


# The sea's low sun in its piece at the window's right edge, flush with it: its radius and how far in from the edge its
# middle stands, narrow enough that a window of 1024 shows it whole beside the frame. The piece runs from SEA_TOP of
# the window's height down to its foot, so that the sun's road on the water goes on under the bar along the foot.
SEA_SUN = (34, 48)
SEA_TOP = 0.44
SEA_PIECE = (134, round(SCREEN[1] * (1 - SEA_TOP)))
SEA_FADE = (48, 18)  # How far the piece fades out from its inner side and from its top, over the picture's sky and sea.


def _sea_sun(s):
    """The sea's low sun sitting on the horizon at the window's edge, a ship under sail crossing its foot in
    silhouette, and its road of glints laid down the water from it, running off the window's edge."""
    radius, inward = SEA_SUN
    horizon = SCREEN[1] * (HORIZON - SEA_TOP)  # The picture's horizon, in the piece.
    x = s.width - inward
    s.disc(x, horizon - radius, radius, lighter(s.glow, 0.5), (min(x, horizon - radius) - 4) / radius)
    _ship_at_sea(s, x + radius * 0.15, horizon, SCREEN[1] * 0.008)
    _sun_road(s, x, horizon, radius * 0.25, x - 10, s.height)
    # Its inner side and its top lie over the picture's sky and water: they fade out there.
    across, down = (Image.new("L", s.size, 255) for _ in range(2))
    across.paste(Image.linear_gradient("L").rotate(90).resize((SEA_FADE[0], s.height)), (0, 0))
    down.paste(Image.linear_gradient("L").resize((s.width, SEA_FADE[1])), (0, 0))
    s.image.putalpha(ImageChops.multiply(s.image.getchannel("A"), ImageChops.multiply(across, down)))


def _deep(s, dress):
    if dress.depth == "shallow":
        # Sunlit water near the surface: pale, with the light falling through it in bright shafts.
        s.fill_sky(lighter(s.palette.light, 0.45), lighter(s.palette.mid, 0.35), s.palette.mid, s.palette.dark)
        s.rays(s.x(0.5), -s.y(0.3), 16, 0.26, lighter(s.palette.light, 0.6))
        s.light(s.x(0.5), 0, s.width * 0.6, lighter(s.palette.light, 0.5), 0.5)
    elif dress.depth == "abyss":
        # The dark far down, where no shaft reaches and only the creatures' own lights glow.
        s.fill_sky(darker(s.palette.mid, 0.2), darker(s.palette.dark, 0.3), darker(s.palette.dark, 0.6), darker(s.palette.dark, 0.8))
        s.light(s.x(0.5), 0, s.width * 0.4, s.palette.mid, 0.3)
    else:
        s.fill_sky(lighter(s.palette.mid, 0.25), s.palette.mid, s.palette.dark, darker(s.palette.dark, 0.4))
        s.rays(s.x(0.5), -s.y(0.3), 12, 0.16, lighter(s.palette.light, 0.4))
        s.light(s.x(0.5), 0, s.width * 0.5, lighter(s.palette.light, 0.3), 0.4)
    sand = mix(s.palette.accent, s.palette.dark, 0.55)
    if dress.depth == "shallow":
        sand = lighter(mix(sand, (230, 210, 160), 0.5), 0.1)
    s.layer([s.ridge(s.y(0.86), s.y(0.03), 2)], sand, darker(sand, 0.6))
    if dress.floor == "weeds":
        # Weeds swaying up from the floor at the sides.
        weeds = []
        for _ in range(16):
            x = s.chance.choice((s.chance.uniform(0, 0.16), s.chance.uniform(0.84, 1))) * s.width
            height, sway = s.y(s.chance.uniform(0.2, 0.5)), s.chance.uniform(-1, 1)
            path = [(x + math.sin(t * 3 + sway) * s.x(0.015) * t, s.height - t * height) for t in (i / 10 for i in range(11))]
            weeds.append(path)
        paint.fill(s.image, paint.stroke(s.size, s.x(0.008), *weeds), darker(mix(s.palette.mid, (40, 160, 90), 0.5), 0.35))
    else:
        _sea_floor(s, dress.floor)
    if dress.depth == "abyss":
        for _ in range(30):
            x, y = s.x(s.chance.choice((s.chance.uniform(0.0, 0.19), s.chance.uniform(0.81, 1.0)))), s.y(s.chance.uniform(0.1, 0.9))
            s.light(x, y, s.y(0.015), s.chance.choice(((120, 255, 230), (140, 180, 255), (230, 140, 255))), 0.7)
    else:
        s.dots(40, s.y(0.1), s.y(0.95), lighter(s.palette.light, 0.5), (2, 6), (0.15, 0.5))


def _sea_floor(s, floor):
    """What stands on the sea floor at both sides beside the frame: branching coral, a kelp forest over a clam
    holding its pearl, a sunken ship, or the fallen columns of a drowned temple."""
    for x in _besides(s):
        turn = 1 if x < s.width / 2 else -1
        if floor == "coral":
            coral = mix(s.palette.accent, (250, 110, 90), 0.5)
            branches = []

            def grow(start, length, angle, depth):
                end = paint.around(start, length, angle)
                branches.append([start, end])
                if depth:
                    for bend in (-30, 28):
                        grow(end, length * 0.7, angle + bend + s.chance.uniform(-8, 8), depth - 1)

            for dx, tall in ((-0.06, 0.12), (0.0, 0.16), (0.06, 0.1)):
                grow((x + s.x(dx) * turn, s.y(0.9)), s.y(tall) * 0.5, s.chance.uniform(-10, 10), 3)
            mask = paint.stroke(s.size, s.x(0.008), *branches)
            paint.fill(s.image, mask, coral)
            paint.fill(s.image, paint.without(mask, paint.shifted(mask, 0, 3)), lighter(coral, 0.4), 0.7)
            for fan_x in (x - s.x(0.03) * turn, x + s.x(0.075) * turn):
                s.layer([[paint.around((fan_x, s.y(0.9)), s.y(0.08), a) for a in range(-70, 71, 10)] + [(fan_x, s.y(0.9))]],
                        mix(coral, (255, 180, 80), 0.5), darker(coral, 0.3))
        elif floor == "kelp":
            kelp = darker(mix(s.palette.mid, (120, 150, 50), 0.55), 0.1)
            for dx in (-0.08, -0.05, -0.02, 0.02, 0.05, 0.08):
                foot, tall = x + s.x(dx), s.y(s.chance.uniform(0.6, 0.9))
                path = [(foot + math.sin(t * 5 + dx * 40) * s.x(0.012), s.y(0.92) - t * tall) for t in (i / 14 for i in range(15))]
                paint.fill(s.image, paint.stroke(s.size, s.x(0.01), path), kelp, 0.9)
                blades = [[(px, py), (px + s.x(0.02) * (1 if i % 2 else -1), py - s.y(0.03))] for i, (px, py) in enumerate(path[3::2])]
                paint.fill(s.image, paint.stroke(s.size, s.x(0.006), *blades), lighter(kelp, 0.2), 0.9)
            cx, cy, r = x - s.x(0.05) * turn, s.y(0.84), s.y(0.045)
            shell = mix((246, 176, 196), s.palette.light, 0.2)
            bowl = s.layer([[paint.around((cx, cy), r, a) for a in range(90, 271, 15)]], shell, darker(shell, 0.35))
            ribs = [[(cx, cy + r), paint.around((cx, cy), r, a)] for a in range(105, 256, 25)]
            paint.fill(s.image, paint.both(bowl, paint.stroke(s.size, 2, *ribs)), darker(shell, 0.3), 0.6)
            # Its lid raised over the pearl.
            lid = [(px, cy - r * 0.5 + (py - cy + r * 0.5) * 0.6)
                   for px, py in (paint.around((cx, cy - r * 0.5), r, a) for a in range(-90, 91, 15))]
            s.layer([lid], lighter(shell, 0.2), darker(shell, 0.2))
            s.light(cx, cy - r * 0.2, r * 0.9, (255, 250, 240), 0.6)
            s.disc(cx, cy - r * 0.2, r * 0.28, (250, 246, 240), 1.6)
        elif floor == "wreck":
            # A ship sunk by the stern, its bow thrust up towards the window's edge over what stands before it, lit
            # by the glowing life that clings to it: its rim in their cold light, its ports glowing and its broken
            # mast leaning out.
            wood, glow = mix(s.palette.mid, (150, 108, 70), 0.8), (120, 255, 230)
            base, near, far = s.y(0.9), x + s.x(0.075) * turn, x - s.x(0.085) * turn
            hull = [(near, base + s.y(0.02)), (near + s.x(0.004) * turn, base - s.y(0.1)), (x, base - s.y(0.2)),
                    (far + s.x(0.02) * turn, base - s.y(0.4)), (far, base - s.y(0.47)), (far + s.x(0.005) * turn, base - s.y(0.3)),
                    (x - s.x(0.03) * turn, base - s.y(0.06)), (x, base + s.y(0.02))]
            mask = s.layer([hull], lighter(wood, 0.2), darker(wood, 0.45), rim=glow, rim_width=3)
            s.shade(mask, turn, 0.3)

            def along(t, up):
                """A point `t` of the way from the stern to the bow, `up` of the hull's height above its keel."""
                keel = (near + (far - near) * t, base + s.y(0.02) - s.y(0.34) * t ** 1.3)
                return keel[0], keel[1] - s.y(0.14) * up

            planks = [[along(t / 10, k) for t in range(11)] for k in (0.25, 0.5, 0.75)]
            paint.fill(s.image, paint.both(mask, paint.stroke(s.size, 2, *planks)), darker(wood, 0.5), 0.7)
            ports = [[paint.around(along(t, 0.55), s.y(0.011), a) for a in range(0, 360, 30)] for t in (0.3, 0.5, 0.7)]
            paint.fill(s.image, paint.polygon(s.size, *ports), glow, 0.85)
            foot = along(0.45, 0.9)
            top = paint.around(foot, s.y(0.36), -24 * turn)
            paint.fill(s.image, paint.stroke(s.size, s.x(0.007), [foot, top]), lighter(wood, 0.1))
            paint.fill(s.image, paint.stroke(s.size, 2, [top, along(0.95, 1.2)], [top, along(0.05, 0.8)]), lighter(wood, 0.3), 0.6)
            yard = [paint.around(top, s.y(0.06), -24 * turn + a) for a in (-100, 80)]
            paint.fill(s.image, paint.stroke(s.size, 4, yard), lighter(wood, 0.1))
            bowsprit = [(far + s.x(0.01) * turn, base - s.y(0.44)), (far - s.x(0.03) * turn, base - s.y(0.56))]
            paint.fill(s.image, paint.stroke(s.size, 4, bowsprit), lighter(wood, 0.1))
            for t in (0.2, 0.62, 0.9):
                s.light(*along(t, 1.1), s.y(0.04), glow, 0.45)
        elif floor == "columns":
            stone = mix(s.palette.light, (200, 200, 190), 0.4)
            columns = []
            for dx, tall in ((-0.06, 0.42), (0.0, 0.24), (0.06, 0.34)):
                cx, top = x + s.x(dx) * turn, s.y(0.9) - s.y(tall)
                columns += [[(cx - s.x(0.014), s.y(0.9)), (cx - s.x(0.012), top), (cx + s.x(0.012), top - s.y(0.015)),
                             (cx + s.x(0.014), s.y(0.9))],
                            [(cx - s.x(0.02), top + s.y(0.015)), (cx - s.x(0.02), top), (cx + s.x(0.02), top - s.y(0.015)),
                             (cx + s.x(0.02), top)]]
            columns.append([(x - s.x(0.09) * turn, s.y(0.9)), (x - s.x(0.09) * turn, s.y(0.87)), (x + s.x(0.09) * turn, s.y(0.86)),
                            (x + s.x(0.09) * turn, s.y(0.9))])
            mask = s.layer(columns, lighter(stone, 0.1), darker(stone, 0.45), rim=lighter(stone, 0.4), rim_width=2)
            s.shade(mask, turn, 0.3)
            flutes = [[(x + s.x(dx + f) * turn, s.y(0.89)), (x + s.x(dx + f) * turn, s.y(0.9) - s.y(tall) + 6)]
                      for dx, tall in ((-0.06, 0.42), (0.0, 0.24), (0.06, 0.34)) for f in (-0.006, 0.0, 0.006)]
            paint.fill(s.image, paint.both(mask, paint.stroke(s.size, 1.5, *flutes)), darker(stone, 0.4), 0.5)


def _reef(s):
    """A coral reef in deep water: the deep's light from above, and at the sides, where the reels leave it to show,
    branching corals and fans in warm colours on rocks of the floor, with shoals of small fish going by."""
    s.fill_sky(lighter(s.palette.mid, 0.25), s.palette.mid, s.palette.dark, darker(s.palette.dark, 0.4))
    s.rays(s.x(0.5), -s.y(0.3), 12, 0.16, lighter(s.palette.light, 0.4))
    s.light(s.x(0.5), 0, s.width * 0.5, lighter(s.palette.light, 0.3), 0.4)
    sand = mix(s.palette.accent, s.palette.dark, 0.55)
    s.layer([s.ridge(s.y(0.86), s.y(0.03), 2)], sand, darker(sand, 0.6))
    colours = ((255, 118, 96), (255, 170, 70), (236, 92, 160), (255, 214, 120))
    for side in (-1, 1):
        # Rocks, and on them fans behind and branches in front.
        rock = darker(mix(s.palette.dark, (90, 80, 100), 0.5), 0.1)
        for index in range(3):
            x = s.x(0.5 + side * (0.4 + 0.05 * index))
            radius = s.y(0.09 + 0.03 * (index % 2))
            s.layer([[paint.around((x, s.y(0.95)), radius * (1.4 if abs(math.sin(angle)) < 0.5 else 1), angle)
                      for angle in range(-90, 91, 15)]], rock, darker(rock, 0.5), rim=lighter(rock, 0.3))
        for index in range(3):
            x, foot = s.x(0.5 + side * (0.36 + 0.06 * index)), s.y(0.86)
            tall, colour = s.y(s.chance.uniform(0.18, 0.28)), colours[(index + (side > 0)) % len(colours)]
            fan = paint.slice_of(s.size, -60, 60, (x - tall, foot - tall, s.width - x - tall, s.height - foot - tall))
            paint.fill(s.image, fan, darker(colour, 0.35), 0.75)
            lattice = [[(x, foot), paint.around((x, foot), tall, angle)] for angle in range(-56, 57, 8)]
            lattice += [[paint.around((x, foot), tall * share, angle) for angle in range(-60, 61, 6)] for share in (0.4, 0.6, 0.8)]
            paint.fill(s.image, paint.both(fan, paint.stroke(s.size, 2, *lattice)), lighter(colour, 0.3), 0.6)
        for index in range(4):
            x, foot = s.x(0.5 + side * (0.33 + 0.045 * index)), s.y(0.93)
            colour = colours[(index + 1 + (side > 0)) % len(colours)]
            branches, tips = [], [((x, foot), 90 * 0 + s.chance.uniform(-12, 12), s.y(0.07))]
            for _ in range(4):  # Each branch forks in two, shorter, until the tips are fine.
                grown = []
                for start, angle, length in tips:
                    end = paint.around(start, length, angle)
                    branches.append([start, end])
                    grown += [(end, angle + spread, length * 0.78) for spread in (-26, 24)]
                tips = grown
            paint.fill(s.image, paint.stroke(s.size, s.x(0.006), *branches), colour)
            paint.fill(s.image, paint.stroke(s.size, s.x(0.002), *[[(ax - 2, ay), (bx - 2, by)] for (ax, ay), (bx, by) in branches]),
                       lighter(colour, 0.45), 0.7)
    # Shoals of small fish, far off and pale.
    for _ in range(3):
        cx, cy = s.x(s.chance.choice((s.chance.uniform(0.03, 0.15), s.chance.uniform(0.85, 0.97)))), s.y(s.chance.uniform(0.2, 0.5))
        fish = [[(x, y), (x + 9, y - 3), (x + 9, y + 3)] for x, y in
                ((cx + s.chance.uniform(-40, 40), cy + s.chance.uniform(-20, 20)) for _ in range(9))]
        paint.fill(s.image, paint.polygon(s.size, *fish), lighter(s.palette.light, 0.5), 0.45)
    s.dots(40, s.y(0.1), s.y(0.95), lighter(s.palette.light, 0.5), (2, 6), (0.15, 0.5))


def _peaks(s, dress):
    sky, night = _hour(s, dress)
    s.fill_sky(*(sky or ()))
    if night:
        s.dots(50, 0, s.y(0.4), size=(0.7, 1.6))
    _beside_the_frame(s, "peaks", dress)
    for index, (base, height) in enumerate(((0.5, 0.22), (0.62, 0.2), (0.76, 0.12))):
        top = mix(lighter(s.palette.mid, 0.35), s.palette.dark, index / 2.2)
        mask = s.layer([s.ridge(s.y(base), s.y(height), 2 + index, jagged=True)], top, darker(top, 0.5),
                       rim=lighter(top, 0.45), rim_width=2 + index)
        s.shade(mask, 1, 0.2)
        if index == 0:
            snow = paint.both(mask, paint.rounded(s.size, 0, (0, 0, 0, s.height - s.y(base - height * 0.35))))
            paint.fill(s.image, snow, lighter(s.palette.light, 0.7), 0.85)
            if dress.landmark == "volcano":
                _far_cone(s, _besides(s)[1], s.y(0.62), s.x(0.26), s.y(0.36), mix(top, (110, 80, 70), 0.5), fire=True)
        s.mist(s.y(base + 0.08), s.y(0.08), 0.3)
        if index == 1 and dress.landmark in PEAK_LANDMARKS:
            _peak_landmarks(s, dress.landmark, top, night)


# Where the peaks stand a landmark beside the widest window's frame, of the picture's width: whole beside it, and out
# of sight of a window of 1024.
NEAR_LANDMARK = 0.063
# What each landmark of the peaks stands on its crag: its foot and its scale beside the widest window's frame, and
# further off, in the strip that a window of 1024 shows beside its frame.
PEAK_LANDMARKS = {"castle": ((0.6, 0.68), (0.58, 0.33)), "pagoda": ((0.6, 1.0), (0.56, 0.48)),
                  "cabin": ((0.66, 1.0), (0.64, 0.52))}


def _peak_landmarks(s, landmark, rock, night):
    """A landmark on the crags at each side, whole beside each window width's frame, where a window of 1024 cut the one
    that stood between: one beside the widest window's frame, and a smaller one further off, in the strip that a
    window of 1024 shows beside its frame and the widest window's frame hides. A picture seen whole stands the
    narrow window's alone."""
    near, far = PEAK_LANDMARKS[landmark]
    for beside, (base, scale) in ((SKY_BESIDE, far),) + (() if _seen_whole(s) else ((NEAR_LANDMARK, near),)):
        for x in (s.x(beside), s.x(1 - beside)):
            _peak_landmark(s, landmark, x, s.y(base), rock, night, scale)


def _peak_landmark(s, landmark, x, base, rock, night, scale=1.0):
    """What stands on a far crag beside the frame: a castle of towers, or a pagoda of swept roofs or a cabin under snow,
    each drawn at `scale`."""
    turn = 1 if x < s.width / 2 else -1
    lamp = (255, 206, 120)
    if landmark == "castle":
        def across(share):
            return s.x(share) * scale

        def up(share):
            return s.y(share) * scale

        crag = [(x - across(0.08), base + up(0.06)), (x - across(0.05), base - up(0.02)),
                (x + across(0.05), base - up(0.03)), (x + across(0.08), base + up(0.06))]
        s.layer([crag], lighter(rock, 0.1), darker(rock, 0.4))
        stone = mix(rock, (120, 120, 130), 0.4)
        towers = []
        for dx, tall, half in ((-0.04, 0.16, 0.012), (0.0, 0.24, 0.016), (0.04, 0.13, 0.011)):
            cx, top = x + across(dx) * turn, base - up(0.03) - up(tall)
            towers += [[(cx - across(half), base), (cx - across(half), top), (cx + across(half), top), (cx + across(half), base)],
                       [(cx - across(half) * 1.4, top), (cx, top - across(half) * 3), (cx + across(half) * 1.4, top)]]
        towers.append([(x - across(0.045), base), (x - across(0.045), base - up(0.1)), (x + across(0.045), base - up(0.1)),
                       (x + across(0.045), base)])
        mask = s.layer(towers, lighter(stone, 0.2), darker(stone, 0.3), rim=lighter(stone, 0.4), rim_width=2)
        s.shade(mask, turn, 0.3)
        windows = [[paint.around((x + across(dx) * turn, base - up(dy)), max(1.5, 3 * scale), a) for a in range(0, 360, 60)]
                   for dx, dy in ((-0.04, 0.14), (0.0, 0.2), (0.0, 0.14), (0.04, 0.11))]
        paint.fill(s.image, paint.polygon(s.size, *windows), lamp if night else darker(stone, 0.5), 0.9)
    elif landmark == "pagoda":
        wood, roof = mix((160, 50, 40), rock, 0.3), mix((40, 90, 70), rock, 0.3)
        def u(share):
            return s.y(share) * scale

        for tier in range(4):
            half, bottom = s.x(0.035) * scale * (1 - tier * 0.16), base - tier * u(0.06)
            s.layer([[(x - half * 0.7, bottom), (x - half * 0.7, bottom - u(0.04)), (x + half * 0.7, bottom - u(0.04)),
                      (x + half * 0.7, bottom)]], wood, darker(wood, 0.4))
            eave = bottom - u(0.04)
            s.layer([[(x - half * 1.6, eave + u(0.012)), (x - half * 1.1, eave - u(0.004)), (x, eave - u(0.022)),
                      (x + half * 1.1, eave - u(0.004)), (x + half * 1.6, eave + u(0.012)), (x, eave)]], roof,
                    darker(roof, 0.4), rim=lighter(roof, 0.4), rim_width=2)
            s.light(x, bottom - u(0.02), u(0.02), lamp, 0.5)
        spire = base - 4 * u(0.06) - u(0.02)
        paint.fill(s.image, paint.stroke(s.size, 3 * scale, [(x, spire + u(0.02)), (x, spire - u(0.05))]), (220, 180, 80))
        s.mist(base + s.y(0.01), s.y(0.05), 0.4)
    else:
        _snow_house(s, x, base, s.x(0.08) * scale, s.y(0.09) * scale, mix((120, 80, 50), rock, 0.3), turn)


def _storm(s):
    """Peaks under a thunderstorm: no moon, a low roof of cloud, bolts striking the ridge, and rain."""
    s.fill_sky(darker(s.palette.dark, 0.55), darker(s.palette.dark, 0.2), s.palette.dark, mix(s.palette.mid, s.palette.dark, 0.4))
    bolt_color = lighter(s.palette.accent, 0.55)
    strikes = [s.x(share + s.chance.uniform(-0.04, 0.04)) for share in (0.1, 0.9)]
    for x in strikes:
        s.light(x, s.y(0.3), s.height * 0.4, lighter(s.palette.accent, 0.3), 0.5, 1.8)
    for index, (base, height) in enumerate(((0.58, 0.2), (0.7, 0.16), (0.82, 0.1))):
        top = mix(s.palette.mid, darker(s.palette.dark, 0.3), index / 2)
        mask = s.layer([s.ridge(s.y(base), s.y(height), 2 + index, jagged=True)], top, darker(top, 0.55),
                       rim=lighter(s.palette.accent, 0.2) if index == 0 else lighter(top, 0.35), rim_width=2 + index)
        s.shade(mask, 1, 0.25)
    # Each bolt forks on its way down from the cloud to the far ridge.
    bolts = []
    for x in strikes:
        path, y = [(x, s.y(0.12))], s.y(0.12)
        while y < s.y(0.5):
            y += s.y(s.chance.uniform(0.04, 0.08))
            path.append((path[-1][0] + s.x(s.chance.uniform(-0.025, 0.025)), y))
        bolts.append(path)
        fork = path[len(path) // 2]
        bolts.append([fork, (fork[0] + s.x(s.chance.choice((-1, 1)) * 0.03), fork[1] + s.y(0.1))])
    paint.fill(s.image, paint.blurred(paint.stroke(s.size, s.y(0.04), *bolts), s.y(0.02)), bolt_color, 0.9)
    paint.fill(s.image, paint.stroke(s.size, max(3, s.y(0.012)), *bolts), lighter(bolt_color, 0.75))
    s.clouds(18, -s.y(0.06), s.y(0.16), darker(s.palette.mid, 0.3), 0.95)
    rain = []
    for _ in range(140):
        x, y = s.chance.uniform(0, s.width), s.chance.uniform(s.y(0.1), s.height)
        rain.append([(x, y), (x - s.x(0.006), y + s.y(0.035))])
    paint.fill(s.image, paint.stroke(s.size, 1, *rain), lighter(s.palette.light, 0.4), 0.35)
    s.mist(s.y(0.9), s.y(0.08), 0.25)

def _forest(s, dress):
    sky, night = _hour(s, dress)
    s.fill_sky(*(sky or ()))
    light_x = s.x(s.chance.choice((0.08, 0.92)))
    side = -1 if light_x < s.width / 2 else 1
    if dress.moon:
        _beside_the_frame(s, "forest", dress)
    else:
        s.disc(light_x, s.y(0.25), s.height * 0.07, lighter(s.glow, 0.6))
    if night or not sky:
        s.dots(40, 0, s.y(0.45), lighter(s.glow, 0.6), (0.8, 2), (0.3, 0.8))

    def pine(x, bottom, tall):
        half = tall * 0.3
        return [[(x - half * (1 - tier * 0.22), bottom - tall * tier * 0.28), (x, bottom - tall * (0.42 + tier * 0.29)),
                 (x + half * (1 - tier * 0.22), bottom - tall * tier * 0.28)] for tier in range(3)] + \
            [[(x - tall * 0.03, bottom + tall * 0.05), (x - tall * 0.03, bottom), (x + tall * 0.03, bottom),
              (x + tall * 0.03, bottom + tall * 0.05)]]

    # Three rows of pines, the far ones pale in the haze, each row's crowns lit from the light's side.
    for index, (base, height, count) in enumerate(((0.62, 0.16, 30), (0.74, 0.22, 20), (0.9, 0.3, 9))):
        trees = []
        for _ in range(count):
            x, tall = s.chance.uniform(-0.02, 1.02) * s.width, s.y(height * s.chance.uniform(0.7, 1.2))
            trees += pine(x, s.y(base) + s.y(0.04), tall)
        trees.append(s.ridge(s.y(base) + s.y(0.03), s.y(0.01), 2))
        color = mix(mix(s.palette.mid, s.palette.light, 0.2), darker(s.palette.dark, 0.3), index / 2)
        mask = s.layer(trees, color, darker(color, 0.35), rim=lighter(mix(color, s.glow, 0.5), 0.25), rim_width=1 + index)
        s.shade(mask, side, 0.15 + 0.07 * index)
        s.mist(s.y(base + 0.02), s.y(0.05), 0.3 - index * 0.08)
    near = darker(mix(s.palette.dark, (30, 80, 50), 0.4), 0.2)
    if dress.trees == "oaks":
        # Broad oaks in front at the sides, their crowns lit from the light's side.
        oak = mix((60, 120, 50), s.palette.mid, 0.3)
        for x, tall in ((0.03, 0.8), (0.97, 0.76), (0.15, 0.5), (0.85, 0.52)):
            s.tree(s.x(x), s.y(1.0), s.y(tall), oak, lighter(mix(oak, s.glow, 0.5), 0.3), side)
    elif dress.trees == "bare":
        # Dead trees in front at the sides, their crooked boughs bare, and a fog lying low among them.
        s.mist(s.y(0.8), s.y(0.12), 0.45)
        for x, tall in ((0.04, 0.85), (0.96, 0.8), (0.15, 0.55), (0.85, 0.58)):
            _bare_tree(s, s.x(x), s.y(1.0), s.y(tall), darker(near, 0.3), 1 if x < 0.5 else -1)
    else:
        # Great pines in front at the sides, cut by the edges.
        pines = [shape for x, tall in ((s.x(s.chance.uniform(0.0, 0.04)), s.y(0.95)), (s.x(s.chance.uniform(0.96, 1.0)), s.y(0.9)),
                                       (s.x(s.chance.uniform(0.1, 0.14)), s.y(0.6)), (s.x(s.chance.uniform(0.86, 0.9)), s.y(0.62)))
                 for shape in pine(x, s.height + s.y(0.02), tall)]
        mask = s.layer(pines, near, darker(near, 0.5), rim=lighter(mix(near, s.glow, 0.6), 0.35), rim_width=3)
        s.shade(mask, side, 0.3)
    # A mossy floor with mushrooms at the trees' feet.
    cap = lighter(mix(s.palette.accent, (220, 60, 40), 0.5), 0.05)
    stalks, caps = [], []
    for x in (s.x(s.chance.uniform(0.05, 0.1)), s.x(s.chance.uniform(0.9, 0.95)), s.x(s.chance.uniform(0.16, 0.2))):
        size, bottom = s.y(s.chance.uniform(0.025, 0.04)), s.y(0.985)
        stalks.append([(x - size * 0.25, bottom), (x - size * 0.2, bottom - size), (x + size * 0.2, bottom - size),
                       (x + size * 0.25, bottom)])
        caps.append([paint.around((x, bottom - size), size, angle) for angle in range(-90, 91, 15)])
    s.layer(stalks, lighter(s.palette.light, 0.5))
    s.layer(caps, cap, darker(cap, 0.4), rim=lighter(cap, 0.5), rim_width=2)
    _air(s, dress.sky)


def _bare_tree(s, x, ground, tall, bark, turn):
    """A dead tree: a leaning trunk forking into crooked bare boughs that thin to twigs."""
    strokes = []

    def bough(start, length, angle, width, depth):
        end = paint.around(start, length, angle)
        strokes.append((width, [start, end]))
        if depth:
            for bend in (-28, 24):
                bough(end, length * s.chance.uniform(0.55, 0.75), angle + bend + s.chance.uniform(-10, 10), width * 0.6, depth - 1)

    bough((x, ground), tall * 0.42, 6 * turn, tall * 0.05, 4)
    for width, line in strokes:
        paint.fill(s.image, paint.stroke(s.size, max(2, width), line), bark)


def _jungle(s, dress):
    sky, night = _hour(s, dress)
    s.fill_sky(*(sky or (*s.sky[1:], mix(s.palette.light, s.glow, 0.5))))
    if night:
        s.dots(40, 0, s.y(0.4), size=(0.8, 1.8))
    else:
        s.rays(s.x(0.5), -s.y(0.2), 10, 0.18)
    s.layer([s.ridge(s.y(0.62), s.y(0.08), 3)], mix(s.palette.mid, s.palette.light, 0.3), s.palette.mid)
    s.mist(s.y(0.64), s.y(0.08), 0.35)
    _jungle_landmark(s, dress)
    # Great leaves hanging in from the corners and rising at the sides, each a curved blade with a rib. Where a
    # landmark stands far off beside the frame, they hang from the top and rise from the foot, and leave it in sight.
    leaves, ribs = [], []
    for _ in range(18):
        x = s.chance.choice((s.chance.uniform(-0.06, 0.14), s.chance.uniform(0.86, 1.06))) * s.width
        y, length = s.chance.uniform(0, 1) * s.height, s.y(s.chance.uniform(0.2, 0.36))
        if dress.landmark:
            y = s.y(0.12) * y / s.height if y < s.height / 2 else s.height - s.y(0.2) * (s.height - y) / s.height
        angle, bend = s.chance.uniform(0, 360), s.chance.uniform(-0.25, 0.25)
        spine = [paint.around((x, y), length * t, angle + 40 * bend * t) for t in (i / 10 for i in range(11))]
        width = [length * 0.22 * math.sin(math.pi * t) ** 0.8 for t in (i / 10 for i in range(11))]
        left = [paint.around(point, half, angle + 40 * bend * i / 10 - 90) for i, (point, half) in enumerate(zip(spine, width))]
        right = [paint.around(point, half, angle + 40 * bend * i / 10 + 90) for i, (point, half) in enumerate(zip(spine, width))]
        leaves.append(left + right[::-1])
        ribs.append(spine)
    leaf = dress.leaves or darker(mix(s.palette.mid, (40, 150, 60), 0.45), 0.2)
    s.layer(leaves[::2], leaf, darker(leaf, 0.4))
    s.layer(leaves[1::2], darker(leaf, 0.3), darker(leaf, 0.6))
    paint.fill(s.image, paint.stroke(s.size, 2, *ribs), lighter(leaf, 0.3), 0.5)
    vines = [[(x + math.sin(t * 5) * 8, t * s.y(s.chance.uniform(0.3, 0.6))) for t in (i / 12 for i in range(13))]
             for x in (s.x(s.chance.uniform(0.02, 0.14)) for _ in range(3))] + \
            [[(x + math.sin(t * 5) * 8, t * s.y(s.chance.uniform(0.3, 0.6))) for t in (i / 12 for i in range(13))]
             for x in (s.x(s.chance.uniform(0.86, 0.98)) for _ in range(3))]
    paint.fill(s.image, paint.stroke(s.size, 4, *vines), darker(s.palette.dark, 0.2))
    _jungle_flora(s, dress, leaf)
    _air(s, dress.air)


# Where a dressed scene stands what it shows beside the frame, of the picture's width: far enough in that a window of
# 1024, which shows the picture's middle, shows it beside its frame, and reaching out to the widest window's edge.
BESIDE = (0.02, 0.19)


# Where a picture seen whole, as a tile, hangs its sun or moon, and the peaks their far landmark, of the picture's
# width: in the strip that a window of 1024 leaves beside the frame. Behind a window the sun or moon stands in its
# piece at the window's edge (`SKY_PIECE`).
SKY_BESIDE = 0.155


# The piece at the window's edge that holds a scene's sun or moon, high in the corner beside the frame: as the bog's
# crescent, narrow enough that a window of 1024 shows most of it beside the frame, and clear of the frame's corner.
SKY_PIECE = (124, 120)
SKY_PIECE_TOP = 0.08  # Its top, of the window's height: under the bar along the window's top.
SKY_GLOW = 58  # How far a light's glow reaches from its middle inside the piece, where it has faded out.


class SkyLight(NamedTuple):
    """A sun or moon that a scene hangs beside the frame. `hang(s, x, y, radius, halo)` paints it; `height` and
    `radius` are where and how large it hangs in a picture seen whole, of the picture's height, with its `halo`;
    `fit` is its radius in the piece at the window's edge, whose glow fades out inside the piece. The piece is `piece`
    large, its top at `top` of the window's height. Where `edge` is given, the piece hangs flush with the window's edge
    and the light's middle stands that far in from it, its glow running off the edge as the picture's sky does: a
    light that a window of 1024 shows whole beside its frame, in the strip left there, larger than a piece's middle
    holds."""
    right: bool
    height: float
    radius: float
    halo: float
    hang: object
    fit: float = 30
    top: float = SKY_PIECE_TOP
    edge: float = 0
    piece: tuple = SKY_PIECE


def _sky_light(kind, dress):
    """The sun or moon that the scene hangs beside the frame in a dress of it; None where that dress hangs none there."""
    dress = dress or _DRESSES.get(kind)
    return _SKY_LIGHTS[kind](dress) if kind in _SKY_LIGHTS else None


def _hangs_at_edge(s):
    """Whether the picture stands behind a whole window, which stands its sun or moon in a piece at the window's edge
    (`at_edge`), rather than as a tile, which shows it in the picture."""
    return s.width >= 1.6 * s.height


def _beside_the_frame(s, kind, dress):
    """Hangs the scene's sun or moon beside the frame where the picture shows it: in a tile, in the strip that a window
    of 1024 shows beside its frame. Behind a window it stands in a piece at the window's edge instead, where every
    width of window shows it beside the frame: a picture's light that stood beside one width's frame the other
    width's frame hid, or cut to a sliver at its side."""
    light = _sky_light(kind, dress)
    if light and not _hangs_at_edge(s):
        light.hang(s, s.x(1 - SKY_BESIDE if light.right else SKY_BESIDE), s.y(light.height), s.y(light.radius), light.halo)


def _behind_sky_piece(s, kind, dress, x, y, reach):
    """Whether something near at hand, `reach` about (x, y), would stand behind the scene's sun or moon in its piece at
    the widest window's edge, which stands in front of the whole picture: a lantern on a string across the corner."""
    light = _sky_light(kind, dress)
    if not light or not _hangs_at_edge(s):
        return False
    edge = s.width - x if light.right else x
    top = s.y(light.top)
    return edge - reach < light.piece[0] and top < y + reach and y - reach < top + light.piece[1]


def _sky_piece(s, kind, dress=None):
    """The sun or moon of a scene in its piece at the window's edge, in the piece's middle, its glow fading out inside
    it."""
    if dress is not None and hasattr(dress, "hour"):
        _hour(s, dress)
    light = _sky_light(kind, dress)
    if not light:  # The free spins' evening dress may hang none where the day's does.
        return
    if not light.edge:
        light.hang(s, s.width / 2, s.height / 2, light.fit, SKY_GLOW / light.fit)
        return
    # Flush with the window's edge: its glow fades out within the piece's other three sides.
    inward = s.width - light.edge
    glow = min(inward, s.height / 2) - 2
    light.hang(s, inward if light.right else light.edge, s.height / 2, light.fit, glow / light.fit)


def _disc_of(color):
    return lambda s, x, y, radius, halo: s.disc(x, y, radius, color(s), halo)


def _moon_of(color):
    # Its inner glow keeps within the halo, which the piece at the window's edge draws in.
    return lambda s, x, y, radius, halo: _moon(s, x, y, radius, color(s), halo, min(2.2, halo))


def _crescent_of(color):
    return lambda s, x, y, radius, halo: _crescent(s, x, y, radius, color, halo=halo)


def _sun(s):
    return lighter(s.glow, 0.5)


def _peaks_light(dress):
    if dress.landmark == "moon":
        # A great moon rising over the ridge.
        return SkyLight(False, 0.36, 0.09, 3, _moon_of(lambda s: lighter(mix(s.glow, WHITE, 0.6), 0.1)), 40)
    if dress.hour in _HOUR_SKIES:
        return SkyLight(False, 0.22, 0.045, 2.6, _disc_of(lambda s: (236, 240, 255) if dress.hour == "night" else _sun(s)))
    return SkyLight(False, 0.22, 0.06, 2.6, _disc_of(_sun), 34)


def _snow_light(dress):
    if dress.aurora or dress.hour not in _HOUR_SKIES:
        return None
    if dress.hour == "night":
        return SkyLight(True, 0.2, 0.04, 3, _moon_of(lambda s: (236, 240, 255)))
    # The low winter sun.
    return SkyLight(True, 0.3, 0.045, 3, _disc_of(_sun))


# The scenes that hang a sun or moon beside the frame, by what their dress gives: each stands it in its piece at the
# window's edge (`at_edge`), as the bog's crescent.
_SKY_LIGHTS = {
    "peaks": _peaks_light,
    "snow": _snow_light,
    # The sun risen over the mountains' mist at dawn; the festival's night hangs its moon over the reels.
    "festival": lambda dress: SkyLight(False, 0.2, 0.045, 3, _disc_of(_sun)) if dress.hour in _HOUR_SKIES else None,
    "dunes": lambda dress: SkyLight(False, 0.2, 0.045, 4, _crescent_of((255, 240, 200))) if dress.sky == "crescent" else None,
    # A great moon of its own colour.
    "forest": lambda dress: SkyLight(False, 0.24, 0.045, 4, _moon_of(lambda s: dress.moon)) if dress.moon else None,
    "savanna": lambda dress: (SkyLight(True, 0.2 if dress.hour == "noon" else 0.45, 0.045, 3, _disc_of(_sun))
                              if dress.hour in _HOUR_SKIES else None),
    # The haunted house's full moon, as large as the piece holds.
    "haunted": lambda dress: SkyLight(True, 0.26, 0.13, 2.2, _moon_of(lambda s: lighter(s.palette.light, 0.75)), 44),
    # The road's sun in its clear sky, whose glow and clouds stay in the picture, and the railway's over the canyon.
    "road": lambda dress: SkyLight(False, 0.12, 0.05, 2.5, _disc_of(lambda s: (255, 252, 226)), 34),
    "rails": lambda dress: SkyLight(False, 0.18, 0.07, 2.0, _disc_of(lambda s: (255, 246, 210)), 34),
    # The harvest's moon rising over the dusk, and the patch's great moon with the witch across it.
    "harvest": lambda dress: SkyLight(True, 0.16, 0.055, 5, _moon_of(lambda s: mix(CREAM, (255, 188, 90), 0.4))),
    "patch": lambda dress: SkyLight(True, 0.2, 0.13, 5, _witchs_moon, 44),
    # The orchard's full moon hangs lower, under the jackpots' plates that take the corner over the frame, and nearer
    # the window's edge, where a window of 1024 leaves it room beside the frame.
    "orchard": lambda dress: SkyLight(True, 0.2, 0.065, 5, _moon_of(lambda s: mix(CREAM, orchard_dusk(s.palette)[4], 0.25)),
                                      ORCHARD_MOON[0], top=ORCHARD_MOON[1], edge=ORCHARD_MOON[2], piece=ORCHARD_MOON[3]),
}
# The orchard's moon in its piece: its radius, the piece's top of the window's height, how far in from the window's edge
# its middle stands, and the piece's size.
ORCHARD_MOON = (34, 0.24, 44, (130, 120))


def _besides(s):
    """The middles of the two sides that the frame leaves, left then right."""
    middle = (BESIDE[0] + BESIDE[1]) / 2
    return s.x(middle), s.x(1 - middle)


def _jungle_landmark(s, dress):
    """What stands far off in the jungle's haze at both sides: a stepped temple, a waterfall, or a smoking volcano."""
    haze = mix(s.palette.mid, s.palette.light, 0.35)
    wide = s.x(BESIDE[1] - BESIDE[0])
    for x in _besides(s):
        if dress.landmark == "temple":
            _stepped_temple(s, x, s.y(0.68), wide, s.y(0.44), mix(haze, (150, 150, 120), 0.5))
        elif dress.landmark == "falls":
            _falls(s, x, s.y(0.14), s.y(0.68), wide, mix(darker(haze, 0.3), (90, 96, 90), 0.4))
        elif dress.landmark == "volcano":
            _far_cone(s, x, s.y(0.66), wide * 1.3, s.y(0.36), mix(darker(haze, 0.35), (96, 66, 60), 0.55), fire=True)
    if dress.landmark:
        s.mist(s.y(0.66), s.y(0.06), 0.3)


def _jungle_flora(s, dress, leaf):
    """What grows among the jungle's leaves beside the frame: blooms, banana palms, or lotus on a still pond."""
    if dress.flora == "flowers":
        for _ in range(22):
            x = s.x(s.chance.choice((s.chance.uniform(0.0, 0.16), s.chance.uniform(0.84, 1.0))))
            _bloom(s, x, s.y(s.chance.uniform(0.1, 0.95)), s.y(s.chance.uniform(0.018, 0.03)),
                   s.chance.choice(((255, 120, 170), (255, 200, 90), (250, 240, 250), (200, 120, 255))))
    elif dress.flora == "palms":
        for x, tall in ((s.x(0.07), s.y(0.62)), (s.x(0.93), s.y(0.58)), (s.x(0.16), s.y(0.42)), (s.x(0.84), s.y(0.44))):
            _palm(s, x, s.y(1.0), tall, mix(leaf, (110, 170, 60), 0.4))
    elif dress.flora == "lotus":
        water = mix(s.palette.dark, (30, 60, 90), 0.4)
        pond = [(0, s.y(0.74)), (s.width, s.y(0.74)), (s.width, s.height), (0, s.height)]
        s.layer([pond], lighter(water, 0.15), darker(water, 0.3))
        paint.fill(s.image, paint.stroke(s.size, 2, *[[(s.x(a), s.y(b)), (s.x(a + 0.05), s.y(b))] for a, b in
                                                       ((0.02, 0.78), (0.1, 0.84), (0.86, 0.8), (0.92, 0.86))]),
                   lighter(water, 0.5), 0.5)
        for x in (0.03, 0.1, 0.17, 0.83, 0.9, 0.97):
            y = s.y(s.chance.uniform(0.77, 0.88))
            pad = [paint.around((s.x(x), y), s.y(0.035), a) for a in range(20, 340, 20)] + [(s.x(x), y)]
            s.layer([[(px, y + (py - y) * 0.35) for px, py in pad]], mix(leaf, (70, 150, 80), 0.5), darker(leaf, 0.3))
            if x in (0.1, 0.9, 0.17):
                _bloom(s, s.x(x), y - s.y(0.02), s.y(0.028), (255, 150, 200))


def _bloom(s, x, y, radius, color):
    """A flower seen from the front: five rounded petals about a gold heart."""
    petals = [[paint.around(paint.around((x, y), radius * 0.55, turn), radius * 0.5, a) for a in range(0, 360, 30)]
              for turn in range(-90, 270, 72)]
    s.layer(petals, lighter(color, 0.3), darker(color, 0.15))
    s.disc(x, y, radius * 0.28, (255, 210, 80), 1.4)


def _palm(s, x, ground, tall, leaf):
    """A banana palm: a leaning trunk under a crown of long drooping fronds."""
    lean = tall * 0.08 * (1 if x < s.width / 2 else -1)
    top = (x + lean, ground - tall)
    s.layer([[(x - tall * 0.03, ground), (top[0] - tall * 0.018, top[1]), (top[0] + tall * 0.018, top[1]),
              (x + tall * 0.03, ground)]], mix(leaf, (120, 90, 50), 0.6), darker(mix(leaf, (120, 90, 50), 0.6), 0.5))
    fronds = []
    for angle in (-170, -140, -110, -70, -40, -10):
        spine = [(top[0] + math.cos(math.radians(angle)) * tall * 0.4 * t,
                  top[1] + math.sin(math.radians(angle)) * tall * 0.4 * t + (tall * 0.25 * t * t)) for t in (i / 8 for i in range(9))]
        half = [tall * 0.05 * math.sin(math.pi * i / 8) for i in range(9)]
        fronds.append([(px, py - h) for (px, py), h in zip(spine, half)] + [(px, py + h) for (px, py), h in reversed(list(zip(spine, half)))])
    s.layer(fronds, leaf, darker(leaf, 0.45), rim=lighter(mix(leaf, s.glow, 0.4), 0.3), rim_width=2)


def _stepped_temple(s, x, base, wide, tall, stone):
    """A stepped temple far off: tiers narrowing to a shrine on its top, a stair up its face."""
    tiers = []
    for step in range(5):
        half, bottom = wide / 2 * (1 - step * 0.16), base - tall * 0.16 * step
        tiers.append([(x - half, bottom), (x - half * 0.96, bottom - tall * 0.16), (x + half * 0.96, bottom - tall * 0.16),
                      (x + half, bottom)])
    shrine = base - tall * 0.8
    tiers.append([(x - wide * 0.1, shrine), (x - wide * 0.1, shrine - tall * 0.16), (x - wide * 0.12, shrine - tall * 0.18),
                  (x + wide * 0.12, shrine - tall * 0.18), (x + wide * 0.1, shrine - tall * 0.16), (x + wide * 0.1, shrine)])
    mask = s.layer(tiers, lighter(stone, 0.1), darker(stone, 0.3), rim=lighter(stone, 0.35), rim_width=2)
    stair = [(x - wide * 0.06, base), (x - wide * 0.04, shrine), (x + wide * 0.04, shrine), (x + wide * 0.06, base)]
    paint.fill(s.image, paint.both(mask, paint.polygon(s.size, stair)), darker(stone, 0.3), 0.5)
    door = [(x - wide * 0.03, shrine), (x - wide * 0.03, shrine - tall * 0.1), (x + wide * 0.03, shrine - tall * 0.1),
            (x + wide * 0.03, shrine)]
    paint.fill(s.image, paint.polygon(s.size, door), darker(stone, 0.6), 0.8)


def _falls(s, x, top, bottom, wide, rock):
    """A cliff with a waterfall pouring down its face into a cloud of spray."""
    cliff = [(x - wide / 2, bottom), (x - wide * 0.46, top + wide * 0.1), (x - wide * 0.3, top), (x + wide * 0.3, top),
             (x + wide * 0.46, top + wide * 0.08), (x + wide / 2, bottom)]
    mask = s.layer([cliff], lighter(rock, 0.1), darker(rock, 0.4), rim=lighter(rock, 0.4), rim_width=2)
    s.shade(mask, 1, 0.25)
    streams = [[(x + dx * wide, top + 2), (x + dx * wide * 1.05, bottom)] for dx in (-0.12, 0.0, 0.1)]
    water = paint.stroke(s.size, wide * 0.07, *streams)
    paint.fill(s.image, paint.blurred(water, 3), (200, 236, 250), 0.85)
    paint.fill(s.image, paint.stroke(s.size, 2, *[[(x + dx * wide, top + 4), (x + dx * wide * 1.05, bottom)]
                                                  for dx in (-0.14, -0.1, -0.02, 0.02, 0.08, 0.12)]), WHITE, 0.6)
    s.light(x, bottom, wide * 0.5, (230, 246, 255), 0.5)


def _far_cone(s, x, base, wide, tall, rock, fire=False, snow=False):
    """A lone mountain far off; a volcano's (`fire`) glows red at its crater under a plume of smoke, another's is
    capped with snow."""
    cone = [(x - wide / 2, base), (x - wide * 0.08, base - tall), (x + wide * 0.08, base - tall), (x + wide / 2, base)]
    mask = s.layer([cone], lighter(rock, 0.15), darker(rock, 0.3), rim=lighter(rock, 0.35), rim_width=2)
    s.shade(mask, 1, 0.25)
    if snow:
        cap = [(x - wide * 0.22, base - tall * 0.55), (x - wide * 0.08, base - tall), (x + wide * 0.08, base - tall),
               (x + wide * 0.22, base - tall * 0.55), (x + wide * 0.1, base - tall * 0.62), (x, base - tall * 0.52),
               (x - wide * 0.1, base - tall * 0.64)]
        s.layer([cap], (246, 250, 255), (200, 212, 236))
    if fire:
        plume = [(x + wide * 0.05 * math.sin(t * 3) + t * wide * 0.3, base - tall - t * tall * 0.9) for t in (i / 8 for i in range(9))]
        paint.fill(s.image, paint.blurred(paint.stroke(s.size, wide * 0.16, plume), wide * 0.08), mix(rock, (120, 110, 110), 0.5), 0.6)
        s.light(x, base - tall, wide * 0.3, (255, 110, 40), 0.7)
        lava = [[(x + dx * wide, base - tall), (x + dx * wide * 2.5, base - tall * 0.5)] for dx in (-0.04, 0.05)]
        paint.fill(s.image, paint.both(mask, paint.stroke(s.size, 3, *lava)), (255, 120, 40), 0.8)


def _air(s, kind):
    """What flies or falls through a scene's sides: butterflies, fireflies, rain, falling leaves, ravens or bats."""
    def sides():
        return s.x(s.chance.choice((s.chance.uniform(0.0, BESIDE[1]), s.chance.uniform(1 - BESIDE[1], 1.0))))

    if kind == "butterflies":
        for _ in range(12):
            x, y, size = sides(), s.y(s.chance.uniform(0.15, 0.8)), s.y(s.chance.uniform(0.014, 0.024))
            color = s.chance.choice(((120, 200, 255), (255, 170, 60), (255, 120, 200), (250, 230, 120)))
            wings = [[paint.around((x + turn * size * 0.6, y - size * 0.3), size * 0.7, a) for a in range(0, 360, 30)]
                     for turn in (-1, 1)] + \
                    [[paint.around((x + turn * size * 0.45, y + size * 0.45), size * 0.45, a) for a in range(0, 360, 30)]
                     for turn in (-1, 1)]
            s.layer(wings, lighter(color, 0.2), darker(color, 0.2))
            paint.fill(s.image, paint.stroke(s.size, 2, [(x, y - size * 0.6), (x, y + size * 0.7)]), INK, 0.8)
    elif kind == "fireflies":
        for _ in range(30):
            x, y = sides(), s.y(s.chance.uniform(0.25, 0.95))
            s.light(x, y, s.y(0.03), (220, 255, 120), 0.7)
            s.disc(x, y, 3, (250, 255, 200), 1.5)
    elif kind == "rain":
        rain = []
        for _ in range(160):
            x, y = s.chance.uniform(0, s.width), s.chance.uniform(0, s.height)
            rain.append([(x, y), (x - s.x(0.006), y + s.y(0.04))])
        paint.fill(s.image, paint.stroke(s.size, 1, *rain), lighter(s.palette.light, 0.5), 0.4)
    elif kind == "leaves":
        for _ in range(20):
            x, y, size = sides(), s.y(s.chance.uniform(0.05, 0.9)), s.y(s.chance.uniform(0.012, 0.02))
            turn = s.chance.uniform(0, 180)
            color = s.chance.choice(((230, 120, 40), (240, 180, 50), (200, 70, 40)))
            leaf = [paint.around((x, y), size * (1 if a % 180 == 0 else 0.45), a + turn) for a in range(0, 360, 45)]
            s.layer([leaf], lighter(color, 0.2), darker(color, 0.25))
    elif kind in ("ravens", "bats"):
        ink = mix(s.palette.dark, INK, 0.6)
        # Each flies whole within one window's strip beside the frame: the widest window's, beyond what a window of
        # 1024 shows, or the narrow one's, which the widest window's frame hides; none on the edge between them,
        # where a window of 1024 cut its wings.
        for dx, y, span, flap in ((0.05, 0.16, 0.03, -0.2), (0.095, 0.26, 0.02, 0.4), (0.08, 0.34, 0.016, -0.5),
                                  (0.158, 0.22, 0.02, 0.4), (0.94, 0.2, 0.026, 0.3), (0.905, 0.3, 0.018, -0.3),
                                  (0.846, 0.26, 0.018, -0.3)):
            shape = _crow_flying(s.x(dx), s.y(y), s.y(span) * 2, flap) if kind == "ravens" else \
                _bat_flying(s.x(dx), s.y(y), s.y(span) * 1.6, flap)
            paint.fill(s.image, paint.polygon(s.size, shape), ink, 0.9)


def _bat_flying(x, y, span, flap):
    """A bat's outline on the wing: a small body between two wings scalloped along their trailing edge."""
    lift = -span * 0.3 * flap  # Raised wings stand higher; y grows downwards.
    right = [(x + span * 0.1, y - span * 0.05), (x + span * 0.5, y - span * 0.2 + lift), (x + span, y - span * 0.1 + lift),
             (x + span * 0.8, y + span * 0.05 + lift * 0.5), (x + span * 0.62, y + span * 0.02), (x + span * 0.45, y + span * 0.1),
             (x + span * 0.28, y + span * 0.05), (x + span * 0.12, y + span * 0.15)]
    left = [(2 * x - px, py) for px, py in reversed(right)]
    return right + [(x, y + span * 0.22)] + left + [(x - span * 0.06, y - span * 0.16), (x, y - span * 0.1),
                                                      (x + span * 0.06, y - span * 0.16)]


def _snow(s, dress):
    sky, night = _hour(s, dress)
    s.fill_sky(*(sky or (*s.sky[:3], mix(s.palette.mid, s.palette.light, 0.4))))
    if dress.aurora:
        # Curtains of northern light.
        for index in range(3):
            base, color = s.y(0.18 + index * 0.08), (lighter(s.palette.light, 0.3), (120, 255, 200), s.palette.accent)[index]
            path = [(x, base + math.sin(x / s.width * 6 + index * 2) * s.y(0.05)) for x in range(0, s.width + 20, 20)]
            paint.fill(s.image, paint.blurred(paint.stroke(s.size, s.y(0.06), path), s.y(0.04)), color, 0.35)
    if night or not sky:
        s.dots(60, 0, s.y(0.5), WHITE, (0.6, 1.6), (0.3, 0.9))
    # The low winter sun, or the moon, beside the frame.
    _beside_the_frame(s, "snow", dress)
    if dress.landmark in ("mountains", "crystals", "palace", "icebergs"):
        _snow_landmark(s, dress.landmark, s.y(0.66))
    for index, base in enumerate((0.62, 0.74, 0.86)):
        top = mix(WHITE, s.palette.light, 0.3 + index * 0.25)
        if index == 1 and dress.landmark == "fjord":
            # The fjord's water lies in front of the far hills, where the nearer snow hid it.
            _fjord(s, s.y(base - 0.1))
            break
        mask = s.layer([s.ridge(s.y(base), s.y(0.05), 1.5 + index)], top, mix(top, s.palette.mid, 0.5), rim=WHITE,
                       rim_width=2 + index)
        s.shade(mask, 1, 0.12 + 0.06 * index)
        if index == 0 and dress.landmark == "village":
            for x, wide, tall in ((0.04, 0.07, 0.08), (0.12, 0.06, 0.07), (0.17, 0.05, 0.06), (0.83, 0.05, 0.06),
                                  (0.88, 0.06, 0.07), (0.96, 0.07, 0.08)):
                _snow_house(s, s.x(x), s.y(0.76), s.x(wide), s.y(tall), mix((150, 70, 60), s.palette.mid, 0.3),
                            1 if x < 0.5 else -1, chimney=wide > 0.055)
    pines = []
    for x in (s.x(0.04), s.x(0.12), s.x(0.88), s.x(0.97)):
        bottom, tall = s.y(0.8), s.y(s.chance.uniform(0.18, 0.28))
        for tier in range(3):
            half, top = tall * (0.3 - tier * 0.07), bottom - tall * (0.3 + tier * 0.3)
            pines.append([(x - half, bottom - tall * tier * 0.3), (x, top - tall * 0.25), (x + half, bottom - tall * tier * 0.3)])
    if dress.landmark in ("", "icebergs"):
        s.layer(pines, darker(s.palette.dark, 0.1))
    s.dots(70, 0, s.height, WHITE, (1.5, 3.5), (0.4, 0.9))


def _snow_landmark(s, landmark, base):
    """What stands far off in the snow at both sides beside the frame: snowy mountains, spires of ice crystal, an
    ice palace's towers, or icebergs."""
    ice = mix(s.palette.light, (210, 236, 255), 0.6)
    for x in _besides(s):
        turn = 1 if x < s.width / 2 else -1
        if landmark == "mountains":
            _far_cone(s, x - turn * s.x(0.04), base, s.x(0.22), s.y(0.34), mix(s.palette.mid, (120, 130, 160), 0.4), snow=True)
            _far_cone(s, x + turn * s.x(0.05), base, s.x(0.16), s.y(0.24), mix(s.palette.mid, (110, 120, 150), 0.5), snow=True)
        elif landmark == "crystals":
            shards = []
            for dx, tall, lean in ((-0.07, 0.2, -8), (-0.035, 0.32, -3), (0.0, 0.4, 2), (0.035, 0.26, 8), (0.065, 0.16, 14)):
                foot, top = (x + s.x(dx) * turn, base + 4), paint.around((x + s.x(dx) * turn, base), s.y(tall), lean * turn)
                half = s.x(0.012)
                shards.append([(foot[0] - half, foot[1]), (top[0] - half * 0.6, top[1] + half * 2), top,
                               (top[0] + half * 0.6, top[1] + half * 2), (foot[0] + half, foot[1])])
            mask = s.layer(shards, lighter(ice, 0.4), mix(ice, s.palette.mid, 0.5), rim=WHITE, rim_width=2)
            s.shade(mask, turn, 0.25)
            s.light(x, base - s.y(0.2), s.y(0.14), lighter(ice, 0.4), 0.35)
        elif landmark == "palace":
            towers = []
            for dx, tall, half in ((-0.06, 0.22, 0.012), (-0.025, 0.34, 0.016), (0.015, 0.28, 0.014), (0.05, 0.18, 0.011)):
                cx = x + s.x(dx) * turn
                towers.append([(cx - s.x(half), base), (cx - s.x(half), base - s.y(tall)), (cx, base - s.y(tall) - s.x(half) * 4),
                               (cx + s.x(half), base - s.y(tall)), (cx + s.x(half), base)])
            towers.append([(x - s.x(0.075), base), (x - s.x(0.075), base - s.y(0.1)), (x + s.x(0.065), base - s.y(0.1)),
                           (x + s.x(0.065), base)])
            mask = s.layer(towers, lighter(ice, 0.3), mix(ice, s.palette.mid, 0.45), rim=WHITE, rim_width=2)
            s.shade(mask, turn, 0.25)
            windows = [[(x + s.x(dx) * turn - 2, base - s.y(dy)), (x + s.x(dx) * turn + 2, base - s.y(dy)),
                        (x + s.x(dx) * turn + 2, base - s.y(dy - 0.025)), (x + s.x(dx) * turn - 2, base - s.y(dy - 0.025))]
                       for dx, dy in ((-0.06, 0.16), (-0.025, 0.28), (-0.025, 0.18), (0.015, 0.22), (0.05, 0.13))]
            paint.fill(s.image, paint.polygon(s.size, *windows), (190, 230, 255), 0.9)
        elif landmark == "icebergs":
            for dx, wide, tall in ((-0.05, 0.1, 0.16), (0.04, 0.08, 0.1)):
                cx = x + s.x(dx) * turn
                berg = [(cx - s.x(wide) / 2, base), (cx - s.x(wide) * 0.3, base - s.y(tall) * 0.7), (cx - s.x(wide) * 0.1, base - s.y(tall)),
                        (cx + s.x(wide) * 0.15, base - s.y(tall) * 0.85), (cx + s.x(wide) * 0.3, base - s.y(tall) * 0.9),
                        (cx + s.x(wide) / 2, base)]
                mask = s.layer([berg], lighter(ice, 0.45), mix(ice, (90, 150, 200), 0.5), rim=WHITE, rim_width=2)
                s.shade(mask, turn, 0.3)


def _fjord(s, base):
    """A fjord's still dark water from the far hills to the foot, between steep cliffs at the window's edges, the
    northern lights laid on it in streaks and a longship under a striped sail on it beside the frame at each side:
    one far out, which the widest window shows, and one nearer the frame, which a window of 1024 shows."""
    water = mix(s.palette.dark, (30, 60, 90), 0.5)
    s.layer([[(0, base), (s.width, base), (s.width, s.height), (0, s.height)]], lighter(water, 0.3), darker(water, 0.3),
            rim=lighter(water, 0.6), rim_width=2)
    glints = [[(s.x(a), s.y(b)), (s.x(a + w), s.y(b))] for a, b, w in
              ((0.05, 0.68, 0.06), (0.09, 0.72, 0.05), (0.04, 0.84, 0.07), (0.13, 0.7, 0.05), (0.14, 0.82, 0.04),
               (0.82, 0.7, 0.05), (0.83, 0.82, 0.04), (0.89, 0.68, 0.06), (0.87, 0.72, 0.05), (0.89, 0.84, 0.07))]
    paint.fill(s.image, paint.stroke(s.size, 2, *glints), (120, 255, 200), 0.5)
    rock = mix(s.palette.dark, (70, 80, 100), 0.5)
    for edge in (-1, 1):
        outer = 0 if edge < 0 else s.width
        inner = s.x(0.04) if edge < 0 else s.x(0.96)
        cliff = [(outer, s.height), (outer, s.y(0.2)), (outer + (inner - outer) * 0.6, s.y(0.34)),
                 (inner, s.y(0.62)), (outer + (inner - outer) * 0.7, s.height)]
        mask = s.layer([cliff], lighter(rock, 0.2), darker(rock, 0.4), rim=WHITE, rim_width=3)
        s.shade(mask, -edge, 0.3)
    # The nearer one is smaller, so that it stands whole in the narrow window's strip beside the frame.
    for x, turn, size in ((s.x(0.075), 1, 0.011), (s.x(0.156), 1, 0.0075), (s.x(0.844), -1, 0.0075), (s.x(0.925), -1, 0.011)):
        y, unit = base + s.y(0.13), s.y(size)
        hull = [(x - 6 * unit, y - 1.5 * unit), (x - 4 * unit, y), (x + 4 * unit, y), (x + 6 * unit, y - 1.5 * unit),
                (x + 6.5 * turn * unit if turn > 0 else x - 6.5 * unit, y - 3 * unit)]
        sail = [(x - 2.4 * unit, y - 1.2 * unit), (x - 2.4 * unit, y - 6.5 * unit), (x + 2.4 * unit, y - 6.5 * unit),
                (x + 2.4 * unit, y - 1.2 * unit)]
        s.layer([hull], (90, 60, 40), (50, 32, 22), rim=(170, 130, 90), rim_width=2)
        s.layer([sail], (220, 210, 190), (180, 170, 150))
        stripes = [[(x + dx * unit, y - 1.2 * unit), (x + dx * unit, y - 6.5 * unit)] for dx in (-1.2, 0.0, 1.2)]
        paint.fill(s.image, paint.stroke(s.size, unit * 0.6, *stripes), (180, 40, 40), 0.9)
        # Its shields along the gunwale, and its wake drawn out behind it on the still water.
        paint.fill(s.image, paint.polygon(s.size, *[[paint.around((x + dx * unit, y - 1.2 * unit), unit * 0.7, a)
                                                     for a in range(0, 360, 45)] for dx in (-3, -1.5, 0, 1.5, 3)]),
                   (220, 180, 70), 0.9)
        paint.fill(s.image, paint.stroke(s.size, 1.5, [(x - turn * 7 * unit, y + unit), (x - turn * 16 * unit, y + 1.5 * unit)]),
                   lighter(water, 0.6), 0.6)


def _city(s, dress):
    sky, _ = _hour(s, dress) if dress.hour == "dusk" else (None, True)  # Its night is the palette's own.
    s.fill_sky(*(sky or (*s.sky[:3], mix(s.palette.light, s.glow, 0.3))))
    s.light(s.x(0.5), s.horizon, s.width * 0.45, s.glow, 0.35)
    s.dots(30 if dress.hour == "night" else 12, 0, s.y(0.35), WHITE, (0.6, 1.4), (0.3, 0.8))
    # The moon stands at the window's left edge, apart from the picture (`_city_moon`), and lights the towers from
    # there.
    side = -1
    # Searchlights sweeping the sky from behind the towers, fading as they rise.
    beams = paint.polygon(s.size, *[[(s.x(x), s.y(0.7)), paint.around((s.x(x), s.y(0.7)), 2 * s.height, angle - 3),
                                     paint.around((s.x(x), s.y(0.7)), 2 * s.height, angle + 3)]
                                    for x, angle in ((0.3, -14), (0.7, 16))])
    rising = paint.Image.linear_gradient("L").resize(s.size)
    paint.fill(s.image, paint.both(beams, rising), lighter(s.glow, 0.5), 0.18)
    for index, (base, low, high) in enumerate(((0.7, 0.12, 0.3), (0.82, 0.08, 0.22))):
        towers, windows = [], []
        x = -s.x(0.02)
        while x < s.width:
            width, height = s.x(s.chance.uniform(0.03, 0.07)), s.y(s.chance.uniform(low, high))
            top = s.y(base) - height
            if index and x < CITY_PIECE[0] + 12:
                # The near towers leave the landmark at the window's left edge in the clear.
                s.chance.random()
                x += width + s.x(s.chance.uniform(0, 0.012))
                continue
            towers.append([(x, s.height), (x, top), (x + width, top), (x + width, s.height)])
            roof = s.chance.random()
            if roof < 0.25:
                towers.append([(x + width * 0.4, top), (x + width * 0.5, top - s.y(0.05)), (x + width * 0.6, top)])
            elif roof < 0.45:
                towers.append([(x + width * 0.15, top), (x + width * 0.15, top - s.y(0.02)), (x + width * 0.85, top - s.y(0.02)),
                               (x + width * 0.85, top)])
            for wy in range(round(top + 8), round(s.y(base + 0.2)), 14):
                for wx in range(round(x + 5), round(x + width - 6), 10):
                    if s.chance.random() < 0.35:
                        windows.append([(wx, wy), (wx + 4, wy), (wx + 4, wy + 6), (wx, wy + 6)])
            x += width + s.x(s.chance.uniform(0, 0.012))
        color = mix(s.palette.mid, darker(s.palette.dark, 0.4), 0.5 + index * 0.4)
        mask = s.layer(towers, lighter(color, 0.1), darker(color, 0.3), rim=lighter(mix(color, s.glow, 0.5), 0.3),
                       rim_width=2)
        s.shade(mask, side, 0.2)
        paint.fill(s.image, paint.polygon(s.size, *windows), lighter(s.glow, 0.4), 0.85 - index * 0.2)
        s.mist(s.y(base), s.y(0.05), 0.2 if dress.hour != "fog" else 0.45)
    # A street in front: lamp posts that light the pavement at each side.
    street = s.layer([[(0, s.y(0.94)), (s.width, s.y(0.94)), (s.width, s.height), (0, s.height)]],
                     darker(s.palette.dark, 0.2), darker(s.palette.dark, 0.6), rim=lighter(s.glow, 0.1))
    lamp = lighter(mix(s.glow, (255, 210, 120), 0.5), 0.3)
    for x in (s.x(0.15), s.x(0.85), s.x(0.96)):
        top = s.y(0.62)
        s.light(x, top, s.y(0.12 if dress.hour != "fog" else 0.2), lamp, 0.6)
        s.light(x, s.y(0.95), s.y(0.1), lamp, 0.35)
        s.layer([[(x - 3, s.y(0.95)), (x - 2, top), (x + 2, top), (x + 3, s.y(0.95))],
                 [(x - 9, s.y(0.95)), (x - 6, s.y(0.92)), (x + 6, s.y(0.92)), (x + 9, s.y(0.95))]],
                darker(s.palette.dark, 0.5))
        s.layer([[paint.around((x, top), 8, a) for a in range(0, 360, 30)]], lamp)




def _space(s):
    s.fill_sky(darker(s.palette.dark, 0.5), darker(s.palette.dark, 0.2), s.palette.dark)
    for _ in range(5):
        s.light(s.chance.uniform(0, s.width), s.chance.uniform(0, s.height), s.chance.uniform(0.15, 0.35) * s.width,
                s.chance.choice((s.palette.light, s.palette.accent, s.palette.mid)), 0.3, 1.4)
    s.dots(160, 0, s.height, WHITE, (0.5, 1.8), (0.3, 1.0))
    # A small moon high on the left, beside the widest window's frame and out past a window of 1024's edge: between
    # them the frame's corner and its title hid it at the widest window, and a narrow one stood the post's finial
    # across it. The ringed planet stands at the window's right edge (_space_planet), where a planet at the picture's
    # edge fell outside a narrow window.
    _moon(s, s.x(0.075), s.y(0.17), s.height * 0.04, lighter(s.palette.light, 0.5), halo=3.5)


SPACE_PLANET = (124, 112)  # Small enough to stand clear of the frame's corner in a window of 1024.


def _space_planet(s):
    """The space scene's ringed planet, in the top corner beside the frame that a window of any width shows: a lit
    globe in the sky's colours under its night side's shadow, a tilted ring across it, and a glow fading out inside
    the piece."""
    x, y, radius = s.width / 2, s.height / 2, s.width * 0.3
    s.disc(x, y, radius, mix(s.palette.light, s.palette.accent, 0.4), 1.3)
    shadow = paint.canvas(radius * 2, radius * 2)
    paint.fill(shadow, paint.both(paint.ellipse(shadow.size), paint.shifted(paint.ellipse(shadow.size), shadow.width * 0.25, -shadow.width * 0.1)),
               INK, 0.55)
    paint.place(s.image, shadow, (x, y))
    ring = paint.canvas(radius * 2.8, radius * 0.64)
    paint.fill(ring, paint.without(paint.ellipse(ring.size), paint.ellipse(ring.size, (ring.width * 0.08, ring.height * 0.25) * 2)),
               lighter(s.palette.accent, 0.4), 0.8)
    paint.place(s.image, ring.rotate(-14, expand=True), (x, y))

def _temple(s):
    s.fill_sky()
    s.light(s.x(0.5), s.y(0.45), s.width * 0.45, s.glow, 0.5)
    s.rays(s.x(0.5), s.y(0.45), 16, 0.14)
    s.clouds(4, s.y(0.1), s.y(0.35), opacity=0.35)
    stone = mix(s.palette.light, s.palette.accent, 0.25)
    # Far hills under the haze, between the colonnades.
    s.layer([s.ridge(s.y(0.72), s.y(0.05), 2)], mix(s.palette.mid, s.glow, 0.3), s.palette.mid,
            rim=lighter(mix(s.palette.mid, s.glow, 0.5), 0.2))
    s.mist(s.y(0.76), s.y(0.06), 0.3)
    steps = [[(0, s.y(0.82 + i * 0.05)), (s.width, s.y(0.82 + i * 0.05)), (s.width, s.height), (0, s.height)] for i in range(3)]
    for index, step in enumerate(steps):
        s.layer([step], mix(stone, s.palette.dark, 0.35 + index * 0.2), rim=lighter(stone, 0.3), rim_width=2)
    # A colonnade at each side under a beam and the corner of a pediment, each column rounded by the light from the
    # middle, and a brazier burning on the steps before it.
    fire = lighter(mix(s.palette.accent, (255, 120, 30), 0.6), 0.1)
    for side in (0, 1):
        columns, lit, shadows = [], [], []
        for index in range(3):
            x = s.x(0.03 + index * 0.07) if side == 0 else s.x(0.97 - index * 0.07)
            half, top = s.x(0.018), s.y(0.16)
            columns.append([(x - half, s.y(0.82)), (x - half, top), (x + half, top), (x + half, s.y(0.82))])
            toward = 1 if side == 0 else -1  # The middle, where the light is.
            lit.append([(x + toward * half * 0.1, s.y(0.8)), (x + toward * half * 0.1, top + 2), (x + toward * half, top + 2),
                        (x + toward * half, s.y(0.8))])
            shadows.append([(x - toward * half * 0.5, s.y(0.8)), (x - toward * half * 0.5, top + 2), (x - toward * half, top + 2),
                            (x - toward * half, s.y(0.8))])
            columns.append([(x - half * 1.5, top), (x - half * 1.5, top - s.y(0.03)), (x + half * 1.5, top - s.y(0.03)),
                            (x + half * 1.5, top)])
            columns.append([(x - half * 1.4, s.y(0.82)), (x - half * 1.4, s.y(0.8)), (x + half * 1.4, s.y(0.8)),
                            (x + half * 1.4, s.y(0.82))])
        x0, x1 = (0, s.x(0.24)) if side == 0 else (s.x(0.76), s.width)
        columns.append([(x0, s.y(0.13)), (x1, s.y(0.13)), (x1, s.y(0.08)), (x0, s.y(0.08))])
        corner = s.x(-0.02) if side == 0 else s.x(1.02)
        columns.append([(corner, s.y(0.08)), (x1 if side == 0 else x0, s.y(0.08)), (corner, -s.y(0.1))])
        mask = s.layer(columns, lighter(stone, 0.15), mix(stone, s.palette.dark, 0.45), rim=lighter(stone, 0.5), rim_width=2)
        paint.fill(s.image, paint.polygon(s.size, *lit), lighter(stone, 0.5), 0.35)
        paint.fill(s.image, paint.polygon(s.size, *shadows), INK, 0.3)
        flutes = [[(x, s.y(0.17)), (x, s.y(0.8))] for index in range(3)
                  for x in [(s.x(0.03 + index * 0.07) if side == 0 else s.x(0.97 - index * 0.07)) + dx * s.x(0.006)
                            for dx in (-1, 1)]]
        paint.fill(s.image, paint.stroke(s.size, 2, *flutes), INK, 0.2)
        x = s.x(0.27) if side == 0 else s.x(0.73)
        bowl = s.y(0.8)
        s.layer([[(x - s.x(0.004), s.y(0.84)), (x - s.x(0.003), bowl), (x + s.x(0.003), bowl), (x + s.x(0.004), s.y(0.84))],
                 [(x - s.x(0.022), bowl - s.y(0.02)), (x + s.x(0.022), bowl - s.y(0.02)), (x + s.x(0.012), bowl + 2),
                  (x - s.x(0.012), bowl + 2)]], mix(stone, s.palette.dark, 0.5), rim=lighter(stone, 0.4), rim_width=2)
        s.light(x, bowl - s.y(0.06), s.y(0.14), fire, 0.7)
        flames = [[(x + dx * s.x(0.012), bowl - s.y(0.02)), (x + dx * s.x(0.004), bowl - s.y(0.02) - s.y(height)),
                   (x + (dx + 1) * s.x(0.01), bowl - s.y(0.02))] for dx, height in ((-1.6, 0.06), (-0.6, 0.09), (0.4, 0.07))]
        s.layer(flames, lighter(fire, 0.6), fire)


def _festival(s, dress):
    sky, night = _hour(s, dress)
    if sky:
        s.fill_sky(*sky)
        _beside_the_frame(s, "festival", dress)
    else:
        s.fill_sky(*s.sky[:3], mix(s.palette.mid, s.glow, 0.3))
        s.disc(s.x(0.5), s.y(0.3), s.height * 0.1, lighter(s.glow, 0.6), 2.4)
    if dress.sky == "cranes":
        _cranes(s)
    for index, base in enumerate((0.6, 0.72)):
        color = mix(lighter(s.palette.mid, 0.2), s.palette.dark, 0.4 + index * 0.4)
        if sky and not night:
            # Far mountains blue in the morning's haze.
            color = mix(color, mix(sky[2], (70, 80, 120), 0.5), 0.6 - index * 0.3)
        mask = s.layer([s.ridge(s.y(base - (0.06 if sky and index == 0 else 0)), s.y(0.16 if sky and index == 0 else 0.1),
                                2 + index, jagged=index == 0)], color, darker(color, 0.4),
                       rim=lighter(mix(color, s.glow, 0.5), 0.2), rim_width=2 + index)
        s.shade(mask, 1 if index else -1, 0.22)
        if index == 0:
            s.mist(s.y(base + 0.04), s.y(0.06), 0.35)
            for x in (s.x(0.09), s.x(0.91)):
                if dress.landmark == "gate":
                    _festival_gate(s, x, s.y(0.66), s.x(0.15), s.y(0.32), 1 if x < s.width / 2 else -1)
                elif dress.landmark == "hall":
                    _crag_hall(s, x, s.y(0.6), s.x(0.14), s.y(0.2), color, 1 if x < s.width / 2 else -1)
    # Strings of lanterns across the top corners.
    lamp = lighter(mix(s.palette.accent, dress.lanterns, 0.4 if dress.lanterns == Festival().lanterns else 0.75), 0.1)
    for side in (0, 1):
        string = [(s.x(t * 0.3) if side == 0 else s.x(1 - t * 0.3), s.y(0.1) + math.sin(t * math.pi) * s.y(0.12))
                  for t in (i / 12 for i in range(13))]
        paint.fill(s.image, paint.stroke(s.size, 2, string), darker(s.palette.dark, 0.4))
        for x, y in string[1:-1:2]:
            if _behind_sky_piece(s, "festival", dress, x, y + s.y(0.035), s.y(0.05)):
                continue
            s.light(x, y + s.y(0.03), s.y(0.07), lamp, 0.6)
            body = paint.canvas(s.y(0.05), s.y(0.06))
            paint.fill(body, paint.ellipse(body.size), paint.radial(body.size, lighter(lamp, 0.6), lamp))
            paint.place(s.image, body, (x, y + s.y(0.035)))
    # Trees in blossom in front at the sides, under the lanterns.
    # The blossom takes the theme's light where that is warm; a green or blue light would turn it to grey, so there
    # it keeps more of the pink.
    red, green, blue = (part / 255 for part in s.palette.light)
    hue = colorsys.rgb_to_hsv(red, green, blue)[0] * 360
    bloom = mix(s.palette.light, (255, 176, 204), 0.55 if hue < 75 or hue > 330 else 0.85)
    crowns = {"blossom": bloom, "peach": mix((90, 140, 70), s.palette.dark, 0.25), "maple": mix((214, 70, 40), s.palette.light, 0.15),
              "pine": mix((40, 96, 60), s.palette.dark, 0.3)}
    # Where a landmark stands far off beside the frame, the trees in front stand lower, under it.
    low = 0.62 if dress.landmark else 1.0
    for x, tall in ((s.x(s.chance.uniform(0.0, 0.03)), s.y(0.5 * low)), (s.x(s.chance.uniform(0.97, 1.0)), s.y(0.46 * low))):
        if dress.trees == "bamboo":
            _bamboo(s, x, tall)
            continue
        crown = crowns[dress.trees]
        s.tree(x, s.y(1.0), tall, darker(crown, 0.25), lighter(crown, 0.5), 1)
        if dress.trees == "peach":
            for _ in range(12):
                s.disc(x + s.chance.uniform(-0.3, 0.3) * tall, s.y(1.0) - tall * s.chance.uniform(0.6, 1.0), tall * 0.03,
                       (250, 150, 110), 1.5)
    s.dots(30, s.y(0.3), s.y(0.9), lighter(lamp, 0.5), (1, 3), (0.3, 0.8))
    if dress.sky == "fireworks":
        _party_fireworks(s, (lighter(dress.lanterns, 0.3), (255, 90, 70), (255, 240, 200)))


def _festival_gate(s, x, base, wide, tall, turn):
    """A temple's gate far off beside the frame: four posts of red lacquer on white plinths, beams between them,
    and swept roofs of green tile over its three bays, the middle one highest, a gold tablet under it."""
    lacquer, tile, gold = (196, 40, 36), (40, 110, 90), (240, 196, 80)
    posts, roofs = [], []
    for dx, height in ((-0.45, 0.66), (-0.17, 0.86), (0.17, 0.86), (0.45, 0.66)):
        px, half = x + dx * wide * turn, wide * 0.028
        posts.append([(px - half, base), (px - half, base - tall * height), (px + half, base - tall * height), (px + half, base)])
        s.layer([[(px - half * 1.8, base), (px - half * 1.8, base - tall * 0.08), (px + half * 1.8, base - tall * 0.08),
                  (px + half * 1.8, base)]], (236, 228, 214), (170, 160, 150))
    beams = [[(x - wide * 0.48, base - tall * y), (x + wide * 0.48, base - tall * y), (x + wide * 0.48, base - tall * (y + 0.05)),
              (x - wide * 0.48, base - tall * (y + 0.05))] for y in (0.5, 0.6)]
    s.layer(posts + beams, lighter(lacquer, 0.1), darker(lacquer, 0.35), rim=lighter(lacquer, 0.4), rim_width=2)
    for middle, half, eave in ((0.0, 0.3, 0.86), (-0.31, 0.2, 0.66), (0.31, 0.2, 0.66)):
        cx, y = x + middle * wide, base - tall * eave
        roofs.append([(cx - wide * half * 1.2, y + tall * 0.02), (cx - wide * half, y - tall * 0.06), (cx, y - tall * 0.12),
                      (cx + wide * half, y - tall * 0.06), (cx + wide * half * 1.2, y + tall * 0.02), (cx, y - tall * 0.03)])
    s.layer(roofs, lighter(tile, 0.15), darker(tile, 0.45), rim=gold, rim_width=2)
    plaque = [(x - wide * 0.08, base - tall * 0.64), (x + wide * 0.08, base - tall * 0.64), (x + wide * 0.08, base - tall * 0.78),
              (x - wide * 0.08, base - tall * 0.78)]
    s.layer([plaque], lighter(gold, 0.2), darker(gold, 0.3))


def _crag_hall(s, x, base, wide, tall, rock, turn):
    """A hall of the mountains far off on its crag beside the frame: red pillars and a lit door under two tiers of
    swept roof, dark tile with gold at its ridge's ends, steps cut down the rock."""
    crag = [(x - wide * 0.7, base + tall * 0.9), (x - wide * 0.5, base + tall * 0.1), (x - wide * 0.2, base),
            (x + wide * 0.3, base - tall * 0.02), (x + wide * 0.55, base + tall * 0.2), (x + wide * 0.7, base + tall * 0.9)]
    mask = s.layer([crag], lighter(rock, 0.2), darker(rock, 0.4), rim=lighter(rock, 0.5), rim_width=2)
    s.shade(mask, turn, 0.3)
    wall, pillar, tile, gold = (232, 220, 200), (190, 44, 38), (50, 56, 70), (236, 190, 80)
    body = [(x - wide * 0.3, base), (x - wide * 0.3, base - tall * 0.42), (x + wide * 0.3, base - tall * 0.42), (x + wide * 0.3, base)]
    s.layer([body], wall, darker(wall, 0.25))
    pillars = [[(x + dx * wide - 2, base), (x + dx * wide - 2, base - tall * 0.42), (x + dx * wide + 2, base - tall * 0.42),
                (x + dx * wide + 2, base)] for dx in (-0.27, -0.1, 0.1, 0.27)]
    s.layer(pillars, pillar, darker(pillar, 0.3))
    door = [(x - wide * 0.06, base), (x - wide * 0.06, base - tall * 0.3), (x + wide * 0.06, base - tall * 0.3), (x + wide * 0.06, base)]
    s.layer([door], (255, 206, 120), (230, 150, 70))
    roofs = []
    for y, half, rise in ((base - tall * 0.42, 0.46, 0.16), (base - tall * 0.7, 0.3, 0.14)):
        roofs.append([(x - wide * half, y + tall * 0.04), (x - wide * half * 0.8, y - tall * rise * 0.5), (x, y - tall * rise),
                      (x + wide * half * 0.8, y - tall * rise * 0.5), (x + wide * half, y + tall * 0.04), (x, y)])
    upper = [(x - wide * 0.2, base - tall * 0.46), (x - wide * 0.2, base - tall * 0.72), (x + wide * 0.2, base - tall * 0.72),
             (x + wide * 0.2, base - tall * 0.46)]
    s.layer([upper], wall, darker(wall, 0.25))
    s.layer(roofs, lighter(tile, 0.2), darker(tile, 0.4), rim=gold, rim_width=2)
    steps = [[(x - wide * 0.05 + k * turn * wide * 0.05, base + tall * (0.06 + k * 0.12)),
              (x + wide * 0.12 + k * turn * wide * 0.05, base + tall * (0.06 + k * 0.12))] for k in range(5)]
    paint.fill(s.image, paint.stroke(s.size, 2, *steps), lighter(rock, 0.5), 0.7)


def _cranes(s):
    """Cranes flying across the sky beside the frame, necks stretched ahead and legs trailing: white bodies, black
    flight feathers, a red crown."""
    for dx, y, span, flap in ((0.04, 0.24, 0.05, 0.6), (0.11, 0.3, 0.04, -0.4), (0.07, 0.4, 0.034, 0.2),
                              (0.96, 0.26, 0.05, -0.5), (0.89, 0.34, 0.04, 0.5), (0.16, 0.2, 0.03, -0.2), (0.85, 0.18, 0.03, 0.3)):
        x, y, span = s.x(dx), s.y(y), s.y(span) * 2
        turn = 1 if dx > 0.5 else -1  # Each flies away from the frame, towards the window's edge.
        ahead, behind = (x + turn * span * 0.75, y - span * 0.08), (x - turn * span * 0.8, y + span * 0.04)
        lift = -span * 0.5 * flap
        wing = [(x - turn * span * 0.12, y), (x - turn * span * 0.05, y + lift * 0.6 - span * 0.05), (x + turn * span * 0.1, y + lift - span * 0.04),
                (x + turn * span * 0.25, y + lift * 0.9), (x + turn * span * 0.14, y + lift * 0.5), (x + turn * span * 0.16, y)]
        tip = [wing[2], wing[3], wing[4], (x + turn * span * 0.12, y + lift * 0.7)]
        paint.fill(s.image, paint.stroke(s.size, max(2, span * 0.035), [(x, y), ahead]), (246, 244, 238))
        paint.fill(s.image, paint.stroke(s.size, max(1.5, span * 0.02), [(x, y + span * 0.02), behind]), (40, 40, 44))
        paint.fill(s.image, paint.ellipse(s.size, (x - span * 0.16, y - span * 0.05, s.width - x - span * 0.16,
                                                   s.height - y - span * 0.06)), (246, 244, 238))
        s.layer([wing], (250, 250, 246), (214, 214, 220))
        s.layer([tip], (34, 34, 40))
        s.disc(ahead[0], ahead[1], max(2, span * 0.03), (220, 40, 40), 1.2)


def _bamboo(s, x, tall):
    """A stand of bamboo at the window's side: jointed canes, lit along one edge, under sprays of slender leaves."""
    cane, lit = mix((90, 150, 70), s.palette.dark, 0.25), lighter(mix((150, 200, 110), s.glow, 0.3), 0.1)
    for dx in (-0.22, -0.08, 0.06, 0.2):
        foot, top, half = x + dx * tall, s.y(1.0) - tall * s.chance.uniform(1.1, 1.5), tall * 0.022
        s.layer([[(foot - half, s.height), (foot - half, top), (foot + half, top), (foot + half, s.height)]], cane,
                darker(cane, 0.3), rim=lit, rim_width=2)
        joints = [[(foot - half, y), (foot + half, y)] for y in range(round(top + 30), s.height, round(tall * 0.14))]
        paint.fill(s.image, paint.stroke(s.size, 2, *joints), darker(cane, 0.45), 0.8)
        leaves = [[(foot, y), paint.around((foot, y), tall * 0.16, angle - 8), paint.around((foot, y), tall * 0.2, angle),
                   paint.around((foot, y), tall * 0.16, angle + 8)]
                  for y in range(round(top + 10), round(top + tall * 0.6), round(tall * 0.12)) for angle in (-120, -60, 60, 120)]
        s.layer(leaves, lighter(cane, 0.1), darker(cane, 0.2))


STAGE_DRAPE = 172  # The width of a curtain at the stage's side, of the widest screen's 1370.
STAGE_BOARDS = 0.77  # Where the stage's boards end at the window's edges, of its height: over the fold button.


class Stage(NamedTuple):
    """How a stage is dressed: its curtains' cloth, and the stripe of a second cloth sewn between its pleats where
    it has one; the metal of its ropes, tassels and fringe; what is sewn over the cloth; and the valance's hem."""
    cloth: tuple
    trim: tuple = GOLD
    stripe: tuple | None = None
    sewn: str = "plain"  # "plain", "lattice" (a harlequin's diamonds in the trim) or "stars" (spangles).
    hem: str = "scallops"  # "scallops" or "points", the pennants of a tent's eaves.
    prop: str = ""  # What stands on the boards at the foot of each curtain.
    hung: bool = False  # The prop hangs high on the curtain from a cord, over what stands beside the frame.


STAGES = {
    # The theatre's: crimson velvet and gold.
    "stage": Stage((150, 18, 40), prop="🎲"),
    # The ballet's: midnight-blue velvet spangled with silver stars, silver ropes and fringe.
    "ballet": Stage((34, 40, 110), (214, 222, 236), sewn="stars", prop="🦢"),
    # The big top's: its canvas in red and cream stripes, gold ropes, and pennant points along its eaves.
    "bigtop": Stage((196, 30, 36), GOLD, stripe=(246, 232, 200), hem="points", prop="🥁"),
    # The carnival's: violet velvet sewn with a harlequin's gold diamonds.
    "carnival": Stage((96, 24, 110), GOLD, sewn="lattice", prop="🎭", hung=True),
}


def _drape(s, width, dress):
    """A curtain of the stage's cloth at its left, `width` wide and as tall as the scene, falling in pleats and
    drawn back by a rope with a tassel on the side towards the stage."""
    cloth, trim = mix(dress.cloth, s.palette.mid, 0.18), dress.trim
    folds = paint.canvas(width, s.height)
    pleats = 9
    pleat = width / pleats
    for index in range(pleats):
        # Across a pleat: into the shade of the valley, up to the light on its ridge, and round into shade again.
        own = mix(dress.stripe, s.palette.light, 0.1) if dress.stripe and index % 2 else cloth
        across = paint.gradient((s.height, round(pleat) + 1), darker(own, 0.6), lighter(own, 0.22), own,
                                darker(own, 0.35), darker(own, 0.65))
        folds.paste(across.transpose(paint.Image.ROTATE_90), (round(index * pleat), 0))
    down = paint.gradient(folds.size, lighter(cloth, 0.1), cloth, darker(cloth, 0.35))
    paint.fill(folds, paint.Image.new("L", folds.size, 255), down, 0.35)
    valleys = [[(index * pleat, 0), (index * pleat, s.height)] for index in range(1, pleats)]
    paint.fill(folds, paint.stroke(folds.size, 2, *valleys), darker(cloth, 0.75), 0.7)
    ridges = [[(index * pleat + pleat * 0.3, 0), (index * pleat + pleat * 0.3, s.height)] for index in range(pleats)]
    paint.fill(folds, paint.blurred(paint.stroke(folds.size, 2, *ridges), 1.5), lighter(cloth, 0.45), 0.45)
    if dress.sewn == "lattice":
        step = pleat * 2
        lines = [[(x, 0), (x + s.height, s.height)] for x in range(-s.height, width + 1, round(step))] + \
                [[(x, 0), (x - s.height, s.height)] for x in range(0, width + s.height + 1, round(step))]
        paint.fill(folds, paint.stroke(folds.size, 2, *lines), lighter(trim, 0.1), 0.55)
    elif dress.sewn == "stars":
        chance = random.Random(width)
        stars = [paint.star_points((chance.uniform(0, width), chance.uniform(0, s.height)), r, r * 0.42)
                 for r in (chance.uniform(2.5, 5.5) for _ in range(round(width * s.height / 1800)))]
        paint.fill(folds, paint.polygon(folds.size, *stars), lighter(trim, 0.2), 0.8)
    tie = 0.62  # Where the rope draws the curtain in, of the height.

    def reach(t):
        """How far the drape reaches in from the wall, of its width, at a share of the height."""
        if t <= tie:
            return 1 - 0.5 * math.sin(t / tie * math.pi / 2)
        return 0.5 + 0.3 * math.sin((t - tie) / (1 - tie) * math.pi / 2)

    drape = [(0, 0)] + [(folds.width * reach(t), s.height * t) for t in (i / 40 for i in range(41))] + [(0, s.height)]
    mask = paint.polygon(folds.size, drape)
    piece = paint.canvas(*folds.size)
    paint.shadow(piece, mask, 10, 0, 0.6)
    paint.fill(piece, mask, folds)
    # The rope round the gathered cloth, and its tassel hanging on the side towards the stage.
    y, x = s.height * tie, folds.width * reach(tie)
    rope = paint.stroke(folds.size, max(4, s.y(0.012)), [(0, y - s.y(0.02)), (x * 0.5, y + s.y(0.01)), (x + 4, y)])
    paint.shadow(piece, rope, 3, 3, 0.5)
    paint.fill(piece, rope, paint.metal(folds.size, trim))
    knob = paint.ellipse(folds.size, (x - s.y(0.02), y - s.y(0.02), folds.width - x - s.y(0.02),
                                      s.height - y - s.y(0.025)))
    paint.fill(piece, knob, paint.metal(folds.size, trim))
    tassel = paint.polygon(folds.size, [(x - s.y(0.012), y + s.y(0.02)), (x + s.y(0.012), y + s.y(0.02)),
                                        (x + s.y(0.03), y + s.y(0.11)), (x - s.y(0.03), y + s.y(0.11))])
    paint.shadow(piece, tassel, 3, 3, 0.5)
    paint.fill(piece, tassel, paint.gradient(folds.size, lighter(trim, 0.3), trim, darker(trim, 0.4)))
    strands = [[(x + dx * s.y(0.006), y + s.y(0.04)), (x + dx * s.y(0.0075), y + s.y(0.11))] for dx in range(-3, 4)]
    paint.fill(piece, paint.stroke(folds.size, 1.2, *strands), darker(trim, 0.45), 0.7)
    if dress.prop and dress.hung:
        # The prop hung on a cord from the valance, high on the curtain near the window's edge, clear over the lit
        # board that stands beside the frame at any width, its shadow cast on the cloth.
        side, middle = round(s.y(0.095)), s.y(0.215)
        px = min(folds.width * 0.3, side * 0.6)
        cord = paint.stroke(folds.size, 2, [(px, s.y(0.05)), (px, middle - side * 0.4)])
        paint.fill(piece, cord, paint.metal(folds.size, trim))
        prop = paint.glyph(dress.prop, side)
        paint.fill(piece, paint.blurred(paint.shifted(paint.ellipse(folds.size, (px - side * 0.42, middle - side * 0.36,
                                                                                 folds.width - px - side * 0.42,
                                                                                 s.height - middle - side * 0.36)),
                                                      4, 5), 5), INK, 0.45)
        paint.place(piece, prop, (px, middle))
    elif dress.prop:
        # The stage's prop on the boards at the curtain's foot, over its shadow, near enough the window's edge that
        # a narrow window shows it too. The stage stands raised, the face of its apron dark under the boards' lit
        # edge, so that the prop stands over the privileges' fold button that keeps the window's lower right corner
        # at any width, where on the bar it stood under it.
        side, foot = round(s.y(0.095)), s.y(STAGE_BOARDS)
        px = min(folds.width * 0.34, side * 0.62)
        wood = mix(darker(dress.cloth, 0.55), (70, 44, 30), 0.6)
        paint.fill(piece, paint.rounded(folds.size, 0, (0, foot, 0, 0)), paint.gradient(folds.size, darker(wood, 0.2), darker(wood, 0.6)))
        paint.fill(piece, paint.rounded(folds.size, 0, (0, foot - 3, 0, s.height - foot - 5)), lighter(wood, 0.5))
        paint.fill(piece, paint.stroke(folds.size, 2, [(0, foot + 6), (folds.width, foot + 6)]), paint.metal(folds.size, trim), 0.8)
        paint.fill(piece, paint.blurred(paint.ellipse(folds.size, (px - side * 0.45, foot - side * 0.08, folds.width - px - side * 0.45,
                                                                   s.height - foot - side * 0.08)), 3), INK, 0.5)
        paint.place(piece, paint.glyph(dress.prop, side), (px, foot - side * 0.45))
    return piece


def _stage_drape(s, dress):
    """The stage's left curtain, which stands at each of the window's edges (the right one its mirror), so that a
    narrow window, which shows the picture's middle, shows it beside the frame too."""
    paint.place(s.image, _drape(s, s.width, dress), (s.width / 2, s.height / 2))


def _stage(s, dress):
    s.fill_sky(darker(s.palette.dark, 0.4), s.palette.dark, darker(s.palette.dark, 0.2))
    for x in (0.25, 0.5, 0.75):
        beam = paint.polygon(s.size, [(s.x(x) - s.x(0.02), 0), (s.x(x) + s.x(0.02), 0), (s.x(x) + s.x(0.16), s.height),
                                      (s.x(x) - s.x(0.16), s.height)])
        paint.fill(s.image, paint.both(beam, s._fade_from(s.x(x), 0)), lighter(s.glow, 0.5), 0.22)
    s.light(s.x(0.5), s.y(0.92), s.width * 0.4, s.glow, 0.35)
    # Curtains of the stage's cloth gathered at both sides (the pieces at the window's edges paint them again over
    # these, so that a narrow window shows them too), and a pleated valance along the top with a fringe.
    cloth, trim = mix(dress.cloth, s.palette.mid, 0.18), dress.trim
    piece = _drape(s, round(s.width * STAGE_DRAPE / SCREEN[0]), dress)
    paint.place(s.image, piece, (piece.width / 2, s.height / 2))
    paint.place(s.image, piece.transpose(paint.Image.FLIP_LEFT_RIGHT), (s.width - piece.width / 2, s.height / 2))
    drop, step = s.y(0.06), 60
    top = [(0, 0), (s.width, 0), (s.width, drop), (0, drop)]
    if dress.hem == "points":
        # A tent's eaves: pennant points, each of the stripes' cloths in turn.
        points = [[(x, drop - 2), (x + step, drop - 2), (x + step / 2, drop * 1.9)] for x in range(0, s.width + step, step)]
        s.layer([top], lighter(cloth, 0.1), darker(cloth, 0.3))
        for index, colour in enumerate((cloth, dress.stripe or cloth)):
            s.layer(points[index::2], lighter(colour, 0.1), darker(colour, 0.3))
        hem = [[(x, drop - 2), (x + step / 2, drop * 1.9), (x + step, drop - 2)] for x in range(0, s.width + step, step)]
        paint.fill(s.image, paint.stroke(s.size, max(3, s.y(0.006)), *hem), paint.metal(s.size, trim), 0.95)
    else:
        scallops = [[paint.around((x, drop), drop, a) for a in range(90, 271, 15)] for x in range(0, s.width + step, step)]
        s.layer(scallops + [top], lighter(cloth, 0.1), darker(cloth, 0.3))
        # The valance's own pleats, and a fringe along its scalloped hem.
        valance = paint.polygon(s.size, *scallops, top)
        creases = [[(x + 30, 0), (x + 30, s.y(0.1))] for x in range(0, s.width + step, step)]
        paint.fill(s.image, paint.both(valance, paint.blurred(paint.stroke(s.size, 4, *creases), 3)), darker(cloth, 0.6), 0.6)
        if dress.sewn == "stars":
            spangles = [paint.star_points((x + 30, drop * 0.9), drop * 0.22, drop * 0.09) for x in range(0, s.width + step, step)]
            paint.fill(s.image, paint.polygon(s.size, *spangles), lighter(trim, 0.2), 0.9)
        hem = [[paint.around((x, drop), drop, a) for a in range(90, 271, 15)] for x in range(0, s.width + step, step)]
        paint.fill(s.image, paint.stroke(s.size, max(3, s.y(0.007)), *hem), paint.metal(s.size, trim), 0.95)
    paint.fill(s.image, paint.stroke(s.size, 3, [(0, s.y(0.065)), (s.width, s.y(0.065))]), s.palette.accent, 0.9)


def _party(s, dress):
    s.fill_sky(darker(s.palette.dark, 0.3), s.palette.dark, s.palette.mid)
    colors = (s.palette.light, s.palette.accent, lighter(s.palette.mid, 0.4), WHITE)
    for _ in range(16 if dress.lights == "bokeh" else 8):
        s.light(s.chance.uniform(0, s.width), s.chance.uniform(0, s.height), s.chance.uniform(0.03, 0.09) * s.width,
                s.chance.choice(colors), 0.35, 1.1)
    _PARTY_LIGHTS.get(dress.lights, lambda s, colors: None)(s, colors)
    for x, angle in ((0.0, 30), (1.0, -30), (0.3, 8), (0.7, -8)):
        beam = paint.polygon(s.size, [(s.x(x), s.height), paint.around((s.x(x), s.height), 2 * s.height, angle - 5),
                                      paint.around((s.x(x), s.height), 2 * s.height, angle + 5)])
        paint.fill(s.image, paint.both(beam, s._fade_from(s.x(x), s.height)), lighter(s.palette.light, 0.4), 0.2)
    _PARTY_SHOWERS[dress.shower](s, colors)


# Where the party's lights and what floats through it stand: at the sides beside the frame, the outer ones for the
# widest window and the inner ones, just beside the frame of a window of 1024, for a narrow one.
_PARTY_SIDES = (0.05, 0.16, 0.84, 0.95)


def _seen_whole(s):
    """Whether the picture is seen whole, as a lobby tile or a screen with no machine frame before it is, rather
    than as the backdrop behind a machine's frame, whose sides the widest and a narrow window each cut in their own
    place: seen whole, a sun or the party's lights stand one copy at each side, the narrow window's, where both
    copies stood side by side."""
    return not s.framed or s.width < 1.6 * s.height


def _party_sides(s):
    return (0.16, 0.84) if _seen_whole(s) else _PARTY_SIDES


def _party_fireworks(s, colors):
    """Fireworks bursting high at the sides and over the frame's top."""
    for x, y, reach in ((0.06, 0.22, 0.09), (0.94, 0.18, 0.08), (0.16, 0.12, 0.05), (0.85, 0.36, 0.05),
                        (0.04, 0.5, 0.05), (0.15, 0.42, 0.05)):
        _firework(s, s.x(x), s.y(y), s.y(reach) * 2, s.chance.choice((*colors[:3], (255, 210, 120))))


def _party_mirrorball(s, colors):
    """A mirror ball hung in each top corner from its chain, faceted and lit, throwing spots of light round the
    room."""
    balls = ((0.065, 0.2), (0.935, 0.2), (0.157, 0.3), (0.843, 0.3))
    for x, y in balls[2:] if _seen_whole(s) else balls:
        ball, radius = (s.x(x), s.y(y)), s.y(0.05)
        paint.fill(s.image, paint.stroke(s.size, 2, [(ball[0], 0), (ball[0], ball[1] - radius)]), GOLD, 0.9)
        s.light(*ball, radius * 2.8, lighter(s.palette.light, 0.5), 0.45)
        side = round(radius * 2)
        body = paint.canvas(side, side)
        face = paint.ellipse(body.size)
        paint.fill(body, face, paint.radial(body.size, WHITE, darker(s.palette.mid, 0.2)))
        step = max(3, side // 9)
        facets = [[(0, v), (side, v)] for v in range(step, side, step)] + [[(u, 0), (u, side)] for u in range(step, side, step)]
        paint.fill(body, paint.both(face, paint.stroke(body.size, 1, *facets)), darker(s.palette.dark, 0.2), 0.55)
        paint.place(s.image, body, ball)
    for _ in range(24):
        s.light(s.chance.uniform(0, s.width), s.chance.uniform(s.y(0.08), s.height), s.y(0.012), WHITE, 0.75, 1.4)


def _party_neon(s, colors):
    """Signs of glowing tubes at the sides: stars, hearts and rings, each a bright core in its own glow."""
    for index, x in enumerate(_party_sides(s)):
        for row, y in enumerate((0.22, 0.48)):
            centre, size = (s.x(x), s.y(y + 0.06 * (index % 2))), s.y(0.05)
            color = mix(_NEON_TUBES[(index + row) % 3], s.palette.light, 0.2)
            kind = (index + row) % 3
            if kind == 0:
                outline = paint.star_points(centre, size, size * 0.45)
            elif kind == 1:
                outline = [paint.around(centre, size * 0.9, a) for a in range(0, 360, 12)]
            else:
                outline = [(centre[0] + size * 16 / 17 * math.sin(t) ** 3,
                            centre[1] - size * (13 * math.cos(t) - 5 * math.cos(2 * t) - 2 * math.cos(3 * t) - math.cos(4 * t)) / 17)
                           for t in (i / 24 * 2 * math.pi for i in range(24))]
            tube = paint.stroke(s.size, 5, outline + outline[:1])
            paint.fill(s.image, paint.blurred(paint.stroke(s.size, 12, outline + outline[:1]), 9), color, 0.7)
            paint.fill(s.image, tube, color, 0.95)
            paint.fill(s.image, paint.stroke(s.size, 2, outline + outline[:1]), lighter(color, 0.7), 0.95)


def _party_bulbs(s, colors):
    """Marquee bulbs in arcs down the sides, each a lit glass bead in its glow."""
    for x in _party_sides(s):
        bow = 0.03 if x < 0.5 else -0.03
        for step in range(9):
            t = step / 8
            centre = (s.x(x + bow * math.sin(t * math.pi)), s.y(0.12 + 0.62 * t))
            s.light(*centre, s.y(0.04), lighter(mix(s.palette.light, (255, 200, 110), 0.5), 0.3), 0.6)
            s.disc(*centre, s.y(0.012), lighter(mix(s.palette.light, (255, 224, 150), 0.6), 0.4), 1.8)


def _party_confetti(s, colors, count=80):
    confetti = []
    for _ in range(count):
        x, y, angle, side = s.chance.uniform(0, s.width), s.chance.uniform(0, s.height), s.chance.uniform(0, 180), s.y(0.012)
        confetti.append([paint.around((x, y), side, angle + a) for a in (0, 60, 180, 240)])
    paint.fill(s.image, paint.polygon(s.size, *confetti[::2]), s.palette.accent, 0.8)
    paint.fill(s.image, paint.polygon(s.size, *confetti[1::2]), lighter(s.palette.light, 0.3), 0.8)


def _party_streamers(s, colors):
    """Curling streamers hanging from the top at the sides, over a little confetti."""
    for index, x in enumerate((0.02, 0.06, 0.11, 0.16, 0.84, 0.89, 0.94, 0.98)):
        phase, reach = s.chance.uniform(0, 2 * math.pi), s.y(s.chance.uniform(0.35, 0.7))
        ribbon = [(s.x(x) + s.y(0.018) * math.sin(t / 4 + phase), reach * t / 40) for t in range(41)]
        paint.fill(s.image, paint.stroke(s.size, 5, ribbon), colors[index % 3], 0.85)
        paint.fill(s.image, paint.stroke(s.size, 1.5, [(px - 1.5, py) for px, py in ribbon]), WHITE, 0.35)
    _party_confetti(s, colors, 40)


def _party_balloons(s, colors):
    """Bunches of balloons rising at the sides on their strings, each lit at its upper left, over a little
    confetti."""
    # The inner bunches, which a narrow window shows, stand in a column narrow enough to show whole beside its frame.
    bunches = ((0.06, 0.26, 0.028), (0.94, 0.3, 0.028), (0.157, 0.46, 0.004), (0.843, 0.5, 0.004))
    for x0, y0, spread in bunches[2:] if _seen_whole(s) else bunches:
        knot = (s.x(x0), s.y(y0 + 0.32))
        for dx, dy in ((0, 0), (-spread, 0.06), (spread, 0.12), (0, 0.18) if spread < 0.01 else (0, 0.11)):
            x, y, radius = s.x(x0 + dx), s.y(y0 + dy), s.y(0.045)
            color = s.chance.choice((*colors[:3], (230, 60, 80), (250, 200, 60)))
            paint.fill(s.image, paint.stroke(s.size, 1.5, [(x, y + radius * 1.2), knot]), CREAM, 0.5)
            body = paint.canvas(round(radius * 2), round(radius * 2.4))
            shape = paint.ellipse(body.size)
            paint.fill(body, shape, paint.radial(body.size, lighter(color, 0.6), darker(color, 0.3)))
            paint.fill(body, paint.both(shape, paint.ellipse(body.size, (radius * 0.4, radius * 0.35, radius * 1.2,
                                                                           radius * 1.55))), WHITE, 0.45)
            paint.place(s.image, body, (x, y))
    _party_confetti(s, colors, 40)


def _party_sparkles(s, colors):
    """Four-pointed twinkles of light."""
    stars = [paint.star_points((s.chance.uniform(0, s.width), s.chance.uniform(0, s.height)), r, r * 0.22, 4)
             for r in (s.chance.uniform(4, 13) for _ in range(45))]
    paint.fill(s.image, paint.polygon(s.size, *stars), lighter(s.palette.light, 0.7), 0.9)


_NEON_TUBES = ((255, 70, 190), (70, 220, 255), (255, 226, 80))  # Pink, blue and yellow tubes, in turn.
_PARTY_LIGHTS = {"fireworks": _party_fireworks, "mirrorball": _party_mirrorball, "neon": _party_neon,
                 "bulbs": _party_bulbs}
_PARTY_SHOWERS = {"confetti": _party_confetti, "streamers": _party_streamers, "balloons": _party_balloons,
                  "sparkles": _party_sparkles}


def _haunted(s):
    s.fill_sky(darker(s.palette.dark, 0.4), s.palette.dark, s.palette.mid, mix(s.palette.mid, s.palette.light, 0.3))
    # The moon stands at the window's right edge, where a window of 1024 cut a moon at the picture's side and the widest
    # window's frame hid half of it.
    side = 1
    _beside_the_frame(s, "haunted", None)
    s.clouds(5, s.y(0.15), s.y(0.45), darker(s.palette.mid, 0.3), 0.4)
    hill = darker(s.palette.mid, 0.45)
    mask = s.layer([s.ridge(s.y(0.72), s.y(0.06), 2)], hill, darker(s.palette.dark, 0.3),
                   rim=lighter(mix(hill, s.palette.light, 0.5), 0.2), rim_width=2)
    s.shade(mask, side, 0.25)
    # A crooked house on the hill across from the moon, its windows lit.
    house_x, ground, unit = s.x(0.5 - 0.36 * side), s.y(0.7), s.y(0.045)
    body = [(house_x - 1.6 * unit, ground + unit), (house_x - 1.5 * unit, ground - 2 * unit), (house_x + 1.4 * unit, ground - 2.1 * unit),
            (house_x + 1.6 * unit, ground + unit)]
    roof = [(house_x - 2 * unit, ground - 1.9 * unit), (house_x - 0.1 * unit, ground - 3.6 * unit), (house_x + 1.9 * unit, ground - 2.1 * unit)]
    tower = [(house_x + 0.7 * unit, ground - 2 * unit), (house_x + 0.75 * unit, ground - 4 * unit), (house_x + 1.05 * unit, ground - 5.2 * unit),
             (house_x + 1.35 * unit, ground - 4 * unit), (house_x + 1.3 * unit, ground - 2 * unit)]
    s.layer([body, roof, tower], darker(s.palette.dark, 0.5))
    glow = lighter(mix(s.palette.accent, (255, 200, 90), 0.6), 0.2)
    windows = [[(house_x + dx * unit, ground + dy * unit), (house_x + (dx + 0.45) * unit, ground + dy * unit),
                (house_x + (dx + 0.45) * unit, ground + (dy - 0.6) * unit), (house_x + dx * unit, ground + (dy - 0.6) * unit)]
               for dx, dy in ((-1.0, -0.4), (0.2, -0.4), (-0.4, -1.2), (0.85, -3.2))]
    s.light(house_x, ground - unit, s.y(0.12), glow, 0.35)
    paint.fill(s.image, paint.polygon(s.size, *windows), glow, 0.95)
    # Bare trees whose branches reach in from the sides.
    branches = []

    def grow(x, y, angle, length, depth):
        end = paint.around((x, y), length, angle)
        branches.append([(x, y), end])
        if depth:
            for turn in (-28, 24):
                grow(*end, angle + turn + s.chance.uniform(-10, 10), length * s.chance.uniform(0.6, 0.75), depth - 1)

    for x, lean in ((s.x(0.07), 8), (s.x(0.93), -8)):
        grow(x, s.height, lean, s.y(0.24), 5)
    paint.fill(s.image, paint.stroke(s.size, 5, *branches), darker(s.palette.dark, 0.5))
    # Gravestones leaning in the grass at the sides, behind a broken fence, lit on the moon's side.
    stones, fence = [], []
    for x in (s.x(0.03), s.x(0.11), s.x(0.19), s.x(0.81), s.x(0.89), s.x(0.97)):
        x += s.chance.uniform(-s.x(0.015), s.x(0.015))
        half, tall, lean = s.y(0.035), s.y(s.chance.uniform(0.07, 0.11)), s.chance.uniform(-0.3, 0.3)
        bottom = s.y(0.93)
        top = [paint.around((x + lean * tall * 0.6, bottom - tall), half, angle) for angle in range(-90, 91, 20)]
        stones.append([(x - half, bottom)] + top + [(x + half, bottom)])
    for index in range(-1, 40):
        x = s.x(index * 0.026)
        if s.x(0.24) < x < s.x(0.76) or s.chance.random() < 0.15:
            continue
        tall = s.y(0.09) * s.chance.uniform(0.8, 1.05)
        fence.append([(x - 3, s.y(0.96)), (x - 3, s.y(0.96) - tall), (x, s.y(0.96) - tall - 8), (x + 3, s.y(0.96) - tall),
                      (x + 3, s.y(0.96))])
    grave = mix(s.palette.mid, s.palette.light, 0.25)
    marks = s.layer(stones, grave, darker(grave, 0.6), rim=lighter(grave, 0.5), rim_width=3)
    s.shade(marks, side, 0.35)
    s.layer(fence + [[(0, s.y(0.9)), (s.x(0.24), s.y(0.9)), (s.x(0.24), s.y(0.91)), (0, s.y(0.91))],
                     [(s.x(0.76), s.y(0.9)), (s.width, s.y(0.9)), (s.width, s.y(0.91)), (s.x(0.76), s.y(0.91))]],
            darker(s.palette.dark, 0.55))
    s.layer([s.ridge(s.y(0.95), s.y(0.015), 3)], darker(s.palette.dark, 0.3), darker(s.palette.dark, 0.6))
    s.mist(s.y(0.86), s.y(0.08), 0.3, lighter(s.palette.light, 0.2))


def _bog(s):
    """A witch's bog at dusk: willows over still water, her cottage with its chimney smoking, and the brew bubbling
    green in a cauldron over its fire at the front, where the reels leave the scene to show."""
    s.fill_sky(darker(s.palette.dark, 0.5), s.palette.dark, mix(s.palette.dark, s.palette.mid, 0.5), s.palette.mid)
    s.dots(45, 0, s.y(0.4), lighter(s.palette.light, 0.6), (0.6, 1.4), (0.3, 0.8))
    # The crescent hangs at the window's right edge (`_bog_crescent`), where a crescent at the picture's side fell
    # outside a narrow window and left its glow alone in the sky.
    side = 1
    far = mix(s.palette.mid, s.palette.dark, 0.45)
    s.layer([s.ridge(s.y(0.64), s.y(0.04), 3)], far, darker(far, 0.4), rim=lighter(mix(far, s.glow, 0.5), 0.2))
    s.mist(s.y(0.66), s.y(0.07), 0.35)
    # Willows: a leaning trunk whose curtain of fronds hangs down to the water.
    wood = darker(s.palette.dark, 0.45)
    trunks, fronds = [], []
    # The outer one at the right stands low, under the crescent at the window's edge.
    for x, tall in ((0.03, 0.6), (0.16, 0.48), (0.84, 0.5), (0.97, 0.44)):
        x, top, ground = s.x(x + s.chance.uniform(-0.015, 0.015)), s.y(0.86 - tall), s.y(0.86)
        lean = s.x(0.015) * (1 if x < s.width / 2 else -1)
        trunks.append([(x - s.x(0.012), ground), (x + lean - s.x(0.006), top), (x + lean + s.x(0.006), top),
                       (x + s.x(0.012), ground)])
        for index in range(18):
            start = (x + lean + s.x(s.chance.uniform(-0.07, 0.07)), top + s.y(s.chance.uniform(-0.02, 0.05)))
            fronds.append([start, (start[0] + s.x(s.chance.uniform(-0.01, 0.01)), start[1] + s.y(tall * 0.35)),
                           (start[0] + s.x(s.chance.uniform(-0.02, 0.02)), start[1] + s.y(tall * s.chance.uniform(0.5, 0.75)))])
    s.layer(trunks, wood)
    leaf = mix(s.palette.mid, s.palette.dark, 0.55)
    crowns = []
    for trunk in trunks:
        top_x, top_y = (trunk[1][0] + trunk[2][0]) / 2, trunk[1][1]
        for dx, dy, size in ((0, 0, 0.05), (-0.045, 0.025, 0.035), (0.045, 0.02, 0.035), (-0.02, -0.03, 0.03), (0.025, -0.025, 0.03)):
            crowns.append([paint.around((top_x + s.x(dx), top_y + s.y(dy)), s.y(size * 1.6), a) for a in range(0, 360, 20)])
    s.layer(crowns, mix(leaf, s.palette.mid, 0.3), leaf, rim=lighter(mix(leaf, s.glow, 0.5), 0.3), rim_width=2)
    paint.fill(s.image, paint.stroke(s.size, max(3, s.y(0.008)), *fronds), leaf, 0.95)
    paint.fill(s.image, paint.stroke(s.size, 1, *fronds[::3]), lighter(leaf, 0.35), 0.6)
    # The cottage under the moon: a crooked hut under a tall hat of a roof, a lit window, chimney smoke.
    hut_x, ground, unit = s.x(0.5 + 0.44 * side), s.y(0.8), s.y(0.04)
    body = [(hut_x - 1.4 * unit, ground), (hut_x - 1.3 * unit, ground - 1.8 * unit), (hut_x + 1.3 * unit, ground - 1.9 * unit),
            (hut_x + 1.4 * unit, ground)]
    roof = [(hut_x - 1.9 * unit, ground - 1.7 * unit), (hut_x + 0.4 * side * unit, ground - 4.6 * unit),
            (hut_x + 1.1 * side * unit, ground - 4.2 * unit), (hut_x + 1.9 * unit, ground - 1.9 * unit)]
    chimney = [(hut_x - 0.9 * side * unit, ground - 2.4 * unit), (hut_x - 0.9 * side * unit, ground - 3.6 * unit),
               (hut_x - 0.5 * side * unit, ground - 3.6 * unit), (hut_x - 0.5 * side * unit, ground - 2.7 * unit)]
    s.layer([body, roof, chimney], darker(s.palette.dark, 0.35))
    lamp = lighter(mix(s.palette.accent, (255, 190, 80), 0.6), 0.2)
    s.light(hut_x, ground - unit, s.y(0.1), lamp, 0.35)
    paint.fill(s.image, paint.polygon(s.size, [(hut_x - 0.4 * unit, ground - 0.7 * unit), (hut_x + 0.3 * unit, ground - 0.7 * unit),
                                               (hut_x + 0.3 * unit, ground - 1.3 * unit), (hut_x - 0.4 * unit, ground - 1.3 * unit)]),
               lamp, 0.95)
    smoke = []
    for step in range(7):
        x, y = hut_x - 0.7 * side * unit + math.sin(step * 1.3) * unit * 0.5, ground - (4 + step * 0.9) * unit
        smoke.append([paint.around((x, y), unit * (0.35 + step * 0.08), a) for a in range(0, 360, 30)])
    paint.fill(s.image, paint.blurred(paint.polygon(s.size, *smoke), unit * 0.3), lighter(s.palette.light, 0.3), 0.25)
    # Still water over the whole floor, with the sky's light on it and lily pads.
    water = mix(s.palette.mid, s.palette.dark, 0.3)
    s.layer([[(0, s.y(0.84)), (s.width, s.y(0.84)), (s.width, s.height), (0, s.height)]], water, darker(s.palette.dark, 0.3),
            rim=lighter(water, 0.4), rim_width=2)
    glints = []
    for _ in range(24):
        x, y = s.chance.uniform(0, s.width), s.y(s.chance.uniform(0.86, 0.99))
        glints.append([(x, y), (x + s.x(s.chance.uniform(0.02, 0.06)), y)])
    paint.fill(s.image, paint.stroke(s.size, 2, *glints), lighter(s.palette.light, 0.4), 0.35)
    pads = []
    for _ in range(10):
        x = s.x(s.chance.choice((s.chance.uniform(0.0, 0.22), s.chance.uniform(0.78, 1.0))))
        y, size = s.y(s.chance.uniform(0.88, 0.98)), s.y(s.chance.uniform(0.015, 0.025))
        pads.append([(x, y)] + [(x + size * math.cos(math.radians(a)), y + size * 0.45 * math.sin(math.radians(a)))
                                for a in range(30, 331, 20)])
    pad = mix(s.palette.mid, (60, 150, 70), 0.5)
    s.layer(pads, lighter(pad, 0.1), darker(pad, 0.3), rim=lighter(pad, 0.4), rim_width=1)
    # The cauldron on the bank across from the moon: a fire under it, the brew glowing in its mouth, bubbles and steam.
    pot = s.y(0.07)
    pot_x, pot_y = s.x(0.5 + 0.455 * -side), s.y(0.845) - 1.05 * pot
    fire = lighter(mix(s.palette.accent, (255, 120, 30), 0.7), 0.1)
    s.light(pot_x, pot_y + pot * 0.8, pot * 2.2, fire, 0.5)
    flames = [[(pot_x + dx * pot - pot * 0.12, pot_y + pot * 1.05), (pot_x + dx * pot, pot_y + pot * (0.45 + abs(dx) * 0.2)),
               (pot_x + dx * pot + pot * 0.12, pot_y + pot * 1.05)] for dx in (-0.45, -0.15, 0.15, 0.45)]
    paint.fill(s.image, paint.polygon(s.size, *flames), fire)
    iron = darker(s.palette.dark, 0.6)
    bowl = s.layer([[paint.around((pot_x, pot_y - pot * 0.3), pot, a) for a in range(80, 281, 10)]], mix(iron, s.palette.mid, 0.25),
                   iron, rim=lighter(mix(iron, fire, 0.5), 0.2), rim_width=3)
    s.shade(bowl, side, 0.3)
    brew = lighter(mix(s.glow, (110, 255, 120), 0.6), 0.1)
    s.light(pot_x, pot_y - pot * 0.35, pot * 2.4, brew, 0.45)
    mouth = [(pot_x + pot * 1.05 * math.cos(math.radians(a)), pot_y - pot * 0.3 + pot * 0.22 * math.sin(math.radians(a)))
             for a in range(0, 360, 10)]
    paint.fill(s.image, paint.polygon(s.size, mouth), brew)
    paint.fill(s.image, paint.stroke(s.size, 5, mouth + mouth[:1]), mix(iron, s.palette.mid, 0.3))
    bubbles = []
    for _ in range(9):
        centre = (pot_x + s.chance.uniform(-0.7, 0.7) * pot, pot_y - pot * (0.5 + s.chance.uniform(0, 1.8)))
        size = pot * s.chance.uniform(0.07, 0.16)
        bubbles.append([paint.around(centre, size, a) for a in range(0, 361, 30)])
    paint.fill(s.image, paint.polygon(s.size, *bubbles), brew, 0.35)
    paint.fill(s.image, paint.stroke(s.size, 2, *bubbles), lighter(brew, 0.5), 0.85)
    steam = [[paint.around((pot_x + math.sin(step * 1.7) * pot * 0.4, pot_y - pot * (1.6 + step * 0.6)), pot * (0.35 + step * 0.1), a)
              for a in range(0, 360, 30)] for step in range(6)]
    paint.fill(s.image, paint.blurred(paint.polygon(s.size, *steam), pot * 0.25), brew, 0.2)
    s.dots(50, s.y(0.35), s.y(0.95), lighter(brew, 0.4), (0.8, 2.2), (0.5, 1.0))


BOG_CRESCENT = (124, 112)  # As the space scene's planet: clear of the frame's corner in a window of 1024.


def _bog_crescent(s):
    """The bog's thin crescent, not a full moon, in the top corner beside the frame that a window of any width shows:
    a lit disc with the sky laid over most of it, its lit side to the window's edge, and its glow fading out inside
    the piece."""
    x, y, radius = s.width / 2, s.height / 2, s.height * 0.3
    s.light(x, y, s.height * 0.5, lighter(s.palette.light, 0.4), 0.35, 2.2)
    moon = paint.polygon(s.size, [paint.around((x, y), radius, a) for a in range(0, 360, 8)])
    shadow = paint.polygon(s.size, [paint.around((x - radius * 0.45, y - radius * 0.07), radius * 0.92, a)
                                    for a in range(0, 360, 8)])
    paint.fill(s.image, paint.without(moon, shadow), lighter(s.palette.light, 0.8))


def _graveyard(s):
    """A cemetery in the fog on the edge of a boarded-up town: no moon, only a sick glow through the clouds, the
    town's roofs dark on the skyline, an iron fence with spear-tipped bars and a gate hanging open, headstones and
    crosses leaning every way in the dug-up ground, and hands reaching out of the graves at the front."""
    s.fill_sky(darker(s.palette.dark, 0.55), darker(s.palette.dark, 0.2), s.palette.dark, mix(s.palette.dark, s.palette.mid, 0.6))
    sick = lighter(mix(s.palette.light, (170, 230, 120), 0.5), 0.1)
    glow_x = s.x(s.chance.choice((0.2, 0.8)))
    side = -1 if glow_x < s.width / 2 else 1
    s.light(glow_x, s.y(0.2), s.height * 0.45, sick, 0.35, 1.4)
    s.clouds(8, s.y(0.02), s.y(0.4), darker(s.palette.mid, 0.35), 0.55)
    # The town's skyline: houses of every height with gables and chimneys, a few windows lit and the rest boarded.
    town, windows, boards = [], [], []
    x, ground = -s.x(0.02), s.y(0.66)
    while x < s.width:
        wide, tall = s.x(s.chance.uniform(0.05, 0.09)), s.y(s.chance.uniform(0.08, 0.16))
        roof = tall + s.y(s.chance.uniform(0.03, 0.06))
        town.append([(x, ground), (x, ground - tall), (x + wide / 2, ground - roof), (x + wide, ground - tall), (x + wide, ground)])
        if s.chance.random() < 0.5:
            chimney = x + wide * s.chance.uniform(0.15, 0.3)
            town.append([(chimney, ground - tall), (chimney, ground - roof + s.y(0.005)), (chimney + s.x(0.008), ground - roof + s.y(0.005)),
                         (chimney + s.x(0.008), ground - tall)])
        for wx in (x + wide * 0.22, x + wide * 0.62):
            wy = ground - tall * s.chance.uniform(0.45, 0.75)
            pane = [(wx, wy), (wx + wide * 0.16, wy), (wx + wide * 0.16, wy + s.y(0.025)), (wx, wy + s.y(0.025))]
            if s.chance.random() < 0.25:
                windows.append(pane)
            else:
                boards.append([(wx - 2, wy + 2), (wx + wide * 0.16 + 2, wy + s.y(0.025) - 2)])
                boards.append([(wx - 2, wy + s.y(0.025) - 2), (wx + wide * 0.16 + 2, wy + 2)])
        x += wide + s.x(s.chance.uniform(0.0, 0.02))
    far = darker(mix(s.palette.dark, s.palette.mid, 0.4), 0.25)
    s.layer(town, far, darker(far, 0.3), rim=lighter(mix(far, sick, 0.4), 0.1), rim_width=2)
    paint.fill(s.image, paint.stroke(s.size, 2, *boards), lighter(far, 0.25), 0.8)
    lamp = lighter(mix(s.palette.accent, (255, 190, 90), 0.7), 0.15)
    paint.fill(s.image, paint.polygon(s.size, *windows), lamp, 0.9)
    s.mist(ground - s.y(0.02), s.y(0.07), 0.45, lighter(mix(s.palette.light, sick, 0.4), 0.1))
    # The cemetery's ground, a low mound, under a first band of fog.
    earth = mix(darker(s.palette.mid, 0.5), (70, 62, 44), 0.45)
    mound = s.layer([s.ridge(s.y(0.74), s.y(0.025), 2)], earth, darker(earth, 0.6), rim=lighter(mix(earth, sick, 0.5), 0.15), rim_width=2)
    s.shade(mound, side, 0.3)
    # The fence along the ground, spear-tipped bars between square posts, broken where the gate hangs open at one
    # side, its two leaves swung askew.
    iron = darker(s.palette.dark, 0.6)
    fence_top, fence_foot = s.y(0.7), s.y(0.8)
    gate = s.x(0.5 + 0.4 * side)
    bars, tips, rails = [], [], []
    pitch = s.x(0.014)
    x = -pitch
    while x < s.width + pitch:
        if abs(x - gate) > s.x(0.05):
            top = fence_top + s.chance.uniform(-1, 1) * s.y(0.004)
            bars.append([(x, fence_foot), (x, top)])
            tips.append([(x - pitch * 0.28, top + 2), (x, top - pitch * 0.7), (x + pitch * 0.28, top + 2)])
        x += pitch
    for y in (fence_top + s.y(0.012), fence_foot - s.y(0.02)):
        rails += [[(-2, y), (gate - s.x(0.05), y)], [(gate + s.x(0.05), y), (s.width + 2, y)]]
    for post in (gate - s.x(0.052), gate + s.x(0.052)):
        bars.append([(post, fence_foot), (post, fence_top - s.y(0.04))])
    for hinge, swing in ((gate - s.x(0.05), 1), (gate + s.x(0.05), -1)):
        far_end = hinge + swing * s.x(0.035)
        droop = s.y(0.02) * swing * side
        rails += [[(hinge, fence_top + s.y(0.01)), (far_end, fence_top + s.y(0.02) + droop)],
                  [(hinge, fence_foot - s.y(0.02)), (far_end, fence_foot - s.y(0.01) + droop)]]
        rails += [[(hinge + swing * s.x(0.035) * t, fence_top + s.y(0.01) + (s.y(0.01) + droop) * t),
                   (hinge + swing * s.x(0.035) * t, fence_foot - s.y(0.02) + (s.y(0.01) + droop) * t)] for t in (0.33, 0.66, 1.0)]
    arch = [(gate - s.x(0.052) + s.x(0.104) * t, fence_top - s.y(0.04) - s.y(0.035) * math.sin(math.pi * t))
            for t in (step / 16 for step in range(17))]
    paint.fill(s.image, paint.stroke(s.size, max(2, s.x(0.003)), *bars, *rails, arch), iron)
    paint.fill(s.image, paint.polygon(s.size, *tips), iron)
    paint.fill(s.image, paint.stroke(s.size, max(4, s.x(0.006)), [(gate - s.x(0.052), fence_foot), (gate - s.x(0.052), fence_top - s.y(0.04))],
                                     [(gate + s.x(0.052), fence_foot), (gate + s.x(0.052), fence_top - s.y(0.04))]), iron)
    s.mist(s.y(0.8), s.y(0.06), 0.35, lighter(mix(s.palette.light, sick, 0.3), 0.1))
    # Headstones in two rows at the sides: round-topped slabs, crosses and square stones, each leaning its own way.
    stone = mix(s.palette.mid, (150, 150, 140), 0.5)

    def headstone(x, foot, tall, kind, lean):
        half = tall * 0.32
        if kind == "cross":
            arm, post = tall * 0.34, tall * 0.08
            points = [[(x - post, foot), (x - post, foot - tall), (x + post, foot - tall), (x + post, foot)],
                      [(x - arm, foot - tall * 0.72), (x + arm, foot - tall * 0.72), (x + arm, foot - tall * 0.58), (x - arm, foot - tall * 0.58)]]
        elif kind == "slab":
            points = [[(x - half, foot), (x - half, foot - tall * 0.8), (x - half * 0.7, foot - tall), (x + half * 0.7, foot - tall),
                       (x + half, foot - tall * 0.8), (x + half, foot)]]
        else:
            points = [[(x - half, foot)] + [paint.around((x, foot - tall + half), half, angle) for angle in range(-90, 91, 15)] +
                      [(x + half, foot)]]
        # Lean about the foot.
        turned = []
        for shape in points:
            turned.append([(x + (px - x) * math.cos(lean) - (py - foot) * math.sin(lean),
                            foot + (px - x) * math.sin(lean) + (py - foot) * math.cos(lean)) for px, py in shape])
        return turned

    for row, (foot, scale) in enumerate(((s.y(0.86), 0.75), (s.y(0.97), 1.0))):
        shapes = []
        for x in ((0.03, 0.1, 0.17, 0.83, 0.9, 0.97) if row else (0.06, 0.14, 0.86, 0.94)):
            x = s.x(x) + s.chance.uniform(-s.x(0.012), s.x(0.012))
            tall = s.y(s.chance.uniform(0.09, 0.14)) * scale
            shapes += headstone(x, foot, tall, s.chance.choice(("round", "cross", "slab")), s.chance.uniform(-0.35, 0.35))
        face = lighter(stone, 0.1) if row else darker(stone, 0.15)
        marks = s.layer(shapes, face, darker(face, 0.55), rim=lighter(mix(face, sick, 0.4), 0.3), rim_width=3)
        s.shade(marks, side, 0.4)
        moss = paint.both(marks, paint.blurred(paint.polygon(s.size, *[[(0, foot - s.y(0.03)), (s.width, foot - s.y(0.03)),
                                                                         (s.width, foot), (0, foot)]]), s.y(0.01)))
        paint.fill(s.image, moss, mix(s.palette.mid, (90, 130, 60), 0.6), 0.45)
    # The dug-up ground at the front, and grey-green hands clawing out of it.
    s.layer([s.ridge(s.y(0.96), s.y(0.015), 4)], darker(earth, 0.3), darker(earth, 0.7))
    flesh = (128, 160, 120)
    hands = []
    for x in (s.x(0.225), s.x(0.775)):
        x += s.chance.uniform(-s.x(0.01), s.x(0.01))
        foot, unit = s.height + 2, s.y(0.02)
        hands.append([(x - unit * 0.5, foot), (x - unit * 0.55, foot - unit * 3), (x + unit * 0.55, foot - unit * 3), (x + unit * 0.5, foot)])
        hands.append([paint.around((x, foot - unit * 3.4), unit * 0.8, angle) for angle in range(0, 360, 30)])
        for finger in range(4):
            angle = -40 + finger * 25
            base = paint.around((x, foot - unit * 3.4), unit * 0.6, angle)
            tip = paint.around(base, unit * (1.2 if finger in (1, 2) else 1.0), angle + 10)
            hands.append([paint.around(base, unit * 0.18, angle - 90), paint.around(tip, unit * 0.14, angle - 90),
                          paint.around(tip, unit * 0.14, angle + 90), paint.around(base, unit * 0.18, angle + 90)])
        thumb = paint.around((x, foot - unit * 3.2), unit * 0.6, -80)
        hands.append([thumb, paint.around(thumb, unit * 0.9, -60), paint.around(paint.around(thumb, unit * 0.9, -60), unit * 0.3, 30),
                      paint.around(thumb, unit * 0.3, 30)])
    grasp = s.layer(hands, lighter(flesh, 0.1), darker(flesh, 0.4), rim=lighter(flesh, 0.4), rim_width=2)
    s.shade(grasp, side, 0.3)
    s.mist(s.y(0.93), s.y(0.06), 0.35, lighter(mix(s.palette.light, sick, 0.3), 0.15))


def _castle(s, dress):
    sky, night = _hour(s, dress)
    s.fill_sky(*(sky or ()))
    side = -1 if dress.side == "left" else 1  # The side of the castle and its light.
    # The castle and the moon over it stand at the window's edge (`_castle_light`); the sky glows round them.
    s.light(s.x(0.05 if side < 0 else 0.95), s.y(0.22), s.height * 0.5, s.glow, 0.35)
    s.dots(50, 0, s.y(0.5), WHITE, (0.6, 1.6), (0.3, 0.9))
    if dress.sky == "hearts":
        for _ in range(14):
            x = s.chance.choice((s.chance.uniform(0.01, 0.12), s.chance.uniform(0.88, 0.99), s.chance.uniform(0.135, 0.18),
                                 s.chance.uniform(0.82, 0.865)))
            _heart(s, s.x(x), s.y(s.chance.uniform(0.12, 0.7)), s.y(s.chance.uniform(0.014, 0.028)),
                   mix(s.palette.light, (255, 90, 130), 0.6))
    far = mix(s.palette.mid, s.palette.light, 0.3)
    s.layer([s.ridge(s.y(0.66), s.y(0.05), 2)], far, darker(far, 0.4), rim=lighter(mix(far, s.glow, 0.5), 0.2))
    s.mist(s.y(0.68), s.y(0.05), 0.3)
    hill = s.palette.dark
    s.layer([s.ridge(s.y(0.84), s.y(0.03), 2)], hill, darker(hill, 0.5), rim=lighter(mix(hill, s.glow, 0.4), 0.2))
    other = -side  # What grows in front stands on the other side, the nearest things of the scene.
    leaf = darker(mix(s.palette.dark, (40, 90, 60), 0.5), 0.1)
    lit = lighter(mix(leaf, s.glow, 0.3), 0.12)
    if dress.front in ("trees", "flowers"):
        for share, tall in ((0.02, 0.5), (0.11, 0.32)):
            s.tree(s.x(share if other < 0 else 1 - share), s.y(1.0), s.y(tall), leaf, lit, side)
    elif dress.front == "roses":
        _briar(s, other, leaf, lit, mix((200, 30, 60), s.palette.accent, 0.15))
    if dress.front == "flowers":
        _meadow_flowers(s, leaf, lit)


def _heart(s, x, y, size, color):
    """A glowing heart drifting in the sky."""
    outline = [(x + size * 16 / 17 * math.sin(t) ** 3,
                y - size * (13 * math.cos(t) - 5 * math.cos(2 * t) - 2 * math.cos(3 * t) - math.cos(4 * t)) / 17)
               for t in (i / 24 * 2 * math.pi for i in range(24))]
    s.light(x, y, size * 2.4, color, 0.4)
    s.layer([outline], lighter(color, 0.35), color)


def _briar(s, edge, leaf, lit, rose):
    """A briar of roses climbing the window's side, its canes arching in from the edge, leafy and thick with
    blooms."""
    chance = s.chance
    canes, blooms = [], []
    for index in range(5):
        start = (s.x(0.0 if edge < 0 else 1.0), s.y(1.0 - 0.12 * index))
        reach, rise = s.x(chance.uniform(0.06, 0.13)), s.y(chance.uniform(0.2, 0.4))
        cane = [(start[0] - edge * reach * math.sin(t / 20 * math.pi * 0.8), start[1] - rise * t / 20) for t in range(21)]
        canes.append(cane)
        blooms += [cane[i] for i in range(4, 21, 4)]
    paint.fill(s.image, paint.stroke(s.size, 5, *canes), darker(leaf, 0.3), 0.95)
    leaves = [[paint.around(point, s.y(0.016), a + chance.uniform(0, 60)) for a in (0, 140, 180, 320)]
              for cane in canes for point in cane[2::2]]
    s.layer(leaves, leaf, darker(leaf, 0.3), rim=lit, rim_width=2)
    for x, y in blooms:
        radius = s.y(chance.uniform(0.018, 0.028))
        s.disc(x, y, radius, rose, 1.4)
        paint.fill(s.image, paint.stroke(s.size, 1.5, [paint.around((x, y), radius * 0.55, a) for a in range(0, 330, 30)]),
                   darker(rose, 0.45), 0.7)


def _meadow_flowers(s, leaf, lit):
    """A meadow's grass at the sides, starred with small flowers."""
    for left, right in ((0, s.x(0.19)), (s.x(0.81), s.width)):
        _grass(s, left, right, s.y(0.93), s.y(0.14), leaf, lit, 40)
        for _ in range(10):
            x, y = s.chance.uniform(left, right), s.y(s.chance.uniform(0.8, 0.9))
            petal = s.chance.choice(((250, 240, 250), (250, 200, 230), (200, 210, 255), (255, 236, 150)))
            s.disc(x, y, s.y(0.007), petal, 1.6)


# The piece of the castle under its moon, from under the top bar down to the far hills that its own hill rises from.
CASTLE_PIECE, CASTLE_TOP = (124, 436), 70


def _castle_light(s, dress):
    """The castle on its far hill at the window's edge, a keep between towers under pointed roofs and pennants, its
    windows lit, under the moon (or the low sun of dawn and dusk); each fades out inside the piece."""
    _hour(s, dress)
    inner = 1 if dress.side == "left" else -1
    middle = s.width / 2 - inner * OUTWARD
    if dress.hour == "night":
        _moon(s, middle, SCREEN[1] * 0.17 - CASTLE_TOP, 26, lighter(mix(s.palette.light, WHITE, 0.5), 0.2), halo=2.2)
    else:
        s.disc(middle, SCREEN[1] * 0.2 - CASTLE_TOP, 30, lighter(s.glow, 0.3), 1.8)
    ground, unit = s.height - 30, 18
    shapes, roofs, windows = [], [], []
    for dx, tall, half in ((-1.9, 5.2, 0.55), (0, 3.6, 1.3), (1.9, 4.6, 0.55), (-0.9, 2.6, 0.5), (0.9, 2.8, 0.5)):
        x, top = middle + dx * unit, ground - tall * unit
        shapes.append([(x - half * unit, ground), (x - half * unit, top), (x + half * unit, top), (x + half * unit, ground)])
        if half < 1:
            roofs.append([(x - half * unit * 1.3, top), (x, top - unit * 1.6), (x + half * unit * 1.3, top)])
            shapes.append([(x, top - unit * 1.6), (x, top - unit * 2.2), (x + unit * 0.6, top - unit * 1.95),
                           (x + 1.5, top - unit * 1.8), (x + 1.5, top - unit * 1.6)])
        else:
            for merlon in range(-2, 3):
                mx = x + merlon * unit * 0.5
                shapes.append([(mx - unit * 0.16, top), (mx - unit * 0.16, top - unit * 0.3), (mx + unit * 0.16, top - unit * 0.3),
                               (mx + unit * 0.16, top)])
        windows.append([(x - unit * 0.1, top + unit * 0.7), (x + unit * 0.1, top + unit * 0.7), (x + unit * 0.1, top + unit * 1.1),
                        (x - unit * 0.1, top + unit * 1.1)])
    stone = mix(darker(s.palette.dark, 0.1), s.palette.mid, 0.35)
    walls = s.layer(shapes, lighter(stone, 0.12), stone, rim=lighter(mix(stone, s.glow, 0.5), 0.2), rim_width=2)
    s.shade(walls, -inner, 0.3)
    s.layer(roofs, mix(s.palette.accent, s.palette.dark, 0.45), darker(mix(s.palette.accent, s.palette.dark, 0.45), 0.3),
            rim=lighter(s.palette.accent, 0.2), rim_width=1)
    paint.fill(s.image, paint.polygon(s.size, *windows), lighter(s.glow, 0.5), 0.9)
    # Its hill, rounded down into the far hills' haze.
    hill = mix(s.palette.mid, s.palette.light, 0.3)
    knoll = [(middle + 48 * u, ground - 14 + 24 * u * u) for u in (i / 10 - 1 for i in range(21))]
    s.layer([knoll + [(middle + 48, s.height), (middle - 48, s.height)]], darker(hill, 0.1), darker(hill, 0.4),
            rim=lighter(mix(hill, s.glow, 0.5), 0.2))
    s.mist(s.height - 14, 12, 0.35)


def _board(s):
    """A chessboard that runs to the horizon under the night, with a king and a queen standing tall at its sides."""
    s.fill_sky()
    s.dots(60, 0, s.y(0.5), WHITE, (0.6, 1.6), (0.3, 0.9))
    horizon, vanish = s.y(0.56), (s.x(0.5), s.y(0.3))
    s.light(s.x(0.5), horizon, s.height * 0.5, lighter(s.glow, 0.2), 0.5, 1.6)
    # The squares: lines from the vanishing point cut rows that shrink towards the horizon.
    light, dark = mix(s.palette.light, WHITE, 0.35), darker(s.palette.dark, 0.35)
    rows, columns = 9, 16
    edges = [horizon + (s.height - horizon) * (index / rows) ** 1.7 for index in range(rows + 1)]

    def at(column, y):
        foot = s.x(-0.6) + s.x(2.2) * column / columns
        t = (y - vanish[1]) / (s.height - vanish[1])
        return vanish[0] + (foot - vanish[0]) * t, y

    squares = [[], []]
    for row in range(rows):
        for column in range(columns):
            top, bottom = edges[row], edges[row + 1]
            squares[(row + column) % 2].append([at(column, top), at(column + 1, top), at(column + 1, bottom), at(column, bottom)])
    floor = s.layer(squares[0], mix(light, s.palette.mid, 0.3), light)
    s.layer(squares[1], mix(dark, s.palette.mid, 0.3), dark)
    s.mist(horizon, s.y(0.05), 0.45)
    paint.fill(s.image, paint.both(floor, paint.rounded(s.size, 0, (0, 0, 0, round(s.height - horizon - s.y(0.12))))),
               s.palette.dark, 0.25)

    # A king (a cross on its crown) and a queen (a ball on hers), turned from the same profile.
    def piece(x, foot, tall, crowned):
        w = tall * 0.22
        outline = [(-1.0, 0), (-1.0, 0.08), (-0.75, 0.12), (-0.45, 0.2), (-0.3, 0.62), (-0.55, 0.68), (-0.55, 0.74),
                   (-0.35, 0.76), (-0.5, 0.9), (0.5, 0.9), (0.35, 0.76), (0.55, 0.74), (0.55, 0.68), (0.3, 0.62),
                   (0.45, 0.2), (0.75, 0.12), (1.0, 0.08), (1.0, 0)]
        shapes = [[(x + dx * w, foot - dy * tall) for dx, dy in outline]]
        if crowned:
            shapes += [[(x - w * 0.08, foot - tall * 0.9), (x - w * 0.08, foot - tall * 1.06), (x + w * 0.08, foot - tall * 1.06),
                        (x + w * 0.08, foot - tall * 0.9)],
                       [(x - w * 0.24, foot - tall * 0.96), (x - w * 0.24, foot - tall * 1.0), (x + w * 0.24, foot - tall * 1.0),
                        (x + w * 0.24, foot - tall * 0.96)]]
        else:
            shapes.append([paint.around((x, foot - tall * 0.95), w * 0.18, angle) for angle in range(0, 360, 20)])
        return shapes

    body = darker(s.palette.dark, 0.2)
    for x, crowned in ((s.x(0.08), True), (s.x(0.92), False)):
        mask = s.layer(piece(x, s.y(0.98), s.y(0.62), crowned), lighter(body, 0.15), body,
                       rim=lighter(mix(body, s.glow, 0.6), 0.3), rim_width=3)
        s.shade(mask, 1 if x < s.width / 2 else -1, 0.3)


def _rails(s):
    """A railway across a canyon in the sun: the track on a timber trestle over the gorge."""
    # A day sky, blue overhead and warmed by the dust of the gorge low down, over red rock.
    day = (64, 128, 206)
    s.fill_sky(darker(day, 0.2), day, mix(day, s.palette.light, 0.45), lighter(s.palette.light, 0.3))
    # The sun stands at the window's left edge, where a window of 1024 cut a sun at the picture's side and the widest
    # window's frame hid half of it; its warm glow stays in the sky.
    sun = 0.12
    s.light(s.x(sun), s.y(0.18), s.height * 0.5, (255, 244, 200), 0.6, 1.6)
    _beside_the_frame(s, "rails", None)
    s.clouds(5, s.y(0.06), s.y(0.3), opacity=0.5)
    rock = mix(s.palette.mid, (196, 92, 48), 0.6)
    for index, (base, height) in enumerate(((0.52, 0.14), (0.66, 0.1))):
        color = mix(lighter(rock, 0.3), rock, index)
        mesas = [s.ridge(s.y(base), s.y(height), 3 + index, jagged=True, step=s.width / 9)]
        mask = s.layer(mesas, color, darker(color, 0.45), rim=lighter(mix(color, s.glow, 0.5), 0.3), rim_width=2 + index)
        strata = [[(0, s.y(base + band)), (s.width, s.y(base + band))] for band in (0.03, 0.07, 0.11)]
        paint.fill(s.image, paint.both(mask, paint.stroke(s.size, 2, *strata)), darker(color, 0.3), 0.4)
        s.shade(mask, 1 if sun < 0.5 else -1, 0.25)
        s.mist(s.y(base + 0.04), s.y(0.03), 0.12)
    # The gorge's near walls, then the trestle spanning it: a deck, its rails, and crossed timbers down to the floor.
    wall = darker(rock, 0.35)
    deck = s.y(0.74)
    s.layer([[(-2, deck + s.y(0.01)), (s.x(0.22), deck + s.y(0.01)), (s.x(0.3), s.height + 2), (-2, s.height + 2)],
             [(s.width + 2, deck + s.y(0.01)), (s.x(0.78), deck + s.y(0.01)), (s.x(0.7), s.height + 2), (s.width + 2, s.height + 2)]],
            wall, darker(wall, 0.5), rim=lighter(mix(wall, s.glow, 0.5), 0.25))
    timber = mix((120, 76, 44), s.palette.dark, 0.35)
    beams = [[(s.x(0.22), deck), (s.x(0.78), deck)]]
    for column in range(7):
        x = s.x(0.25 + column * 0.5 / 6)
        beams.append([(x, deck), (x, s.height)])
        if column < 6:
            beams += [[(x, deck), (x + s.x(0.5 / 6), s.height)], [(x + s.x(0.5 / 6), deck), (x, s.height)]]
    beams += [[(s.x(0.22), deck + s.y(0.1 * level)), (s.x(0.78), deck + s.y(0.1 * level))] for level in (1, 2)]
    paint.fill(s.image, paint.stroke(s.size, max(4, s.y(0.012)), *beams), darker(timber, 0.4))
    paint.fill(s.image, paint.stroke(s.size, max(3, s.y(0.008)), *beams), timber)
    rails = [[(-2, deck - s.y(0.012)), (s.width + 2, deck - s.y(0.012))], [(-2, deck - s.y(0.002)), (s.width + 2, deck - s.y(0.002))]]
    paint.fill(s.image, paint.stroke(s.size, max(2, s.y(0.004)), *rails), lighter(s.palette.light, 0.2))
    ties = [[(x, deck - s.y(0.016)), (x, deck + s.y(0.004))] for x in range(0, s.width, max(6, round(s.x(0.012))))]
    paint.fill(s.image, paint.stroke(s.size, max(2, s.x(0.004)), *ties), darker(timber, 0.3))


def _volcano(s):
    lava = (255, 110, 30)
    s.fill_sky(darker(s.palette.dark, 0.45), s.palette.dark, mix(s.palette.mid, lava, 0.25), mix(s.palette.mid, lava, 0.45))
    side = s.chance.choice((0.1, 0.9))
    peak_x, crater = s.x(side), s.y(0.32)
    # Smoke rising from the crater, and the glow of the fire inside.
    for step in range(6):
        s.light(peak_x + s.x(0.02) * step * (1 if side < 0.5 else -1), crater - s.y(0.06) * step, s.y(0.1 + 0.02 * step),
                darker(s.palette.mid, 0.3), 0.4, 1.1)
    s.light(peak_x, crater, s.y(0.3), lava, 0.55, 1.4)
    s.layer([s.ridge(s.y(0.62), s.y(0.12), 3, jagged=True)], mix(s.palette.mid, s.palette.dark, 0.5), s.palette.dark)
    foot = s.y(0.9)
    cone = [(peak_x - s.x(0.34), foot), (peak_x - s.x(0.035), crater), (peak_x + s.x(0.035), crater),
            (peak_x + s.x(0.34), foot)]
    s.layer([cone], darker(s.palette.dark, 0.1), darker(s.palette.dark, 0.5))
    # Rivers of lava winding down from the rim.
    flows = [[(peak_x + s.x(0.012) * lean + s.x(0.09) * lean * t + s.x(0.01) * math.sin(t * 9 + lean),
               crater + 2 + (foot - crater) * 0.7 * t) for t in (step / 12 for step in range(13))]
             for lean in (-1.6, -0.5, 0.6, 1.7)]
    paint.fill(s.image, paint.blurred(paint.stroke(s.size, 7, *flows), 4), lava, 0.9)
    paint.fill(s.image, paint.stroke(s.size, 3, *flows), lighter(lava, 0.5))
    s.layer([s.ridge(s.y(0.86), s.y(0.03), 2)], darker(s.palette.dark, 0.3), darker(s.palette.dark, 0.6))
    s.dots(60, s.y(0.05), s.y(0.8), lighter(lava, 0.3), (0.8, 2.2), (0.4, 1.0))


def _vault(s):
    """A bank's strongroom: walls of riveted steel plates under a lamp, and at each side the great round door, its
    bolts round the rim and its wheel in the middle, over a floor of polished stone."""
    steel = mix(s.palette.mid, (150, 160, 176), 0.55)
    s.fill_sky(darker(steel, 0.62), darker(steel, 0.4), darker(steel, 0.5), darker(steel, 0.66))
    rows, columns, floor = 6, 9, s.y(0.84)
    seams = [[(0, s.y(row / rows)), (s.width, s.y(row / rows))] for row in range(1, rows)]
    seams += [[(s.x(column / columns), 0), (s.x(column / columns), floor)] for column in range(1, columns)]
    paint.fill(s.image, paint.stroke(s.size, 3, *seams), INK, 0.45)
    paint.fill(s.image, paint.stroke(s.size, 1, *[[(x + 2, y + 2) for x, y in seam] for seam in seams]), WHITE, 0.12)
    rivet = paint.canvas(10, 10)
    paint.fill(rivet, paint.ellipse(rivet.size, 1), paint.radial(rivet.size, lighter(steel, 0.5), darker(steel, 0.3)))
    for row in range(rows):
        for column in range(columns):
            for dx, dy in ((0.12, 0.18), (0.88, 0.18), (0.12, 0.82), (0.88, 0.82)):
                y = s.y((row + dy) / rows)
                if y < floor:
                    paint.place(s.image, rivet, (s.x((column + dx) / columns), y))
    s.light(s.x(0.5), 0, s.width * 0.45, s.glow, 0.35)
    s.layer([[(0, floor), (s.width, floor), (s.width, s.height), (0, s.height)]], darker(steel, 0.45), darker(steel, 0.75),
            rim=lighter(steel, 0.4))
    for side in (0.09, 0.91):
        centre, radius = (s.x(side), s.y(0.48)), s.y(0.3)
        box = (centre[0] - radius, centre[1] - radius, s.width - centre[0] - radius, s.height - centre[1] - radius)
        door = paint.ellipse(s.size, box)
        paint.shadow(s.image, door, 8, 6, 0.6)
        paint.fill(s.image, door, paint.metal(s.size, lighter(steel, 0.2)))
        face = paint.ellipse(s.size, tuple(inset + radius * 0.14 for inset in box))
        paint.fill(s.image, face, s.gradient(lighter(steel, 0.15), darker(steel, 0.35)))
        paint.fill(s.image, paint.without(paint.ellipse(s.size, tuple(inset + radius * 0.12 for inset in box)), face),
                   INK, 0.5)
        bolt = paint.canvas(radius * 0.16, radius * 0.16)
        paint.fill(bolt, paint.ellipse(bolt.size, 1), paint.radial(bolt.size, lighter(s.palette.accent, 0.5),
                                                                   darker(s.palette.accent, 0.35)))
        for angle in range(0, 360, 30):
            paint.place(s.image, bolt, paint.around(centre, radius * 0.93, angle))
        spokes = [[paint.around(centre, radius * 0.5, angle), paint.around(centre, radius * 0.5, angle + 180)]
                  for angle in (0, 60, 120)]
        paint.fill(s.image, paint.stroke(s.size, max(4, round(radius * 0.06)), *spokes), darker(steel, 0.5))
        paint.fill(s.image, paint.stroke(s.size, max(2, round(radius * 0.025)), *spokes), lighter(steel, 0.45), 0.8)
        hub = paint.canvas(radius * 0.3, radius * 0.3)
        paint.fill(hub, paint.ellipse(hub.size, 1), paint.metal(hub.size, s.palette.accent))
        paint.place(s.image, hub, centre)
        s.light(centre[0], centre[1] - radius * 0.4, radius * 0.9, WHITE, 0.12)


def _deposit(s):
    """A bank's deposit hall behind the bars of its gate: a wall of brass safe-deposit boxes from floor to ceiling,
    each with its keyholes and its number plate, a few standing open on their gold, under hanging lamps, with a
    security system's red beams crossing the polished floor and gold bars stacked at each side."""
    brass = mix(s.palette.accent, (150, 104, 52), 0.65)
    s.fill_sky(darker(brass, 0.85), darker(brass, 0.75), darker(s.palette.dark, 0.6), darker(brass, 0.82))
    floor, columns, rows = s.y(0.8), 14, 7
    pitch_x, pitch_y = s.width / columns, floor / rows
    doors, keyholes, plates, open_doors = [], [], [], []
    for row in range(rows):
        for column in range(columns):
            left, top = column * pitch_x + 3, row * pitch_y + 3
            right, bottom = left + pitch_x - 6, top + pitch_y - 6
            box = [(left, top), (right, top), (right, bottom), (left, bottom)]
            if s.chance.random() < 0.06:
                open_doors.append(box)
                continue
            doors.append(box)
            cx, cy = (left + right) / 2, (top + bottom) / 2
            keyholes += [[paint.around((cx + dx, cy + 6), 3.2, angle) for angle in range(0, 360, 60)] for dx in (-10, 10)]
            plates.append([(cx - 15, top + 8), (cx + 15, top + 8), (cx + 15, top + 16), (cx - 15, top + 16)])
    paint.fill(s.image, paint.polygon(s.size, *open_doors), darker(s.palette.dark, 0.7))
    gold = (240, 190, 70)
    for left, top in (box[0] for box in open_doors):  # The gold inside an open box.
        paint.fill(s.image, paint.polygon(s.size, [(left + 6, top + pitch_y - 12), (left + pitch_x - 12, top + pitch_y - 12),
                                                   (left + pitch_x - 16, top + pitch_y - 22), (left + 10, top + pitch_y - 22)]),
                   gold, 0.9)
    door_mask = s.layer(doors, lighter(brass, 0.1), darker(brass, 0.5), rim=lighter(brass, 0.6), rim_width=2)
    s.shade(door_mask, -1, 0.2)
    paint.fill(s.image, paint.polygon(s.size, *keyholes), darker(brass, 0.8))
    paint.fill(s.image, paint.polygon(s.size, *plates), lighter(brass, 0.7), 0.95)
    # Lamps hanging from the ceiling, each lighting the wall below it.
    for x in (s.x(0.22), s.x(0.5), s.x(0.78)):
        s.light(x, s.y(0.14), s.width * 0.16, (255, 214, 140), 0.3)
        s.layer([[(x - 1.5, 0), (x + 1.5, 0), (x + 1.5, s.y(0.08)), (x - 1.5, s.y(0.08))],
                 [(x - 22, s.y(0.12)), (x - 8, s.y(0.08)), (x + 8, s.y(0.08)), (x + 22, s.y(0.12))]], darker(brass, 0.7))
    s.layer([[(0, floor), (s.width, floor), (s.width, s.height), (0, s.height)]], darker(brass, 0.55), darker(INK, 0.1),
            rim=lighter(brass, 0.35))
    s.light(s.x(0.5), floor + s.y(0.06), s.width * 0.4, s.glow, 0.2)
    # The red beams of the alarm, criss-crossing low over the floor.
    beams = [[(0, s.y(0.72)), (s.width, s.y(0.9))], [(0, s.y(0.92)), (s.width, s.y(0.7))],
             [(s.x(0.3), s.height), (s.x(0.7), s.y(0.66))], [(s.x(0.7), s.height), (s.x(0.3), s.y(0.66))]]
    red = (255, 60, 60)
    paint.fill(s.image, paint.blurred(paint.stroke(s.size, 5, *beams), 5), red, 0.6)
    paint.fill(s.image, paint.stroke(s.size, 2, *beams), lighter(red, 0.6))
    # Stacks of gold bars on the floor at each side, three rows of them narrowing upwards.
    bars = []
    for middle in (s.x(0.07), s.x(0.93)):
        for level, count in enumerate((4, 3, 2)):
            y = s.y(0.97) - level * 16
            for index in range(count):
                x = middle + (index - (count - 1) / 2) * 40
                bars.append([(x - 19, y), (x + 19, y), (x + 14, y - 14), (x - 14, y - 14)])
    s.layer(bars, lighter(gold, 0.55), darker(gold, 0.15), rim=lighter(gold, 0.85), rim_width=3)


def _round_light(s, left, width, side):
    """Two masks over the whole scene for a round body standing upright from `left` across `width`, lit from the
    `side` (-1 the left, 1 the right) and a little from the front: its shade, deepest on the far side, and the
    shine down the lit side, each over those columns alone."""
    columns = max(1, round(width))
    light = (side * 0.6, 0.8)
    half_way = (light[0] / 2, (light[1] + 1) / 2)
    length = math.hypot(*half_way)
    shade, shine = [], []
    for column in range(columns):
        across = (column + 0.5) / columns * 2 - 1
        normal = (across, math.sqrt(max(0.0, 1 - across * across)))
        lit = max(0.0, normal[0] * light[0] + normal[1] * light[1])
        gleam = max(0.0, (normal[0] * half_way[0] + normal[1] * half_way[1]) / length) ** 24
        shade.append(round(255 * (1 - lit) ** 1.4))
        shine.append(round(255 * gleam))
    masks = []
    for values in (shade, shine):
        strip = paint.Image.new("L", (columns, 1))
        strip.putdata(values)
        mask = paint.Image.new("L", s.size)
        mask.paste(strip.resize((columns, s.height)), (round(left), 0))
        masks.append(mask)
    return masks


def _farm(s):
    """Farmland at night: rows of corn running to the horizon, a red barn and its silo at the left, and at the window's
    right edge, where a moon would hang, a saucer whose beam lifts a cow off the field."""
    s.fill_sky()
    s.dots(90, 0, s.horizon * 0.9, WHITE, (0.5, 1.6), (0.3, 0.9))
    far = mix(s.palette.mid, s.palette.dark, 0.4)
    s.layer([s.ridge(s.y(0.58), s.y(0.03), 2)], far, darker(far, 0.4), rim=lighter(far, 0.3))
    soil, crop = darker(mix(s.palette.mid, (90, 64, 36), 0.7), 0.2), mix(s.palette.mid, (112, 150, 52), 0.75)
    s.layer([[(0, s.horizon), (s.width, s.horizon), (s.width, s.height), (0, s.height)]], soil, darker(soil, 0.5))
    rows = [[(s.x(0.5 + (index - 0.3) * 0.018), s.horizon), (s.x(0.5 + (index + 0.3) * 0.018), s.horizon),
             (s.x(0.5 + (index + 0.3) * 0.2), s.height + 2), (s.x(0.5 + (index - 0.3) * 0.2), s.height + 2)]
            for index in range(-16, 17)]
    s.layer(rows, darker(crop, 0.2), lighter(crop, 0.1), rim=lighter(crop, 0.4))
    s.mist(s.horizon + s.y(0.02), s.y(0.05), 0.3)
    # The barn, its roof bent at the eaves, its doors crossed in white, and the silo beside it.
    barn, ground = darker(mix((176, 44, 36), s.palette.mid, 0.2), 0.2), s.y(0.93)
    left, right, eave, top = s.x(0.0), s.x(0.13), s.y(0.66), s.y(0.5)
    body = s.layer([[(left, ground), (left, eave), (right, eave), (right, ground)]], barn, darker(barn, 0.45))
    s.shade(body, 1, 0.3)
    s.layer([[(left - s.x(0.01), eave), (left + s.x(0.012), s.y(0.56)), ((left + right) / 2, top),
              (right - s.x(0.012), s.y(0.56)), (right + s.x(0.01), eave)]], darker(barn, 0.5), darker(barn, 0.7),
            rim=lighter(barn, 0.3))
    door = (s.x(0.035), s.y(0.73), s.x(0.095), ground)
    trim = [[(door[0], door[1]), (door[2], door[1]), (door[2], door[3]), (door[0], door[3]), (door[0], door[1])],
            [(door[0], door[1]), (door[2], door[3])], [(door[2], door[1]), (door[0], door[3])]]
    paint.fill(s.image, paint.stroke(s.size, max(2, s.x(0.004)), *trim), CREAM, 0.85)
    # The silo is round steel under its dome: ribbed, shaded across its own width away from the saucer's light at
    # the right and lit down that side, as the barn is shaded from it.
    steel = lighter(darker(mix((150, 160, 176), s.palette.mid, 0.3), 0.2), 0.12)
    x, half, top = s.x(0.175), s.x(0.03), s.y(0.44)
    shade, shine = _round_light(s, x - half, 2 * half, 1)
    # One steel down its height: a fade downwards, crossed with the shade, would band in the pack's few colours.
    tower = paint.polygon(s.size, [(x - half, ground), (x - half, top), (x + half, top), (x + half, ground)])
    paint.fill(s.image, tower, steel)
    ribs = [[(x - half, top + (ground - top) * step / 9), (x + half, top + (ground - top) * step / 9)] for step in range(1, 9)]
    paint.fill(s.image, paint.both(tower, paint.stroke(s.size, max(1.5, s.x(0.0012)), *ribs)), darker(steel, 0.5), 0.55)
    cap = paint.both(paint.ellipse(s.size, (x - half, top - half, s.width - x - half, s.height - top - half)),
                     paint.rounded(s.size, 0, (0, 0, 0, s.height - top)))
    paint.fill(s.image, cap, lighter(steel, 0.15))
    for body in (tower, cap):
        paint.fill(s.image, paint.both(body, shade), INK, 0.6)
        paint.fill(s.image, paint.both(body, shine), lighter(steel, 0.6), 0.45)
    paint.fill(s.image, paint.both(tower, paint.stroke(s.size, max(2, s.x(0.002)), [(x - half, top), (x + half, top)])),
               darker(steel, 0.55), 0.8)
    # The saucer stands at the window's right edge, apart from the picture (`_farm_saucer`).


# The saucer's piece: its width, and its height from the sky it hangs in down to the field that its beam lights.
FARM_SAUCER = (104, 540)


def _farm_saucer(s):
    """The saucer where a moon would hang over the farm, its beam down on the field and a cow rising in it: narrow
    enough to hang whole beside the frame on a 4:3 window, its lights fading out inside the piece."""
    ux, uy, scale = s.width / 2, SCREEN[1] * 0.075, SCREEN[1] / 768
    ray = lighter(s.palette.accent, 0.3)
    beam = paint.polygon(s.size, [(ux - 10 * scale, uy), (ux + 10 * scale, uy), (ux + 40 * scale, s.height - 14),
                                  (ux - 40 * scale, s.height - 14)])
    paint.fill(s.image, paint.blurred(beam, 8 * scale), ray, 0.3)
    s.light(ux, s.height - 26 * scale, 26 * scale, ray, 0.4)
    paint.place(s.image, paint.glyph("🐄‍🛸", round(SCREEN[1] * 0.1)).rotate(-12, paint.Image.BICUBIC, expand=True),
                (ux - 4 * scale, s.height * 0.58))
    s.light(ux, uy, s.width * 0.48, ray, 0.4)
    hull = paint.ellipse(s.size, (ux - 46 * scale, uy - 14 * scale, s.width - ux - 46 * scale, s.height - uy - 14 * scale))
    dome = paint.ellipse(s.size, (ux - 19 * scale, uy - 40 * scale, s.width - ux - 19 * scale, s.height - uy))
    paint.fill(s.image, dome, s.gradient(lighter(ray, 0.6), ray), 0.8)
    paint.fill(s.image, hull, paint.metal(s.size, (176, 186, 204)))
    for index in range(7):
        s.disc(ux + 38 * scale * (index - 3) / 3, uy + 4 * scale, 3.5 * scale, lighter(s.palette.light, 0.4), 2)


def _river(s):
    """A river in the mountains of the East under the moon: steep pillars of rock in rows that fade into the mist,
    the water still between them, a pagoda on a crag at one side and bamboo at both edges, cranes flying high."""
    s.fill_sky()
    s.dots(40, 0, s.y(0.35), WHITE, (0.5, 1.4), (0.3, 0.8))
    s.disc(s.x(0.75), s.y(0.1), s.height * 0.06, lighter(s.glow, 0.7), 2.8)
    s.clouds(3, s.y(0.14), s.y(0.3), lighter(s.glow, 0.4), 0.22)

    def pillar(x, base, half, tall, lean):
        """A rock pillar, steep at the sides and round at the top, leaning a little."""
        outline = []
        for step in range(-16, 17):
            u = step / 16
            rise = (1 - abs(u) ** 2.6) ** 0.6
            outline.append((x + half * u + lean * rise, base - tall * rise))
        return outline + [(x + half * 1.3, base + s.y(0.1)), (x - half * 1.3, base + s.y(0.1))]

    # Rows of pillars, the far ones pale in the haze, the near ones at the sides, where the reels leave them to show.
    for index, (count, base, tall) in enumerate(((11, 0.6, 0.36), (8, 0.66, 0.44), (6, 0.72, 0.5))):
        rock = mix(mix(s.palette.mid, s.glow, 0.5), darker(s.palette.dark, 0.25), index / 2.2)
        pillars = []
        for place in range(count):
            x = s.x((place + s.chance.uniform(0.15, 0.85)) / count)
            if index == 2 and 0.24 < x / s.width < 0.76:
                continue
            half = s.x(s.chance.uniform(0.022, 0.036) + index * 0.006)
            pillars.append(pillar(x, s.y(base), half, s.y(tall * s.chance.uniform(0.55, 1.0)),
                                  s.x(s.chance.uniform(-0.012, 0.012))))
        mask = s.layer(pillars, rock, darker(rock, 0.5), rim=lighter(rock, 0.4), rim_width=2 + index)
        s.shade(mask, -1, 0.25)
        s.mist(s.y(base - 0.02), s.y(0.08), 0.5 - index * 0.1)
    # The river, bright under the moon, between rocky banks at the sides.
    water = mix(s.palette.mid, s.glow, 0.45)
    river = s.layer([[(0, s.y(0.7)), (s.width, s.y(0.7)), (s.width, s.height), (0, s.height)]], lighter(water, 0.2),
                    darker(water, 0.3))
    glints = []
    for _ in range(26):
        x, y = s.x(s.chance.uniform(0.0, 1.0)), s.y(s.chance.uniform(0.71, 0.98))
        reach = s.x(0.01 + 0.03 * (y / s.height - 0.7))
        glints.append([(x - reach, y), (x + reach, y)])
    paint.fill(s.image, paint.both(paint.stroke(s.size, 2, *glints), river), WHITE, 0.35)
    bank = darker(mix(s.palette.dark, (40, 70, 50), 0.4), 0.1)
    for side in (1, -1):
        edge = 0 if side == 1 else s.width
        shore = [(edge, s.y(0.74)), (edge + side * s.x(0.12), s.y(0.78)), (edge + side * s.x(0.2), s.y(0.86)),
                 (edge + side * s.x(0.24), s.height), (edge, s.height)]
        s.layer([shore], lighter(bank, 0.15), darker(bank, 0.5), rim=lighter(bank, 0.4), rim_width=2)
    s.mist(s.y(0.72), s.y(0.04), 0.3)
    # Cranes flying high over the water.
    wings = []
    for _ in range(5):
        x, y, span = s.x(s.chance.uniform(0.55, 0.95)), s.y(s.chance.uniform(0.2, 0.3)), s.x(s.chance.uniform(0.008, 0.013))
        wings.append([(x - span, y - span * 0.4), (x - span * 0.4, y - span * 0.1), (x, y + span * 0.2),
                      (x + span * 0.4, y - span * 0.1), (x + span, y - span * 0.4)])
    paint.fill(s.image, paint.stroke(s.size, 2, *wings), darker(s.palette.dark, 0.3), 0.8)
    # A pagoda on a crag at the right, five storeys, their eaves swept up at the tips, their windows lit.
    crag = darker(mix(s.palette.dark, s.palette.mid, 0.3), 0.1)
    cx, ground = s.x(0.885), s.y(0.52)
    mask = s.layer([pillar(cx, s.y(0.8), s.x(0.05), s.y(0.3), s.x(0.006)),
                    [(cx - s.x(0.034), ground + s.y(0.012)), (cx - s.x(0.034), ground), (cx + s.x(0.034), ground),
                     (cx + s.x(0.034), ground + s.y(0.012))]], crag, darker(crag, 0.5), rim=lighter(crag, 0.35))
    s.shade(mask, -1, 0.3)
    wall, roof = mix((176, 52, 40), s.palette.mid, 0.25), darker(mix(s.palette.dark, (30, 64, 60), 0.4), 0.05)
    lamp = lighter(mix(s.palette.accent, (255, 176, 80), 0.6), 0.2)
    walls, roofs, windows, floor = [], [], [], ground
    for storey in range(5):
        half, tall = s.x(0.026 - storey * 0.0035), s.y(0.055 - storey * 0.005)
        top = floor - tall
        walls.append([(cx - half, floor), (cx - half, top), (cx + half, top), (cx + half, floor)])
        for dx in (-0.5, 0.5):
            windows.append([(cx + (dx - 0.16) * half, floor - tall * 0.15), (cx + (dx - 0.16) * half, floor - tall * 0.65),
                            (cx + dx * half, floor - tall * 0.82), (cx + (dx + 0.16) * half, floor - tall * 0.65),
                            (cx + (dx + 0.16) * half, floor - tall * 0.15)])
        eave, lift = half * 1.8, s.y(0.02)
        roofs.append([(cx - eave, top - lift), (cx - half * 1.2, top + s.y(0.006)), (cx - half * 0.9, top - s.y(0.012)),
                      (cx + half * 0.9, top - s.y(0.012)), (cx + half * 1.2, top + s.y(0.006)), (cx + eave, top - lift),
                      (cx + half * 0.7, top - s.y(0.028)), (cx - half * 0.7, top - s.y(0.028))])
        floor = top - s.y(0.024)
    spire = [(cx - s.x(0.003), floor + s.y(0.008)), (cx, floor - s.y(0.055)), (cx + s.x(0.003), floor + s.y(0.008))]
    s.light(cx, (ground + floor) / 2, s.y(0.22), lamp, 0.3)
    s.layer(walls, wall, darker(wall, 0.45))
    paint.fill(s.image, paint.polygon(s.size, *windows), lamp, 0.95)
    s.layer(roofs + [spire], lighter(roof, 0.2), roof, rim=lighter(mix(roof, s.glow, 0.5), 0.35), rim_width=2)
    # Bamboo at both edges, the nearest things: canes ringed at their joints, sprays of narrow leaves.
    cane = mix(s.palette.mid, (110, 160, 76), 0.7)
    leaf = darker(mix(s.palette.mid, (64, 128, 60), 0.65), 0.1)
    for side, places in ((0, (0.035, 0.07, 0.12, 0.16, 0.19)), (1, (0.95, 0.975, 0.92))):
        canes, joints, leaves = [], [], []
        toward = 1 if side == 0 else -1
        for index, place in enumerate(places):
            x = s.x(place + s.chance.uniform(-0.005, 0.005))
            lean, half = s.x(s.chance.uniform(-0.01, 0.01)), s.x(0.0055 - (index % 3) * 0.0008)
            top = s.y(s.chance.uniform(0.2, 0.42) if 0.1 < place < 0.9 else s.chance.uniform(-0.05, 0.1))
            canes.append([(x - half, s.height), (x - half + lean, top), (x + half + lean, top), (x + half, s.height)])
            for step in range(1, 8):
                y = top + (s.height - top) * step / 8
                along = lean * (1 - (y - top) / (s.height - top))
                joints.append([(x - half * 1.3 + along, y), (x + half * 1.3 + along, y)])
                if (step + index) % 2:
                    continue
                for turn, reach in ((-30, 0.04), (0, 0.05), (30, 0.038)):
                    angle = math.radians(turn + s.chance.uniform(-10, 10))
                    tip = (x + along + toward * s.x(reach) * math.cos(angle), y + s.x(reach) * math.sin(angle))
                    middle = ((x + along + tip[0]) / 2, (y + tip[1]) / 2)
                    leaves.append([(x + along, y), (middle[0], middle[1] - s.y(0.007)), tip, (middle[0], middle[1] + s.y(0.003))])
        s.layer(canes, lighter(cane, 0.15), darker(cane, 0.3), rim=lighter(cane, 0.5), rim_width=2)
        paint.fill(s.image, paint.stroke(s.size, 2, *joints), darker(cane, 0.6), 0.8)
        s.layer(leaves, lighter(leaf, 0.2), darker(leaf, 0.3), rim=lighter(leaf, 0.5), rim_width=1)

def _palace(s):
    """A fairy-tale palace at midnight with the ball in full swing: slender white towers under blue cones and gold
    finials at both sides, every window lit, the clock on the tallest at twelve and fireworks bursting over it."""
    night = mix(s.palette.dark, (24, 28, 96), 0.55)
    s.fill_sky(darker(night, 0.45), night, mix(s.palette.mid, (60, 70, 170), 0.45), mix(s.palette.light, (150, 160, 240), 0.4))
    s.dots(70, 0, s.y(0.5), WHITE, (0.5, 1.5), (0.3, 0.9))
    sparks = ((255, 214, 110), (255, 150, 210), (140, 230, 255))
    for (x, y, reach), color in zip(((0.07, 0.1, 0.07), (0.3, 0.07, 0.05), (0.72, 0.06, 0.055), (0.93, 0.14, 0.075),
                                     (0.16, 0.3, 0.04)), (0, 1, 2, 0, 1)):
        _firework(s, s.x(x), s.y(y), s.y(reach) * 1.6, sparks[color])
    # The gardens beyond, in the haze, and the palace's terrace across the front.
    far = mix(s.palette.mid, (80, 90, 170), 0.5)
    s.layer([s.ridge(s.y(0.72), s.y(0.03), 2)], far, darker(far, 0.4), rim=lighter(far, 0.3))
    s.mist(s.y(0.72), s.y(0.05), 0.35)
    stone = lighter(mix(s.palette.light, (236, 232, 255), 0.6), 0.1)
    roof = mix((70, 110, 210), s.palette.mid, 0.25)
    gold, window = (240, 196, 90), lighter(mix(s.palette.accent, (255, 214, 130), 0.6), 0.25)
    unit = s.y(0.045)
    for side in (1, -1):
        edge = 0 if side == 1 else s.width
        walls, roofs, windows, finials = [], [], [], []
        # Tower: its middle from the edge, its top, its half-width, all in units.
        towers = ((1.2, 12.5, 1.0), (3.1, 15.5, 1.25), (5.0, 11.0, 0.9), (6.6, 8.0, 0.7))
        ground = s.y(0.9)
        walls.append([(edge, ground), (edge, s.y(0.56)), (edge + side * 7.2 * unit, s.y(0.6)), (edge + side * 7.2 * unit, ground)])
        for middle, rise, half in towers:
            x, top = edge + side * middle * unit, ground - rise * unit
            walls.append([(x - half * unit, ground), (x - half * unit, top), (x + half * unit, top), (x + half * unit, ground)])
            cone = top - half * unit * 3.2
            roofs.append([(x - half * unit * 1.3, top + unit * 0.15), (x, cone), (x + half * unit * 1.3, top + unit * 0.15)])
            finials.append([(x, cone), (x, cone - unit * 0.9)])
            for floor in range(int(rise / 2.2)):
                y = top + unit * (1.0 + floor * 2.2)
                windows.append([(x - half * unit * 0.3, y + unit * 0.9), (x - half * unit * 0.3, y + unit * 0.2),
                                (x, y - unit * 0.15), (x + half * unit * 0.3, y + unit * 0.2), (x + half * unit * 0.3, y + unit * 0.9)])
        body = s.layer(walls, stone, darker(stone, 0.35), rim=lighter(stone, 0.5), rim_width=2)
        s.shade(body, side, 0.3)
        s.layer(roofs, lighter(roof, 0.25), darker(roof, 0.3), rim=lighter(roof, 0.55), rim_width=2)
        paint.fill(s.image, paint.stroke(s.size, 3, *finials), gold)
        for finial in finials:
            s.disc(finial[1][0], finial[1][1], unit * 0.14, gold, 2.2)
        for shape in windows:
            s.light(shape[2][0], (shape[0][1] + shape[2][1]) / 2, unit * 0.9, window, 0.35)
        paint.fill(s.image, paint.polygon(s.size, *windows), window)
        # The clock on the tallest tower, its hands together at twelve.
        x, y = edge + side * 3.1 * unit, ground - 15.5 * unit + 2.6 * unit
        s.light(x, y, unit * 1.8, window, 0.5)
        face = paint.canvas(unit * 1.5, unit * 1.5)
        paint.fill(face, paint.ellipse(face.size), paint.radial(face.size, (255, 250, 228), (236, 214, 150)))
        paint.fill(face, paint.without(paint.ellipse(face.size), paint.ellipse(face.size, unit * 0.1)), gold)
        paint.place(s.image, face, (x, y))
        paint.fill(s.image, paint.stroke(s.size, 3, [(x, y + unit * 0.05), (x, y - unit * 0.55)],
                                         [(x - unit * 0.03, y), (x + unit * 0.03, y - unit * 0.38)]), INK, 0.85)
    # The terrace's balustrade in front, lit from the ballroom's doors.
    rail = [[(0, s.y(0.9)), (s.width, s.y(0.9)), (s.width, s.y(0.92)), (0, s.y(0.92))]]
    posts = [[(x - s.x(0.004), s.y(0.92)), (x - s.x(0.004), s.height), (x + s.x(0.004), s.height), (x + s.x(0.004), s.y(0.92))]
             for x in (s.x(index / 60) for index in range(61))]
    s.layer(rail + posts, stone, darker(stone, 0.4), rim=lighter(stone, 0.5), rim_width=2)


def _gothic(s):
    """A vampire's night: a blood moon crossed by bats over a skyline of gothic spires, a cathedral's tower at each
    side with its rose window and its pointed windows burning red, and a red mist along the ground."""
    s.fill_sky(darker(s.palette.dark, 0.5), darker(s.palette.dark, 0.2), s.palette.dark, mix(s.palette.mid, (150, 20, 30), 0.4))
    s.dots(40, 0, s.y(0.4), WHITE, (0.5, 1.3), (0.2, 0.7))
    blood = mix(s.palette.light, (220, 50, 40), 0.7)
    # The moon stands beside the widest window's frame and out past a window of 1024's edge, which cut it.
    moon = (s.x(0.077), s.y(0.16))
    s.disc(*moon, s.height * 0.085, blood, 2.6)
    bats = []
    for _ in range(9):
        x, y = moon[0] + s.x(s.chance.uniform(-0.1, 0.16)), moon[1] + s.y(s.chance.uniform(-0.08, 0.12))
        span = s.x(s.chance.uniform(0.006, 0.012))
        bats.append([(x - span, y - span * 0.5), (x - span * 0.6, y - span * 0.1), (x - span * 0.3, y - span * 0.3),
                     (x, y + span * 0.15), (x + span * 0.3, y - span * 0.3), (x + span * 0.6, y - span * 0.1),
                     (x + span, y - span * 0.5), (x + span * 0.5, y + span * 0.3), (x, y + span * 0.45),
                     (x - span * 0.5, y + span * 0.3)])
    paint.fill(s.image, paint.polygon(s.size, *bats), darker(s.palette.dark, 0.6), 0.95)
    # A skyline of spires and pinnacles across the back, in the haze.
    far = mix(s.palette.dark, s.palette.mid, 0.45)
    spires, x = [], -s.x(0.01)
    while x < s.width:
        half, tall = s.x(s.chance.uniform(0.008, 0.016)), s.y(s.chance.uniform(0.06, 0.2))
        base = s.y(0.62)
        spires.append([(x - half, s.height), (x - half, base - tall), (x, base - tall - half * 4), (x + half, base - tall),
                       (x + half, s.height)])
        x += half * 2 + s.x(s.chance.uniform(0.0, 0.03))
    s.layer(spires + [[(0, s.y(0.6)), (s.width, s.y(0.6)), (s.width, s.height), (0, s.height)]], far, darker(far, 0.4),
            rim=lighter(far, 0.25))
    s.mist(s.y(0.6), s.y(0.06), 0.35, mix(s.glow, (200, 40, 50), 0.5))
    # A cathedral's tower at each side: buttressed walls, a spire between pinnacles, a rose window and tall windows lit.
    stone = darker(mix(s.palette.dark, (40, 30, 44), 0.5), 0.15)
    fire = mix(s.palette.accent, (240, 90, 40), 0.7)
    for middle in (s.x(0.05), s.x(0.955)):
        unit = s.y(0.04)
        walls, windows = [], []
        top, ground = s.y(0.36), s.height
        walls.append([(middle - 2.2 * unit, ground), (middle - 2.2 * unit, top), (middle + 2.2 * unit, top), (middle + 2.2 * unit, ground)])
        walls.append([(middle - 1.6 * unit, top), (middle, top - 7 * unit), (middle + 1.6 * unit, top)])
        for dx in (-2.4, 2.4):
            walls.append([(middle + (dx - 0.35) * unit, ground), (middle + (dx - 0.35) * unit, top - unit * 0.5),
                          (middle + dx * unit, top - unit * 2.6), (middle + (dx + 0.35) * unit, top - unit * 0.5),
                          (middle + (dx + 0.35) * unit, ground)])
        walls.append([(middle - 0.08 * unit, top - 7 * unit), (middle - 0.08 * unit, top - 8.4 * unit),
                      (middle + 0.08 * unit, top - 8.4 * unit), (middle + 0.08 * unit, top - 7 * unit)])
        walls.append([(middle - 0.5 * unit, top - 7.9 * unit), (middle + 0.5 * unit, top - 7.9 * unit),
                      (middle + 0.5 * unit, top - 7.75 * unit), (middle - 0.5 * unit, top - 7.75 * unit)])
        for dx in (-1.1, 0, 1.1):
            for y in (top + unit * 3.4, top + unit * 6.4, top + unit * 9.4):
                windows.append([(middle + (dx - 0.28) * unit, y + unit * 1.6), (middle + (dx - 0.28) * unit, y + unit * 0.4),
                                (middle + dx * unit, y - unit * 0.2), (middle + (dx + 0.28) * unit, y + unit * 0.4),
                                (middle + (dx + 0.28) * unit, y + unit * 1.6)])
        body = s.layer(walls, lighter(stone, 0.15), darker(stone, 0.4), rim=lighter(mix(stone, blood, 0.4), 0.25), rim_width=2)
        s.shade(body, 1 if middle < s.width / 2 else -1, 0.3)
        rose = (middle, top + unit * 1.5)
        s.light(*rose, unit * 2.2, fire, 0.55)
        paint.fill(s.image, paint.ellipse(s.size, (rose[0] - unit, rose[1] - unit, s.width - rose[0] - unit, s.height - rose[1] - unit)),
                   paint.radial(s.size, lighter(fire, 0.4), fire))
        tracery = [[rose, paint.around(rose, unit, angle)] for angle in range(0, 360, 45)]
        paint.fill(s.image, paint.stroke(s.size, 2, *tracery), stone, 0.9)
        for shape in windows:
            s.light(shape[2][0], shape[0][1] - unit * 0.6, unit * 0.8, fire, 0.3)
        paint.fill(s.image, paint.polygon(s.size, *windows), fire, 0.9)
    s.mist(s.y(0.92), s.y(0.06), 0.35, mix(s.glow, (200, 40, 50), 0.5))


def _acacia(s, x, ground, tall, color, lit):
    """A thorn tree of the plains: a trunk that forks low into a few bare limbs under a crown flattened into layers,
    each lit along its top by the low sun and shaded underneath."""
    bark = darker(mix(color, (70, 46, 30), 0.6), 0.2)
    limbs = []
    for lean, share in ((-0.34, 0.86), (-0.12, 1.0), (0.16, 0.95), (0.4, 0.82)):
        fork = (x + tall * lean * 0.15, ground - tall * 0.34)
        limbs.append([(x, ground), fork, (x + tall * lean, ground - tall * share * 0.8)])
    paint.fill(s.image, paint.stroke(s.size, max(3, tall * 0.035), [(x, ground), (x + tall * 0.02, ground - tall * 0.36)]), bark)
    paint.fill(s.image, paint.stroke(s.size, max(2, tall * 0.016), *limbs), bark)
    for index, (rise, reach) in enumerate(((0.78, 0.62), (0.9, 0.48), (0.99, 0.3))):
        y, half = ground - tall * rise, tall * reach
        tier = [(x - half, y + tall * 0.03)]
        for step in range(13):
            u = step / 12
            tier.append((x - half + 2 * half * u, y - tall * 0.07 * math.sin(math.pi * u) ** 0.6 + s.chance.uniform(-2, 2)))
        tier += [(x + half, y + tall * 0.03), (x + half * 0.5, y + tall * 0.07), (x - half * 0.5, y + tall * 0.07)]
        s.layer([tier], darker(color, 0.1 * index), darker(color, 0.55), rim=lit, rim_width=max(2, round(tall * 0.02)))


def _grass(s, left, right, ground, tall, color, lit, count):
    """Tall dry grass in front, each blade a thin curve that bends in the wind, its tip caught by the light."""
    blades, tips = [], []
    for _ in range(count):
        x = s.chance.uniform(left, right)
        height, bend = tall * s.chance.uniform(0.5, 1.0), tall * s.chance.uniform(-0.25, 0.15)
        mid, tip = (x + bend * 0.3, ground - height * 0.55), (x + bend, ground - height)
        blades.append([(x, ground), mid, tip])
        tips.append([mid, tip])
    paint.fill(s.image, paint.stroke(s.size, max(3, tall * 0.04), *blades), color)
    paint.fill(s.image, paint.stroke(s.size, max(1.5, tall * 0.016), *tips), lit, 0.75)


def _pride(s):
    """The great plains at sunset, the lion's country: a red sun sinking behind a line of flat-topped thorn trees,
    bands of cloud burning over it, a herd going along the far rise, and at the left the rock of the pride jutting
    out over the grass as a prow, lit gold along its top, with tall grass bending in front at both sides."""
    ember = mix(s.palette.accent, (255, 120, 40), 0.5)
    s.fill_sky(darker(s.palette.dark, 0.3), mix(s.palette.dark, (120, 40, 40), 0.4), mix(s.palette.mid, ember, 0.5),
               lighter(mix(ember, s.glow, 0.5), 0.25), lighter(s.glow, 0.45))
    sun = (s.x(0.62), s.horizon - s.y(0.06))
    s.disc(*sun, s.height * 0.13, lighter(mix(ember, s.glow, 0.6), 0.35), 2.4)
    s.rays(*sun, 22, 0.08)
    # Long bands of cloud across the sun, dark underneath and burning along their lower edges.
    for y, reach in ((0.14, 0.5), (0.24, 0.36), (0.33, 0.28)):
        centre = s.x(s.chance.uniform(0.3, 0.7))
        band = [(centre - s.x(reach), s.y(y))]
        for step in range(1, 12):
            u = step / 12
            band.append((centre - s.x(reach) + 2 * s.x(reach) * u, s.y(y) - s.y(0.025) * math.sin(math.pi * u) - s.chance.uniform(0, s.y(0.012))))
        band += [(centre + s.x(reach), s.y(y)), (centre, s.y(y) + s.y(0.012))]
        mask = paint.blurred(paint.polygon(s.size, band), 3)
        paint.fill(s.image, mask, mix(s.palette.dark, ember, 0.35), 0.7)
        paint.fill(s.image, paint.without(mask, paint.shifted(mask, 0, -4)), lighter(ember, 0.4), 0.6)
    far = mix(s.palette.mid, ember, 0.35)
    s.layer([s.ridge(s.horizon, s.y(0.02), 1)], mix(far, s.glow, 0.25), darker(far, 0.3), rim=lighter(far, 0.4))
    s.mist(s.horizon + s.y(0.01), s.y(0.04), 0.35, lighter(ember, 0.3))
    # Far off along the rise, a herd grazing and three giraffes walking, dark against the glow.
    herd, foot = [], s.horizon + s.y(0.006)
    for index in range(16):
        x, tall = s.x(0.3 + index * 0.022 + s.chance.uniform(-0.006, 0.006)), s.y(s.chance.uniform(0.008, 0.011))
        herd.append([paint.around((x, foot - tall * 1.5), tall * (1.4 if abs(math.cos(math.radians(a))) > 0.5 else 0.6) * 0.9, a)
                     for a in range(0, 360, 30)])
        herd += [[(x + dx, foot), (x + dx + 1.5, foot), (x + dx + 1.5, foot - tall), (x + dx, foot - tall)]
                 for dx in (-tall * 0.9, tall * 0.8)]
        head = (x + tall * 1.6, foot - tall * (0.9 if index % 3 else 2.2))  # Some graze, some look up.
        herd.append([(x + tall * 0.9, foot - tall * 1.9), head, (x + tall * 1.1, foot - tall * 1.2)])
    for x, tall in ((0.7, 0.026), (0.745, 0.022), (0.79, 0.019)):
        x, tall = s.x(x), s.y(tall)
        herd.append([(x - tall, foot - tall * 1.3), (x + tall * 0.9, foot - tall * 1.6), (x + tall, foot - tall * 1.1),
                     (x - tall, foot - tall * 1.0)])
        herd += [[(x + dx, foot), (x + dx + 2, foot), (x + dx + 2, foot - tall * 1.1), (x + dx, foot - tall * 1.1)]
                 for dx in (-tall * 0.9, -tall * 0.5, tall * 0.5, tall * 0.8)]
        herd.append([(x + tall * 0.6, foot - tall * 1.5), (x + tall * 1.2, foot - tall * 3.4), (x + tall * 1.6, foot - tall * 3.3),
                     (x + tall * 1.0, foot - tall * 1.3)])
        herd.append([paint.around((x + tall * 1.5, foot - tall * 3.4), tall * 0.3, a) for a in range(0, 360, 45)])
    paint.fill(s.image, paint.polygon(s.size, *herd), darker(s.palette.dark, 0.3), 0.85)
    plain = darker(mix(s.palette.mid, (176, 120, 50), 0.5), 0.2)
    for index, (base, amplitude) in enumerate(((0.68, 0.012), (0.78, 0.02))):
        top = mix(plain, s.palette.dark, index * 0.35)
        mask = s.layer([s.ridge(s.y(base), s.y(amplitude), 2 + index)], top, darker(top, 0.45),
                       rim=lighter(mix(top, ember, 0.5), 0.3), rim_width=2 + index)
        s.shade(mask, 1, 0.2)
    crown = darker(mix(s.palette.dark, (60, 50, 20), 0.4), 0.2)
    for x, tall in ((0.2, 0.3), (0.82, 0.36), (0.93, 0.24), (0.71, 0.16)):
        _acacia(s, s.x(x), s.y(0.7), s.y(tall), crown, lighter(ember, 0.25))
    # The rock of the pride: a great slab of granite stepping up from the grass at the left and jutting out as a
    # prow over the plain, lit along its top and down its sunward face, cracked across its face.
    stone = mix(s.palette.dark, (120, 96, 80), 0.5)
    rock = [(-s.x(0.02), s.height), (-s.x(0.02), s.y(0.34)), (s.x(0.05), s.y(0.31)), (s.x(0.12), s.y(0.32)),
            (s.x(0.2), s.y(0.3)), (s.x(0.24), s.y(0.33)), (s.x(0.2), s.y(0.37)), (s.x(0.16), s.y(0.42)),
            (s.x(0.17), s.y(0.52)), (s.x(0.21), s.y(0.6)), (s.x(0.24), s.y(0.74)), (s.x(0.28), s.height)]
    mask = s.layer([rock], stone, darker(stone, 0.65), rim=lighter(mix(stone, ember, 0.6), 0.45), rim_width=5)
    lit = [(s.x(0.2), s.y(0.3)), (s.x(0.24), s.y(0.33)), (s.x(0.2), s.y(0.37)), (s.x(0.16), s.y(0.42)),
           (s.x(0.17), s.y(0.52)), (s.x(0.21), s.y(0.6)), (s.x(0.24), s.y(0.74)), (s.x(0.28), s.height),
           (s.x(0.22), s.height), (s.x(0.15), s.y(0.6)), (s.x(0.13), s.y(0.45)), (s.x(0.17), s.y(0.36))]
    paint.fill(s.image, paint.both(mask, paint.polygon(s.size, lit)), lighter(mix(stone, ember, 0.55), 0.2), 0.45)
    cracks = [[(s.x(0.02), s.y(0.44)), (s.x(0.08), s.y(0.47)), (s.x(0.13), s.y(0.46))],
              [(s.x(0.03), s.y(0.62)), (s.x(0.1), s.y(0.64)), (s.x(0.18), s.y(0.62))],
              [(s.x(0.08), s.y(0.33)), (s.x(0.09), s.y(0.4))], [(s.x(0.06), s.y(0.78)), (s.x(0.14), s.y(0.8))]]
    paint.fill(s.image, paint.both(mask, paint.stroke(s.size, 3, *cracks)), darker(stone, 0.7), 0.6)
    paint.fill(s.image, paint.both(mask, paint.stroke(s.size, 1.5, *[[(x + 2, y + 3) for x, y in crack] for crack in cracks])),
               lighter(stone, 0.3), 0.35)
    s.shade(mask, -1, 0.3)
    gold = mix((200, 150, 60), plain, 0.3)
    _grass(s, s.x(0.0), s.x(0.26), s.height + 4, s.y(0.2), darker(gold, 0.35), lighter(mix(gold, ember, 0.4), 0.35), 44)
    _grass(s, s.x(0.76), s.x(1.0), s.height + 4, s.y(0.24), darker(gold, 0.3), lighter(mix(gold, ember, 0.4), 0.35), 48)
    # Birds going home across the glow.
    wings = []
    for index in range(7):
        x, y, span = s.x(0.66 + index * 0.035 + s.chance.uniform(-0.01, 0.01)), s.y(0.16 + abs(index - 3) * 0.02), s.y(0.012)
        wings.append([(x - span, y - span * 0.3), (x - span * 0.4, y - span * 0.5), (x, y), (x + span * 0.4, y - span * 0.5),
                      (x + span, y - span * 0.3)])
    paint.fill(s.image, paint.stroke(s.size, 2, *wings), darker(s.palette.dark, 0.4), 0.8)


def _nile_palm(s, x, ground, tall, lean, color, lit):
    """A date palm: a ringed trunk curving up to a burst of long fronds that droop at their tips, each lit along its
    upper edge and ragged with its leaflets."""
    top = (x + lean * tall, ground - tall)
    trunk = [(x, ground), (x + lean * tall * 0.2, ground - tall * 0.5), top]
    bark = darker(mix(color, (96, 70, 44), 0.6), 0.25)
    paint.fill(s.image, paint.stroke(s.size, max(4, tall * 0.045), trunk), bark)
    rings = []
    for step in range(2, 16):
        u = step / 16
        cx = x + lean * tall * (0.2 * 2 * u * (1 - u) + u * u) * 1.0
        cy = ground - tall * u
        rings.append([(cx - tall * 0.022, cy), (cx + tall * 0.022, cy + tall * 0.008)])
    paint.fill(s.image, paint.stroke(s.size, 1.5, *rings), darker(bark, 0.5), 0.8)
    for angle in (-150, -118, -84, -52, -20, 12, 160, 196):
        reach = tall * s.chance.uniform(0.42, 0.55)
        out = math.cos(math.radians(angle))
        mid = paint.around(top, reach * 0.55, angle)
        tip = paint.around(top, reach, angle + (22 if out > 0 else -22))
        tip = (tip[0], tip[1] + reach * 0.3)  # Each frond droops towards its tip.
        spine = []
        for step in range(13):
            u = step / 12
            spine.append((top[0] * (1 - u) ** 2 + mid[0] * 2 * u * (1 - u) + tip[0] * u * u,
                          top[1] * (1 - u) ** 2 + mid[1] * 2 * u * (1 - u) + tip[1] * u * u))
        upper, lower = [], []
        for index in range(len(spine)):
            (ax, ay), (bx, by) = spine[max(0, index - 1)], spine[min(len(spine) - 1, index + 1)]
            length = math.hypot(bx - ax, by - ay) or 1
            nx, ny = -(by - ay) / length, (bx - ax) / length
            u = index / (len(spine) - 1)
            width = tall * 0.07 * math.sin(math.pi * min(1, u * 1.1)) ** 0.7
            jag = 1 if index % 2 else 0.55  # Its leaflets give the edge a ragged line.
            upper.append((spine[index][0] + nx * width * jag, spine[index][1] + ny * width * jag))
            lower.append((spine[index][0] - nx * width, spine[index][1] - ny * width))
        leaf = paint.polygon(s.size, upper + lower[::-1])
        paint.fill(s.image, leaf, s.gradient(lighter(color, 0.15), darker(color, 0.35)))
        paint.fill(s.image, paint.without(leaf, paint.shifted(leaf, 0, 3)), lit, 0.6)
        paint.fill(s.image, paint.both(leaf, paint.stroke(s.size, max(1.5, tall * 0.008), spine)), darker(color, 0.45), 0.8)


def _obelisk(s, x, foot, tall, stone, rim, gold, side):
    """An obelisk: a tapering shaft of stone, shaded away from the light at its `side`, signs cut down its face, and
    its tip capped in gold that catches the light."""
    shaft = [(x - tall * 0.05, foot), (x - tall * 0.035, foot - tall), (x + tall * 0.035, foot - tall), (x + tall * 0.05, foot)]
    tip = [(x - tall * 0.035, foot - tall), (x, foot - tall * 1.08), (x + tall * 0.035, foot - tall)]
    obelisk = s.layer([shaft], stone, darker(stone, 0.5), rim=rim)
    s.shade(obelisk, side, 0.4)
    s.layer([tip], lighter(gold, 0.4), gold)
    s.light(x, foot - tall * 1.04, tall * 0.12, lighter(gold, 0.6), 0.6)
    glyphs = [[(x - tall * 0.015, foot - tall * share), (x + tall * 0.015, foot - tall * share)]
              for share in (0.2, 0.3, 0.4, 0.5, 0.6, 0.7, 0.8)]
    paint.fill(s.image, paint.both(obelisk, paint.stroke(s.size, 2, *glyphs)), darker(stone, 0.55), 0.6)


def _papyrus(s, side, near, far, low, high, count, reed, lit):
    """Papyrus standing in the shallows at one `side`, between `near` and `far` of the half width out from the
    middle: tall stems from below the scene's foot, their heads between the heights `low` and `high`, each under an
    umbel of fine rays."""
    stems, umbels = [], []
    for _ in range(count):
        x = s.x(0.5 + side * s.chance.uniform(near, far))
        top = (x + side * s.chance.uniform(-20, 20), s.y(s.chance.uniform(low, high)))
        stems.append([(x, s.height + 2), top])
        umbels += [[top, paint.around(top, s.y(0.04), angle)] for angle in range(-60, 61, 20)]
    paint.fill(s.image, paint.stroke(s.size, 3, *stems), reed)
    paint.fill(s.image, paint.stroke(s.size, 1.5, *umbels), lit)


def _nile(s):
    """The Nile at sunrise before the queen's temple: the sun's disc lifting out of the water between the great
    gateways, its light laid down the river in a road of glints, colonnades of lotus columns and an obelisk on each
    bank, palms over them and papyrus standing in the shallows at the edges, a boat's sail far off."""
    dawn = mix(s.palette.accent, (255, 170, 70), 0.4)
    s.fill_sky(mix(s.palette.dark, (40, 40, 110), 0.45), mix(s.palette.dark, (140, 70, 90), 0.35), mix(s.palette.mid, dawn, 0.55),
               lighter(mix(dawn, s.glow, 0.5), 0.3), lighter(s.glow, 0.5))
    s.dots(30, 0, s.y(0.2), WHITE, (0.5, 1.2), (0.2, 0.6))
    horizon = s.y(0.55)
    sun = (s.x(0.5), horizon - s.y(0.05))
    s.disc(*sun, s.height * 0.1, lighter(mix(dawn, s.glow, 0.6), 0.45), 2.6)
    s.rays(*sun, 18, 0.09)
    s.clouds(4, s.y(0.08), s.y(0.3), lighter(dawn, 0.3), 0.3)
    far = mix(s.palette.mid, (170, 110, 80), 0.4)
    s.layer([s.ridge(horizon, s.y(0.012), 1)], mix(far, s.glow, 0.2), darker(far, 0.2))
    # The river, widening towards the viewer, and the sun laid down it in broken glints.
    water = mix(s.palette.mid, (60, 110, 140), 0.45)
    river = [(s.x(0.42), horizon), (s.x(0.58), horizon), (s.x(0.86), s.height + 2), (s.x(0.14), s.height + 2)]
    paint.fill(s.image, paint.polygon(s.size, river),
               s.gradient(water, water, lighter(mix(water, dawn, 0.6), 0.3), mix(water, dawn, 0.3), darker(water, 0.25)))
    glints = []
    for index in range(40):
        depth = (index / 40) ** 1.3
        y = horizon + (s.height - horizon) * depth + s.chance.uniform(-3, 3)
        half = s.x(0.01 + 0.06 * depth) * s.chance.uniform(0.4, 1.0)
        x = s.x(0.5) + s.chance.uniform(-0.5, 0.5) * half
        glints.append([(x - half, y), (x + half, y)])
    paint.fill(s.image, paint.stroke(s.size, 2, *glints), lighter(mix(dawn, s.glow, 0.6), 0.5), 0.75)
    sail = [(s.x(0.44), horizon + s.y(0.02)), (s.x(0.47), horizon - s.y(0.05)), (s.x(0.475), horizon + s.y(0.02))]
    hull = [(s.x(0.425), horizon + s.y(0.02)), (s.x(0.485), horizon + s.y(0.02)), (s.x(0.475), horizon + s.y(0.03)),
            (s.x(0.435), horizon + s.y(0.03))]
    paint.fill(s.image, paint.polygon(s.size, sail, hull), darker(s.palette.dark, 0.2), 0.85)
    sand = mix(s.palette.light, (214, 170, 110), 0.4)
    stone = mix(sand, s.palette.mid, 0.35)
    for side in (-1, 1):
        inner = 0.5 + side * 0.08  # Where each bank meets the water at the horizon.
        bank = [(s.x(inner), horizon), (s.x(0.5 + side * 0.36), s.height + 2), (s.x(0.5 + side * 0.6), s.height + 2),
                (s.x(0.5 + side * 0.6), horizon)]
        mask = s.layer([bank], mix(sand, s.glow, 0.25), darker(sand, 0.45), rim=lighter(sand, 0.4))
        s.shade(mask, side, 0.3)
        # A temple's gateway: two sloping towers with a lintel between, lit on their faces to the sun.
        x, foot, tall = s.x(0.5 + side * 0.28), horizon + s.y(0.04), s.y(0.24)
        towers = []
        for dx in (-1, 1):
            cx = x + dx * tall * 0.42
            towers.append([(cx - tall * 0.28, foot), (cx - tall * 0.22, foot - tall), (cx + tall * 0.22, foot - tall),
                           (cx + tall * 0.28, foot)])
        lintel = [(x - tall * 0.2, foot - tall * 0.72), (x + tall * 0.2, foot - tall * 0.72), (x + tall * 0.2, foot - tall * 0.56),
                  (x - tall * 0.2, foot - tall * 0.56)]
        gate = s.layer(towers + [lintel], stone, darker(stone, 0.4), rim=lighter(mix(stone, dawn, 0.5), 0.3))
        s.shade(gate, side, 0.35)
        courses = [[(x - tall * 0.72, foot - tall * share), (x + tall * 0.72, foot - tall * share)] for share in (0.2, 0.4, 0.6, 0.8)]
        paint.fill(s.image, paint.both(gate, paint.stroke(s.size, 1.5, *courses)), darker(stone, 0.45), 0.5)
        paint.fill(s.image, paint.both(gate, paint.stroke(s.size, 3, *[[(x + dx * tall * 0.42, foot - tall * 0.9),
                                                                         (x + dx * tall * 0.42, foot - tall * 0.3)]
                                                                        for dx in (-1, 1)])), s.palette.accent, 0.5)
        s.light(x, foot - tall * 0.2, tall * 0.3, dawn, 0.35)
        # Lotus columns along the bank, nearer and taller towards the edge, each with its flared capital.
        for index in range(4):
            cx = s.x(0.5 + side * (0.13 + 0.095 * index))
            cfoot, ctall = horizon + s.y(0.05 + 0.08 * index), s.y(0.2 + 0.1 * index)
            half = ctall * 0.06
            shaft = [(cx - half, cfoot), (cx - half * 0.9, cfoot - ctall), (cx + half * 0.9, cfoot - ctall), (cx + half, cfoot)]
            capital = [(cx - half * 0.9, cfoot - ctall), (cx - half * 2.1, cfoot - ctall - half * 2.2),
                       (cx + half * 2.1, cfoot - ctall - half * 2.2), (cx + half * 0.9, cfoot - ctall)]
            abacus = [(cx - half * 1.6, cfoot - ctall - half * 2.2), (cx + half * 1.6, cfoot - ctall - half * 2.2),
                      (cx + half * 1.6, cfoot - ctall - half * 2.8), (cx - half * 1.6, cfoot - ctall - half * 2.8)]
            column = s.layer([shaft, capital, abacus], lighter(stone, 0.1), darker(stone, 0.45), rim=lighter(stone, 0.45))
            s.shade(column, side, 0.4)
            bands = [[(cx - half, cfoot - ctall * share), (cx + half, cfoot - ctall * share)] for share in (0.15, 0.5, 0.85)]
            paint.fill(s.image, paint.both(column, paint.stroke(s.size, 3, *bands)), s.palette.accent, 0.6)
            petals = [[(cx, cfoot - ctall), (cx + dx * half * 1.8, cfoot - ctall - half * 2.1)] for dx in (-1, -0.4, 0.4, 1)]
            paint.fill(s.image, paint.both(column, paint.stroke(s.size, 1.5, *petals)), darker(stone, 0.5), 0.6)
        # An obelisk at the water's edge, its tip capped in gold that catches the first light.
        _obelisk(s, s.x(0.5 + side * 0.19), horizon + s.y(0.1), s.y(0.34), stone, lighter(stone, 0.4), s.palette.accent, side)
        leaf = darker(mix(s.palette.dark, (50, 110, 50), 0.55), 0.1)
        for x, tall, lean in ((0.5 + side * 0.42, 0.44, side * 0.18), (0.5 + side * 0.49, 0.56, side * 0.08)):
            _nile_palm(s, s.x(x), s.y(0.86), s.y(tall), lean, leaf, lighter(mix(leaf, dawn, 0.5), 0.35))
        # Papyrus in the shallows at the very edge: tall stems under umbels of fine rays.
        reed = darker(mix(leaf, (120, 140, 60), 0.4), 0.1)
        _papyrus(s, side, 0.42, 0.52, 0.6, 0.76, 5, reed, lighter(reed, 0.3))
    s.mist(horizon + s.y(0.02), s.y(0.04), 0.3, lighter(dawn, 0.4))


def _meadow(s):
    """Rolling meadows on a bright morning, a rainbow's arch over them: soft hills in rows of fresh green dotted with
    flowers in every colour, great heaped clouds at the upper sides, and hot-air balloons and a kite drifting high
    in the clear air, where the orchard's hills stand trees under the moon."""
    sky = mix(s.palette.light, (120, 190, 250), 0.6)
    s.fill_sky(darker(sky, 0.25), mix(sky, s.palette.mid, 0.2), sky, lighter(sky, 0.35), lighter(mix(sky, s.glow, 0.5), 0.5))
    s.light(s.x(0.5), s.y(0.2), s.height * 0.5, lighter(s.glow, 0.6), 0.45)
    s.rays(s.x(0.5), s.y(0.2), 16, 0.07, WHITE)
    # The rainbow, wide and soft, its feet behind the hills.
    centre, outer = (s.x(0.5), s.y(0.82)), s.height * 0.74
    for index, colour in enumerate(((236, 60, 70), (252, 150, 50), (254, 220, 70), (90, 200, 90), (60, 140, 236),
                                    (150, 90, 210))):
        reach = outer - index * s.height * 0.028
        band = paint.without(paint.ellipse(s.size, (centre[0] - reach, centre[1] - reach, s.width - centre[0] - reach,
                                                    s.height - centre[1] - reach)),
                             paint.ellipse(s.size, (centre[0] - reach + s.height * 0.03, centre[1] - reach + s.height * 0.03,
                                                    s.width - centre[0] - reach + s.height * 0.03,
                                                    s.height - centre[1] - reach + s.height * 0.03)))
        paint.fill(s.image, paint.blurred(band, 2), colour, 0.5)
    # Heaped clouds, bright on top and blue-grey under, at the upper sides.
    s.heaped_clouds(((0.06, 0.16, 1.2), (0.2, 0.08, 0.8), (0.82, 0.12, 1.1), (0.96, 0.24, 0.9)), sky)
    # Balloons drifting, each an envelope striped in two colours over a basket on its ropes.
    for x, y, tall, first, second in ((0.12, 0.36, 0.11, (236, 60, 90), (254, 210, 70)),
                                      (0.9, 0.42, 0.08, (90, 160, 240), WHITE), (0.78, 0.2, 0.05, (150, 90, 210), (254, 150, 50))):
        x, y, tall = s.x(x), s.y(y), s.y(tall)
        envelope = [paint.around((x, y), tall * 0.5, a) for a in range(-110, 111, 10)] + [(x + tall * 0.12, y + tall * 0.62),
                                                                                          (x - tall * 0.12, y + tall * 0.62)]
        shape = paint.polygon(s.size, envelope)
        paint.fill(s.image, shape, first)
        stripes = [[(x + k * tall * 0.16, y - tall * 0.6), (x + k * tall * 0.06, y + tall * 0.6)] for k in (-2, 0, 2)]
        paint.fill(s.image, paint.both(shape, paint.stroke(s.size, tall * 0.1, *stripes)), second)
        paint.fill(s.image, paint.both(shape, _across(1, s.size)), INK, 0.25)
        paint.fill(s.image, paint.both(shape, paint.blurred(paint.ellipse(s.size, (x - tall * 0.35, y - tall * 0.42,
                                                                                    s.width - x - tall * 0.05,
                                                                                    s.height - y - tall * 0.02)), 4)), WHITE, 0.3)
        basket = [(x - tall * 0.08, y + tall * 0.74), (x + tall * 0.08, y + tall * 0.74), (x + tall * 0.07, y + tall * 0.86),
                  (x - tall * 0.07, y + tall * 0.86)]
        paint.fill(s.image, paint.stroke(s.size, 1, [(x - tall * 0.12, y + tall * 0.62), (x - tall * 0.08, y + tall * 0.74)],
                                         [(x + tall * 0.12, y + tall * 0.62), (x + tall * 0.08, y + tall * 0.74)]), INK, 0.6)
        paint.fill(s.image, paint.polygon(s.size, basket), (150, 96, 50))
    # A kite on its string, high at the right.
    kx, ky, k = s.x(0.7), s.y(0.1), s.y(0.04)
    kite = [(kx, ky - k), (kx + k * 0.7, ky), (kx, ky + k * 1.3), (kx - k * 0.7, ky)]
    paint.fill(s.image, paint.polygon(s.size, kite), (254, 120, 150))
    paint.fill(s.image, paint.polygon(s.size, [kite[0], kite[1], (kx, ky)], [kite[2], kite[3], (kx, ky)]), (254, 220, 90))
    tail = [(kx, ky + k * 1.3)] + [(kx + s.x(0.01) * math.sin(step) + step * 4, ky + k * 1.3 + step * 9) for step in range(1, 8)]
    paint.fill(s.image, paint.stroke(s.size, 1.5, tail), INK, 0.4)
    green = mix(s.palette.mid, (92, 190, 80), 0.9)
    flowers = ((255, 90, 120), (255, 220, 80), (255, 255, 255), (190, 120, 255), (255, 150, 60))
    for index, (base, amplitude) in enumerate(((0.62, 0.04), (0.72, 0.05), (0.84, 0.04))):
        top = mix(lighter(green, 0.4), green, index / 2)
        mask = s.layer([s.ridge(s.y(base), s.y(amplitude), 1.5 + index * 0.5)], top, darker(top, 0.2),
                       rim=lighter(top, 0.45), rim_width=2 + index)
        s.shade(mask, 1, 0.12 + 0.05 * index)
        if index == 0:
            s.mist(s.y(base + 0.03), s.y(0.05), 0.3, WHITE)
        # Flowers over the nearer slopes, larger with nearness.
        dots = [[] for _ in flowers]
        for _ in range(40 + 50 * index):
            x, y = s.chance.uniform(0, s.width), s.y(s.chance.uniform(base + 0.02, base + 0.12 + 0.06 * index))
            radius = (1.2 + index * 1.4) * s.chance.uniform(0.7, 1.3)
            dots[s.chance.randrange(len(flowers))].append([paint.around((x, y), radius, a) for a in range(0, 360, 60)])
        for colour, shapes in zip(flowers, dots):
            if shapes:
                paint.fill(s.image, paint.both(mask, paint.polygon(s.size, *shapes)), colour, 0.9)


def _ridge_height(points, x):
    """The height of a ridge's outline at a point across, between the two outline points round it."""
    for (x0, y0), (x1, y1) in zip(points, points[1:]):
        if x0 <= x <= x1 and x1 > x0:
            return y0 + (y1 - y0) * (x - x0) / (x1 - x0)
    return points[0][1]


def _moon(s, x, y, radius, color, halo=5, inner=2.2):
    """A full moon in its halo, lit on its face and dimmer at its rim, its seas soft grey patches. The halo reaches
    `halo` times its radius, its brighter inner glow `inner` times."""
    s.light(x, y, radius * halo, lighter(color, 0.2), 0.35, 2.4)
    s.light(x, y, radius * inner, lighter(color, 0.4), 0.5, 1.8)
    side = round(2 * radius)
    body = paint.canvas(side, side)
    face = paint.ellipse(body.size)
    paint.fill(body, face, paint.radial(body.size, lighter(color, 0.75), darker(color, 0.12)))
    chance = random.Random(side)
    seas = [[paint.around((side * chance.uniform(0.25, 0.7), side * chance.uniform(0.25, 0.7)),
                          side * chance.uniform(0.07, 0.16), a) for a in range(0, 360, 30)] for _ in range(6)]
    paint.fill(body, paint.both(face, paint.blurred(paint.polygon(body.size, *seas), side * 0.03)), darker(color, 0.3), 0.35)
    paint.fill(body, paint.both(face, paint.shifted(paint.ellipse(body.size), -side * 0.08, side * 0.06)), WHITE, 0.2)
    paint.place(s.image, body, (x, y))


def _grain(s, x, y, radius, amount=6):
    """A fine grain over a soft light about (x, y): the scene is stored with a palette of 256 colours, which lays a
    wide halo's slow ramp in rings, where a little noise under it breaks each step into a scatter of the two colours
    beside it."""
    side = round(2 * radius)
    left, top = round(x - radius), round(y - radius)
    chance = random.Random(f"grain/{left}/{top}/{side}")
    # Two uniform draws a pixel give a noise that gathers about its middle, as a dither's should.
    noise = ImageChops.add(Image.frombytes("L", (side, side), chance.randbytes(side * side)),
                           Image.frombytes("L", (side, side), chance.randbytes(side * side)), scale=2)
    noise = noise.point(lambda level: max(0, min(255, round(128 + (level - 127.5) * amount / 64))))
    box = (left, top, left + side, top + side)
    area = s.image.crop(box)
    bands = area.split()
    grained = [ImageChops.add(band, noise, scale=1, offset=-128) for band in bands[:3]]
    mask = paint.falloff((side, side), 0.8)
    area.paste(Image.merge("RGB", grained), (0, 0), mask)
    s.image.paste(area, box[:2])


def _dusk_clouds(s, clouds, body, lit):
    """Soft clouds of an evening, heaped and drawn out, dim on top and lit along their undersides by the light
    below the horizon. Each cloud is (x, y, width) in shares of the scene."""
    for x, y, reach in clouds:
        width, height = s.x(reach), s.x(reach) * 0.5
        own = paint.canvas(width, height)
        puffs = [(width * (0.08 + 0.84 * u), height * (0.66 - 0.22 * math.sin(math.pi * u) ** 2) + s.chance.uniform(-3, 3),
                  height * (0.08 + 0.2 * math.sin(math.pi * u)) * s.chance.uniform(0.8, 1.2))
                 for u in (step / 11 for step in range(1, 11))]
        mask = paint.blurred(paint.polygon(own.size, *[[paint.around((px, py), r, a) for a in range(0, 360, 15)]
                                                       for px, py, r in puffs]), height * 0.06)
        paint.fill(own, mask, paint.gradient(own.size, darker(body, 0.15), body, lighter(body, 0.1)), 0.85)
        underside = paint.blurred(paint.without(mask, paint.shifted(mask, 0, -height * 0.14)), height * 0.04)
        paint.fill(own, underside, lit, 0.75)
        paint.place(s.image, own, (s.x(x), s.y(y)))


def _leafy_crown(image, clumps, leaf, lit, side, tall, chance, light_from, leaves=130):
    """A crown of leafy clumps, each (x, y, radius): painted dark, then lit towards the light's `side`, then its top
    caught, with leaves picked out over it, bright right of and above `light_from` and dark in its shade. `tall` is
    the tree's height, which sizes the leaves. Gives the crown's mask."""
    size, (cx, top) = image.size, light_from

    def blobs(offset, scale, step=20):
        return [[paint.around((px + side * r * offset, py - r * offset), r * scale, a) for a in range(0, 360, step)]
                for px, py, r in clumps]

    crown = paint.polygon(size, *blobs(0, 1))
    paint.fill(image, crown, darker(leaf, 0.5))
    paint.fill(image, paint.both(crown, paint.blurred(paint.polygon(size, *blobs(0.18, 0.82)), tall * 0.01)),
               paint.gradient(size, lighter(leaf, 0.1), leaf, darker(leaf, 0.3)))
    paint.fill(image, paint.both(crown, paint.blurred(paint.polygon(size, *blobs(0.42, 0.45)), tall * 0.02)), lit, 0.55)
    # Leaves picked out over the crown, dark in its shade and bright in its light.
    dark, bright = [], []
    for _ in range(leaves):
        angle = chance.uniform(0, 360)
        px, py, r = clumps[chance.randrange(len(clumps))]
        lx, ly = paint.around((px, py), r * chance.uniform(0.55, 1.04), angle)
        reach = tall * chance.uniform(0.014, 0.02)
        leafage = [paint.around((lx, ly), reach * spread, turn + angle) for turn, spread in
                   ((0, 1), (50, 0.42), (130, 0.42), (180, 1), (230, 0.42), (310, 0.42))]
        (bright if (lx - cx) * side > -tall * 0.05 and ly < top else dark).append(leafage)
    paint.fill(image, paint.polygon(size, *dark), darker(leaf, 0.55), 0.75)
    paint.fill(image, paint.polygon(size, *bright), lit, 0.6)
    return crown


def _fruit_tree(s, x, ground, tall, leaf, lit, fruit, side, fruits=12):
    """A fruit tree near at hand: a forked trunk under a round crown of leafy clumps, dark inside, lit on the light's
    `side` and along its top, with leaves picked out at its edge and fruit hanging among them, each lit with a
    gleam. It is painted on a canvas of its own size."""
    width, height = round(tall * 1.1), round(tall * 1.12)
    own = paint.canvas(width, height)
    size, cx, foot = own.size, width / 2, height - 1
    chance = random.Random(round(x * 7 + tall))
    bark = mix(leaf, (92, 60, 38), 0.75)
    trunk = [(cx - tall * 0.05, foot), (cx - tall * 0.03, foot - tall * 0.34), (cx - tall * 0.14, foot - tall * 0.56),
             (cx - tall * 0.1, foot - tall * 0.58), (cx, foot - tall * 0.42), (cx + tall * 0.12, foot - tall * 0.6),
             (cx + tall * 0.15, foot - tall * 0.57), (cx + tall * 0.03, foot - tall * 0.34), (cx + tall * 0.06, foot)]
    wood = paint.polygon(size, trunk)
    paint.fill(own, wood, paint.gradient(size, lighter(bark, 0.1), darker(bark, 0.5)))
    paint.fill(own, paint.both(wood, _across(-side, size)), INK, 0.45)
    paint.fill(own, paint.both(wood, paint.stroke(size, max(1, tall * 0.008),
                                                  *[[(cx + tall * dx, foot - tall * 0.02), (cx + tall * dx * 0.7, foot - tall * 0.32)]
                                                    for dx in (-0.025, 0.005, 0.03)])), darker(bark, 0.6), 0.6)
    # The crown: clumps round a dome, each painted dark, then lit towards the light, then its top caught.
    clumps = [(cx + tall * 0.36 * math.sin(math.radians(a)) * chance.uniform(0.75, 1.0),
               foot - tall * 0.7 - tall * 0.26 * math.cos(math.radians(a)) * chance.uniform(0.75, 1.0),
               tall * chance.uniform(0.13, 0.18)) for a in range(-120, 121, 30)]
    clumps += [(cx + tall * chance.uniform(-0.2, 0.2), foot - tall * chance.uniform(0.62, 0.82), tall * 0.17) for _ in range(4)]

    _leafy_crown(own, clumps, leaf, lit, side, tall, chance, (cx, foot - tall * 0.7))
    # Fruit among the leaves: each round, darker on its shaded side, with a point of light.
    hung, gleams, shades = [], [], []
    for _ in range(fruits):
        px, py, r = clumps[chance.randrange(len(clumps))]
        fx, fy = paint.around((px, py), r * chance.uniform(0.2, 0.8), chance.uniform(0, 360))
        radius = tall * chance.uniform(0.022, 0.029)
        hung.append([paint.around((fx, fy), radius, a) for a in range(0, 360, 30)])
        shades.append([paint.around((fx - side * radius * 0.3, fy + radius * 0.3), radius * 0.8, a) for a in range(0, 360, 30)])
        gleams.append([paint.around((fx + side * radius * 0.35, fy - radius * 0.35), radius * 0.28, a) for a in range(0, 360, 45)])
    round_fruit = paint.polygon(size, *hung)
    paint.fill(own, round_fruit, paint.gradient(size, lighter(fruit, 0.15), darker(fruit, 0.2)))
    paint.fill(own, paint.both(round_fruit, paint.blurred(paint.polygon(size, *shades), 1)), darker(fruit, 0.45), 0.7)
    paint.fill(own, paint.polygon(size, *gleams), WHITE, 0.7)
    # Its shadow on the grass.
    paint.fill(s.image, paint.blurred(paint.ellipse(s.size, (x - tall * 0.42, ground - tall * 0.04, s.width - x - tall * 0.42,
                                                             s.height - ground - tall * 0.04)), tall * 0.02), INK, 0.35)
    paint.place(s.image, own, (x, ground - height / 2 + 1))


def _orchard_rows(s, outline, rows, tall, leaf, lit, fruit, haze, spacing):
    """Rows of fruit trees along a hill, following its outline: small round crowns on short trunks, lit on top,
    with fruit showing on the nearer ones, and paler in the haze with the distance."""
    trunks, crowns, lights, fruits = [], [], [], []
    for row in range(rows):
        drop, size = tall * (0.5 + row * 1.0), tall * (1 + row * 0.2)
        x = s.chance.uniform(0, spacing)
        while x < s.width + spacing:
            if not s.beside_reels(x - size, x + size):
                x += spacing * (1 + row * 0.25) * s.chance.uniform(0.85, 1.15)
                continue
            foot = _ridge_height(outline, x) + drop
            top = foot - size * 0.55
            trunks.append([(x - size * 0.05, foot), (x - size * 0.04, top), (x + size * 0.04, top), (x + size * 0.05, foot)])
            crowns.append([paint.around((x, top - size * 0.22), size * 0.36, a) for a in range(0, 360, 24)])
            lights.append([paint.around((x + size * 0.09, top - size * 0.3), size * 0.2, a) for a in range(0, 360, 30)])
            if size > s.y(0.02):
                for _ in range(3):
                    fx, fy = x + s.chance.uniform(-0.22, 0.22) * size, top - size * s.chance.uniform(0.1, 0.35)
                    fruits.append([paint.around((fx, fy), max(1.2, size * 0.06), a) for a in range(0, 360, 60)])
            x += spacing * (1 + row * 0.25) * s.chance.uniform(0.85, 1.15)
    paint.fill(s.image, paint.polygon(s.size, *trunks), darker(mix(leaf, (80, 52, 34), 0.6), 0.3))
    paint.fill(s.image, paint.polygon(s.size, *crowns), darker(leaf, 0.3))
    paint.fill(s.image, paint.blurred(paint.polygon(s.size, *lights), 1), mix(lit, haze, 0.2), 0.45)
    if fruits:
        paint.fill(s.image, paint.polygon(s.size, *fruits), fruit, 0.9)


def orchard_dusk(palette):
    """The orchard's colours at dusk in a palette: its grass, the sky's dark, violet, rose and the amber of the
    horizon."""
    return (mix(palette.mid, (70, 140, 60), 0.6), mix(palette.dark, (44, 36, 100), 0.7), mix(palette.mid, (120, 78, 150), 0.75),
            mix(palette.light, (240, 140, 140), 0.75), mix(palette.light, (255, 190, 110), 0.8))


def _orchard(s):
    """An orchard at dusk under a full moon: a violet sky that warms to rose and amber at the horizon, long clouds
    lit from below, rolling hills planted with rows of fruit trees that pale into the haze, and near at hand broad
    apple trees at both sides, their crowns lit on the moon's side and hung with red fruit, over grass in the
    evening light."""
    green, dusk, violet, rose, amber = orchard_dusk(s.palette)
    s.fill_sky(darker(dusk, 0.45), dusk, violet, rose, amber)
    s.dots(60, 0, s.y(0.3), WHITE, (0.4, 1.3), (0.2, 0.8))
    # The moon stands at the window's right edge, where a window of 1024 showed a sliver of it at the picture's side
    # and the widest window's frame and jackpot plate hid it.
    _beside_the_frame(s, "orchard", None)
    _dusk_clouds(s, ((0.12, 0.15, 0.26), (0.48, 0.08, 0.34), (0.8, 0.33, 0.22), (0.3, 0.36, 0.2)),
                 mix(violet, rose, 0.25), lighter(mix(rose, amber, 0.4), 0.15))
    s.light(s.x(0.5), s.horizon, s.height * 0.55, lighter(amber, 0.3), 0.35)
    fruit, haze = (212, 44, 40), lighter(mix(rose, amber, 0.5), 0.1)
    lit = lighter(mix(green, amber, 0.45), 0.35)
    # Hills in four ranges, each planted in rows, the far ones pale in the haze.
    for index, (base, amplitude, waves) in enumerate(((0.56, 0.035, 1.5), (0.63, 0.045, 2), (0.72, 0.05, 2.5), (0.84, 0.04, 2))):
        near = index / 3
        top = mix(mix(green, haze, 0.55), darker(green, 0.15), near)
        outline = s.ridge(s.y(base), s.y(amplitude), waves)
        mask = s.layer([outline], top, darker(top, 0.4), rim=mix(top, amber, 0.35), rim_width=1 + index)
        s.shade(mask, -1, 0.12 + 0.08 * index)
        if index < 3:
            leaf = mix(darker(green, 0.2), haze, 0.5 * (1 - near))
            _orchard_rows(s, outline, 2 + index, s.y(0.012 + 0.012 * index), leaf, mix(lit, haze, 0.4 * (1 - near)),
                          mix(fruit, haze, 0.5 * (1 - near)), haze, s.x(0.018 + 0.014 * index))
        if index == 0:
            s.mist(s.y(base + 0.04), s.y(0.05), 0.3, haze)
    # Fruit trees near at hand at the sides, cut by the edges, the nearest of all largest; the reels cover the middle.
    leaf = darker(green, 0.1)
    for x, ground, tall in ((0.13, 0.92, 0.36), (0.88, 0.9, 0.34), (0.02, 1.04, 0.62), (0.985, 1.04, 0.58)):
        _fruit_tree(s, s.x(x), s.y(ground), s.y(tall), leaf, lit, fruit, 1, 10 + round(tall * 30))
    # Tufts of grass in front, their blades caught by the last light.
    for left, right in ((0.0, 0.28), (0.72, 1.0)):
        _grass(s, s.x(left), s.x(right), s.height + 4, s.y(0.06), darker(green, 0.35), lighter(mix(green, amber, 0.5), 0.1), 50)


def _cottage(s, x, ground, wide, side):
    """Grandmother's cottage far down the path, standing three-quarters to the eye: its gable end of white lime under
    dark beams, its long side wall running back towards the sun and lit by it, a thick thatch whose long slope
    catches the light and whose edge hangs over the gable, a chimney of stones with smoke curling from it, and small
    windows in wooden frames glowing warm over boxes of red flowers, beside an arched door under a lamp."""
    tall = wide * 0.6
    left, right, eave = x - wide / 2, x + wide / 2, ground - tall
    ridge = eave - wide * 0.46
    dx, dy = side * wide * 0.62, -wide * 0.16  # How the side wall runs back.
    near = right if side > 0 else left
    oak, lime, stone = (86, 54, 34), (240, 230, 206), (150, 134, 122)
    straw = mix(s.palette.accent, (214, 170, 84), 0.9)
    warm = (255, 200, 104)
    paint.fill(s.image, paint.blurred(paint.polygon(s.size, [(left - wide * 0.1, ground + 2), (near + dx + wide * 0.1, ground + dy + 2),
                                                             (near + dx + wide * 0.1, ground + wide * 0.08), (left - wide * 0.1, ground + wide * 0.1)]),
                                     wide * 0.04), INK, 0.4)
    # The side wall, lit by the sun it faces, its sill of stones along its foot.
    wall = [(near, ground), (near, eave), (near + dx, eave + dy), (near + dx, ground + dy)]
    sunny = s.layer([wall], lighter(lime, 0.08), darker(lime, 0.12))
    paint.fill(s.image, paint.both(sunny, paint.stroke(s.size, max(1.5, wide * 0.03), [(near, eave + 1), (near + dx, eave + dy + 1)],
                                                       [(near + dx * 0.5, eave + dy * 0.5), (near + dx * 0.5, ground + dy * 0.5)],
                                                       [(near + dx, eave + dy), (near + dx, ground + dy)])), oak, 0.9)
    paint.fill(s.image, paint.both(sunny, paint.stroke(s.size, wide * 0.06, [(near, ground - wide * 0.02),
                                                                             (near + dx, ground + dy - wide * 0.02)])), stone)
    # Its window, in the wall's slant, with four panes glowing and a frame of oak.
    for u in (0.25,):
        wx, wy = near + dx * u, eave + dy * u + tall * 0.3
        pane = [(wx, wy), (wx + dx * 0.3, wy + dy * 0.3), (wx + dx * 0.3, wy + dy * 0.3 + tall * 0.34), (wx, wy + tall * 0.34)]
        s.light(wx + dx * 0.15, wy + tall * 0.17, wide * 0.2, warm, 0.45)
        paint.fill(s.image, paint.polygon(s.size, pane), paint.gradient(s.size, lighter(warm, 0.4), warm))
        paint.fill(s.image, paint.stroke(s.size, max(1, wide * 0.018), [*pane, pane[0]],
                                         [(wx + dx * 0.15, wy + dy * 0.15), (wx + dx * 0.15, wy + dy * 0.15 + tall * 0.34)],
                                         [(wx, wy + tall * 0.17), (wx + dx * 0.3, wy + dy * 0.3 + tall * 0.17)]), oak)
    # The gable end facing the path, turned from the light: lime between beams, the gable's triangle above.
    gable = [(left, ground), (left, eave), (x, ridge + wide * 0.06), (right, eave), (right, ground)]
    front = s.layer([gable], lime, darker(lime, 0.25))
    s.shade(front, side, 0.2)
    beams = paint.stroke(s.size, max(1.5, wide * 0.035), [(left, eave + 1), (right, eave + 1)], [(left + 1, eave), (left + 1, ground)],
                         [(right - 1, eave), (right - 1, ground)], [(x, ridge + wide * 0.08), (x, eave)],
                         [(left, eave), (x - wide * 0.22, eave - wide * 0.12)], [(right, eave), (x + wide * 0.22, eave - wide * 0.12)])
    paint.fill(s.image, paint.both(front, beams), oak, 0.95)
    paint.fill(s.image, paint.both(front, paint.stroke(s.size, wide * 0.06, [(left, ground - wide * 0.02), (right, ground - wide * 0.02)])),
               darker(stone, 0.15))
    # The thatch: its long slope over the side wall, lit, and its thick edge hanging over the gable.
    overhang = wide * 0.1
    slope = [(x, ridge), (near + side * overhang, eave + wide * 0.05), (near + side * overhang + dx, eave + wide * 0.05 + dy),
             (x + dx, ridge + dy)]
    roof = s.layer([slope], lighter(straw, 0.35), darker(straw, 0.1), rim=lighter(straw, 0.6), rim_width=2)
    paint.fill(s.image, paint.both(roof, _across(-side, s.size)), INK, 0.15)
    combed = [[(x + (near + side * overhang - x) * u, ridge + (eave + wide * 0.05 - ridge) * u),
               (x + (near + side * overhang - x) * u + dx, ridge + (eave + wide * 0.05 - ridge) * u + dy)] for u in (0.3, 0.55, 0.8)]
    paint.fill(s.image, paint.both(roof, paint.stroke(s.size, 1.2, *combed)), darker(straw, 0.3), 0.5)
    # A chimney of stones rising through the slope near its far end, and its smoke.
    cx, cy = x + dx * 0.7 + (near - x) * 0.35, ridge + dy * 0.7 + (eave - ridge) * 0.35
    stack = [(cx - wide * 0.055, cy + wide * 0.04), (cx - wide * 0.055, cy - wide * 0.26), (cx + wide * 0.055, cy - wide * 0.26),
             (cx + wide * 0.055, cy + wide * 0.04)]
    chimney = s.layer([stack], lighter(stone, 0.15), darker(stone, 0.35))
    s.shade(chimney, -side, 0.35)
    paint.fill(s.image, paint.both(chimney, paint.stroke(s.size, 1, *[[(cx - wide * 0.06, cy - wide * v), (cx + wide * 0.06, cy - wide * v)]
                                                                     for v in (0.02, 0.09, 0.16, 0.23)])), darker(stone, 0.5), 0.6)
    paint.fill(s.image, paint.rounded(s.size, 1, (cx - wide * 0.07, cy - wide * 0.29, s.width - cx - wide * 0.07,
                                                  s.height - cy + wide * 0.25)), darker(stone, 0.3))
    puffs = [[paint.around((cx + side * wide * 0.06 * n, cy - wide * (0.36 + 0.2 * n)), wide * (0.06 + 0.035 * n), a)
              for a in range(0, 360, 30)] for n in range(4)]
    paint.fill(s.image, paint.blurred(paint.polygon(s.size, *puffs), wide * 0.04), (240, 236, 228), 0.5)
    verge = [(left - overhang, eave + wide * 0.06), (x, ridge - wide * 0.02), (right + overhang, eave + wide * 0.06)]
    edge = paint.stroke(s.size, wide * 0.1, verge)
    paint.fill(s.image, edge, paint.gradient(s.size, lighter(straw, 0.1), darker(straw, 0.3)))
    paint.fill(s.image, paint.both(edge, _across(side, s.size)), INK, 0.25)
    paint.fill(s.image, paint.without(edge, paint.shifted(edge, 0, 2)), lighter(straw, 0.55), 0.6)
    paint.fill(s.image, paint.both(front, paint.blurred(paint.shifted(edge, 0, wide * 0.05), wide * 0.03)), INK, 0.35)
    # Its windows and arched door, lit from within, the lamp by the door, and flowers in boxes under the windows.
    for wx in (left + wide * 0.2, right - wide * 0.2):
        box = (wx - wide * 0.08, eave + tall * 0.26, s.width - wx - wide * 0.08, s.height - eave - tall * 0.6)
        s.light(wx, eave + tall * 0.42, wide * 0.24, warm, 0.5)
        paint.fill(s.image, paint.rounded(s.size, 1, box), paint.gradient(s.size, lighter(warm, 0.45), warm))
        panes = [[(wx, eave + tall * 0.26), (wx, eave + tall * 0.6)], [(wx - wide * 0.08, eave + tall * 0.43), (wx + wide * 0.08, eave + tall * 0.43)]]
        outline = [(wx - wide * 0.08, eave + tall * 0.26), (wx + wide * 0.08, eave + tall * 0.26), (wx + wide * 0.08, eave + tall * 0.6),
                   (wx - wide * 0.08, eave + tall * 0.6), (wx - wide * 0.08, eave + tall * 0.26)]
        paint.fill(s.image, paint.stroke(s.size, max(1, wide * 0.02), outline, *panes), oak)
        planter = paint.rounded(s.size, 1, (wx - wide * 0.1, eave + tall * 0.61, s.width - wx - wide * 0.1, s.height - eave - tall * 0.7))
        paint.fill(s.image, planter, darker(oak, 0.1))
        blooms = [[paint.around((wx + wide * t, eave + tall * 0.6), wide * 0.022, a) for a in range(0, 360, 60)]
                  for t in (-0.08, -0.04, 0.0, 0.04, 0.08)]
        paint.fill(s.image, paint.polygon(s.size, *blooms), (224, 44, 52))
    door = paint.polygon(s.size, [(x - wide * 0.085, ground), (x - wide * 0.085, ground - tall * 0.45),
                                  *[paint.around((x, ground - tall * 0.45), wide * 0.085, a) for a in range(-90, 91, 15)],
                                  (x + wide * 0.085, ground)])
    paint.fill(s.image, door, paint.gradient(s.size, (132, 82, 48), (86, 50, 28)))
    paint.fill(s.image, paint.both(door, paint.stroke(s.size, 1, *[[(x + wide * t, ground - tall * 0.6), (x + wide * t, ground)]
                                                                   for t in (-0.04, 0.0, 0.04)])), darker(oak, 0.4), 0.6)
    paint.fill(s.image, paint.without(paint.blurred(door.point(lambda level: 255 if level else 0), 1), door), oak)
    s.light(x + wide * 0.14, ground - tall * 0.6, wide * 0.16, warm, 0.7)
    s.disc(x + wide * 0.14, ground - tall * 0.6, wide * 0.022, lighter(warm, 0.3), 1.5)
    paint.fill(s.image, paint.rounded(s.size, 1, (x - wide * 0.12, ground - wide * 0.02, s.width - x - wide * 0.12, s.height - ground - wide * 0.03)),
               stone)


def _woods(s):
    """The fairy-tale wood of the girl in the red hood on a golden afternoon: the sun low through the trees laying
    its beams down the haze between rows of tall trunks that pale with the distance, a path of packed earth winding
    in to her grandmother's cottage, its windows lit and its chimney smoking, and near at hand broad oaks at the
    sides, lit on the sun's side, over ferns, red toadstools and flowers."""
    green, gold = (72, 132, 62), (255, 214, 130)
    deep = (30, 70, 46)
    # The canopy overhead lets the light through in a green glow that warms to gold towards the floor, so that the
    # wood reads bright where the reels stand before it.
    s.fill_sky(mix(deep, green, 0.3), mix(green, deep, 0.2), lighter(mix(green, gold, 0.3), 0.1),
               lighter(mix(green, gold, 0.55), 0.3), lighter(gold, 0.4))
    side, sun = 1, (s.x(0.9), s.y(0.4))
    s.light(*sun, s.height * 0.7, lighter(gold, 0.35), 0.7)
    haze = lighter(mix(green, gold, 0.6), 0.35)
    # Rows of trunks standing back into the haze, lit on the sun's side; the reels hide the middle of the wood.
    for index, (count, thick, base) in enumerate(((60, 0.005, 0.66), (26, 0.009, 0.74), (9, 0.015, 0.84))):
        near = index / 2
        color = mix(mix(green, haze, 0.6), (118, 90, 62), near)
        trunks = []
        for _ in range(count):
            x, half = s.chance.uniform(-0.02, 1.02) * s.width, s.x(thick * s.chance.uniform(0.7, 1.3))
            if s.beside_reels(x - half * 2, x + half * 2, 0.15):
                trunks.append([(x - half * 1.6, s.y(base) + 2), (x - half, -2), (x + half, -2), (x + half * 1.6, s.y(base) + 2)])
        mask = s.layer(trunks, color, darker(color, 0.25))
        moss = mix(mix(green, haze, 0.5), darker(green, 0.1), near)
        s.layer([s.ridge(s.y(base), s.y(0.012), 2)], moss, darker(moss, 0.3), rim=lighter(mix(moss, gold, 0.5), 0.2), rim_width=2)
        paint.fill(s.image, paint.both(mask, _across(-side, s.size)), INK, 0.1 + 0.08 * index)
        paint.fill(s.image, paint.both(paint.without(mask, paint.shifted(mask, -2 - index, 0)), s._fade_from(*sun)),
                   lighter(gold, 0.4), 0.6)
        s.mist(s.y(base - 0.02), s.y(0.06), 0.4 - index * 0.1, haze)
    # The sun's beams slanting down through the trees at the sides.
    beams = []
    for top in (0.02, 0.08, 0.9, 0.97, 1.04):
        spread = s.x(s.chance.uniform(0.012, 0.03))
        foot = s.x(top) - s.x(0.16)
        beams.append([(s.x(top) - spread, -2), (s.x(top) + spread, -2), (foot + spread * 2.5, s.height), (foot - spread * 2.5, s.height)])
    paint.fill(s.image, paint.blurred(paint.polygon(s.size, *beams), s.x(0.008)), lighter(gold, 0.55), 0.22)
    # The cottage and the path to it stand at the window's right edge, apart from the picture (`_woods_cottage`).
    # A broad oak near at hand at the left, cut by the edge, and a young one before it; the cottage has the right.
    leaf, lit = mix(green, deep, 0.1), lighter(mix(green, gold, 0.6), 0.35)
    _fruit_tree(s, s.x(0.03), s.y(1.06), s.y(0.76), leaf, lit, leaf, side, fruits=0)
    _fruit_tree(s, s.x(0.12), s.y(0.97), s.y(0.4), lighter(leaf, 0.08), lit, leaf, side, fruits=0)
    # Ferns and grass in front with toadstools and flowers among them.
    for left, right in ((0.0, 0.2), (0.8, 1.0)):
        _grass(s, s.x(left), s.x(right), s.height + 4, s.y(0.07), darker(green, 0.3), lit, 30)
    cap = (214, 40, 36)
    stalks, caps, spots, flowers = [], [], [], []
    for x in (0.05, 0.15, 0.19, 0.82, 0.99):
        x, size, bottom = s.x(x + s.chance.uniform(-0.01, 0.01)), s.y(s.chance.uniform(0.028, 0.045)), s.y(0.99)
        stalks.append([(x - size * 0.22, bottom), (x - size * 0.16, bottom - size), (x + size * 0.16, bottom - size),
                       (x + size * 0.22, bottom)])
        caps.append([paint.around((x, bottom - size), size * 0.75, angle) for angle in range(-90, 91, 15)])
        spots += [[paint.around((x + size * dx, bottom - size * (1.0 + dy)), size * 0.09, a) for a in range(0, 360, 60)]
                  for dx, dy in ((-0.35, 0.2), (0.05, 0.45), (0.38, 0.18))]
    for _ in range(20):
        x = s.x(s.chance.choice((s.chance.uniform(0.0, 0.2), s.chance.uniform(0.8, 1.0))))
        y, r = s.y(s.chance.uniform(0.9, 0.99)), s.y(0.007)
        flowers.append([paint.around((x, y), r, a) for a in range(0, 360, 45)])
    s.layer(stalks, (240, 232, 214), (190, 176, 150))
    s.layer(caps, lighter(cap, 0.1), darker(cap, 0.35), rim=lighter(cap, 0.5), rim_width=2)
    paint.fill(s.image, paint.polygon(s.size, *spots), WHITE, 0.9)
    paint.fill(s.image, paint.polygon(s.size, *flowers), (250, 240, 250), 0.85)


def _red_barn(s, left, right, ground, eave, ridge, lit_side):
    """A red barn of boards under a gambrel roof, its hayloft open on the hay, its doors crossed in white, its face
    lit on the sun's side and its boards picked out in darker lines."""
    red = mix(s.palette.accent, (190, 40, 34), 0.8)
    middle, width = (left + right) / 2, right - left
    knee = eave - (eave - ridge) * 0.55
    wall = [(left, ground), (left, eave), (right, eave), (right, ground)]
    body = s.layer([wall], lighter(red, 0.08), darker(red, 0.35))
    s.shade(body, -lit_side, 0.35)
    boards = [[(left + width * u, eave + 3), (left + width * u, ground)] for u in (step / 14 for step in range(1, 14))]
    paint.fill(s.image, paint.both(body, paint.stroke(s.size, 1.2, *boards)), darker(red, 0.45), 0.6)
    # The roof in two pitches each side, its shingles in rows and its eaves overhanging.
    roof = [(left - width * 0.06, eave + 2), (left + width * 0.06, knee), (middle, ridge), (right - width * 0.06, knee),
            (right + width * 0.06, eave + 2)]
    slate = mix(s.palette.dark, (70, 60, 66), 0.6)
    top = s.layer([roof], lighter(slate, 0.15), darker(slate, 0.3), rim=lighter(slate, 0.5), rim_width=2)
    rows = [[(left - width * 0.1, y), (right + width * 0.1, y)] for y in (ridge + (eave - ridge) * u for u in (0.2, 0.4, 0.6, 0.8))]
    paint.fill(s.image, paint.both(top, paint.stroke(s.size, 1, *rows)), darker(slate, 0.5), 0.5)
    s.shade(top, -lit_side, 0.3)
    trim = [[(left - width * 0.06, eave + 2), (left + width * 0.06, knee), (middle, ridge), (right - width * 0.06, knee),
             (right + width * 0.06, eave + 2)], [(left, eave), (left, ground)], [(right, eave), (right, ground)]]
    paint.fill(s.image, paint.stroke(s.size, max(2, width * 0.025), *trim), CREAM, 0.9)
    # The hayloft under the ridge, hay showing in it, and the great doors crossed in white.
    loft = (middle - width * 0.12, knee + (eave - knee) * 0.2, middle + width * 0.12, eave - (eave - knee) * 0.05)
    paint.fill(s.image, paint.polygon(s.size, [(loft[0], loft[1]), (loft[2], loft[1]), (loft[2], loft[3]), (loft[0], loft[3])]),
               paint.gradient(s.size, (120, 80, 30), (232, 190, 90)))
    paint.fill(s.image, paint.stroke(s.size, max(2, width * 0.02), [(loft[0], loft[1]), (loft[2], loft[1]), (loft[2], loft[3]),
                                                                   (loft[0], loft[3]), (loft[0], loft[1])]), CREAM, 0.9)
    door = (middle - width * 0.26, ground - (ground - eave) * 0.72, middle + width * 0.26, ground)
    panel = paint.polygon(s.size, [(door[0], door[1]), (door[2], door[1]), (door[2], door[3]), (door[0], door[3])])
    paint.fill(s.image, panel, darker(red, 0.25))
    cross = [[(door[0], door[1]), (door[2], door[1]), (door[2], door[3]), (door[0], door[3]), (door[0], door[1])],
             [(middle, door[1]), (middle, door[3])], [(door[0], door[1]), (middle, door[3])], [(middle, door[1]), (door[0], door[3])],
             [(middle, door[1]), (door[2], door[3])], [(door[2], door[1]), (middle, door[3])]]
    paint.fill(s.image, paint.stroke(s.size, max(2, width * 0.022), *cross), CREAM, 0.95)
    paint.fill(s.image, paint.blurred(paint.without(paint.shifted(body, 0, 0), paint.shifted(body, lit_side * 6, 0)), 2), WHITE, 0.15)


def _windpump(s, x, ground, tall, side):
    """A farm's windmill: a tapering lattice tower of steel on its feet, a wheel of many blades at its top turned a
    little to the light, and the vane that holds it to the wind."""
    steel = mix(s.palette.dark, (120, 128, 140), 0.6)
    top, half = ground - tall, tall * 0.14
    legs = [[(x - half, ground), (x - tall * 0.025, top)], [(x + half, ground), (x + tall * 0.025, top)]]
    braces = []
    for index in range(6):
        u0, u1 = index / 6, (index + 1) / 6
        y0, y1 = ground - tall * u0, ground - tall * u1
        w0, w1 = half + (tall * 0.025 - half) * u0, half + (tall * 0.025 - half) * u1
        braces += [[(x - w0, y0), (x + w1, y1)], [(x + w0, y0), (x - w1, y1)], [(x - w1, y1), (x + w1, y1)]]
    paint.fill(s.image, paint.stroke(s.size, max(2, tall * 0.018), *legs), darker(steel, 0.2))
    paint.fill(s.image, paint.stroke(s.size, max(1, tall * 0.007), *braces), steel, 0.9)
    hub, radius = (x, top - tall * 0.02), tall * 0.2
    vane = [(hub[0] - side * radius * 0.1, hub[1] - tall * 0.015), (hub[0] - side * radius * 1.5, hub[1] - tall * 0.01),
            (hub[0] - side * radius * 1.6, hub[1] - tall * 0.09), (hub[0] - side * radius * 1.1, hub[1] - tall * 0.04),
            (hub[0] - side * radius * 0.1, hub[1] + tall * 0.015)]
    paint.fill(s.image, paint.polygon(s.size, vane), paint.gradient(s.size, lighter(steel, 0.5), darker(steel, 0.3)))
    blades = []
    for index in range(18):
        angle = index * 20
        inner, outer = radius * 0.3, radius
        blades.append([paint.around(hub, inner, angle - 4), paint.around(hub, outer, angle - 7), paint.around(hub, outer, angle + 7),
                       paint.around(hub, inner, angle + 4)])
    fan = paint.polygon(s.size, *blades)
    paint.fill(s.image, fan, paint.gradient(s.size, WHITE, lighter(steel, 0.5), steel))
    paint.fill(s.image, paint.both(fan, _across(-side, s.size)), INK, 0.3)
    paint.fill(s.image, paint.stroke(s.size, max(1, tall * 0.008), [paint.around(hub, radius, a) for a in range(0, 361, 10)],
                                     [paint.around(hub, radius * 0.3, a) for a in range(0, 361, 20)]), darker(steel, 0.3))
    s.disc(*hub, radius * 0.12, lighter(steel, 0.3), 1.2)


def _silo(s, x, ground, tall, half, side):
    """A round silo of ribbed steel under its dome, lit down its sunward side."""
    steel = mix(s.palette.light, (184, 194, 210), 0.85)
    shaft = paint.polygon(s.size, [(x - half, ground), (x - half, ground - tall), (x + half, ground - tall), (x + half, ground)])
    across = paint.Image.linear_gradient("L").rotate(90).resize((round(2 * half), 4)).resize((round(2 * half), s.height))
    paint.fill(s.image, shaft, steel)
    shade = paint.Image.new("L", s.size)
    shade.paste(across if side > 0 else across.transpose(0), (round(x - half), 0))
    paint.fill(s.image, paint.both(shaft, shade), INK, 0.45)
    rings = [[(x - half, ground - tall * u), (x + half, ground - tall * u)] for u in (step / 9 for step in range(1, 9))]
    paint.fill(s.image, paint.both(shaft, paint.stroke(s.size, 1.5, *rings)), darker(steel, 0.4), 0.5)
    paint.fill(s.image, paint.both(shaft, paint.stroke(s.size, half * 0.25, [(x + side * half * 0.45, ground),
                                                                           (x + side * half * 0.45, ground - tall)])), WHITE, 0.3)
    dome = paint.both(paint.ellipse(s.size, (x - half, ground - tall - half * 0.8, s.width - x - half,
                                             s.height - ground + tall - half * 0.8)),
                      paint.rounded(s.size, 0, (0, 0, 0, s.height - ground + tall)))
    paint.fill(s.image, dome, paint.radial(s.size, WHITE, steel))
    paint.fill(s.image, paint.both(dome, shade), INK, 0.35)


def _rail_fence(s, left, right, ground, tall, wood, lit):
    """A fence of split rails on posts, along the ground near at hand, the posts' tops and the rails' upper edges lit."""
    posts, rails = [], []
    count = max(2, round((right - left) / (tall * 1.6)))
    for index in range(count + 1):
        x = left + (right - left) * index / count
        posts.append([(x - tall * 0.07, ground), (x - tall * 0.06, ground - tall), (x + tall * 0.06, ground - tall * 1.04),
                      (x + tall * 0.07, ground)])
    for rise in (0.35, 0.75):
        rails.append([(left, ground - tall * rise), (right, ground - tall * rise - tall * 0.02),
                      (right, ground - tall * rise + tall * 0.1), (left, ground - tall * rise + tall * 0.12)])
    s.layer(rails, wood, darker(wood, 0.45), rim=lit, rim_width=2)
    s.layer(posts, lighter(wood, 0.1), darker(wood, 0.5), rim=lit, rim_width=2)


def _barnyard(s):
    """A farm on a sunny day: a blue sky with fair-weather clouds and a bright sun at the left, fields in furrows
    of wheat, green and brown earth running in strips towards the far hills, and at the sides, where the reels
    leave room, a red barn under its gambrel roof at the left and a windmill and a silo at the right, behind split
    rail fences in the grass."""
    sky = mix(s.palette.light, (84, 164, 246), 0.85)
    s.fair_sky(sky, (s.x(0.07), s.y(0.13)), s.height * 0.055, 18,
               ((0.3, 0.1, 0.8), (0.62, 0.16, 1.0), (0.86, 0.08, 0.9), (0.2, 0.32, 0.55)))
    green = mix(s.palette.mid, (96, 170, 70), 0.75)
    far = mix(green, sky, 0.45)
    s.layer([s.ridge(s.y(0.53), s.y(0.035), 1.5)], far, mix(far, green, 0.3), rim=lighter(far, 0.3), rim_width=2)
    s.mist(s.y(0.56), s.y(0.04), 0.35, lighter(sky, 0.5))
    # The fields, strips that run towards a point on the horizon in wheat, green and ploughed earth, each in furrows
    # that the distance draws together: the ploughed earth in ridges lit along their tops, the green crop in rows of
    # leafy plants and the wheat in rows of standing ears, each growing as it nears.
    horizon, vanish = s.y(0.57), s.x(0.5)
    crops = (((226, 184, 80), "wheat"), (mix(green, (120, 180, 60), 0.5), "rows"), ((150, 100, 60), "earth"),
             ((206, 168, 70), "wheat"), (lighter(green, 0.1), "rows"), ((170, 118, 70), "earth"))
    strips, furrows = [[] for _ in crops], [[] for _ in crops]
    edges = [vanish + s.x(0.17) * u for u in range(-27, 28)]
    deep = s.height - horizon

    def at(edge, y):
        return vanish + (edge - vanish) * (y - horizon) / deep

    for index, (a, b) in enumerate(zip(edges, edges[1:])):
        crop = (index * 5 + 1) % len(crops)
        for near, far_y in ((1.0, 0.72), (0.72, 0.0)):
            # Each strip is cut across once, so that the fields lie in a patchwork.
            y_top, y_bottom = horizon + deep * far_y, horizon + deep * near
            strips[crop].append([(at(a, y_top), y_top), (at(b, y_top), y_top), (at(b, y_bottom), y_bottom), (at(a, y_bottom), y_bottom)])
            # Its furrows run right across: the animal roulette shows the middle of the fields too.
            for step in range(1, 7):
                furrows[crop].append((a + (b - a) * step / 7, y_top, y_bottom))
            crop = (crop + 2) % len(crops)
    sun_side = -1  # The sun stands at the left: the furrows' and plants' left faces are lit.
    for (crop, kind), shapes, lines in zip(crops, strips, furrows):
        if not shapes:
            continue
        ground = s.gradient(mix(crop, sky, 0.4), crop, darker(crop, 0.2)).crop((0, 0) + s.size)
        paint.fill(s.image, paint.polygon(s.size, *shapes), ground)
        # No two fields of a crop are sown alike: each lies a little lighter or darker than its neighbours.
        for shape in shapes:
            tone = s.chance.uniform(-1, 1)
            paint.fill(s.image, paint.polygon(s.size, shape), lighter(crop, 0.25) if tone > 0 else darker(crop, 0.3),
                       abs(tone) * 0.35)
        # The furrows are troughs: a soft shadow down each, and the bed's shoulder beside it in the sun.
        dark = [[(at(edge, top), top), (at(edge, bottom), bottom)] for edge, top, bottom in lines]
        lit = [[(at(edge + sun_side * s.x(0.004), top), top), (at(edge + sun_side * s.x(0.004), bottom), bottom)]
               for edge, top, bottom in lines]
        paint.fill(s.image, paint.blurred(paint.stroke(s.size, 3, *dark), 1.2), darker(crop, 0.5), 0.5)
        paint.fill(s.image, paint.stroke(s.size, 1.5, *lit), lighter(crop, 0.3), 0.35)
        if kind == "earth":
            ridges = [[(at(edge + s.x(0.012), max(top, horizon + 2)), max(top, horizon + 2)), (at(edge + s.x(0.012), bottom), bottom)]
                      for edge, top, bottom in lines]
            paint.fill(s.image, paint.stroke(s.size, 2, *ridges), lighter(crop, 0.35), 0.45)
            # Clods and stones turned up by the plough, larger as they near.
            clods = []
            for edge, top, bottom in lines:
                for _ in range(10):
                    y = s.chance.uniform(max(top, horizon + deep * 0.08), bottom)
                    r = max(0.8, s.y(0.006) * (y - horizon) / deep)
                    x = at(edge + s.x(0.006) * s.chance.uniform(-1, 1), y)
                    clods.append([paint.around((x, y), r, a) for a in range(0, 360, 60)])
            paint.fill(s.image, paint.polygon(s.size, *clods), darker(crop, 0.35), 0.6)
            continue
        # The plants along each row, spaced evenly on the ground and so closer together the farther they stand, each
        # casting its shadow on the bed behind it, shaded under and lit on its sunward side.
        under, shade, body, light = [], [], [], []
        for edge, top, bottom in lines:
            depth = max(top - horizon, deep * 0.06)
            while horizon + depth < bottom:
                y, scale = horizon + depth, depth / deep
                x = at(edge, y) + s.x(0.008) * scale * s.chance.uniform(-1, 1)
                if kind == "rows":
                    r = s.y(0.015) * scale * s.chance.uniform(0.85, 1.15)
                    under.append([(x - sun_side * r * 0.5 + r * 1.1 * math.sin(math.radians(a)), y + r * 0.05 - r * 0.45 * math.cos(math.radians(a)))
                                  for a in range(0, 360, 30)])
                    shade.append([paint.around((x, y - r * 0.45), r, a) for a in range(0, 360, 30)])
                    body.append([paint.around((x + sun_side * r * 0.12, y - r * 0.6), r * 0.78, a) for a in range(0, 360, 30)])
                    light.append([paint.around((x + sun_side * r * 0.32, y - r * 0.85), r * 0.42, a) for a in range(0, 360, 45)])
                else:
                    tall, w = s.y(0.036) * scale, max(0.8, s.y(0.0032) * scale)
                    lean = tall * s.chance.uniform(-0.15, 0.15)
                    under.append([(x - w, y), (x - sun_side * tall * 0.5 - w, y + tall * 0.12), (x - sun_side * tall * 0.5 + w, y + tall * 0.12), (x + w, y)])
                    shade.append([(x - w, y), (x + lean - w, y - tall), (x + lean + w, y - tall), (x + w, y)])
                    ear = [(x + lean + w * 1.8 * math.sin(math.radians(a)), y - tall - tall * 0.16 * math.cos(math.radians(a)))
                           for a in range(0, 360, 45)]
                    body.append(ear)
                    light.append([(px + sun_side * w * 0.5, py - tall * 0.03) for px, py in ear[5:8]] + [(x + lean, y - tall)])
                depth *= 1.038 if kind == "rows" else 1.026
        paint.fill(s.image, paint.polygon(s.size, *under), darker(crop, 0.55), 0.4)
        paint.fill(s.image, paint.polygon(s.size, *shade), darker(crop, 0.35 if kind == "rows" else 0.2))
        paint.fill(s.image, paint.polygon(s.size, *body), mix(crop, lighter(crop, 0.2), 0.5) if kind == "rows" else lighter(crop, 0.2))
        paint.fill(s.image, paint.polygon(s.size, *light), lighter(crop, 0.45), 0.9)
    # The shadows of the fair-weather clouds lying across the fields, which break the strips into sun and shade.
    for x, y, reach in ((0.3, 0.66, 0.16), (0.66, 0.8, 0.22), (0.5, 0.95, 0.14)):
        shadow = paint.ellipse(s.size, (s.x(x - reach), s.y(y - reach * 0.12), s.width - s.x(x + reach), s.height - s.y(y + reach * 0.12)))
        paint.fill(s.image, paint.both(paint.blurred(shadow, s.y(0.03)), paint.rounded(s.size, 0, (0, horizon + 2, 0, 0))),
                   mix(INK, (40, 60, 100), 0.5), 0.16)
    s.mist(horizon + s.y(0.015), s.y(0.03), 0.4, lighter(sky, 0.4))
    # A line of trees along the far edge of the fields.
    crowns = [[paint.around((x, horizon - s.y(0.012)), s.y(0.014) * s.chance.uniform(0.8, 1.3), a) for a in range(0, 360, 30)]
              for x in (s.x(s.chance.uniform(0, 1)) for _ in range(40))]
    s.layer(crowns, mix(darker(green, 0.25), sky, 0.3))
    # Grass at the sides in front, the barn at the left and the windmill and silo at the right, behind fences.
    for edge in (-1, 1):
        bank = [(s.width / 2 + edge * s.width * 0.36, s.height + 2), (s.width / 2 + edge * s.width * 0.39, s.y(0.7)),
                (s.width / 2 + edge * s.width * 0.5, s.y(0.66)), (s.width / 2 + edge * s.width * 0.52, s.height + 2)]
        mask = s.layer([bank], lighter(green, 0.1), darker(green, 0.3), rim=lighter(green, 0.4), rim_width=2)
        s.shade(mask, edge, 0.2)
    # The banks' grass in tufts and clover, lit by the sun, with daisies through it.
    for left, right in ((0.0, 0.17), (0.83, 1.0)):
        _grass(s, s.x(left), s.x(right), s.y(0.78), s.y(0.05), darker(green, 0.15), lighter(green, 0.45), 60)
        _daisies(s, s.x(left), s.x(right), s.y(0.76), s.y(0.83), 12, s.y(0.007))
        _grass(s, s.x(left), s.x(right), s.y(0.86), s.y(0.06), darker(green, 0.25), lighter(green, 0.4), 70)
        _daisies(s, s.x(left), s.x(right), s.y(0.85), s.y(0.95), 14, s.y(0.01))
    _red_barn(s, -s.x(0.01), s.x(0.19), s.y(0.76), s.y(0.5), s.y(0.3), -1)
    _silo(s, s.x(0.975), s.y(0.74), s.y(0.36), s.x(0.028), -1)
    _windpump(s, s.x(0.885), s.y(0.76), s.y(0.44), -1)
    wood = (150, 104, 62)
    _rail_fence(s, -s.x(0.01), s.x(0.16), s.y(0.84), s.y(0.08), wood, lighter(wood, 0.5))
    _rail_fence(s, s.x(0.84), s.x(1.01), s.y(0.84), s.y(0.08), wood, lighter(wood, 0.5))
    for left, right in ((0.0, 0.2), (0.8, 1.0)):
        _grass(s, s.x(left), s.x(right), s.height + 4, s.y(0.08), darker(green, 0.2), lighter(green, 0.45), 70)


def _lighthouse(s, x, foot, tall, side, cottage=None):
    """A lighthouse on its rock: a tapering round tower banded red and white, lit down its sunward `side` as a column
    is, a gallery with its rail under the lantern's glowing glass, a red dome with its vane, and the keeper's cottage
    at its foot, on its `cottage` side (away from the sun, unless given)."""
    half_foot, half_top = tall * 0.11, tall * 0.075
    top = foot - tall * 0.78
    tower = paint.polygon(s.size, [(x - half_foot, foot), (x - half_top, top), (x + half_top, top), (x + half_foot, foot)])
    paint.fill(s.image, tower, (246, 244, 238))
    bands = [[(x - half_foot - 2, foot - tall * (u + 0.1)), (x + half_foot + 2, foot - tall * (u + 0.1)),
              (x + half_foot + 2, foot - tall * u), (x - half_foot - 2, foot - tall * u)] for u in (0.08, 0.34, 0.6)]
    paint.fill(s.image, paint.both(tower, paint.polygon(s.size, *bands)), (206, 40, 44))
    # Round: light down the sunward side, shade down the other, as on a column.
    across = paint.Image.linear_gradient("L").rotate(90 if side > 0 else -90).resize((round(2 * half_foot), 4))
    shade = paint.Image.new("L", s.size)
    shade.paste(across.resize((round(2 * half_foot), round(tall))), (round(x - half_foot), round(foot - tall)))
    paint.fill(s.image, paint.both(tower, shade), INK, 0.45)
    paint.fill(s.image, paint.both(tower, paint.stroke(s.size, half_top * 0.45, [(x + side * half_foot * 0.45, foot),
                                                                               (x + side * half_top * 0.45, top)])), WHITE, 0.35)
    # The gallery, its rail, the lantern and the dome.
    gallery = paint.polygon(s.size, [(x - half_top * 1.5, top), (x + half_top * 1.5, top), (x + half_top * 1.3, top + tall * 0.03),
                                     (x - half_top * 1.3, top + tall * 0.03)])
    paint.fill(s.image, gallery, (40, 40, 52))
    rail = [[(x - half_top * 1.45, top), (x - half_top * 1.45, top - tall * 0.04), (x + half_top * 1.45, top - tall * 0.04),
             (x + half_top * 1.45, top)]] + [[(x + half_top * k * 0.48, top), (x + half_top * k * 0.48, top - tall * 0.04)]
                                             for k in range(-3, 4)]
    paint.fill(s.image, paint.stroke(s.size, 1.5, *rail), (40, 40, 52))
    glass_top = top - tall * 0.12
    lantern = paint.polygon(s.size, [(x - half_top * 0.8, top - tall * 0.005), (x - half_top * 0.8, glass_top),
                                     (x + half_top * 0.8, glass_top), (x + half_top * 0.8, top - tall * 0.005)])
    paint.fill(s.image, lantern, paint.gradient(s.size, (255, 250, 210), (255, 214, 110)))
    paint.fill(s.image, paint.both(lantern, paint.stroke(s.size, 1.5, *[[(x + half_top * k * 0.4, top), (x + half_top * k * 0.4, glass_top)]
                                                                       for k in (-1, 0, 1)])), (60, 60, 70), 0.8)
    s.light(x, (top + glass_top) / 2, tall * 0.3, (255, 240, 170), 0.5)
    dome = [paint.around((x, glass_top), half_top * 0.95, a) for a in range(-90, 91, 15)]
    paint.fill(s.image, paint.polygon(s.size, dome), paint.gradient(s.size, (236, 80, 70), (150, 24, 30)))
    paint.fill(s.image, paint.stroke(s.size, 1.5, [(x, glass_top - half_top * 0.9), (x, glass_top - half_top * 1.8)]), (40, 40, 52))
    # The keeper's cottage beside it, white under a red roof.
    cx, width = x + (cottage or -side) * half_foot * 2.3, tall * 0.2
    wall = paint.polygon(s.size, [(cx - width / 2, foot + 2), (cx - width / 2, foot - tall * 0.1), (cx + width / 2, foot - tall * 0.1),
                                  (cx + width / 2, foot + 2)])
    paint.fill(s.image, wall, (238, 234, 224))
    paint.fill(s.image, paint.both(wall, _across(-side, s.size)), INK, 0.3)
    roof = paint.polygon(s.size, [(cx - width * 0.6, foot - tall * 0.09), (cx, foot - tall * 0.17), (cx + width * 0.6, foot - tall * 0.09)])
    paint.fill(s.image, roof, paint.gradient(s.size, (214, 70, 60), (140, 34, 34)))
    for k in (-0.22, 0.22):
        paint.fill(s.image, paint.polygon(s.size, [(cx + width * k - 4, foot - tall * 0.07), (cx + width * k + 4, foot - tall * 0.07),
                                                   (cx + width * k + 4, foot - tall * 0.035), (cx + width * k - 4, foot - tall * 0.035)]),
                   (70, 110, 150))


def _sea_rock(s, points, stone, lit, side, foot=None):
    """A rock of the shore with form: its body built of broken blocks in rows, each lit along its top and on the
    sun's `side`, darkening to its foot, with dark crevices between them. Blocks are laid down to `foot`, the
    picture's foot unless what stands below that is hidden."""
    mask = s.layer([points], stone, darker(stone, 0.5))
    left, right = min(x for x, _ in points), max(x for x, _ in points)
    top = min(y for _, y in points)
    foot = s.height if foot is None else foot
    rows = 4
    for row in range(rows):
        y = top + (foot - top) * (row + 0.4) / rows
        height = (foot - top) / rows * 1.15
        width = height * s.chance.uniform(1.2, 1.8)
        x = left - s.chance.uniform(0, width / 2)
        while x < right:
            reach = width * s.chance.uniform(0.8, 1.2)
            centre = (x + reach / 2, y + s.chance.uniform(-height * 0.15, height * 0.15))
            corners = [(centre[0] + reach / 2 * math.cos(math.radians(a)) * s.chance.uniform(0.8, 1.05),
                        centre[1] + height / 2 * math.sin(math.radians(a)) * s.chance.uniform(0.75, 1.05)) for a in range(0, 360, 52)]
            block = paint.both(mask, paint.polygon(s.size, corners))
            if paint.bounds(block):
                tone = mix(stone, lit, s.chance.uniform(0.1, 0.4))
                paint.fill(s.image, block, tone)
                paint.fill(s.image, paint.blurred(paint.without(block, paint.shifted(block, 0, -height * 0.4)), 4), INK, 0.4)
                paint.fill(s.image, paint.without(block, paint.shifted(block, 0, 4)), lighter(lit, 0.2), 0.6)
                paint.fill(s.image, paint.without(block, paint.shifted(block, -side * 4, 0)), lit, 0.5)
                paint.fill(s.image, paint.both(mask, paint.stroke(s.size, 2, corners + corners[:1])), darker(stone, 0.6), 0.6)
            x += reach * s.chance.uniform(0.85, 1.0)
    s.shade(mask, -side, 0.3)
    return mask


def _headland(s):
    """A sunlit sea with a lighthouse on its headland: a blue sky with fair-weather clouds and the sun high at the
    right, over the headland, its light scattered over the water in glints; the sea teal in the shallows and deep blue further out, its waves
    in rows that grow towards the front, each crest lit and its trough shaded, a far island in the haze and gulls;
    at the right a cliff of rock in lit blocks under the striped lighthouse and its cottage, at the left sea stacks,
    and white water breaking at the foot of both."""
    sky = mix(s.palette.light, (90, 170, 240), 0.75)
    # The sun stands beside the widest window's frame, out past a window of 1024's edge, which showed a sliver of it, and
    # at the right, over the headland: at the left the panel of a running tournament hid half of it.
    sun = (s.x(0.935), s.y(0.17))
    s.fair_sky(sky, sun, s.height * 0.05, 16, ((0.3, 0.1, 0.7), (0.52, 0.2, 0.6), (0.72, 0.09, 0.9)))
    horizon = s.y(0.55)
    # The far island in the haze, and the sea to the front.
    island = [(s.x(0.58), horizon + 1)] + [(s.x(0.66) + s.x(0.08) * math.cos(math.radians(a)),
                                            horizon - s.y(0.035) * math.sin(math.radians(a)) ** 0.7) for a in range(180, -1, -15)]
    s.layer([island], mix(s.palette.mid, sky, 0.55))
    deep, shallow = mix(s.palette.mid, (24, 96, 150), 0.5), mix(s.palette.mid, (40, 190, 196), 0.6)
    water = [(0, horizon), (s.width, horizon), (s.width, s.height), (0, s.height)]
    s.layer([water], lighter(mix(shallow, sky, 0.5), 0.2), darker(deep, 0.2))
    s.mist(horizon + s.y(0.01), s.y(0.025), 0.45, lighter(sky, 0.5))
    # Rows of waves: each a long low swell, shaded below its crest and lit along it, larger with nearness.
    troughs, crests = [], []
    for row in range(16):
        u = (row + 1) / 16
        y = horizon + (s.height - horizon) * u ** 1.5
        length, rise = s.x(0.03 + 0.09 * u), s.y(0.004 + 0.014 * u)
        x = -s.chance.uniform(0, length)
        while x < s.width:
            x0, x1 = x, x + length * s.chance.uniform(0.6, 1.1)
            if s.beside_reels(x0, x1):
                arc = [(x0 + (x1 - x0) * t, y - rise * math.sin(math.pi * t)) for t in (k / 8 for k in range(9))]
                crests.append(arc)
                troughs.append(arc + [(x1, y + rise * 0.6), (x0, y + rise * 0.6)])
            x = x1 + length * s.chance.uniform(0.1, 0.5)
    paint.fill(s.image, paint.polygon(s.size, *troughs), darker(deep, 0.2), 0.35)
    paint.fill(s.image, paint.stroke(s.size, 1.6, *crests), lighter(shallow, 0.55), 0.7)
    # The high sun's glints, scattered over the open water beside the reels at the left, between the stacks: its road,
    # straight under it, lies behind the headland's cliff. They grow towards the front, and thicken towards the sun's
    # side, where the water catches more of its light.
    glints = []
    for _ in range(120):
        u = s.chance.uniform(0, 1) ** 1.3
        y = horizon + (s.height - horizon) * u
        gx = s.x(0.22) * s.chance.uniform(0, 1) ** 0.6
        length = s.x(0.003 + 0.01 * u) * s.chance.uniform(0.5, 1.2)
        glints.append([(gx - length, y), (gx + length, y), (gx + length * 0.6, y + 1 + u * 2),
                       (gx - length * 0.6, y + 1 + u * 2)])
    paint.fill(s.image, paint.polygon(s.size, *glints), (255, 252, 230), 0.7)
    # Gulls.
    wings = []
    for x, y, span in ((0.2, 0.3, 0.012), (0.24, 0.26, 0.009), (0.78, 0.34, 0.011), (0.72, 0.3, 0.008)):
        x, y, span = s.x(x), s.y(y), s.y(span)
        wings.append([(x - span, y - span * 0.4), (x - span * 0.4, y - span * 0.55), (x, y), (x + span * 0.4, y - span * 0.55),
                      (x + span, y - span * 0.4)])
    paint.fill(s.image, paint.stroke(s.size, 2, *wings), (250, 250, 255), 0.9)
    # The headland at the right, the lighthouse on it, lit from the sun's side; sea stacks at the left; white water at
    # the foot of both.
    stone, lit = mix(s.palette.dark, (132, 120, 108), 0.75), mix(s.palette.light, (246, 222, 186), 0.7)
    # The lighthouse stands close to the frame's side, where a narrower window still shows it.
    cliff = [(s.x(1.02), s.height + 2), (s.x(1.02), s.y(0.42)), (s.x(0.96), s.y(0.4)), (s.x(0.9), s.y(0.41)),
             (s.x(0.84), s.y(0.43)), (s.x(0.82), s.y(0.5)), (s.x(0.8), s.y(0.6)), (s.x(0.79), s.y(0.7)),
             (s.x(0.76), s.y(0.8)), (s.x(0.73), s.height + 2)]
    _sea_rock(s, cliff, stone, lit, 1)
    # Its cottage stands on the headland's seaward side, clear of the frame.
    _lighthouse(s, s.x(0.848), s.y(0.42), s.y(0.36), 1, 1)
    stacks = [[(s.x(0.16), s.height + 2), (s.x(0.14), s.y(0.66)), (s.x(0.1), s.y(0.6)), (s.x(0.07), s.y(0.62)),
               (s.x(0.04), s.y(0.52)), (s.x(0.0), s.y(0.5)), (s.x(-0.02), s.height + 2)],
              [(s.x(0.2), s.height + 2), (s.x(0.19), s.y(0.8)), (s.x(0.165), s.y(0.76)), (s.x(0.14), s.y(0.8)),
               (s.x(0.13), s.height + 2)]]
    for stack in stacks:
        _sea_rock(s, stack, stone, lit, 1)
    # White water where the swell breaks along the rocks' seaward edges, and spray thrown up over it.
    streaks, spray = [], []
    for outline, edge in ((cliff, -1), *((stack, 1) for stack in stacks)):
        front = [(x, y) for x, y in outline if y < s.height]
        for (ax, ay), (bx, by) in zip(front, front[1:]):
            if min(ay, by) < horizon + s.y(0.04):
                continue
            for _ in range(max(2, round(abs(by - ay) / s.y(0.04)))):
                t = s.chance.uniform(0, 1)
                fx, fy, length = ax + (bx - ax) * t, ay + (by - ay) * t, s.x(s.chance.uniform(0.025, 0.05))
                start = fx - edge * s.x(0.01)
                streaks.append([(start + edge * length * u, fy + s.y(0.01) * u - s.y(0.005) * math.sin(math.pi * u * 2))
                                for u in (k / 6 for k in range(7))])
                for _ in range(4):
                    px, py, r = fx + edge * s.chance.uniform(0, length), fy - s.y(s.chance.uniform(0.0, 0.04)), s.chance.uniform(1.5, 4)
                    spray.append([paint.around((px, py), r, a) for a in range(0, 360, 45)])
    paint.fill(s.image, paint.blurred(paint.stroke(s.size, 9, *streaks), 5), WHITE, 0.5)
    paint.fill(s.image, paint.stroke(s.size, 2.5, *streaks), WHITE, 0.8)
    paint.fill(s.image, paint.blurred(paint.polygon(s.size, *spray), 1), WHITE, 0.7)

def _stone_wall(s, points, stone, lit, width):
    """A dry-stone wall along a line across the fields: a band of stones under a cap of lit ones, a gap of shade
    between each, that thins into the distance with the line it follows."""
    paint.fill(s.image, paint.stroke(s.size, width, points), darker(stone, 0.3))
    paint.fill(s.image, paint.stroke(s.size, width * 0.5, [(x, y - width * 0.3) for x, y in points]), lit, 0.7)
    gaps = [[(x, y - width * 0.55), (x, y + width * 0.55)] for x, y in points[::2]]
    paint.fill(s.image, paint.stroke(s.size, max(1, width * 0.22), *gaps), darker(stone, 0.55), 0.7)


def _hedgerow(s, points, size, leaf, lit):
    """A hedge of thorn along a field's edge, a chain of round bushes lit on their tops."""
    bushes = [[paint.around((x, y - size * 0.6), size * s.chance.uniform(0.8, 1.2), a) for a in range(0, 360, 30)]
              for x, y in points]
    mask = s.layer(bushes, leaf, darker(leaf, 0.35))
    paint.fill(s.image, paint.both(mask, paint.without(mask, paint.shifted(mask, 0, max(2, size * 0.4)))), lit, 0.45)


def _sheep(s, x, y, size, side):
    """A sheep grazing far off: a fleece of cream puffs, lit on top, and a dark face bent to the grass."""
    wool = (244, 240, 228)
    puffs = [[paint.around((x + size * dx, y - size * dy), size * r, a) for a in range(0, 360, 30)]
             for dx, dy, r in ((-0.35, 0.5, 0.35), (0.0, 0.6, 0.4), (0.35, 0.5, 0.35), (0.0, 0.35, 0.4))]
    legs = [[(x + size * dx, y - size * 0.2), (x + size * dx, y)] for dx in (-0.3, -0.1, 0.15, 0.35)]
    paint.fill(s.image, paint.stroke(s.size, max(1.5, size * 0.1), *legs), (50, 44, 44))
    mask = s.layer(puffs, wool, darker(wool, 0.25))
    paint.fill(s.image, paint.both(mask, _across(side, s.size)), INK, 0.15)
    head = [paint.around((x + side * size * 0.62, y - size * 0.28), size * 0.2, a) for a in range(0, 360, 30)]
    s.layer([head], (60, 52, 52), (34, 30, 30))


def _pot_of_gold(s, x, ground, wide):
    """A black iron pot on three feet at the rainbow's end, heaped over its rim with gold coins that catch the light."""
    iron, gold = (44, 42, 48), (250, 196, 60)
    top = ground - wide * 0.62
    belly = [paint.around((x, ground - wide * 0.34), wide * 0.5, angle) for angle in range(70, 291, 10)]
    mask = s.layer([belly], lighter(iron, 0.3), darker(iron, 0.4))
    paint.fill(s.image, paint.both(mask, _across(1, s.size)), INK, 0.3)
    paint.fill(s.image, paint.blurred(paint.polygon(s.size, [paint.around((x - wide * 0.2, ground - wide * 0.45),
                                                                           wide * 0.12, a) for a in range(0, 360, 30)]),
                                      wide * 0.05), WHITE, 0.35)
    coins = [(x + wide * dx, top - wide * dy, wide * 0.15) for dx, dy in
             ((-0.36, -0.02), (-0.12, 0.02), (0.12, 0.0), (0.36, -0.03), (-0.24, 0.16), (0.0, 0.2), (0.24, 0.15),
              (-0.1, 0.33), (0.12, 0.32))]
    s.layer([[paint.around((cx, cy), r, a) for a in range(0, 360, 20)] for cx, cy, r in coins],
            lighter(gold, 0.3), darker(gold, 0.3), rim=lighter(gold, 0.7), rim_width=2)
    paint.fill(s.image, paint.stroke(s.size, max(1.5, wide * 0.03),
                                     *[[paint.around((cx, cy), r * 0.6, a) for a in range(200, 341, 20)]
                                       for cx, cy, r in coins]), darker(gold, 0.45), 0.5)
    rim = [(x - wide * 0.52, top + wide * 0.06), (x + wide * 0.52, top + wide * 0.06)]
    paint.fill(s.image, paint.stroke(s.size, wide * 0.1, rim), lighter(iron, 0.2))
    paint.fill(s.image, paint.stroke(s.size, wide * 0.03, [(a, b - wide * 0.03) for a, b in rim]), (150, 150, 160), 0.7)
    s.light(x, top - wide * 0.1, wide * 1.1, gold, 0.35)


def _clover(s, left, right, ground, size, leaf, lit, count):
    """Shamrocks in the grass: three round leaves about a point, the near leaf lit."""
    leaves, shine = [], []
    for _ in range(count):
        x, y = s.chance.uniform(left, right), ground - s.chance.uniform(0, size * 3)
        r = size * s.chance.uniform(0.7, 1.1)
        for angle in (-90, 30, 150):
            cx, cy = paint.around((x, y), r * 0.9, angle)
            leaves.append([paint.around((cx, cy), r, a) for a in range(0, 360, 30)])
            shine.append([paint.around((cx - r * 0.25, cy - r * 0.3), r * 0.45, a) for a in range(0, 360, 45)])
    paint.fill(s.image, paint.polygon(s.size, *leaves), leaf)
    paint.fill(s.image, paint.polygon(s.size, *shine), lit, 0.5)


WOODS_PATH = 84  # What shows of the path between the cottage's door and the bar along the window's foot.
# How far inside its piece a cottage at the window's right edge keeps the end of its thatch, which hangs over the
# gable by about a sixth of its width, so that the window's edge comes no nearer its roof than a hand's breadth.
COTTAGE_CLEAR = 14


def _edge_cottage_x(s, wide):
    """Where a cottage `wide` stands in its piece at the window's right edge, its side wall running back to the left."""
    return s.width - COTTAGE_CLEAR - wide * 0.65


def _woods_cottage(s):
    """Grandmother's cottage at the end of the path through the wood, its gable to the path and its side wall
    running back behind the reels, and the path of packed earth winding in to its door from the front. Its gable end
    is narrow enough to stand whole beside the frame's post on a 4:3 window, where only its side wall goes behind."""
    wide = 54
    x, ground = _edge_cottage_x(s, wide), s.height - WOODS_PATH
    green, gold = (72, 132, 62), (255, 214, 130)
    haze, earth = lighter(mix(green, gold, 0.6), 0.35), (186, 140, 92)
    # It bends once to the right and back as it comes nearer, widening towards the eye.
    steps = [step / 12 for step in range(13)]
    middle = [(x + wide * (0.3 * math.sin(math.pi * t) - 0.35 * t * t), ground + t * WOODS_PATH) for t in steps]
    half = [wide * (0.07 + 0.45 * t) for t in steps]
    path = [(mx - h, my) for (mx, my), h in zip(middle, half)] + [(mx + h, my) for (mx, my), h in reversed(list(zip(middle, half)))]
    paint.fill(s.image, paint.blurred(paint.polygon(s.size, path), 1.5), s.gradient(mix(earth, haze, 0.5), earth, darker(earth, 0.25)))
    _cottage(s, x, ground, wide, -1)


# The size of the temple's pinnacle at the window's edge, whose foot lies under the bar, and the height in it of the
# temple's steps, which stand where the crag's top lies in the picture, at 0.3 of its height.
SUMMIT_TEMPLE, SUMMIT_GROUND = (150, 560), 108


def _summit_temple(s):
    """The highest crag's pinnacle and the small white temple on its top, shining from within, where the storm's
    bolt strikes beside it: the same rock in lit blocks as the crag it rises from."""
    gold, flash = (255, 210, 120), (200, 218, 255)
    stone, lit = (80, 84, 124), mix(flash, gold, 0.35)
    ground = SUMMIT_GROUND
    pinnacle = [(-2, s.height), (-2, ground + 40), (s.width * 0.2, ground + 6), (s.width * 0.5, ground),
                (s.width * 0.8, ground + 8), (s.width - 2, ground + 40), (s.width * 0.88, ground + 150),
                (s.width * 0.95, ground + 270), (s.width * 0.78, ground + 380), (s.width * 0.7, s.height)]
    _sea_rock(s, pinnacle, stone, lit, 1)
    _temple_front(s, s.width * 0.5, ground + 2, s.width * 0.8, (240, 238, 230), (150, 150, 178), lighter(gold, 0.2))


# How high the glen's cottage stands above the window's foot: on the crest of a knoll of the second field, whose
# slope runs down to the nearest field in front of it.
GLEN_COTTAGE = 238


def _glen_cottage(s):
    """The glen's white cottage under its thatch on a knoll of the fields, its gable to the eye and its side wall
    running back behind the reels, smoke from its chimney; a hedge along the knoll's foot and the nearest field's
    grass and shamrocks before it, in the greens of the fields round it."""
    wide = 66
    x, ground = _edge_cottage_x(s, wide), s.height - GLEN_COTTAGE
    green, sky = (62, 150, 70), mix(s.palette.light, (136, 164, 196), 0.85)
    haze, lit = lighter(mix(green, sky, 0.6), 0.15), lighter(mix(green, (255, 240, 170), 0.45), 0.3)
    # The knoll rises from the near field at the left to the cottage's crest and runs on flat to the edge.
    knoll = mix(mix(green, haze, 0.55), lighter(green, 0.05), 0.45)
    crest = [(-2, ground + 120), (s.width * 0.12, ground + 60), (s.width * 0.3, ground + 22), (x - wide * 0.5, ground + 4),
             (x, ground + 1), (s.width + 2, ground - 2)]
    mask = s.layer([crest + [(s.width + 2, s.height + 2), (-2, s.height + 2)]], lighter(knoll, 0.08), darker(knoll, 0.3),
                   rim=lighter(mix(knoll, lit, 0.6), 0.2), rim_width=2)
    s.shade(mask, -1, 0.16)
    _cottage(s, x, ground, wide, -1)
    hedge = [(s.width * u, ground + 40 + 26 * (1 - u)) for u in (0.08, 0.2, 0.34, 0.48, 0.62, 0.76, 0.9, 1.02)]
    _hedgerow(s, hedge, 9, darker(green, 0.3), lit)
    # The nearest field, as the picture's own at the window's foot.
    near = lighter(green, 0.05)
    field = [(-2, s.height - 94), (s.width * 0.4, s.height - 104), (s.width + 2, s.height - 110),
             (s.width + 2, s.height + 2), (-2, s.height + 2)]
    mask = s.layer([field], lighter(near, 0.08), darker(near, 0.3), rim=lighter(mix(near, lit, 0.6), 0.2), rim_width=4)
    s.shade(mask, -1, 0.28)
    _grass(s, 0, s.width, s.height + 4, 38, darker(green, 0.3), lit, 14)
    _clover(s, 0, s.width, s.height - 8, 9, lighter(green, 0.1), lit, 5)


# How high the cottage behind its fence stands above the window's foot in the beanstalk's country, and the fence.
HEIGHTS_COTTAGE, HEIGHTS_FENCE = 138, 77


def _heights_cottage(s):
    """The cottage of the beanstalk's country near at hand, its gable to the eye and its side wall running back
    behind the reels, on the nearest field behind the split-rail fence that runs along the picture, and the grass
    before it."""
    wide = 66
    x, ground = _edge_cottage_x(s, wide), s.height - HEIGHTS_COTTAGE
    green = (84, 160, 70)
    lit = lighter(mix(green, (255, 240, 170), 0.45), 0.3)
    # The field it stands on, rising from the picture's own at the left.
    rise = [(-2, ground + 40), (s.width * 0.25, ground + 16), (x - wide * 0.4, ground + 3), (x, ground + 1),
            (s.width + 2, ground - 1), (s.width + 2, s.height + 2), (-2, s.height + 2)]
    mask = s.layer([rise], lighter(green, 0.08), darker(green, 0.3), rim=lighter(mix(green, lit, 0.6), 0.2), rim_width=3)
    s.shade(mask, 1, 0.22)
    _cottage(s, x, ground, wide, -1)
    # The fence's rails meet the picture's fence at the piece's side.
    _rail_fence(s, -4, s.width + 4, s.height - HEIGHTS_FENCE, SCREEN[1] * 0.05, (150, 110, 70), (210, 176, 130))
    _grass(s, 0, s.width, s.height + 4, SCREEN[1] * 0.06, darker(green, 0.3), lit, 14)


# The city's piece at the window's left edge: its moon in the top corner that the frame and the bar above it leave
# at any width, and under it the landmark, down to the far towers' foot.
CITY_PIECE, CITY_TOP = (124, 493), 45


def _city_moon(s, dress):
    """The city's full moon, its halo fading out inside the piece so that no edge of it shows against the sky, over
    the city's landmark, lit from the moon and rising out of the far towers' haze."""
    if dress.hour == "dusk":
        _hour(s, dress)
    _moon(s, s.width / 2, 62, 25, lighter(s.palette.light, 0.7), halo=2.4)
    cx, ground = s.width / 2 - OUTWARD, s.height - 10
    color = lighter(mix(s.palette.mid, darker(s.palette.dark, 0.4), 0.5), 0.1)
    shapes, lights, strokes = [], [], []
    if dress.landmark == "wheel":
        hub, radius = (cx, ground - 172), 48
        strokes += [[paint.around(hub, radius, a) for a in range(0, 361, 10)]]
        strokes += [[hub, paint.around(hub, radius, a)] for a in range(0, 360, 30)]
        shapes += [[(hub[0] - 4, hub[1]), (hub[0] - 30, ground), (hub[0] - 24, ground), (hub[0], hub[1] + 8)],
                   [(hub[0] + 4, hub[1]), (hub[0] + 30, ground), (hub[0] + 24, ground), (hub[0], hub[1] + 8)]]
        lights += [paint.around(hub, radius, a) for a in range(15, 360, 30)]
    elif dress.landmark == "clock":
        shapes += [[(cx - 18, ground), (cx - 18, ground - 220), (cx + 18, ground - 220), (cx + 18, ground)],
                   [(cx - 22, ground - 220), (cx, ground - 290), (cx + 22, ground - 220)]]
        lights += [(cx, ground - 190)]
    elif dress.landmark == "dome":
        shapes += [[(cx - 46, ground), (cx - 46, ground - 110), (cx + 46, ground - 110), (cx + 46, ground)],
                   [(cx - 30, ground - 110), (cx - 30, ground - 140), (cx + 30, ground - 140), (cx + 30, ground - 110)],
                   [paint.around((cx, ground - 140), 30, a) for a in range(-90, 91, 10)],
                   [(cx - 4, ground - 168), (cx - 4, ground - 190), (cx + 4, ground - 190), (cx + 4, ground - 168)]]
        lights += [(cx + dx, ground - dy) for dx in range(-36, 37, 12) for dy in (40, 80)]
    else:
        shapes += [[(cx - 20, ground), (cx - 3, ground - 300), (cx + 3, ground - 300), (cx + 20, ground)],
                   [(cx - 3, ground - 300), (cx, ground - 340), (cx + 3, ground - 300)],
                   [paint.around((cx, ground - 200), 16, a) for a in range(90, 271, 15)] + [(cx - 16, ground - 206), (cx + 16, ground - 206)]]
        lights += [(cx, ground - 340), (cx - 8, ground - 208), (cx + 8, ground - 208)]
    mask = s.layer(shapes, lighter(color, 0.1), darker(color, 0.3), rim=lighter(mix(color, s.glow, 0.5), 0.3), rim_width=2)
    if strokes:
        paint.fill(s.image, paint.stroke(s.size, 3, *strokes), lighter(color, 0.15))
    s.shade(mask, -1, 0.25)
    glow = lighter(mix(s.glow, (255, 220, 140), 0.5), 0.3)
    for x, y in lights:
        if dress.landmark == "clock":
            s.disc(x, y, 15, lighter(glow, 0.2), 1.4)
            paint.fill(s.image, paint.stroke(s.size, 2, [(x, y - 11), (x, y), (x + 7, y + 3)]), INK, 0.8)
        else:
            s.light(x, y, 9, glow, 0.8)
            s.disc(x, y, 2.5, glow, 1.2)
    s.mist(ground, 12, 0.35 if dress.hour != "fog" else 0.4)


def _cheshire_grin(s):
    """The Cheshire cat's grin, which hangs at the window's right edge where a moon would: a crescent of a smile full of
    teeth and two gold eyes slit above it, and nothing of the cat besides; its glow fades out inside the piece."""
    cream, rose, gold = (250, 244, 230), mix(s.palette.light, (255, 190, 210), 0.5), (250, 226, 120)
    grin, unit = (s.width * 0.6, s.height * 0.6), s.width * 0.17
    s.light(*grin, s.width * 0.5, lighter(gold, 0.3), 0.3)
    smile = ([paint.around((grin[0], grin[1] - unit * 0.8), unit * 1.5, a) for a in range(120, 241, 6)] +
             [paint.around((grin[0], grin[1] - unit * 1.5), unit * 1.6, a) for a in range(220, 139, -6)])
    s.layer([smile], cream, mix(cream, rose, 0.4))
    teeth = [[paint.around((grin[0], grin[1] - unit * 0.8), unit * 1.25, a), paint.around((grin[0], grin[1] - unit * 0.8), unit * 1.5, a)]
             for a in range(132, 231, 12)]
    paint.fill(s.image, paint.stroke(s.size, 1.5, *teeth), mix(cream, s.palette.dark, 0.5), 0.7)
    for dx in (-0.75, 0.75):
        eye = [paint.around((grin[0] + dx * unit, grin[1] - unit * 1.1), unit * 0.34, a) for a in range(0, 360, 15)]
        eye = [(px, grin[1] - unit * 1.1 + (py - grin[1] + unit * 1.1) * 0.62) for px, py in eye]
        s.layer([eye], gold, mix(gold, (120, 200, 60), 0.5))
        slit = [(grin[0] + dx * unit, grin[1] - unit * 1.3), (grin[0] + dx * unit + unit * 0.06, grin[1] - unit * 1.1),
                (grin[0] + dx * unit, grin[1] - unit * 0.9), (grin[0] + dx * unit - unit * 0.06, grin[1] - unit * 1.1)]
        s.layer([slit], INK)


# The Cheshire cat's grin at the tea party's right edge, clear of the frame's corner on a window of 1024.
CHESHIRE_GRIN = (124, 112)


# The piece of a scene that stands at the window's edge rather than in its picture, so that a narrow window, which
# shows the picture's middle, shows it too: its side, its size and where its foot stands, as a share of the scene's
# height from the top. Each keeps every colour it was painted in: a palette of 256 loses the red of the cottages'
# window boxes and lays their lamps' glow in rings. The wood's cottage's door stands on the far floor of the wood,
# at 0.8 of the height; the glen's and the heights' pieces run down under the bar along the window's foot.
_AT_EDGE = {"woods": ("right", (124, 230), 0.8 + WOODS_PATH / SCREEN[1], _woods_cottage),
            "summit": ("left", SUMMIT_TEMPLE, 0.3 + (SUMMIT_TEMPLE[1] - SUMMIT_GROUND) / SCREEN[1], _summit_temple),
            "glen": ("right", (124, GLEN_COTTAGE + 112), 1.0, _glen_cottage),
            "heights": ("right", (124, HEIGHTS_COTTAGE + 112), 1.0, _heights_cottage),
            "city": ("left", CITY_PIECE, (CITY_TOP + CITY_PIECE[1]) / SCREEN[1], _city_moon), "space": ("right", SPACE_PLANET, 0.22, _space_planet),
            "farm": ("right", FARM_SAUCER, 0.08 + FARM_SAUCER[1] / SCREEN[1], _farm_saucer),
            "bog": ("right", BOG_CRESCENT, 0.08 + BOG_CRESCENT[1] / SCREEN[1], _bog_crescent),
            "teaparty": ("right", CHESHIRE_GRIN, 0.42, _cheshire_grin),
            # The dress names the canyon's and the castle's side.
            "canyon": ("dress", CANYON_PIECE, (CANYON_TOP + CANYON_PIECE[1]) / SCREEN[1], _canyon_light),
            "castle": ("dress", CASTLE_PIECE, (CASTLE_TOP + CASTLE_PIECE[1]) / SCREEN[1], _castle_light)}
# The scenes' suns and moons beside the frame; the dress names the side, or that it hangs none.
for _kind in _SKY_LIGHTS:
    _AT_EDGE[_kind] = ("sky", SKY_PIECE, SKY_PIECE_TOP + SKY_PIECE[1] / SCREEN[1], functools.partial(_sky_piece, kind=_kind))
_AT_EDGE["sea"] = ("right", SEA_PIECE, 1.0, _sea_sun)
# Scenes whose piece at the window's edge stands far off, behind what the machine's family stands beside its frame.
_FAR_EDGES = ("canyon", "castle", "city")
# Scenes whose piece runs off the window's edge, flush with it: the sea's low sun and its road on the water, which
# lie behind all that stands at the shore.
_FLUSH_EDGES = ("sea",)
# The dress of each scene that machines may dress, where a row names none.
_DRESSES = {"canyon": Canyon(), "party": Party(), "castle": Castle(), "city": Skyline(), "festival": Festival(),
            "jungle": Jungle(), "dunes": Dunes(), "snow": Snowfield(), "peaks": Peaks(), "forest": Forest(), "deep": Deep(),
            "savanna": Savanna()}


# The hour that the free spins' evening look brings on, where a dress names one: a day turns to dusk, a dusk to night.
_LATER = {"dawn": "dusk", "noon": "dusk", "dusk": "night"}


def evening(dress):
    """The dress that a scene wears in the free spins' evening look (its palette's dusk): its hour turned later, where
    it names one, so that a noon's sky does not stay blue over the dusk."""
    hour = getattr(dress, "hour", None)
    return dress._replace(hour=_LATER[hour]) if hour in _LATER else dress


def at_edge(kind, dress=None):
    """The side ("left", "right", or "both", where the right one is the left one's mirror), size and foot of the
    scene's piece at the window's edge; None where the scene, in this dress of it, keeps all in its picture."""
    if kind not in _AT_EDGE:
        return None
    side, size, foot, _ = _AT_EDGE[kind]
    if side == "sky":
        light = _sky_light(kind, dress)
        if not light:
            return None
        side, size, foot = "right" if light.right else "left", light.piece, light.top + light.piece[1] / SCREEN[1]
    return (dress or _DRESSES[kind]).side if side == "dress" else side, size, foot


def edge_inset(kind, dress=None):
    """How far in from the window's edge the scene's piece there hangs: 2 points for a piece whose own edges fade out
    inside it; none for one whose light runs off the window's edge, which cuts it as it cuts the picture; a pair of
    curtains hangs a point past both edges, so that no sliver of the picture shows beside them."""
    side = at_edge(kind, dress)[0]
    if side == "both":
        return -1
    light = _sky_light(kind, dress) if _AT_EDGE[kind][0] == "sky" else None
    return 0 if kind in _FLUSH_EDGES or (light and light.edge) else 2


def grounded_edge_sides(kind):
    """The sides, -1 for the left and 1 for the right, at which the scene stands a piece of its own on the ground at the
    window's edge, as a cottage at the end of its path; none for a piece high in the sky, a pair of curtains or the
    light on the water."""
    edge = at_edge(kind)
    if not edge or edge[0] == "both" or edge[2] < 0.5 or kind in _FAR_EDGES or kind in _FLUSH_EDGES:
        return ()
    return (-1,) if edge[0] == "left" else (1,)


def edge_piece(width, height, palette, kind, seed="", dress=None):
    """The piece of a scene that stands at the window's edge, in the palette of its picture."""
    return (_far_piece if kind in _FAR_EDGES else _near_piece)(width, height, palette, kind, seed, dress)


@painter
def _near_piece(image, palette, kind, seed, dress):
    _dressed(_AT_EDGE[kind][3], kind, dress)(Scenery(image, palette, f"{kind}/edge/{seed}"))


@painter(colors=256, soft=True)
def _far_piece(image, palette, kind, seed, dress):
    """A piece far off, of the sky's and the haze's few colours, which a palette of 256 keeps; its light's halo is
    kept soft, which a plain palette lays in rings."""
    _dressed(_AT_EDGE[kind][3], kind, dress)(Scenery(image, palette, f"{kind}/edge/{seed}"))


def _dressed(painter, kind, dress):
    """A scene's painter, given its dress where machines dress it."""
    return functools.partial(painter, dress=dress or _DRESSES[kind]) if kind in _DRESSES else painter


def _glen(s):
    """A green glen of the west after the rain: a grey-blue sky heaped with clouds, emerald fields climbing away
    quilted by hedges and dry-stone walls with sheep grazing in them, a white cottage under its thatch at the right
    with smoke from its chimney, and near at hand shamrocks in the grass and, at the left, the rainbow's end coming
    down into a pot of gold."""
    green, sky = (62, 150, 70), mix(s.palette.light, (136, 164, 196), 0.85)
    # The sun stands beside the widest window's frame, clear of its post's lamp, and out past a window of 1024's edge,
    # which cut it.
    s.fair_sky(sky, (s.x(0.902), s.y(0.14)), s.height * 0.045, 10,
               ((0.14, 0.16, 1.0), (0.5, 0.1, 0.75), (0.72, 0.2, 0.9), (0.95, 0.36, 0.65)))
    stone, haze = (168, 164, 152), lighter(mix(green, sky, 0.6), 0.15)
    lit = lighter(mix(green, (255, 240, 170), 0.45), 0.3)
    for index, (base, amplitude, waves) in enumerate(((0.58, 0.04, 1.5), (0.66, 0.05, 2), (0.76, 0.05, 2.5), (0.88, 0.03, 2))):
        near = index / 3
        top = mix(mix(green, haze, 0.55), lighter(green, 0.05), near)
        outline = s.ridge(s.y(base), s.y(amplitude), waves)
        mask = s.layer([outline], lighter(top, 0.08), darker(top, 0.3), rim=lighter(mix(top, lit, 0.6), 0.2), rim_width=1 + index)
        s.shade(mask, -1, 0.1 + 0.06 * index)
        ridge = outline[:-2]
        if index < 3:
            # Fields quilted by hedges and walls on the slopes at the sides, which the reels leave.
            for halves in ((0.0, 0.25), (0.75, 1.0)):
                crest = [(x, y) for x, y in ridge if s.x(halves[0]) <= x <= s.x(halves[1])]
                line = [(x, y + s.y(0.03 + 0.01 * index)) for x, y in crest]
                # Every other field between the crest and the hedge lies in the sun.
                cut = len(crest) // 2
                for start, end in ((0, cut), (cut, len(crest)))[s.chance.randrange(2):][:1]:
                    field = crest[start:end] + line[start:end][::-1]
                    paint.fill(s.image, paint.polygon(s.size, field), lit, 0.22)
                hedge = mix(darker(green, 0.3), haze, 0.5 * (1 - near))
                _hedgerow(s, line, s.y(0.009 + 0.006 * index), hedge, mix(lit, haze, 0.4 * (1 - near)))
                wall = [(x, y + s.y(0.03)) for x, y in line]
                _stone_wall(s, wall, mix(stone, haze, 0.5 * (1 - near)), mix(WHITE, haze, 0.4 * (1 - near)), 2 + index * 2)
            for x in (0.04, 0.15, 0.86, 0.95):
                spot = s.x(x + s.chance.uniform(-0.02, 0.02))
                _sheep(s, spot, _ridge_height(ridge, spot) + s.y(0.045 + 0.01 * index), s.y(0.012 + 0.008 * index),
                       -1 if x < 0.5 else 1)
        if index == 0:
            s.mist(s.y(base + 0.03), s.y(0.05), 0.3, haze)
    # The cottage on its knoll stands at the window's right edge, apart from the picture (`_glen_cottage`).
    # The rainbow's end: its bands come down out of the sky into the pot at the left, fading as they rise.
    pot = (s.x(0.1), s.y(0.93))
    centre, radius = (pot[0] + s.x(0.42), pot[1]), s.x(0.42)
    reach = round(s.y(0.75))
    fade = paint.falloff((2 * reach, 2 * reach), 1.0).crop((round(reach - pot[0]), round(reach - pot[1]),
                                                             round(reach - pot[0]) + s.width, round(reach - pot[1]) + s.height))
    for index, color in enumerate(((232, 64, 60), (246, 150, 50), (250, 226, 80), (80, 190, 90), (70, 140, 230),
                                   (110, 80, 200))):
        band = [paint.around(centre, radius - (index - 2.5) * s.y(0.014), angle) for angle in range(-90, -44, 2)]
        mask = paint.both(paint.blurred(paint.stroke(s.size, s.y(0.015), band), s.y(0.003)), fade)
        paint.fill(s.image, mask, color, 0.75)
    # Hedges of thorn near at hand at the sides, and the nearest field's grass and shamrocks.
    leaf = darker(green, 0.25)
    for x, ground, tall in ((0.02, 1.02, 0.42), (0.985, 1.03, 0.4)):
        s.tree(s.x(x), s.y(ground), s.y(tall), leaf, lit, 1)
    for left, right in ((0.0, 0.24), (0.76, 1.0)):
        _grass(s, s.x(left), s.x(right), s.height + 4, s.y(0.05), darker(green, 0.3), lit, 40)
        _clover(s, s.x(left), s.x(right), s.y(0.99), s.y(0.012), lighter(green, 0.1), lit, 16)
    _pot_of_gold(s, *pot, s.x(0.07))


def _castle_on_cloud(s, x, y, wide, stone, haze):
    """The giant's castle on its cloud, far up and pale in the haze: towers under battlements, a keep between them,
    lit on the sun's side, on a heap of cloud whose underside is in shade."""
    towers = []
    for dx, tall, half in ((-0.36, 0.62, 0.1), (-0.14, 0.9, 0.13), (0.14, 0.78, 0.12), (0.38, 0.55, 0.09)):
        left, right, top = x + wide * (dx - half), x + wide * (dx + half), y - wide * tall
        merlons = []
        for step in range(4):
            a = left + (right - left) * step / 4
            merlons += [(a, top), (a, top - wide * 0.04), (a + (right - left) / 8, top - wide * 0.04), (a + (right - left) / 8, top)]
        towers.append([(left, y), *merlons, (right, top), (right, y)])
    keep = [(x - wide * 0.3, y), (x - wide * 0.3, y - wide * 0.4), (x + wide * 0.3, y - wide * 0.4), (x + wide * 0.3, y)]
    mask = s.layer([keep, *towers], lighter(mix(stone, haze, 0.4), 0.1), mix(stone, haze, 0.2))
    s.shade(mask, 1, 0.25)
    windows = [[(x + wide * dx - 2, y - wide * dy), (x + wide * dx + 2, y - wide * dy), (x + wide * dx + 2, y - wide * (dy - 0.06)),
                (x + wide * dx - 2, y - wide * (dy - 0.06))] for dx, dy in ((-0.14, 0.7), (0.14, 0.6), (-0.36, 0.45), (0.0, 0.3))]
    paint.fill(s.image, paint.polygon(s.size, *windows), darker(stone, 0.45), 0.8)
    s.heaped_clouds([(x / s.width + dx, (y + wide * dy) / s.height, scale) for dx, dy, scale in
                     ((-0.06, 0.04, 0.9), (0.0, 0.08, 1.1), (0.07, 0.05, 0.85))], haze)


def _beanstalk(s, x, side):
    """The beanstalk climbing out of the garden past the top of the picture: a stalk thick as a tree, twisting as it
    rises and lit along one edge, a thinner one winding round it, and broad leaves on curling stems."""
    green, dark = (70, 150, 56), (30, 82, 34)
    lit = lighter(mix(green, (255, 236, 150), 0.4), 0.3)

    def path(amplitude, turns, phase, width):
        return [(x + amplitude * math.sin(t / 40 * turns * 2 * math.pi + phase), s.height * (1.04 - 1.12 * t / 40), width * (1 - 0.5 * t / 40))
                for t in range(41)]

    for amplitude, turns, phase, width, shade in ((s.x(0.02), 1.3, 0.0, s.x(0.036), 0.0), (s.x(0.03), 2.2, 1.8, s.x(0.012), 0.2)):
        points = path(amplitude, turns, phase, width)
        for (x0, y0, w0), (x1, y1, _) in zip(points, points[1:]):
            paint.fill(s.image, paint.stroke(s.size, w0, [(x0, y0), (x1, y1)]), darker(green, shade))
        for (x0, y0, w0), (x1, y1, _) in zip(points, points[1:]):
            paint.fill(s.image, paint.stroke(s.size, w0 * 0.3, [(x0 + side * w0 * 0.25, y0), (x1 + side * w0 * 0.25, y1)]), lit, 0.55)
            paint.fill(s.image, paint.stroke(s.size, w0 * 0.25, [(x0 - side * w0 * 0.35, y0), (x1 - side * w0 * 0.35, y1)]), dark, 0.5)
    leaves, ribs = [], []
    for index, (px, py, width) in enumerate(path(s.x(0.02), 1.3, 0.0, s.x(0.036))[3:38:4]):
        flip = 1 if index % 2 else -1
        tip = (px + flip * s.x(0.075), py - s.y(0.05))
        base = (px + flip * width * 0.4, py)
        length = math.dist(base, tip)
        angle = math.degrees(math.atan2(tip[0] - base[0], base[1] - tip[1]))
        # A leaf is its midrib, with its blade swelling out to each side and narrowing to the tip.
        outline = [paint.around(base, length * t / 10, angle) for t in range(11)]
        left = [paint.around(point, length * 0.3 * math.sin(math.pi * t / 10), angle - 90) for t, point in enumerate(outline)]
        right = [paint.around(point, length * 0.3 * math.sin(math.pi * t / 10), angle + 90) for t, point in enumerate(outline)]
        leaves.append(left + right[::-1])
        ribs.append(outline)
    mask = s.layer(leaves, lighter(green, 0.1), darker(green, 0.3), rim=lit, rim_width=2)
    paint.fill(s.image, paint.both(mask, _across(-side, s.size)), INK, 0.2)
    paint.fill(s.image, paint.stroke(s.size, 2, *ribs), darker(green, 0.45), 0.7)


def _heights(s):
    """The beanstalk's country on a bright morning: a high blue sky of heaped clouds, the giant's grey castle on a
    cloud far up at the right, green farmland rolling away under it, and at the left the beanstalk climbing out of
    the garden past the top of the picture, broad leaves on its twisting stalk; a cottage and its fence near at hand
    at the right."""
    green, sky = (84, 160, 70), mix(s.palette.light, (110, 170, 240), 0.85)
    s.fair_sky(sky, (s.x(0.6), s.y(0.1)), s.height * 0.05, 12, ((0.2, 0.3, 0.8), (0.5, 0.16, 0.6), (0.97, 0.5, 0.7)))
    haze = lighter(mix(green, sky, 0.6), 0.2)
    _castle_on_cloud(s, s.x(0.87), s.y(0.28), s.x(0.12), (150, 150, 168), lighter(sky, 0.35))
    lit = lighter(mix(green, (255, 240, 170), 0.45), 0.3)
    for index, (base, amplitude, waves) in enumerate(((0.62, 0.03, 1.5), (0.72, 0.04, 2), (0.84, 0.04, 2.5))):
        top = mix(mix(green, haze, 0.5), green, index / 2)
        mask = s.layer([s.ridge(s.y(base), s.y(amplitude), waves)], lighter(top, 0.08), darker(top, 0.3),
                       rim=lighter(mix(top, lit, 0.6), 0.2), rim_width=1 + index)
        s.shade(mask, 1, 0.1 + 0.06 * index)
        if index == 0:
            s.mist(s.y(base + 0.03), s.y(0.05), 0.3, haze)
    # The cottage stands at the window's right edge, apart from the picture (`_heights_cottage`).
    _rail_fence(s, s.x(0.78), s.width + 4, s.y(0.9), s.y(0.05), (150, 110, 70), (210, 176, 130))
    _beanstalk(s, s.x(0.08), 1)
    for left, right in ((0.0, 0.24), (0.76, 1.0)):
        _grass(s, s.x(left), s.x(right), s.height + 4, s.y(0.06), darker(green, 0.3), lit, 40)


def _parlour(s):
    """A cosy parlour in the evening: striped wallpaper of rose and cream over a panelled wainscot, a fireplace at the
    left with its fire burning and a clock on the mantel, a window at the right between looped curtains on the moon,
    and near at hand on the boards a basket with a cushion and balls of yarn rolled out of it."""
    rose, cream = mix(s.palette.mid, (200, 110, 140), 0.6), mix(s.palette.light, (250, 230, 214), 0.7)
    wood = (120, 70, 44)
    s.fill_sky(darker(rose, 0.35), rose, lighter(rose, 0.1), rose)
    stripes = [[(x, 0), (x + s.x(0.018), 0), (x + s.x(0.018), s.y(0.66)), (x, s.y(0.66))]
               for x in (s.x(0.045) * n for n in range(24)) if s.beside_reels(x)]
    paint.fill(s.image, paint.polygon(s.size, *stripes), cream, 0.28)
    paint.fill(s.image, paint.polygon(s.size, *[[paint.around((x + s.x(0.031), y), s.y(0.006), a) for a in range(0, 360, 45)]
                                                 for x in (s.x(0.045) * n for n in range(24)) if s.beside_reels(x)
                                                 for y in (s.y(0.06) * k for k in range(1, 11))]), lighter(cream, 0.2), 0.35)
    # The wainscot: panels of wood under a rail, and the floor's boards.
    s.layer([[(0, s.y(0.66)), (s.width, s.y(0.66)), (s.width, s.height), (0, s.height)]], lighter(wood, 0.1), darker(wood, 0.4))
    paint.fill(s.image, paint.stroke(s.size, s.y(0.014), [(0, s.y(0.665)), (s.width, s.y(0.665))]), lighter(wood, 0.35))
    panels = [[(x, s.y(0.7)), (x + s.x(0.06), s.y(0.7)), (x + s.x(0.06), s.y(0.86)), (x, s.y(0.86))]
              for x in (s.x(0.012) + s.x(0.075) * n for n in range(14)) if s.beside_reels(x)]
    paint.fill(s.image, paint.without(paint.polygon(s.size, *panels), paint.shifted(paint.polygon(s.size, *panels), 2, 2)),
               lighter(wood, 0.4), 0.6)
    s.layer([[(0, s.y(0.9)), (s.width, s.y(0.9)), (s.width, s.height), (0, s.height)]], darker(wood, 0.1), darker(wood, 0.55))
    paint.fill(s.image, paint.stroke(s.size, 1.5, *[[(x, s.y(0.9)), (x - s.x(0.04), s.height)] for x in
                                                    (s.x(0.06) * n for n in range(25))]), darker(wood, 0.6), 0.6)
    # The fireplace at the left: a surround of marble, its mantel, the fire in its black mouth, a clock on the mantel.
    marble = (232, 224, 214)
    left, right, top = s.x(0.005), s.x(0.19), s.y(0.5)
    s.layer([[(left, top), (right, top), (right, s.y(0.9)), (left, s.y(0.9))]], marble, darker(marble, 0.25))
    s.layer([[(left - s.x(0.01), top - s.y(0.02)), (right + s.x(0.01), top - s.y(0.02)), (right + s.x(0.01), top + s.y(0.01)),
              (left - s.x(0.01), top + s.y(0.01))]], lighter(marble, 0.2), darker(marble, 0.2), rim=WHITE, rim_width=2)
    arch = ((left + right) / 2, s.y(0.64))
    mouth = [(left + s.x(0.03), s.y(0.9)), *[paint.around(arch, (right - left) / 2 - s.x(0.03), a) for a in range(-90, 91, 10)],
             (right - s.x(0.03), s.y(0.9))]
    s.layer([mouth], (30, 20, 18), (12, 8, 8))
    fire = ((left + right) / 2, s.y(0.85))
    s.light(*fire, s.y(0.3), (255, 150, 60), 0.7)
    for scale, color in ((1.0, (240, 90, 30)), (0.7, (255, 170, 50)), (0.4, (255, 236, 150))):
        flames = [[(fire[0] + dx * s.x(0.02) * scale - s.x(0.014) * scale, s.y(0.89)),
                   (fire[0] + dx * s.x(0.02) * scale, s.y(0.89) - s.y(0.14) * scale * (1 - abs(dx) * 0.4)),
                   (fire[0] + dx * s.x(0.02) * scale + s.x(0.014) * scale, s.y(0.89))] for dx in (-1.4, -0.5, 0.4, 1.3)]
        paint.fill(s.image, paint.blurred(paint.polygon(s.size, *flames), 2), color, 0.9)
    clock = ((left + right) / 2, top - s.y(0.07))
    s.layer([[paint.around(clock, s.y(0.05), a) for a in range(0, 360, 15)]], (200, 160, 70), (120, 90, 40), rim=(255, 230, 150), rim_width=2)
    s.layer([[paint.around(clock, s.y(0.038), a) for a in range(0, 360, 15)]], (250, 244, 230), (220, 210, 190))
    paint.fill(s.image, paint.stroke(s.size, 2, [clock, (clock[0], clock[1] - s.y(0.03))], [clock, (clock[0] + s.y(0.02), clock[1])]), INK)
    # The window at the right on the moonlit night, between looped curtains; behind a window it stands at the
    # window's right edge (`_parlour_window`), where a window of 1024 cut it at the picture's side.
    if not _hangs_at_edge(s):
        _moonlit_window(s, s.x(0.85), s.x(0.985), s.y(0.12), s.y(0.56), s.y(0.06), s.y(0.62), s.y(0.035), s.x(0.05), True, s.size)
    # The cat's basket on the boards at the right, a cushion in it and yarn rolled out over the floor.
    basket = (s.x(0.9), s.y(0.95))
    s.layer([[paint.around((basket[0], basket[1] - s.y(0.02)), s.x(0.07), a) for a in range(60, 301, 10)]], (200, 150, 80), (130, 90, 40))
    paint.fill(s.image, paint.stroke(s.size, 2, *[[paint.around((basket[0], basket[1] - s.y(0.02)), s.x(0.07) * r, a) for a in range(70, 291, 10)]
                                                   for r in (0.6, 0.8)]), (110, 76, 36), 0.7)
    s.layer([[(basket[0] - s.x(0.062), basket[1] - s.y(0.03)), *[paint.around((basket[0], basket[1] - s.y(0.03)), s.x(0.062), a)
                                                                    for a in range(-90, 91, 15)]]], (200, 70, 100), (130, 40, 70))
    for (x, y, r), color in (((0.78, 0.97, 0.022), (80, 140, 230)), ((0.82, 0.93, 0.016), (250, 200, 60)), ((0.22, 0.96, 0.02), (120, 200, 110))):
        ball = (s.x(x), s.y(y))
        s.layer([[paint.around(ball, s.y(r) * 1.6, a) for a in range(0, 360, 15)]], lighter(color, 0.2), darker(color, 0.35))
        paint.fill(s.image, paint.stroke(s.size, 1.5, *[[paint.around(ball, s.y(r) * 1.5, a + k * 40) for a in range(0, 181, 20)] for k in range(4)]),
                   darker(color, 0.45), 0.6)
    s.light(s.x(0.5), s.y(0.5), s.width * 0.5, lighter(cream, 0.2), 0.15)


def _moonlit_window(s, left, right, top, sill, hung, hem, moon, drape, bars, whole, over=0.6):
    """The parlour's window on the moonlit night, its glass `left` to `right` and `top` to its `sill`: a sash of small
    panes under a round head of fanned bars, in a moulded frame. Through it the town's roofs and chimneys stand dark
    under the stars, a lamp lit in a garret, and the full moon `moon` across over them in its halo. A sill of wood
    stands under it, a pot of geraniums on it, and a curtain `drape` wide at each side hangs by its rings from a brass
    rod at `hung` down to its `hem`, tied back at its waist with a tasselled cord, `over` of it over the frame. `bars` parts the
    panes in three columns, where a wide window's would stand too broad. Its frame and sill are drawn to the size of the
    `whole` picture that it hangs in."""
    cream, wood, gilt = mix(s.palette.light, (250, 230, 214), 0.7), (120, 70, 44), (236, 196, 96)
    width = right - left
    middle, spring = (left + right) / 2, top + width / 2
    head = [paint.around((middle, spring), width / 2, a) for a in range(-90, 91, 10)]
    glass = [(left, sill), *head, (right, sill)]
    # What is seen through the glass, on a canvas of the glass's own size.
    box = (math.floor(left), math.floor(top), math.ceil(right), math.ceil(sill))
    view = Scenery(paint.canvas(box[2] - box[0], box[3] - box[1]), s.palette, f"parlour/window/{box}")
    night = (24, 32, 84)
    view.fill_sky(darker(night, 0.45), night, mix(night, (96, 84, 150), 0.5), mix(night, (150, 110, 150), 0.6))
    view.dots(max(6, round(view.width * view.height / 900)), 0, view.height * 0.7, (255, 250, 230), (0.5, 1.4), (0.4, 0.95))
    _moon(view, view.width * (0.6 if bars else 0.55), spring - box[1] + (sill - spring) * 0.12, moon, (250, 240, 200),
          halo=3.4, inner=1.8)
    roofs, ground = [], view.height * 0.74
    x = -view.width * 0.05
    while x < view.width:
        wide = view.width * view.chance.uniform(0.28, 0.45)
        eaves, ridge = ground - view.height * view.chance.uniform(0.02, 0.06), view.chance.uniform(0.35, 0.6)
        roofs.append([(x, view.height), (x, eaves), (x + wide * ridge, eaves - wide * 0.42), (x + wide, eaves), (x + wide, view.height)])
        chimney = x + wide * view.chance.uniform(0.62, 0.8)
        stack = eaves - wide * 0.42 * (1 - (chimney - x - wide * ridge) / (wide * (1 - ridge))) - view.height * 0.04
        roofs.append([(chimney, eaves), (chimney, stack), (chimney + wide * 0.12, stack), (chimney + wide * 0.12, eaves)])
        x += wide * 0.92
    town = (34, 30, 60)
    view.layer(roofs, town, darker(town, 0.4), rim=(120, 124, 190), rim_width=1)
    # Lamps lit in two of the town's windows, each crossed by its bars.
    for share, low in ((0.28, 0.07), (0.74, 0.13)):
        lamp, half = (view.width * share, ground + view.height * low), view.width * 0.055
        view.light(*lamp, half * 4, (255, 190, 90), 0.5)
        pane = [(lamp[0] - half, lamp[1] - half * 1.3), (lamp[0] + half, lamp[1] - half * 1.3), (lamp[0] + half, lamp[1] + half * 1.3),
                (lamp[0] - half, lamp[1] + half * 1.3)]
        paint.fill(view.image, paint.polygon(view.size, pane), (255, 214, 120))
        paint.fill(view.image, paint.stroke(view.size, 1, [(lamp[0], lamp[1] - half * 1.3), (lamp[0], lamp[1] + half * 1.3)],
                                            [(lamp[0] - half, lamp[1]), (lamp[0] + half, lamp[1])]), town)
    # The old glass's sheen, two slanting streaks of the moon's light.
    paint.fill(view.image, paint.stroke(view.size, view.width * 0.06, *[[(view.width * a, view.height * 0.95), (view.width * (a + 0.5), view.height * 0.45)]
                                                                      for a in (0.05, 0.22)]), WHITE, 0.06)
    shape = paint.polygon(s.size, glass).crop(box)
    view.image.putalpha(ImageChops.multiply(view.image.getchannel("A"), shape))
    paint.place(s.image, view.image, ((box[0] + box[2]) / 2, (box[1] + box[3]) / 2))
    # The moulding round the glass, lit along its top, and a keystone at the crown of its head.
    frame, moulding = 0.005 * whole[0], 0.005 * whole[0]
    outline = [(left - moulding, sill), *[paint.around((middle, spring), width / 2 + moulding, a) for a in range(-90, 91, 10)],
               (right + moulding, sill)]
    ring = paint.without(paint.polygon(s.size, outline), paint.polygon(s.size, glass))
    paint.fill(s.image, ring, s.gradient(lighter(cream, 0.15), cream, darker(cream, 0.25)))
    paint.fill(s.image, paint.without(ring, paint.shifted(ring, 0, 2)), WHITE, 0.5)
    paint.inner_shadow(s.image, paint.polygon(s.size, glass), 3, 2, 0.5)
    key = [(middle - moulding * 0.8, top - moulding * 1.4), (middle + moulding * 0.8, top - moulding * 1.4),
           (middle + moulding * 0.5, top + moulding * 0.8), (middle - moulding * 0.5, top + moulding * 0.8)]
    s.layer([key], lighter(cream, 0.2), darker(cream, 0.2), rim=WHITE, rim_width=1)
    # The sash's glazing bars: columns of small panes under the head, whose bars fan out from its middle.
    columns = 3 if bars else 2
    rows = max(2, round((sill - spring) / (width / columns) / 2.2))
    sash = [[(left + width * k / columns, spring), (left + width * k / columns, sill)] for k in range(1, columns)]
    sash += [[(left, spring + (sill - spring) * k / rows), (right, spring + (sill - spring) * k / rows)] for k in range(rows)]
    hub = (middle, spring)
    fan = [[hub, paint.around(hub, width / 2, a)] for a in (-45, 0, 45)]
    fan.append([paint.around(hub, width * 0.16, a) for a in range(-90, 91, 15)])
    lead = paint.both(paint.stroke(s.size, frame * 0.55, *sash, *fan), paint.polygon(s.size, glass))
    paint.fill(s.image, paint.both(paint.shifted(lead, 1, 1), paint.polygon(s.size, glass)), INK, 0.35)
    paint.fill(s.image, lead, cream)
    paint.fill(s.image, paint.stroke(s.size, frame, [(left, sill - frame * 0.3), (right, sill - frame * 0.3)]), darker(cream, 0.1))
    # The sill, and the geraniums in their pot on it.
    ledge, foot = 0.012 * whole[0], sill + 0.025 * whole[1]
    s.layer([[(left - ledge, sill), (right + ledge, sill), (right + ledge, foot), (left - ledge, foot)]],
            lighter(wood, 0.3), darker(wood, 0.2), rim=lighter(wood, 0.6), rim_width=2)
    paint.fill(s.image, paint.blurred(paint.polygon(s.size, [(left - ledge, foot), (right + ledge, foot),
                                                             (right + ledge * 0.6, foot + ledge), (left - ledge * 0.6, foot + ledge)]), 2),
               INK, 0.3)
    pot = (left + width * (0.3 if bars else 0.32), sill)
    size = width * (0.12 if bars else 0.17)
    terracotta = (196, 100, 64)
    s.layer([[(pot[0] - size, pot[1] - size * 1.3), (pot[0] + size, pot[1] - size * 1.3), (pot[0] + size * 0.72, pot[1]),
              (pot[0] - size * 0.72, pot[1])]], lighter(terracotta, 0.15), darker(terracotta, 0.3), rim=lighter(terracotta, 0.5), rim_width=1)
    leaves = [[paint.around((pot[0] + size * dx, pot[1] - size * (1.55 + dy)), size * 0.48, a) for a in range(0, 360, 30)]
              for dx, dy in ((-0.75, 0.1), (0.7, 0.05), (0, 0.35), (-0.35, 0.65), (0.4, 0.7))]
    s.layer(leaves, (70, 140, 70), (34, 84, 40), rim=(140, 200, 110), rim_width=1)
    blooms = [[paint.around((pot[0] + size * dx, pot[1] - size * dy), size * 0.3, a) for a in range(0, 360, 40)]
              for dx, dy in ((-0.5, 2.3), (0.25, 2.55), (0.75, 2.1), (-0.05, 1.95))]
    s.layer(blooms, (250, 90, 100), (200, 40, 60), rim=(255, 190, 190), rim_width=1)
    # The curtains, gathered in folds, under the pelmet, tied back at their waist by a cord that ends in a tassel.
    cloth = mix(s.palette.accent, (150, 30, 70), 0.6)
    height = hem - hung
    for edge, side in ((left - drape * (1 - over), 1), (right + drape * (1 - over), -1)):
        waist = (edge + side * drape * 0.3, hung + height * 0.54)
        curtain = [(edge, hung), (edge + side * drape, hung), waist, (edge + side * drape * 0.8, hem), (edge - side * drape * 0.2, hem)]
        mask = s.layer([curtain], lighter(cloth, 0.15), darker(cloth, 0.4), rim=lighter(cloth, 0.5), rim_width=2)
        s.shade(mask, side, 0.3)
        folds = [[(edge + side * drape * t, hung), (edge + side * drape * t * 0.3, waist[1]),
                  (edge + side * drape * (t * 0.95 - 0.18), hem)] for t in (0.3, 0.62)]
        paint.fill(s.image, paint.both(mask, paint.blurred(paint.stroke(s.size, max(1.5, drape * 0.09), *folds), 1.2)),
                   darker(cloth, 0.45), 0.5)
        cord = (edge + side * drape * 0.12, waist[1])
        paint.fill(s.image, paint.stroke(s.size, 2, [(cord[0] - side * drape * 0.15, waist[1] - 3), (waist[0] + side * 2, waist[1] + 2)]), gilt)
        tassel = [(cord[0] - 2, cord[1] + 2), (cord[0] + 2, cord[1] + 2), (cord[0] + 4, cord[1] + drape * 0.5), (cord[0] - 4, cord[1] + drape * 0.5)]
        s.layer([tassel], lighter(gilt, 0.3), darker(gilt, 0.3))
    # The brass rod that the curtains hang from by their rings, a ball at each end.
    reach = drape * (1 - over) + drape * 0.2
    start, end = max(4, left - reach), min(s.width - 4, right + reach)
    rod = paint.stroke(s.size, 0.0025 * whole[0], [(start, hung), (end, hung)])
    paint.shadow(s.image, rod, 2, 2, 0.4)
    paint.fill(s.image, rod, s.gradient(lighter(gilt, 0.4), gilt, darker(gilt, 0.35)))
    balls = [[paint.around((x, hung), 0.0035 * whole[0], a) for a in range(0, 360, 30)] for x in (start, end)]
    s.layer(balls, lighter(gilt, 0.4), darker(gilt, 0.3), rim=WHITE, rim_width=1)
    for edge, side in ((left - drape * (1 - over), 1), (right + drape * (1 - over), -1)):
        rings = [[(x, hung), (x, hung + 0.008 * whole[1])] for x in (edge + side * drape * t for t in (0.1, 0.4, 0.7, 0.95))]
        paint.fill(s.image, paint.stroke(s.size, 1.5, *rings), darker(gilt, 0.2))


# The parlour's window at the window's right edge: the piece's size and its top, of the window's height, and the
# window's own sides in it, narrow enough that a window of 1024 shows its panes whole beside the frame.
PARLOUR_WINDOW = (118, 448)
PARLOUR_TOP = 0.05
PARLOUR_PANES = (44, 102)


def _parlour_window(s):
    """The parlour's window on the moonlit night between its looped curtains, as the picture hangs it at its side."""
    left, right = PARLOUR_PANES
    offset = SCREEN[1] * PARLOUR_TOP
    _moonlit_window(s, left, right, SCREEN[1] * 0.145 - offset, SCREEN[1] * 0.53 - offset, SCREEN[1] * 0.105 - offset,
                    SCREEN[1] * 0.6 - offset, 21, 26, False, SCREEN, over=0.25)


_AT_EDGE["parlour"] = ("right", PARLOUR_WINDOW, PARLOUR_TOP + PARLOUR_WINDOW[1] / SCREEN[1], _parlour_window)


def _emerald_city(s, x, ground, wide):
    """The Emerald City far off on the horizon: a cluster of green glass towers under pointed spires, the tallest in
    the middle, glowing as if lit from within."""
    emerald = (60, 200, 120)
    s.light(x, ground - wide * 0.4, wide * 1.2, lighter(emerald, 0.4), 0.5)
    towers, lit = [], []
    for dx, tall, half in ((-0.42, 0.45, 0.05), (-0.28, 0.7, 0.06), (-0.12, 0.9, 0.07), (0.0, 1.2, 0.08), (0.14, 0.85, 0.065),
                           (0.3, 0.65, 0.06), (0.44, 0.4, 0.05)):
        left, right, top = x + wide * (dx - half), x + wide * (dx + half), ground - wide * tall
        spire = top - wide * half * 3
        towers.append([(left, ground), (left, top), (x + wide * dx, spire), (right, top), (right, ground)])
        lit.append([(x + wide * dx, spire), (right, top), (right, ground), (x + wide * (dx + half * 0.2), ground)])
    mask = s.layer(towers, lighter(emerald, 0.35), darker(emerald, 0.2))
    paint.fill(s.image, paint.polygon(s.size, *lit), WHITE, 0.22)
    paint.fill(s.image, paint.without(mask, paint.shifted(mask, 1, 0)), lighter(emerald, 0.7), 0.6)


def _road(s):
    """The yellow brick road on a bright day, winding in from the front over green country through fields of red
    poppies to the Emerald City glowing on the horizon at the right, with round trees at the sides."""
    green, sky = (78, 160, 74), mix(s.palette.light, (120, 180, 240), 0.85)
    # No cloud hangs in the middle of the sky under the top, where the machine's games write their white words.
    # Its sun stands at the window's left edge, where the widest window's frame hid it; its glow stays in the sky.
    s.fair_sky(sky, (s.x(0.1), s.y(0.12)), 0, 12, ((0.1, 0.28, 0.7), (0.9, 0.3, 0.6), (0.86, 0.08, 0.5)))
    _beside_the_frame(s, "road", None)
    haze = lighter(mix(green, sky, 0.6), 0.2)
    lit = lighter(mix(green, (255, 240, 170), 0.45), 0.3)
    ranges = []
    for index, (base, amplitude, waves) in enumerate(((0.6, 0.025, 1.5), (0.68, 0.035, 2), (0.8, 0.04, 2.5))):
        top = mix(mix(green, haze, 0.5), green, index / 2)
        outline = s.ridge(s.y(base), s.y(amplitude), waves)
        if index == 0:
            _emerald_city(s, s.x(0.88), _ridge_height(outline[:-2], s.x(0.88)) + s.y(0.01), s.x(0.07))
        mask = s.layer([outline], lighter(top, 0.08), darker(top, 0.3), rim=lighter(mix(top, lit, 0.6), 0.2), rim_width=1 + index)
        s.shade(mask, -1, 0.1 + 0.06 * index)
        ranges.append(outline[:-2])
        if index == 0:
            s.mist(s.y(base + 0.03), s.y(0.05), 0.3, haze)
        # Poppies in the fields at the sides, larger and redder near at hand.
        poppies = []
        for _ in range(60 + 40 * index):
            px = s.x(s.chance.choice((s.chance.uniform(0, 0.24), s.chance.uniform(0.76, 1))))
            py = _ridge_height(outline[:-2], px) + s.y(s.chance.uniform(0.01, 0.08))
            r = s.y(0.003 + 0.003 * index) * s.chance.uniform(0.7, 1.3)
            poppies.append([paint.around((px, py), r, a) for a in range(0, 360, 45)])
        paint.fill(s.image, paint.polygon(s.size, *poppies), mix((220, 40, 40), haze, 0.4 * (1 - index / 2)), 0.9)
    # The road: it comes in wide at the front left and narrows as it winds away to the city.
    brick = (250, 206, 70)
    centre = [(s.x(0.06 + 0.8 * t * t) + s.x(0.05) * math.sin(t * 5), s.height * (1.02 - 0.42 * t)) for t in (n / 30 for n in range(31))]
    half = [s.x(0.09) * (1 - t) ** 1.4 + 1 for t in (n / 30 for n in range(31))]
    edge_left = [(x - w, y) for (x, y), w in zip(centre, half)]
    edge_right = [(x + w, y) for (x, y), w in zip(centre, half)]
    road = paint.polygon(s.size, edge_left + edge_right[::-1])
    paint.fill(s.image, road, s.gradient(lighter(brick, 0.2), brick, darker(brick, 0.15)))
    courses = paint.stroke(s.size, 1.5, *[[(x - w, y), (x + w, y)] for (x, y), w in zip(centre[::1], half[::1])])
    paint.fill(s.image, paint.both(road, courses), darker(brick, 0.4), 0.7)
    joints = paint.stroke(s.size, 1.2, *[[(x + w * f, y), (x + w * f, y2)] for ((x, y), w), (_, y2) in zip(zip(centre, half), centre[1:])
                                          for f in ((-0.5, 0.0, 0.5) if centre.index((x, y)) % 2 else (-0.75, -0.25, 0.25, 0.75))])
    paint.fill(s.image, paint.both(road, joints), darker(brick, 0.4), 0.6)
    paint.fill(s.image, paint.without(road, paint.shifted(road, 0, 3)), lighter(brick, 0.5), 0.5)
    leaf = darker(green, 0.2)
    for x, ground, tall in ((0.2, 0.86, 0.26), (0.8, 0.84, 0.24), (0.995, 1.02, 0.34)):
        s.tree(s.x(x), s.y(ground), s.y(tall), leaf, lit, -1)
    for left, right in ((0.0, 0.24), (0.76, 1.0)):
        _grass(s, s.x(left), s.x(right), s.height + 4, s.y(0.05), darker(green, 0.3), lit, 40)


def _dawn(s):
    """Dawn in the mountains of the East: a great sun lifting out of the clouds between ranges that pale into the
    haze under a sky of rose and gold, terraced paddies below them holding the light, a palace gate of red columns under
    a swept roof of green tiles at the left, a pine leaning from a crag at the right and tall grass in front, where
    the tiger walks at first light."""
    gold, rose = (255, 196, 96), (236, 120, 96)
    s.fill_sky((70, 40, 90), mix(rose, (120, 60, 110), 0.5), rose, gold)
    sun = (s.x(0.5), s.y(0.5))
    s.light(*sun, s.width * 0.22, gold, 0.6)
    s.disc(*sun, s.y(0.16), (255, 150, 60), 2.2)
    s.clouds(3, s.y(0.12), s.y(0.3), (250, 170, 150), 0.45)
    # Ranges that pale into the dawn's haze, each crest caught by the light.
    for index, (base, height, waves) in enumerate(((0.5, 0.08, 4), (0.58, 0.1, 3), (0.66, 0.09, 2))):
        rock = mix(mix(rose, (150, 80, 120), 0.5), (50, 40, 70), index / 2.4)
        mask = s.layer([s.ridge(s.y(base), s.y(height), waves, jagged=index == 0)], rock, darker(rock, 0.35),
                       rim=lighter(mix(rock, gold, 0.5), 0.3), rim_width=2)
        s.shade(mask, -1, 0.2)
        if index == 2:
            s.mist(s.y(base + 0.03), s.y(0.05), 0.3, lighter(gold, 0.4))
    # Terraced paddies at the sides, field under field stepping down, each one's water holding the dawn and its
    # bank lit along the top.
    green = (96, 130, 60)
    for side in (1, -1):
        edge = 0 if side == 1 else s.width
        for step in range(8):
            top, reach = s.y(0.62 + step * 0.042), s.x(0.36 - step * 0.02)
            curve = [(edge + side * reach * u / 12, top + s.y(0.02) * math.sin(u / 12 * math.pi * 1.3 + step)) for u in range(13)]
            shade = mix(green, (40, 60, 30), step / 9)
            s.layer([[*curve, (edge + side * reach, s.height), (edge, s.height)]], shade,
                    rim=lighter(mix(shade, gold, 0.6), 0.3), rim_width=3)
            pool = [(x, y + s.y(0.008)) for x, y in curve] + [(x, y + s.y(0.022)) for x, y in reversed(curve)]
            paint.fill(s.image, paint.polygon(s.size, pool), mix(rose, gold, 0.5), 0.55)
            paint.fill(s.image, paint.stroke(s.size, 1.5, *[[(x - s.x(0.012), y + s.y(0.015)), (x + s.x(0.012), y + s.y(0.015))]
                                                            for x, y in curve[1::3]]), lighter(gold, 0.5), 0.6)
            shoots = [[(x, y + s.y(0.035)), (x + s.x(0.003), y + s.y(0.026))] for x, y in curve for _ in range(1)]
            paint.fill(s.image, paint.stroke(s.size, 1.5, *shoots), lighter(shade, 0.35), 0.7)
    # The palace gate at the left: red columns under a beam and a roof of green tiles swept up at its tips.
    red, tiles = (190, 40, 36), (40, 110, 90)
    base, top = s.y(0.86), s.y(0.3)
    columns = [[(x - s.x(0.012), base), (x - s.x(0.012), top), (x + s.x(0.012), top), (x + s.x(0.012), base)]
               for x in (s.x(0.035), s.x(0.165))]
    mask = s.layer(columns, lighter(red, 0.15), darker(red, 0.45), rim=lighter(red, 0.5), rim_width=2)
    s.shade(mask, 1, 0.3)
    stone = (200, 184, 160)
    s.layer([[(x - s.x(0.022), base + s.y(0.02)), (x - s.x(0.018), base - s.y(0.02)), (x + s.x(0.018), base - s.y(0.02)),
              (x + s.x(0.022), base + s.y(0.02))] for x in (s.x(0.035), s.x(0.165))], lighter(stone, 0.1), darker(stone, 0.4),
            rim=WHITE, rim_width=2)
    s.layer([[(s.x(0.0), top + s.y(0.02)), (s.x(0.2), top + s.y(0.02)), (s.x(0.2), top + s.y(0.06)),
              (s.x(0.0), top + s.y(0.06))]], red, darker(red, 0.4), rim=gold, rim_width=2)
    paint.fill(s.image, paint.stroke(s.size, 2, *[[(x, top + s.y(0.025)), (x, top + s.y(0.055))]
                                                  for x in (s.x(0.02 + 0.02 * n) for n in range(9))]), gold, 0.6)
    roof = [(s.x(-0.03), top - s.y(0.06)), (s.x(0.0), top - s.y(0.005)), (s.x(0.1), top - s.y(0.035)),
            (s.x(0.2), top - s.y(0.005)), (s.x(0.235), top - s.y(0.07)), (s.x(0.2), top - s.y(0.05)),
            (s.x(0.1), top - s.y(0.1)), (s.x(0.0), top - s.y(0.05))]
    mask = s.layer([roof], lighter(tiles, 0.2), darker(tiles, 0.45), rim=lighter(tiles, 0.6), rim_width=2)
    paint.fill(s.image, paint.both(mask, paint.stroke(s.size, 2, *[[(s.x(0.01 + 0.02 * n), top - s.y(0.09)),
                                                                    (s.x(0.01 + 0.02 * n), top)] for n in range(10)])),
               darker(tiles, 0.5), 0.5)
    s.layer([[(s.x(0.09), top - s.y(0.1)), (s.x(0.11), top - s.y(0.1)), (s.x(0.105), top - s.y(0.13)),
              (s.x(0.095), top - s.y(0.13))]], gold, darker(gold, 0.4))
    for x in (s.x(0.035), s.x(0.165)):
        lamp = (x, top + s.y(0.14))
        s.light(*lamp, s.y(0.06), (255, 150, 60), 0.6)
        s.layer([[paint.around(lamp, s.y(0.022), a) for a in range(0, 360, 20)]], (240, 70, 40), (160, 30, 24),
                rim=gold, rim_width=2)
    # A pine leaning out from a crag at the right, its needles in flat tiers lit from the sun.
    crag = (112, 88, 100)
    mask = s.layer([[(s.x(0.8), s.height), (s.x(0.84), s.y(0.52)), (s.x(0.9), s.y(0.44)), (s.x(0.97), s.y(0.5)),
                     (s.width, s.y(0.48)), (s.width, s.height)]], lighter(mix(crag, gold, 0.25), 0.1), darker(crag, 0.55),
                   rim=lighter(mix(crag, gold, 0.5), 0.3), rim_width=2)
    s.shade(mask, -1, 0.3)
    cracks = [[(s.x(x), s.y(y)), (s.x(x + dx), s.y(y + 0.06)), (s.x(x + dx * 0.4), s.y(y + 0.14))]
              for x, y, dx in ((0.86, 0.56, 0.02), (0.9, 0.5, -0.015), (0.94, 0.58, 0.018), (0.84, 0.7, 0.025),
                               (0.91, 0.68, -0.02), (0.97, 0.62, -0.01), (0.88, 0.8, 0.02))]
    paint.fill(s.image, paint.stroke(s.size, 2, *cracks), INK, 0.4)
    paint.fill(s.image, paint.stroke(s.size, 1.5, *[[(a[0] + 3, a[1]), (b[0] + 3, b[1])] for a, b, _ in cracks]),
               lighter(mix(crag, gold, 0.5), 0.3), 0.35)
    bark = (90, 60, 44)
    paint.fill(s.image, paint.stroke(s.size, s.x(0.01), [(s.x(0.92), s.y(0.46)), (s.x(0.9), s.y(0.32)),
                                                         (s.x(0.86), s.y(0.22)), (s.x(0.8), s.y(0.16))],
                                     [(s.x(0.895), s.y(0.3)), (s.x(0.95), s.y(0.24))]), bark)
    needles = (44, 84, 56)
    tiers = [[(cx - w, cy), (cx - w * 0.6, cy - s.y(0.03)), (cx + w * 0.6, cy - s.y(0.035)), (cx + w, cy),
              (cx + w * 0.5, cy + s.y(0.015)), (cx - w * 0.5, cy + s.y(0.015))]
             for cx, cy, w in ((s.x(0.8), s.y(0.15), s.x(0.06)), (s.x(0.86), s.y(0.22), s.x(0.05)),
                               (s.x(0.95), s.y(0.24), s.x(0.045)), (s.x(0.9), s.y(0.31), s.x(0.04)))]
    crown = s.layer(tiers, lighter(needles, 0.2), darker(needles, 0.4), rim=lighter(mix(needles, gold, 0.6), 0.2), rim_width=3)
    tufts = [[(x, y), (x + s.x(0.006), y - s.y(0.012))] for x in (s.x(0.735 + 0.014 * n) for n in range(18))
             for y in (s.y(0.14 + 0.025 * k) for k in range(8))]
    paint.fill(s.image, paint.both(crown, paint.stroke(s.size, 1.5, *tufts)), darker(needles, 0.5), 0.55)
    # Tall grass in front, its tips caught by the dawn.
    for left, right in ((0, s.x(0.24)), (s.x(0.76), s.width)):
        _grass(s, left, right, s.height + 4, s.y(0.08), (70, 90, 40), lighter(gold, 0.2), 36)


def _garden(s):
    """A rose garden at sunset for lovers: a sky of rose and peach with doves crossing it, clipped hedges and a
    fountain playing far down the lawn, an arbour of white trellis at the left smothered in red roses, a little
    domed pavilion at the right with a bench of lovers' hearts before it, and rose bushes in bloom in front."""
    peach, rose = (255, 200, 160), mix(s.palette.light, (250, 150, 170), 0.5)
    s.fill_sky(mix(s.palette.mid, (120, 60, 120), 0.4), rose, peach, lighter(peach, 0.2))
    s.light(s.x(0.5), s.y(0.55), s.width * 0.22, lighter(peach, 0.2), 0.5)
    s.disc(s.x(0.5), s.y(0.56), s.y(0.08), (255, 220, 170), 2.4)
    s.clouds(5, s.y(0.08), s.y(0.36), (255, 190, 200), 0.5)
    wings = []
    for x, y, span in ((0.3, 0.14, 0.012), (0.34, 0.2, 0.009), (0.66, 0.12, 0.011), (0.7, 0.18, 0.008), (0.62, 0.24, 0.007)):
        x, y, span = s.x(x), s.y(y), s.x(span)
        wings.append([(x - span, y - span * 0.5), (x - span * 0.4, y - span * 0.1), (x, y + span * 0.2),
                      (x + span * 0.4, y - span * 0.1), (x + span, y - span * 0.5)])
    paint.fill(s.image, paint.stroke(s.size, 2.5, *wings), WHITE, 0.85)
    # The lawn running away between clipped hedges, a fountain playing far down it.
    lawn = (110, 160, 80)
    s.layer([s.ridge(s.y(0.62), s.y(0.015), 2)], lighter(lawn, 0.1), darker(lawn, 0.35), rim=lighter(mix(lawn, peach, 0.5), 0.3))
    stripes = [[(s.x(0.5) + s.x(0.04) * (k - 0.5), s.y(0.62)), (s.x(0.5) + s.x(0.04) * (k + 0.5), s.y(0.62)),
                (s.x(0.5) + s.x(0.5) * (k + 0.5), s.height), (s.x(0.5) + s.x(0.5) * (k - 0.5), s.height)]
               for k in range(-6, 7, 2)]
    paint.fill(s.image, paint.polygon(s.size, *stripes), lighter(lawn, 0.3), 0.25)
    hedge = (54, 100, 54)
    for base in (0.64, 0.7, 0.78):
        rows = [[(0, s.y(base)), (s.x(0.42 - base * 0.25), s.y(base) - s.y(0.01)), (s.x(0.42 - base * 0.25), s.y(base) - s.y(0.055)),
                 (0, s.y(base) - s.y(0.06))],
                [(s.width, s.y(base)), (s.x(0.58 + base * 0.25), s.y(base) - s.y(0.01)),
                 (s.x(0.58 + base * 0.25), s.y(base) - s.y(0.055)), (s.width, s.y(base) - s.y(0.06))]]
        mask = s.layer(rows, lighter(hedge, 0.2), darker(hedge, 0.4), rim=lighter(mix(hedge, peach, 0.5), 0.3), rim_width=2)
        leaves = [[paint.around((s.x(u / 60), s.y(base) - s.y(0.03)), s.y(0.012), a) for a in range(0, 360, 60)]
                  for u in range(61)]
        paint.fill(s.image, paint.both(mask, paint.stroke(s.size, 1.5, *leaves)), darker(hedge, 0.5), 0.5)
    marble = (244, 236, 230)
    s.layer([[(s.x(0.44), s.y(0.66)), (s.x(0.56), s.y(0.66)), (s.x(0.55), s.y(0.63)), (s.x(0.45), s.y(0.63))],
             [(s.x(0.495), s.y(0.63)), (s.x(0.505), s.y(0.63)), (s.x(0.503), s.y(0.58)), (s.x(0.497), s.y(0.58))],
             [(s.x(0.47), s.y(0.58)), (s.x(0.53), s.y(0.58)), (s.x(0.52), s.y(0.595)), (s.x(0.48), s.y(0.595))]],
            marble, darker(marble, 0.3), rim=WHITE, rim_width=2)
    jets = [[(s.x(0.5), s.y(0.58)), (s.x(0.5 + dx * 0.4), s.y(0.52)), (s.x(0.5 + dx), s.y(0.63))] for dx in (-0.045, -0.02, 0.02, 0.045)]
    paint.fill(s.image, paint.blurred(paint.stroke(s.size, 2, [(s.x(0.5), s.y(0.58)), (s.x(0.5), s.y(0.5))], *jets), 1.2), WHITE, 0.8)
    # The arbour at the left: white trellis posts under an arch, smothered in leaves and red roses.
    green, red = (50, 110, 50), mix(s.palette.mid, (210, 30, 60), 0.6)
    trellis = paint.stroke(s.size, s.x(0.008), [(s.x(0.03), s.height), (s.x(0.03), s.y(0.3))],
                           [(s.x(0.19), s.height), (s.x(0.19), s.y(0.3))],
                           [paint.around((s.x(0.11), s.y(0.3)), s.x(0.08), a) for a in range(-90, 91, 10)])
    paint.fill(s.image, trellis, marble)
    paint.fill(s.image, paint.stroke(s.size, 2, *[[(s.x(0.03), s.y(y)), (s.x(0.19), s.y(y + 0.05))] for y in (0.4, 0.5, 0.6, 0.7, 0.8)],
                                     *[[(s.x(0.19), s.y(y)), (s.x(0.03), s.y(y + 0.05))] for y in (0.4, 0.5, 0.6, 0.7, 0.8)]),
               darker(marble, 0.2), 0.7)

    def roses(points, size):
        """Clusters of leaves, each with a rose opening in it: a cup of petals lit at its top, a dark heart."""
        s.layer([[paint.around(p, size * 1.6, a) for a in range(0, 360, 30)] for p in points], lighter(green, 0.15), darker(green, 0.4),
                rim=lighter(green, 0.5), rim_width=2)
        for x, y in points[::2]:
            s.layer([[paint.around((x, y), size, a) for a in range(0, 360, 30)]], lighter(red, 0.25), darker(red, 0.35),
                    rim=lighter(red, 0.6), rim_width=2)
            for ring, shade in ((0.7, 0.15), (0.42, 0.35)):
                s.layer([[paint.around((x + size * 0.08, y - size * 0.1), size * ring * (1 + 0.12 * (a // 30 % 2)), a)
                          for a in range(0, 360, 30)]], lighter(red, shade), darker(red, 0.2), rim=lighter(red, 0.7), rim_width=1)
            paint.fill(s.image, paint.stroke(s.size, 1.5, [paint.around((x, y), size * 0.55, a) for a in range(0, 300, 30)]),
                       darker(red, 0.5), 0.5)

    arch = [paint.around((s.x(0.11), s.y(0.3)), s.x(0.08), a) for a in range(-90, 91, 14)]
    climb = [(s.x(0.03) + s.chance.uniform(-8, 8), s.y(y)) for y in (0.34, 0.44, 0.55, 0.66, 0.8)]
    climb += [(s.x(0.19) + s.chance.uniform(-8, 8), s.y(y)) for y in (0.36, 0.47, 0.6, 0.74)]
    roses(arch + climb, s.y(0.022))
    # The pavilion at the right: white columns under a dome, and a bench before it.
    base, top = s.y(0.74), s.y(0.3)
    columns = [[(x - s.x(0.008), base), (x - s.x(0.008), top), (x + s.x(0.008), top), (x + s.x(0.008), base)]
               for x in (s.x(0.83), s.x(0.9), s.x(0.97))]
    mask = s.layer(columns, marble, darker(marble, 0.3), rim=WHITE, rim_width=2)
    s.shade(mask, 1, 0.25)
    s.layer([[(s.x(0.8), top), (s.x(1.0), top), (s.x(1.0), top - s.y(0.03)), (s.x(0.8), top - s.y(0.03))],
             [(s.x(0.8), base), (s.x(1.0), base), (s.x(1.0), base + s.y(0.04)), (s.x(0.79), base + s.y(0.04))]],
            marble, darker(marble, 0.3), rim=WHITE, rim_width=2)
    dome = [paint.around((s.x(0.91), top - s.y(0.03)), s.x(0.1), a) for a in range(-90, 91, 8)]
    mask = s.layer([dome], mix(marble, rose, 0.3), darker(mix(marble, rose, 0.3), 0.35), rim=WHITE, rim_width=2)
    s.shade(mask, 1, 0.3)
    s.layer([[(s.x(0.905), top - s.y(0.16)), (s.x(0.915), top - s.y(0.16)), (s.x(0.912), top - s.y(0.2)),
              (s.x(0.908), top - s.y(0.2))]], (240, 200, 90), darker((240, 200, 90), 0.4))
    heart = lambda cx, cy, r: [(cx + r * 16 * math.sin(t) ** 3 / 16, cy - r * (13 * math.cos(t) - 5 * math.cos(2 * t) -
                                                                               2 * math.cos(3 * t) - math.cos(4 * t)) / 16)
                               for t in (k / 24 * 2 * math.pi for k in range(24))]
    s.layer([heart(s.x(0.91), s.y(0.5), s.y(0.05))], lighter(red, 0.3), darker(red, 0.3), rim=lighter(red, 0.7), rim_width=2)
    s.light(s.x(0.91), s.y(0.5), s.y(0.12), lighter(red, 0.5), 0.4)
    # Rose bushes in bloom in front at both sides, and petals drifting.
    roses([(s.x(u), s.y(0.9 + 0.05 * math.sin(u * 40))) for u in (0.01, 0.05, 0.09, 0.13, 0.17, 0.21)] +
          [(s.x(u), s.y(0.9 + 0.05 * math.sin(u * 40))) for u in (0.79, 0.83, 0.87, 0.91, 0.95, 0.99)], s.y(0.03))
    s.dots(30, s.y(0.1), s.y(0.9), lighter(red, 0.4), (1.5, 3), (0.4, 0.9))


def _crow_flying(x, y, span, flap):
    """A crow's outline on the wing: a stout body, a fanned tail and two long wings, raised (`flap` 1) or lowered
    (-1), their tips split into fingers."""
    lift = span * 0.4 * flap
    wing = [(0.12, -0.14), (0.4, -0.2 - 0.5 * flap * 0.4), (0.7, -0.14 - 0.9 * flap * 0.4), (0.86, -0.12 - flap * 0.4),
            (1.0, -0.06 - flap * 0.4), (0.9, -0.02 - flap * 0.38), (0.94, 0.02 - flap * 0.36), (0.82, 0.0 - flap * 0.32),
            (0.84, 0.05 - flap * 0.3), (0.7, 0.04 - flap * 0.22), (0.4, 0.04), (0.14, 0.08)]
    right = [(x + span * u, y + span * v) for u, v in wing]
    left = [(x - span * u, y + span * v) for u, v in reversed(wing)]
    body = [(x + span * 0.14, y + span * 0.08), (x + span * 0.1, y + span * 0.22), (x + span * 0.2, y + span * 0.42),
            (x - span * 0.2, y + span * 0.42), (x - span * 0.1, y + span * 0.22), (x - span * 0.14, y + span * 0.08)]
    head = [(x - span * 0.08, y - span * 0.14), (x - span * 0.05, y - span * 0.28), (x, y - span * 0.36),
            (x + span * 0.05, y - span * 0.28), (x + span * 0.08, y - span * 0.14)]
    return head + right + body + left


def _crow_perched(s, x, y, size, facing, ink, lit):
    """A crow sitting on a rail or an arm: a round black body, its head turned, a grey beak, its tail hanging past
    the perch, and a sheen of the sky's light along its back."""
    body = [paint.around((x, y - size * 0.55), size * 0.5, a) for a in range(0, 360, 20)]
    head = [paint.around((x + facing * size * 0.38, y - size * 1.05), size * 0.28, a) for a in range(0, 360, 30)]
    tail = [(x - facing * size * 0.25, y - size * 0.3), (x - facing * size * 0.95, y + size * 0.35),
            (x - facing * size * 0.7, y + size * 0.45), (x - facing * size * 0.05, y - size * 0.1)]
    mask = s.layer([body, head, tail], ink)
    paint.fill(s.image, paint.without(mask, paint.shifted(mask, -facing * 2, 2)), lit, 0.6)
    beak = [(x + facing * size * 0.6, y - size * 1.12), (x + facing * size * 1.0, y - size * 1.0),
            (x + facing * size * 0.6, y - size * 0.94)]
    s.layer([beak], (120, 110, 100))
    paint.fill(s.image, paint.polygon(s.size, [paint.around((x + facing * size * 0.46, y - size * 1.1), size * 0.06, a)
                                               for a in range(0, 360, 60)]), lit)
    legs = [[(x + dx * size, y - size * 0.12), (x + dx * size, y + size * 0.05)] for dx in (-0.1, 0.12)]
    paint.fill(s.image, paint.stroke(s.size, max(1, size * 0.06), *legs), (70, 60, 50))


def _pumpkin(s, x, ground, wide, orange, side):
    """A pumpkin sitting in the stubble: ribbed lobes, the middle one nearest and brightest, shaded away from the
    light's `side` and glossed towards it, under a crooked green stalk."""
    tall = wide * 0.62
    for dx, share, shade in ((-0.3, 0.6, 0.3), (0.3, 0.6, 0.3), (-0.15, 0.76, 0.12), (0.15, 0.76, 0.12), (0, 0.62, 0.0)):
        cx, half = x + dx * wide, wide * share / 2
        outline = [(cx + half * math.cos(math.radians(a)), ground - tall / 2 - tall / 2 * math.sin(math.radians(a)))
                   for a in range(0, 360, 15)]
        s.layer([outline], darker(orange, shade))
        paint.fill(s.image, paint.stroke(s.size, max(1, wide * 0.015), outline[14:23]), darker(orange, 0.45), 0.6)
    whole = paint.ellipse(s.size, (x - wide / 2, ground - tall, s.width - x - wide / 2, s.height - ground))
    paint.fill(s.image, paint.both(whole, paint.shifted(whole, -side * wide * 0.18, tall * 0.12)), INK, 0.3)
    paint.fill(s.image, paint.blurred(paint.polygon(s.size, [paint.around((x + side * wide * 0.16, ground - tall * 0.72), wide * 0.09, a)
                                                             for a in range(0, 360, 30)]), wide * 0.04), lighter(orange, 0.7), 0.5)
    paint.fill(s.image, paint.stroke(s.size, max(2, wide * 0.07), [(x, ground - tall * 0.92), (x + wide * 0.03, ground - tall * 1.12),
                                                                   (x + wide * 0.1, ground - tall * 1.2)]), (70, 90, 40))
    paint.fill(s.image, paint.blurred(paint.ellipse(s.size, (x - wide * 0.55, ground - tall * 0.08, s.width - x - wide * 0.55,
                                                             s.height - ground - tall * 0.08)), 2), INK, 0.25)


def _corn_shock(s, x, ground, tall, straw, lit, side):
    """Cornstalks stood on end in a shock to dry: a cone of stalks tied near the top, their dry leaves hanging off
    it, lit on the light's side."""
    half = tall * 0.34
    cone = [(x - half, ground), (x - half * 0.2, ground - tall * 0.78), (x, ground - tall), (x + half * 0.25, ground - tall * 0.8),
            (x + half, ground)]
    mask = s.layer([cone], lighter(straw, 0.1), darker(straw, 0.45), rim=lit, rim_width=2)
    s.shade(mask, -side, 0.35)
    stalks = [[(x + half * u, ground), (x + half * u * 0.2, ground - tall * 0.8), (x + half * u * 0.05, ground - tall * 0.98)]
              for u in (-0.85, -0.6, -0.35, -0.1, 0.15, 0.4, 0.65, 0.9)]
    paint.fill(s.image, paint.both(mask, paint.stroke(s.size, 1.5, *stalks)), darker(straw, 0.5), 0.6)
    leaves = [[(x + half * u * 0.4, ground - tall * v), (x + half * u * 0.8, ground - tall * (v - 0.08)),
               (x + half * u * 0.95, ground - tall * (v - 0.2))] for u, v in ((-1, 0.6), (1, 0.55), (-0.8, 0.4), (0.9, 0.38))]
    paint.fill(s.image, paint.stroke(s.size, max(3, tall * 0.03), *leaves), darker(straw, 0.15))
    paint.fill(s.image, paint.stroke(s.size, max(2, tall * 0.03), [(x - half * 0.22, ground - tall * 0.74),
                                                                    (x + half * 0.24, ground - tall * 0.76)]), darker(straw, 0.6))


def _scarecrow(s, x, ground, tall, side, ink, lit):
    """The scarecrow keeping the field: a weathered post and crossbar, a patched coat hung on it with straw
    bursting from its cuffs and collar, a sack's head with a stitched grin under a broad hat of straw, and two of
    the crows it was set to scare sitting on its arms."""
    wood, coat, sack, straw = (110, 80, 56), (120, 56, 40), (210, 180, 130), (232, 190, 96)
    arm_y, reach = ground - tall * 0.72, tall * 0.3
    post = s.layer([[(x - tall * 0.018, ground), (x - tall * 0.016, ground - tall * 0.86), (x + tall * 0.016, ground - tall * 0.86),
                     (x + tall * 0.018, ground)],
                    [(x - reach, arm_y), (x + reach, arm_y - tall * 0.01), (x + reach, arm_y + tall * 0.025),
                     (x - reach, arm_y + tall * 0.035)]], lighter(wood, 0.1), darker(wood, 0.5), rim=lit, rim_width=2)
    s.shade(post, -side, 0.3)
    # Straw bursting from the cuffs and the coat's hem.
    tufts = []
    for cx, cy, turn in ((x - reach * 0.86, arm_y + tall * 0.02, -1), (x + reach * 0.86, arm_y + tall * 0.01, 1)):
        tufts += [[(cx, cy), (cx + turn * tall * s.chance.uniform(0.04, 0.09), cy + tall * s.chance.uniform(-0.05, 0.07))]
                  for _ in range(9)]
    tufts += [[(x + tall * u, ground - tall * 0.38), (x + tall * (u * 1.25), ground - tall * s.chance.uniform(0.31, 0.34))]
              for u in (-0.12, -0.1, -0.07, -0.04, -0.01, 0.02, 0.05, 0.08, 0.11)]
    paint.fill(s.image, paint.stroke(s.size, max(1.5, tall * 0.008), *tufts), straw)
    # The coat: sleeves along the bar, a body hanging to the hips, patched and lit on the light's side.
    hem = [(x + tall * (0.13 - 0.026 * k), ground - tall * (0.38 + (0.025 if k % 2 else 0))) for k in range(11)]
    sleeves = [(x - reach * 0.86, arm_y - tall * 0.03), (x + reach * 0.86, arm_y - tall * 0.04), (x + reach * 0.86, arm_y + tall * 0.06),
               (x + tall * 0.11, arm_y + tall * 0.07), *hem, (x - tall * 0.11, arm_y + tall * 0.07), (x - reach * 0.86, arm_y + tall * 0.07)]
    body = s.layer([sleeves], lighter(coat, 0.15), darker(coat, 0.45), rim=lighter(mix(coat, lit, 0.5), 0.2), rim_width=2)
    s.shade(body, -side, 0.3)
    # Its folds and lapels, the sleeves' creases and a rope tied round its waist.
    folds = [[(x + tall * dx, arm_y + tall * 0.1), (x + tall * dx * 1.2, ground - tall * 0.4)] for dx in (-0.08, 0.06, 0.1)]
    folds += [[(x + turn * reach * u, arm_y - tall * 0.03), (x + turn * reach * (u + 0.04), arm_y + tall * 0.06)]
              for turn in (-1, 1) for u in (0.35, 0.55, 0.75)]
    folds += [[(x - tall * 0.05, arm_y), (x - tall * 0.01, arm_y + tall * 0.14)], [(x + tall * 0.05, arm_y), (x + tall * 0.01, arm_y + tall * 0.14)]]
    paint.fill(s.image, paint.both(body, paint.stroke(s.size, max(1.5, tall * 0.008), *folds)), darker(coat, 0.5), 0.7)
    paint.fill(s.image, paint.stroke(s.size, max(2, tall * 0.014), [(x - tall * 0.125, ground - tall * 0.5), (x + tall * 0.125, ground - tall * 0.505)],
                                     [(x + tall * 0.02, ground - tall * 0.5), (x + tall * 0.04, ground - tall * 0.44)]), (200, 170, 100))
    patches = [(x - tall * 0.07, arm_y + tall * 0.12, (90, 110, 140)), (x + tall * 0.05, arm_y + tall * 0.2, (170, 140, 60)),
               (x + reach * 0.55, arm_y - tall * 0.01, (80, 120, 70))]
    for px, py, color in patches:
        square = [(px - tall * 0.03, py - tall * 0.03), (px + tall * 0.03, py - tall * 0.028), (px + tall * 0.028, py + tall * 0.03),
                  (px - tall * 0.03, py + tall * 0.028)]
        s.layer([square], color, darker(color, 0.3))
        paint.fill(s.image, paint.stroke(s.size, 1, [*square, square[0]]), lighter(color, 0.5), 0.7)
    paint.fill(s.image, paint.stroke(s.size, 2, *[[(x + tall * 0.0, arm_y + tall * v), (x + tall * 0.0, arm_y + tall * (v + 0.01))]
                                                  for v in (0.1, 0.18, 0.26)]), (230, 210, 170))
    # The sack's head, tied at the neck, with button eyes and a stitched grin.
    head = (x, arm_y - tall * 0.1)
    skull = s.layer([[paint.around(head, tall * 0.085, a) for a in range(0, 360, 15)]], lighter(sack, 0.1), darker(sack, 0.35),
                    rim=lighter(sack, 0.5), rim_width=2)
    s.shade(skull, -side, 0.3)
    paint.fill(s.image, paint.stroke(s.size, max(2, tall * 0.012), [(x - tall * 0.05, arm_y - tall * 0.02), (x + tall * 0.05, arm_y - tall * 0.02)]),
               (120, 90, 50))
    for dx in (-0.03, 0.03):
        paint.fill(s.image, paint.polygon(s.size, [paint.around((x + tall * dx, head[1] - tall * 0.015), tall * 0.013, a)
                                                   for a in range(0, 360, 45)]), (40, 30, 26))
    grin = [paint.around((x, head[1] - tall * 0.02), tall * 0.045, a) for a in range(120, 241, 15)]
    paint.fill(s.image, paint.stroke(s.size, max(1.5, tall * 0.006), grin), (60, 40, 30))
    paint.fill(s.image, paint.stroke(s.size, 1, *[[(px, py - tall * 0.01), (px, py + tall * 0.01)] for px, py in grin[1::2]]), (60, 40, 30))
    # A hat of straw: a broad drooping brim and a crown banded in red.
    brim_y = head[1] - tall * 0.06
    brim = [(x - tall * 0.16, brim_y + tall * 0.025), (x - tall * 0.1, brim_y - tall * 0.01), (x + tall * 0.1, brim_y - tall * 0.015),
            (x + tall * 0.17, brim_y + tall * 0.02), (x + tall * 0.1, brim_y + tall * 0.01), (x - tall * 0.1, brim_y + tall * 0.012)]
    crown = [(x - tall * 0.07, brim_y), (x - tall * 0.055, brim_y - tall * 0.08), (x + tall * 0.06, brim_y - tall * 0.085),
             (x + tall * 0.075, brim_y)]
    hat = s.layer([brim, crown], lighter(straw, 0.1), darker(straw, 0.4), rim=lighter(straw, 0.5), rim_width=2)
    s.shade(hat, -side, 0.25)
    paint.fill(s.image, paint.stroke(s.size, max(2, tall * 0.014), [(x - tall * 0.068, brim_y - tall * 0.012), (x + tall * 0.073, brim_y - tall * 0.014)]),
               (170, 40, 36))
    _crow_perched(s, x - reach * 0.7, arm_y - tall * 0.03, tall * 0.075, -1, ink, lit)
    _crow_perched(s, x + reach * 0.62, arm_y - tall * 0.035, tall * 0.065, 1, ink, lit)


def _harvest(s):
    """A field at harvest under a dusk sky: a violet evening warming to amber over the low sun, long clouds lit
    from below and crows flying home across it, stubble and sheaves standing in rows to a far farmhouse and its
    trees, the scarecrow with crows on its arms at the left over pumpkins, corn stood in shocks at the right with a
    basket of apples among them, and ripe wheat bowing in the near stubble."""
    amber, ember = (255, 188, 90), (230, 110, 60)
    dusk = mix(s.palette.dark, (58, 34, 80), 0.7)
    violet = mix(s.palette.mid, (140, 70, 110), 0.7)
    s.fill_sky(darker(dusk, 0.4), dusk, violet, ember, amber)
    s.dots(40, 0, s.y(0.22), WHITE, (0.4, 1.2), (0.2, 0.7))
    # The moon stands at the window's right edge, where a window of 1024 cut it to a sliver and the widest window's
    # frame hid a part.
    _beside_the_frame(s, "harvest", None)
    # Long streaks of cloud, dark above and lit rose along their undersides by the sun below them.
    streaks = []
    for x, y, reach in ((0.12, 0.27, 0.2), (0.3, 0.36, 0.14), (0.74, 0.24, 0.18), (0.9, 0.38, 0.16), (0.55, 0.06, 0.22)):
        cx, cy, half = s.x(x), s.y(y), s.x(reach) / 2
        streaks.append([(cx - half, cy), *[(cx - half + 2 * half * u, cy - s.y(0.026) * math.sin(math.pi * u) ** 0.7 * (0.7 + 0.3 * abs(math.sin(7 * u + x * 9))))
                                           for u in (k / 12 for k in range(1, 12))], (cx + half, cy),
                        (cx + half * 0.6, cy + s.y(0.008)), (cx - half * 0.7, cy + s.y(0.007))])
    s.layer(streaks, mix(violet, dusk, 0.3), rim=None)
    clouds = paint.polygon(s.size, *streaks)
    paint.fill(s.image, paint.without(clouds, paint.shifted(clouds, 0, -s.y(0.008))), lighter(mix(ember, amber, 0.4), 0.15), 0.9)
    s.disc(s.x(0.5), s.y(0.57), s.y(0.07), (255, 200, 120), 3.2)
    ink, sheen = (28, 22, 30), mix(violet, amber, 0.5)
    # Crows flying home across the evening, larger the nearer.
    flock = [(0.2, 0.08, 0.03, 1), (0.27, 0.16, 0.022, -1), (0.34, 0.1, 0.016, 1), (0.4, 0.17, 0.012, -1), (0.45, 0.12, 0.009, 1),
             (0.6, 0.1, 0.009, -1), (0.67, 0.15, 0.013, 1), (0.76, 0.08, 0.02, -1), (0.86, 0.14, 0.032, 1), (0.95, 0.32, 0.04, -1)]
    s.layer([_crow_flying(s.x(x), s.y(y), s.x(span), flap) for x, y, span, flap in flock], ink)
    # Far fields paling into the haze, a farmhouse and its trees on the skyline at the right, a windbreak at the left.
    haze = lighter(mix(ember, amber, 0.5), 0.1)
    gold = mix(s.palette.light, (220, 170, 80), 0.6)
    horizon = s.ridge(s.y(0.6), s.y(0.012), 1.5)
    far = s.layer([horizon], mix(gold, haze, 0.55), mix(gold, violet, 0.4))
    s.shade(far, 1, 0.15)
    crowns = [[paint.around((s.x(u), _ridge_height(horizon, s.x(u)) - s.y(0.018)), s.y(0.022) * s.chance.uniform(0.7, 1.2), a)
               for a in range(0, 360, 30)] for u in (0.02, 0.045, 0.07, 0.095, 0.12, 0.15, 0.18, 0.8, 0.83, 0.95, 0.975)]
    s.layer(crowns, mix(darker(violet, 0.3), haze, 0.3))
    house_x, house_y = s.x(0.89), _ridge_height(horizon, s.x(0.89))
    s.layer([[(house_x - s.x(0.025), house_y), (house_x - s.x(0.025), house_y - s.y(0.03)), (house_x, house_y - s.y(0.055)),
              (house_x + s.x(0.025), house_y - s.y(0.03)), (house_x + s.x(0.025), house_y)],
             [(house_x + s.x(0.03), house_y), (house_x + s.x(0.03), house_y - s.y(0.06)), (house_x + s.x(0.042), house_y - s.y(0.068)),
              (house_x + s.x(0.054), house_y - s.y(0.06)), (house_x + s.x(0.054), house_y)]], mix(darker(violet, 0.4), haze, 0.2))
    for wx in (house_x - s.x(0.01), house_x + s.x(0.01)):
        paint.fill(s.image, paint.rounded(s.size, 0, (wx - 2, house_y - s.y(0.024), s.width - wx - 2, s.height - house_y + s.y(0.012))),
                   (255, 210, 120))
    s.light(house_x, house_y - s.y(0.018), s.y(0.03), (255, 200, 110), 0.5)
    s.mist(s.y(0.61), s.y(0.03), 0.35, haze)
    # The stubble field in rows that run to the horizon, sheaves standing along them smaller with the distance.
    field = s.layer([s.ridge(s.y(0.64), s.y(0.01), 1)], mix(gold, haze, 0.2), darker(gold, 0.35), rim=lighter(haze, 0.2), rim_width=2)
    rows = [[(s.x(0.5) + s.x(0.02) * k, s.y(0.64)), (s.x(0.5) + s.x(0.6) * k, s.height)] for k in range(-9, 10) if abs(k) > 3]
    paint.fill(s.image, paint.both(field, paint.stroke(s.size, 2, *rows)), darker(gold, 0.4), 0.35)
    sheaves, lit_sides = [], []
    for depth in range(4):
        y = s.y(0.66 + 0.045 * depth ** 1.25)
        tall = s.y(0.025 + 0.014 * depth)
        x = s.chance.uniform(0, s.x(0.06))
        while x < s.width:
            if s.beside_reels(x):
                sheaves.append([(x - tall * 0.35, y), (x - tall * 0.12, y - tall * 0.75), (x - tall * 0.2, y - tall),
                                (x + tall * 0.2, y - tall), (x + tall * 0.12, y - tall * 0.75), (x + tall * 0.35, y)])
                lit_sides.append([(x, y), (x + tall * 0.12, y - tall * 0.75), (x + tall * 0.2, y - tall), (x, y - tall),
                                  (x + tall * 0.35, y)])
            x += tall * s.chance.uniform(2.2, 3.2)
    s.layer(sheaves, mix(gold, (200, 150, 70), 0.4), darker(gold, 0.5))
    paint.fill(s.image, paint.polygon(s.size, *lit_sides), lighter(mix(gold, amber, 0.5), 0.2), 0.55)
    s.mist(s.y(0.68), s.y(0.03), 0.2, haze)
    def wheat(left, right):
        """Ripe wheat bowing at the field's near edge, its ears of grain caught by the last light."""
        stalks, ears, grains = [], [], []
        for _ in range(30):
            x, height = s.chance.uniform(left, right), s.y(s.chance.uniform(0.1, 0.22))
            bend = s.chance.uniform(-0.35, 0.35) * height
            ground = s.y(s.chance.uniform(0.88, 1.02))
            tip = (x + bend, ground - height)
            stalks.append([(x, ground), (x + bend * 0.3, ground - height * 0.5), tip])
            top = (tip[0] + bend * 0.25, tip[1] - s.y(0.03))
            ears.append([tip, top])
            grains += [[paint.around((tip[0] + (top[0] - tip[0]) * u, tip[1] + (top[1] - tip[1]) * u), s.y(0.004), a),
                        paint.around((tip[0] + (top[0] - tip[0]) * u, tip[1] + (top[1] - tip[1]) * u), s.y(0.012), a - 150)]
                       for u in (0.2, 0.45, 0.7) for a in (-60, 240)]
        paint.fill(s.image, paint.stroke(s.size, 1.5, *stalks), darker(straw, 0.25))
        paint.fill(s.image, paint.stroke(s.size, s.y(0.008), *ears), darker(straw, 0.1))
        paint.fill(s.image, paint.stroke(s.size, 1.5, *grains), lighter(mix(straw, amber, 0.5), 0.25))

    # At the right, corn stood in shocks, pumpkins before them and a basket of apples.
    straw = mix(gold, (200, 160, 80), 0.5)
    lit = lighter(mix(straw, amber, 0.6), 0.25)
    for x, ground, tall in ((0.8, 0.74, 0.2), (0.93, 0.76, 0.24), (0.86, 0.8, 0.28), (1.0, 0.84, 0.32)):
        _corn_shock(s, s.x(x), s.y(ground), s.y(tall), straw, lit, 1)
    wheat(s.x(0.76), s.width)
    basket = (150, 100, 54)
    bx, by = s.x(0.955), s.y(0.71)
    apples = [[paint.around((bx + s.x(dx), by - s.y(0.012)), s.y(0.016), a) for a in range(0, 360, 30)] for dx in (-0.02, -0.005, 0.01, 0.025)]
    s.layer(apples, (220, 50, 40), (130, 20, 20), rim=(255, 150, 120), rim_width=2)
    weave = s.layer([[(bx - s.x(0.035), by - s.y(0.01)), (bx + s.x(0.04), by - s.y(0.01)), (bx + s.x(0.03), by + s.y(0.035)),
                      (bx - s.x(0.025), by + s.y(0.035))]], lighter(basket, 0.2), darker(basket, 0.45), rim=lit, rim_width=2)
    paint.fill(s.image, paint.both(weave, paint.stroke(s.size, 1.5, *[[(bx - s.x(0.04), by + s.y(v)), (bx + s.x(0.045), by + s.y(v))]
                                                                      for v in (0.0, 0.011, 0.022)])), darker(basket, 0.5), 0.7)
    orange = (232, 120, 36)
    for x, ground, wide in ((0.82, 0.85, 0.07), (0.9, 0.88, 0.1), (0.97, 0.84, 0.065), (0.8, 0.95, 0.06), (0.96, 0.97, 0.08)):
        _pumpkin(s, s.x(x), s.y(ground), s.x(wide), orange, -1)
    # At the left, the scarecrow over pumpkins in the stubble.
    _scarecrow(s, s.x(0.085), s.y(0.88), s.y(0.56), -1, ink, sheen)
    wheat(0, s.x(0.24))
    for x, ground, wide in ((0.04, 0.87, 0.09), (0.16, 0.86, 0.07), (0.21, 0.83, 0.05), (0.11, 0.97, 0.08)):
        _pumpkin(s, s.x(x), s.y(ground), s.x(wide), orange, -1)


def _skep(s, x, ground, wide, straw, side):
    """A hive of coiled straw on its stand: a dome in rolls, each roll lit along its top and shaded under, darker
    away from the light's `side`, a dark doorway at its foot where the bees come and go."""
    tall = wide * 0.92
    dome = [(x + wide / 2 * math.cos(math.radians(a)), ground - tall * math.sin(math.radians(a)) ** 0.8) for a in range(0, 181, 10)]
    mask = s.layer([dome], lighter(straw, 0.15), darker(straw, 0.35))
    rolls = []
    for k in range(1, 7):
        u = k / 7
        half = wide / 2 * (1 - u ** 2.2) ** 0.5
        y = ground - tall * u
        rolls.append([(x - half, y), (x - half * 0.5, y + wide * 0.025), (x + half * 0.5, y + wide * 0.025), (x + half, y)])
    paint.fill(s.image, paint.both(mask, paint.stroke(s.size, max(1.5, wide * 0.03), *rolls)), darker(straw, 0.45), 0.8)
    paint.fill(s.image, paint.both(mask, paint.stroke(s.size, max(1, wide * 0.012), *[[(a, b - wide * 0.03) for a, b in roll] for roll in rolls])),
               lighter(straw, 0.5), 0.7)
    s.shade(mask, side, 0.35)
    paint.fill(s.image, paint.polygon(s.size, [paint.around((x, ground), wide * 0.09, a) for a in range(180, 361, 20)]), (40, 26, 14))


def _bee(s, x, y, size, turn):
    """A honeybee in flight: a striped body of gold and black, a dark head, and two pale wings raised over its back,
    turned by `turn` degrees."""
    rot = lambda dx, dy: (x + dx * math.cos(math.radians(turn)) - dy * math.sin(math.radians(turn)),
                          y + dx * math.sin(math.radians(turn)) + dy * math.cos(math.radians(turn)))
    wings = [[rot(size * 0.1 + size * 0.55 * math.cos(math.radians(a)) * 0.6, -size * 0.45 + size * 0.45 * math.sin(math.radians(a)))
              for a in range(0, 360, 30)],
             [rot(-size * 0.25 + size * 0.45 * math.cos(math.radians(a)) * 0.6, -size * 0.4 + size * 0.38 * math.sin(math.radians(a)))
              for a in range(0, 360, 30)]]
    paint.fill(s.image, paint.polygon(s.size, *wings), (235, 245, 255), 0.75)
    body = [rot(size * 0.6 * math.cos(math.radians(a)), size * 0.36 * math.sin(math.radians(a))) for a in range(0, 360, 20)]
    mask = s.layer([body], (250, 200, 40))
    bands = [[rot(size * dx, -size * 0.4), rot(size * dx, size * 0.4)] for dx in (-0.25, 0.1)]
    paint.fill(s.image, paint.both(mask, paint.stroke(s.size, max(1.5, size * 0.16), *bands)), (40, 30, 20))
    s.layer([[rot(size * 0.62 + size * 0.24 * math.cos(math.radians(a)), size * 0.24 * math.sin(math.radians(a))) for a in range(0, 360, 40)]],
            (40, 30, 20))
    paint.fill(s.image, paint.both(mask, paint.shifted(mask, 0, size * 0.2)), INK, 0.25)


def _sunflower(s, x, ground, tall, lean, side):
    """A sunflower standing tall: a green stalk with broad leaves, a head of golden petals about a brown seed disc,
    turned a little to the light."""
    head = (x + lean * tall * 0.15, ground - tall)
    stalk = [(x, ground), (x + lean * tall * 0.05, ground - tall * 0.5), head]
    green = (70, 130, 50)
    paint.fill(s.image, paint.stroke(s.size, max(3, tall * 0.03), stalk), darker(green, 0.2))
    leaves = []
    for v, turn in ((0.3, -1), (0.55, 1), (0.75, -1)):
        px, py = x + lean * tall * 0.05 * v * 2, ground - tall * v
        tip = (px + turn * tall * 0.2, py - tall * 0.02)
        leaves.append([(px, py), (px + turn * tall * 0.08, py - tall * 0.08), tip, (px + turn * tall * 0.1, py + tall * 0.03)])
    s.layer(leaves, lighter(green, 0.15), darker(green, 0.3), rim=lighter(green, 0.5), rim_width=2)
    radius = tall * 0.16
    petals = [[paint.around(head, radius * 0.45, a - 9), paint.around(head, radius, a), paint.around(head, radius * 0.45, a + 9)]
              for a in range(0, 360, 18)]
    back = [[paint.around(head, radius * 0.4, a - 9), paint.around(head, radius * 0.86, a + 9), paint.around(head, radius * 0.4, a + 27)]
            for a in range(0, 360, 18)]
    s.layer(back, (220, 150, 20))
    s.layer(petals, (255, 204, 40), rim=(255, 236, 140), rim_width=2)
    disc = s.layer([[paint.around(head, radius * 0.42, a) for a in range(0, 360, 20)]], (110, 66, 24), (80, 44, 16))
    paint.fill(s.image, paint.both(disc, paint.shifted(disc, side * radius * 0.1, -radius * 0.1)), INK, 0.3)
    seeds = [[paint.around(paint.around(head, radius * r, a), 1.2, b) for b in range(0, 360, 90)]
             for r in (0.12, 0.22, 0.32) for a in range(0, 360, 40)]
    paint.fill(s.image, paint.polygon(s.size, *seeds), (200, 150, 60), 0.7)


def _daisies(s, left, right, top, bottom, count, size):
    """Daisies scattered through the grass, larger the nearer: white petals round a yellow eye, and the odd red
    poppy among them."""
    petals, eyes, poppies = [], [], []
    for _ in range(count):
        y = s.chance.uniform(top, bottom)
        r = size * (0.4 + 0.6 * (y - top) / max(1, bottom - top)) * s.chance.uniform(0.8, 1.2)
        x = s.chance.uniform(left, right)
        if s.chance.random() < 0.15:
            poppies.append([paint.around((x, y), r * 0.9, a) for a in range(0, 360, 40)])
            continue
        petals += [[(x, y), paint.around((x, y), r, a - 14), paint.around((x, y), r * 1.05, a), paint.around((x, y), r, a + 14)]
                   for a in range(0, 360, 36)]
        eyes.append([paint.around((x, y), r * 0.3, a) for a in range(0, 360, 45)])
    paint.fill(s.image, paint.polygon(s.size, *petals), (250, 250, 244))
    paint.fill(s.image, paint.polygon(s.size, *eyes), (250, 196, 40))
    paint.fill(s.image, paint.polygon(s.size, *poppies), (220, 40, 40))


def _wild_comb(s, x, top, wide, gold, side):
    """A wild comb hanging from a bough: a long drop of wax, narrow where it hangs and full at its foot, in three
    combs side by side, each lit at its edge, its cells showing, and honey dripping off its foot."""
    tall = wide * 1.6

    def drop(cx, half, length):
        right = [(cx + half * math.sin(math.pi * t ** 0.6) * (1 if t < 0.7 else (1 - t) / 0.3 * 0.8 + 0.2), top + length * t)
                 for t in (k / 16 for k in range(17))]
        return right + [(2 * cx - px, py) for px, py in reversed(right)]

    for index, (dx, share) in enumerate(((-0.22, 0.8), (0.22, 0.8), (0, 1.0))):
        shade = darker(gold, 0.12 * (1 - share) * 5)
        mask = s.layer([drop(x + wide * dx, wide / 2 * share, tall * share)], lighter(shade, 0.25), darker(shade, 0.3),
                       rim=lighter(gold, 0.6), rim_width=2)
        s.shade(mask, side, 0.3)
    # The cells of the nearest comb, some capped with wax and some brimming with honey that catches the light.
    cell = wide * 0.07
    cells, full = [], []
    for row in range(int(tall / (cell * 1.5)) + 1):
        for column in range(-6, 7):
            cx, cy = x + column * cell * 1.73 + (row % 2) * cell * 0.87, top + tall * 0.12 + row * cell * 1.5
            hexagon = [paint.around((cx, cy), cell, a) for a in range(30, 390, 60)]
            cells.append(hexagon)
            if s.chance.random() < 0.35:
                full.append(hexagon[:6])
    paint.fill(s.image, paint.both(mask, paint.polygon(s.size, *full)), lighter(gold, 0.45), 0.6)
    paint.fill(s.image, paint.both(mask, paint.stroke(s.size, max(1.5, cell * 0.3), *cells)), darker(gold, 0.4), 0.75)
    for dx, length in ((-0.12, 0.25), (0.04, 0.4), (0.16, 0.18)):
        foot = top + tall * (0.96 - abs(dx))
        drip = [(x + wide * dx, foot), (x + wide * dx, foot + wide * length)]
        paint.fill(s.image, paint.stroke(s.size, max(2, wide * 0.05), drip), (240, 160, 20), 0.9)
        paint.fill(s.image, paint.polygon(s.size, [paint.around(drip[1], wide * 0.045, a) for a in range(0, 360, 30)]), (250, 180, 30))
    s.light(x, top + tall * 0.5, wide * 1.2, (255, 210, 90), 0.35)


def _apiary(s):
    """A meadow of hives on a bright summer day: a blue sky heaped with clouds, green hills in the haze with a row
    of painted box hives along a hedge, an oak at the left with a wild comb hanging from its bough and dripping
    honey, straw skeps on their bench at the right among sunflowers, daisies and poppies in the grass, and bees
    crossing it all in looping flight."""
    sky = mix(s.palette.light, (120, 180, 240), 0.75)
    sun = (s.x(0.16), s.y(0.1))
    s.fair_sky(sky, sun, s.height * 0.05, 9, ((0.93, 0.1, 0.9), (0.9, 0.34, 0.5)))
    green = (110, 170, 70)
    haze = lighter(sky, 0.3)
    # Hills in the haze, the far ones pale, a hedge along the middle one with box hives before it.
    for index, (base, amplitude) in enumerate(((0.56, 0.04), (0.64, 0.04), (0.74, 0.03))):
        top = mix(mix(green, haze, 0.55), green, index / 2)
        outline = s.ridge(s.y(base), s.y(amplitude), 2 + index)
        mask = s.layer([outline], top, darker(top, 0.3), rim=lighter(top, 0.3), rim_width=2)
        s.shade(mask, 1, 0.12 + 0.06 * index)
        if index == 0:
            s.mist(s.y(base + 0.03), s.y(0.04), 0.3, haze)
        if index == 1:
            _hedgerow(s, [(u, _ridge_height(outline, u) + s.y(0.01)) for u in (s.x(k / 60) for k in range(61)) if s.beside_reels(u)],
                      s.y(0.014), mix(darker(green, 0.35), haze, 0.3), lighter(green, 0.2))
            boxes = []
            for u in (0.04, 0.09, 0.14, 0.19, 0.8, 0.85, 0.9, 0.95):
                bx, by = s.x(u), _ridge_height(outline, s.x(u)) + s.y(0.03)
                w, h = s.x(0.012), s.y(0.026)
                color = ((240, 240, 230), (120, 170, 220), (240, 200, 80), (230, 120, 100))[int(u * 100) % 4]
                s.layer([[(bx - w, by), (bx - w, by - h), (bx + w, by - h), (bx + w, by)]], color, darker(color, 0.25))
                s.layer([[(bx - w * 1.25, by - h), (bx, by - h - s.y(0.01)), (bx + w * 1.25, by - h)]], (150, 100, 70))
                paint.fill(s.image, paint.stroke(s.size, 1, [(bx - w, by - h * 0.5), (bx + w, by - h * 0.5)]), darker(color, 0.35))
    # The meadow running to the front.
    meadow = s.layer([s.ridge(s.y(0.82), s.y(0.02), 2)], lighter(green, 0.05), darker(green, 0.3), rim=lighter(green, 0.35))
    s.shade(meadow, 1, 0.15)
    _daisies(s, 0, s.x(0.3), s.y(0.74), s.y(0.8), 40, s.y(0.008))
    _daisies(s, s.x(0.7), s.width, s.y(0.74), s.y(0.8), 40, s.y(0.008))
    # The oak at the left, its bough reaching out with a wild comb hanging from it.
    leaf, lit = (70, 130, 56), (190, 220, 110)
    _fruit_tree(s, s.x(0.03), s.y(0.96), s.y(0.78), leaf, lit, leaf, 1, 0)
    gold = (236, 170, 40)
    paint.fill(s.image, paint.stroke(s.size, s.y(0.016), [(s.x(0.04), s.y(0.37)), (s.x(0.12), s.y(0.33)), (s.x(0.2), s.y(0.335))]),
               (96, 64, 40))
    _wild_comb(s, s.x(0.085), s.y(0.35), s.x(0.06), gold, 1)
    _wild_comb(s, s.x(0.175), s.y(0.332), s.x(0.04), gold, 1)
    # The bench of skeps at the right among sunflowers.
    for x, lean in ((0.82, -0.2), (0.985, 0.3)):
        _sunflower(s, s.x(x), s.y(0.9), s.y(0.5), lean, -1)
    wood = (130, 90, 56)
    bench = [(s.x(0.8), s.y(0.72)), (s.width + 4, s.y(0.72)), (s.width + 4, s.y(0.75)), (s.x(0.8), s.y(0.75))]
    s.layer([bench], lighter(wood, 0.15), darker(wood, 0.35), rim=lighter(wood, 0.5), rim_width=2)
    paint.fill(s.image, paint.stroke(s.size, s.x(0.01), *[[(s.x(u), s.y(0.75)), (s.x(u), s.y(0.86))] for u in (0.82, 0.97)]), darker(wood, 0.3))
    straw = (222, 176, 90)
    for x, wide in ((0.85, 0.09), (0.945, 0.1)):
        _skep(s, s.x(x), s.y(0.72), s.x(wide), straw, -1)
    _sunflower(s, s.x(0.9), s.y(0.98), s.y(0.32), 0.2, -1)
    _sunflower(s, s.x(0.2), s.y(0.98), s.y(0.3), -0.3, -1)
    # Flowers near at hand, and bees looping between the comb and the skeps.
    _daisies(s, 0, s.x(0.28), s.y(0.84), s.y(0.98), 26, s.y(0.016))
    _daisies(s, s.x(0.72), s.width, s.y(0.86), s.y(0.98), 26, s.y(0.016))
    trails, bees = [], []
    for cx, cy, reach in ((0.12, 0.5, 0.06), (0.9, 0.52, 0.05), (0.2, 0.2, 0.05), (0.82, 0.28, 0.04)):
        path = [(s.x(cx) + s.x(reach) * math.sin(u * 2.2), s.y(cy) + s.y(reach) * math.sin(u * 4.4) * 0.9) for u in (k / 20 * math.pi for k in range(21))]
        trails += [[paint.around(point, 1.5, a) for a in range(0, 360, 90)] for point in path[1:-1]]
        bees.append((*path[-1], s.y(0.016), s.chance.uniform(-30, 30)))
        bees.append((*path[10], s.y(0.012), s.chance.uniform(-30, 30)))
    paint.fill(s.image, paint.polygon(s.size, *trails), WHITE, 0.6)
    for x, y, size, turn in bees:
        _bee(s, x, y, size, turn)


def _step_pyramid(s, x, foot, wide, tall, stone, lit, haze, side, steps=7):
    """A temple pyramid of the rain forest: terraces stepping in to a shrine on its top, a steep stair running up
    its face between balustrades, each terrace's top lit and its front in shade, moss in its joints, and the shrine's
    dark doorway under a crest of carved stone; `haze` pales it with the distance."""
    shrine = tall * 0.2
    body = tall - shrine
    fronts, tops, joints = [], [], []
    for k in range(steps):
        half = wide / 2 * (1 - 0.62 * k / steps)
        bottom, top = foot - body * k / steps, foot - body * (k + 1) / steps
        inset = half - wide / 2 * 0.62 / steps * 0.5
        fronts.append([(x - half, bottom), (x - inset, top), (x + inset, top), (x + half, bottom)])
        tops.append([(x - inset, top), (x + inset, top), (x + inset, top + body / steps * 0.18), (x - inset, top + body / steps * 0.18)])
        joints.append([(x - half, bottom - body / steps * 0.5), (x + half, bottom - body / steps * 0.5)])
    mask = s.layer(fronts, stone, darker(stone, 0.35))
    paint.fill(s.image, paint.polygon(s.size, *tops), lit, 0.7)
    paint.fill(s.image, paint.both(mask, paint.stroke(s.size, max(1, wide * 0.004), *joints)), darker(stone, 0.45), 0.5)
    s.shade(mask, side, 0.35)
    moss = [[paint.around((x + s.chance.uniform(-0.45, 0.45) * wide * (1 - v * 0.6), foot - body * v), wide * s.chance.uniform(0.01, 0.025), a)
             for a in range(0, 360, 45)] for v in (s.chance.uniform(0.02, 0.9) for _ in range(40))]
    paint.fill(s.image, paint.both(mask, paint.polygon(s.size, *moss)), mix((60, 120, 60), haze, 0.3), 0.55)
    # The stair up the middle, its treads lit, between balustrades.
    stair_foot, stair_top = wide * 0.12, wide * 0.07
    stair = [(x - stair_foot, foot), (x - stair_top, foot - body), (x + stair_top, foot - body), (x + stair_foot, foot)]
    flight = s.layer([stair], lighter(stone, 0.08), darker(stone, 0.3))
    treads = [[(x - stair_foot + (stair_foot - stair_top) * u, foot - body * u), (x + stair_foot - (stair_foot - stair_top) * u, foot - body * u)]
              for u in (k / 24 for k in range(1, 24))]
    paint.fill(s.image, paint.both(flight, paint.stroke(s.size, max(1, wide * 0.005), *treads)), lit, 0.6)
    paint.fill(s.image, paint.stroke(s.size, max(2, wide * 0.018), [(x - stair_foot, foot), (x - stair_top, foot - body)],
                                     [(x + stair_foot, foot), (x + stair_top, foot - body)]), darker(stone, 0.2))
    # The shrine on top: a block with a dark doorway, and a crest of open stonework above it.
    half = wide * 0.11
    base = foot - body
    block = s.layer([[(x - half, base), (x - half, base - shrine * 0.55), (x + half, base - shrine * 0.55), (x + half, base)]],
                    lighter(stone, 0.05), darker(stone, 0.3), rim=lit, rim_width=2)
    s.shade(block, side, 0.3)
    door = (x, base - shrine * 0.17)
    s.layer([[(x - half * 0.35, base), (x - half * 0.35, base - shrine * 0.35), (x + half * 0.35, base - shrine * 0.35), (x + half * 0.35, base)]],
            (24, 30, 26))
    # A jade glow from within.
    s.light(*door, shrine * 0.5, mix((90, 230, 150), haze, 0.2), 0.6)
    crest = [(x - half * 0.7, base - shrine * 0.55), (x - half * 0.55, base - shrine), (x + half * 0.55, base - shrine), (x + half * 0.7, base - shrine * 0.55)]
    comb = s.layer([crest], lighter(stone, 0.1), darker(stone, 0.2), rim=lit, rim_width=2)
    holes = [[(x + half * dx - half * 0.08, base - shrine * 0.62), (x + half * dx - half * 0.08, base - shrine * 0.9),
              (x + half * dx + half * 0.08, base - shrine * 0.9), (x + half * dx + half * 0.08, base - shrine * 0.62)] for dx in (-0.3, 0, 0.3)]
    paint.fill(s.image, paint.both(comb, paint.polygon(s.size, *holes)), mix((40, 60, 50), haze, 0.3), 0.9)


def _frond(s, x, y, length, angle, leaf, lit, droop=0.3, count=14):
    """A broad palm frond or fern reaching from a point at `angle` degrees: a curved rib with leaflets down both
    sides, longest at its middle, lit along their upper edges."""
    rib = []
    for k in range(count + 1):
        u = k / count
        bend = math.radians(angle) + droop * u * u * (1 if math.cos(math.radians(angle)) >= 0 else -1)
        if k == 0:
            px, py = x, y
        else:
            px, py = rib[-1][0] + math.cos(bend) * length / count, rib[-1][1] + math.sin(bend) * length / count
        rib.append((px, py))
    leaflets, edges = [], []
    for k in range(1, count):
        (ax, ay), (bx, by) = rib[k], rib[k + 1]
        direction = math.atan2(by - ay, bx - ax)
        reach = length * 0.28 * math.sin(math.pi * k / count) + length * 0.04
        for turn in (-1, 1):
            tip = (ax + math.cos(direction + turn * 0.9) * reach, ay + math.sin(direction + turn * 0.9) * reach + reach * 0.25)
            leaflets.append([(ax, ay), ((ax + bx) / 2 + math.cos(direction + turn * 1.4) * reach * 0.2,
                                        (ay + by) / 2 + math.sin(direction + turn * 1.4) * reach * 0.2), tip,
                             (ax + math.cos(direction + turn * 0.3) * reach * 0.3, ay + math.sin(direction + turn * 0.3) * reach * 0.3)])
            edges.append([(ax, ay), tip])
    mask = s.layer(leaflets, leaf, darker(leaf, 0.4))
    paint.fill(s.image, paint.both(mask, paint.stroke(s.size, 1.5, *edges)), lit, 0.5)
    paint.fill(s.image, paint.stroke(s.size, max(2, length * 0.012), rib), darker(leaf, 0.35))


def _pyramid(s):
    """A temple of the rain forest in the morning mist: a jade sky warming to gold where the sun climbs behind the
    haze, a canopy of trees in layers paling into the mist, the great stepped pyramid at the left with its stair and
    its crested shrine, a smaller one far off at the right, a carved stela of glyphs before it, vines hanging from the
    top and broad fronds and leaves near at hand at both sides."""
    jade = mix(s.palette.mid, (60, 150, 120), 0.6)
    gold = (250, 214, 130)
    s.fill_sky(darker(jade, 0.45), jade, mix(lighter(jade, 0.3), gold, 0.35), mix(lighter(jade, 0.5), gold, 0.7))
    sun = (s.x(0.62), s.y(0.34))
    s.rays(*sun, 9, 0.12, lighter(gold, 0.4))
    s.disc(*sun, s.y(0.06), (255, 236, 180), 2.0)
    haze = lighter(mix(jade, gold, 0.5), 0.35)
    # The canopy in layers, each a row of rounded crowns, paling into the mist with the distance.
    for index, (base, size) in enumerate(((0.5, 0.04), (0.58, 0.05), (0.68, 0.06))):
        tone = mix(haze, darker(jade, 0.35), 0.3 + 0.3 * index)
        places = [(s.x(k / 28 + s.chance.uniform(-0.01, 0.01)), s.y(base + s.chance.uniform(-0.02, 0.02)), s.y(size) * s.chance.uniform(0.7, 1.2))
                  for k in range(-1, 30) if s.beside_reels(s.x(k / 28))]
        crowns = [[paint.around((x, y), radius, a) for a in range(0, 360, 20)] for x, y, radius in places]
        crowns.append([(0, s.y(base)), (s.width, s.y(base)), (s.width, s.height), (0, s.height)])
        mask = s.layer(crowns, tone, darker(tone, 0.3), rim=lighter(mix(tone, gold, 0.4), 0.2), rim_width=2)
        s.shade(mask, -1, 0.12)
        if index == 0:
            _step_pyramid(s, s.x(0.88), s.y(0.52), s.x(0.16), s.y(0.26), mix((120, 140, 120), haze, 0.55), mix(gold, haze, 0.5), haze, -1, 6)
        s.mist(s.y(base + 0.02), s.y(0.05), 0.45, haze)
    # The great pyramid at the left, rising out of the forest.
    stone, lit = (150, 170, 140), lighter(mix((170, 190, 160), gold, 0.5), 0.2)
    _step_pyramid(s, s.x(0.1), s.y(0.86), s.x(0.3), s.y(0.6), stone, lit, haze, -1, 8)
    s.mist(s.y(0.84), s.y(0.06), 0.4, haze)
    # A carved stela at the right: a standing stone in blocks of glyphs, moss at its foot.
    sx, foot, half, tall = s.x(0.9), s.y(0.84), s.x(0.035), s.y(0.36)
    slab = s.layer([[(sx - half, foot), (sx - half * 0.92, foot - tall), (sx + half * 0.92, foot - tall), (sx + half, foot)]],
                   (150, 160, 140), (80, 90, 80), rim=lit, rim_width=2)
    s.shade(slab, 1, 0.3)
    glyphs = []
    for row in range(5):
        for column in (-1, 1):
            cx, cy = sx + column * half * 0.45, foot - tall * (0.12 + row * 0.18)
            glyphs.append([(cx - half * 0.38, cy - tall * 0.07), (cx + half * 0.38, cy - tall * 0.07), (cx + half * 0.38, cy + tall * 0.07),
                           (cx - half * 0.38, cy + tall * 0.07), (cx - half * 0.38, cy - tall * 0.07)])
            glyphs.append([paint.around((cx, cy), half * 0.18, a) for a in range(0, 361, 45)])
    paint.fill(s.image, paint.both(slab, paint.stroke(s.size, 2, *glyphs)), (60, 70, 60), 0.7)
    # Broad fronds and leaves near at hand at both sides, and vines hanging from the top.
    leaf, lit_leaf = (50, 126, 76), (170, 226, 130)
    for x, y, length, angle in ((0.0, 1.0, 0.26, -50), (0.05, 1.04, 0.2, -95), (0.2, 1.04, 0.18, -125), (0.0, 0.8, 0.18, -15),
                                (1.0, 1.0, 0.24, -130), (0.8, 1.04, 0.18, -55), (1.0, 0.78, 0.16, -165)):
        _frond(s, s.x(x), s.y(y), s.y(length * 1.6), angle, darker(leaf, s.chance.uniform(0, 0.2)), lit_leaf, count=11)
    vines, leaves = [], []
    for x, length in ((0.02, 0.4), (0.07, 0.22), (0.14, 0.3), (0.92, 0.36), (0.97, 0.5), (0.84, 0.2)):
        path = [(s.x(x) + s.x(0.01) * math.sin(u * 5 + x * 30), s.y(length) * u) for u in (k / 14 for k in range(15))]
        vines.append(path)
        leaves += [[(px, py), (px + turn * s.x(0.012), py - s.y(0.01)), (px + turn * s.x(0.02), py + s.y(0.006)), (px + turn * s.x(0.006), py + s.y(0.01))]
                   for index, (px, py) in enumerate(path[1:]) for turn in ((-1) ** index,)]
    paint.fill(s.image, paint.stroke(s.size, 2.5, *vines), (50, 80, 50))
    s.layer(leaves, (60, 130, 70), darker((60, 130, 70), 0.3), rim=lit_leaf, rim_width=1)


def _onion_dome(x, base, half, tall):
    """The outline of an onion dome: swelling out past its drum, then drawn in to a point."""
    points = []
    for k in range(19):
        u = k / 18
        swell = math.sin(math.pi * min(1.0, u * 1.35)) * 0.35 + (1 - u) * 0.75
        points.append((x - half * swell * (1 - u ** 3), base - tall * u))
    return points + [(2 * x - px, py) for px, py in reversed(points)]


def _palace_wing(s, x, ground, wide, tall, stone, dome, gold, side, mx):
    """A palace of pink sandstone seen across the market: a wall of cusped arches under a parapet, a great white
    onion dome on its drum with a gilded finial, a slender minaret at `mx` capped by a little domed pavilion, all
    lit by the low sun from `side`."""
    left, right = x - wide / 2, x + wide / 2
    wall_top = ground - tall * 0.42
    wall = s.layer([[(left, ground), (left, wall_top), (right, wall_top), (right, ground)]], lighter(stone, 0.1), darker(stone, 0.3),
                   rim=lighter(stone, 0.5), rim_width=2)
    s.shade(wall, -side, 0.25)
    arches = []
    for k in range(5):
        cx, w, spring = left + wide * (k + 0.5) / 5, wide / 5 * 0.3, ground - tall * 0.22
        arches.append([(cx - w, ground - tall * 0.04), (cx - w, spring), *[paint.around((cx, spring), w, a) for a in (-75, -55, -35)],
                       (cx, spring - w * 1.45), *[paint.around((cx, spring), w, a) for a in (35, 55, 75)], (cx + w, spring),
                       (cx + w, ground - tall * 0.04)])
    paint.fill(s.image, paint.polygon(s.size, *arches), darker(stone, 0.45))
    paint.fill(s.image, paint.stroke(s.size, 2, *[[(left, wall_top + tall * d), (right, wall_top + tall * d)] for d in (0.03, 0.05)]), gold, 0.6)
    # Battlements along the parapet.
    merlons = [[(left + wide * u, wall_top), (left + wide * u, wall_top - tall * 0.03), (left + wide * (u + 0.025), wall_top - tall * 0.045),
                (left + wide * (u + 0.05), wall_top - tall * 0.03), (left + wide * (u + 0.05), wall_top)] for u in (k / 14 for k in range(14))]
    s.layer(merlons, lighter(stone, 0.15), darker(stone, 0.2))
    # The great dome on its drum.
    drum_half, drum_top = wide * 0.2, wall_top - tall * 0.1
    s.layer([[(x - drum_half, wall_top), (x - drum_half, drum_top), (x + drum_half, drum_top), (x + drum_half, wall_top)]],
            lighter(stone, 0.2), darker(stone, 0.2), rim=lighter(stone, 0.5), rim_width=2)
    bulb = s.layer([_onion_dome(x, drum_top, drum_half * 1.1, tall * 0.42)], dome, dome, rim=WHITE, rim_width=2)
    s.shade(bulb, -side, 0.12)
    paint.fill(s.image, paint.without(bulb, paint.shifted(bulb, side * drum_half * 0.2, 0)), lighter(gold, 0.3), 0.55)
    ribs = [[(x + drum_half * 1.1 * t * 0.8, drum_top - 2), (x + drum_half * 0.25 * t, drum_top - tall * 0.3), (x, drum_top - tall * 0.42)]
            for t in (-0.6, -0.2, 0.2, 0.6)]
    paint.fill(s.image, paint.both(bulb, paint.stroke(s.size, 1.5, *ribs)), darker(dome, 0.25), 0.6)
    paint.fill(s.image, paint.both(bulb, paint.blurred(paint.polygon(s.size, [paint.around((x + side * drum_half * 0.4, drum_top - tall * 0.2), drum_half * 0.35, a)
                                                                               for a in range(0, 360, 30)]), drum_half * 0.2)), WHITE, 0.4)
    tip = drum_top - tall * 0.42
    paint.fill(s.image, paint.stroke(s.size, max(2, wide * 0.012), [(x, tip + 4), (x, tip - tall * 0.08)]), gold)
    paint.fill(s.image, paint.polygon(s.size, [paint.around((x, tip - tall * 0.03), wide * 0.012, a) for a in range(0, 360, 45)]), gold)
    # A minaret at the outer end, with its balconies and its little domed pavilion.
    shaft_half, shaft_top = wide * 0.035, ground - tall * 0.95
    shaft = s.layer([[(mx - shaft_half * 1.2, ground), (mx - shaft_half, shaft_top), (mx + shaft_half, shaft_top), (mx + shaft_half * 1.2, ground)]],
                    lighter(stone, 0.15), darker(stone, 0.3), rim=lighter(stone, 0.5), rim_width=2)
    s.shade(shaft, -side, 0.3)
    for v in (0.55, 0.8):
        y = ground - tall * v
        s.layer([[(mx - shaft_half * 1.9, y), (mx + shaft_half * 1.9, y), (mx + shaft_half * 1.3, y + tall * 0.03), (mx - shaft_half * 1.3, y + tall * 0.03)]],
                lighter(stone, 0.2), darker(stone, 0.3))
    pavilion = [(mx - shaft_half * 1.6, shaft_top), (mx - shaft_half * 1.6, shaft_top - tall * 0.06), (mx + shaft_half * 1.6, shaft_top - tall * 0.06),
                (mx + shaft_half * 1.6, shaft_top)]
    s.layer([pavilion], lighter(stone, 0.2), darker(stone, 0.2))
    s.layer([_onion_dome(mx, shaft_top - tall * 0.06, shaft_half * 1.9, tall * 0.12)], lighter(dome, 0.1), darker(dome, 0.3), rim=WHITE, rim_width=2)


def _awning(s, left, right, top, depth, first, second, lit):
    """A stall's striped awning stretched out from the top, its stripes of two colours narrowing into the
    distance, and its valance cut into scallops along the front edge."""
    stripes = 9
    front = top + depth
    cloth = []
    for k in range(stripes):
        u0, u1 = k / stripes, (k + 1) / stripes
        x0, x1 = left + (right - left) * u0, left + (right - left) * u1
        cloth.append(([(x0 + (right - left) * 0.08 * (1 - u0), top), (x1 + (right - left) * 0.08 * (1 - u1), top), (x1, front), (x0, front)],
                      first if k % 2 == 0 else second))
    for shape, color in cloth:
        s.layer([shape], lighter(color, 0.1), darker(color, 0.25))
    scallops = []
    for k in range(stripes * 2):
        x0, x1 = left + (right - left) * k / (stripes * 2), left + (right - left) * (k + 1) / (stripes * 2)
        scallops.append(([paint.around(((x0 + x1) / 2, front), (x1 - x0) / 2, a) for a in range(270, 89, -30)],
                         first if (k // 2) % 2 == 0 else second))
    for shape, color in scallops:
        s.layer([shape], darker(color, 0.1))
    paint.fill(s.image, paint.stroke(s.size, 2, [(left, front), (right, front)]), lit, 0.8)
    paint.fill(s.image, paint.blurred(paint.polygon(s.size, [(left, front), (right, front), (right, front + depth * 0.5), (left, front + depth * 0.5)]),
                                      depth * 0.15), INK, 0.3)


def _brass_lamp(s, x, y, size, glow):
    """A pierced brass lamp hanging on its chain, glowing through its holes."""
    paint.fill(s.image, paint.stroke(s.size, 1.5, [(x, y - size * 3), (x, y - size)]), (120, 90, 40))
    s.light(x, y, size * 3.6, glow, 0.75)
    brass = (214, 160, 60)
    body = s.layer([[(x - size * 0.2, y - size), (x - size * 0.8, y - size * 0.2), (x - size * 0.6, y + size * 0.6), (x, y + size * 1.1),
                     (x + size * 0.6, y + size * 0.6), (x + size * 0.8, y - size * 0.2), (x + size * 0.2, y - size)]],
                   lighter(brass, 0.2), darker(brass, 0.4), rim=lighter(brass, 0.6), rim_width=2)
    holes = [[paint.around((x + size * dx, y + size * dy), size * 0.09, a) for a in range(0, 360, 60)]
             for dx, dy in ((-0.35, 0.0), (0, -0.1), (0.35, 0.0), (-0.2, 0.4), (0.2, 0.4), (0, 0.25))]
    paint.fill(s.image, paint.both(body, paint.polygon(s.size, *holes)), lighter(glow, 0.5))


def _spice_heaps(s, left, right, ground, size, colors):
    """Bowls of ground spice heaped into cones along a stall's board: red chilli, turmeric, saffron, cumin, each
    cone lit on one flank and speckled, its brass bowl gleaming under it."""
    count = len(colors)
    for k, color in enumerate(colors):
        cx = left + (right - left) * (k + 0.5) / count
        half = (right - left) / count * 0.45
        tall = size * s.chance.uniform(0.9, 1.2)
        cone = [(cx - half, ground - size * 0.2), (cx - half * 0.15, ground - size * 0.2 - tall), (cx + half * 0.15, ground - size * 0.2 - tall),
                (cx + half, ground - size * 0.2)]
        heap = s.layer([cone], lighter(color, 0.1), darker(color, 0.2))
        paint.fill(s.image, paint.both(heap, paint.polygon(s.size, [(cx - half * 0.15, ground - size * 0.2 - tall), (cx + half * 0.15, ground - size * 0.2 - tall),
                                                                      (cx + half, ground - size * 0.2), (cx + half * 0.3, ground - size * 0.2)])), INK, 0.25)
        paint.fill(s.image, paint.both(heap, paint.stroke(s.size, 1.5, [(cx - half * 0.1, ground - size * 0.2 - tall), (cx - half * 0.7, ground - size * 0.2)])),
                   lighter(color, 0.5), 0.7)
        bowl = [(cx - half * 1.1, ground - size * 0.22)] + [(cx + half * 1.1 * math.cos(math.radians(a)), ground - size * 0.22 + size * 0.3 * math.sin(math.radians(a)))
                                                             for a in range(180, -1, -20)][1:]
        s.layer([bowl], (220, 170, 70), (130, 90, 30), rim=(255, 230, 150), rim_width=2)


def _bazaar(s):
    """The spice market below a palace at sunset: a sky of rose and gold, the palace's pink walls, white onion domes
    and minarets standing at both sides across the square, marigold garlands strung above, a stall's striped awning
    at each side with brass lamps glowing under it, and at the right a board of spices heaped in bowls beside sacks
    of red chillies."""
    rose, gold = mix(s.palette.mid, (230, 90, 120), 0.5), (255, 196, 110)
    s.fill_sky(darker(mix(s.palette.dark, (90, 30, 80), 0.5), 0.3), mix(s.palette.dark, (150, 50, 100), 0.5), rose,
               mix(rose, gold, 0.6), lighter(gold, 0.2))
    s.disc(s.x(0.5), s.y(0.55), s.y(0.08), (255, 214, 150), 2.4)
    haze = lighter(mix(rose, gold, 0.5), 0.2)
    # A far city of walls and little domes in the haze.
    skyline = []
    for k in range(26):
        cx, w, h = s.x(k / 25), s.x(0.02), s.y(0.05 + 0.04 * ((k * 7) % 5) / 4)
        skyline.append([(cx - w, s.y(0.62)), (cx - w, s.y(0.6) - h), (cx + w, s.y(0.6) - h), (cx + w, s.y(0.62))])
        if k % 3 == 0:
            skyline.append(_onion_dome(cx, s.y(0.6) - h, w * 0.8, s.y(0.05)))
    s.layer(skyline, mix(rose, haze, 0.5), mix(rose, haze, 0.3))
    s.mist(s.y(0.6), s.y(0.04), 0.35, haze)
    # The palace at both sides across the square.
    stone, dome = (230, 156, 140), (255, 246, 240)
    _palace_wing(s, s.x(0.07), s.y(0.68), s.x(0.3), s.y(0.58), stone, dome, (240, 190, 80), 1, s.x(0.18))
    _palace_wing(s, s.x(0.93), s.y(0.7), s.x(0.3), s.y(0.54), stone, dome, (240, 190, 80), -1, s.x(0.82))
    square = s.layer([[(0, s.y(0.68)), (s.width, s.y(0.68)), (s.width, s.height), (0, s.height)]], (180, 120, 100), (110, 66, 60))
    paint.fill(s.image, paint.both(square, paint.stroke(s.size, 1.5, *[[(0, s.y(v)), (s.width, s.y(v))] for v in (0.74, 0.79, 0.85, 0.92)],
                                                        *[[(s.x(0.5) + s.x(0.05) * k, s.y(0.7)), (s.x(0.5) + s.x(0.4) * k, s.height)] for k in range(-8, 9)])),
               darker((180, 120, 100), 0.35), 0.6)
    # A carpet laid out on the square at the left, red in a border of gold and indigo.
    rug = [(s.x(-0.02), s.y(0.9)), (s.x(0.2), s.y(0.9)), (s.x(0.24), s.y(0.78)), (s.x(0.02), s.y(0.78))]
    carpet = s.layer([rug], (170, 30, 40), (120, 20, 30))
    inner = [(s.x(0.01), s.y(0.885)), (s.x(0.185), s.y(0.885)), (s.x(0.215), s.y(0.795)), (s.x(0.035), s.y(0.795))]
    paint.fill(s.image, paint.stroke(s.size, 4, [*inner, inner[0]]), (240, 190, 80))
    paint.fill(s.image, paint.stroke(s.size, 2, [*rug, rug[0]]), (40, 40, 110))
    medallion = [paint.around((s.x(0.11), s.y(0.84)), s.y(0.03), a) for a in range(0, 360, 45)]
    paint.fill(s.image, paint.both(carpet, paint.polygon(s.size, medallion)), (40, 50, 120))
    paint.fill(s.image, paint.stroke(s.size, 2, [*medallion, medallion[0]]), (240, 190, 80))
    # Marigold garlands strung between the stalls, drooping in swags.
    garlands = []
    for left, right, sag, top in ((0.0, 0.24, 0.05, 0.12), (0.76, 1.0, 0.05, 0.12), (0.0, 0.22, 0.04, 0.5), (0.78, 1.0, 0.04, 0.52)):
        for k in range(14):
            u = k / 13
            x = s.x(left + (right - left) * u)
            garlands.append((x, s.y(top + sag * 4 * u * (1 - u))))
    flowers = [[paint.around((x, y), s.y(0.009), a) for a in range(0, 360, 45)] for x, y in garlands]
    paint.fill(s.image, paint.polygon(s.size, *flowers), (250, 150, 20))
    paint.fill(s.image, paint.polygon(s.size, *[[paint.around((x, y - 2), s.y(0.004), a) for a in range(0, 360, 60)] for x, y in garlands]), (255, 220, 80))
    # The stalls' awnings at both sides, brass lamps hanging under them.
    _awning(s, -s.x(0.02), s.x(0.22), s.y(0.5), s.y(0.07), (200, 40, 50), (250, 200, 70), lighter(gold, 0.4))
    _awning(s, s.x(0.78), s.x(1.02), s.y(0.52), s.y(0.07), (40, 120, 90), (240, 230, 200), lighter(gold, 0.4))
    for x, y in ((0.05, 0.65), (0.15, 0.64), (0.84, 0.66)):
        _brass_lamp(s, s.x(x), s.y(y), s.y(0.03), (255, 190, 90))
    # The board of spices at the right, and sacks of red chillies beside it.
    wood = (120, 70, 40)
    s.layer([[(s.x(0.78), s.y(0.72)), (s.width, s.y(0.72)), (s.width, s.y(0.76)), (s.x(0.78), s.y(0.76))]], lighter(wood, 0.2), darker(wood, 0.3),
            rim=lighter(wood, 0.6), rim_width=2)
    _spice_heaps(s, s.x(0.79), s.x(1.0), s.y(0.72), s.y(0.08), ((210, 40, 30), (240, 180, 30), (230, 110, 30), (130, 90, 50), (120, 150, 60)))
    for x in (0.8, 0.92):
        sack = [(s.x(x) - s.x(0.045), s.y(0.86)), (s.x(x) - s.x(0.04), s.y(0.78)), (s.x(x) - s.x(0.02), s.y(0.77)),
                (s.x(x) + s.x(0.02), s.y(0.77)), (s.x(x) + s.x(0.04), s.y(0.78)), (s.x(x) + s.x(0.045), s.y(0.86))]
        bag = s.layer([sack], (200, 170, 120), (140, 110, 70))
        s.shade(bag, 1, 0.3)
        pods = [[(s.x(x) + dx - s.x(0.008), s.y(0.785) + dy), (s.x(x) + dx, s.y(0.776) + dy - s.y(0.004)),
                 (s.x(x) + dx + s.x(0.012), s.y(0.78) + dy + s.y(0.002)), (s.x(x) + dx, s.y(0.79) + dy)]
                for dx, dy in ((s.chance.uniform(-0.036, 0.028) * s.width, s.chance.uniform(-0.02, 0.004) * s.height) for _ in range(18))]
        s.layer(pods, (220, 40, 30), (150, 20, 20), rim=(255, 140, 110), rim_width=1)


def _bolt_path(s, start, end, jag, forks=1):
    """A bolt of lightning from a point in the cloud to one it strikes: a path that zigzags down, with a fork or two
    breaking off it partway."""
    (x0, y0), (x1, y1) = start, end
    steps = 9
    path = [start]
    for step in range(1, steps):
        t = step / steps
        path.append((x0 + (x1 - x0) * t + s.chance.uniform(-jag, jag), y0 + (y1 - y0) * t))
    path.append(end)
    paths = [path]
    for _ in range(forks):
        fork = path[s.chance.randint(2, steps - 3)]
        turn = s.chance.choice((-1, 1))
        paths.append([fork, (fork[0] + turn * jag * 1.6, fork[1] + (y1 - y0) * 0.12),
                      (fork[0] + turn * jag * 2.6, fork[1] + (y1 - y0) * 0.28)])
    return paths


def _lightning(s, paths, color, width):
    """Bolts in their glow: a wide soft light about each, a bright core and a white heart."""
    paint.fill(s.image, paint.blurred(paint.stroke(s.size, width * 6, *paths), width * 3), color, 0.65)
    paint.fill(s.image, paint.stroke(s.size, width * 1.4, *paths), lighter(color, 0.7))
    paint.fill(s.image, paint.stroke(s.size, max(1.5, width * 0.5), *paths), WHITE)


def _temple_front(s, x, ground, wide, marble, shade, glow):
    """A small temple of white marble seen from the front, far up: steps, a row of columns with the light between
    them, a beam and a low pediment, lit within."""
    unit = wide / 10
    top = ground - unit * 6.2
    s.layer([[(x - wide / 2 - unit * 0.6, ground), (x + wide / 2 + unit * 0.6, ground),
              (x + wide / 2 + unit * 0.3, ground - unit * 0.5), (x - wide / 2 - unit * 0.3, ground - unit * 0.5)],
             [(x - wide / 2 - unit * 0.3, ground - unit * 0.5), (x + wide / 2 + unit * 0.3, ground - unit * 0.5),
              (x + wide / 2, ground - unit * 0.95), (x - wide / 2, ground - unit * 0.95)]],
            marble, shade, rim=WHITE, rim_width=1)
    # The light within, between the columns.
    paint.fill(s.image, paint.polygon(s.size, [(x - wide / 2, ground - unit * 0.95), (x + wide / 2, ground - unit * 0.95),
                                               (x + wide / 2, top), (x - wide / 2, top)]), glow, 0.8)
    columns = []
    for index in range(6):
        cx = x - wide / 2 + unit * 0.55 + index * (wide - unit * 1.1) / 5
        columns.append([(cx - unit * 0.32, ground - unit * 0.95), (cx - unit * 0.28, top), (cx + unit * 0.28, top),
                        (cx + unit * 0.32, ground - unit * 0.95)])
    mask = s.layer(columns, marble, shade, rim=WHITE, rim_width=1)
    s.shade(mask, 1, 0.3)
    s.layer([[(x - wide / 2 - unit * 0.2, top + unit * 0.1), (x + wide / 2 + unit * 0.2, top + unit * 0.1),
              (x + wide / 2 + unit * 0.2, top - unit * 0.7), (x - wide / 2 - unit * 0.2, top - unit * 0.7)],
             [(x - wide / 2 - unit * 0.4, top - unit * 0.7), (x + wide / 2 + unit * 0.4, top - unit * 0.7),
              (x, top - unit * 2.2)]], lighter(marble, 0.1), shade, rim=WHITE, rim_width=2)


def _sprays(s, stems, leaf, lit, size):
    """Sprays of laurel or olive: leaves in pairs along each stem from its root to its tip, pointed ovals each lit
    along its upper edge, smaller towards the tip."""
    leaves = []
    for (x0, y0), (x1, y1) in stems:
        angle = math.degrees(math.atan2(y1 - y0, x1 - x0))
        for step in range(1, 7):
            t = step / 7
            at, length = (x0 + (x1 - x0) * t, y0 + (y1 - y0) * t), size * (1.2 - 0.5 * t)
            for turn in (-38, 38):
                # A pointed oval along its own direction: round in its middle, drawn to a point at each end.
                along, across = math.radians(angle + turn), math.radians(angle + turn + 90)
                outline = []
                for a in range(0, 360, 30):
                    reach, width = length * (1 - math.cos(math.radians(a))) / 2, length * 0.2 * math.sin(math.radians(a))
                    outline.append((at[0] + math.cos(along) * reach + math.cos(across) * width,
                                    at[1] + math.sin(along) * reach + math.sin(across) * width))
                leaves.append(outline)
    paint.fill(s.image, paint.stroke(s.size, max(1.5, size * 0.12), *[list(stem) for stem in stems]), darker(leaf, 0.4))
    s.layer(leaves, leaf, darker(leaf, 0.35), rim=lit, rim_width=2)


def _billows(s, base, tall, wide):
    """The outline of a sea of cloud seen from above it: round billows of about a width side by side along a height,
    filled down to the picture's foot."""
    points, x = [], -wide
    while x < s.width + wide:
        reach = wide * s.chance.uniform(0.6, 1.4)
        rise = tall * s.chance.uniform(0.5, 1.2)
        points += [(x + reach * k / 8, base - rise * math.sin(math.pi * k / 8)) for k in range(8)]
        x += reach
    return points + [(s.width + wide, s.height + 2), (-wide, s.height + 2)]


def _summit(s):
    """The summit of the gods' mountain in a thunderstorm: heavy cloud rolling over a sky of storm blue, torn open in
    the middle on a golden light from above; a sea of cloud far below, lit on its billows, with snowy peaks standing
    out of it; at the left the highest crag, a small white temple on its top shining from within as a bolt strikes
    beside it; at the right a nearer crag with an old olive tree bent over its edge and eagles wheeling in the storm
    light, and a broken column and laurel on the ledges in front."""
    storm, slate = (18, 22, 60), (52, 70, 140)
    gold, flash = (255, 210, 120), (200, 218, 255)
    s.fill_sky(darker(storm, 0.3), storm, slate, mix(slate, gold, 0.35), lighter(mix(slate, gold, 0.6), 0.2))
    # The break in the clouds over the middle, and the gods' light falling through it.
    s.light(s.x(0.5), s.y(0.2), s.width * 0.22, gold, 0.55)
    # Far peaks in snow, standing out of the sea of cloud, lit along their crests.
    rock = mix(slate, (150, 160, 200), 0.35)
    mask = s.layer([s.ridge(s.y(0.52), s.y(0.1), 3, jagged=True)], rock, rim=lighter(rock, 0.6), rim_width=2)
    paint.fill(s.image, paint.both(mask, paint.rounded(s.size, 0, (0, 0, 0, s.height - s.y(0.49)))), (232, 236, 250), 0.7)
    # The sea of cloud below the summit, billow over billow running to the front, each lit along its crest by the
    # light from above.
    for row in range(4):
        body = mix((214, 216, 240), slate, 0.1 + row * 0.26)
        s.layer([_billows(s, s.y(0.6 + row * 0.075), s.y(0.03 + row * 0.012), s.x(0.05 + row * 0.02))], body,
                rim=lighter(mix(body, gold, 0.4), 0.5), rim_width=3)
    # The heavy cloud rolling over the top, its belly dark, torn over the middle where the light comes through.
    ceiling = [(s.x(u / 18) + s.chance.uniform(-10, 10), s.y(0.05 - 0.06 * max(0.0, 0.25 - abs(u / 18 - 0.5)) / 0.25)
                + s.chance.uniform(-12, 22), s.y(0.07) * s.chance.uniform(0.7, 1.5) * min(1.0, 0.4 + 2.5 * abs(u / 18 - 0.5)))
               for u in range(-1, 20)]
    s.layer([[paint.around((x, y), r, a) for a in range(0, 360, 15)] for x, y, r in ceiling] +
            [[(0, 0), (s.width, 0), (s.width, s.y(0.04)), (0, s.y(0.04))]], darker(storm, 0.35), mix(storm, slate, 0.4),
            rim=mix(flash, slate, 0.35), rim_width=3)
    lower = [(s.x(u / 40) + s.chance.uniform(-8, 8), s.y(0.13) + s.chance.uniform(-10, 16) + s.y(0.06) * math.sin(u * 0.5),
              s.y(0.045) * s.chance.uniform(0.7, 1.3)) for u in range(-1, 42) if abs(u / 40 - 0.5) > 0.2]
    s.layer([[paint.around((x, y), r, a) for a in range(0, 360, 15)] for x, y, r in lower], mix(storm, slate, 0.45),
            mix(storm, slate, 0.2), rim=mix(flash, slate, 0.25), rim_width=2)
    # The highest crag at the left, the temple on its top; its rock in lit blocks.
    stone, lit = (80, 84, 124), mix(flash, gold, 0.35)
    crag = [(s.x(-0.02), s.height), (s.x(-0.02), s.y(0.36)), (s.x(0.03), s.y(0.31)), (s.x(0.09), s.y(0.29)),
            (s.x(0.14), s.y(0.32)), (s.x(0.17), s.y(0.42)), (s.x(0.2), s.y(0.5)), (s.x(0.23), s.y(0.62)),
            (s.x(0.26), s.height)]
    _sea_rock(s, crag, stone, lit, 1, s.y(0.86))
    # The temple on its top stands at the window's edge (`_summit_temple`).
    marble = (240, 238, 230)
    # A flash within the clouds where the far bolt strikes.
    s.light(s.x(0.95), s.y(0.16), s.y(0.2), flash, 0.5, 1.4)
    # The bolts: one striking beside the temple, one far off at the right, out of the clouds.
    _lightning(s, _bolt_path(s, (s.x(0.21), s.y(0.02)), (s.x(0.155), s.y(0.34)), s.x(0.018)), flash, 2.5)
    _lightning(s, _bolt_path(s, (s.x(0.95), s.y(0.06)), (s.x(0.985), s.y(0.52)), s.x(0.012), 2), flash, 2)
    # The nearer crag at the right, with an old olive tree bent over its edge.
    crag = [(s.x(0.74), s.height), (s.x(0.78), s.y(0.74)), (s.x(0.83), s.y(0.62)), (s.x(0.88), s.y(0.56)),
            (s.x(0.94), s.y(0.54)), (s.x(1.02), s.y(0.58)), (s.x(1.02), s.height)]
    _sea_rock(s, crag, darker(stone, 0.1), lit, -1, s.y(0.86))
    bark = (96, 80, 66)
    limbs = [[(s.x(0.92), s.y(0.56)), (s.x(0.905), s.y(0.47)), (s.x(0.87), s.y(0.39)), (s.x(0.81), s.y(0.33))],
             [(s.x(0.905), s.y(0.47)), (s.x(0.94), s.y(0.39)), (s.x(0.97), s.y(0.33))]]
    paint.fill(s.image, paint.stroke(s.size, s.x(0.012), *limbs), bark)
    paint.fill(s.image, paint.stroke(s.size, 2, [(x - 4, y) for x, y in limbs[0][:3]]), lighter(bark, 0.45), 0.7)
    olive, silver = (82, 106, 76), (184, 204, 178)
    crown = [(s.x(x), s.y(y), s.y(r)) for x, y, r in ((0.81, 0.32, 0.045), (0.86, 0.35, 0.04), (0.95, 0.37, 0.04),
                                                      (0.97, 0.32, 0.04), (0.91, 0.33, 0.03))]
    s.layer([[paint.around((x, y), r * (1 + 0.08 * math.sin(a * 0.1 + x)), a) for a in range(0, 360, 20)] for x, y, r in crown],
            olive, darker(olive, 0.5), rim=mix(olive, silver, 0.6), rim_width=3)
    stems = []
    for x, y in ((0.81, 0.33), (0.87, 0.37), (0.94, 0.39), (0.97, 0.33)):
        for angle in (-140, -70, 0):
            root = (s.x(x), s.y(y))
            stems.append((root, paint.around(root, s.y(0.07) * s.chance.uniform(0.7, 1.1), angle + s.chance.uniform(-15, 15))))
    _sprays(s, stems, olive, silver, s.y(0.024))
    # Eagles wheeling in the storm light.
    wings = []
    for x, y, span in ((0.86, 0.17, 0.022), (0.8, 0.23, 0.015), (0.06, 0.18, 0.012)):
        x, y, span = s.x(x), s.y(y), s.x(span)
        wings.append([(x - span, y - span * 0.25), (x - span * 0.5, y - span * 0.35), (x, y + span * 0.1),
                      (x + span * 0.5, y - span * 0.35), (x + span, y - span * 0.25)])
    paint.fill(s.image, paint.stroke(s.size, 3, *wings), darker(storm, 0.3), 0.9)
    # A broken column on a ledge of the crag, and laurel growing out of the rock.
    x, foot, half = s.x(0.19), s.y(0.9), s.x(0.022)
    shaft = [(x - half, foot), (x - half, s.y(0.68)), (x - half * 0.3, s.y(0.66)), (x + half * 0.2, s.y(0.7)),
             (x + half * 0.6, s.y(0.67)), (x + half, s.y(0.69)), (x + half, foot)]
    mask = s.layer([shaft], marble, (140, 140, 170), rim=WHITE, rim_width=2)
    s.shade(mask, 1, 0.35)
    paint.fill(s.image, paint.both(mask, paint.stroke(s.size, 2, *[[(x + dx * half * 0.3, s.y(0.66)), (x + dx * half * 0.3, foot)]
                                                                  for dx in (-2, -1, 0, 1, 2)])), (140, 140, 170), 0.6)
    s.layer([[(x - half * 1.4, foot + s.y(0.01)), (x - half * 1.4, foot - s.y(0.02)), (x + half * 1.4, foot - s.y(0.02)),
              (x + half * 1.4, foot + s.y(0.01))]], marble, (140, 140, 170), rim=WHITE, rim_width=2)
    laurel, lit_leaf = (56, 100, 58), (150, 196, 120)
    stems = []
    for x, y in ((0.03, 0.86), (0.12, 0.84), (0.25, 0.86), (0.79, 0.85), (0.9, 0.82), (0.98, 0.84)):
        for angle in (-60, -20, 20, 60):
            root = (s.x(x), s.y(y))
            stems.append((root, paint.around(root, s.y(0.08) * s.chance.uniform(0.7, 1.1), angle + s.chance.uniform(-10, 10))))
    _sprays(s, stems, laurel, lit_leaf, s.y(0.026))


def _round_shield(s, x, y, radius, bronze, mark, lit_side):
    """A round hoplite's shield of bronze leaning at rest: a dished face lit towards the fire, a thick rim, and the
    red letter of its city painted across it."""
    face = [paint.around((x, y), radius, a) for a in range(0, 360, 12)]
    s.layer([face], lighter(bronze, 0.25), darker(bronze, 0.45), rim=lighter(bronze, 0.6), rim_width=3)
    s.light(x + lit_side * radius * 0.3, y - radius * 0.3, radius * 0.8, lighter(bronze, 0.7), 0.7)
    paint.fill(s.image, paint.stroke(s.size, max(3, radius * 0.12), face + face[:1]), darker(bronze, 0.3))
    paint.fill(s.image, paint.stroke(s.size, max(2, radius * 0.05), [paint.around((x, y), radius * 0.93, a)
                                                                      for a in range(-150, -20, 10)]), lighter(bronze, 0.7), 0.8)
    paint.fill(s.image, paint.stroke(s.size, max(3, radius * 0.16), [(x - radius * 0.45, y + radius * 0.5),
                                                                      (x, y - radius * 0.5), (x + radius * 0.45, y + radius * 0.5)]),
               mark)


def _spear(s, foot, top, wood, bronze, width):
    """A long spear planted upright: a shaft of ash and a leaf-shaped head of bronze catching the light."""
    paint.fill(s.image, paint.stroke(s.size, width, [foot, top]), wood)
    dx, dy = top[0] - foot[0], top[1] - foot[1]
    length = math.hypot(dx, dy)
    ux, uy = dx / length, dy / length
    head = width * 7
    tip = (top[0] + ux * head, top[1] + uy * head)
    middle = (top[0] + ux * head * 0.4, top[1] + uy * head * 0.4)
    s.layer([[top, (middle[0] - uy * width * 1.6, middle[1] + ux * width * 1.6), tip,
              (middle[0] + uy * width * 1.6, middle[1] - ux * width * 1.6)]], lighter(bronze, 0.4), darker(bronze, 0.3),
            rim=lighter(bronze, 0.7), rim_width=1)


def _flames(s, x, base, wide, tall, fire):
    """A fire burning: tongues of flame in three heats, the deepest widest, licking up from a bed of embers, in the
    glow they throw."""
    s.light(x, base - tall * 0.4, tall * 2.2, fire, 0.55)
    for heat, scale in ((darker(fire, 0.1), 1.0), (lighter(fire, 0.35), 0.7), ((255, 240, 190), 0.4)):
        tongues = []
        for index in range(5):
            t = (index - 2) / 2.5
            w, h = wide * scale * 0.3, tall * scale * (1 - abs(t) * 0.45) * s.chance.uniform(0.8, 1.1)
            cx = x + t * wide * scale * 0.45
            lean = s.chance.uniform(-0.5, 0.5) * w
            # Each tongue swells above its root and draws out into a curling tip.
            left = [(cx - w * math.sin(math.pi * (0.15 + 0.85 * u)) ** 0.7 + lean * u ** 2, base - h * u)
                    for u in (k / 10 for k in range(11))]
            right = [(cx + w * math.sin(math.pi * (0.15 + 0.85 * u)) ** 0.7 + lean * u ** 2, base - h * u)
                     for u in (k / 10 for k in range(10, -1, -1))]
            tongues.append(left + right)
        paint.fill(s.image, paint.blurred(paint.polygon(s.size, *tongues), max(1.0, wide * 0.008)), heat)


def _camp(s):
    """A Spartan war camp on the plain at sunset before the battle: a sky burning crimson to gold, the sun sinking
    behind the hills where a walled city stands, rows of tents running away across the plain under the smoke of
    their fires; at the left the king's tent of striped hide, lit from within, his banner of the red lambda over it
    and a rack of spears before it hung with round bronze shields; at the right a great fire in a bronze tripod
    throwing sparks, spears planted upright in a row and a crested helmet on a post, the trampled ground in front."""
    crimson, ember, gold = (96, 20, 26), (210, 80, 40), (255, 196, 110)
    s.fill_sky(darker(crimson, 0.45), crimson, mix(crimson, ember, 0.6), ember, lighter(gold, 0.1))
    sun = (s.x(0.5), s.y(0.56))
    s.light(*sun, s.width * 0.24, gold, 0.6)
    s.disc(*sun, s.y(0.1), (255, 150, 70), 2.0)
    # Long clouds lit from below by the low sun.
    s.clouds(5, s.y(0.12), s.y(0.32), lighter(ember, 0.2), 0.45)
    # The hills, and a walled city on the far one at the right.
    far = mix((120, 50, 70), gold, 0.3)
    mask = s.layer([s.ridge(s.y(0.55), s.y(0.05), 2)], far, darker(far, 0.2), rim=lighter(far, 0.4), rim_width=2)
    wall = []
    for index in range(9):
        x = s.x(0.72 + index * 0.022)
        top = s.y(0.5) - (s.y(0.04) if index % 3 == 1 else s.y(0.02))
        wall.append([(x, s.y(0.55)), (x, top), (x + s.x(0.02), top), (x + s.x(0.02), s.y(0.55))])
    s.layer(wall, darker(far, 0.15), rim=lighter(far, 0.45), rim_width=2)
    s.mist(s.y(0.57), s.y(0.04), 0.35, lighter(gold, 0.3))
    # The plain, and rows of tents running away across it, smaller and paler with distance, each with its fire.
    earth = (120, 66, 44)
    s.layer([s.ridge(s.y(0.6), s.y(0.01), 2)], mix(earth, gold, 0.3), darker(earth, 0.35), rim=lighter(gold, 0.2), rim_width=2)
    for row, (y, size) in enumerate(((0.6, 0.02), (0.64, 0.03), (0.7, 0.045))):
        tents, fires = [], []
        x = s.chance.uniform(0, s.x(0.05))
        while x < s.width:
            w = s.y(size) * s.chance.uniform(1.1, 1.5)
            tents.append([(x - w, s.y(y)), (x, s.y(y) - s.y(size) * 1.3), (x + w, s.y(y))])
            if s.chance.random() < 0.35:
                fires.append((x + w * 1.6, s.y(y)))
            x += w * s.chance.uniform(2.4, 3.4)
        hide = mix((200, 160, 120), far, 0.5 - row * 0.15)
        mask = s.layer(tents, hide, darker(hide, 0.3), rim=lighter(mix(hide, gold, 0.5), 0.3), rim_width=1 + row)
        s.shade(mask, 1, 0.25)
        for fx, fy in fires:
            s.light(fx, fy - s.y(size) * 0.3, s.y(size) * 1.6, (255, 150, 60), 0.6)
    # Smoke from the camp's fires drifting up into the sunset.
    s.clouds(4, s.y(0.34), s.y(0.5), mix(crimson, (90, 80, 90), 0.5), 0.35)
    # The trampled ground in front.
    ground = mix(earth, crimson, 0.3)
    s.layer([s.ridge(s.y(0.8), s.y(0.015), 3)], darker(ground, 0.1), darker(ground, 0.55), rim=lighter(mix(ground, gold, 0.5), 0.2),
            rim_width=3)
    # The king's tent at the left, whole beside the widest window's frame and out of sight of a window of 1024,
    # whose edge cut it and its banner in two.
    _kings_tent(s, s.x(0.04), s.x(0.08), gold)
    # A rack of spears before the tent, hung with round bronze shields.
    bronze, wood = (214, 146, 64), (90, 58, 36)
    for index in range(5):
        x = s.x(0.01 + index * 0.045)
        _spear(s, (x, s.y(0.88)), (x + s.x(0.02), s.y(0.5)), wood, bronze, 3)
    paint.fill(s.image, paint.stroke(s.size, 6, [(s.x(0.0), s.y(0.66)), (s.x(0.22), s.y(0.64))]), wood)
    # Each hangs whole on one side of the edge of a window of 1024, which shows the picture's middle, none across
    # it, where it was cut in two.
    for x, y in ((0.044, 0.74), (0.08, 0.72), (0.186, 0.75)):
        _round_shield(s, s.x(x), s.y(y), s.y(0.075), bronze, (180, 30, 28), 1)
    # The great fire at the right in its bronze tripod, throwing sparks up into the dusk: whole beside the widest
    # window's frame and out of sight of a window of 1024, as the king's tent is.
    fire = (255, 130, 40)
    _war_fire(s, s.x(0.94), s.x(0.085), bronze, fire)
    s.dots(40, s.y(0.1), s.y(0.5), lighter(fire, 0.5), (1, 2.5), (0.4, 1.0))
    # Spears planted upright in a row behind the fire.
    for index in range(6):
        px = s.x(0.79 + index * 0.04)
        _spear(s, (px, s.y(0.84)), (px - s.x(0.004), s.y(0.26 + 0.02 * (index % 2))), wood, bronze, 3)
    # A crested helmet on a post, in the strip that a window of 1024 shows beside its frame, where the widest
    # window's frame stands.
    _helmet_on_post(s, s.x(0.84), bronze, wood)

def _kings_tent(s, ridge, half, gold):
    """The king's tent of striped hide on its poles, its ridge at `ridge` and its walls `half` either side, its flap
    thrown open on the lamplight within, and his banner of the red lambda on a pole over it."""
    def x(along):
        """Across the tent: -1 at its left wall, 1 at its right."""
        return ridge + along * half
    hide, stripe = (226, 176, 118), (150, 40, 34)
    left, right, ridge_y, eave = x(-1), x(1), s.y(0.34), s.y(0.5)
    body = [(left, s.y(0.84)), (left, eave), (ridge, ridge_y), (right, eave), (right, s.y(0.84))]
    mask = s.layer([body], hide, darker(hide, 0.5), rim=lighter(hide, 0.4), rim_width=3)
    seams = [[(ridge, ridge_y), (x(along), eave)] for along in (-0.92, -0.5, -0.17, 0.17, 0.5, 0.83)]
    seams += [[(x(along), eave), (x(along), s.y(0.84))] for along in (-0.67, -0.33, 0.42, 0.75)]
    paint.fill(s.image, paint.both(mask, paint.stroke(s.size, 2, *seams)), darker(hide, 0.45), 0.6)
    border = [[(left, eave), (ridge, ridge_y), (right, eave), (right, eave + s.y(0.035)), (left, eave + s.y(0.035))]]
    paint.fill(s.image, paint.both(mask, paint.without(paint.polygon(s.size, *border),
                                                       paint.shifted(paint.polygon(s.size, *border), 0, -s.y(0.035)))),
               stripe, 0.9)
    tooth = s.x(0.024)
    teeth = [[(left + t, eave + s.y(0.035)), (left + t + tooth / 2, eave + s.y(0.035)), (left + t + tooth / 4, eave + s.y(0.06))]
             for t in (index * tooth for index in range(round((right - left) / tooth)))]
    s.layer(teeth, stripe, darker(stripe, 0.4))
    s.shade(mask, -1, 0.4)
    door = [(x(-0.21), s.y(0.84)), (x(0.04), s.y(0.56)), (x(0.29), s.y(0.84))]
    s.layer([door], (255, 200, 110), (230, 120, 50))
    s.light(x(0.04), s.y(0.74), s.y(0.12), (255, 170, 80), 0.5)
    paint.fill(s.image, paint.stroke(s.size, 3, [(ridge, ridge_y), (ridge, s.y(0.12))]), (70, 44, 30))
    flag = [(ridge, s.y(0.12)), (ridge + s.x(0.07), s.y(0.135)), (ridge + s.x(0.06), s.y(0.17)),
            (ridge + s.x(0.075), s.y(0.21)), (ridge, s.y(0.2))]
    s.layer([flag], (200, 36, 30), (130, 20, 20), rim=lighter(gold, 0.2), rim_width=2)
    paint.fill(s.image, paint.stroke(s.size, 4, [(ridge + s.x(0.02), s.y(0.19)), (ridge + s.x(0.032), s.y(0.14)),
                                                 (ridge + s.x(0.044), s.y(0.19))]), (250, 220, 160))


def _war_fire(s, x, wide, bronze, fire):
    """A great fire burning in a bronze tripod's bowl, its middle at `x` and its flames `wide`."""
    def out(share):
        """Out from the middle: `share` of the picture's width about a fire a tenth of it wide, scaled to this one."""
        return share * wide * 10
    bowl = s.y(0.6)
    legs = [[(x - out(0.05), s.y(0.86)), (x - out(0.045), s.y(0.86)), (x - out(0.012), bowl), (x - out(0.02), bowl)],
            [(x + out(0.05), s.y(0.86)), (x + out(0.045), s.y(0.86)), (x + out(0.012), bowl), (x + out(0.02), bowl)],
            [(x - s.x(0.003), s.y(0.86)), (x + s.x(0.003), s.y(0.86)), (x + s.x(0.003), bowl), (x - s.x(0.003), bowl)]]
    s.layer(legs, bronze, darker(bronze, 0.5), rim=lighter(bronze, 0.5), rim_width=2)
    s.layer([[(x - out(0.06), bowl - s.y(0.05)), (x + out(0.06), bowl - s.y(0.05)), (x + out(0.035), bowl + s.y(0.01)),
              (x - out(0.035), bowl + s.y(0.01))]], lighter(bronze, 0.2), darker(bronze, 0.45), rim=lighter(bronze, 0.7), rim_width=3)
    _flames(s, x, bowl - s.y(0.05), wide, s.y(0.2), fire)


def _helmet_on_post(s, post, bronze, wood):
    """A hoplite's bronze helmet with its red crest, set on a wooden post at `post`."""
    paint.fill(s.image, paint.stroke(s.size, 6, [(post, s.y(0.86)), (post, s.y(0.56))]), wood)
    helmet = [(post - s.x(0.022), s.y(0.58)), (post - s.x(0.024), s.y(0.5)), (post - s.x(0.012), s.y(0.46)),
              (post + s.x(0.012), s.y(0.46)), (post + s.x(0.024), s.y(0.5)), (post + s.x(0.022), s.y(0.58)),
              (post + s.x(0.008), s.y(0.58)), (post + s.x(0.006), s.y(0.53)), (post - s.x(0.006), s.y(0.53)),
              (post - s.x(0.008), s.y(0.58))]
    s.layer([helmet], lighter(bronze, 0.3), darker(bronze, 0.4), rim=lighter(bronze, 0.7), rim_width=2)
    crest = [paint.around((post, s.y(0.47)), s.x(0.026), a) for a in range(-80, 81, 10)]
    crest += [paint.around((post, s.y(0.47)), s.x(0.012), a) for a in range(80, -81, -10)]
    s.layer([crest], (200, 36, 32), (120, 18, 18), rim=lighter((200, 36, 32), 0.45), rim_width=2)
    paint.fill(s.image, paint.stroke(s.size, 2, [(post - s.x(0.016), s.y(0.51)), (post - s.x(0.004), s.y(0.515))],
                                     [(post + s.x(0.004), s.y(0.515)), (post + s.x(0.016), s.y(0.51))]), INK, 0.8)


def _coin(s, x, y, radius, gold):
    """A gold coin of fortune face on: a lit disc with a raised rim and the square hole of its kind."""
    face = [paint.around((x, y), radius, a) for a in range(0, 360, 20)]
    hole = [(x - radius * 0.28, y - radius * 0.28), (x + radius * 0.28, y - radius * 0.28), (x + radius * 0.28, y + radius * 0.28),
            (x - radius * 0.28, y + radius * 0.28)]
    mask = paint.without(paint.polygon(s.size, face), paint.polygon(s.size, hole))
    paint.fill(s.image, mask, s.gradient(lighter(gold, 0.45), gold, darker(gold, 0.35)))
    paint.fill(s.image, paint.without(mask, paint.polygon(s.size, [paint.around((x, y), radius * 0.78, a) for a in range(0, 360, 20)])),
               darker(gold, 0.3), 0.6)
    paint.fill(s.image, paint.stroke(s.size, max(1, radius * 0.14), [paint.around((x, y), radius * 0.9, a) for a in range(-70, 20, 15)]),
               (255, 250, 220), 0.8)


def _curved_roof(s, left, right, eave, tall, tile, ridge_color):
    """A hall's roof of glazed tiles: its ridge along the top, its slope sagging between, its eaves swept up into
    points at both ends, the rows of tiles running down it."""
    width = right - left
    top = eave - tall
    outline = [(left - width * 0.04, eave - tall * 0.5)]
    outline += [(left + width * u, eave - tall * 0.12 * math.sin(math.pi * u) ** 0.5 * 0 + tall * 0.15 * math.sin(math.pi * u))
                for u in (step / 20 for step in range(21))]
    outline += [(right + width * 0.04, eave - tall * 0.5), (right - width * 0.1, top), (left + width * 0.1, top)]
    mask = s.layer([outline], lighter(tile, 0.15), darker(tile, 0.35), rim=lighter(tile, 0.5), rim_width=2)
    rows = [[(left + width * (0.1 + 0.8 * u) - width * 0.1 * (1 - 2 * u) * 0.4, top), (left + width * u, eave + tall * 0.15 * math.sin(math.pi * u))]
            for u in (step / 40 for step in range(1, 40))]
    paint.fill(s.image, paint.both(mask, paint.stroke(s.size, 2, *rows)), darker(tile, 0.5), 0.5)
    paint.fill(s.image, paint.stroke(s.size, max(3, tall * 0.12), [(left + width * 0.08, top), (right - width * 0.08, top)]), ridge_color)
    return mask


def _courtyard(s):
    """A fortune garden's courtyard at the golden hour: a sky of plum warming to amber over misty blue hills and the
    swept green roofs of the halls beyond the wall; at the left the coin tree itself, a great old tree whose crown is
    hung on red cords with gold coins that catch the light, more coins fallen on the paving at its foot; at the right
    a round moon gate through the white wall, lit from the garden beyond, a tangerine tree in a blue glazed pot beside
    it, and petals of blossom drifting across."""
    plum, rose, amber = (70, 22, 48), (186, 70, 70), (255, 196, 112)
    gold, red = (246, 186, 52), (196, 30, 36)
    s.fill_sky(darker(plum, 0.3), plum, mix(plum, rose, 0.6), rose, amber, lighter(amber, 0.2))
    s.light(s.x(0.5), s.y(0.52), s.width * 0.3, amber, 0.5)
    _dusk_clouds(s, ((0.14, 0.14, 0.2), (0.86, 0.1, 0.22), (0.62, 0.22, 0.16)), mix(plum, rose, 0.4), lighter(amber, 0.1))
    # Blue hills in the haze beyond, a pagoda on the far one at the right.
    haze = mix((90, 100, 140), amber, 0.35)
    s.layer([s.ridge(s.y(0.5), s.y(0.06), 2)], haze, mix(haze, rose, 0.3), rim=lighter(haze, 0.3), rim_width=2)
    px, base = s.x(0.78), s.y(0.47)
    storeys = []
    for index in range(5):
        half, y = s.y(0.03) * (1 - index * 0.14), base - index * s.y(0.028)
        storeys.append([(px - half * 1.5, y), (px - half, y - s.y(0.014)), (px + half, y - s.y(0.014)), (px + half * 1.5, y)])
        storeys.append([(px - half * 0.8, y), (px + half * 0.8, y), (px + half * 0.8, y + s.y(0.014)), (px - half * 0.8, y + s.y(0.014))])
    s.layer(storeys, darker(haze, 0.25))
    s.mist(s.y(0.54), s.y(0.05), 0.4, lighter(amber, 0.2))
    # The halls' roofs beyond the wall, green glaze under gold ridges.
    jade = (46, 120, 96)
    for left, right, eave, tall in ((-0.08, 0.3, 0.6, 0.09), (0.66, 1.08, 0.59, 0.1)):
        hall = [(s.x(left + 0.04), s.y(eave)), (s.x(right - 0.04), s.y(eave)), (s.x(right - 0.04), s.y(0.7)), (s.x(left + 0.04), s.y(0.7))]
        s.layer([hall], (150, 40, 36), (90, 24, 24))
        for column in range(9):
            cx = s.x(left + 0.06 + (right - left - 0.12) * column / 8)
            paint.fill(s.image, paint.stroke(s.size, 5, [(cx, s.y(eave + 0.01)), (cx, s.y(0.7))]), (206, 60, 44))
        _curved_roof(s, s.x(left), s.x(right), s.y(eave), s.y(tall), jade, gold)
    # The courtyard's white wall under its coping of grey tiles, and the moon gate through it at the right.
    wall_top, wall_foot = s.y(0.64), s.y(0.8)
    lime = (236, 222, 196)
    gate = (s.x(0.845), s.y(0.685), s.y(0.105))
    # The wall rises round the gate to a gable of its own.
    raised = [(gate[0] - gate[2] * 1.6, wall_top), (gate[0] - gate[2] * 1.6, gate[1] - gate[2] * 1.35),
              (gate[0] + gate[2] * 1.6, gate[1] - gate[2] * 1.35), (gate[0] + gate[2] * 1.6, wall_top)]
    wall = s.layer([[(0, wall_top), (s.width, wall_top), (s.width, wall_foot), (0, wall_foot)], raised], lime, darker(lime, 0.2))
    opening = paint.polygon(s.size, [paint.around(gate[:2], gate[2], a) for a in range(0, 360, 10)])
    paint.fill(s.image, opening, s.gradient(lighter(amber, 0.3), amber, (120, 170, 90)))
    s.light(gate[0], gate[1] + s.y(0.04), gate[2] * 1.2, lighter(amber, 0.3), 0.5)
    # The garden beyond the gate: a blossoming tree and a little bridge over the water.
    paint.fill(s.image, paint.both(opening, paint.ellipse(s.size, (gate[0] - gate[2] * 1.1, gate[1] + gate[2] * 0.45,
                                                                   s.width - gate[0] - gate[2] * 1.1, s.height - gate[1] - gate[2] * 1.2))),
               (90, 140, 150))
    bridge = [paint.around((gate[0], gate[1] + gate[2] * 0.7), gate[2] * 0.55, a) for a in range(-90, 91, 15)]
    paint.fill(s.image, paint.both(opening, paint.stroke(s.size, 4, bridge)), red)
    bloom = [[paint.around((gate[0] + gate[2] * dx, gate[1] - gate[2] * dy), gate[2] * r, a) for a in range(0, 360, 30)]
             for dx, dy, r in ((-0.5, 0.3, 0.35), (-0.2, 0.55, 0.3), (-0.75, 0.05, 0.25), (0.5, 0.45, 0.25))]
    paint.fill(s.image, paint.both(opening, paint.polygon(s.size, *bloom)), (246, 170, 196), 0.9)
    ring = [paint.around(gate[:2], gate[2] * 1.1, a) for a in range(0, 361, 10)]
    paint.fill(s.image, paint.stroke(s.size, gate[2] * 0.16, ring), darker(lime, 0.18))
    paint.fill(s.image, paint.stroke(s.size, 3, [paint.around(gate[:2], gate[2] * 1.18, a) for a in range(-80, 30, 10)]), WHITE, 0.6)
    paint.fill(s.image, paint.both(wall, paint.stroke(s.size, 3, [(0, wall_foot - s.y(0.012)), (s.width, wall_foot - s.y(0.012))])),
               darker(lime, 0.3), 0.6)
    coping = [[(x0, wall_top + s.y(0.01)), (x1, wall_top + s.y(0.01)), (x1, wall_top - s.y(0.016)), (x0, wall_top - s.y(0.016))]
              for x0, x1 in ((-4, gate[0] - gate[2] * 1.6), (gate[0] + gate[2] * 1.6, s.width + 4))]
    top = gate[1] - gate[2] * 1.35
    coping = [*coping, [(gate[0] - gate[2] * 1.8, top + s.y(0.012)), (gate[0] + gate[2] * 1.8, top + s.y(0.012)),
                       (gate[0] + gate[2] * 1.6, top - s.y(0.02)), (gate[0] - gate[2] * 1.6, top - s.y(0.02))]]
    s.layer(coping, (110, 110, 118), (60, 60, 72), rim=(180, 180, 190), rim_width=2)
    # The paving of the courtyard, its flags in rows running towards the eye.
    stone = (176, 150, 120)
    paving = s.layer([[(0, wall_foot), (s.width, wall_foot), (s.width, s.height), (0, s.height)]], mix(stone, amber, 0.3), darker(stone, 0.45))
    seams = [[(0, wall_foot + s.y(d)), (s.width, wall_foot + s.y(d))] for d in (0.025, 0.06, 0.11, 0.18)]
    seams += [[(s.x(0.5) + s.x(u) * 0.3, wall_foot), (s.x(0.5) + s.x(u) * 1.2, s.height)] for u in [k / 10 - 1 for k in range(21)]]
    paint.fill(s.image, paint.both(paving, paint.stroke(s.size, 2, *seams)), darker(stone, 0.5), 0.5)
    # The coin tree at the left: an old tree with its crown hung on red cords with gold coins.
    ground = s.y(0.9)
    leaf, lit = (58, 112, 60), (190, 206, 110)
    _fruit_tree(s, s.x(0.1), ground, s.y(0.7), leaf, lit, gold, 1, fruits=10)
    chance = random.Random(7)
    for _ in range(16):
        cx = s.x(chance.uniform(0.0, 0.22))
        top = s.y(chance.uniform(0.2, 0.42))
        drop = s.y(chance.uniform(0.06, 0.12))
        paint.fill(s.image, paint.stroke(s.size, 2, [(cx, top), (cx, top + drop)]), red)
        paint.fill(s.image, paint.stroke(s.size, 4, [(cx - 3, top + drop + s.y(0.032)), (cx - 1, top + drop + s.y(0.055))],
                                         [(cx + 3, top + drop + s.y(0.032)), (cx + 1, top + drop + s.y(0.055))]), red)
        s.light(cx, top + drop + s.y(0.016), s.y(0.04), amber, 0.4)
        _coin(s, cx, top + drop + s.y(0.016), s.y(0.018), gold)
    for x, y in ((0.04, 0.93), (0.09, 0.95), (0.17, 0.92), (0.22, 0.96), (0.13, 0.98)):
        _coin(s, s.x(x), s.y(y), s.y(0.016), gold)
    # A tangerine tree in a blue glazed pot beside the gate.
    pot_x, pot_foot = s.x(0.96), s.y(0.93)
    _fruit_tree(s, pot_x, pot_foot - s.y(0.1), s.y(0.26), (52, 110, 58), (170, 200, 100), (250, 140, 30), -1, fruits=14)
    pot = [(pot_x - s.y(0.07), pot_foot - s.y(0.11)), (pot_x + s.y(0.07), pot_foot - s.y(0.11)), (pot_x + s.y(0.05), pot_foot),
           (pot_x - s.y(0.05), pot_foot)]
    mask = s.layer([pot], (70, 110, 190), (30, 50, 110), rim=(170, 200, 240), rim_width=3)
    paint.fill(s.image, paint.both(mask, paint.stroke(s.size, 3, [(pot_x - s.y(0.06), pot_foot - s.y(0.07)),
                                                                   (pot_x + s.y(0.06), pot_foot - s.y(0.07))])), (240, 230, 200), 0.8)
    s.shade(mask, -1, 0.3)
    # Petals of blossom drifting across the evening.
    s.dots(40, s.y(0.05), s.y(0.9), (255, 190, 210), (1.2, 2.8), (0.5, 0.95))


def _hide_hut(s, x, ground, wide, hide, bone, side):
    """A hut of the stone age: hides stretched over a dome of poles, their seams stitched, a flap laced back on the
    dark within, and a mammoth's tusks crossed over its door."""
    tall = wide * 0.62
    dome = [(x + wide / 2 * math.cos(math.radians(a)), ground - tall * math.sin(math.radians(a))) for a in range(0, 181, 10)]
    mask = s.layer([dome], lighter(hide, 0.1), darker(hide, 0.45), rim=lighter(hide, 0.45), rim_width=2)
    seams = [[(x + wide / 2 * u * math.cos(math.radians(a)), ground - tall * math.sin(math.radians(a))) for a in range(0, 181, 15)]
             for u in (0.35, 0.7)]
    seams += [[(x - wide * 0.5, ground - tall * 0.35), (x + wide * 0.5, ground - tall * 0.35)]]
    paint.fill(s.image, paint.both(mask, paint.stroke(s.size, max(1, wide * 0.012), *seams)), darker(hide, 0.55), 0.7)
    s.shade(mask, side, 0.35)
    door = [(x - wide * 0.13, ground), (x - wide * 0.1, ground - tall * 0.5), (x, ground - tall * 0.62),
            (x + wide * 0.1, ground - tall * 0.5), (x + wide * 0.13, ground)]
    s.layer([door], (40, 24, 18), (70, 36, 20))
    for turn in (-1, 1):
        tusk = [(x + turn * wide * (0.2 - 0.26 * u) + turn * wide * 0.06 * math.sin(math.pi * u), ground - tall * (0.1 + 0.95 * u))
                for u in (k / 10 for k in range(11))]
        paint.fill(s.image, paint.stroke(s.size, max(2, wide * 0.05) , tusk), bone)
        paint.fill(s.image, paint.stroke(s.size, max(1, wide * 0.015), [(px - turn * 1, py - 1) for px, py in tusk]), lighter(bone, 0.6), 0.8)
    for pole in (-0.08, 0.0, 0.07):
        paint.fill(s.image, paint.stroke(s.size, max(1.5, wide * 0.018), [(x + wide * pole, ground - tall * 0.95),
                                                                         (x + wide * pole * 2.2, ground - tall * 1.22)]), (90, 60, 36))


def _mammoth_far(s, x, ground, size, color, facing):
    """A mammoth far off in the valley: a shaggy hump of a body, a domed head, a trunk hanging and a tusk curling."""
    body = [paint.around((x, ground - size * 0.6), size * 0.55, a) for a in range(0, 360, 20)]
    head = [paint.around((x + facing * size * 0.55, ground - size * 0.9), size * 0.32, a) for a in range(0, 360, 30)]
    legs = [[(x + dx * size - size * 0.08, ground), (x + dx * size - size * 0.08, ground - size * 0.5),
             (x + dx * size + size * 0.08, ground - size * 0.5), (x + dx * size + size * 0.08, ground)] for dx in (-0.35, -0.1, 0.2, 0.4)]
    trunk = [(x + facing * size * 0.75, ground - size * 0.85), (x + facing * size * 0.95, ground - size * 0.4),
             (x + facing * size * 0.85, ground - size * 0.05)]
    s.layer([body, head, *legs], color)
    paint.fill(s.image, paint.stroke(s.size, max(2, size * 0.14), trunk), color)
    paint.fill(s.image, paint.stroke(s.size, max(1.5, size * 0.07), [(x + facing * size * 0.7, ground - size * 0.7),
                                                                     (x + facing * size * 1.0, ground - size * 0.55),
                                                                     (x + facing * size * 1.1, ground - size * 0.75)]), (236, 226, 200))


def _cave(s):
    """A valley of the stone age in the warm light of late afternoon: a sky of gold over far mountains capped with
    snow, a green valley floor where mammoths graze by a river, the smoke of hearths rising; at the left a cliff of
    banded ochre rock where the giant's great cave opens, a hearth blazing in its mouth and its light thrown up the
    walls, painted hands and beasts on the rock beside it; at the right a camp of hide huts under crossed tusks, a
    fire burning before them with a roast on its spit, and bones and ferns in the near ground."""
    amber, sky = (255, 200, 120), (120, 170, 210)
    s.fill_sky(mix(sky, (40, 70, 130), 0.5), sky, lighter(sky, 0.3), mix(sky, amber, 0.6), amber)
    s.light(s.x(0.55), s.y(0.42), s.width * 0.25, amber, 0.45)
    _dusk_clouds(s, ((0.2, 0.12, 0.2), (0.8, 0.18, 0.24), (0.5, 0.06, 0.18)), (214, 196, 200), (255, 220, 170))
    # Far mountains under snow, then the green valley and its river.
    far = mix((110, 120, 160), amber, 0.25)
    peaks = s.layer([s.ridge(s.y(0.48), s.y(0.12), 3, jagged=True)], lighter(far, 0.1), far, rim=(250, 250, 255), rim_width=4)
    s.shade(peaks, 1, 0.25)
    s.mist(s.y(0.52), s.y(0.05), 0.4, lighter(amber, 0.2))
    meadow = (112, 150, 70)
    for index, (base, amplitude) in enumerate(((0.56, 0.02), (0.62, 0.025))):
        top = mix(mix(meadow, far, 0.5), meadow, index)
        mask = s.layer([s.ridge(s.y(base), s.y(amplitude), 2)], lighter(top, 0.1), darker(top, 0.3), rim=lighter(top, 0.35), rim_width=2)
        s.shade(mask, 1, 0.2)
    # A river winding down the valley, widening as it comes nearer, the sky's gold on it.
    bends = [(s.x(0.5 + 0.12 * math.sin(4 * t)), s.y(0.57 + 0.26 * t), s.x(0.005 + 0.05 * t * t)) for t in (k / 16 for k in range(17))]
    river = [(x - w, y) for x, y, w in bends] + [(x + w, y) for x, y, w in reversed(bends)]
    s.layer([river], lighter(mix(sky, amber, 0.4), 0.3), sky, rim=WHITE, rim_width=2)
    # Stands of dark firs along the valley.
    firs = []
    for _ in range(40):
        fx, fy, tall = s.x(s.chance.uniform(0, 1)), s.y(s.chance.uniform(0.57, 0.64)), s.y(s.chance.uniform(0.025, 0.045))
        firs.append([(fx - tall * 0.3, fy), (fx, fy - tall), (fx + tall * 0.3, fy)])
    s.layer(firs, mix((40, 80, 50), far, 0.35), (40, 70, 44))
    for x, y, size in ((0.24, 0.6, 0.035), (0.3, 0.61, 0.028), (0.74, 0.59, 0.03)):
        _mammoth_far(s, s.x(x), s.y(y), s.y(size), mix((92, 60, 44), far, 0.3), 1 if x < 0.5 else -1)
    s.clouds(3, s.y(0.36), s.y(0.5), (200, 190, 190), 0.3)
    # The near ground of trampled earth and grass.
    earth = (150, 110, 70)
    s.layer([s.ridge(s.y(0.8), s.y(0.015), 3)], mix(earth, meadow, 0.4), darker(earth, 0.5), rim=lighter(meadow, 0.3), rim_width=3)
    # The cliff at the left, banded ochre rock, and the giant's cave opening in it.
    rock = (170, 112, 70)
    cliff = [(-4, s.height), (-4, s.y(0.02)), (s.x(0.1), s.y(0.05)), (s.x(0.17), s.y(0.16)), (s.x(0.2), s.y(0.3)),
             (s.x(0.235), s.y(0.46)), (s.x(0.26), s.y(0.7)), (s.x(0.29), s.y(0.86)), (s.x(0.3), s.height)]
    mask = s.layer([cliff], lighter(rock, 0.15), darker(rock, 0.4), rim=lighter(rock, 0.5), rim_width=4)
    bands = [[(0, s.y(y)), (s.x(0.1), s.y(y + 0.02)), (s.x(0.3), s.y(y - 0.01))] for y in (0.12, 0.22, 0.33, 0.48, 0.62)]
    paint.fill(s.image, paint.both(mask, paint.stroke(s.size, 4, *bands)), darker(rock, 0.3), 0.5)
    paint.fill(s.image, paint.both(mask, paint.stroke(s.size, 2, *[[(px, py - 4) for px, py in band] for band in bands])),
               lighter(rock, 0.45), 0.5)
    s.shade(mask, -1, 0.3)
    mouth = [(s.x(0.05), s.y(0.86)), (s.x(0.055), s.y(0.6)), (s.x(0.09), s.y(0.42)), (s.x(0.14), s.y(0.38)),
             (s.x(0.19), s.y(0.47)), (s.x(0.215), s.y(0.64)), (s.x(0.22), s.y(0.86))]
    dark = paint.polygon(s.size, mouth)
    paint.fill(s.image, dark, s.gradient((30, 18, 16), (60, 30, 20), (150, 70, 30)))
    fire = (255, 140, 40)
    s.light(s.x(0.135), s.y(0.74), s.y(0.28), fire, 0.55)
    paint.fill(s.image, paint.without(paint.polygon(s.size, [(px + (s.x(0.01) if px > s.x(0.13) else -s.x(0.01)), py) for px, py in mouth]), dark),
               (255, 170, 80), 0.35)
    # Painted hands and a beast on the rock beside the cave, in red ochre.
    ochre = (160, 40, 24)
    hands = []
    for hx, hy in ((0.03, 0.3), (0.06, 0.2), (0.2, 0.36)):
        cx, cy, size = s.x(hx), s.y(hy), s.y(0.022)
        hands.append([paint.around((cx, cy), size * 0.6, a) for a in range(0, 360, 30)])
        for angle in (-60, -25, 0, 25, 60):
            hands.append([paint.around((cx, cy), size * 0.3, angle - 90), paint.around((cx, cy), size * 1.3, angle - 5),
                          paint.around((cx, cy), size * 1.3, angle + 5), paint.around((cx, cy), size * 0.3, angle + 90)])
    paint.fill(s.image, paint.polygon(s.size, *hands), ochre, 0.8)
    beast = (s.x(0.12), s.y(0.28))
    paint.fill(s.image, paint.stroke(s.size, 3, [(beast[0] - 20, beast[1]), (beast[0] - 8, beast[1] - 10), (beast[0] + 14, beast[1] - 9),
                                                 (beast[0] + 22, beast[1] + 2), (beast[0] + 26, beast[1] + 12)],
                                     [(beast[0] - 14, beast[1] - 3), (beast[0] - 14, beast[1] + 14)],
                                     [(beast[0] + 12, beast[1] - 2), (beast[0] + 12, beast[1] + 14)]), ochre, 0.85)
    # The hearth in the cave's mouth, on a ring of stones.
    stones = [[paint.around((s.x(0.135) + dx * s.y(0.06), s.y(0.86)), s.y(0.02), a) for a in range(0, 360, 40)] for dx in (-1, -0.5, 0, 0.5, 1)]
    s.layer(stones, (120, 110, 100), (60, 50, 44), rim=(255, 190, 120), rim_width=2)
    _flames(s, s.x(0.135), s.y(0.85), s.x(0.07), s.y(0.15), fire)
    # The camp at the right: hide huts under crossed tusks and a fire with a roast on its spit.
    hide, bone = (178, 130, 84), (238, 226, 196)
    _hide_hut(s, s.x(0.93), s.y(0.74), s.x(0.12), mix(hide, far, 0.2), bone, -1)
    _hide_hut(s, s.x(0.83), s.y(0.82), s.x(0.14), hide, bone, -1)
    fx, fy = s.x(0.955), s.y(0.9)
    paint.fill(s.image, paint.stroke(s.size, 4, [(fx - s.x(0.035), fy), (fx - s.x(0.03), fy - s.y(0.12))],
                                     [(fx + s.x(0.035), fy), (fx + s.x(0.03), fy - s.y(0.12))]), (80, 52, 32))
    _flames(s, fx, fy, s.x(0.05), s.y(0.1), fire)
    paint.fill(s.image, paint.stroke(s.size, 3, [(fx - s.x(0.04), fy - s.y(0.11)), (fx + s.x(0.04), fy - s.y(0.11))]), (90, 60, 36))
    roast = [paint.around((fx, fy - s.y(0.11)), s.y(0.028), a) for a in range(0, 360, 20)]
    s.layer([roast], (170, 70, 36), (100, 40, 20), rim=(240, 160, 90), rim_width=2)
    paint.fill(s.image, paint.stroke(s.size, 5, [(fx + s.y(0.02), fy - s.y(0.12)), (fx + s.y(0.05), fy - s.y(0.14))]), bone)
    # The giant's club leaning on the rock by the cave: a trunk of a tree, knotted, thick at its head.
    foot, head = (s.x(0.255), s.y(0.9)), (s.x(0.228), s.y(0.56))
    club = [(foot[0] - 6, foot[1]), (head[0] - 18, head[1] + 10), (head[0] - 14, head[1] - 8), (head[0] + 4, head[1] - 16),
            (head[0] + 18, head[1] - 4), (head[0] + 16, head[1] + 14), (foot[0] + 6, foot[1])]
    mask = s.layer([club], (130, 84, 48), (70, 44, 26), rim=(220, 170, 110), rim_width=3)
    s.shade(mask, -1, 0.3)
    knots = [[paint.around((head[0] + dx, head[1] + dy), 3.5, a) for a in range(0, 360, 45)] for dx, dy in ((-8, 2), (8, 6), (0, -6), (-2, 30))]
    s.layer(knots, (60, 36, 20))
    # Boulders at the foot of the cliff.
    for x, y, r in ((0.245, 0.93, 0.03), (0.28, 0.95, 0.02), (0.02, 0.88, 0.03)):
        boulder = [paint.around((s.x(x), s.y(y)), s.y(r) * (1.3 if a % 180 else 1), a) for a in range(0, 360, 30)]
        mask = s.layer([boulder], lighter(rock, 0.05), darker(rock, 0.5), rim=lighter(rock, 0.5), rim_width=2)
        s.shade(mask, -1, 0.4)
    # Bones and ferns in the near ground.
    for x, y, turn in ((0.2, 0.95, 20), (0.78, 0.96, -15), (0.9, 0.98, 10)):
        cx, cy = s.x(x), s.y(y)
        end = paint.around((cx, cy), s.y(0.035), 90 + turn)
        start = paint.around((cx, cy), s.y(0.035), -90 + turn)
        paint.fill(s.image, paint.stroke(s.size, 6, [start, end]), bone)
        for px, py in (start, end):
            s.layer([[paint.around((px, py + d), 5, a) for a in range(0, 360, 45)] for d in (-4, 4)], bone)
    for x, y, angle in ((0.01, 0.96, -60), (0.04, 0.99, -30), (0.25, 0.97, -120), (0.99, 0.93, -120), (0.76, 0.99, -50)):
        _frond(s, s.x(x), s.y(y), s.y(0.14), angle, (60, 110, 50), (150, 190, 90))


def _jack_o_lantern(s, x, ground, wide, orange):
    """A pumpkin carved with a face and lit from within: its three-cornered eyes and its jagged grin glowing."""
    _pumpkin(s, x, ground, wide, orange, -1)
    tall = wide * 0.62
    cy, glow = ground - tall * 0.5, (255, 220, 110)
    s.light(x, cy, wide * 0.9, (255, 170, 60), 0.4)
    eyes = [[(x + turn * wide * 0.08, cy - tall * 0.02), (x + turn * wide * 0.26, cy - tall * 0.02), (x + turn * wide * 0.17, cy - tall * 0.26)]
            for turn in (-1, 1)]
    grin = [(x - wide * 0.3, cy + tall * 0.08)]
    for step in range(7):
        u = (step + 0.5) / 7
        grin.append((x - wide * 0.3 + wide * 0.6 * u, cy + tall * (0.2 if step % 2 else 0.1)))
    grin += [(x + wide * 0.3, cy + tall * 0.08), (x + wide * 0.18, cy + tall * 0.34), (x - wide * 0.18, cy + tall * 0.34)]
    s.layer([*eyes, grin], glow, (255, 140, 40))


def _witch_cottage(s, x, ground, wide, side):
    """The witch's cottage: crooked walls of dark timber and plaster leaning under a tall steep roof of moss-grown
    shingles whose peak bends over, a chimney of stones with smoke curling from it, and round windows glowing green
    and gold."""
    tall = wide * 0.7
    left, right, eave = x - wide / 2, x + wide / 2, ground - tall
    plaster, timber, shingle = (150, 120, 110), (52, 36, 40), (58, 64, 62)
    wall = [(left + wide * 0.04, ground), (left, eave), (right, eave + wide * 0.03), (right - wide * 0.03, ground)]
    mask = s.layer([wall], plaster, darker(plaster, 0.5))
    paint.fill(s.image, paint.both(mask, paint.stroke(s.size, max(2, wide * 0.03), [(left, eave + 2), (right, eave + wide * 0.03 + 2)],
                                                     [(x - wide * 0.1, eave), (x - wide * 0.12, ground)], [(x + wide * 0.2, eave), (x + wide * 0.22, ground)],
                                                     [(left + wide * 0.02, eave + tall * 0.5), (right, eave + tall * 0.45)])), timber)
    s.shade(mask, side, 0.35)
    # The chimney, then the roof over it.
    chimney = [(x + wide * 0.22, eave), (x + wide * 0.2, eave - tall * 1.2), (x + wide * 0.34, eave - tall * 1.2), (x + wide * 0.36, eave)]
    s.layer([chimney], (110, 96, 96), (60, 50, 54), rim=(190, 150, 110), rim_width=2)
    peak = (x - wide * 0.12, eave - tall * 1.35)
    roof = [(left - wide * 0.14, eave + wide * 0.02), (x - wide * 0.08, eave - tall * 0.9), peak, (peak[0] - wide * 0.16, peak[1] + tall * 0.1),
            (x + wide * 0.02, eave - tall * 1.0), (right + wide * 0.14, eave + wide * 0.06)]
    roof_mask = s.layer([roof], lighter(shingle, 0.1), darker(shingle, 0.4), rim=(170, 150, 120), rim_width=3)
    rows = [[(left - wide * 0.1 + wide * 0.05 * k, eave - tall * 0.2 * k), (right + wide * 0.1 - wide * 0.05 * k, eave + wide * 0.05 - tall * 0.2 * k)]
            for k in range(1, 5)]
    paint.fill(s.image, paint.both(roof_mask, paint.stroke(s.size, 2, *rows)), darker(shingle, 0.55), 0.7)
    s.shade(roof_mask, side, 0.3)
    # Windows glowing, round and crooked, and the door.
    for wx, wy, r, color in ((x - wide * 0.28, eave + tall * 0.3, wide * 0.09, (255, 200, 90)),
                             (x + wide * 0.05, eave - tall * 0.45, wide * 0.07, (160, 255, 120)),
                             (x + wide * 0.36, eave + tall * 0.28, wide * 0.08, (255, 200, 90))):
        s.light(wx, wy, r * 3, color, 0.45)
        pane = [paint.around((wx, wy), r, a) for a in range(0, 360, 30)]
        s.layer([pane], lighter(color, 0.4), color)
        paint.fill(s.image, paint.stroke(s.size, max(2, r * 0.2), pane + pane[:1], [(wx - r, wy), (wx + r, wy)], [(wx, wy - r), (wx, wy + r)]), timber)
    door = [(x - wide * 0.04, ground), (x - wide * 0.04, ground - tall * 0.55), (x + wide * 0.06, ground - tall * 0.62),
            (x + wide * 0.16, ground - tall * 0.55), (x + wide * 0.16, ground)]
    s.layer([door], (80, 44, 36), (40, 22, 20), rim=(150, 100, 70), rim_width=2)


def _witchs_moon(s, mx, my, radius, halo=5):
    """The patch's great harvest moon with the witch flying across its face on her broom, drawn to the moon's size."""
    _moon(s, mx, my, radius, (255, 190, 110), halo, min(2.2, halo))
    wx, wy, u = mx + radius * 0.05, my + radius * 0.1, radius * 0.011
    broom = [(wx - 60 * u, wy + 8 * u), (wx + 50 * u, wy - 4 * u)]
    paint.fill(s.image, paint.stroke(s.size, max(2, 3 * u), broom), INK)
    bristles = [(wx + 40 * u, wy - 3 * u), (wx + 70 * u, wy - 14 * u), (wx + 76 * u, wy + 2 * u), (wx + 68 * u, wy + 10 * u)]
    body = [(wx - 20 * u, wy + 4 * u), (wx - 14 * u, wy - 20 * u), (wx - 8 * u, wy - 30 * u), (wx - 18 * u, wy - 44 * u),
            (wx - 30 * u, wy - 62 * u), (wx - 4 * u, wy - 46 * u), (wx + 2 * u, wy - 36 * u), (wx + 4 * u, wy - 24 * u),
            (wx + 20 * u, wy - 12 * u), (wx + 16 * u, wy + 2 * u)]
    brim = [(wx - 22 * u, wy - 42 * u), (wx + 12 * u, wy - 46 * u), (wx + 10 * u, wy - 42 * u), (wx - 20 * u, wy - 38 * u)]
    cloak = [(wx - 14 * u, wy - 22 * u), (wx - 44 * u, wy - 18 * u), (wx - 36 * u, wy - 8 * u), (wx - 48 * u, wy - 2 * u), (wx - 16 * u, wy)]
    s.layer([bristles, body, brim, cloak], INK)


def _patch(s):
    """A witch's pumpkin patch on Halloween night: a sky of deep violet glowing orange at the horizon under a great
    harvest moon, the witch flying across its face on her broom, bats about her, a far line of hills with a
    steepled village; at the left her crooked cottage under its bent roof, smoke curling from its chimney and its
    windows glowing, her broom at the door; at the right a crooked fence and a signpost; and all across the front
    the patch itself, pumpkins on their curling vines and carved jack-o'-lanterns grinning in the dark."""
    violet, dusk, ember = (30, 16, 52), (88, 36, 90), (236, 110, 46)
    orange, moon = (236, 118, 30), (255, 190, 110)
    s.fill_sky(darker(violet, 0.4), violet, dusk, mix(dusk, ember, 0.6), ember)
    s.dots(60, 0, s.y(0.35), WHITE, (0.4, 1.3), (0.2, 0.8))
    # The moon with the witch across it stands at the window's right edge (`_witchs_moon`), where a window of 1024 cut
    # it and the widest window's frame hid a part; bats fly about it.
    _beside_the_frame(s, "patch", None)
    for bx, by, span in ((0.74, 0.12, 0.02), (0.8, 0.3, 0.016), (0.97, 0.08, 0.018), (0.98, 0.32, 0.014), (0.66, 0.2, 0.012)):
        cx, cy, w = s.x(bx), s.y(by), s.y(span)
        bat = [(cx, cy - w * 0.3), (cx + w * 0.5, cy - w * 0.6), (cx + w, cy - w * 0.2), (cx + w * 1.6, cy - w * 0.7),
               (cx + w * 1.4, cy), (cx + w * 0.9, cy + w * 0.1), (cx + w * 0.4, cy + w * 0.5), (cx, cy + w * 0.3),
               (cx - w * 0.4, cy + w * 0.5), (cx - w * 0.9, cy + w * 0.1), (cx - w * 1.4, cy), (cx - w * 1.6, cy - w * 0.7),
               (cx - w, cy - w * 0.2), (cx - w * 0.5, cy - w * 0.6)]
        s.layer([bat], INK)
    _dusk_clouds(s, ((0.2, 0.16, 0.22), (0.5, 0.3, 0.18), (0.93, 0.36, 0.16)), mix(violet, dusk, 0.5), mix(ember, moon, 0.3))
    # The far hills and a village with its steeple on the skyline, its windows lit.
    hills = mix(violet, dusk, 0.4)
    outline = s.ridge(s.y(0.6), s.y(0.03), 2)
    s.layer([outline], hills, darker(hills, 0.3), rim=mix(ember, hills, 0.3), rim_width=2)
    village = []
    for index in range(8):
        vx = s.x(0.62 + index * 0.025)
        base = _ridge_height(outline, vx) + 2
        top = base - s.y(0.025 + 0.01 * (index % 3))
        village.append([(vx, base), (vx, top), (vx + s.x(0.009), top - s.y(0.012)), (vx + s.x(0.018), top), (vx + s.x(0.018), base)])
    sx = s.x(0.7)
    village.append([(sx, _ridge_height(outline, sx)), (sx, s.y(0.5)), (sx + s.x(0.006), s.y(0.45)), (sx + s.x(0.012), s.y(0.5)),
                    (sx + s.x(0.012), _ridge_height(outline, sx))])
    s.layer(village, darker(hills, 0.35))
    s.dots(10, s.y(0.53), s.y(0.58), (255, 200, 100), (0.8, 1.4), (0.6, 1.0))
    s.mist(s.y(0.63), s.y(0.05), 0.3, mix(ember, dusk, 0.5))
    # The patch: dark rolling ground in rows of vines.
    soil = (60, 40, 46)
    for index, base in enumerate((0.68, 0.78, 0.9)):
        top = mix(mix(soil, dusk, 0.4), soil, index / 2)
        mask = s.layer([s.ridge(s.y(base), s.y(0.02), 2 + index)], lighter(top, 0.1), darker(top, 0.4), rim=mix(ember, top, 0.4), rim_width=2)
        s.shade(mask, -1, 0.2)
    vine = (58, 92, 46)
    curls = []
    for row in (0.72, 0.82, 0.94):
        x0 = s.x(s.chance.uniform(-0.05, 0.02))
        while x0 < s.width:
            curls.append([(x0 + s.x(0.03) * t + s.y(0.012) * math.cos(t * 9), s.y(row) + s.y(0.01) * math.sin(t * 9)) for t in (k / 12 for k in range(13))])
            x0 += s.x(s.chance.uniform(0.04, 0.07))
    paint.fill(s.image, paint.stroke(s.size, 2, *curls), vine, 0.8)
    # The cottage at the left, and the broom at its door.
    _witch_cottage(s, s.x(0.11), s.y(0.73), s.x(0.16), 1)
    smoke = [(s.x(0.153) + s.x(0.025) * math.sin(t * 5) * t, s.y(0.28) - s.y(0.26) * t) for t in (k / 14 for k in range(15))]
    paint.fill(s.image, paint.blurred(paint.stroke(s.size, 10, smoke), 4), (150, 130, 150), 0.5)
    bx = s.x(0.205)
    paint.fill(s.image, paint.stroke(s.size, 4, [(bx, s.y(0.74)), (bx - s.x(0.01), s.y(0.52))]), (110, 74, 44))
    s.layer([[(bx - 10, s.y(0.68)), (bx + 4, s.y(0.68)), (bx + 14, s.y(0.76)), (bx - 16, s.y(0.76))]], (200, 160, 80), (130, 96, 40))
    # A crooked fence and a signpost at the right.
    fence = []
    for index in range(7):
        px = s.x(0.79 + index * 0.032)
        lean = s.chance.uniform(-0.012, 0.012)
        fence.append([(px - 5, s.y(0.8)), (px + s.x(lean) - 5, s.y(0.67)), (px + s.x(lean), s.y(0.65)), (px + s.x(lean) + 5, s.y(0.67)), (px + 5, s.y(0.8))])
    fence.append([(s.x(0.78), s.y(0.7)), (s.width, s.y(0.69)), (s.width, s.y(0.705)), (s.x(0.78), s.y(0.715))])
    fence.append([(s.x(0.78), s.y(0.75)), (s.width, s.y(0.745)), (s.width, s.y(0.76)), (s.x(0.78), s.y(0.765))])
    s.layer(fence, (96, 74, 70), (50, 36, 40), rim=mix(moon, (96, 74, 70), 0.4), rim_width=2)
    # Pumpkins across the front, and jack-o'-lanterns grinning among them.
    for x, y, wide in ((0.02, 0.8, 0.05), (0.2, 0.84, 0.055), (0.83, 0.83, 0.05), (0.96, 0.86, 0.06), (0.26, 0.95, 0.04), (0.72, 0.95, 0.045)):
        _pumpkin(s, s.x(x), s.y(y), s.x(wide), darker(orange, 0.1), -1)
    for x, y, wide in ((0.08, 0.93, 0.075), (0.16, 0.99, 0.06), (0.89, 0.95, 0.08), (0.99, 0.99, 0.055)):
        _jack_o_lantern(s, s.x(x), s.y(y), s.x(wide), orange)


def _chandelier(s, x, top, y, wide, gold, flame):
    """A crystal chandelier hung on its chain: a gilt stem with two tiers of curling arms, a candle burning at the
    end of each, strings of crystal drops hanging between them catching the light, and the glow it throws round it."""
    s.light(x, y, wide * 0.8, flame, 0.3, 1.4)
    paint.fill(s.image, paint.stroke(s.size, max(2, wide * 0.02), [(x, top), (x, y - wide * 0.3)]), darker(gold, 0.3))
    drops, candles, arms = [], [], []
    for dy, reach, count in ((0.0, 0.5, 7), (-0.22, 0.32, 5)):
        ty = y + wide * dy
        for index in range(count):
            u = (index + 0.5) / count
            ax = x + reach * wide * math.cos(math.pi * u)
            sag = wide * 0.08 * math.sin(math.pi * u)
            arms.append([(x, ty + wide * 0.04), ((x + ax) / 2, ty + wide * 0.1 + sag), (ax, ty)])
            candles.append((ax, ty))
        for index in range(count * 2 + 1):
            u = index / (count * 2)
            drops.append((x + reach * wide * math.cos(math.pi * u), ty + wide * (0.12 + 0.05 * math.sin(math.pi * u))))
    stem = [(x - wide * 0.05, y - wide * 0.3), (x + wide * 0.05, y - wide * 0.3), (x + wide * 0.08, y + wide * 0.06),
            (x + wide * 0.03, y + wide * 0.22), (x, y + wide * 0.3), (x - wide * 0.03, y + wide * 0.22), (x - wide * 0.08, y + wide * 0.06)]
    paint.fill(s.image, paint.stroke(s.size, max(2, wide * 0.025), *arms), gold)
    s.layer([stem], lighter(gold, 0.3), darker(gold, 0.35), rim=lighter(gold, 0.6), rim_width=2)
    paint.fill(s.image, paint.stroke(s.size, max(1, wide * 0.012), drops), (255, 240, 220), 0.55)
    for cx, cy in candles:
        paint.fill(s.image, paint.stroke(s.size, max(2, wide * 0.025), [(cx, cy), (cx, cy - wide * 0.08)]), (250, 240, 226))
        s.layer([[(cx, cy - wide * 0.2), (cx + wide * 0.03, cy - wide * 0.1), (cx - wide * 0.03, cy - wide * 0.1)]], flame)
        s.layer([[(cx, cy - wide * 0.17), (cx + wide * 0.018, cy - wide * 0.1), (cx - wide * 0.018, cy - wide * 0.1)]], (255, 250, 220))
    paint.fill(s.image, paint.polygon(s.size, *[[paint.around((px, py + wide * 0.03), wide * 0.012, a) for a in range(0, 360, 60)]
                                                for px, py in drops[::2]]), WHITE, 0.9)


def _dancers(s, x, ground, tall, ink, lit, facing):
    """A masked couple waltzing: she in a ball gown that swings out in a bell, one hand on his shoulder and the other
    held out in his, he in a tail coat leaning to her, both turned to black against the light of the room behind."""
    u, f = tall / 100, facing

    def p(dx, dy):
        return (x + f * dx * u, ground - dy * u)

    gown = [p(-30, 0), p(-20, 18), p(-10, 44), p(-7, 56), p(-9, 66), p(-6, 74), p(2, 74), p(4, 64), p(2, 54), p(10, 40),
            p(26, 16), p(34, 2), p(12, -2)]
    her = [p(-8, 74), p(-10, 84), p(-6, 92), p(1, 93), p(4, 86), p(2, 76)]
    hair = [p(-9, 90), p(-12, 97), p(-4, 100), p(3, 94)]
    his = [p(10, 0), p(12, 40), p(8, 52), p(6, 72), p(10, 82), p(20, 84), p(28, 78), p(28, 56), p(36, 32), p(38, 20),
           p(30, 30), p(26, 44), p(24, 0), p(18, 0), p(17, 36), p(16, 0)]
    head = [p(14, 84), p(12, 92), p(16, 99), p(23, 98), p(26, 90), p(22, 83)]
    arms = [[p(-4, 72), p(-20, 80), p(-30, 86)], [p(-30, 86), p(-6, 84)], [p(1, 72), p(10, 76)], [p(22, 74), p(0, 60)]]
    s.light(x, ground - tall * 0.5, tall * 0.8, lit, 0.22)
    mask = s.layer([gown, her, hair, his, head], ink)
    paint.fill(s.image, paint.stroke(s.size, max(2, tall * 0.035), *arms), ink)
    paint.fill(s.image, paint.without(mask, paint.shifted(mask, -f * max(2, tall * 0.02), 0)), lit, 0.6)
    # The masks over their eyes catch the light in gold.
    for mx, my in ((-4, 88), (19, 93)):
        cx, cy = p(mx, my)
        band = [(cx - tall * 0.045, cy - tall * 0.01), (cx + tall * 0.045, cy - tall * 0.01)]
        paint.fill(s.image, paint.stroke(s.size, max(1.5, tall * 0.02), band), (240, 196, 90), 0.9)


def _balustrade(s, left, right, rail, foot, gold, stone, shadow):
    """A gallery's balustrade: a gilt handrail over a row of turned balusters on a plinth."""
    # The gallery's floor in shadow behind them, so that each turned baluster stands out against it.
    s.layer([[(left, rail), (right, rail), (right, foot), (left, foot)]], darker(shadow, 0.2), shadow)
    posts = []
    count = max(2, round((right - left) / (s.height * 0.028)))
    tall = foot - rail
    for index in range(count + 1):
        bx = left + (right - left) * index / count
        half = tall * 0.13
        posts.append([(bx - half * 0.45, rail), (bx + half * 0.45, rail), (bx + half * 0.35, rail + tall * 0.2),
                      (bx + half, rail + tall * 0.6), (bx + half * 0.8, rail + tall * 0.8), (bx + half * 0.5, foot),
                      (bx - half * 0.5, foot), (bx - half * 0.8, rail + tall * 0.8), (bx - half, rail + tall * 0.6),
                      (bx - half * 0.35, rail + tall * 0.2)])
    s.layer(posts, lighter(stone, 0.3), darker(stone, 0.3), rim=lighter(stone, 0.6), rim_width=1)
    s.layer([[(left, foot), (right, foot), (right, foot + s.y(0.018)), (left, foot + s.y(0.018))]], stone, darker(stone, 0.4))
    s.layer([[(left - 4, rail - s.y(0.012)), (right + 4, rail - s.y(0.012)), (right + 4, rail + s.y(0.006)), (left - 4, rail + s.y(0.006))]],
            lighter(gold, 0.35), darker(gold, 0.3))
    paint.fill(s.image, paint.polygon(s.size, [(left, foot + s.y(0.018)), (right, foot + s.y(0.018)), (right, foot + s.y(0.05)),
                                               (left, foot + s.y(0.05))]), shadow, 0.5)


def _ballroom(s):
    """A masked ball in a gilded ballroom by night: walls of deep velvet between gilt pilasters under a gilt cornice,
    tall arched windows on the moonlit night along the far wall, a gallery running round before them on its balustrade
    where masked guests look down, crystal chandeliers blazing, velvet curtains tied back at the top corners with gold
    cords and tassels, and on the polished floor below couples waltzing in silhouette against the light of the room,
    the chandeliers' light laid in the floor's shine, rose petals and glitter drifting."""
    gold, flame = (226, 176, 84), (255, 206, 130)
    wine = mix(s.palette.mid, (120, 18, 52), 0.55)
    wall, deep = darker(wine, 0.5), darker(wine, 0.78)
    s.fill_sky(darker(deep, 0.4), deep, wall, mix(wall, flame, 0.15))
    # The ceiling's gilt cornice along the top, over the shadow of the ceiling that the bar along the top hides.
    cornice = s.y(0.1)
    s.layer([[(0, 0), (s.width, 0), (s.width, cornice), (0, cornice)]], darker(deep, 0.4), deep)
    s.layer([[(0, cornice - s.y(0.012)), (s.width, cornice - s.y(0.012)), (s.width, cornice + s.y(0.016)), (0, cornice + s.y(0.016))]],
            lighter(gold, 0.3), darker(gold, 0.45))
    dentils = [[(s.x(k / 90), cornice + s.y(0.016)), (s.x(k / 90 + 0.006), cornice + s.y(0.016)), (s.x(k / 90 + 0.006), cornice + s.y(0.03)),
                (s.x(k / 90), cornice + s.y(0.03))] for k in range(0, 91, 2)]
    s.layer(dentils, darker(gold, 0.15), darker(gold, 0.5))
    # The far wall: arched windows on the night between gilt pilasters, a gallery under them.
    gallery, floor = s.y(0.5), s.y(0.72)
    night, moon = mix(s.palette.dark, (30, 40, 110), 0.6), (210, 220, 255)
    bays = (0.04, 0.14, 0.24, 0.76, 0.86, 0.96)
    for bx in bays:
        cx, half, top = s.x(bx), s.x(0.03), s.y(0.2)
        pane = [(cx - half, gallery - s.y(0.06))] + [paint.around((cx, top + half), half, a) for a in range(-90, 91, 10)] + \
               [(cx + half, gallery - s.y(0.06))]
        s.layer([pane], lighter(night, 0.12), darker(night, 0.35))
        s.light(cx + half * 0.3, top + half, half * 0.8, moon, 0.3)
        bars = [[(cx, top), (cx, gallery - s.y(0.06))]] + [[(cx - half, y), (cx + half, y)] for y in (s.y(0.3), s.y(0.38))]
        paint.fill(s.image, paint.stroke(s.size, 2, *bars, pane + pane[:1]), gold, 0.9)
    for px in (0.0, 0.09, 0.19, 0.81, 0.91, 1.0):
        cx, half = s.x(px), s.x(0.012)
        s.layer([[(cx - half, cornice + s.y(0.03)), (cx + half, cornice + s.y(0.03)), (cx + half, gallery), (cx - half, gallery)]],
                lighter(gold, 0.1), darker(gold, 0.55), rim=lighter(gold, 0.5), rim_width=2)
        paint.fill(s.image, paint.stroke(s.size, max(2, half * 0.3), [(cx - half * 0.55, cornice + s.y(0.07)), (cx - half * 0.55, gallery - 4)]),
                   lighter(gold, 0.55), 0.8)
        paint.fill(s.image, paint.stroke(s.size, max(2, half * 0.4), [(cx + half * 0.5, cornice + s.y(0.07)), (cx + half * 0.5, gallery - 4)]),
                   darker(gold, 0.5), 0.7)
        s.layer([[(cx - half * 1.5, cornice + s.y(0.03)), (cx + half * 1.5, cornice + s.y(0.03)), (cx + half, cornice + s.y(0.06)),
                  (cx - half, cornice + s.y(0.06))]], lighter(gold, 0.3), darker(gold, 0.3))
    # Masked guests on the gallery, dark against the windows' glow, and its balustrade before them.
    for gx, tall in ((0.06, 0.13), (0.11, 0.12), (0.2, 0.135), (0.8, 0.13), (0.885, 0.125), (0.95, 0.135)):
        cx, t = s.x(gx), s.y(tall)
        guest = [(cx - t * 0.25, gallery), (cx - t * 0.2, gallery - t * 0.6), (cx - t * 0.1, gallery - t * 0.75),
                 (cx + t * 0.1, gallery - t * 0.75), (cx + t * 0.2, gallery - t * 0.6), (cx + t * 0.25, gallery)]
        head = [paint.around((cx, gallery - t * 0.86), t * 0.12, a) for a in range(0, 360, 30)]
        s.layer([guest, head], darker(deep, 0.5))
        paint.fill(s.image, paint.stroke(s.size, max(1.5, t * 0.04), [(cx - t * 0.09, gallery - t * 0.87), (cx + t * 0.09, gallery - t * 0.87)]),
                   gold, 0.9)
    for left, right in ((-0.01, 0.25), (0.75, 1.01)):
        _balustrade(s, s.x(left), s.x(right), gallery - s.y(0.045), gallery + s.y(0.02), gold, mix(wine, (200, 170, 150), 0.4), darker(deep, 0.5))
    # Below the gallery, the wall in velvet panels under the gallery's shadow, framed in gilt, then the floor.
    for left, right in ((0.0, 0.25), (0.75, 1.0)):
        for k in range(3):
            a, b = s.x(left + (right - left) * k / 3 + 0.008), s.x(left + (right - left) * (k + 1) / 3 - 0.008)
            panel = [(a, gallery + s.y(0.08)), (b, gallery + s.y(0.08)), (b, floor - s.y(0.03)), (a, floor - s.y(0.03))]
            s.layer([panel], darker(wine, 0.2), darker(wine, 0.6))
            paint.fill(s.image, paint.stroke(s.size, 2, panel + panel[:1]), gold, 0.8)
    # The polished floor of marble in diamonds, running towards the eye, the chandeliers' glow laid in its shine.
    stone = mix((206, 146, 92), wine, 0.3)
    # What lies under the bar along the window's foot is never seen: the floor stops in its shade there.
    under = s.y(0.9)
    s.layer([[(0, under), (s.width, under), (s.width, s.height), (0, s.height)]], darker(stone, 0.6))
    tiles = s.layer([[(0, floor), (s.width, floor), (s.width, under), (0, under)]], mix(stone, flame, 0.3), darker(stone, 0.6))
    lines = [[(s.x(0.5) + s.x(k / 5) * 0.25 - s.x(0.6), floor), (s.x(0.5) + s.x(k / 5) * 1.4, s.height)] for k in range(-5, 11)]
    lines += [[(s.x(0.5) + s.x(k / 5) * 0.25 + s.x(0.6), floor), (s.x(0.5) + s.x(k / 5) * 1.4 - s.x(1.2), s.height)] for k in range(-10, 6)]
    lines = [line for line in lines if s.beside_reels(min(x for x, _ in line), max(x for x, _ in line), 0.3)]
    paint.fill(s.image, paint.both(tiles, paint.stroke(s.size, 2, *lines)), darker(stone, 0.45), 0.55)
    s.layer([[(0, floor - s.y(0.01)), (s.width, floor - s.y(0.01)), (s.width, floor + s.y(0.006)), (0, floor + s.y(0.006))]],
            lighter(gold, 0.2), darker(gold, 0.4))
    # The chandeliers' light laid in the floor's shine, long under each.
    for cx in (0.1, 0.9, 0.24, 0.76):
        shine = paint.blurred(paint.polygon(s.size, [(s.x(cx) - s.x(0.03), floor + s.y(0.01)), (s.x(cx) + s.x(0.03), floor + s.y(0.01)),
                                                     (s.x(cx) + s.x(0.05), under), (s.x(cx) - s.x(0.05), under)]), s.x(0.008))
        paint.fill(s.image, paint.both(tiles, shine), lighter(flame, 0.3), 0.35)
    # Couples waltzing on the floor, the room's light behind them.
    for dx, ground, tall, facing in ((0.9, 0.9, 0.26, -1), (0.82, 0.8, 0.2, 1), (0.16, 0.8, 0.19, -1)):
        _dancers(s, s.x(dx), s.y(ground), s.y(tall), darker(deep, 0.55), flame, facing)
    # Velvet curtains at the top corners, gathered at the window's edge by a gold cord and tasselled, their folds
    # running down into the tie and flaring out below it.
    velvet = mix(wine, (176, 16, 54), 0.5)
    reach, tie, hem = s.x(0.16), s.y(0.36), s.y(0.56)
    for side in (-1, 1):
        edge = 0 if side < 0 else s.width

        def at(share, y):
            return (edge - side * share, y)

        drape = [at(0, 0), at(reach, 0)] + [at(reach * (0.22 + 0.78 * (1 - t) ** 1.6), tie * t) for t in (k / 10 for k in range(1, 11))] + \
                [at(reach * (0.22 + 0.2 * t), tie + (hem - tie) * t) for t in (k / 4 for k in range(1, 5))] + [at(0, hem)]
        mask = s.layer([drape], lighter(velvet, 0.1), darker(velvet, 0.45), rim=lighter(velvet, 0.35), rim_width=2)
        folds = [[at(reach * f, 0), at(reach * (0.05 + 0.5 * f) * 0.45, tie), at(reach * 0.42 * f, hem)] for f in (k / 7 for k in range(1, 7))]
        paint.fill(s.image, paint.both(mask, paint.blurred(paint.stroke(s.size, reach * 0.05, *folds[::2]), reach * 0.02)), darker(velvet, 0.6), 0.7)
        paint.fill(s.image, paint.both(mask, paint.blurred(paint.stroke(s.size, reach * 0.035, *folds[1::2]), reach * 0.015)),
                   lighter(velvet, 0.4), 0.5)
        cord = [at(0, tie - s.y(0.01)), at(reach * 0.26, tie + s.y(0.005))]
        paint.fill(s.image, paint.stroke(s.size, max(3, s.y(0.008)), cord), lighter(gold, 0.2))
        tx, ty = at(reach * 0.2, tie + s.y(0.01))
        s.layer([[(tx - s.x(0.006), ty), (tx + s.x(0.006), ty), (tx + s.x(0.011), ty + s.y(0.07)), (tx - s.x(0.011), ty + s.y(0.07))]],
                lighter(gold, 0.3), darker(gold, 0.45))
    # The chandeliers, blazing from the ceiling: a great one at each side and three more along the cornice.
    for cx, cy, wide in ((0.1, 0.25, 0.13), (0.9, 0.25, 0.13), (0.24, 0.14, 0.09), (0.76, 0.14, 0.09), (0.5, 0.11, 0.07)):
        _chandelier(s, s.x(cx), 0, s.y(cy), s.x(wide), gold, flame)
    s.dots(16, s.y(0.1), s.y(0.95), (255, 150, 170), (1.2, 2.6), (0.4, 0.9))
    s.dots(16, 0, s.y(0.7), (255, 236, 180), (0.5, 1.4), (0.4, 1.0))


def _aurora(s, bands, reach):
    """Curtains of the northern lights: waving bands that hang in fine folds of light, bright along their foot and
    fading as they rise. Each band is (base, amplitude, phase, colour) in shares of the height."""
    for index, (base, amplitude, phase, color) in enumerate(bands):
        foot = [(x, s.y(base) + s.y(amplitude) * math.sin(x / s.width * 7 + phase)) for x in range(-20, s.width + 40, 20)]
        curtain = foot + [(x, y - s.y(reach) * (0.6 + 0.4 * math.sin(x / s.width * 11 + phase))) for x, y in reversed(foot)]
        glow = paint.blurred(paint.polygon(s.size, curtain), s.y(0.025))
        paint.fill(s.image, glow, color, 0.22)
        # Its folds: rays of brighter light hanging from the foot, a few apart, where the curtain turns.
        rays = [[(x, y - s.y(reach) * 0.9), (x + s.x(0.01), y - s.y(reach) * 0.9), (x + s.x(0.006), y), (x - s.x(0.004), y)]
                for x, y in foot[1 + index::5]]
        paint.fill(s.image, paint.both(glow, paint.blurred(paint.polygon(s.size, *rays), s.x(0.006))), lighter(color, 0.3), 0.4)
        paint.fill(s.image, paint.blurred(paint.stroke(s.size, s.y(0.012), foot), s.y(0.012)), lighter(color, 0.3), 0.6)


def _reindeer(s, x, y, size, ink):
    """A reindeer of the sleigh's team at the gallop, in silhouette: its body stretched out, legs flung fore and
    back, its head up under branching antlers."""
    body = [(px, y + (py - y) * 0.45) for px, py in (paint.around((x, y), size * 0.5, a) for a in range(0, 360, 30))]
    legs = [[(x - size * 0.3, y), (x - size * 0.7, y + size * 0.35)], [(x - size * 0.2, y), (x - size * 0.5, y + size * 0.45)],
            [(x + size * 0.3, y), (x + size * 0.65, y + size * 0.3)], [(x + size * 0.2, y), (x + size * 0.45, y + size * 0.42)]]
    neck = [[(x + size * 0.4, y - size * 0.05), (x + size * 0.6, y - size * 0.35), (x + size * 0.78, y - size * 0.32)]]
    antlers = [[(x + size * 0.58, y - size * 0.42), (x + size * 0.5, y - size * 0.7), (x + size * 0.36, y - size * 0.8)],
               [(x + size * 0.52, y - size * 0.62), (x + size * 0.66, y - size * 0.78)]]
    s.layer([body], ink)
    paint.fill(s.image, paint.stroke(s.size, max(1.5, size * 0.1), *legs, *neck), ink)
    paint.fill(s.image, paint.stroke(s.size, max(1, size * 0.06), *antlers), ink)


def _sleigh_across(s, x, y, size, ink, trail):
    """Santa's sleigh flying in silhouette before the moon, his team of reindeer leading it up and away, and the
    trail of sparkling stardust that it leaves behind across the sky."""
    for index in range(4):
        _reindeer(s, x + size * (1.2 + index * 1.05), y - size * (0.25 + index * 0.16), size * 0.8, ink)
    paint.fill(s.image, paint.stroke(s.size, max(1, size * 0.04), [(x + size * 0.5, y - size * 0.1), (x + size * 4.3, y - size * 0.75)]), ink)
    runner = [(x - size * 0.9, y + size * 0.35), (x + size * 0.5, y + size * 0.35), (x + size * 0.75, y + size * 0.15)]
    box = [(x - size * 0.8, y - size * 0.2), (x + size * 0.4, y - size * 0.1), (x + size * 0.2, y + size * 0.28), (x - size * 0.7, y + size * 0.28)]
    santa = [paint.around((x - size * 0.1, y - size * 0.35), size * 0.28, a) for a in range(0, 360, 30)]
    sack = [paint.around((x - size * 0.62, y - size * 0.38), size * 0.3, a) for a in range(0, 360, 30)]
    s.layer([box, santa, sack], ink)
    paint.fill(s.image, paint.stroke(s.size, max(1.5, size * 0.08), runner), ink)
    # Stardust falls behind it in a long curve back across the sky.
    for step in range(60):
        t = step / 60
        px = x - size * 1.2 - t * s.x(0.75)
        py = y + size * 0.3 + s.y(0.08) * math.sin(t * math.pi) - s.y(0.02) * t
        s.light(px + s.chance.uniform(-4, 4), py + s.chance.uniform(-4, 4), max(2, size * 0.22 * (1 - t * 0.8)), trail, 0.8 * (1 - t * 0.7), 1.0)


def _snow_house(s, x, ground, wide, tall, wall, side, chimney=True):
    """A house of the village in deep snow: its gable to the eye, the steep roof heaped white with icicles along
    the eaves, warm light in its windows, a wreath on its door and a chimney smoking in the cold."""
    left, right, eave = x - wide / 2, x + wide / 2, ground - tall
    ridge = eave - wide * 0.55
    snow, shade, glow = (244, 248, 255), (150, 170, 214), (255, 200, 110)
    mask = s.layer([[(left, ground), (left, eave), (right, eave), (right, ground)]], wall, darker(wall, 0.45))
    s.shade(mask, side, 0.3)
    for wx in (x - wide * 0.25, x + wide * 0.25):
        wy = eave + tall * 0.35
        s.light(wx, wy, wide * 0.28, glow, 0.45)
        pane = [(wx - wide * 0.1, wy - tall * 0.16), (wx + wide * 0.1, wy - tall * 0.16), (wx + wide * 0.1, wy + tall * 0.16),
                (wx - wide * 0.1, wy + tall * 0.16)]
        s.layer([pane], lighter(glow, 0.3), darker(glow, 0.1))
        paint.fill(s.image, paint.stroke(s.size, max(1.5, wide * 0.02), pane + pane[:1], [(wx, wy - tall * 0.16), (wx, wy + tall * 0.16)],
                                         [(wx - wide * 0.1, wy), (wx + wide * 0.1, wy)]), darker(wall, 0.55))
    if chimney:
        cx = x + side * wide * 0.22
        stack = [(cx - wide * 0.07, eave - wide * 0.2), (cx - wide * 0.07, ridge - wide * 0.05), (cx + wide * 0.07, ridge - wide * 0.05),
                 (cx + wide * 0.07, eave - wide * 0.2)]
        s.layer([stack], (150, 70, 60), (80, 34, 34))
        s.layer([[(cx - wide * 0.09, ridge - wide * 0.05), (cx, ridge - wide * 0.1), (cx + wide * 0.09, ridge - wide * 0.05),
                  (cx + wide * 0.07, ridge - wide * 0.02),
                  (cx - wide * 0.07, ridge - wide * 0.02)]], snow, shade)
        smoke = [(cx + wide * 0.1 * math.sin(t * 4) * t, ridge - wide * 0.1 - t * wide * 0.8) for t in (k / 10 for k in range(11))]
        paint.fill(s.image, paint.blurred(paint.stroke(s.size, wide * 0.08, smoke), wide * 0.04), (200, 206, 230), 0.35)
    roof = [(left - wide * 0.1, eave + wide * 0.02), (x, ridge), (right + wide * 0.1, eave + wide * 0.02),
            (right + wide * 0.06, eave + wide * 0.06), (left - wide * 0.06, eave + wide * 0.06)]
    roof_mask = s.layer([roof], snow, mix(snow, shade, 0.7), rim=WHITE, rim_width=2)
    s.shade(roof_mask, side, 0.18)
    icicles = []
    for index in range(10):
        ix = left - wide * 0.06 + index / 9 * wide * 1.12
        icicles.append([(ix - wide * 0.015, eave + wide * 0.06), (ix + wide * 0.015, eave + wide * 0.06),
                        (ix, eave + wide * (0.1 + 0.06 * ((index * 7) % 3)))])
    s.layer(icicles, (230, 240, 255), shade)
    door = [(x - wide * 0.08, ground), (x - wide * 0.08, ground - tall * 0.45), (x + wide * 0.08, ground - tall * 0.45), (x + wide * 0.08, ground)]
    s.layer([door], (110, 40, 36), (60, 20, 20))
    wreath = [paint.around((x, ground - tall * 0.32), wide * 0.045, a) for a in range(0, 361, 20)]
    paint.fill(s.image, paint.stroke(s.size, max(2, wide * 0.025), wreath), (40, 120, 60))
    bow = [(x - wide * 0.02, ground - tall * 0.36), (x + wide * 0.02, ground - tall * 0.36)]
    paint.fill(s.image, paint.stroke(s.size, max(1.5, wide * 0.015), bow), (220, 40, 40))


def _lit_tree(s, x, ground, tall, side):
    """The village's great Christmas tree: a fir heaped with snow on each tier, hung with glowing lights of every
    colour and a gold star shining on its top."""
    green, dark = (36, 96, 62), (12, 40, 30)
    tiers = []
    for tier in range(4):
        half, top = tall * (0.36 - tier * 0.07), ground - tall * (0.12 + tier * 0.22)
        bottom = ground - tall * tier * 0.2
        tiers.append([(x - half, bottom), (x, top - tall * 0.2), (x + half, bottom)])
    paint.fill(s.image, paint.stroke(s.size, tall * 0.05, [(x, ground), (x, ground - tall * 0.1)]), (80, 50, 30))
    mask = s.layer(tiers, green, dark, rim=(240, 248, 255), rim_width=max(2, round(tall * 0.012)))
    s.shade(mask, side, 0.35)
    chance = random.Random(round(tall))
    for _ in range(26):
        ty = chance.uniform(0.1, 0.85)
        half = tall * (0.34 - ty * 0.3) * chance.uniform(-0.85, 0.85)
        color = chance.choice(((255, 80, 80), (255, 210, 90), (120, 200, 255), (140, 255, 150), (255, 140, 230)))
        s.light(x + half, ground - tall * ty, max(3, tall * 0.025), color, 0.95, 1.0)
    star = (x, ground - tall * 0.94)
    s.light(*star, tall * 0.2, (255, 230, 140), 0.5)
    s.layer([paint.star_points(star, tall * 0.07, tall * 0.03)], (255, 226, 110), (230, 160, 40))


def _rooftops(s):
    """A snowy village's roofs on Christmas Eve under the northern lights: a night sky of deep blue with curtains
    of green and violet light waving across it, stars, a full moon at the right with Santa's sleigh and its team
    flying across its face, the trail of stardust they leave curving back over the sky; the village's far roofs and
    its steeple in the snow with lit windows; near at hand at the left and the right snow-heaped houses with smoking
    chimneys, icicles and wreaths, the village's great tree lit with coloured lights and crowned by a star, pines
    in the snow and presents waiting in the drifts."""
    night = mix(s.palette.dark, (10, 22, 70), 0.75)
    s.fill_sky(darker(night, 0.5), night, mix(night, (40, 80, 150), 0.4), mix(night, (90, 130, 190), 0.5))
    s.dots(40, 0, s.y(0.5), WHITE, (0.5, 1.4), (0.3, 0.95))
    _aurora(s, ((0.3, 0.04, 0.0, (90, 255, 170)), (0.22, 0.05, 2.0, mix(s.palette.light, (120, 160, 255), 0.7))), 0.26)
    # The moon and the sleigh stand over the frame's right shoulder, where the sky shows above the frame on a narrow
    # window and beside it on a wide one.
    mx, my, radius = s.x(0.8), s.y(0.15), s.y(0.085)
    _moon(s, mx, my, radius, (236, 240, 255))
    _sleigh_across(s, mx - radius * 0.85, my - radius * 0.1, radius * 0.4, (14, 18, 40), (255, 226, 150))
    # The far village on its hill: roofs in the snow, a steeple and lit windows.
    far = mix(night, (150, 170, 220), 0.45)
    outline = s.ridge(s.y(0.6), s.y(0.025), 2)
    s.layer([outline], lighter(far, 0.25), far, rim=WHITE, rim_width=2)
    roofs = []
    for index in range(22):
        rx = s.x(index / 21)
        base = _ridge_height(outline, rx) + 3
        half, rise = s.x(0.014), s.y(0.02 + 0.01 * (index % 3))
        roofs.append([(rx - half, base), (rx - half, base - rise), (rx, base - rise - s.y(0.02)), (rx + half, base - rise), (rx + half, base)])
    for sx in (0.3, 0.7):
        base = _ridge_height(outline, s.x(sx))
        steeple = [(s.x(sx) - 6, base), (s.x(sx) - 6, base - s.y(0.07)), (s.x(sx), base - s.y(0.12)), (s.x(sx) + 6, base - s.y(0.07)),
                   (s.x(sx) + 6, base)]
        roofs.append(steeple)
    s.layer(roofs, darker(far, 0.2), darker(far, 0.35), rim=WHITE, rim_width=2)
    s.dots(24, s.y(0.55), s.y(0.6), (255, 204, 110), (0.8, 1.6), (0.7, 1.0))
    s.mist(s.y(0.62), s.y(0.04), 0.35, (200, 214, 255))
    # Snow drifts nearer, in the moon's blue light.
    for index, base in enumerate((0.68, 0.8)):
        top = mix((170, 186, 230), WHITE, 0.2 + 0.3 * index)
        mask = s.layer([s.ridge(s.y(base), s.y(0.025), 1.5 + index)], top, mix(top, (70, 90, 160), 0.6), rim=WHITE, rim_width=2 + index)
        s.shade(mask, -1, 0.2)
    # Pines in the snow, then the houses near at hand and the great tree at the right.
    pines = []
    for px, tall in ((0.02, 0.3), (0.21, 0.22), (0.79, 0.2), (0.99, 0.28)):
        x, bottom, t = s.x(px), s.y(0.74), s.y(tall)
        for tier in range(3):
            half, top = t * (0.3 - tier * 0.07), bottom - t * (0.3 + tier * 0.3)
            pines.append([(x - half, bottom - t * tier * 0.3), (x, top - t * 0.25), (x + half, bottom - t * tier * 0.3)])
    s.layer(pines, (22, 60, 60), (10, 30, 40), rim=WHITE, rim_width=2)
    _snow_house(s, s.x(0.07), s.y(0.72), s.x(0.11), s.y(0.16), (170, 90, 70), 1)
    _snow_house(s, s.x(0.17), s.y(0.7), s.x(0.08), s.y(0.12), (120, 140, 160), 1, chimney=False)
    _snow_house(s, s.x(0.95), s.y(0.7), s.x(0.12), s.y(0.17), (160, 70, 60), -1)
    _lit_tree(s, s.x(0.845), s.y(0.75), s.y(0.44), -1)
    # The nearest drift along the front, and presents in it.
    s.layer([s.ridge(s.y(0.86), s.y(0.02), 2)], mix(WHITE, (190, 205, 240), 0.4), (90, 110, 170), rim=WHITE, rim_width=3)
    for gx, gy, wide, color in ((0.8, 0.8, 0.035, (200, 40, 50)), (0.875, 0.82, 0.03, (40, 140, 80)), (0.12, 0.82, 0.03, (60, 110, 200)),
                                (0.2, 0.8, 0.028, (200, 40, 50))):
        cx, cy, w = s.x(gx), s.y(gy), s.x(wide)
        box = [(cx - w / 2, cy), (cx - w / 2, cy - w * 0.8), (cx + w / 2, cy - w * 0.8), (cx + w / 2, cy)]
        s.layer([box], lighter(color, 0.2), darker(color, 0.4))
        ribbon = [[(cx, cy), (cx, cy - w * 0.8)], [(cx - w / 2, cy - w * 0.4), (cx + w / 2, cy - w * 0.4)]]
        paint.fill(s.image, paint.stroke(s.size, max(2, w * 0.14), *ribbon), (255, 214, 90))
        s.layer([[paint.around((cx - w * 0.12, cy - w * 0.9), w * 0.14, a) for a in range(0, 360, 40)],
                 [paint.around((cx + w * 0.12, cy - w * 0.9), w * 0.14, a) for a in range(0, 360, 40)]], (255, 214, 90))
    # Snow falling, at the sides where the reels leave it to show.
    for _ in range(36):
        fx = s.x(s.chance.choice((s.chance.uniform(0, 0.2), s.chance.uniform(0.8, 1.0))))
        s.light(fx, s.chance.uniform(0, s.y(0.86)), s.chance.uniform(2.5, 5), WHITE, s.chance.uniform(0.5, 0.9), 1.2)


def _lollipop(s, x, ground, tall, radius, color, lean=0.0):
    """A lollipop tree: a swirl of two colours on a white stick, glossed where the light falls on it."""
    top = (x + lean * tall, ground - tall)
    paint.fill(s.image, paint.stroke(s.size, max(3, radius * 0.16), [(x, ground), top]), (250, 246, 240))
    paint.fill(s.image, paint.stroke(s.size, max(1, radius * 0.05), [(x + radius * 0.05, ground), (top[0] + radius * 0.05, top[1])]), (200, 190, 200))
    disc = [paint.around(top, radius, a) for a in range(0, 360, 10)]
    mask = s.layer([disc], lighter(color, 0.15), darker(color, 0.2))
    swirl = [paint.around(top, radius * t, t * 900) for t in (k / 80 for k in range(1, 81))]
    paint.fill(s.image, paint.both(mask, paint.stroke(s.size, max(2, radius * 0.1), swirl)), (255, 250, 246))
    rim = [paint.around(top, radius * 0.96, a) for a in range(0, 361, 10)]
    paint.fill(s.image, paint.both(mask, paint.stroke(s.size, max(1, radius * 0.05), rim)),
               darker(color, 0.35), 0.6)
    shine = paint.ellipse(s.size, (top[0] - radius * 0.6, top[1] - radius * 0.7, s.width - top[0] - radius * 0.05, s.height - top[1] + radius * 0.05))
    paint.fill(s.image, paint.both(mask, paint.blurred(shine, radius * 0.1)), WHITE, 0.35)


def _gumdrops(s, drops):
    """Gumdrops as round hills: sugared domes of clear colour, lit along their tops, each (x, ground, wide, colour)."""
    chance = random.Random(len(drops))
    for x, ground, wide, color in drops:
        dome = [(x + wide / 2 * math.cos(math.radians(a)), ground - wide * 0.7 * math.sin(math.radians(a)) ** 0.8) for a in range(0, 181, 10)]
        mask = s.layer([dome], lighter(color, 0.25), darker(color, 0.3), rim=lighter(color, 0.6), rim_width=2)
        shine = [(x + wide * 0.36 * math.cos(math.radians(a)), ground - wide * 0.56 * math.sin(math.radians(a)) ** 0.8) for a in range(110, 161, 10)]
        paint.fill(s.image, paint.both(mask, paint.stroke(s.size, max(2, wide * 0.05), shine)), WHITE, 0.55)
        for _ in range(max(6, round(wide / 8))):
            s.light(x + chance.uniform(-0.35, 0.35) * wide, ground - chance.uniform(0.08, 0.5) * wide, max(2, wide * 0.018), WHITE, 0.8, 1.2)


def _candy_cane(s, x, ground, tall, side):
    """A candy cane planted in the ground, its crook curling over, striped red on white."""
    crook = [(x, ground), (x, ground - tall * 0.8)] + [paint.around((x + side * tall * 0.12, ground - tall * 0.8), tall * 0.12, -side * a)
                                                       for a in range(0, 181, 20)]
    width = max(4, tall * 0.07)
    mask = paint.stroke(s.size, width, crook)
    paint.fill(s.image, mask, (255, 250, 246))
    stripes = [[(x - width, ground - tall * u), (x + width, ground - tall * (u + 0.08))] for u in (k / 12 for k in range(10))]
    paint.fill(s.image, paint.both(mask, paint.stroke(s.size, width * 0.45, *stripes)), (220, 30, 50))
    paint.fill(s.image, paint.stroke(s.size, max(1, width * 0.2), [(x - width * 0.25, ground), (x - width * 0.25, ground - tall * 0.78)]), WHITE, 0.6)


def _candyland(s):
    """A land of sweets on a bright afternoon: a sky of pink and peach heaped with clouds of candy floss under a
    rainbow's arch, mountains of ice cream far off dripping with their frosting, gumdrop hills sugared and shining,
    a chocolate river winding down through them to the front between banks of wafer, lollipop trees swirled in two
    colours at both sides, candy canes planted along the way and sprinkles scattered in the grass of green icing."""
    pink, peach = mix(s.palette.light, (255, 176, 206), 0.6), (255, 214, 180)
    s.fill_sky(mix(s.palette.mid, (150, 120, 230), 0.5), mix(s.palette.light, (200, 150, 240), 0.5), pink, peach, lighter(peach, 0.3))
    s.light(s.x(0.5), s.y(0.45), s.width * 0.35, (255, 240, 220), 0.45)
    # The rainbow's arch, its ends in the candy floss.
    cx, cy, reach = s.x(0.5), s.y(0.9), s.x(0.46)
    bows = [(255, 90, 110), (255, 170, 80), (255, 236, 110), (120, 220, 120), (110, 170, 255), (180, 120, 240)]
    for index, color in enumerate(bows):
        radius = reach - index * s.y(0.022)
        arc = [(cx + radius * math.cos(math.radians(a)), cy - radius * 0.82 * math.sin(math.radians(a))) for a in range(0, 181, 4)]
        paint.fill(s.image, paint.blurred(paint.stroke(s.size, s.y(0.024), arc), 1.5), color, 0.55)
    # Clouds of candy floss, heaped pink and white.
    for x, y, scale in ((0.05, 0.5, 1.3), (0.95, 0.5, 1.3), (0.2, 0.16, 0.8), (0.82, 0.13, 0.9), (0.5, 0.08, 0.7)):
        unit = s.height * 0.1 * scale
        puffs = [(s.x(x) + dx * unit, s.y(y) + dy * unit, r * unit)
                 for dx, dy, r in ((-1.1, 0.2, 0.6), (-0.4, -0.2, 0.85), (0.4, -0.1, 0.75), (1.1, 0.25, 0.55), (0, 0.3, 0.7))]
        mask = paint.polygon(s.size, *[[paint.around((px, py), r, a) for a in range(0, 360, 15)] for px, py, r in puffs])
        paint.fill(s.image, paint.blurred(mask, unit * 0.08), s.gradient((255, 240, 248), (255, 196, 226), (236, 140, 200)))
        paint.fill(s.image, paint.without(mask, paint.shifted(mask, 0, unit * 0.2)), (240, 150, 200), 0.3)
    # Ice-cream mountains far off, their caps of frosting dripping down their slopes.
    for index, (base, color) in enumerate(((0.54, (238, 196, 170)), (0.6, (200, 150, 120)))):
        haze = mix(color, pink, 0.45 - 0.2 * index)
        outline = s.ridge(s.y(base), s.y(0.07), 2.5 + index)
        mask = s.layer([outline], lighter(haze, 0.1), darker(haze, 0.2), rim=WHITE, rim_width=2)
        s.shade(mask, 1, 0.15)
        # The frosting over its top, its lower edge running down the slopes in rounded drips.
        crest = outline[:-2]
        drips = [(x, y + s.y(0.03) + s.y(0.025) * max(0, math.sin(x / s.width * 40 + index)) ** 2) for x, y in crest]
        cap = [(x, y - 2) for x, y in crest] + list(reversed(drips))
        frosting = (255, 240, 248) if index == 0 else (255, 206, 230)
        paint.fill(s.image, paint.polygon(s.size, cap), s.gradient(WHITE, frosting, darker(frosting, 0.1)), 0.9)
    s.mist(s.y(0.62), s.y(0.04), 0.35, (255, 230, 240))
    # The meadow of green icing, gumdrop hills across it.
    icing = (130, 214, 130)
    meadow = s.layer([s.ridge(s.y(0.66), s.y(0.015), 2)], lighter(icing, 0.1), darker(icing, 0.3), rim=lighter(icing, 0.5), rim_width=2)
    s.shade(meadow, 1, 0.15)
    _gumdrops(s, [(s.x(0.03), s.y(0.68), s.x(0.1), (236, 70, 110)), (s.x(0.16), s.y(0.67), s.x(0.07), (250, 170, 50)),
                  (s.x(0.85), s.y(0.67), s.x(0.08), (130, 90, 220)), (s.x(0.97), s.y(0.69), s.x(0.1), (60, 180, 120)),
                  (s.x(0.3), s.y(0.665), s.x(0.06), (110, 170, 250)), (s.x(0.7), s.y(0.665), s.x(0.06), (240, 90, 160))])
    # The chocolate river winding down to the front between banks of wafer.
    choc = (110, 60, 34)
    steps = [k / 16 for k in range(17)]
    middle = [(s.x(0.78) - s.x(0.3) * t + s.x(0.08) * math.sin(t * 5), s.y(0.67) + s.y(0.33) * t ** 1.3) for t in steps]
    half = [s.x(0.015 + 0.09 * t) for t in steps]
    river = [(mx - h, my) for (mx, my), h in zip(middle, half)] + [(mx + h, my) for (mx, my), h in reversed(list(zip(middle, half)))]
    paint.fill(s.image, paint.polygon(s.size, [(x - 6, y) for x, y in river]), (236, 200, 130))
    flow = s.layer([river], lighter(choc, 0.2), darker(choc, 0.3))
    ripples = [[(mx - h * 0.6, my), (mx + h * 0.4, my + s.y(0.006))] for (mx, my), h in list(zip(middle, half))[2::2]]
    paint.fill(s.image, paint.both(flow, paint.stroke(s.size, 2, *ripples)), (190, 130, 90), 0.7)
    # Its glossy surface catches the sky along the far side of its bends.
    gloss = [(mx + h * 0.35, my) for (mx, my), h in zip(middle, half)]
    paint.fill(s.image, paint.both(flow, paint.blurred(paint.stroke(s.size, s.x(0.008), gloss), s.x(0.004))), (236, 180, 150), 0.6)
    # Lollipop trees at both sides, candy canes planted along the way.
    # The middle ones stand just beside the frame on a narrow window, inside its edges, the tall ones at the edges of a
    # wide one.
    for x, ground, tall, radius, color, lean in ((0.085, 0.74, 0.3, 0.04, (250, 170, 50), 0.0), (0.915, 0.74, 0.32, 0.042, (130, 200, 90), 0.02),
                                                 (0.03, 0.82, 0.56, 0.075, (236, 60, 110), 0.05), (0.166, 0.78, 0.42, 0.052, (90, 180, 250), -0.03),
                                                 (0.832, 0.78, 0.44, 0.054, (180, 110, 240), 0.03), (0.97, 0.82, 0.54, 0.075, (250, 100, 60), -0.05)):
        _lollipop(s, s.x(x), s.y(ground), s.y(tall), s.y(radius), color, lean)
    for x, ground, tall, side in ((0.25, 0.8, 0.14, 1), (0.75, 0.8, 0.14, -1), (0.17, 0.86, 0.12, -1), (0.83, 0.86, 0.12, 1)):
        _candy_cane(s, s.x(x), s.y(ground), s.y(tall), side)
    # Sprinkles strewn in the icing.
    chance = random.Random(11)
    for color in ((255, 80, 120), (255, 220, 80), (100, 200, 255), (255, 255, 255), (160, 110, 240)):
        sprinkles = []
        for _ in range(24):
            x = s.x(chance.choice((chance.uniform(0, 0.26), chance.uniform(0.74, 1.0))))
            y, angle = s.y(chance.uniform(0.7, 0.9)), chance.uniform(0, 180)
            sprinkles.append([paint.around((x, y), s.y(0.006), angle), paint.around((x, y), s.y(0.006), angle + 180)])
        paint.fill(s.image, paint.stroke(s.size, max(2, s.y(0.004)), *sprinkles), color)


def _firework(s, x, y, reach, color):
    """A burst of a firework: trails of sparks thrown out round its heart, each tipped with a bright star."""
    s.light(x, y, reach * 1.3, color, 0.35)
    trails = [[paint.around((x, y), reach * 0.1, angle), paint.around((x, y), reach * s.chance.uniform(0.75, 1.0), angle)]
              for angle in range(0, 360, 18)]
    paint.fill(s.image, paint.stroke(s.size, 2, *trails), lighter(color, 0.3), 0.85)
    for angle in range(9, 360, 36):
        s.disc(*paint.around((x, y), reach * 1.05, angle), 1.6, lighter(color, 0.5), 2.5)


def _sky_dragon(s, path, thick, gold, fire):
    """A golden dragon flying through the night: its body a long taper of scales along `path` (head first), a
    crest of flame-red spines along its back, its belly plates paler; its head at the path's start, jaws open on
    the way it flies, with horns swept back, a beard and long whiskers."""
    count = len(path)
    back = []
    for index in range(count - 1):
        (x0, y0), (x1, y1) = path[index], path[index + 1]
        width = thick * (1 - 0.85 * index / count)
        angle = math.atan2(y1 - y0, x1 - x0)
        nx, ny = -math.sin(angle), math.cos(angle)
        # The crest stands on the side away from the belly, every other step a spine.
        if index % 2 == 0 and 0 < index < count - 3:
            tip = (x0 + nx * width * 1.0 + (x1 - x0) * 0.7, y0 + ny * width * 1.0 + (y1 - y0) * 0.7)
            back.append([(x0 + nx * width * 0.3, y0 + ny * width * 0.3), tip,
                         (x1 + nx * width * 0.3, y1 + ny * width * 0.3)])
    paint.fill(s.image, paint.polygon(s.size, *back), s.gradient(lighter(fire, 0.3), fire, darker(fire, 0.3)))
    # Its legs, two fore and two hind, reaching down and forward from under the body, each ending in three claws.
    limbs, claws = [], []
    for at_step in (count // 10, count // 10 + 3, count * 2 // 5, count * 2 // 5 + 3):
        (x0, y0), (x1, y1) = path[at_step], path[at_step + 1]
        width = thick * (1 - 0.85 * at_step / count)
        angle = math.atan2(y1 - y0, x1 - x0)
        nx, ny = -math.sin(angle), math.cos(angle)
        ahead = (x0 - x1, y0 - y1)  # The way the dragon flies: towards its head.
        knee = (x0 - nx * width * 0.9 + ahead[0] * 0.3, y0 - ny * width * 0.9 + ahead[1] * 0.3)
        foot = (knee[0] - nx * width * 0.5 + ahead[0] * 0.8, knee[1] - ny * width * 0.5 + ahead[1] * 0.8)
        limbs.append([(x0, y0), knee, foot])
        reach = width * 0.35
        claws += [[foot, (foot[0] + ahead[0] / max(1, math.hypot(*ahead)) * reach - nx * reach * turn,
                          foot[1] + ahead[1] / max(1, math.hypot(*ahead)) * reach - ny * reach * turn)] for turn in (-0.6, 0.2, 1.0)]
    paint.fill(s.image, paint.stroke(s.size, max(3, thick * 0.32), *limbs), darker(gold, 0.2))
    paint.fill(s.image, paint.stroke(s.size, max(1.5, thick * 0.08), *claws), (250, 240, 214))
    body = Image.new("L", s.size)
    belly = Image.new("L", s.size)
    for index in range(count - 1):
        width = thick * (1 - 0.85 * index / count)
        segment = [path[index], path[index + 1]]
        body = ImageChops.lighter(body, paint.stroke(s.size, width, segment))
        (x0, y0), (x1, y1) = segment
        angle = math.atan2(y1 - y0, x1 - x0)
        nx, ny = -math.sin(angle), math.cos(angle)
        belly = ImageChops.lighter(belly, paint.stroke(s.size, width * 0.34, [(x0 - nx * width * 0.3, y0 - ny * width * 0.3),
                                                                             (x1 - nx * width * 0.3, y1 - ny * width * 0.3)]))
    paint.shadow(s.image, body, 6, 5, 0.5)
    paint.fill(s.image, body, darker(gold, 0.3))
    # Lit along its back, from the sky above, and shaded along its belly.
    paint.fill(s.image, paint.both(body, paint.blurred(paint.shifted(body, 0, thick * 0.3), thick * 0.15)), gold)
    paint.fill(s.image, paint.both(body, paint.without(body, paint.shifted(body, 0, thick * 0.16))), lighter(gold, 0.55), 0.8)
    paint.fill(s.image, paint.both(body, belly), (255, 236, 170), 0.8)
    # Scales: little arcs in rows along the body, dark on the gold.
    scales = []
    for index in range(1, count - 2):
        (x0, y0), (x1, y1) = path[index], path[index + 1]
        width = thick * (1 - 0.85 * index / count)
        angle = math.degrees(math.atan2(y1 - y0, x1 - x0))
        for across in (0.22, -0.05):
            cx, cy = x0 - math.sin(math.radians(angle)) * width * across, y0 + math.cos(math.radians(angle)) * width * across
            scales.append([paint.around((cx, cy), width * 0.2, angle + 90 + turn) for turn in range(-70, 71, 35)])
    paint.fill(s.image, paint.both(body, paint.stroke(s.size, max(1, thick * 0.05), *scales)), darker(gold, 0.5), 0.55)
    # The head, at the front of the body, facing the way it flies.
    (hx, hy), (nxp, nyp) = path[0], path[2]
    facing = math.atan2(hy - nyp, hx - nxp)
    unit = thick * 1.5

    def at(forward, up):
        return (hx + math.cos(facing) * forward * unit + math.sin(facing) * up * unit,
                hy + math.sin(facing) * forward * unit - math.cos(facing) * up * unit)

    def smooth(*points, closed=True):
        """The outline through the points, its corners rounded off."""
        ring = [at(*point) for point in points]
        for _ in range(3):
            pairs = zip(ring, ring[1:] + ring[:1]) if closed else zip(ring, ring[1:])
            ring = [point for (ax, ay), (bx, by) in pairs
                    for point in ((ax * 0.75 + bx * 0.25, ay * 0.75 + by * 0.25), (ax * 0.25 + bx * 0.75, ay * 0.25 + by * 0.75))]
        return ring

    # A mane of flame behind the head, swept back.
    mane = paint.polygon(s.size, smooth((-0.2, 0.5), (-0.5, 1.1), (-0.2, 0.8), (0.0, 1.25), (0.2, 0.6), (0.35, 0.9),
                                        (0.3, 0.2), (-0.1, -0.7), (-0.6, -0.9), (-0.4, -0.4), (-0.9, -0.3), (-0.5, 0.1)))
    paint.fill(s.image, mane, fire)
    paint.fill(s.image, paint.both(mane, paint.blurred(paint.shifted(mane, thick * 0.2, thick * 0.2), thick * 0.2)),
               lighter(fire, 0.35), 0.7)
    skull = smooth((-0.35, 0.42), (0.2, 0.62), (0.7, 0.5), (1.15, 0.42), (1.42, 0.28), (1.4, 0.02), (0.9, -0.02),
                   (0.6, 0.02), (0.2, -0.3), (-0.35, -0.3))
    jaw = smooth((0.25, -0.12), (0.7, -0.12), (1.22, -0.4), (1.15, -0.58), (0.6, -0.5), (0.1, -0.36))
    mouth = paint.polygon(s.size, smooth((0.55, 0.04), (1.3, 0.05), (1.2, -0.42), (0.6, -0.22)))
    paint.fill(s.image, mouth, (110, 10, 24))
    head = paint.polygon(s.size, skull, jaw)
    paint.shadow(s.image, head, 4, 4, 0.5)
    paint.fill(s.image, head, darker(gold, 0.3))
    paint.fill(s.image, paint.both(head, paint.blurred(paint.shifted(head, thick * 0.15, thick * 0.3), thick * 0.18)),
               lighter(gold, 0.15))
    paint.fill(s.image, paint.both(head, paint.without(head, paint.shifted(head, 0, thick * 0.12))), lighter(gold, 0.6), 0.8)
    teeth = [[at(tooth, 0.04), at(tooth + 0.05, -0.14), at(tooth + 0.1, 0.04)] for tooth in (0.72, 0.92, 1.12)]
    teeth += [[at(tooth, -0.36), at(tooth + 0.05, -0.2), at(tooth + 0.1, -0.36)] for tooth in (0.7, 0.9)]
    paint.fill(s.image, paint.polygon(s.size, *teeth), WHITE)
    # Antlers swept back, a bright eye under a red brow, a nostril, and whiskers trailing in the wind.
    antlers = [smooth((0.1, 0.5), (-0.4, 0.95), (-1.0, 1.1), closed=False), smooth((-0.4, 0.95), (-0.55, 1.35), closed=False),
               smooth((0.35, 0.55), (0.0, 1.1), (-0.3, 1.5), closed=False)]
    paint.fill(s.image, paint.stroke(s.size, max(2, unit * 0.1), *antlers), (250, 238, 206))
    eye = at(0.62, 0.3)
    s.light(*eye, unit * 0.35, (255, 240, 120), 0.6)
    paint.fill(s.image, paint.ellipse(s.size, (eye[0] - unit * 0.11, eye[1] - unit * 0.09, s.width - eye[0] - unit * 0.11,
                                               s.height - eye[1] - unit * 0.09)), (255, 250, 200))
    paint.fill(s.image, paint.ellipse(s.size, (eye[0] - unit * 0.03, eye[1] - unit * 0.08, s.width - eye[0] - unit * 0.05,
                                               s.height - eye[1] - unit * 0.08)), INK)
    paint.fill(s.image, paint.stroke(s.size, max(2, unit * 0.07), smooth((0.4, 0.42), (0.62, 0.5), (0.85, 0.4), closed=False)), fire)
    paint.fill(s.image, paint.stroke(s.size, max(2, unit * 0.05), [at(1.32, 0.2), at(1.36, 0.24)]), INK)
    whiskers = [smooth((1.3, 0.2), (1.2, 0.9), (0.7, 1.1), (0.2, 0.8), (-0.3, 0.95), closed=False),
                smooth((1.2, -0.45), (1.1, -1.0), (0.5, -1.15), (0.0, -0.9), (-0.5, -1.1), closed=False)]
    paint.fill(s.image, paint.stroke(s.size, max(1.5, unit * 0.04), *whiskers), (255, 226, 140), 0.9)


def _gate_tower(s, x, ground, wide, red, tile, gold, side):
    """A gate tower of the palace wall: a red hall of pillars on a grey wall of stone, under two storeys of swept
    roofs of glazed tiles with gold ridges; its windows lit, and a palace lantern hung at each eave's point."""
    unit = wide / 10
    wall_top = ground - unit * 3.2
    stone = (98, 88, 96)
    wall = s.layer([[(x - unit * 6, ground), (x - unit * 5.4, wall_top), (x + unit * 5.4, wall_top), (x + unit * 6, ground)]],
                   lighter(stone, 0.15), darker(stone, 0.45), rim=lighter(stone, 0.4), rim_width=2)
    rows = [[(x - unit * 6, wall_top + unit * k * 0.55), (x + unit * 6, wall_top + unit * k * 0.55)] for k in range(1, 6)]
    paint.fill(s.image, paint.both(wall, paint.stroke(s.size, 1.5, *rows)), darker(stone, 0.5), 0.5)
    s.shade(wall, side, 0.3)
    arch = [(x - unit * 1.3, ground), (x - unit * 1.3, ground - unit * 1.6)] + \
        [paint.around((x, ground - unit * 1.6), unit * 1.3, a) for a in range(-90, 91, 15)] + [(x + unit * 1.3, ground)]
    paint.fill(s.image, paint.polygon(s.size, arch), (30, 16, 20))
    windows = []
    for storey, (base, half, height, roof) in enumerate(((wall_top, 4.6, 2.4, 1.6), (wall_top - unit * 4.4, 3.2, 1.9, 1.4))):
        hall = [(x - unit * half, base), (x - unit * half, base - unit * height), (x + unit * half, base - unit * height),
                (x + unit * half, base)]
        body = s.layer([hall], red, darker(red, 0.45))
        for column in range(int(half * 2 / 1.15) + 1):
            cx = x - unit * half + unit * 1.15 * column
            paint.fill(s.image, paint.stroke(s.size, max(2, unit * 0.22), [(cx, base), (cx, base - unit * height)]), darker(red, 0.3))
        for column in range(int(half * 2 / 1.15)):
            cx = x - unit * half + unit * 1.15 * (column + 0.5)
            windows.append([(cx - unit * 0.32, base - unit * height * 0.25), (cx - unit * 0.32, base - unit * height * 0.78),
                            (cx + unit * 0.32, base - unit * height * 0.78), (cx + unit * 0.32, base - unit * height * 0.25)])
        s.shade(body, side, 0.3)
        eave = base - unit * height
        _curved_roof(s, x - unit * (half + 2.2), x + unit * (half + 2.2), eave, unit * roof * (1.4 if storey else 1.0), tile, gold)
        # A palace lantern at each point of the eave, on its cord.
        for turn in (-1, 1):
            lx, ly = x + turn * unit * (half + 2.3), eave - unit * roof * 0.45
            paint.fill(s.image, paint.stroke(s.size, 1.5, [(lx, ly), (lx, ly + unit * 0.8)]), INK)
            _hung_lantern(s, lx, ly + unit * 1.45, unit * 0.7, gold)
    for shape in windows:
        s.light((shape[0][0] + shape[2][0]) / 2, (shape[0][1] + shape[1][1]) / 2, unit * 0.8, (255, 200, 110), 0.3)
    paint.fill(s.image, paint.polygon(s.size, *windows), (255, 214, 130))
    lattice = [[(shape[0][0], (shape[0][1] + shape[1][1]) / 2), (shape[2][0], (shape[0][1] + shape[1][1]) / 2)] for shape in windows]
    lattice += [[((shape[0][0] + shape[2][0]) / 2, shape[0][1]), ((shape[0][0] + shape[2][0]) / 2, shape[1][1])] for shape in windows]
    paint.fill(s.image, paint.stroke(s.size, 1.5, *lattice), darker(red, 0.4), 0.8)


def _hung_lantern(s, x, y, radius, gold):
    """A red palace lantern in its glow: a round belly of silk ribbed from its gold cap to its gold foot, a tassel
    under it."""
    red = (226, 44, 36)
    s.light(x, y, radius * 3, (255, 140, 60), 0.45)
    belly = [(x + radius * 1.1 * math.sin(math.radians(a)), y - radius * 0.9 * math.cos(math.radians(a))) for a in range(0, 360, 15)]
    mask = paint.polygon(s.size, belly)
    paint.fill(s.image, mask, s.gradient(lighter(red, 0.45), red, darker(red, 0.35)))
    ribs = [[(x + radius * 1.1 * u * math.sin(math.radians(a)), y - radius * 0.9 * math.cos(math.radians(a))) for a in range(0, 181, 20)]
            for u in (-0.6, 0, 0.6)]
    paint.fill(s.image, paint.both(mask, paint.stroke(s.size, 1.5, *ribs)), darker(red, 0.4), 0.7)
    paint.fill(s.image, paint.both(mask, paint.blurred(paint.polygon(s.size, [paint.around((x - radius * 0.3, y - radius * 0.2), radius * 0.45, a)
                                                                            for a in range(0, 360, 30)]), radius * 0.3)),
               (255, 220, 150), 0.6)
    for dy in (-0.95, 0.95):
        paint.fill(s.image, paint.polygon(s.size, [(x - radius * 0.5, y + radius * dy - radius * 0.12), (x + radius * 0.5, y + radius * dy - radius * 0.12),
                                                   (x + radius * 0.5, y + radius * dy + radius * 0.12), (x - radius * 0.5, y + radius * dy + radius * 0.12)]), gold)
    paint.fill(s.image, paint.stroke(s.size, max(2, radius * 0.22), [(x, y + radius * 1.1), (x, y + radius * 1.9)]), (240, 60, 40))


def _newyear(s):
    """The dragon's New Year over the palace: a night sky of deep crimson, fireworks bursting in gold, rose and jade
    over the city's roofs; a golden dragon flying across the top of it, its head at the right breathing on the night
    and its tail trailing down at the left; at both sides a gate tower of the palace wall under two storeys of swept
    green roofs, palace lanterns at their eaves; the terrace below strewn with the dragon's gold."""
    night = mix(s.palette.dark, (30, 8, 40), 0.35)
    ember = mix(s.palette.mid, (255, 120, 60), 0.35)
    s.fill_sky(darker(night, 0.5), night, mix(s.palette.dark, s.palette.mid, 0.5), ember)
    s.dots(50, 0, s.y(0.45), (255, 236, 200), (0.5, 1.4), (0.3, 0.8))
    gold, fire, jade = (244, 186, 54), (224, 40, 34), (44, 128, 100)
    sparks = ((255, 214, 110), (255, 130, 170), (130, 240, 200))
    for (x, y, reach), color in zip(((0.06, 0.24, 0.09), (0.2, 0.12, 0.07), (0.34, 0.07, 0.05), (0.66, 0.08, 0.055),
                                     (0.8, 0.13, 0.07), (0.95, 0.42, 0.06), (0.04, 0.5, 0.05)), (0, 1, 2, 0, 2, 1, 2)):
        _firework(s, s.x(x), s.y(y), s.y(reach) * 1.6, sparks[color])
    # The city's roofs far off under the glow of its lanterns.
    far = mix(s.palette.dark, (60, 30, 60), 0.4)
    roofs = s.layer([s.ridge(s.y(0.62), s.y(0.03), 6, jagged=True)], far, darker(far, 0.5), rim=lighter(ember, 0.2), rim_width=2)
    s.mist(s.y(0.62), s.y(0.05), 0.4, lighter(ember, 0.2))
    lit = []
    for _ in range(60):
        lx, ly = s.x(s.chance.uniform(0, 1)), s.y(s.chance.uniform(0.63, 0.7))
        lit.append([(lx, ly), (lx + 3, ly), (lx + 3, ly + 4), (lx, ly + 4)])
    paint.fill(s.image, paint.both(roofs, paint.polygon(s.size, *lit)), (255, 200, 110), 0.8)
    # The golden dragon across the top, head at the right, its tail down the left.
    path = [(s.x(0.9 - 0.92 * t), s.y(0.2 + 0.06 * math.sin(t * 5.2 * math.pi) + 0.3 * max(0.0, t - 0.82) * 4))
            for t in (k / 60 for k in range(61))]
    _sky_dragon(s, path, s.y(0.055), gold, fire)
    # The gate towers at both sides of the palace wall.
    red = mix(s.palette.mid, (200, 40, 36), 0.7)
    _gate_tower(s, s.x(0.05), s.y(0.86), s.x(0.2), red, jade, gold, -1)
    _gate_tower(s, s.x(0.95), s.y(0.86), s.x(0.2), red, jade, gold, 1)
    # The terrace below, of stone flags, and the dragon's gold strewn on it.
    stone = (120, 96, 96)
    terrace = s.layer([[(0, s.y(0.86)), (s.width, s.y(0.86)), (s.width, s.height), (0, s.height)]], mix(stone, ember, 0.3), darker(stone, 0.5))
    seams = [[(s.x(0.5) + s.x(u) * 0.4, s.y(0.86)), (s.x(0.5) + s.x(u) * 1.1, s.height)] for u in [k / 8 - 1 for k in range(17)]]
    paint.fill(s.image, paint.both(terrace, paint.stroke(s.size, 2, *seams)), darker(stone, 0.55), 0.5)
    chance = random.Random(11)
    for _ in range(26):
        x = s.x(chance.choice((chance.uniform(0.02, 0.3), chance.uniform(0.7, 0.98))))
        _coin(s, x, s.y(chance.uniform(0.88, 0.98)), s.y(chance.uniform(0.012, 0.02)), gold)
    s.dots(30, s.y(0.2), s.y(0.8), (255, 200, 120), (1, 2.5), (0.3, 0.8))


def _colossus(s, x, foot, tall, facing, stone, lit, gold, lapis, flash):
    """A colossus of the queen before her temple, carved standing in stone as tall as its gate: feet together on a
    block inscribed in a band of signs, a sheath dress to the ankles, a broad collar of gold and lapis, the striped
    headcloth falling to her shoulders under a vulture crown and two tall plumes, one arm crossed on her breast with
    the flail and the other raised outwards (`facing` the window's edge) with her sceptre held up to the storm; lit
    along her edge by the lightning she calls."""
    u = tall / 10
    plinth = [(x - u * 1.05, foot), (x + u * 1.05, foot), (x + u * 0.95, foot - u * 0.9), (x - u * 0.95, foot - u * 0.9)]
    block = s.layer([plinth], stone, darker(stone, 0.55), rim=lit, rim_width=2)
    s.shade(block, -facing, 0.4)
    signs = [[(x - u * 0.8 + k * u * 0.25, foot - u * 0.62), (x - u * 0.8 + k * u * 0.25 + u * 0.1, foot - u * 0.3)]
             for k in range(7)]
    paint.fill(s.image, paint.both(block, paint.stroke(s.size, max(1.5, u * 0.05), *signs)), darker(stone, 0.6), 0.7)
    base = foot - u * 0.9
    hip, waist, breast, shoulder, chin = base - u * 4.4, base - u * 5.2, base - u * 6.0, base - u * 6.7, base - u * 7.0
    dress = [(x - u * 0.5, base), (x + u * 0.5, base), (x + u * 0.62, hip), (x + u * 0.48, waist), (x + u * 0.6, breast),
             (x + u * 0.9, shoulder), (x + u * 0.5, chin), (x - u * 0.5, chin), (x - u * 0.9, shoulder), (x - u * 0.6, breast),
             (x - u * 0.48, waist), (x - u * 0.62, hip)]
    # The raised arm, from the shoulder on the edge's side out and up to the fist round the sceptre.
    # Raised close beside her head, so that she stands as narrow as the strip that a narrow window leaves her.
    sx = x + facing * u * 0.7
    elbow, fist = (sx + facing * u * 0.3, shoulder - u * 0.9), (sx + facing * u * 0.15, shoulder - u * 1.9)
    arm = paint.stroke(s.size, u * 0.36, [(sx, shoulder + u * 0.1), elbow, fist])
    body = s.layer([dress], lighter(stone, 0.05), darker(stone, 0.5), rim=lit, rim_width=3)
    paint.fill(s.image, arm, s.gradient(lighter(stone, 0.05), darker(stone, 0.4)))
    paint.fill(s.image, paint.without(arm, paint.shifted(arm, facing * 3, 3)), lit, 0.6)
    whole = paint.polygon(s.size, dress)
    s.shade(whole, -facing, 0.45)
    # The dress's folds fall straight from the waist; the crossed arm lies on the breast with the flail at its shoulder.
    folds = [[(x + dx * u, waist + u * 0.4), (x + dx * u * 1.1, base - u * 0.2)] for dx in (-0.34, -0.18, 0.18, 0.34)]
    paint.fill(s.image, paint.both(body, paint.stroke(s.size, max(1.5, u * 0.04), *folds)), darker(stone, 0.5), 0.4)
    # The linen drawn close shows her legs together under it, the light of the storm along the nearer knee.
    paint.fill(s.image, paint.both(body, paint.stroke(s.size, max(1.5, u * 0.06), [(x, hip + u * 0.3), (x, base)])), darker(stone, 0.6), 0.6)
    paint.fill(s.image, paint.both(body, paint.blurred(paint.stroke(s.size, u * 0.18, [(x + facing * u * 0.25, hip + u * 0.6),
                                                                                       (x + facing * u * 0.3, base - u * 0.4)]), u * 0.12)),
               lit, 0.35)
    # A sash of red at her waist, its ends falling before her.
    sash = [(x - u * 0.5, waist - u * 0.08), (x + u * 0.5, waist - u * 0.08), (x + u * 0.52, waist + u * 0.14), (x - u * 0.52, waist + u * 0.14)]
    tails = [(x - u * 0.08, waist + u * 0.1), (x + u * 0.08, waist + u * 0.1), (x + u * 0.12, hip + u * 0.9), (x - u * 0.12, hip + u * 0.9)]
    s.layer([sash, tails], (206, 52, 44), (120, 24, 30), rim=(255, 160, 120), rim_width=1)
    crossed = [(x + facing * u * 0.8, shoulder + u * 0.15), (x + facing * u * 0.1, breast + u * 0.2), (x - facing * u * 0.55, shoulder + u * 0.1)]
    paint.fill(s.image, paint.stroke(s.size, u * 0.3, crossed), lighter(stone, 0.12))
    paint.fill(s.image, paint.stroke(s.size, max(1.5, u * 0.06), *[[(x - facing * u * 0.55, shoulder + u * 0.05),
                                                                     (x - facing * u * (0.75 + 0.12 * k), shoulder - u * 0.45)]
                                                                    for k in range(3)]), gold, 0.9)
    # The broad collar, rows of gold and lapis from shoulder to shoulder.
    for row, color in enumerate((gold, lapis, gold, lapis)):
        reach = u * (0.55 + 0.1 * row)
        collar = [(x - reach, chin + u * 0.1 * row), (x, chin + u * (0.35 + 0.12 * row)), (x + reach, chin + u * 0.1 * row)]
        paint.fill(s.image, paint.both(body, paint.stroke(s.size, u * 0.12, collar)), color, 0.9)
    # The head: the striped headcloth, its lappets falling before her shoulders, and the face within it.
    cloth = [(x - u * 0.5, chin - u * 1.0), (x + u * 0.5, chin - u * 1.0), (x + u * 0.62, chin - u * 0.3),
             (x + u * 0.66, chin + u * 0.5), (x + u * 0.34, chin + u * 0.5), (x + u * 0.3, chin - u * 0.1),
             (x - u * 0.3, chin - u * 0.1), (x - u * 0.34, chin + u * 0.5), (x - u * 0.66, chin + u * 0.5),
             (x - u * 0.62, chin - u * 0.3)]
    wig = s.layer([cloth], lapis, darker(lapis, 0.55), rim=lighter(lapis, 0.6), rim_width=2)
    stripes = [[(x - u, chin - u * share), (x + u, chin - u * share)] for share in (-0.35, -0.15, 0.05, 0.25, 0.45, 0.65, 0.85)]
    paint.fill(s.image, paint.both(wig, paint.stroke(s.size, max(1.5, u * 0.07), *stripes)), gold, 0.85)
    head = [(x - u * 0.3, chin - u * 0.95), (x + u * 0.3, chin - u * 0.95), (x + u * 0.32, chin - u * 0.45),
            (x + u * 0.22, chin - u * 0.08), (x, chin + u * 0.02), (x - u * 0.22, chin - u * 0.08), (x - u * 0.32, chin - u * 0.45)]
    face = s.layer([head], lighter(stone, 0.15), darker(stone, 0.3), rim=lit, rim_width=2)
    s.shade(face, -facing, 0.3)
    # Her eyes lined long in black, lit from within by the storm, her nose's shadow and her mouth.
    for dx in (-0.14, 0.14):
        eye = (x + dx * u, chin - u * 0.6)
        s.light(*eye, u * 0.2, flash, 0.7)
        paint.fill(s.image, paint.stroke(s.size, max(1.5, u * 0.06), [(eye[0] - u * 0.09, eye[1] + u * 0.01), (eye[0], eye[1] - u * 0.03),
                                                                       (eye[0] + u * 0.13, eye[1] + u * 0.01)]), INK, 0.9)
        paint.fill(s.image, paint.polygon(s.size, [paint.around(eye, u * 0.035, a) for a in range(0, 360, 45)]), WHITE)
    paint.fill(s.image, paint.stroke(s.size, max(1.5, u * 0.05), [(x - facing * u * 0.02, chin - u * 0.52), (x - facing * u * 0.05, chin - u * 0.32)]),
               darker(stone, 0.45), 0.7)
    paint.fill(s.image, paint.stroke(s.size, max(1.5, u * 0.05), [(x - u * 0.08, chin - u * 0.2), (x + u * 0.08, chin - u * 0.2)]),
               darker(stone, 0.55), 0.8)
    # The vulture crown of gold over the headcloth, its wings down her temples, and the two tall plumes above it.
    crown = [(x - u * 0.54, chin - u * 0.98), (x - u * 0.44, chin - u * 1.22), (x + u * 0.44, chin - u * 1.22),
             (x + u * 0.54, chin - u * 0.98), (x + u * 0.4, chin - u * 0.5), (x + u * 0.3, chin - u * 0.92),
             (x - u * 0.3, chin - u * 0.92), (x - u * 0.4, chin - u * 0.5)]
    s.layer([crown], lighter(gold, 0.3), darker(gold, 0.45), rim=WHITE, rim_width=1)
    plumes = [[(x + dx * u, chin - u * 1.2), (x + (dx - 0.02) * u, chin - u * 2.7), (x + (dx + 0.24) * u, chin - u * 2.85),
               (x + (dx + 0.28) * u, chin - u * 1.2)] for dx in (-0.29, 0.01)]
    feather = s.layer(plumes, lighter(gold, 0.25), darker(gold, 0.35), rim=WHITE, rim_width=1)
    s.shade(feather, -facing, 0.3)
    # Each plume barred across in lapis, and the two parted by a dark line down their middle.
    bands = [[(x - u * 0.35, chin - u * (1.5 + 0.4 * k)), (x + u * 0.35, chin - u * (1.46 + 0.4 * k))] for k in range(3)]
    paint.fill(s.image, paint.both(feather, paint.stroke(s.size, max(1.2, u * 0.04), *bands)), lapis, 0.55)
    paint.fill(s.image, paint.both(feather, paint.stroke(s.size, max(1.2, u * 0.03), [(x + u * 0.0, chin - u * 1.2),
                                                                                       (x - u * 0.01, chin - u * 2.7)])), INK, 0.6)
    cobra = [(x - u * 0.09, chin - u * 0.96), (x - u * 0.06, chin - u * 1.28), (x, chin - u * 1.38), (x + u * 0.06, chin - u * 1.28),
             (x + u * 0.09, chin - u * 0.96)]
    s.layer([cobra], lighter(gold, 0.45), darker(gold, 0.2), rim=WHITE, rim_width=1)
    # The sceptre in her raised fist, its forked foot below and its beast's head above, where the bolt strikes.
    top = (fist[0] + facing * u * 0.12, fist[1] - u * 1.5)
    paint.fill(s.image, paint.stroke(s.size, max(2, u * 0.12), [(fist[0] - facing * u * 0.1, fist[1] + u * 0.9), top]), gold)
    paint.fill(s.image, paint.stroke(s.size, max(2, u * 0.12), [top, (top[0] + facing * u * 0.26, top[1] - u * 0.12)]), gold)
    paint.fill(s.image, paint.stroke(s.size, max(1.5, u * 0.08), [(fist[0] - facing * u * 0.22, fist[1] + u * 1.0),
                                                                   (fist[0] - facing * u * 0.1, fist[1] + u * 0.9),
                                                                   (fist[0] + facing * u * 0.02, fist[1] + u * 1.02)]), gold)
    fist_mask = paint.polygon(s.size, [paint.around(fist, u * 0.22, a) for a in range(0, 360, 30)])
    paint.fill(s.image, fist_mask, lighter(stone, 0.12))
    # Bands of gold at her raised wrist and upper arm.
    paint.fill(s.image, paint.stroke(s.size, u * 0.4, [(fist[0], fist[1] + u * 0.28), (fist[0] - facing * u * 0.02, fist[1] + u * 0.4)]), gold)
    upper = (sx + facing * u * 0.25, shoulder - u * 0.05)
    paint.fill(s.image, paint.stroke(s.size, u * 0.42, [upper, (upper[0] + facing * u * 0.1, upper[1] - u * 0.08)]), gold)
    return top


def _pylon(s, x, ground, wide, tall, stone, lit, side, flag, flag_gold):
    """A temple's gate tower, its walls sloping in to a cornice, carved in courses and columns of signs under a winged
    sun of gold, with two tall masts of cedar standing in its niches, long streamers of linen flying from them in the
    storm's wind."""
    top = ground - tall
    wall = [(x - wide / 2, ground), (x - wide * 0.4, top), (x + wide * 0.4, top), (x + wide / 2, ground)]
    cornice = [(x - wide * 0.46, top), (x + wide * 0.46, top), (x + wide * 0.46, top - tall * 0.06),
               (x - wide * 0.46, top - tall * 0.06)]
    mask = s.layer([wall, cornice], stone, darker(stone, 0.5), rim=lit, rim_width=2)
    s.shade(mask, side, 0.45)
    courses = [[(x - wide / 2, ground - tall * k / 9), (x + wide / 2, ground - tall * k / 9)] for k in range(1, 9)]
    paint.fill(s.image, paint.both(mask, paint.stroke(s.size, 1.2, *courses)), darker(stone, 0.5), 0.45)
    # Columns of signs cut down its face, and the winged sun in gold over its cornice.
    signs = [[(x + dx * wide - wide * 0.02, ground - tall * k / 14), (x + dx * wide + wide * 0.02, ground - tall * (k + 0.5) / 14)]
             for dx in (-0.32, -0.1, 0.1, 0.32) for k in range(3, 12)]
    paint.fill(s.image, paint.both(mask, paint.stroke(s.size, max(1.5, wide * 0.012), *signs)), darker(stone, 0.6), 0.55)
    sun = (x, top - tall * 0.03)
    wings = [[(sun[0] + side * wide * 0.05, sun[1]), (sun[0] + side * wide * 0.3, sun[1] - tall * 0.02),
              (sun[0] + side * wide * 0.34, sun[1] + tall * 0.005), (sun[0] + side * wide * 0.05, sun[1] + tall * 0.012)]
             for side in (-1, 1)]
    s.layer(wings + [[paint.around(sun, wide * 0.045, a) for a in range(0, 360, 30)]], lighter(flag_gold, 0.2), darker(flag_gold, 0.4))
    for dx in (-0.22, 0.22):
        mx = x + dx * wide
        paint.fill(s.image, paint.stroke(s.size, max(2, wide * 0.03), [(mx, ground - tall * 0.2), (mx, top - tall * 0.55)]), darker(stone, 0.6))
        # Two streamers from each mast's head, tapering as they fly out from the temple in the wind.
        for k, color in enumerate((flag, (236, 232, 220))):
            at, reach = top - tall * (0.52 - 0.07 * k), wide * (0.55 - 0.1 * k)
            spine = [(mx - side * reach * j / 10, at + tall * 0.02 * math.sin(j * 0.9 + k + dx * 9) + tall * 0.012 * j / 10)
                     for j in range(11)]
            width = tall * 0.028
            upper = [(x, y - width * (1 - j / 12)) for j, (x, y) in enumerate(spine)]
            lower = [(x, y + width * (1 - j / 12)) for j, (x, y) in enumerate(spine)]
            s.layer([upper + lower[::-1]], lighter(color, 0.1), darker(color, 0.45), rim=WHITE, rim_width=1)


def _tempest_tones(s):
    """The storm's light, the gold and lapis of the queen's regalia, and the stone of her temple and colossi, from
    the palette: what the picture and the colossus at the window's edge share."""
    flash = lighter(mix(s.palette.light, (200, 220, 255), 0.6), 0.4)
    stone = mix(mix(s.palette.mid, (214, 176, 122), 0.8), s.palette.dark, 0.12)
    return flash, stone, lighter(mix(stone, flash, 0.6), 0.3), (236, 186, 70), mix(s.palette.mid, (30, 60, 170), 0.6)


# The queen's colossus at the window's right edge, its foot on the bank where the picture's stands, and its size:
# as narrow as the strip between the frame's post and the edge of a window 1024 wide (about 80 px), so that she
# stands whole there; her sceptre's head stands clear of the piece's top by the reach of the bolt's light.
TEMPEST_QUEEN, TEMPEST_FOOT = (78, 600), 0.86


def _tempest_queen(s):
    """The colossus of the queen on the right bank, her sceptre raised to the storm and the bolt she calls down
    onto it, from the clouds over the window's top. She stands a little further off than the one in the picture,
    smaller, her flail and raised arm a few pixels inside the piece's sides."""
    flash, stone, lit, gold, lapis = _tempest_tones(s)
    tall = SCREEN[1] * 0.42
    # Her raised arm reaches further out than her flail: her middle stands a little nearer the reels.
    top = _colossus(s, s.width / 2 - 2, s.height - 1, tall, 1, stone, lit, gold, lapis, flash)
    _lightning(s, _bolt_path(s, (top[0] - 24, 0), top, 8, 1), flash, 2)
    s.light(*top, 16, WHITE, 0.9, 1.2)


_AT_EDGE["tempest"] = ("right", TEMPEST_QUEEN, TEMPEST_FOOT, _tempest_queen)
for _kind, _dress in STAGES.items():
    _AT_EDGE[_kind] = ("both", (STAGE_DRAPE, SCREEN[1]), 1.0, functools.partial(_stage_drape, dress=_dress))


def _tempest(s):
    """The queen's temple on the Nile in a night of storm: clouds rolling low over the river, torn by lightning that
    she calls down; at each side her colossus in stone before a gate tower, her sceptre raised to the bolt that
    strikes it, the masts on the towers flying their streamers in the wind; palms bent over the banks, the river's
    water lit by each flash, and rain slanting through it all."""
    storm, slate = darker(s.palette.dark, 0.35), mix(s.palette.mid, s.palette.dark, 0.35)
    flash, stone, lit, gold, lapis = _tempest_tones(s)
    s.fill_sky(darker(storm, 0.4), storm, slate, mix(slate, s.palette.light, 0.25), mix(slate, flash, 0.35))
    horizon = s.y(0.62)
    for x in (0.1, 0.9, 0.5):
        s.light(s.x(x), s.y(0.2), s.y(0.34), flash, 0.4, 1.5)
    # Far bank: a low line of desert with the temple's far pylons and a pyramid small on it.
    far = mix(slate, (150, 130, 110), 0.3)
    s.layer([s.ridge(horizon, s.y(0.01), 1)], far, darker(far, 0.3), rim=mix(far, flash, 0.5), rim_width=1)
    # The river, dark and lit in broken streaks where the flashes fall on it.
    water = mix(s.palette.dark, (30, 50, 90), 0.4)
    river = [(0, horizon), (s.width, horizon), (s.width, s.height), (0, s.height)]
    paint.fill(s.image, paint.polygon(s.size, river), s.gradient(mix(water, flash, 0.25), water, darker(water, 0.4)))
    glints = []
    for _ in range(90):
        x = s.x(s.chance.choice((s.chance.uniform(0.0, 0.24), s.chance.uniform(0.76, 1.0), s.chance.uniform(0.3, 0.7))))
        y = s.chance.uniform(horizon + 4, s.height)
        half = s.x(0.004 + 0.02 * (y - horizon) / (s.height - horizon))
        glints.append([(x - half, y), (x + half, y)])
    paint.fill(s.image, paint.stroke(s.size, 1.5, *glints), flash, 0.55)
    # The clouds rolling low, their bellies dark and their edges lit.
    ceiling = [(s.x(u / 20) + s.chance.uniform(-10, 10), s.y(0.04) + s.chance.uniform(-12, 26), s.y(0.08) * s.chance.uniform(0.7, 1.4))
               for u in range(-1, 22)]
    s.layer([[paint.around((x, y), r, a) for a in range(0, 360, 15)] for x, y, r in ceiling] +
            [[(0, 0), (s.width, 0), (s.width, s.y(0.04)), (0, s.y(0.04))]], darker(storm, 0.3), mix(storm, slate, 0.5),
            rim=mix(flash, slate, 0.3), rim_width=3)
    lower = [(s.x(u / 36) + s.chance.uniform(-8, 8), s.y(0.16) + s.chance.uniform(-12, 18), s.y(0.05) * s.chance.uniform(0.7, 1.3))
             for u in range(-1, 38) if abs(u / 36 - 0.5) > 0.3]
    s.layer([[paint.around((x, y), r, a) for a in range(0, 360, 15)] for x, y, r in lower], mix(storm, slate, 0.5),
            mix(storm, slate, 0.2), rim=mix(flash, slate, 0.2), rim_width=2)
    # The banks, and on each a gate tower with its masts, a palm bent over the water, and the colossus before them.
    leaf = darker(mix(s.palette.dark, (40, 90, 60), 0.5), 0.2)
    for side in (-1, 1):
        edge = 0.5 + side * 0.5
        bank = [(s.x(edge), horizon - s.y(0.01)), (s.x(0.5 + side * 0.3), horizon + s.y(0.02)), (s.x(0.5 + side * 0.33), s.y(0.8)),
                (s.x(0.5 + side * 0.36), s.height), (s.x(edge), s.height)]
        mask = s.layer([bank], mix(stone, s.palette.dark, 0.3), darker(stone, 0.6), rim=lit, rim_width=2)
        s.shade(mask, side, 0.35)
        _pylon(s, s.x(0.5 + side * 0.35), horizon + s.y(0.03), s.x(0.13), s.y(0.3), darker(stone, 0.15), lit, -side,
               (200, 40, 40), gold)
        _nile_palm(s, s.x(0.5 + side * 0.47), s.y(0.8), s.y(0.42), -side * 0.25, leaf, mix(leaf, flash, 0.5))
    # The left bank's colossus, which the widest window shows; the right one's stands at the window's edge
    # (`_tempest_queen`), so that every window shows her.
    top = _colossus(s, s.x(0.07), s.y(TEMPEST_FOOT), SCREEN[1] * 0.52, -1, stone, lit, gold, lapis, flash)
    _lightning(s, _bolt_path(s, (top[0] - s.x(0.04), -s.y(0.01)), top, s.x(0.014), 1), flash, 2.2)
    s.light(*top, s.y(0.06), WHITE, 0.9, 1.2)
    # A far bolt over the river between them.
    _lightning(s, _bolt_path(s, (s.x(0.62), s.y(0.14)), (s.x(0.58), horizon), s.x(0.02), 2), flash, 1.5)
    rain = []
    for _ in range(160):
        x, y = s.chance.uniform(0, s.width), s.chance.uniform(s.y(0.08), s.height)
        rain.append([(x, y), (x - s.x(0.008), y + s.y(0.04))])
    paint.fill(s.image, paint.stroke(s.size, 1, *rain), flash, 0.3)
    s.mist(horizon, s.y(0.04), 0.25, flash)


def _firefly(s, x, y, size, glow):
    """A firefly on the wing: a wide soft glow round a bright point."""
    s.light(x, y, size * 6, glow, 0.45, 1.8)
    s.light(x, y, size * 2, lighter(glow, 0.5), 0.85, 1.2)


def _old_oak(s, x, ground, wide, bark, lit, side, hollow_at=None):
    """The trunk of an old oak near at hand, cut by the top of the scene: it flares into roots at its foot, its bark
    runs in long furrows, its lit side catches the moon, and a hollow at `hollow_at` (a share of the height) holds
    a pair of an owl's eyes, where it has one."""
    half = wide / 2
    top = -s.y(0.02)
    outline = [(x - half * 2.2, ground), (x - half * 1.2, ground - s.y(0.05)), (x - half, ground - s.y(0.2)),
               (x - half * 0.9, s.y(0.4)), (x - half * 1.05, top), (x + half * 1.05, top), (x + half * 0.9, s.y(0.4)),
               (x + half, ground - s.y(0.2)), (x + half * 1.2, ground - s.y(0.05)), (x + half * 2.2, ground)]
    wood = s.layer([outline], lighter(bark, 0.05), darker(bark, 0.45))
    paint.fill(s.image, paint.both(wood, _across(-side, s.size)), INK, 0.35)
    furrows = []
    for index in range(9):
        dx = (index / 8 - 0.5) * wide * 0.9
        wobble = [(x + dx + s.chance.uniform(-2, 2) + wide * 0.04 * math.sin(y / 37 + index), y)
                  for y in range(round(top), round(ground - s.y(0.04)), 12)]
        furrows.append(wobble)
    paint.fill(s.image, paint.both(wood, paint.stroke(s.size, max(2, wide * 0.04), *furrows)), darker(bark, 0.7), 0.85)
    ridges = [[(px + wide * 0.035, py) for px, py in furrow] for furrow in furrows]
    paint.fill(s.image, paint.both(wood, paint.stroke(s.size, max(1, wide * 0.015), *ridges)), lighter(bark, 0.3), 0.35)
    rim = [(x + side * half * 0.95, top), (x + side * half * 0.85, s.y(0.4)), (x + side * half * 0.95, ground - s.y(0.2)),
           (x + side * half * 1.4, ground - s.y(0.04))]
    paint.fill(s.image, paint.blurred(paint.stroke(s.size, max(2, wide * 0.05), rim), 2), lit, 0.55)
    if hollow_at is None:
        return
    # The hollow, dark inside and ringed with a lip of bark, and the owl's eyes in its dark.
    hx, hy = x - side * wide * 0.05, s.y(hollow_at)
    hole = paint.ellipse(s.size, (hx - wide * 0.26, hy - wide * 0.38, s.width - hx - wide * 0.26, s.height - hy - wide * 0.38))
    paint.fill(s.image, paint.blurred(paint.without(paint.shifted(hole, side * 3, -3), hole), 1.5), lit, 0.5)
    paint.fill(s.image, hole, paint.gradient(s.size, (10, 8, 6), (26, 20, 14)))
    eye = lighter((255, 190, 60), 0.1)
    for ex in (hx - wide * 0.09, hx + wide * 0.09):
        s.light(ex, hy - wide * 0.08, wide * 0.14, eye, 0.5, 1.4)
        paint.fill(s.image, paint.ellipse(s.size, (ex - wide * 0.05, hy - wide * 0.13, s.width - ex - wide * 0.05,
                                                   s.height - hy + wide * 0.03)), eye)
        paint.fill(s.image, paint.ellipse(s.size, (ex - wide * 0.018, hy - wide * 0.11, s.width - ex - wide * 0.018,
                                                   s.height - hy + wide * 0.05)), INK)


def _hollow(s):
    """A hollow in an old wood on a summer night: a deep sky over the canopy where a full moon hangs among the
    leaves, rows of dark trunks standing back into a mist that the moon silvers, old oaks near at hand at the sides
    with an owl watching from a hollow in one, fireflies drifting in their thousands through the dark and
    gathering over the ferns, and toadstools that glow at the foot of the trees."""
    night = mix(s.palette.dark, (18, 30, 52), 0.6)
    green = mix(s.palette.mid, (40, 92, 58), 0.6)
    glow = mix(s.palette.light, (222, 255, 120), 0.7)
    moonlight = mix(CREAM, (200, 230, 255), 0.35)
    s.fill_sky(darker(night, 0.5), night, mix(night, green, 0.4), mix(green, moonlight, 0.25), lighter(green, 0.15))
    s.dots(50, 0, s.y(0.35), WHITE, (0.4, 1.2), (0.2, 0.8))
    # The moon hangs in a gap of the canopy at the right, clear of the crowns and of the title's plate, beside the widest
    # window's frame and out past a window of 1024's edge, which cut it to a sliver.
    moon, radius = (s.x(0.908), s.y(0.17)), s.height * 0.055
    s.light(*moon, s.height * 0.45, moonlight, 0.25, 1.6)
    haze = mix(lighter(green, 0.3), moonlight, 0.5)
    # Trunks standing back into the mist, pale far off, lit on the moon's side.
    side = 1
    for index, (count, thick, base) in enumerate(((56, 0.005, 0.66), (24, 0.009, 0.75), (10, 0.014, 0.86))):
        near = index / 2
        color = mix(mix(night, haze, 0.55), darker(mix(night, (60, 46, 34), 0.5), 0.2), near)
        trunks = []
        for _ in range(count):
            x, half = s.chance.uniform(-0.02, 1.02) * s.width, s.x(thick * s.chance.uniform(0.7, 1.3))
            clear = abs(x - moon[0]) > radius * 1.6
            if s.beside_reels(x - half * 2, x + half * 2, 0.15) and clear:
                trunks.append([(x - half * 1.6, s.y(base) + 2), (x - half, -2), (x + half, -2), (x + half * 1.6, s.y(base) + 2)])
        if index == 0:
            _moon(s, *moon, radius, moonlight)
        mask = s.layer(trunks, color, darker(color, 0.3))
        paint.fill(s.image, paint.both(paint.without(mask, paint.shifted(mask, -2 - index, 0)), s._fade_from(*moon)),
                   moonlight, 0.5)
        floor = mix(mix(green, haze, 0.45), darker(green, 0.35), near)
        s.layer([s.ridge(s.y(base), s.y(0.012), 2)], floor, darker(floor, 0.4), rim=lighter(mix(floor, moonlight, 0.4), 0.1),
                rim_width=2)
        s.mist(s.y(base - 0.02), s.y(0.06), 0.32 - index * 0.08, haze)
    # The canopy overhead: leafy crowns across the top at both sides, dark against the sky and silvered at their edge.
    leaf, lit = darker(green, 0.25), lighter(mix(green, moonlight, 0.55), 0.15)
    for x, ground, tall in ((0.1, 0.62, 0.5), (0.84, 0.72, 0.4)):
        _fruit_tree(s, s.x(x), s.y(ground), s.y(tall), leaf, lit, leaf, side, fruits=0)
    # Old oaks near at hand, cut by the top; the owl looks out of the left one.
    bark = mix(green, (104, 82, 60), 0.75)
    _old_oak(s, s.x(0.045), s.y(1.02), s.x(0.07), bark, moonlight, side, 0.5)
    _old_oak(s, s.x(0.975), s.y(1.02), s.x(0.06), bark, moonlight, -side)
    # Ferns at the foot of the trees, toadstools glowing among them.
    fern, fern_lit = lighter(mix(green, moonlight, 0.1), 0.1), lighter(mix(green, moonlight, 0.5), 0.25)
    for x in (0.0, 0.06, 0.13, 0.19, 0.81, 0.88, 0.94, 1.0):
        for angle in (-150, -115, -65, -30):
            _frond(s, s.x(x + s.chance.uniform(-0.01, 0.01)), s.y(1.0), s.y(s.chance.uniform(0.12, 0.18)),
                   angle + s.chance.uniform(-8, 8), fern, fern_lit, 0.5, 12)
    for left, right in ((0.0, 0.22), (0.78, 1.0)):
        _grass(s, s.x(left), s.x(right), s.height + 4, s.y(0.09), darker(green, 0.45), lighter(mix(green, glow, 0.4), 0.1), 40)
    cap = mix(s.palette.accent, (60, 226, 214), 0.8)
    stalks, caps, spots = [], [], []
    for x in (0.03, 0.08, 0.16, 0.2, 0.84, 0.9, 0.95):
        x, size, bottom = s.x(x + s.chance.uniform(-0.01, 0.01)), s.y(s.chance.uniform(0.02, 0.038)), s.y(0.985)
        s.light(x, bottom - size, size * 3.2, cap, 0.45, 1.6)
        stalks.append([(x - size * 0.2, bottom), (x - size * 0.14, bottom - size), (x + size * 0.14, bottom - size),
                       (x + size * 0.2, bottom)])
        caps.append([paint.around((x, bottom - size), size * 0.7, angle) for angle in range(-90, 91, 15)])
        spots += [[paint.around((x + size * dx, bottom - size * (1.0 + dy)), size * 0.08, a) for a in range(0, 360, 60)]
                  for dx, dy in ((-0.32, 0.18), (0.05, 0.42), (0.34, 0.16))]
    s.layer(stalks, lighter(moonlight, 0.2), mix(moonlight, green, 0.5))
    s.layer(caps, lighter(cap, 0.25), darker(cap, 0.25), rim=lighter(cap, 0.6), rim_width=2)
    paint.fill(s.image, paint.polygon(s.size, *spots), WHITE, 0.9)
    # Fireflies through the whole dark, thickest low over the ferns; the reels hide those in the middle.
    for _ in range(150):
        x = s.chance.uniform(0, s.width)
        y = s.y(min(s.chance.uniform(0.15, 1.0), s.chance.uniform(0.15, 1.0)) if s.chance.random() < 0.4 else
                max(s.chance.uniform(0.3, 0.98), s.chance.uniform(0.3, 0.98)))
        if s.beside_reels(x, x, 0.2) or y < s.y(0.16):
            _firefly(s, x, y, s.y(s.chance.uniform(0.003, 0.006)), glow)
def _owl_on_bough(s, x, y, tall, body, lit, eye):
    """An owl perched on a bough, seen from the front: a round body under ear tufts, its folded wings darker at the
    sides, a pale facial disc round two great eyes, and talons on the bough."""
    half = tall * 0.36
    shape = [paint.around((x, y - tall * 0.42), half, a) for a in range(0, 360, 15)]
    head = [paint.around((x, y - tall * 0.8), half * 0.8, a) for a in range(0, 360, 15)]
    tufts = [[(x + side * half * 0.35, y - tall * 0.95), (x + side * half * 0.85, y - tall * 1.14), (x + side * half * 0.8, y - tall * 0.86)]
             for side in (-1, 1)]
    mask = s.layer([shape, head, *tufts], lighter(body, 0.15), darker(body, 0.45), rim=lit, rim_width=2)
    s.shade(mask, 1, 0.3)
    # The folded wings, and the breast barred in light.
    wings = [[(x + side * half * 0.98, y - tall * 0.6), (x + side * half * 0.5, y - tall * 0.36), (x + side * half * 0.55, y - tall * 0.04),
              (x + side * half * 0.95, y - tall * 0.2)] for side in (-1, 1)]
    s.layer(wings, darker(body, 0.25), darker(body, 0.55))
    bars = [[(x - half * 0.3 + dx, y - tall * t), (x - half * 0.15 + dx, y - tall * (t - 0.03))]
            for t in (0.5, 0.38, 0.26, 0.14) for dx in (0, half * 0.3, half * 0.6)]
    paint.fill(s.image, paint.stroke(s.size, 1.5, *bars), lighter(lit, 0.2), 0.6)
    for side in (-1, 1):
        disc = [paint.around((x + side * half * 0.34, y - tall * 0.8), half * 0.36, a) for a in range(0, 360, 20)]
        s.layer([disc], lighter(mix(body, lit, 0.6), 0.2), mix(body, lit, 0.3))
        s.light(x + side * half * 0.34, y - tall * 0.8, half * 0.5, eye, 0.6)
        s.layer([[paint.around((x + side * half * 0.34, y - tall * 0.8), half * 0.2, a) for a in range(0, 360, 30)]], eye, darker(eye, 0.3))
        s.layer([[paint.around((x + side * half * 0.34, y - tall * 0.8), half * 0.09, a) for a in range(0, 360, 45)]], INK)
    s.layer([[(x - half * 0.1, y - tall * 0.72), (x + half * 0.1, y - tall * 0.72), (x, y - tall * 0.6)]], (70, 60, 50))
    paint.fill(s.image, paint.stroke(s.size, 2, *[[(x + dx, y - 2), (x + dx + 2, y + 3)] for dx in (-half * 0.4, -half * 0.25, half * 0.25, half * 0.4)]),
               (200, 170, 90))


def _doves(s, flock, color, lit):
    """White doves in flight: each a body with its wings raised in a V, lit along their upper edges."""
    shapes = []
    for x, y, span, turn in flock:
        x, y, span = s.x(x), s.y(y), s.x(span)
        shapes.append([(x - span, y - span * 0.45), (x - span * 0.35, y - span * 0.05), (x - span * 0.1, y + span * 0.12),
                       (x + turn * span * 0.5, y + span * 0.2), (x + span * 0.1, y + span * 0.1), (x + span * 0.35, y - span * 0.05),
                       (x + span, y - span * 0.5), (x + span * 0.2, y + span * 0.02), (x, y + span * 0.02), (x - span * 0.2, y + span * 0.02)])
    s.layer(shapes, color, darker(color, 0.25), rim=lit, rim_width=1)


def _olympus(s):
    """The gods' mountain seen from the shore of the Aegean in a storm: its snowy peaks rising out of a ring of cloud,
    the hall of the gods shining gold on its highest shoulder and bolts striking down from the cloud about its top;
    the sea below dark and lit in streaks by each flash, far islands on it; on the left shore an old olive tree with
    Athena's owl on its bough, on the right a marble altar with a fire burning in its bronze bowl under a laurel, and
    doves flying up through the rain."""
    storm, slate = darker(s.palette.dark, 0.3), mix(s.palette.mid, s.palette.dark, 0.45)
    gold, flash = lighter(mix(s.palette.accent, (255, 200, 110), 0.5), 0.1), lighter(mix(s.palette.light, (210, 225, 255), 0.6), 0.2)
    s.fill_sky(darker(storm, 0.4), storm, slate, mix(slate, s.palette.light, 0.3), mix(slate, gold, 0.45))
    horizon = s.y(0.68)
    # The gods' light through the cloud over the summit, and flashes deep in the storm at each side.
    s.light(s.x(0.5), s.y(0.2), s.width * 0.28, gold, 0.55)
    for x, y in ((0.1, 0.14), (0.88, 0.1)):
        s.light(s.x(x), s.y(y), s.y(0.3), flash, 0.45, 1.5)
    # The massif: far ranges in haze, then the mountain itself, its summit over the middle and a shoulder at each
    # side that the reels leave, all in snow above the cloud.
    far = mix(slate, s.palette.light, 0.25)
    s.layer([s.ridge(s.y(0.5), s.y(0.06), 3, jagged=True)], far, darker(far, 0.25), rim=mix(far, flash, 0.5), rim_width=2)
    rock = mix(slate, (120, 116, 130), 0.45)
    snow = mix((236, 240, 252), s.palette.light, 0.15)
    outline = [(-s.x(0.02), s.y(0.52)), (s.x(0.04), s.y(0.4)), (s.x(0.09), s.y(0.36)), (s.x(0.14), s.y(0.26)), (s.x(0.17), s.y(0.23)),
               (s.x(0.21), s.y(0.28)), (s.x(0.27), s.y(0.2)), (s.x(0.36), s.y(0.14)), (s.x(0.44), s.y(0.09)), (s.x(0.5), s.y(0.06)),
               (s.x(0.57), s.y(0.1)), (s.x(0.66), s.y(0.15)), (s.x(0.74), s.y(0.22)), (s.x(0.8), s.y(0.2)), (s.x(0.85), s.y(0.26)),
               (s.x(0.9), s.y(0.33)), (s.x(0.96), s.y(0.37)), (s.x(1.02), s.y(0.46)), (s.x(1.02), s.height), (-s.x(0.02), s.height)]
    mountain = s.layer([outline], rock, darker(rock, 0.5), rim=lighter(mix(rock, gold, 0.5), 0.3), rim_width=3)
    s.shade(mountain, 1, 0.3)
    # Snow over the crests, its lower edge ragged where it runs down the gullies between the ribs of rock, lit on
    # the side towards the gods' light and shaded on the other.
    snowline = []
    for (x0, y0), (x1, y1) in zip(outline[1:-3], outline[2:-2]):
        for t in (0.0, 0.33, 0.66):
            x, y = x0 + (x1 - x0) * t, y0 + (y1 - y0) * t
            reach = s.y(0.03) + s.y(0.12) * max(0.0, 0.42 - y / s.height)
            snowline.append((x, y + reach * s.chance.uniform(0.5, 1.6)))
    caps = paint.both(mountain, paint.polygon(s.size, [outline[0], *[(x, y - s.y(0.05)) for x, y in outline[1:-2]], *reversed(snowline)]))
    paint.fill(s.image, caps, s.gradient(snow, mix(snow, rock, 0.45)))
    paint.fill(s.image, paint.both(caps, _across(1, s.size)), INK, 0.22)
    paint.fill(s.image, paint.both(caps, paint.blurred(paint.without(caps, paint.shifted(caps, 0, 5)), 2)), WHITE, 0.5)
    ribs = [[(x, y - 2), (x + s.chance.uniform(-8, 8), y + s.y(0.07) * s.chance.uniform(0.6, 1.3))] for x, y in snowline[::2]]
    paint.fill(s.image, paint.both(mountain, paint.blurred(paint.stroke(s.size, 4, *ribs), 2)), mix(rock, snow, 0.45), 0.45)
    # The hall of the gods on the left shoulder, shining gold within, and the cloud ringing the mountain below it.
    _temple_front(s, s.x(0.165), s.y(0.25), s.x(0.06), mix((240, 236, 222), s.palette.light, 0.1), mix(rock, (150, 150, 176), 0.5),
                  lighter(gold, 0.3))
    s.light(s.x(0.165), s.y(0.21), s.y(0.12), gold, 0.5)
    for row in range(3):
        body = mix(mix((214, 218, 236), s.palette.light, 0.2), slate, 0.25 + row * 0.2)
        s.layer([_billows(s, s.y(0.5 + row * 0.05), s.y(0.025 + row * 0.01), s.x(0.04 + row * 0.015))[:-2] +
                 [(s.width + s.x(0.1), s.y(0.58 + row * 0.05)), (-s.x(0.1), s.y(0.58 + row * 0.05))]],
                body, darker(body, 0.2), rim=lighter(mix(body, gold, 0.4), 0.4), rim_width=2)
    # The sea below, dark under the storm, lit in streaks where the flashes fall, with far islands on it.
    water = mix(s.palette.dark, (20, 50, 100), 0.45)
    paint.fill(s.image, paint.polygon(s.size, [(0, horizon), (s.width, horizon), (s.width, s.height), (0, s.height)]),
               s.gradient(mix(water, flash, 0.3), water, darker(water, 0.45)))
    isles = [[(s.x(a), horizon + 1), (s.x(a + 0.02), horizon - s.y(h)), (s.x(a + 0.05), horizon - s.y(h * 0.7)), (s.x(a + 0.08), horizon + 1)]
             for a, h in ((0.02, 0.025), (0.2, 0.018), (0.7, 0.02), (0.86, 0.03))]
    s.layer(isles, mix(slate, water, 0.4), darker(water, 0.2), rim=mix(flash, slate, 0.5), rim_width=1)
    glints = []
    for _ in range(110):
        x = s.x(s.chance.choice((s.chance.uniform(0.0, 0.26), s.chance.uniform(0.74, 1.0), s.chance.uniform(0.3, 0.7))))
        y = s.chance.uniform(horizon + 3, s.height)
        half = s.x(0.003 + 0.018 * (y - horizon) / (s.height - horizon))
        glints.append([(x - half, y), (x + half, y + s.chance.uniform(-1, 1))])
    paint.fill(s.image, paint.stroke(s.size, 1.5, *glints), flash, 0.5)
    # The cloud about the summit, dark-bellied and torn open over the middle on the gods' light.
    ceiling = [(s.x(u / 20) + s.chance.uniform(-10, 10), s.y(0.03) + s.chance.uniform(-10, 24) - s.y(0.05) * max(0.0, 0.2 - abs(u / 20 - 0.5)) / 0.2,
                s.y(0.075) * s.chance.uniform(0.7, 1.4)) for u in range(-1, 22)]
    s.layer([[paint.around((x, y), r, a) for a in range(0, 360, 15)] for x, y, r in ceiling] +
            [[(0, 0), (s.width, 0), (s.width, s.y(0.03)), (0, s.y(0.03))]], darker(storm, 0.3), mix(storm, slate, 0.45),
            rim=mix(gold, slate, 0.3), rim_width=3)
    # The bolts hurled down from it: onto the shoulders at each side, and one far off into the sea.
    _lightning(s, _bolt_path(s, (s.x(0.08), s.y(0.04)), (s.x(0.11), s.y(0.33)), s.x(0.014)), flash, 2.4)
    _lightning(s, _bolt_path(s, (s.x(0.84), s.y(0.05)), (s.x(0.8), s.y(0.21)), s.x(0.012), 2), flash, 2.4)
    _lightning(s, _bolt_path(s, (s.x(0.95), s.y(0.1)), (s.x(0.97), horizon), s.x(0.01), 1), flash, 1.6)
    # The left shore: a rock at the water and an old olive tree leaning out over it, Athena's owl on its bough.
    stone, lit = mix(rock, (140, 126, 110), 0.4), mix(flash, gold, 0.4)
    shore = [(-s.x(0.02), s.y(0.74)), (s.x(0.04), s.y(0.72)), (s.x(0.1), s.y(0.76)), (s.x(0.16), s.y(0.82)), (s.x(0.21), s.y(0.9)),
             (s.x(0.24), s.height), (-s.x(0.02), s.height)]
    _sea_rock(s, shore, stone, lit, 1, s.y(0.92))
    bark = mix((92, 76, 62), s.palette.dark, 0.2)
    limbs = [[(s.x(0.05), s.y(0.74)), (s.x(0.06), s.y(0.62)), (s.x(0.045), s.y(0.5)), (s.x(0.07), s.y(0.38))],
             [(s.x(0.058), s.y(0.58)), (s.x(0.1), s.y(0.53)), (s.x(0.15), s.y(0.52))],
             [(s.x(0.05), s.y(0.48)), (s.x(0.02), s.y(0.4)), (s.x(0.0), s.y(0.36))]]
    paint.fill(s.image, paint.stroke(s.size, s.x(0.012), *limbs[:1]), bark)
    paint.fill(s.image, paint.stroke(s.size, s.x(0.007), *limbs[1:]), bark)
    paint.fill(s.image, paint.stroke(s.size, 2, [(x + 3, y) for x, y in limbs[0]]), lighter(bark, 0.5), 0.7)
    olive, silver = mix((82, 106, 76), s.palette.dark, 0.15), mix((184, 204, 178), flash, 0.2)
    crown = [(s.x(x), s.y(y), s.y(r)) for x, y, r in ((0.07, 0.35, 0.05), (0.02, 0.36, 0.04), (0.12, 0.45, 0.04), (0.03, 0.44, 0.035))]
    s.layer([[paint.around((x, y), r * (1 + 0.08 * math.sin(a * 0.1 + x)), a) for a in range(0, 360, 20)] for x, y, r in crown],
            olive, darker(olive, 0.5), rim=mix(olive, silver, 0.6), rim_width=3)
    stems = []
    for x, y in ((0.07, 0.34), (0.02, 0.37), (0.12, 0.45), (0.15, 0.51)):
        for angle in (-150, -90, -30, 20):
            root = (s.x(x), s.y(y))
            stems.append((root, paint.around(root, s.y(0.06) * s.chance.uniform(0.7, 1.1), angle + s.chance.uniform(-15, 15))))
    _sprays(s, stems, olive, silver, s.y(0.02))
    _owl_on_bough(s, s.x(0.03), s.y(0.47), s.y(0.1), mix((120, 96, 72), s.palette.dark, 0.2), lighter(mix((200, 180, 150), flash, 0.3), 0.1),
                  gold)
    # The right shore: a marble altar on its step with a fire in a bronze bowl, and a laurel behind it.
    shore = [(s.x(0.78), s.height), (s.x(0.8), s.y(0.84)), (s.x(0.86), s.y(0.78)), (s.x(0.94), s.y(0.75)), (s.x(1.02), s.y(0.76)),
             (s.x(1.02), s.height)]
    _sea_rock(s, shore, darker(stone, 0.1), lit, -1, s.y(0.92))
    laurel, leaf_lit = mix((56, 100, 58), s.palette.dark, 0.15), mix((150, 196, 120), flash, 0.2)
    stems = []
    for x, y in ((0.83, 0.78), (0.9, 0.75), (0.98, 0.76)):
        for angle in (-120, -90, -60, -30):
            root = (s.x(x), s.y(y))
            stems.append((root, paint.around(root, s.y(0.11) * s.chance.uniform(0.7, 1.1), angle + s.chance.uniform(-10, 10))))
    _sprays(s, stems, laurel, leaf_lit, s.y(0.028))
    marble = mix((236, 232, 220), s.palette.light, 0.1)
    vein = mix(marble, s.palette.dark, 0.45)
    x, foot = s.x(0.962), s.y(0.86)
    narrow = 0.7  # Narrow enough to stand whole beside the columns at the frame's side.
    altar = [[(x - s.x(0.05 * narrow), foot), (x + s.x(0.05 * narrow), foot), (x + s.x(0.05 * narrow), foot - s.y(0.025)), (x - s.x(0.05 * narrow), foot - s.y(0.025))],
             [(x - s.x(0.035 * narrow), foot - s.y(0.025)), (x + s.x(0.035 * narrow), foot - s.y(0.025)), (x + s.x(0.035 * narrow), foot - s.y(0.12)),
              (x - s.x(0.035 * narrow), foot - s.y(0.12))],
             [(x - s.x(0.045 * narrow), foot - s.y(0.12)), (x + s.x(0.045 * narrow), foot - s.y(0.12)), (x + s.x(0.045 * narrow), foot - s.y(0.145)),
              (x - s.x(0.045 * narrow), foot - s.y(0.145))]]
    mask = s.layer(altar, marble, vein, rim=WHITE, rim_width=2)
    s.shade(mask, -1, 0.35)
    # A frieze of gold key round the altar's body: a band between two gold fillets, each hook rising from the lower
    # one and turning in on itself, so that the line runs on along the fillet from one key to the next.
    left, right = x - s.x(0.031 * narrow), x + s.x(0.031 * narrow)
    top, bottom = foot - s.y(0.098), foot - s.y(0.074)
    paint.fill(s.image, paint.stroke(s.size, 2, [(left, top), (right, top)], [(left, bottom), (right, bottom)]), gold, 0.9)
    keys, count = [], 4
    pitch, high, low = (right - left) / count, top + 3, bottom
    for index in range(count):
        def at(u, v, start=left + index * pitch):
            return start + u * pitch, high + v * (low - high)
        keys.append([at(0.12, 1), at(0.12, 0), at(0.88, 0), at(0.88, 0.74), at(0.42, 0.74), at(0.42, 0.4)])
    paint.fill(s.image, paint.stroke(s.size, 1.6, *keys), gold, 0.9)
    bronze = mix((176, 112, 56), gold, 0.3)
    bowl = foot - s.y(0.145)
    s.layer([[(x - s.x(0.032 * narrow), bowl - s.y(0.035)), (x + s.x(0.032 * narrow), bowl - s.y(0.035)), (x + s.x(0.016 * narrow), bowl), (x - s.x(0.016 * narrow), bowl)]],
            lighter(bronze, 0.2), darker(bronze, 0.4), rim=lighter(bronze, 0.6), rim_width=2)
    fire = lighter(mix(s.palette.accent, (255, 120, 30), 0.6), 0.1)
    s.light(x, bowl - s.y(0.08), s.y(0.16), fire, 0.7)
    # Tongues of flame, each swelling from the bowl and drawn up to a point that the wind bends, the inner ones hotter.
    def tongue(base, wide, tall, lean):
        steps = [k / 10 for k in range(11)]
        width = [wide * (1 - u) ** 0.7 * min(1.0, 2.5 * u + 0.55) for u in steps]
        middle = [base + lean * wide * 2.5 * u * u for u in steps]
        heights = [bowl - s.y(0.03) - tall * u for u in steps]
        return ([(m - w, h) for m, w, h in zip(middle, width, heights)] +
                [(m + w, h) for m, w, h in reversed(list(zip(middle, width, heights)))])
    flames = [tongue(x + s.x(dx * narrow), s.x(0.011 * narrow), s.y(height), lean)
              for dx, height, lean in ((-0.02, 0.07, -0.5), (-0.007, 0.12, 0.3), (0.007, 0.1, -0.2), (0.02, 0.065, 0.6))]
    s.layer(flames, lighter(fire, 0.35), fire, rim=lighter(fire, 0.7), rim_width=2)
    s.layer([tongue(x + s.x(dx * narrow), s.x(0.006 * narrow), s.y(height), lean) for dx, height, lean in ((-0.006, 0.07, 0.3), (0.008, 0.05, -0.2))],
            (255, 244, 190), lighter(fire, 0.5))
    _doves(s, ((0.94, 0.3, 0.016, 1), (0.87, 0.36, 0.012, -1), (0.985, 0.42, 0.011, 1), (0.15, 0.64, 0.012, -1)),
           mix(WHITE, s.palette.light, 0.15), lighter(gold, 0.4))
    rain = []
    for _ in range(150):
        x, y = s.chance.uniform(0, s.width), s.chance.uniform(s.y(0.06), s.height)
        rain.append([(x, y), (x - s.x(0.007), y + s.y(0.035))])
    paint.fill(s.image, paint.stroke(s.size, 1, *rain), flash, 0.28)
    s.mist(horizon, s.y(0.03), 0.22, flash)


def _birch(s, x, ground, tall, half, side, bark, lit, leaf, leaf_lit):
    """A silver birch near at hand, cut by the top of the scene: a white trunk that leans a little and narrows as it
    rises, ringed with dark marks and split black at its foot, lit on the light's `side`, and from its boughs the
    long fine strands of small leaves that a weeping birch lets down."""
    lean = s.chance.uniform(-0.06, 0.06) * half * 4
    top = ground - tall

    def at(y):
        u = (ground - y) / tall
        return x + lean * u, half * (1 - 0.35 * u)

    heights = [ground - tall * k / 12 for k in range(13)]
    outline = ([(at(y)[0] - at(y)[1] * (1.5 if y == ground else 1), y) for y in heights] +
               [(at(y)[0] + at(y)[1] * (1.5 if y == ground else 1), y) for y in reversed(heights)])
    wood = s.layer([outline], lighter(bark, 0.15), darker(bark, 0.2))
    paint.fill(s.image, paint.both(wood, _across(-side, s.size)), INK, 0.45)
    # The dark marks run across the bark in short dashes, thickest low down where the old bark splits black.
    marks, splits = [], []
    for _ in range(round(tall / max(4, half * 0.5))):
        y = s.chance.uniform(top, ground)
        cx, w = at(y)
        start = s.chance.uniform(-1.1, 0.6)
        marks.append([(cx + w * start, y), (cx + w * min(1.1, start + s.chance.uniform(0.2, 0.7)), y + s.chance.uniform(-1, 1))])
    for _ in range(7):
        y = ground - tall * s.chance.uniform(0, 0.18)
        cx, w = at(y)
        edge = s.chance.choice((-1, 1))
        splits.append([(cx + edge * w * 1.05, y - w * 0.5), (cx + edge * w * 0.3, y), (cx + edge * w * 1.05, y + w * 0.5)])
    paint.fill(s.image, paint.both(wood, paint.stroke(s.size, max(1.5, half * 0.16), *marks)), (44, 40, 40), 0.8)
    paint.fill(s.image, paint.both(wood, paint.polygon(s.size, *splits)), (30, 26, 26), 0.9)
    rim = [(at(y)[0] + side * at(y)[1] * 0.8, y) for y in heights[1:]]
    paint.fill(s.image, paint.both(wood, paint.blurred(paint.stroke(s.size, max(2, half * 0.3), rim), 2)), lit, 0.6)
    # Boughs reaching out from the upper trunk, a soft mass of leaves about them, and the strands of small leaves
    # that hang from them, in three tones: the shade within, the leaf and the light along the lit side.
    twigs, tones = [], ([], [], [])
    mass = []
    for _ in range(8):
        y = top + tall * s.chance.uniform(0.0, 0.32)
        cx, w = at(y)
        turn = s.chance.choice((-1, 1))
        reach = tall * s.chance.uniform(0.1, 0.2)
        tip = (cx + turn * reach, y - reach * 0.35)
        twigs.append([(cx, y), ((cx + tip[0]) / 2, y - reach * 0.3), tip])
        mass += [[paint.around((cx + (tip[0] - cx) * u, y - reach * 0.2 * u), reach * 0.32, a) for a in range(0, 360, 30)]
                 for u in (0.3, 0.7, 1.0)]
        for _ in range(12):
            u = s.chance.uniform(0.15, 1.0)
            hx, hy = cx + (tip[0] - cx) * u, y - reach * 0.35 * u - reach * 0.12 * math.sin(math.pi * u)
            fall, sway = tall * s.chance.uniform(0.06, 0.2), s.chance.uniform(-1, 1) * tall * 0.03
            strand = [(hx + sway * (k / 8) ** 2, hy + fall * k / 8) for k in range(9)]
            twigs.append(strand)
            for px, py in strand[1:]:
                for _ in range(2):
                    lx, ly = px + s.chance.uniform(-2.5, 2.5), py + s.chance.uniform(-2, 2)
                    size = max(1.8, tall * 0.005) * s.chance.uniform(0.8, 1.4)
                    tilt = s.chance.uniform(140, 220)
                    shape = [paint.around((lx, ly), size * (1 if a % 180 == 0 else 0.45), tilt + a) for a in (0, 90, 180, 270)]
                    lit_side = (lx - cx) * side > reach * 0.2
                    tones[2 if lit_side and s.chance.random() < 0.6 else (0 if s.chance.random() < 0.3 else 1)].append(shape)
    paint.fill(s.image, paint.blurred(paint.polygon(s.size, *mass), tall * 0.01), darker(leaf, 0.35), 0.75)
    paint.fill(s.image, paint.stroke(s.size, max(1, half * 0.07), *twigs), darker(bark, 0.6), 0.6)
    for tone, color in zip(tones, (darker(leaf, 0.3), leaf, leaf_lit)):
        paint.fill(s.image, paint.polygon(s.size, *tone), color)


def _toadstool(s, x, ground, size, cap, stalk):
    """A fly agaric: a domed red cap flecked with white on a stout white stalk ringed under its gills."""
    top = ground - size * 1.1
    s.layer([[(x - size * 0.22, ground), (x - size * 0.16, top + size * 0.2), (x + size * 0.16, top + size * 0.2),
              (x + size * 0.22, ground)]], stalk, darker(stalk, 0.3))
    paint.fill(s.image, paint.stroke(s.size, max(1, size * 0.1), [(x - size * 0.24, top + size * 0.5),
                                                                  (x + size * 0.24, top + size * 0.5)]), lighter(stalk, 0.2), 0.9)
    dome = [paint.around((x, top + size * 0.25), size * 0.7, a) for a in range(-90, 91, 10)]
    s.layer([dome], lighter(cap, 0.15), darker(cap, 0.35), rim=lighter(cap, 0.55), rim_width=2)
    paint.fill(s.image, paint.stroke(s.size, max(1, size * 0.08), [(x - size * 0.68, top + size * 0.27),
                                                                   (x + size * 0.68, top + size * 0.27)]), darker(stalk, 0.15), 0.9)
    flecks = [[paint.around((x + size * dx, top + size * dy), size * r, a) for a in range(0, 360, 45)]
              for dx, dy, r in ((-0.38, 0.05, 0.08), (-0.08, -0.22, 0.09), (0.26, -0.1, 0.08), (0.48, 0.12, 0.06),
                                (-0.55, 0.2, 0.05), (0.08, 0.08, 0.06))]
    paint.fill(s.image, paint.polygon(s.size, *flecks), (252, 248, 240), 0.95)


def _tulips(s, left, right, ground, tall, count, colors, leaf):
    """Tulips standing in the grass, each a cup of three pointed petals on a long stem between two blades."""
    stems, blades, cups = [], [], {}
    for _ in range(count):
        x, height = s.chance.uniform(left, right), tall * s.chance.uniform(0.6, 1.0)
        bend = s.chance.uniform(-0.12, 0.12) * height
        head = (x + bend, ground - height)
        stems.append([(x, ground), (x + bend * 0.5, ground - height * 0.5), head])
        for turn in (-1, 1):
            blades.append([(x, ground), (x + turn * height * 0.16, ground - height * 0.35), (x + turn * height * 0.05, ground - height * 0.5),
                           (x + turn * height * 0.02, ground - height * 0.2)])
        r, (hx, hy) = height * 0.12, head
        cups.setdefault(s.chance.choice(colors), []).append(
            [(hx - r, hy - r * 0.3), (hx - r * 0.8, hy - r * 1.45), (hx - r * 0.3, hy - r * 0.8), (hx, hy - r * 1.6),
             (hx + r * 0.3, hy - r * 0.8), (hx + r * 0.8, hy - r * 1.45), (hx + r, hy - r * 0.3), (hx + r * 0.6, hy + r * 0.5),
             (hx - r * 0.6, hy + r * 0.5)])
    paint.fill(s.image, paint.polygon(s.size, *blades), darker(leaf, 0.1))
    paint.fill(s.image, paint.stroke(s.size, max(1.5, tall * 0.02), *stems), leaf)
    for color, shapes in cups.items():
        s.layer(shapes, lighter(color, 0.2), darker(color, 0.3), rim=lighter(color, 0.6), rim_width=1)


def _fairy_stump(s, x, ground, wide, wood, lit, glow):
    """An old stump among the roots with a fairy's door in it: a round-topped door of green planks with a brass
    knob under a lit round window, a lantern glowing at its side and moss along the cut of its top."""
    half = wide / 2
    top = ground - wide * 0.9
    body = [(x - half * 1.5, ground), (x - half * 1.05, ground - wide * 0.15), (x - half, top), (x - half * 0.3, top - wide * 0.05),
            (x + half * 0.35, top + wide * 0.03), (x + half, top - wide * 0.02), (x + half * 1.05, ground - wide * 0.15), (x + half * 1.5, ground)]
    mask = s.layer([body], lighter(wood, 0.05), darker(wood, 0.45))
    paint.fill(s.image, paint.both(mask, paint.stroke(s.size, max(1.5, wide * 0.025),
                                                      *[[(x + half * dx, top + wide * 0.05), (x + half * dx * 1.1, ground - wide * 0.05)]
                                                        for dx in (-0.8, -0.45, 0.55, 0.85)])), darker(wood, 0.55), 0.8)
    moss = paint.both(mask, paint.without(mask, paint.shifted(mask, 0, wide * 0.1)))
    paint.fill(s.image, paint.blurred(moss, 1.5), lit, 0.85)
    door = [(x - half * 0.42, ground - wide * 0.02)] + [paint.around((x, ground - wide * 0.42), half * 0.42, a) for a in range(-90, 91, 15)] + \
        [(x + half * 0.42, ground - wide * 0.02)]
    s.light(x, ground - wide * 0.3, wide * 0.9, glow, 0.35, 1.6)
    plank = mix(lit, (40, 110, 60), 0.6)
    s.layer([door], plank, darker(plank, 0.45), rim=darker(wood, 0.6), rim_width=2)
    paint.fill(s.image, paint.stroke(s.size, 1.5, *[[(x + half * dx, ground - wide * 0.05), (x + half * dx, ground - wide * 0.68)]
                                                    for dx in (-0.14, 0.14)]), darker(plank, 0.5), 0.8)
    window = [paint.around((x, ground - wide * 0.5), half * 0.15, a) for a in range(0, 360, 30)]
    s.light(x, ground - wide * 0.5, half * 0.5, glow, 0.7, 1.4)
    paint.fill(s.image, paint.polygon(s.size, window), lighter(glow, 0.4))
    paint.fill(s.image, paint.stroke(s.size, 1, [(x - half * 0.15, ground - wide * 0.5), (x + half * 0.15, ground - wide * 0.5)],
                                     [(x, ground - wide * 0.5 - half * 0.15), (x, ground - wide * 0.5 + half * 0.15)]), darker(plank, 0.6))
    paint.fill(s.image, paint.polygon(s.size, [paint.around((x + half * 0.26, ground - wide * 0.26), half * 0.05, a)
                                               for a in range(0, 360, 45)]), (230, 190, 90))
    # The lantern on its crook beside the door.
    lx, ly = x - half * 0.75, ground - wide * 0.55
    paint.fill(s.image, paint.stroke(s.size, 1.5, [(lx, ground - wide * 0.1), (lx, ly - wide * 0.12), (lx + half * 0.12, ly - wide * 0.12)]),
               darker(wood, 0.6))
    s.light(lx + half * 0.12, ly, wide * 0.35, glow, 0.8, 1.3)
    paint.fill(s.image, paint.rounded(s.size, 2, (lx + half * 0.05, ly - wide * 0.06, s.width - lx - half * 0.19,
                                                  s.height - ly - wide * 0.06)), lighter(glow, 0.5))


def _glade(s):
    """A fairies' glade at the close of a summer's day: the last of the light rose and gold low behind a far wood,
    the evening star out over it and its light falling in shafts through the leaves; silver birches near at hand
    at both sides, their fine strands of leaves hanging down; a ring of red toadstools in the moss at the foot of
    the left ones, tulips and daisies in the grass, an old stump with a fairy's lit door at the right, and
    fireflies rising out of the grass in their hundreds, golden where the hollow's are cold."""
    high = mix(s.palette.dark, (36, 44, 96), 0.35)
    rose = mix(s.palette.light, (250, 160, 150), 0.7)
    gold = mix(s.palette.accent, (255, 206, 130), 0.65)
    green = mix(s.palette.mid, (70, 140, 70), 0.4)
    s.fill_sky(darker(high, 0.3), high, mix(high, rose, 0.55), rose, lighter(mix(rose, gold, 0.6), 0.15),
               lighter(gold, 0.2), gold)
    s.dots(30, 0, s.y(0.3), WHITE, (0.4, 1.1), (0.2, 0.7))
    s.light(s.x(0.2), s.y(0.12), s.y(0.05), WHITE, 0.8, 1.2)
    s.light(s.x(0.5), s.y(0.58), s.width * 0.5, lighter(gold, 0.3), 0.4, 1.4)
    # The far wood: rows of round crowns against the afterglow, hazed by distance, the meadow before them.
    for index, (base, size, count) in enumerate(((0.56, 0.03, 90), (0.61, 0.04, 60), (0.66, 0.05, 40))):
        color = mix(mix(green, rose, 0.5 - index * 0.2), darker(green, 0.4), index * 0.35)
        crowns = [[paint.around((px, s.y(base) - r * 0.4), r, a) for a in range(0, 360, 20)]
                  for px, r in ((s.chance.uniform(-0.02, 1.02) * s.width, s.y(size) * s.chance.uniform(0.6, 1.3)) for _ in range(count))]
        crowns.append([(-4, s.y(base) - s.y(size) * 0.4), (s.width + 4, s.y(base) - s.y(size) * 0.4), (s.width + 4, s.y(base) + 4),
                       (-4, s.y(base) + 4)])
        s.layer(crowns, color, darker(color, 0.2), rim=lighter(mix(color, gold, 0.5), 0.2), rim_width=2)
        s.mist(s.y(base), s.y(0.04), 0.3 - index * 0.08, lighter(rose, 0.1))
    meadow = s.ridge(s.y(0.675), s.y(0.01), 2)
    s.layer([meadow], mix(green, gold, 0.2), darker(green, 0.45), rim=lighter(mix(green, gold, 0.6), 0.25), rim_width=3)
    # Shafts of the low light slanting through the leaves from the upper left.
    s.rays(s.x(0.16), -s.y(0.1), 12, 0.08, lighter(gold, 0.3))
    # Birches near at hand, cut by the top, the nearest largest and the third at each side standing where a narrower
    # window still shows it.
    bark, bark_lit = mix(WHITE, rose, 0.12), lighter(mix(gold, WHITE, 0.5), 0.2)
    leaf, leaf_lit = mix(green, (40, 80, 40), 0.3), lighter(mix(green, gold, 0.45), 0.25)
    for x, ground, tall, half in ((0.15, 0.76, 0.9, 0.008), (0.85, 0.77, 0.9, 0.008), (0.088, 0.84, 1.0, 0.013),
                                  (0.92, 0.85, 1.0, 0.012), (0.025, 0.98, 1.1, 0.02), (0.985, 0.98, 1.1, 0.019)):
        _birch(s, s.x(x), s.y(ground), s.y(tall), s.x(half), 1, bark, bark_lit, leaf, leaf_lit)
    # The grass near at hand at each side, tulips of the reels' colours and daisies among it.
    for left, right in ((0.0, 0.21), (0.79, 1.0)):
        _grass(s, s.x(left), s.x(right), s.y(0.76), s.y(0.06), darker(green, 0.2), lighter(mix(green, gold, 0.5), 0.15), 50)
        _daisies(s, s.x(left), s.x(right), s.y(0.72), s.y(0.78), 14, s.y(0.007))
        _grass(s, s.x(left), s.x(right), s.y(0.9), s.y(0.12), darker(green, 0.35), lighter(mix(green, gold, 0.5), 0.1), 70)
        _daisies(s, s.x(left), s.x(right), s.y(0.8), s.y(0.88), 18, s.y(0.011))
        _tulips(s, s.x(left), s.x(right), s.y(0.88), s.y(0.13), 10, ((236, 80, 150), (250, 200, 60), (230, 56, 60), (250, 240, 236)),
                mix(green, (60, 150, 60), 0.5))
    # The fairy ring: toadstools round an oval of moss at the left, the stump with its lit door at the right.
    for k in range(7):
        angle = math.pi * (0.1 + 0.8 * k / 6)
        x, y = s.x(0.1 + 0.08 * math.cos(angle)), s.y(0.85 - 0.04 * math.sin(angle))
        _toadstool(s, x, y, s.y(0.03) * (1.25 - 0.45 * math.sin(angle)), (214, 40, 36), (246, 240, 224))
    _fairy_stump(s, s.x(0.9), s.y(0.86), s.x(0.075), mix(green, (110, 80, 56), 0.7), leaf_lit, gold)
    # Fireflies rising out of the grass, thickest low down at the sides; the reels hide those in the middle.
    glow = lighter(mix(gold, (230, 255, 140), 0.35), 0.15)
    for _ in range(170):
        x = s.chance.uniform(0, s.width)
        y = s.y(max(s.chance.uniform(0.14, 0.88), s.chance.uniform(0.14, 0.88)))
        if s.beside_reels(x, x, 0.2) or y < s.y(0.17):
            _firefly(s, x, y, s.y(s.chance.uniform(0.003, 0.006)), glow)


def _crescent(s, x, y, radius, color, turn=-1, halo=4):
    """A new moon's crescent in its haze, which reaches `halo` times its radius: a disc with a second, shifted one
    taken out of it."""
    s.light(x, y, radius * halo, lighter(color, 0.2), 0.3, 2.2)
    side = round(2.4 * radius)
    body = paint.canvas(side, side)
    disc = paint.ellipse(body.size, side * 0.08)
    bite = paint.shifted(paint.ellipse(body.size, side * 0.08), turn * side * 0.28, -side * 0.08)
    paint.fill(body, paint.without(disc, bite), paint.radial(body.size, lighter(color, 0.8), color))
    paint.place(s.image, body, (x, y))


def _standing_stone(s, x, ground, wide, tall, lean, stone, lit, rune, side):
    """A standing stone of a circle on the hill, weathered to a rough slab, lit along its edge, with runes carved
    down its face that glow with the wizard's light."""
    half = wide / 2
    top = ground - tall
    outline = [(x - half * 1.1, ground), (x - half * 1.0 + lean * 0.4, ground - tall * 0.5), (x - half * 0.75 + lean, top + tall * 0.06),
               (x - half * 0.2 + lean, top), (x + half * 0.55 + lean, top + tall * 0.04), (x + half * 0.85 + lean * 0.6, ground - tall * 0.55),
               (x + half * 1.1, ground)]
    mask = s.layer([outline], lighter(stone, 0.08), darker(stone, 0.45))
    paint.fill(s.image, paint.both(mask, _across(-side, s.size)), INK, 0.4)
    paint.fill(s.image, paint.both(mask, paint.blurred(paint.without(mask, paint.shifted(mask, -side * 3, 2)), 1)), lit, 0.6)
    cracks = [[(x + s.chance.uniform(-0.6, 0.6) * half, ground - tall * s.chance.uniform(0.1, 0.9)) for _ in range(3)] for _ in range(3)]
    paint.fill(s.image, paint.both(mask, paint.stroke(s.size, 1.5, *cracks)), darker(stone, 0.6), 0.6)
    marks, step = [], tall / 7
    for k in range(1, 6):
        cx, cy, r = x + lean * (k / 6) * 0.6, ground - step * k, wide * 0.12
        kind = s.chance.randrange(4)
        marks.append([(cx, cy - r), (cx, cy + r)])
        if kind == 0:
            marks.append([(cx, cy - r), (cx + r * 0.8, cy - r * 0.3)])
        elif kind == 1:
            marks.append([(cx - r * 0.7, cy - r * 0.5), (cx, cy), (cx + r * 0.7, cy - r * 0.5)])
        elif kind == 2:
            marks.append([(cx, cy - r * 0.2), (cx + r * 0.7, cy - r * 0.8)])
            marks.append([(cx, cy + r * 0.4), (cx - r * 0.7, cy - r * 0.2)])
        else:
            marks.append([(cx - r * 0.6, cy + r * 0.6), (cx + r * 0.6, cy - r * 0.6)])
    runes = paint.both(mask, paint.stroke(s.size, max(1.5, wide * 0.05), *marks))
    paint.fill(s.image, paint.blurred(runes, wide * 0.08), rune, 0.8)
    paint.fill(s.image, runes, lighter(rune, 0.6))


def _wizard_tower(s, x, ground, half, tall, stone, lit, slate, gold, glow, side):
    """A wizard's tower on its crag: a round keep of stone courses that narrows a little as it rises, its slit
    windows lit up its height, a gallery on corbels under a tall cone of midnight slate starred in gold as its
    master's hat is, and on its point an orb that throws its light over the night."""
    top = ground - tall

    def width(y):
        return half * (1 - 0.12 * (ground - y) / tall)

    heights = [ground - tall * k / 10 for k in range(11)]
    body = [(x - width(y), y) for y in heights] + [(x + width(y), y) for y in reversed(heights)]
    keep = s.layer([body], lighter(stone, 0.05), darker(stone, 0.3))
    paint.fill(s.image, paint.both(keep, _across(-side, s.size)), INK, 0.5)
    paint.fill(s.image, paint.both(keep, paint.blurred(paint.stroke(s.size, half * 0.25, [(x + side * width(y) * 0.55, y) for y in heights]),
                                                       half * 0.15)), lit, 0.3)
    courses, joints, course = [], [], tall / 22
    for k in range(1, 22):
        y = ground - course * k
        w = width(y)
        courses.append([(x - w, y), (x - w * 0.5, y + 1.5), (x, y + 2), (x + w * 0.5, y + 1.5), (x + w, y)])
        for u in ((-0.75, -0.25, 0.25, 0.75) if k % 2 else (-0.5, 0.0, 0.5)):
            joints.append([(x + w * u, y), (x + w * u, y + course)])
    paint.fill(s.image, paint.both(keep, paint.stroke(s.size, 1.5, *courses, *joints)), darker(stone, 0.55), 0.55)
    # Slit windows lit from within, climbing the tower in a turn as its stair does.
    for k, u in enumerate((0.18, 0.38, 0.58, 0.76)):
        wy, wx = ground - tall * u, x + half * (-0.35, 0.3, -0.1, 0.25)[k]
        s.light(wx, wy, half * 0.6, gold, 0.45, 1.6)
        slit = [(wx - half * 0.07, wy + half * 0.22)] + [paint.around((wx, wy - half * 0.16), half * 0.07, a) for a in range(-90, 91, 30)] + \
            [(wx + half * 0.07, wy + half * 0.22)]
        paint.fill(s.image, paint.polygon(s.size, slit), lighter(gold, 0.35))
    # The gallery round the top on its corbels, and the cone of the roof over it.
    w = width(top) * 1.22
    gallery = [(x - w, top - half * 0.05), (x + w, top - half * 0.05), (x + w, top + half * 0.18), (x - w, top + half * 0.18)]
    rail = s.layer([gallery], lighter(stone, 0.12), darker(stone, 0.35), rim=lighter(lit, 0.2), rim_width=2)
    paint.fill(s.image, paint.both(rail, _across(-side, s.size)), INK, 0.4)
    corbels = [[(x + w * u - half * 0.06, top + half * 0.18), (x + w * u + half * 0.06, top + half * 0.18), (x + w * u, top + half * 0.34)]
               for u in (-0.85, -0.5, -0.15, 0.2, 0.55, 0.9)]
    paint.fill(s.image, paint.polygon(s.size, *corbels), darker(stone, 0.4))
    peak = (x + side * half * 0.15, top - tall * 0.42)
    cone = [(x - w * 1.08, top - half * 0.04), (x - w * 0.5, top - tall * 0.12), peak, (x + w * 0.5, top - tall * 0.12),
            (x + w * 1.08, top - half * 0.04)]
    roof = s.layer([cone], lighter(slate, 0.15), darker(slate, 0.3), rim=lighter(slate, 0.5), rim_width=2)
    paint.fill(s.image, paint.both(roof, _across(-side, s.size)), INK, 0.45)
    stars = []
    for _ in range(9):
        u, v = s.chance.uniform(0.15, 0.9), s.chance.uniform(-0.6, 0.6)
        sx, sy = peak[0] + (x - peak[0]) * u + v * w * u, peak[1] + (top - peak[1]) * u
        stars.append(paint.star_points((sx, sy), half * 0.09, half * 0.04))
    paint.fill(s.image, paint.both(roof, paint.polygon(s.size, *stars)), gold)
    # The orb on the point, and the light it throws.
    orb = (peak[0], peak[1] - half * 0.12)
    s.light(*orb, tall * 0.45, glow, 0.35, 1.8)
    s.light(*orb, half * 0.6, lighter(glow, 0.4), 0.8, 1.3)
    s.disc(*orb, half * 0.1, lighter(glow, 0.6), 1.6)


def _vale(s):
    """The vale where the wizard keeps his vow, by night: a sky deep with stars, its constellations drawn faint
    between them and a young moon low at the left, snowy mountains far off, the slender lit spires of the elves'
    city on the far ridge at the left, a river winding silver through the dark wood of the valley; on the right
    the wizard's tower high on its crag, its windows lit and the orb on its roof's point throwing its light over
    the night; on the left a ring of standing stones on the hill, their runes glowing in that light; and motes of
    magic drifting up through the dark."""
    night = mix(s.palette.dark, (14, 22, 52), 0.45)
    deep = mix(s.palette.mid, (30, 60, 110), 0.5)
    glow = mix(s.palette.light, (170, 240, 255), 0.6)
    gold = mix(s.palette.accent, (255, 200, 110), 0.6)
    s.fill_sky(darker(night, 0.45), night, mix(night, deep, 0.5), deep, mix(deep, glow, 0.3))
    s.dots(160, 0, s.y(0.55), WHITE, (0.4, 1.3), (0.2, 0.9))
    # The constellations: bright stars joined faintly, as the wizard's charts join them.
    lines = []
    for cx, cy in ((0.06, 0.2), (0.9, 0.1), (0.2, 0.1), (0.78, 0.28)):
        points = [(s.x(cx + s.chance.uniform(-0.04, 0.04)), s.y(cy + s.chance.uniform(-0.06, 0.06))) for _ in range(5)]
        points.sort()
        lines.append(points)
        for px, py in points:
            s.light(px, py, s.y(0.012), WHITE, 0.9, 1.2)
    paint.fill(s.image, paint.stroke(s.size, 1, *lines), lighter(glow, 0.3), 0.35)
    # Beside the widest window's frame and out past a window of 1024's edge, which cut it to a sliver.
    _crescent(s, s.x(0.102), s.y(0.3), s.y(0.04), mix(CREAM, glow, 0.3))
    # Snowy mountains far off, then the ridge with the elves' spires on it, the valley's wood and its river.
    far = mix(deep, glow, 0.3)
    peaks = s.ridge(s.y(0.52), s.y(0.09), 3, jagged=True)
    mask = s.layer([peaks], far, darker(far, 0.25), rim=lighter(far, 0.5), rim_width=2)
    snow = paint.without(mask, paint.shifted(mask, 0, s.y(0.022)))
    paint.fill(s.image, paint.blurred(snow, 2), lighter(glow, 0.5), 0.6)
    s.shade(mask, 1, 0.3)
    s.mist(s.y(0.55), s.y(0.05), 0.3, glow)
    ridge_color = mix(deep, night, 0.4)
    s.layer([s.ridge(s.y(0.6), s.y(0.03), 2)], ridge_color, darker(ridge_color, 0.3), rim=lighter(mix(ridge_color, glow, 0.5), 0.1))
    spires = []
    for k, (u, tall) in enumerate(((0.13, 0.14), (0.155, 0.2), (0.175, 0.12), (0.195, 0.17), (0.22, 0.1), (0.245, 0.13))):
        px, base, half = s.x(u), s.y(0.6), s.x(0.005 + 0.002 * (k % 2))
        spires.append([(px - half, base), (px - half * 0.7, base - s.y(tall) * 0.75), (px, base - s.y(tall)),
                       (px + half * 0.7, base - s.y(tall) * 0.75), (px + half, base)])
        s.light(px, base - s.y(tall) * 0.6, s.y(0.012), gold, 0.8, 1.3)
    spire_color = mix(ridge_color, glow, 0.25)
    s.layer(spires, lighter(spire_color, 0.1), spire_color, rim=lighter(glow, 0.3), rim_width=1)
    for u, tall in ((0.155, 0.2), (0.195, 0.17), (0.245, 0.13)):
        for v in (0.45, 0.7):
            s.light(s.x(u), s.y(0.6) - s.y(tall) * v, s.y(0.006), lighter(gold, 0.4), 0.95, 1.1)
    wood = darker(mix(deep, (30, 70, 60), 0.5), 0.25)
    crowns = []
    for _ in range(120):
        px, py, r = s.chance.uniform(-0.02, 1.02) * s.width, s.y(s.chance.uniform(0.64, 0.72)), s.y(s.chance.uniform(0.02, 0.035))
        crowns.append([(px - r * 0.7, py + r * 1.5), (px, py - r * 1.4), (px + r * 0.7, py + r * 1.5)])
    crowns.append([(-4, s.y(0.69)), (s.width + 4, s.y(0.69)), (s.width + 4, s.height + 4), (-4, s.height + 4)])
    s.layer(crowns, lighter(wood, 0.1), darker(wood, 0.4), rim=mix(wood, glow, 0.4), rim_width=1)
    river = []
    for k in range(41):
        u = k / 40
        cx, w = s.x(0.5 + 0.3 * math.sin(u * 5.0)), s.x(0.006 + 0.05 * u)
        river.append((cx - w, s.y(0.66 + 0.3 * u)))
    river += [(px + 2 * (s.x(0.5 + 0.3 * math.sin(((py - s.y(0.66)) / s.y(0.3)) * 5.0)) - px), py) for px, py in reversed(river)]
    paint.fill(s.image, paint.polygon(s.size, river), lighter(glow, 0.2), 0.45)
    # The hill at the left with its ring of stones high on its crown, against the mountains, over the wizard who
    # stands at its foot beside the reels; the crag at the right with the tower on it.
    hill = mix(wood, night, 0.3)
    s.layer([[(-4, s.y(0.575)), (s.x(0.05), s.y(0.555)), (s.x(0.1), s.y(0.57)), (s.x(0.15), s.y(0.61)), (s.x(0.2), s.y(0.69)),
              (s.x(0.27), s.y(0.8)), (s.x(0.3), s.height + 4), (-4, s.height + 4)]], hill, darker(hill, 0.5),
            rim=lighter(mix(hill, glow, 0.5), 0.1), rim_width=3)
    stone, stone_lit = mix(deep, (120, 124, 130), 0.5), lighter(glow, 0.3)
    for x, ground, wide, tall, lean in ((0.018, 0.585, 0.03, 0.13, 3), (0.052, 0.57, 0.026, 0.11, -2), (0.087, 0.575, 0.024, 0.1, 2),
                                        (0.118, 0.59, 0.024, 0.095, -3), (0.148, 0.62, 0.026, 0.1, 4), (0.178, 0.66, 0.024, 0.09, -2)):
        _standing_stone(s, s.x(x), s.y(ground), s.x(wide), s.y(tall), lean, stone, stone_lit, glow, 1)
    rock = mix(night, (70, 74, 90), 0.5)
    crag = [(s.x(0.72), s.height + 4), (s.x(0.77), s.y(0.8)), (s.x(0.8), s.y(0.66)), (s.x(0.835), s.y(0.6)), (s.x(0.9), s.y(0.585)),
            (s.x(0.95), s.y(0.62)), (s.x(0.975), s.y(0.56)), (s.width + 4, s.y(0.58)), (s.width + 4, s.height + 4)]
    mask = s.layer([crag], lighter(rock, 0.1), darker(rock, 0.5), rim=lighter(mix(rock, glow, 0.5), 0.2), rim_width=3)
    facets = [[(s.x(u), s.y(v)), (s.x(u + 0.03), s.y(v + 0.12)), (s.x(u - 0.01), s.y(v + 0.25))]
              for u, v in ((0.8, 0.68), (0.86, 0.62), (0.93, 0.64), (0.98, 0.6), (0.83, 0.8), (0.9, 0.78))]
    paint.fill(s.image, paint.both(mask, paint.stroke(s.size, 2, *facets)), darker(rock, 0.6), 0.7)
    s.shade(mask, 1, 0.35)
    # Steps cut up the crag to the tower's door, lamps lit along them.
    steps = [(s.x(0.99 - 0.012 * k + 0.03 * math.sin(k * 0.9)), s.y(0.86 - 0.026 * k)) for k in range(11)]
    paint.fill(s.image, paint.both(mask, paint.stroke(s.size, s.y(0.012), steps)), mix(rock, stone_lit, 0.35), 0.8)
    treads = [[(px - s.x(0.012), py), (px + s.x(0.012), py)] for px, py in steps]
    paint.fill(s.image, paint.both(mask, paint.stroke(s.size, 1.5, *treads)), darker(rock, 0.6), 0.8)
    for px, py in steps[1::3]:
        paint.fill(s.image, paint.stroke(s.size, 1.5, [(px + s.x(0.016), py), (px + s.x(0.016), py - s.y(0.04))]), darker(rock, 0.7))
        s.light(px + s.x(0.016), py - s.y(0.045), s.y(0.03), gold, 0.7, 1.4)
        s.light(px + s.x(0.016), py - s.y(0.045), s.y(0.007), lighter(gold, 0.5), 1.0, 1.1)
    # An old pine, bent by the wind, clinging to the crag's edge at the right.
    trunk = [(s.x(0.995), s.y(0.6)), (s.x(0.985), s.y(0.5)), (s.x(0.97), s.y(0.42)), (s.x(0.975), s.y(0.3)), (s.x(0.96), s.y(0.2))]
    paint.fill(s.image, paint.stroke(s.size, s.x(0.008), trunk), darker(rock, 0.4))
    boughs = []
    for k, (bx, by) in enumerate(trunk[1:]):
        reach = s.x(0.045 - 0.006 * k)
        for dx in (-0.55, 0.1):
            px, py = bx + dx * reach, by - s.y(0.005)
            boughs.append([(px + reach * 0.75 * math.sin(math.radians(a)), py - s.y(0.02) * math.cos(math.radians(a)) * (1.4 if a > 90 or a < -90 else 1))
                           for a in range(0, 360, 20)])
    needles = s.layer(boughs, mix(wood, glow, 0.15), darker(wood, 0.3), rim=mix(wood, glow, 0.6), rim_width=2)
    paint.fill(s.image, paint.both(needles, paint.stroke(s.size, 1, *[[(s.x(0.9 + 0.1 * s.chance.random()), s.y(0.15 + 0.45 * s.chance.random())),
                                                                     (s.x(0.9 + 0.1 * s.chance.random()), s.y(0.15 + 0.45 * s.chance.random()))]
                                                                    for _ in range(60)])), darker(wood, 0.5), 0.5)
    _wizard_tower(s, s.x(0.875), s.y(0.6), s.x(0.05), s.y(0.3), mix(stone, (150, 140, 130), 0.3), stone_lit,
                  mix(night, (30, 40, 110), 0.6), gold, glow, -1)
    # Motes of the wizard's magic rising at the sides; the reels hide those in the middle.
    for _ in range(90):
        x, y = s.chance.uniform(0, s.width), s.chance.uniform(s.y(0.15), s.y(0.9))
        if s.beside_reels(x, x, 0.2):
            s.light(x, y, s.y(s.chance.uniform(0.006, 0.014)), lighter(glow, 0.4), s.chance.uniform(0.4, 0.9), 1.3)


def _basalt(s, left, right, ground, tall, stone, lit, side, chance):
    """A stand of basalt columns: six-sided shafts packed side by side, rising in steps towards the outer edge, their
    cut tops lit by the fire and their faces split by the cracks between them."""
    x, columns = left, []
    while x < right:
        wide = s.x(chance.uniform(0.018, 0.03))
        reach = (x - left) / max(1.0, right - left)
        rise = tall * (0.45 + 0.55 * (1 - reach if side < 0 else reach)) * chance.uniform(0.8, 1.1)
        columns.append((x, x + wide, ground - rise))
        x += wide
    for a, b, top in columns:
        tilt = (b - a) * 0.28
        face = [(a, ground), (a, top), (b, top), (b, ground)]
        body = s.layer([face], stone, mix(stone, lit, 0.3))
        paint.fill(s.image, paint.both(body, _across(side, s.size)), INK, 0.3)
        cap = [(a, top), (a + tilt, top - tilt * 0.7), (b - tilt, top - tilt * 0.7), (b, top), (b - tilt, top + tilt * 0.7),
               (a + tilt, top + tilt * 0.7)]
        paint.fill(s.image, paint.polygon(s.size, cap), mix(stone, lit, 0.45))
        paint.fill(s.image, paint.stroke(s.size, 1.5, cap + cap[:1]), darker(stone, 0.5), 0.8)
        edge = a + (b - a) * (0.12 if side > 0 else 0.88)
        paint.fill(s.image, paint.stroke(s.size, 2, [(edge, top + tilt), (edge, ground)]), lighter(stone, 0.25), 0.35)
        paint.fill(s.image, paint.stroke(s.size, 2, [(a, top), (a, ground)]), darker(stone, 0.7))
        # The columns crack across where they cooled.
        for _ in range(chance.randint(1, 3)):
            y = chance.uniform(top + tilt * 2, ground)
            paint.fill(s.image, paint.stroke(s.size, 1.5, [(a, y), (b, y + chance.uniform(-3, 3))]), darker(stone, 0.7), 0.8)
    return columns


def _crystals(s, x, ground, size, color, side, chance, count=5):
    """A cluster of crystals growing out of the rock, each a long point cut in two facets, the one towards the fire
    lit and the other in shade, glowing in the dark about it."""
    s.light(x, ground - size * 0.5, size * 1.4, color, 0.35, 1.5)
    for _ in range(count):
        lean = chance.uniform(-35, 35) + side * 8
        length, half = size * chance.uniform(0.55, 1.0), size * chance.uniform(0.1, 0.17)
        foot = (x + chance.uniform(-0.3, 0.3) * size, ground)
        tip = paint.around(foot, length, lean)
        shoulder = paint.around(foot, length * 0.78, lean)
        left = (foot[0] - half, foot[1]), (shoulder[0] - half, shoulder[1])
        right = (foot[0] + half, foot[1]), (shoulder[0] + half, shoulder[1])
        paint.fill(s.image, paint.polygon(s.size, [left[0], left[1], tip, (shoulder[0], shoulder[1]), foot]), darker(color, 0.3))
        paint.fill(s.image, paint.polygon(s.size, [foot, (shoulder[0], shoulder[1]), tip, right[1], right[0]]),
                   lighter(color, 0.35))
        paint.fill(s.image, paint.stroke(s.size, 1.5, [foot, (shoulder[0], shoulder[1]), tip]), lighter(color, 0.7), 0.8)


def _dragon_egg(s, x, ground, tall, shell, spot, lit, chance):
    """A dragon's egg standing in the embers: a long oval of shell in overlapping scales, lit from below by the fire
    and speckled, a crack of light where it begins to hatch."""
    wide = tall * 0.72
    own = paint.canvas(round(wide) + 4, round(tall) + 4)
    mask = paint.ellipse(own.size, 2)
    paint.fill(own, mask, paint.gradient(own.size, lighter(shell, 0.35), shell, darker(shell, 0.45), mix(shell, lit, 0.5)))
    rows = []
    for row in range(1, 8):
        y = own.height * row / 8
        for k in range(-1, 7):
            cx = own.width * (k + (row % 2) * 0.5) / 5
            rows.append([paint.around((cx, y), own.width / 10, a) for a in range(20, 161, 20)])
    paint.fill(own, paint.both(mask, paint.stroke(own.size, 1.2, *rows)), darker(shell, 0.45), 0.55)
    spots = [[paint.around((chance.uniform(0.2, 0.8) * own.width, chance.uniform(0.15, 0.85) * own.height),
                           chance.uniform(1.2, 2.6), a) for a in range(0, 360, 40)] for _ in range(9)]
    paint.fill(own, paint.both(mask, paint.polygon(own.size, *spots)), spot, 0.7)
    paint.gloss(own, mask, 0.35)
    paint.place(s.image, own, (x, ground - tall / 2))
    crack = [(x - wide * 0.3, ground - tall * 0.55), (x - wide * 0.12, ground - tall * 0.62), (x, ground - tall * 0.52),
             (x + wide * 0.14, ground - tall * 0.64), (x + wide * 0.3, ground - tall * 0.56)]
    paint.fill(s.image, paint.blurred(paint.stroke(s.size, 3, crack), 2), lit, 0.8)
    paint.fill(s.image, paint.stroke(s.size, 1.5, crack), lighter(lit, 0.6))


def _ember_nest(s, x, ground, wide, stone, ember, eggs, chance):
    """A nest scraped in the rock and lined with glowing coals, its rim heaped with broken basalt, and eggs of the
    clutch standing in it in the shells' own colours."""
    s.light(x, ground - wide * 0.12, wide * 0.9, ember, 0.55, 1.3)
    bowl = [(x + wide * 0.5 * math.cos(math.radians(a)), ground - wide * 0.05 + wide * 0.14 * math.sin(math.radians(a)))
            for a in range(0, 181, 10)]
    paint.fill(s.image, paint.polygon(s.size, bowl), darker(stone, 0.3))
    for _ in range(34):
        cx, cy = x + chance.uniform(-0.42, 0.42) * wide, ground + chance.uniform(-0.08, 0.06) * wide
        coal = [paint.around((cx, cy), wide * chance.uniform(0.025, 0.05), a) for a in range(0, 360, 60)]
        paint.fill(s.image, paint.polygon(s.size, coal), mix(ember, (255, 230, 120), chance.uniform(0, 0.6)))
        paint.fill(s.image, paint.stroke(s.size, 1, coal + coal[:1]), (60, 18, 8), 0.7)
    for at, (dx, tall, shell, spot) in enumerate(eggs):
        _dragon_egg(s, x + dx * wide, ground - wide * 0.02 - at % 2 * wide * 0.03, tall * wide, shell, spot, ember, chance)
    # The rim of broken rock in front.
    rim = []
    for k in range(9):
        rx = x - wide * 0.55 + wide * 1.1 * k / 8
        rim.append([paint.around((rx, ground + wide * 0.07), wide * chance.uniform(0.06, 0.1), a) for a in range(0, 360, 60)])
    s.layer(rim, mix(lighter(stone, 0.2), ember, 0.3), darker(stone, 0.3), rim=mix(ember, WHITE, 0.2), rim_width=2)


def _crag(s):
    """A dragons' nesting crag by night: a sky of smoke lit red from below, a volcano far off pouring its fire down
    its flanks under a column of ash, a dragon wheeling at the right; at both sides stands of basalt columns rising
    to the window's edge, crystals glowing in their clefts, and at their feet nests of embers where the clutch's eggs
    stand, the first of them cracking with light; sparks drift up through it all."""
    chance = random.Random(5)
    lava, ember = (255, 120, 36), (255, 92, 30)
    crystal = lighter(mix(s.palette.light, (80, 255, 190), 0.4), 0.1)
    smoke = mix(s.palette.dark, (40, 24, 30), 0.55)
    s.fill_sky(darker(smoke, 0.5), smoke, mix(smoke, (120, 40, 30), 0.5), mix(s.palette.mid, lava, 0.55))
    s.dots(45, 0, s.y(0.3), (255, 220, 200), (0.5, 1.3), (0.2, 0.6))
    # The volcano far off, its crater glowing under a plume of ash that spreads across the top.
    peak, crater = s.x(0.62), s.y(0.3)
    for step in range(9):
        s.light(peak - s.x(0.035) * step, crater - s.y(0.045) * step, s.y(0.07 + 0.025 * step),
                mix(smoke, (70, 50, 56), 0.5), 0.5, 1.1)
    s.light(peak, crater, s.y(0.26), lava, 0.6, 1.3)
    far = mix(s.palette.dark, (50, 30, 40), 0.5)
    s.layer([s.ridge(s.y(0.6), s.y(0.05), 4, jagged=True)], mix(far, lava, 0.15), darker(far, 0.4),
            rim=mix(lava, far, 0.4), rim_width=2)
    cone = [(peak - s.x(0.26), s.y(0.66)), (peak - s.x(0.03), crater), (peak + s.x(0.03), crater), (peak + s.x(0.26), s.y(0.66))]
    slopes = s.layer([cone], mix(far, INK, 0.2), darker(far, 0.6), rim=lava, rim_width=2)
    s.shade(slopes, 1, 0.45)
    flows = [[(peak + s.x(0.015) * lean + s.x(0.07) * lean * t + s.x(0.006) * math.sin(t * 11 + lean), crater + s.y(0.33) * t)
              for t in (k / 10 for k in range(11))] for lean in (-1.2, -0.3, 0.8)]
    paint.fill(s.image, paint.blurred(paint.stroke(s.size, 5, *flows), 3), lava, 0.9)
    paint.fill(s.image, paint.stroke(s.size, 2, *flows), lighter(lava, 0.5))
    s.mist(s.y(0.64), s.y(0.06), 0.45, mix(lava, smoke, 0.5))
    # A dragon wheeling over the crag at the right, wings spread, in silhouette against the smoke.
    _wheeling_dragon(s, s.x(0.86), s.y(0.2), s.y(0.055), darker(smoke, 0.6))
    # The crag's floor of dark rock.
    stone = mix(s.palette.dark, (78, 74, 86), 0.6)
    s.layer([s.ridge(s.y(0.8), s.y(0.02), 2)], mix(stone, lava, 0.2), darker(stone, 0.6), rim=mix(lava, stone, 0.3))
    # Basalt at both sides, rising to the window's edges, and crystals in its clefts.
    for side, (left, right) in ((-1, (-s.x(0.01), s.x(0.22))), (1, (s.x(0.78), s.x(1.01)))):
        columns = _basalt(s, left, right, s.y(0.9), s.y(0.62), stone, lava, side, chance)
        for a, b, top in columns[1::3]:
            _crystals(s, (a + b) / 2, top + s.y(0.04), s.y(0.07), crystal, side, chance, 3)
        for x in (0.05, 0.17) if side < 0 else (0.83, 0.95):
            _crystals(s, s.x(x), s.y(0.84), s.y(0.1), crystal, side, chance)
    # The nests at the basalt's feet, each with its clutch: their rims of rock stand clear above the bar along the
    # window's foot, so that the eggs stand whole in their nests.
    shells = ((150, 40, 40), (200, 150, 60), (60, 120, 110), (110, 70, 150))
    for x, clutch in ((0.12, ((-0.26, 0.5, 0), (0.02, 0.62, 1), (0.28, 0.46, 2))),
                      (0.88, ((-0.24, 0.48, 3), (0.04, 0.6, 2), (0.28, 0.5, 0)))):
        eggs = [(dx, tall, mix(shells[k], s.palette.mid, 0.2), darker(shells[k], 0.5)) for dx, tall, k in clutch]
        _ember_nest(s, s.x(x), s.y(0.815), s.x(0.15), stone, ember, eggs, chance)
    s.dots(70, s.y(0.1), s.y(0.95), (255, 170, 80), (0.8, 2.2), (0.4, 1.0))


def _wheeling_dragon(s, x, y, span, ink):
    """A dragon seen far off against the glow: a long neck and tail, and wings spread wide with their fingers."""
    body = [(x - span * 1.4, y + span * 0.3), (x - span * 0.8, y + span * 0.05), (x, y), (x + span * 0.9, y - span * 0.15),
            (x + span * 1.3, y - span * 0.3)]
    paint.fill(s.image, paint.stroke(s.size, max(2, span * 0.12), body), ink)
    head = [paint.around((x + span * 1.35, y - span * 0.32), span * 0.12, a) for a in range(0, 360, 45)]
    paint.fill(s.image, paint.polygon(s.size, head), ink)
    for turn in (-1, 1):
        wing = [(x - span * 0.25, y), (x - span * 0.1, y + turn * span * 1.2), (x - span * 0.35, y + turn * span * 0.95),
                (x - span * 0.55, y + turn * span * 1.05), (x - span * 0.7, y + turn * span * 0.75),
                (x - span * 0.9, y + turn * span * 0.8), (x + span * 0.25, y)]
        paint.fill(s.image, paint.polygon(s.size, wing), ink, 0.95)


def _lily_pad(s, x, y, size, leaf, lit, notch):
    """A lotus leaf floating flat, seen low across the water: an oval cut by a notch to its heart, its veins running
    out from there, its rim lit and its far half in the sky's light."""
    half = size * 0.42
    edge = [(x, y)] + [(x + size * math.cos(math.radians(a)), y + half * math.sin(math.radians(a)))
                       for a in range(notch + 14, notch + 347, 12)]
    mask = s.layer([edge], lighter(leaf, 0.2), darker(leaf, 0.35), rim=lit, rim_width=2)
    veins = [[(x, y), (x + size * 0.9 * math.cos(math.radians(a)), y + half * 0.9 * math.sin(math.radians(a)))]
             for a in range(notch + 40, notch + 330, 36)]
    paint.fill(s.image, paint.both(mask, paint.stroke(s.size, 1.2, *veins)), darker(leaf, 0.3), 0.55)
    paint.fill(s.image, paint.both(mask, paint.shifted(mask, 0, half * 0.5)), INK, 0.25)
    paint.fill(s.image, paint.both(mask, paint.blurred(paint.without(mask, paint.shifted(mask, 0, -half * 0.45)), half * 0.2)), lit, 0.45)
    paint.fill(s.image, paint.blurred(paint.without(paint.shifted(mask, 0, half * 0.35), mask), 2), INK, 0.35)


def _lotus_bloom(s, x, y, size, pink, heart):
    """A sacred lotus open on the water: its petals broad and pointed, raised in a cup about a heart of gold that
    glows, the far ones in shade and the near ones leaning out, each pale at its tip, pink at its foot and lit along
    its edge, over the glow that it lays on the water."""
    own = Scenery(paint.canvas(size * 2.6, size * 2.2), s.palette, 0)
    cx, cy = own.width / 2, own.height * 0.72

    def petal(angle, reach, width):
        tip = paint.around((cx, cy), reach, angle)
        across = math.radians(angle)
        outline = []
        for k in range(13):
            u = k / 12
            along = (cx + (tip[0] - cx) * u, cy + (tip[1] - cy) * u)
            bulge = width * math.sin(math.pi * u ** 0.8) ** 0.9
            outline.append((along[0] + math.cos(across) * bulge, along[1] + math.sin(across) * bulge * 0.7))
        for k in range(12, -1, -1):
            u = k / 12
            along = (cx + (tip[0] - cx) * u, cy + (tip[1] - cy) * u)
            bulge = width * math.sin(math.pi * u ** 0.8) ** 0.9
            outline.append((along[0] - math.cos(across) * bulge, along[1] - math.sin(across) * bulge * 0.7))
        return outline

    # From the back: the far petals, the side ones leaning out, then the near ones over the heart.
    rows = (((-20, 20), 1.0, 0.36, 0.35), ((-62, 62), 0.95, 0.38, 0.25), ((-90, 90), 0.85, 0.36, 0.15),
            ((-40, 40), 0.98, 0.4, 0.05), ((0,), 0.9, 0.42, 0.0))
    for angles, reach, width, dim in rows:
        shapes = [petal(angle - 90, size * reach, size * width) for angle in angles]
        for shape in shapes:
            tip = shape[12]
            mask = paint.polygon(own.size, shape)
            paint.fill(own.image, mask, darker(pink, dim))
            paint.fill(own.image, paint.both(mask, paint.blurred(paint.polygon(own.size, [(cx, cy)] + shape[9:16]), size * 0.12)),
                       lighter(pink, 0.75), 0.85 - dim)
            paint.fill(own.image, paint.without(mask, paint.shifted(mask, 1, 2)), lighter(pink, 0.85), 0.7)
            paint.fill(own.image, paint.both(mask, paint.stroke(own.size, 1, [(cx, cy), tip])), darker(pink, 0.3), 0.4)
        if angles == (-90, 90):
            own.light(cx, cy - size * 0.2, size * 0.6, heart, 0.8, 1.3)
            paint.fill(own.image, paint.ellipse(own.size, (cx - size * 0.2, cy - size * 0.36, own.width - cx - size * 0.2,
                                                          own.height - cy + size * 0.1)), paint.radial(own.size, lighter(heart, 0.6), heart))
    s.light(x, y, size * 1.4, lighter(pink, 0.2), 0.3, 1.6)
    paint.place(s.image, own.image, (x, y - own.height * 0.22))


def _rounded_into(s, mask, x, half, side, shade, lit):
    """Models an upright round shape, a column or a jar, across its width: deepening into shade away from the light
    at its `side` (-1 left, 1 right), a band of light a third of the way in from the lit edge and a thin rim of
    reflected light at the dark one."""
    width = max(2, round(2 * half))
    dark, light = [], []
    for k in range(width):
        u = (k + 0.5) / width * 2 - 1  # -1 at the left edge, 1 at the right.
        t = u * side  # 1 at the lit edge.
        dark.append(round(255 * min(1.0, max(0.0, (0.35 - t) / 1.1)) ** 1.2))
        light.append(round(255 * max(0.0, 1 - abs(t - 0.45) / 0.28)))
        if t < -0.88:
            dark[-1] = round(dark[-1] * 0.55)
    for values, color, opacity in ((dark, shade, 0.6), (light, lit, 0.5)):
        row = paint.Image.new("L", (width, 1))
        row.putdata(values)
        band = paint.Image.new("L", s.size)
        band.paste(row.resize((width, s.height)), (round(x - half), 0))
        paint.fill(s.image, paint.both(mask, band), color, opacity)


def _lotus_column(s, x, foot, half, stone, lit, bands, side):
    """A column of the queen's hall near at hand, cut by the top of the scene: a shaft of bound papyrus stems that
    swells from its foot, painted in rings of colour and a frieze of lotus, rounded into the light at its `side`,
    under a capital of an open lotus and its square abacus."""
    cap = s.y(0.2)

    def width(y):
        u = (foot - y) / (foot - cap)
        return half * (0.86 + 0.3 * math.sin(math.pi * min(1.0, u * 0.7 + 0.12)) - 0.16 * u)

    heights = [foot - (foot - cap) * k / 20 for k in range(21)]
    body = [(x - width(y), y) for y in heights] + [(x + width(y), y) for y in reversed(heights)]
    shaft = s.layer([body], lighter(stone, 0.08), darker(stone, 0.3))
    # The stems that make the shaft, each a rounded rib of its own.
    ribs = [[(x + width(y) * u, y) for y in heights] for u in (-0.66, -0.33, 0.0, 0.33, 0.66)]
    paint.fill(s.image, paint.both(shaft, paint.stroke(s.size, max(1.5, half * 0.05), *ribs)), darker(stone, 0.4), 0.45)
    # Rings of colour bound round it, and over the lowest a frieze of lotus in lapis and turquoise.
    for share, color, deep in ((0.06, bands[0], 0.05), (0.09, bands[2], 0.02), (0.62, bands[1], 0.03), (0.66, bands[2], 0.02),
                               (0.7, bands[0], 0.03), (0.9, bands[1], 0.03), (0.94, bands[2], 0.02)):
        y = foot - (foot - cap) * share
        w = width(y)
        ring = [(x - w, y), (x + w, y), (x + w, y + s.y(deep)), (x - w, y + s.y(deep))]
        paint.fill(s.image, paint.both(shaft, paint.polygon(s.size, ring)), color, 0.92)
    y0, y1 = foot - (foot - cap) * 0.58, foot - (foot - cap) * 0.44
    frieze = []
    for k in range(-3, 4):
        px, w = x + width(y0) * k / 3.6, width(y0) * 0.12
        frieze.append([(px, y0), (px - w, y0 + (y1 - y0) * 0.5), (px, y1), (px + w, y0 + (y1 - y0) * 0.5)])
    paint.fill(s.image, paint.both(shaft, paint.polygon(s.size, *frieze)), bands[0], 0.85)
    paint.fill(s.image, paint.both(shaft, paint.stroke(s.size, 1.5, *[[(x - width(y), y), (x + width(y), y)] for y in (y0, y1)])),
               bands[2], 0.9)
    _rounded_into(s, shaft, x, half * 1.18, side, INK, lit)
    # The capital: an open lotus of carved petals flaring out from the neck, painted at its lip, and the abacus over it.
    neck, lip, top = width(cap), half * 2.0, cap - half * 1.4
    bell = [(x - neck, cap)] + [(x - neck - (lip - neck) * (u ** 1.6), cap - (cap - top) * u) for u in (k / 8 for k in range(1, 9))] + \
        [(x + neck + (lip - neck) * (u ** 1.6), cap - (cap - top) * u) for u in (k / 8 for k in range(8, 0, -1))] + [(x + neck, cap)]
    capital = s.layer([bell], lighter(stone, 0.12), darker(stone, 0.3), rim=lighter(lit, 0.2), rim_width=2)
    petals = [[(x + neck * u * 0.6, cap), (x + lip * u, top + half * 0.1)] for u in (-0.95, -0.6, -0.25, 0.1, 0.45, 0.8)]
    paint.fill(s.image, paint.both(capital, paint.stroke(s.size, max(1.5, half * 0.05), *petals)), darker(stone, 0.45), 0.6)
    paint.fill(s.image, paint.both(capital, paint.polygon(s.size, [(x - lip, top), (x + lip, top), (x + lip, top + half * 0.25),
                                                                   (x - lip, top + half * 0.25)])), bands[1], 0.85)
    _rounded_into(s, capital, x, lip, side, INK, lit)
    abacus = [(x - neck * 1.15, top), (x + neck * 1.15, top), (x + neck * 1.15, top - half * 0.55), (x - neck * 1.15, top - half * 0.55)]
    block = s.layer([abacus], lighter(stone, 0.05), darker(stone, 0.25), rim=lighter(lit, 0.1), rim_width=2)
    s.shade(block, side, 0.4)
    lintel = [(x - lip * 1.6, top - half * 0.55), (x + lip * 1.6, top - half * 0.55), (x + lip * 1.6, -2), (x - lip * 1.6, -2)]
    beam = s.layer([lintel], lighter(bands[0], 0.1), darker(bands[0], 0.45), rim=lighter(bands[2], 0.2), rim_width=3)
    s.shade(beam, side, 0.35)
    stars = [paint.star_points((x + lip * u, top - half * 0.55 - (top - half * 0.55) * v), half * 0.08, half * 0.03)
             for u in (-1.2, -0.4, 0.4, 1.2) for v in (0.35, 0.75)]
    paint.fill(s.image, paint.both(beam, paint.polygon(s.size, *stars)), bands[2], 0.9)


def _brazier(s, x, ground, tall, bronze, fire):
    """A bronze brazier on its three legs, a fire burning in its bowl, which throws its warm light about."""
    bowl_y, half = ground - tall, tall * 0.42
    legs = [[(x, bowl_y + tall * 0.1), (x + dx * half * 0.8, ground)] for dx in (-1, 0, 1)]
    paint.fill(s.image, paint.stroke(s.size, max(2, tall * 0.05), *legs), darker(bronze, 0.4))
    bowl = [(x - half * 1.1, bowl_y)] + [(x + half * math.cos(math.radians(a)), bowl_y + half * 0.55 * math.sin(math.radians(a)))
                                         for a in range(180, -1, -15)] + [(x + half * 1.1, bowl_y)]
    body = s.layer([bowl], lighter(bronze, 0.3), darker(bronze, 0.4), rim=lighter(mix(bronze, fire, 0.5), 0.4), rim_width=2)
    paint.fill(s.image, paint.both(body, paint.stroke(s.size, 1.5, [(x - half, bowl_y + half * 0.18), (x + half, bowl_y + half * 0.18)])),
               lighter(bronze, 0.5), 0.7)
    _flames(s, x, bowl_y + 1, half * 1.3, tall * 1.15, fire)


def _lotus(s):
    """The Lotus Queen's temple on the Nile at moonrise: a sky of lapis paling to turquoise over the far bank, a
    full moon at the left laying its light down the water; at both sides the near columns of her hall, bound
    papyrus painted in rings of lapis, turquoise and gold under open lotus capitals, braziers burning between
    them; and in front the still water of her lotus pool, its leaves floating and its blooms open and glowing,
    papyrus at the edges."""
    lapis, turquoise = mix(s.palette.dark, (24, 40, 120), 0.55), mix(s.palette.mid, (64, 200, 200), 0.45)
    gold = mix(s.palette.accent, (250, 200, 90), 0.3)
    fire = (255, 166, 52)
    s.fill_sky(darker(lapis, 0.45), darker(lapis, 0.15), mix(lapis, turquoise, 0.5), turquoise, lighter(turquoise, 0.35),
               lighter(mix(turquoise, (250, 220, 170), 0.4), 0.3))
    s.dots(60, 0, s.y(0.42), WHITE, (0.4, 1.3), (0.25, 0.9))
    moon = (s.x(0.1), s.y(0.27))
    _moon(s, *moon, s.y(0.042), (248, 242, 218), 6)
    _grain(s, *moon, s.y(0.042) * 6)
    horizon = s.y(0.6)
    # The far bank: the desert's low hills, and the temple's pylon and obelisks dim across the river.
    far = mix(lapis, turquoise, 0.3)
    s.layer([s.ridge(horizon - s.y(0.02), s.y(0.02), 1.2)], mix(far, turquoise, 0.25), darker(far, 0.15), rim=lighter(turquoise, 0.3), rim_width=2)
    for x, wide, tall in ((0.5, 0.2, 0.16), (0.3, 0.05, 0.22), (0.7, 0.05, 0.22)):
        if tall > 0.2:
            shape = [(s.x(x - 0.012), horizon), (s.x(x - 0.008), horizon - s.y(tall)), (s.x(x), horizon - s.y(tall + 0.025)),
                     (s.x(x + 0.008), horizon - s.y(tall)), (s.x(x + 0.012), horizon)]
        else:
            shape = [(s.x(x - wide / 2), horizon), (s.x(x - wide / 2.4), horizon - s.y(tall)), (s.x(x + wide / 2.4), horizon - s.y(tall)),
                     (s.x(x + wide / 2), horizon)]
        s.layer([shape], darker(far, 0.15), darker(far, 0.3), rim=lighter(turquoise, 0.2), rim_width=1)
    s.mist(horizon - s.y(0.01), s.y(0.04), 0.45, lighter(turquoise, 0.3))
    # The water, the sky's colours laid in it darker, and the moon's road broken in ripples down it.
    water = [(0, horizon), (s.width, horizon), (s.width, s.height + 2), (0, s.height + 2)]
    pool = s.layer([water], lighter(turquoise, 0.1), darker(lapis, 0.35))
    paint.fill(s.image, paint.both(pool, _across(1, s.size)), INK, 0.15)
    glints = []
    for index in range(60):
        depth = (index / 60) ** 1.2
        y = horizon + (s.height - horizon) * depth + s.chance.uniform(-2, 2)
        half = s.x(0.006 + 0.04 * depth) * s.chance.uniform(0.4, 1.0)
        x = moon[0] + s.chance.uniform(-0.6, 0.6) * s.x(0.01 + 0.05 * depth)
        glints.append([(x - half, y), (x + half, y)])
    paint.fill(s.image, paint.stroke(s.size, 2, *glints), (250, 244, 220), 0.7)
    ripples = []
    for _ in range(70):
        x, y = s.chance.uniform(0, s.width), s.chance.uniform(horizon + s.y(0.02), s.height)
        reach = s.x(0.01 + 0.03 * (y - horizon) / (s.height - horizon))
        ripples.append([(x - reach, y), (x, y - 1.5), (x + reach, y)])
    paint.fill(s.image, paint.stroke(s.size, 1.2, *ripples), lighter(turquoise, 0.4), 0.22)
    # The near hall at each side, where the reels leave it in sight: a column cut by the top, a brazier burning at the
    # water's edge beside it, and at the right an obelisk capped in gold across the pool.
    stone = mix((222, 192, 144), lapis, 0.18)
    lit = lighter(mix(stone, (250, 236, 200), 0.5), 0.25)
    bands = (mix(lapis, (30, 70, 170), 0.5), turquoise, gold)
    _obelisk(s, s.x(0.9), s.y(0.66), s.y(0.5), darker(stone, 0.15), lit, gold, 1)
    for side in (-1, 1):
        _lotus_column(s, s.x(0.5 + side * 0.335), s.y(0.72), s.x(0.022), darker(stone, 0.15), lit, bands, -side)
        s.mist(s.y(0.72), s.y(0.02), 0.3, lighter(turquoise, 0.2))
        _brazier(s, s.x(0.5 + side * 0.4), s.y(0.74), s.y(0.1), mix(gold, (150, 90, 40), 0.5), fire)
        _lotus_column(s, s.x(0.5 + side * 0.465), s.y(0.9), s.x(0.03), stone, lit, bands, -side)
        # The braziers' light laid on the water under them.
        s.light(s.x(0.5 + side * 0.4), s.y(0.82), s.y(0.1), fire, 0.35, 1.4)
        _papyrus(s, side, 0.42, 0.5, 0.68, 0.8, 5, darker(mix(s.palette.dark, (80, 120, 60), 0.5), 0.1),
                 lighter(mix(s.palette.dark, (150, 190, 100), 0.5), 0.2))
    # The pool's lotus in front, their leaves floating and their blooms open, thickest at the sides where the reels
    # leave them and along the foot that a narrower window shows under the reels.
    leaf, leaf_lit = mix(s.palette.mid, (50, 140, 80), 0.55), lighter(mix(s.palette.mid, (150, 230, 170), 0.5), 0.2)
    pink = (236, 110, 160)
    blooms = ((0.07, 0.8, 0.07), (0.125, 0.87, 0.055), (0.93, 0.8, 0.07), (0.875, 0.87, 0.055), (0.3, 0.85, 0.045),
              (0.45, 0.88, 0.04), (0.72, 0.87, 0.045), (0.175, 0.79, 0.04), (0.825, 0.79, 0.04))
    pads = ((0.03, 0.87, 0.05), (0.97, 0.87, 0.05), (0.6, 0.84, 0.03), (0.22, 0.86, 0.03), (0.1, 0.74, 0.02), (0.9, 0.74, 0.02))
    for x, y, size in pads + tuple((x + 0.012, y + 0.006, size * 0.75) for x, y, size in blooms):
        _lily_pad(s, s.x(x), s.y(y), s.x(size), leaf, leaf_lit, s.chance.randrange(0, 360))
    for x, y, size in blooms:
        _lotus_bloom(s, s.x(x), s.y(y), s.y(size), pink, gold)
    s.dots(40, s.y(0.3), s.y(0.85), lighter(gold, 0.4), (0.6, 1.6), (0.3, 0.8))


def _dead_tree(s, x, ground, tall, bark, lit, lean, side):
    """A dead tree, bare of leaves: a trunk that forks and forks again into crooked boughs and twigs, each fork
    thinner, the boughs' upper edges caught by the light at `side`. Returns the middles of its boughs of the
    second fork, where a bird may perch."""
    tiers, perches = [[] for _ in range(6)], []

    def grow(x0, y0, angle, length, depth):
        bend = angle + s.chance.uniform(-12, 12)
        middle = (x0 + length * 0.5 * math.sin(math.radians(bend)), y0 - length * 0.5 * math.cos(math.radians(bend)))
        end = (middle[0] + length * 0.5 * math.sin(math.radians(angle)), middle[1] - length * 0.5 * math.cos(math.radians(angle)))
        tiers[depth].append([(x0, y0), middle, end])
        if depth == 1:
            perches.append(middle)
        if depth + 1 < len(tiers):
            for turn in (-1, 1):
                grow(*end, angle + turn * s.chance.uniform(16, 40), length * s.chance.uniform(0.6, 0.78), depth + 1)

    grow(x, ground, lean, tall * 0.36, 0)
    for depth, paths in enumerate(tiers):
        width = max(1.5, tall * 0.06 * 0.62 ** depth)
        mask = paint.stroke(s.size, width, *paths)
        paint.fill(s.image, mask, bark)
        paint.fill(s.image, paint.without(mask, paint.shifted(mask, -side * max(1, width * 0.3), max(1, width * 0.2))), lit, 0.5)
    return perches


def _ruined_front(s, middle, ground, wide, tall, stone, lit, sky, side):
    """The west front of a ruined abbey church: a gable broken off jaggedly above its great pointed window, through
    which the sky shows, its tracery still standing, buttresses at its corners and a doorway dark at its foot."""
    half, chance = wide / 2, s.chance
    top = [(middle + half * u, ground - tall * (0.74 + 0.26 * (1 - abs(u))) + chance.uniform(-0.5, 1) * tall * 0.08 * (1 - abs(u)))
           for u in (step / 8 - 1 for step in range(17))]
    wall = [(middle - half, ground)] + top + [(middle + half, ground)]
    buttresses = [[(middle + dx * half - wide * 0.06, ground), (middle + dx * half - wide * 0.04, ground - tall * 0.66),
                   (middle + dx * half + wide * 0.04, ground - tall * 0.7), (middle + dx * half + wide * 0.06, ground)]
                  for dx in (-1, 1)]
    body = s.layer([wall, *buttresses], lighter(stone, 0.12), darker(stone, 0.45), rim=lit, rim_width=3)
    s.shade(body, side, 0.55)
    # Courses of stone, faint, so that the wall reads as built and not as a cut-out.
    courses = [[(middle - half, y), (middle + half, y)] for y in (ground - tall * share for share in (0.12, 0.24, 0.36, 0.48, 0.6))]
    paint.fill(s.image, paint.both(body, paint.stroke(s.size, 1, *courses)), darker(stone, 0.4), 0.5)

    def lancet(cx, foot, spring, reach):
        """A pointed arch on its jambs: two arcs, each struck from the other's springing point."""
        return ([(cx - reach, foot)] + [paint.around((cx + reach, spring), reach * 2, a) for a in range(270, 331, 6)] +
                [paint.around((cx - reach, spring), reach * 2, a) for a in range(30, 91, 6)] + [(cx + reach, foot)])

    reach = wide * 0.2
    window = lancet(middle, ground - tall * 0.32, ground - tall * 0.5, reach)
    paint.fill(s.image, paint.polygon(s.size, window), s.gradient(darker(sky, 0.3), sky, lighter(sky, 0.15)))
    mullions = [[(middle + dx * reach, ground - tall * 0.32), (middle + dx * reach, ground - tall * 0.58)] for dx in (-0.34, 0.34)]
    rose = [paint.around((middle, ground - tall * 0.66), reach * 0.36, a) for a in range(0, 361, 15)]
    paint.fill(s.image, paint.stroke(s.size, max(3, wide * 0.03), *mullions, rose), darker(stone, 0.25))
    door = lancet(middle, ground, ground - tall * 0.12, wide * 0.09)
    paint.fill(s.image, paint.polygon(s.size, door), darker(stone, 0.75))
    return door


def _abbey(s):
    """The reaper's night at a ruined abbey: a full moon low behind torn cloud with crows crossing it, far hills in a
    cold mist, the broken west front of the abbey at the left, its great window open on the sky, a nave's broken
    arches running back from it, and at the right a dead tree where his owl keeps watch with red eyes, a grave light
    burning red on its post, and old crosses in the fog along the ground."""
    pale, ember = (236, 230, 212), (230, 60, 40)
    night = mix(s.palette.dark, (28, 34, 66), 0.6)
    s.fill_sky(darker(night, 0.6), darker(night, 0.3), night, mix(night, (110, 112, 140), 0.45))
    s.dots(60, 0, s.y(0.5), WHITE, (0.5, 1.3), (0.2, 0.8))
    # The moon stands beside the widest window's frame and out past a window of 1024's edge, which cut it to a sliver.
    moon = (s.x(0.92), s.y(0.21))
    s.light(*moon, s.height * 0.5, mix(pale, night, 0.3), 0.18, 1.6)
    _moon(s, *moon, s.height * 0.075, pale, 4.5)
    cloud = darker(night, 0.15)
    _dusk_clouds(s, ((0.86, 0.29, 0.14), (0.97, 0.14, 0.12), (0.08, 0.1, 0.18), (0.22, 0.2, 0.12)), cloud, mix(pale, night, 0.45))
    crows = [_crow_flying(moon[0] + s.x(dx), moon[1] + s.y(dy), s.x(span), flap)
             for dx, dy, span, flap in ((-0.05, -0.02, 0.012, 1), (-0.02, 0.05, 0.009, -1), (0.03, -0.06, 0.007, 1),
                                         (-0.09, 0.08, 0.008, -1))]
    paint.fill(s.image, paint.polygon(s.size, *crows), darker(night, 0.7))
    # Far hills and a nearer rise, each in a mist that the moon silvers.
    for base, amplitude, shade in ((0.6, 0.06, 0.2), (0.7, 0.035, 0.55)):
        hill = mix(mix(night, (90, 96, 120), 0.35), darker(night, 0.5), shade)
        ridge = s.layer([s.ridge(s.y(base), s.y(amplitude), 2)], hill, darker(hill, 0.5), rim=mix(hill, pale, 0.25), rim_width=2)
        s.shade(ridge, 1, 0.35)
        s.mist(s.y(base + 0.04), s.y(0.04), 0.18, mix(pale, night, 0.5))
    stone = mix((92, 88, 92), night, 0.4)
    lit = mix(stone, pale, 0.7)
    sky = mix(night, pale, 0.12)
    # The nave's arcade running back from the front towards the frame, its arches broken off at different heights.
    arcade, ground = [], s.y(0.82)
    for index, x in enumerate((0.175, 0.23, 0.285)):
        foot, height = ground - s.y(0.02 * index), s.y(0.34 - 0.05 * index)
        pier = s.x(0.012 - 0.002 * index)
        arcade.append([(s.x(x) - pier, foot), (s.x(x) - pier, foot - height), (s.x(x) + pier, foot - height * s.chance.uniform(0.9, 1.05)),
                       (s.x(x) + pier, foot)])
        if index < 2:
            span = s.x(0.0275)
            reach = range(270, 451 - 70 * index, 10)
            arcade.append([paint.around((s.x(x) + span, foot - height), span, a) for a in reach] +
                          [paint.around((s.x(x) + span, foot - height), span * 0.7, a) for a in reversed(reach)])
    nave = s.layer(arcade, darker(stone, 0.1), darker(stone, 0.55), rim=mix(lit, stone, 0.4), rim_width=2)
    s.shade(nave, 1, 0.35)
    door = _ruined_front(s, s.x(0.1), ground, s.x(0.15), s.y(0.62), stone, lit, sky, 1)
    # A grave light left burning inside the door, its red glow spilling out onto the grass.
    s.light(door[0][0] + s.x(0.009), ground - s.y(0.04), s.y(0.1), ember, 0.35)
    paint.fill(s.image, paint.both(paint.polygon(s.size, door), paint.blurred(paint.polygon(s.size, [
        (door[0][0], ground), (door[-1][0], ground), (door[-1][0], ground - s.y(0.06)), (door[0][0], ground - s.y(0.06))]), s.y(0.02))),
        ember, 0.6)
    # Ivy climbing the front's left corner.
    ivy = mix(s.palette.dark, (40, 70, 50), 0.6)
    leaves = []
    for _ in range(70):
        rise = s.chance.random() ** 1.5
        leaves.append([paint.around((s.x(0.035) + s.chance.uniform(-1, 1) * s.x(0.03) * (1 - rise * 0.7), ground - s.y(0.46) * rise),
                                    s.y(0.011) * s.chance.uniform(0.7, 1.3), a) for a in range(0, 360, 45)])
    s.layer(leaves, lighter(ivy, 0.1), darker(ivy, 0.4), rim=mix(ivy, pale, 0.3), rim_width=1)
    # The ground, in the fog, with old crosses leaning in it.
    earth = darker(mix(s.palette.dark, (50, 48, 40), 0.5), 0.2)
    s.layer([s.ridge(s.y(0.83), s.y(0.015), 3)], earth, darker(earth, 0.7), rim=mix(earth, pale, 0.3), rim_width=2)
    _grass(s, 0, s.width, s.y(0.86), s.y(0.05), darker(earth, 0.3), mix(earth, pale, 0.35), 140)
    crosses = []
    for x, foot, tall, lean in ((0.2, 0.9, 0.09, -0.12), (0.83, 0.88, 0.08, 0.1), (0.95, 0.95, 0.1, -0.15), (0.05, 0.97, 0.1, 0.2)):
        cx, cy, unit = s.x(x), s.y(foot), s.y(tall)
        arms = [[(cx - unit * 0.07, cy), (cx - unit * 0.07, cy - unit), (cx + unit * 0.07, cy - unit), (cx + unit * 0.07, cy)],
                [(cx - unit * 0.3, cy - unit * 0.72), (cx + unit * 0.3, cy - unit * 0.72), (cx + unit * 0.3, cy - unit * 0.58),
                 (cx - unit * 0.3, cy - unit * 0.58)], [paint.around((cx, cy - unit * 0.65), unit * r, a) for r in (0.2,) for a in range(0, 360, 20)]]
        crosses += [[(cx + (px - cx) * math.cos(lean) - (py - cy) * math.sin(lean), cy + (px - cx) * math.sin(lean) + (py - cy) * math.cos(lean))
                     for px, py in shape] for shape in arms]
    marks = s.layer(crosses, stone, darker(stone, 0.5), rim=lit, rim_width=2)
    s.shade(marks, 1, 0.35)
    # The dead tree at the right, the owl on its bough, and the grave light hung from its post.
    bark = darker(mix(s.palette.dark, (60, 50, 44), 0.5), 0.3)
    perches = _dead_tree(s, s.x(0.935), s.height + 2, s.y(0.8), bark, mix(bark, pale, 0.5), -10, 1)
    perch = min(perches, key=lambda point: abs(point[0] - s.x(0.91)) + abs(point[1] - s.y(0.45)))
    _owl_on_bough(s, perch[0], perch[1] + s.y(0.005), s.y(0.09), darker(night, 0.4), mix(night, pale, 0.4), ember)
    post, hook = s.x(0.84), s.y(0.5)
    paint.fill(s.image, paint.stroke(s.size, max(3, s.x(0.004)), [(post, s.height), (post, hook - s.y(0.04))],
                                     [(post, hook - s.y(0.035)), (post - s.x(0.025), hook - s.y(0.035))]), bark)
    lamp = (post - s.x(0.022), hook + s.y(0.02))
    s.light(*lamp, s.y(0.14), ember, 0.45)
    glass = [(lamp[0] - s.x(0.007), lamp[1] - s.y(0.02)), (lamp[0] + s.x(0.007), lamp[1] - s.y(0.02)),
             (lamp[0] + s.x(0.009), lamp[1] + s.y(0.025)), (lamp[0] - s.x(0.009), lamp[1] + s.y(0.025))]
    s.layer([glass], lighter(ember, 0.4), ember)
    paint.fill(s.image, paint.stroke(s.size, 2, glass + glass[:1], [(lamp[0], lamp[1] - s.y(0.035)), (lamp[0], lamp[1] - s.y(0.02))]), bark)
    s.light(lamp[0], lamp[1], s.y(0.02), lighter(ember, 0.6), 0.9)
    _grass(s, 0, s.width, s.height + 4, s.y(0.08), darker(earth, 0.5), mix(earth, pale, 0.3), 160)
    s.mist(s.y(0.88), s.y(0.04), 0.22, mix(pale, night, 0.4))


def _teapot(s, x, foot, size, glaze, lit, side):
    """A round teapot on the table: a squat body, a domed lid with its knob, a spout curving up at one side and a
    ring of a handle at the other, lit at `side`."""
    body = [paint.around((x, foot - size * 0.42), size * 0.5, a) for a in range(0, 360, 12)]
    lid = [(x - size * 0.3, foot - size * 0.8)] + [paint.around((x, foot - size * 0.8), size * 0.3, a) for a in range(270, 451, 15)]
    knob = [paint.around((x, foot - size * 1.14), size * 0.08, a) for a in range(0, 360, 30)]
    spout = [(x + side * size * 0.36, foot - size * 0.3), (x + side * size * 0.78, foot - size * 0.78),
             (x + side * size * 0.86, foot - size * 0.78), (x + side * size * 0.44, foot - size * 0.5)]
    mask = s.layer([body, lid, knob, spout], lighter(glaze, 0.15), darker(glaze, 0.45), rim=lit, rim_width=2)
    handle = [paint.around((x - side * size * 0.5, foot - size * 0.45), size * 0.2, a) for a in range(0, 361, 20)]
    paint.fill(s.image, paint.stroke(s.size, max(2, size * 0.08), handle), darker(glaze, 0.2))
    paint.fill(s.image, paint.both(mask, paint.blurred(paint.polygon(s.size, [
        paint.around((x + side * size * 0.18, foot - size * 0.56), size * 0.14, a) for a in range(0, 360, 30)]), size * 0.05)), WHITE, 0.6)


def _teacup(s, x, foot, size, china, rim):
    """A cup on its saucer, of white china with a rim of colour."""
    saucer = [paint.around((x, foot), size * 0.62, a) for a in range(0, 360, 15)]
    saucer = [(px, foot + (py - foot) * 0.22) for px, py in saucer]
    cup = [(x - size * 0.4, foot - size * 0.55), (x + size * 0.4, foot - size * 0.55), (x + size * 0.26, foot - size * 0.05),
           (x - size * 0.26, foot - size * 0.05)]
    s.layer([saucer, cup], china, darker(china, 0.25))
    paint.fill(s.image, paint.stroke(s.size, max(2, size * 0.08), [(x - size * 0.4, foot - size * 0.55), (x + size * 0.4, foot - size * 0.55)]), rim)


def _teaparty(s):
    """The mad tea party in a garden at twilight: the Cheshire cat's grin hanging where the moon would, under stars in
    a sky of violet paling to rose, hedges clipped flat running back in rows, topiary of clipped balls on their stems,
    giant toadstools at the left, and the long table laid in front at both sides under a striped cloth, crowded with
    teapots, cups and cakes, paper lanterns strung over it."""
    rose, cream = mix(s.palette.light, (255, 190, 210), 0.5), (250, 244, 230)
    s.fill_sky(darker(s.palette.dark, 0.5), s.palette.dark, mix(s.palette.dark, s.palette.mid, 0.6), mix(s.palette.mid, rose, 0.5),
               lighter(rose, 0.2))
    s.dots(60, 0, s.y(0.45), WHITE, (0.5, 1.4), (0.3, 0.9))
    gold = (250, 226, 120)
    # Hedges clipped flat in rows, paling into the dusk behind.
    leaf = mix(s.palette.dark, (44, 130, 74), 0.8)
    for index, (top, tall) in enumerate(((0.6, 0.05), (0.66, 0.06), (0.72, 0.07))):
        hedges, x = [], -s.x(0.02)
        while x < s.width:
            wide = s.x(s.chance.uniform(0.12, 0.22))
            y = s.y(top) - s.y(0.01) * s.chance.random()
            hedges.append([(x, s.y(top + tall)), (x, y + s.y(0.008)), (x + s.x(0.006), y), (x + wide - s.x(0.006), y),
                           (x + wide, y + s.y(0.008)), (x + wide, s.y(top + tall))])
            x += wide + s.x(s.chance.uniform(0.01, 0.04))
        green = mix(mix(leaf, rose, 0.15), darker(leaf, 0.2), index / 2)
        mask = s.layer(hedges, lighter(green, 0.1), darker(green, 0.3), rim=mix(green, rose, 0.5), rim_width=2)
        s.shade(mask, 1, 0.2)
        s.mist(s.y(top + tall), s.y(0.025), 0.18, rose)
    lawn = mix(leaf, (90, 150, 80), 0.4)
    s.layer([[(0, s.y(0.78)), (s.width, s.y(0.78)), (s.width, s.height), (0, s.height)]], mix(lawn, rose, 0.25), darker(lawn, 0.35))
    _grass(s, 0, s.width, s.y(0.8), s.y(0.03), darker(lawn, 0.2), lighter(lawn, 0.3), 120)
    # Topiary: clipped balls on stems in pots, and giant toadstools at the left.
    stems, balls = [], []
    for x, tall in ((0.16, 0.3), (0.84, 0.34), (0.97, 0.26)):
        cx, foot, top = s.x(x), s.y(0.8), s.y(0.8 - tall)
        stems.append([(cx - 3, foot), (cx - 3, top), (cx + 3, top), (cx + 3, foot)])
        for rise, radius in ((0.0, 0.065), (0.42, 0.045)):
            balls.append([paint.around((cx, top + s.y(tall * rise)), s.y(radius), a) for a in range(0, 360, 12)])
    s.layer(stems, (96, 66, 44))
    crowns = s.layer(balls, lighter(leaf, 0.3), darker(leaf, 0.25), rim=mix(lighter(leaf, 0.4), rose, 0.5), rim_width=3)
    s.shade(crowns, 1, 0.3)
    cap, spot = mix(s.palette.accent, (40, 170, 170), 0.6), cream
    for x, tall, wide in ((0.05, 0.42, 0.075), (0.115, 0.26, 0.05)):
        cx, foot, top = s.x(x), s.y(0.86), s.y(0.86 - tall)
        s.layer([[(cx - wide * s.width * 0.22, foot), (cx - wide * s.width * 0.16, top), (cx + wide * s.width * 0.16, top),
                  (cx + wide * s.width * 0.22, foot)]], cream, mix(cream, s.palette.mid, 0.4))
        dome = [paint.around((cx, top + s.y(0.02)), s.x(wide), a) for a in range(270, 451, 10)]
        mask = s.layer([dome], lighter(cap, 0.15), darker(cap, 0.35), rim=lighter(cap, 0.5), rim_width=3)
        s.shade(mask, 1, 0.3)
        dots = [[paint.around((cx + s.x(wide) * u, top + s.y(0.02) - s.x(wide) * v), s.x(wide) * 0.13, a) for a in range(0, 360, 30)]
                for u, v in ((-0.5, 0.4), (0.1, 0.75), (0.55, 0.35), (-0.15, 0.2))]
        paint.fill(s.image, paint.both(mask, paint.polygon(s.size, *dots)), spot, 0.9)
    # Lanterns strung across the top at the sides.
    for left, right in ((-0.02, 0.22),):
        cord = [(s.x(left + (right - left) * u), s.y(0.1) + s.y(0.05) * math.sin(math.pi * u)) for u in (i / 20 for i in range(21))]
        paint.fill(s.image, paint.stroke(s.size, 2, cord), darker(s.palette.dark, 0.4))
        for index, (x, y) in enumerate(cord[3::5]):
            color = (gold, rose, mix(cap, WHITE, 0.2))[index % 3]
            s.light(x, y + s.y(0.03), s.y(0.05), color, 0.4)
            s.layer([[paint.around((x, y + s.y(0.03)), s.y(0.022), a) for a in range(0, 360, 20)]], lighter(color, 0.3), color)
    # The long table at both sides, its cloth striped and hanging to the grass, laid for tea.
    for left, right, side in ((-0.02, 0.2, 1), (0.8, 1.02, -1)):
        top, foot = s.y(0.8), s.height + 2
        cloth = [(s.x(left), top), (s.x(right), top), (s.x(right) + s.x(0.01) * side, foot), (s.x(left), foot)]
        s.layer([cloth], cream, mix(cream, s.palette.mid, 0.35))
        stripes = [[(s.x(left + (right - left) * u), top), (s.x(left + (right - left) * u) + s.x(0.008) * side * (1 - u), foot)]
                   for u in (i / 9 for i in range(1, 9))]
        paint.fill(s.image, paint.both(paint.polygon(s.size, cloth), paint.stroke(s.size, s.x(0.008), *stripes)), rose, 0.6)
        paint.fill(s.image, paint.stroke(s.size, 3, [(s.x(left), top), (s.x(right), top)]), WHITE, 0.8)
        # The cloth's hem falls in swags along the table's edge, and the far end of the table lies in its shade.
        swags = [[(s.x(left + (right - left) * (i + u) / 6), top + s.y(0.02) + s.y(0.025) * math.sin(math.pi * u)) for u in (j / 8 for j in range(9))]
                 for i in range(6)]
        paint.fill(s.image, paint.stroke(s.size, 3, *swags), darker(rose, 0.25), 0.8)
        s.shade(paint.polygon(s.size, cloth), -side, 0.35)
        pots = (0.06, 0.15) if side > 0 else (0.86, 0.95)
        for index, x in enumerate(pots):
            _teapot(s, s.x(x), top + s.y(0.01), s.y(0.09 + 0.025 * index), (mix(cap, WHITE, 0.15), mix(rose, s.palette.mid, 0.3))[index],
                    WHITE, side)
        for x in ((0.1, 0.185) if side > 0 else (0.815, 0.9)):
            _teacup(s, s.x(x), top + s.y(0.012), s.y(0.05), WHITE, (gold, rose)[int(x * 10) % 2])
    s.dots(30, s.y(0.3), s.y(0.8), lighter(gold, 0.3), (0.6, 1.5), (0.3, 0.8))


def _potion(s, x, foot, size, kind, glass, cork):
    """A bottle of a potion glowing on its shelf: a round flask, a tall bottle or a cone, its liquid lit from within,
    a shine down its glass and a cork in its neck."""
    if kind == "flask":
        body = [paint.around((x, foot - size * 0.42), size * 0.42, a) for a in range(0, 360, 12)]
        neck, top = size * 0.1, foot - size * 1.05
    elif kind == "tall":
        body = [(x - size * 0.22, foot), (x - size * 0.22, foot - size * 0.7), (x - size * 0.1, foot - size * 0.82),
                (x + size * 0.1, foot - size * 0.82), (x + size * 0.22, foot - size * 0.7), (x + size * 0.22, foot)]
        neck, top = size * 0.07, foot - size * 1.02
    else:
        body = [(x - size * 0.36, foot), (x - size * 0.08, foot - size * 0.72), (x + size * 0.08, foot - size * 0.72),
                (x + size * 0.36, foot)]
        neck, top = size * 0.08, foot - size * 0.95
    s.light(x, foot - size * 0.4, size * 1.4, glass, 0.35)
    stem = [(x - neck, foot - size * 0.6), (x - neck, top), (x + neck, top), (x + neck, foot - size * 0.6)]
    s.layer([body, stem], lighter(glass, 0.35), darker(glass, 0.35), rim=lighter(glass, 0.6), rim_width=2)
    paint.fill(s.image, paint.stroke(s.size, max(1.5, size * 0.06), [(x - size * 0.14, foot - size * 0.15), (x - size * 0.16, foot - size * 0.5)]),
               WHITE, 0.6)
    s.layer([[(x - neck * 1.3, top + size * 0.02), (x - neck * 1.1, top - size * 0.12), (x + neck * 1.1, top - size * 0.12),
              (x + neck * 1.3, top + size * 0.02)]], cork, darker(cork, 0.4))


def _alchemy(s):
    """The alchemist's room at the top of the potion tower by night: walls of coursed stone lit warm from below,
    a pointed window at the right on the moon and the stars, oak shelves at both sides crowded with potions glowing
    in their bottles, candles guttering among them and old books leaning, herbs hung drying from a beam, and the
    flagged floor in front where sparks of the work drift."""
    ember, gold = (255, 170, 80), (250, 214, 120)
    wall = mix(s.palette.dark, (70, 62, 70), 0.5)
    s.image.paste(s.gradient(darker(wall, 0.55), darker(wall, 0.2), wall, lighter(wall, 0.1)))
    # The wall's courses, each stone a little lighter or darker than the next, and their joints dark.
    joints, stones, y, row = [], [], 0, 0
    while y < s.y(0.86):
        tall = s.y(0.07)
        x = -s.x(0.03) * (row % 2)
        while x < s.width:
            wide = s.x(s.chance.uniform(0.05, 0.08))
            if s.chance.random() < 0.3:
                stones.append([(x + 2, y + 2), (x + wide - 2, y + 2), (x + wide - 2, y + tall - 2), (x + 2, y + tall - 2)])
            joints.append([(x, y), (x, y + tall)])
            x += wide
        joints.append([(0, y), (s.width, y)])
        y += tall
        row += 1
    paint.fill(s.image, paint.polygon(s.size, *stones), lighter(wall, 0.2), 0.25)
    paint.fill(s.image, paint.stroke(s.size, 2, *joints), darker(wall, 0.6), 0.6)
    # The warm light of the candles and the potions, pooled on the walls at both sides.
    for x, y in ((0.08, 0.6), (0.92, 0.78)):
        s.light(s.x(x), s.y(y), s.y(0.6), mix(ember, wall, 0.3), 0.3, 1.4)
    # The pointed window at the right, on the night, the moon in it, its stone jambs lit along their edges.
    cx, foot, reach, spring = s.x(0.935), s.y(0.52), s.x(0.045), s.y(0.3)
    window = ([(cx - reach, foot)] + [paint.around((cx + reach, spring), reach * 2, a) for a in range(270, 331, 6)] +
              [paint.around((cx - reach, spring), reach * 2, a) for a in range(30, 91, 6)] + [(cx + reach, foot)])
    night = mix(s.palette.dark, (20, 30, 70), 0.6)
    jamb = [(px + (px - cx) * 0.25, py - (0 if py >= foot else s.y(0.02))) for px, py in window]
    s.layer([jamb], lighter(wall, 0.25), darker(wall, 0.2), rim=mix(wall, gold, 0.4), rim_width=2)
    paint.fill(s.image, paint.polygon(s.size, window), s.gradient(darker(night, 0.4), night, mix(night, s.palette.mid, 0.4)))
    glass = paint.polygon(s.size, window)
    moon = Image.new("RGBA", s.size)
    moon_s = Scenery(moon, s.palette, 0)
    _moon(moon_s, cx + reach * 0.2, s.y(0.3), s.y(0.035), (240, 236, 220), 3)
    s.image.paste(moon, (0, 0), ImageChops.multiply(moon.getchannel("A"), glass))
    paint.fill(s.image, paint.stroke(s.size, 3, [(cx, foot), (cx, spring - reach * 1.6)], [(cx - reach, s.y(0.42)), (cx + reach, s.y(0.42))]),
               darker(wall, 0.5))
    # A beam across the top with herbs hung from it to dry.
    beam = mix((96, 64, 40), s.palette.dark, 0.3)
    s.layer([[(0, s.y(0.08)), (s.width, s.y(0.08)), (s.width, s.y(0.12)), (0, s.y(0.12))]], lighter(beam, 0.1), darker(beam, 0.4))
    herbs = []
    for x in (0.03, 0.09, 0.15, 0.85, 0.97):
        hx, top, long = s.x(x), s.y(0.12), s.y(s.chance.uniform(0.08, 0.13))
        herbs += [[(hx, top), (hx + s.x(0.012) * u, top + long)] for u in (-1, -0.5, 0, 0.5, 1)]
    paint.fill(s.image, paint.stroke(s.size, 3, *herbs), mix(s.palette.dark, (90, 120, 60), 0.6))
    # The shelves at both sides, and on them the potions, candles and books.
    colors = [(120, 230, 90), (190, 110, 240), (255, 176, 60), (80, 220, 210), (240, 90, 120)]
    cork, oak = (170, 130, 86), mix((112, 72, 42), s.palette.dark, 0.25)
    for left, right, rows in ((-0.01, 0.21, (0.34, 0.56, 0.78)), (0.79, 1.01, (0.66, 0.84))):
        for shelf in rows:
            board = [(s.x(left), s.y(shelf)), (s.x(right), s.y(shelf)), (s.x(right), s.y(shelf + 0.025)), (s.x(left), s.y(shelf + 0.025))]
            s.light(s.x((left + right) / 2), s.y(shelf - 0.06), s.x(0.16), ember, 0.18)
            x = s.x(left + 0.015)
            while x < s.x(right - 0.02):
                pick = s.chance.random()
                if pick < 0.14:
                    wax, tall = mix(CREAM, ember, 0.2), s.y(s.chance.uniform(0.04, 0.07))
                    s.layer([[(x - 4, s.y(shelf)), (x - 4, s.y(shelf) - tall), (x + 4, s.y(shelf) - tall), (x + 4, s.y(shelf))]], wax, darker(wax, 0.3))
                    s.light(x, s.y(shelf) - tall - s.y(0.02), s.y(0.05), ember, 0.6)
                    s.light(x, s.y(shelf) - tall - s.y(0.012), s.y(0.012), lighter(gold, 0.5), 0.95)
                    x += s.x(0.022)
                elif pick < 0.3:
                    for _ in range(s.chance.randint(2, 4)):
                        wide, tall = s.x(s.chance.uniform(0.008, 0.013)), s.y(s.chance.uniform(0.07, 0.1))
                        spine = mix(s.chance.choice(((120, 40, 40), (40, 70, 110), (60, 90, 50), (110, 80, 40))), s.palette.dark, 0.2)
                        s.layer([[(x, s.y(shelf)), (x, s.y(shelf) - tall), (x + wide, s.y(shelf) - tall), (x + wide, s.y(shelf))]], spine,
                                darker(spine, 0.4), rim=lighter(spine, 0.3), rim_width=1)
                        x += wide + 1
                    x += s.x(0.01)
                else:
                    size = s.y(s.chance.uniform(0.07, 0.11))
                    _potion(s, x + size * 0.4, s.y(shelf), size, s.chance.choice(("flask", "tall", "cone")), s.chance.choice(colors), cork)
                    x += size * 0.85 + s.x(0.006)
            s.layer([board], lighter(oak, 0.15), darker(oak, 0.4), rim=mix(oak, gold, 0.5), rim_width=2)
            brackets = [[(s.x(x) - 4, s.y(shelf + 0.025)), (s.x(x) + 4, s.y(shelf + 0.025)), (s.x(x) + 4, s.y(shelf + 0.06))]
                        for x in (left + 0.04, right - 0.04)]
            s.layer(brackets, darker(oak, 0.2))
    # The flagged floor in front, lit from the shelves, and sparks drifting up.
    floor = mix(wall, (110, 92, 76), 0.5)
    s.layer([[(0, s.y(0.86)), (s.width, s.y(0.86)), (s.width, s.height), (0, s.height)]], lighter(floor, 0.15), darker(floor, 0.5))
    flags = [[(0, s.y(0.92)), (s.width, s.y(0.92))]] + [[(s.x(u), s.y(0.86)), (s.x(0.5 + (u - 0.5) * 1.5), s.height)] for u in (i / 12 for i in range(13))]
    paint.fill(s.image, paint.stroke(s.size, 2, *flags), darker(floor, 0.6), 0.6)
    s.dots(50, s.y(0.2), s.y(0.9), lighter(gold, 0.4), (0.6, 1.6), (0.3, 0.9))


def _saguaro(s, x, ground, tall, skin, lit, side):
    """A saguaro standing in front: a ribbed column with its arms bent up, lit along the sun's `side`."""
    half = tall * 0.07
    trunk = [(x - half, ground), (x - half, ground - tall + half)] + \
        [paint.around((x, ground - tall + half), half, a) for a in range(270, 451, 20)] + [(x + half, ground)]
    arms = []
    for turn, rise, reach in ((-1, 0.45, 0.2), (1, 0.6, 0.16)):
        elbow, top = ground - tall * rise, ground - tall * (rise + reach * 1.4)
        out = x + turn * tall * reach
        arms.append([(x, elbow + half * 0.8), (out, elbow + half * 0.8), (out + turn * half * 0.8, elbow),
                     (out + turn * half * 0.8, top + half * 0.7), (out - turn * half * 0.8, top + half * 0.7),
                     (out - turn * half * 0.8, elbow - half * 0.8), (x, elbow - half * 0.8)])
        arms.append([paint.around((out, top + half * 0.7), half * 0.8, a) for a in range(0, 360, 30)])
    mask = s.layer([trunk, *arms], lighter(skin, 0.1), darker(skin, 0.35), rim=lit, rim_width=2)
    s.shade(mask, side, 0.35)
    ribs = [[(x + half * u, ground), (x + half * u, ground - tall + half * 1.5)] for u in (-0.5, 0, 0.5)]
    paint.fill(s.image, paint.both(mask, paint.stroke(s.size, 1.5, *ribs)), darker(skin, 0.45), 0.5)


def _adobe(s, left, right, ground, tall, wall, trim, glow, side):
    """A house of adobe on the plaza: rounded walls under a flat roof with the ends of its beams jutting out, a
    doorway arched in a painted frame and windows lit from within."""
    body = [(left, ground), (left, ground - tall + 4), (left + 4, ground - tall), (right - 4, ground - tall), (right, ground - tall + 4),
            (right, ground)]
    mask = s.layer([body], lighter(wall, 0.08), darker(wall, 0.3), rim=lighter(wall, 0.3), rim_width=2)
    s.shade(mask, side, 0.3)
    wide = right - left
    beams = [[(left + wide * u - 3, ground - tall * 0.88), (left + wide * u - 3, ground - tall * 0.92), (left + wide * u + 3, ground - tall * 0.92),
              (left + wide * u + 3, ground - tall * 0.88)] for u in (i / 7 for i in range(1, 7))]
    s.layer(beams, (110, 70, 40))
    door_x = left + wide * (0.3 if side > 0 else 0.7)
    reach = wide * 0.12
    door = [(door_x - reach, ground), (door_x - reach, ground - tall * 0.4)] + \
        [paint.around((door_x, ground - tall * 0.4), reach, a) for a in range(270, 451, 15)] + [(door_x + reach, ground)]
    frame = [(px + (px - door_x) * 0.25, py - (0 if py >= ground else tall * 0.04)) for px, py in door]
    s.layer([frame], trim, darker(trim, 0.3))
    s.layer([door], darker(wall, 0.55), darker(wall, 0.75))
    window_x = left + wide * (0.72 if side > 0 else 0.28)
    pane = [(window_x - reach * 0.7, ground - tall * 0.62), (window_x + reach * 0.7, ground - tall * 0.62),
            (window_x + reach * 0.7, ground - tall * 0.38), (window_x - reach * 0.7, ground - tall * 0.38)]
    s.light(window_x, ground - tall * 0.5, reach * 2.4, glow, 0.4)
    s.layer([[(px + (px - window_x) * 0.3, py + (py - ground + tall * 0.5) * 0.2) for px, py in pane]], trim)
    s.layer([pane], lighter(glow, 0.3), glow)
    paint.fill(s.image, paint.stroke(s.size, 2, [(window_x, ground - tall * 0.62), (window_x, ground - tall * 0.38)]), darker(trim, 0.3))


def _plaza(s):
    """A village plaza on a fiesta evening: a sunset sky burning orange to violet, desert mesas far off and the
    mission's white bell tower at the left, houses of adobe painted in terracotta, turquoise and ochre at both
    sides with their beams jutting and their windows lit, strings of cut paper flags across the top, saguaros and
    potted chillies in front, and the plaza's red tiles under it all."""
    sun = (255, 200, 110)
    s.fill_sky(mix(s.palette.dark, (60, 30, 90), 0.6), mix(s.palette.mid, (170, 60, 90), 0.5), (240, 120, 70), (255, 170, 90),
               lighter(sun, 0.2))
    s.light(s.x(0.5), s.y(0.62), s.height * 0.6, sun, 0.45)
    _dusk_clouds(s, ((0.08, 0.16, 0.2), (0.9, 0.2, 0.18), (0.22, 0.3, 0.12), (0.8, 0.34, 0.14)), mix((120, 60, 100), s.palette.dark, 0.3),
                 (255, 190, 120))
    mesa = mix((150, 80, 80), s.palette.dark, 0.35)
    flat = [(-2, s.height), (-2, s.y(0.58)), (s.x(0.08), s.y(0.58)), (s.x(0.1), s.y(0.52)), (s.x(0.3), s.y(0.52)), (s.x(0.33), s.y(0.6)),
            (s.x(0.66), s.y(0.6)), (s.x(0.7), s.y(0.5)), (s.x(0.86), s.y(0.5)), (s.x(0.89), s.y(0.57)), (s.width + 2, s.y(0.57)),
            (s.width + 2, s.height)]
    mask = s.layer([flat], mesa, darker(mesa, 0.4), rim=(255, 170, 110), rim_width=2)
    s.shade(mask, 1, 0.3)
    s.mist(s.y(0.62), s.y(0.05), 0.3, (255, 180, 130))
    # The mission's bell tower at the left, white-washed, its bell in the open arch.
    white, ground = mix((240, 226, 206), s.palette.light, 0.15), s.y(0.72)
    tx, unit = s.x(0.06), s.x(0.022)
    tower = [[(tx - unit, ground), (tx - unit, s.y(0.3)), (tx + unit, s.y(0.3)), (tx + unit, ground)],
             [(tx - unit * 0.7, s.y(0.3))] + [paint.around((tx, s.y(0.3)), unit * 0.7, a) for a in range(270, 451, 15)] + [(tx + unit * 0.7, s.y(0.3))],
             [(tx - 1.5, s.y(0.3) - unit * 0.7), (tx - 1.5, s.y(0.3) - unit * 1.4), (tx + 1.5, s.y(0.3) - unit * 1.4), (tx + 1.5, s.y(0.3) - unit * 0.7)],
             [(tx - unit * 0.3, s.y(0.3) - unit * 1.15), (tx + unit * 0.3, s.y(0.3) - unit * 1.15), (tx + unit * 0.3, s.y(0.3) - unit * 1.0),
              (tx - unit * 0.3, s.y(0.3) - unit * 1.0)]]
    mask = s.layer(tower, white, darker(white, 0.3), rim=lighter(sun, 0.3), rim_width=2)
    s.shade(mask, 1, 0.35)
    arch = [(tx - unit * 0.5, s.y(0.42))] + [paint.around((tx, s.y(0.38)), unit * 0.5, a) for a in range(270, 451, 15)] + [(tx + unit * 0.5, s.y(0.42))]
    s.layer([arch], darker(white, 0.6))
    s.layer([[paint.around((tx, s.y(0.395)), unit * 0.3, a) for a in range(270, 451, 15)] + [(tx + unit * 0.35, s.y(0.415)), (tx - unit * 0.35, s.y(0.415))]],
            (220, 170, 70), (150, 100, 40))
    # The houses at both sides.
    glow = (255, 196, 100)
    for left, right, tall, wall, trim, side in ((0.085, 0.2, 0.3, (204, 110, 70), (60, 170, 170), 1), (-0.02, 0.1, 0.22, (220, 170, 90), (190, 60, 60), 1),
                                                (0.8, 0.93, 0.34, (70, 160, 160), (230, 190, 80), -1), (0.91, 1.02, 0.25, (206, 100, 80), (60, 120, 190), -1)):
        _adobe(s, s.x(left), s.x(right), s.y(0.86), s.y(tall), mix(wall, s.palette.mid, 0.15), trim, glow, side)
    # The plaza's tiles, laid in rows that widen towards the front.
    tile = (176, 92, 62)
    s.layer([[(0, s.y(0.86)), (s.width, s.y(0.86)), (s.width, s.height), (0, s.height)]], lighter(tile, 0.1), darker(tile, 0.35))
    lines = [[(0, s.y(y)), (s.width, s.y(y))] for y in (0.89, 0.93, 0.98)] + \
        [[(s.x(u), s.y(0.86)), (s.x(0.5 + (u - 0.5) * 1.4), s.height)] for u in (i / 24 for i in range(25))]
    paint.fill(s.image, paint.stroke(s.size, 2, *lines), darker(tile, 0.45), 0.5)
    # Saguaros and pots of chillies in front.
    for x, tall, side in ((0.03, 0.36, 1), (0.975, 0.4, -1)):
        _saguaro(s, s.x(x), s.y(0.97), s.y(tall), mix((70, 130, 80), s.palette.dark, 0.2), (210, 200, 120), side)
    clay, leaf, chilli = (190, 96, 56), (60, 130, 60), (220, 40, 30)
    for x in (0.17, 0.83):
        px, foot, size = s.x(x), s.y(0.97), s.y(0.06)
        s.layer([[paint.around((px, foot - size * 1.3), size * 0.6, a) for a in range(0, 360, 20)]], leaf, darker(leaf, 0.4))
        pods = [[(px + size * dx, foot - size * (1.5 + dy)), (px + size * (dx + 0.08), foot - size * (1.1 + dy)),
                 (px + size * (dx - 0.08), foot - size * (1.1 + dy))] for dx, dy in ((-0.3, 0.1), (0.2, 0.2), (0.05, -0.1), (0.4, -0.05))]
        s.layer(pods, lighter(chilli, 0.1), darker(chilli, 0.3))
        s.layer([[(px - size * 0.5, foot - size), (px + size * 0.5, foot - size), (px + size * 0.38, foot), (px - size * 0.38, foot)]],
                clay, darker(clay, 0.4), rim=lighter(clay, 0.3), rim_width=2)
    # Strings of cut paper flags across the top at both sides.
    flags = [(235, 60, 120), (250, 200, 60), (60, 190, 200), (150, 90, 220), (90, 200, 90), (250, 130, 50)]
    for left, right, sag, y in ((-0.02, 0.22, 0.05, 0.13), (0.78, 1.02, 0.05, 0.13), (-0.02, 0.2, 0.04, 0.24), (0.8, 1.02, 0.04, 0.24)):
        cord = [(s.x(left + (right - left) * u), s.y(y) + s.y(sag) * math.sin(math.pi * u)) for u in (i / 12 for i in range(13))]
        paint.fill(s.image, paint.stroke(s.size, 1.5, cord), (250, 240, 220), 0.8)
        for index, (x, cy) in enumerate(cord[:-1]):
            wide, long = s.x(0.0085), s.y(0.045)
            flag = [(x - wide, cy), (x + wide, cy), (x + wide, cy + long * 0.8), (x + wide * 0.5, cy + long), (x, cy + long * 0.85),
                    (x - wide * 0.5, cy + long), (x - wide, cy + long * 0.8)]
            color = flags[(index + int(y * 100)) % len(flags)]
            mask = s.layer([flag], lighter(color, 0.1), darker(color, 0.2))
            holes = [[paint.around((x + wide * dx, cy + long * dy), wide * 0.18, a) for a in range(0, 360, 60)] for dx, dy in ((-0.4, 0.3), (0.4, 0.3), (0, 0.55))]
            paint.fill(s.image, paint.both(mask, paint.polygon(s.size, *holes)), darker(color, 0.5), 0.8)


def _bastet(s, x, foot, tall, facing, black, lit, gold, lapis):
    """A statue of the cat goddess seated on her plinth, facing the middle (`facing` 1 to the right, -1 to the
    left): black stone polished so that the torchlight runs along her edges, upright on her haunches with her front
    legs straight and her tail curled round before her paws, her ears tall, a broad collar of gold and lapis at her
    throat and her eye inlaid in green and gold; the plinth of stone under her banded in
    gold and cut with signs."""

    def at(u, v):  # Across her towards her face, and down from her ears' tips, in her height.
        return x + facing * (u - 0.2) * tall, foot - tall + v * tall

    # The plinth, a block a little wider than she sits.
    block = [at(-0.1, 1.0), at(0.52, 1.0), at(0.52, 1.17), at(-0.1, 1.17)]
    stone = mix(lapis, (200, 170, 120), 0.75)
    plinth = s.layer([block], lighter(stone, 0.1), darker(stone, 0.4), rim=lighter(gold, 0.3), rim_width=2)
    s.shade(plinth, -facing, 0.35)
    for v in (1.015, 1.15):
        band = [at(-0.1, v), at(0.52, v), at(0.52, v + 0.018), at(-0.1, v + 0.018)]
        paint.fill(s.image, paint.polygon(s.size, band), s.gradient(lighter(gold, 0.4), darker(gold, 0.2)), 0.95)
    signs = []
    for k, u in enumerate((-0.02, 0.1, 0.22, 0.34, 0.46)):
        cx, cy = at(u, 1.09)
        r = tall * 0.022
        if k % 2:  # An ankh: its loop over a cross.
            signs += [[paint.around((cx, cy - r * 0.9), r * 0.55, a) for a in range(0, 361, 30)],
                      [(cx - r, cy - r * 0.2), (cx + r, cy - r * 0.2)], [(cx, cy - r * 0.3), (cx, cy + r * 1.4)]]
        else:  # The sun's disc over the water's zigzag.
            signs += [[paint.around((cx, cy - r * 0.6), r * 0.6, a) for a in range(0, 361, 30)],
                      [(cx - r * 1.1, cy + r * 0.9), (cx - r * 0.55, cy + r * 0.5), (cx, cy + r * 0.9), (cx + r * 0.55, cy + r * 0.5),
                       (cx + r * 1.1, cy + r * 0.9)]]
    paint.fill(s.image, paint.both(plinth, paint.stroke(s.size, max(1.5, tall * 0.007), *signs)), darker(gold, 0.1), 0.9)
    # Her body: haunch, back, the nape, the ears, brow, muzzle, throat and chest, the front leg straight to its paw.
    outline = [(0.0, 1.0), (-0.03, 0.88), (-0.02, 0.76), (0.03, 0.64), (0.09, 0.52), (0.13, 0.41), (0.155, 0.32),
               (0.145, 0.24), (0.14, 0.15), (0.155, 0.02), (0.215, 0.115), (0.285, 0.0), (0.305, 0.13), (0.345, 0.165),
               (0.385, 0.215), (0.38, 0.245), (0.345, 0.275), (0.31, 0.31), (0.335, 0.4), (0.355, 0.5), (0.36, 0.62),
               (0.362, 0.93), (0.43, 0.95), (0.435, 1.0)]
    body = s.layer([[at(u, v) for u, v in outline]], lighter(black, 0.14), black)
    edge = max(2, tall * 0.012)
    paint.fill(s.image, paint.blurred(paint.without(body, paint.shifted(body, -facing * edge, 0)), edge * 0.4), lit, 0.75)
    paint.fill(s.image, paint.without(body, paint.shifted(body, 0, edge)), lighter(lit, 0.2), 0.5)
    # The polish along her chest and down her front leg, and the curve of her haunch.
    haunch = [at(0.12 + 0.13 * math.sin(math.radians(a)), 0.87 - 0.22 * math.cos(math.radians(a))) for a in range(-75, 76, 10)]
    sheen = [[at(0.33, 0.42), at(0.348, 0.52), at(0.35, 0.9)], haunch]
    paint.fill(s.image, paint.blurred(paint.stroke(s.size, edge, *sheen), edge * 0.8), lit, 0.25)
    paint.fill(s.image, paint.stroke(s.size, max(1.5, edge * 0.5), [at(0.29, 0.6), at(0.29, 0.97)]), darker(black, 0.5), 0.8)
    # Her tail curled along the plinth before her paws.
    tail = [at(0.0, 0.975), at(0.12, 0.995), at(0.27, 0.99), at(0.38, 0.975), at(0.45, 0.945), at(0.47, 0.92)]
    paint.fill(s.image, paint.stroke(s.size, tall * 0.035, tail), lighter(black, 0.08))
    paint.fill(s.image, paint.stroke(s.size, max(1.5, edge * 0.5), [(px, py - tall * 0.013) for px, py in tail[1:]]), lit, 0.5)
    # The inlay of her inner ear, her collar, ring and eye.
    paint.fill(s.image, paint.polygon(s.size, [at(0.165, 0.06), at(0.205, 0.125), at(0.165, 0.14)],
                                      [at(0.28, 0.045), at(0.292, 0.13), at(0.255, 0.13)]), darker(gold, 0.35), 0.7)
    collar = paint.both(body, paint.polygon(s.size, [at(0.13, 0.29), at(0.33, 0.3), at(0.355, 0.375), at(0.12, 0.37)]))
    paint.fill(s.image, collar, s.gradient(lighter(gold, 0.45), gold, darker(gold, 0.3)))
    rows = [[at(0.12, v), at(0.36, v + 0.008)] for v in (0.318, 0.345)]
    paint.fill(s.image, paint.both(collar, paint.stroke(s.size, max(1.5, tall * 0.009), *rows)), lapis, 0.95)
    beads = [[paint.around(at(u, 0.368), tall * 0.008, a) for a in range(0, 360, 45)] for u in (0.15, 0.19, 0.23, 0.27, 0.31)]
    paint.fill(s.image, paint.polygon(s.size, *beads), lighter(gold, 0.3))
    eye = [at(0.308, 0.19), at(0.33, 0.178), at(0.352, 0.19), at(0.33, 0.202)]
    paint.fill(s.image, paint.polygon(s.size, eye), s.gradient((150, 230, 120), (40, 150, 70)))
    paint.fill(s.image, paint.stroke(s.size, max(1, tall * 0.004), eye + eye[:1]), lighter(gold, 0.3))
    paint.fill(s.image, paint.stroke(s.size, max(1, tall * 0.005), [at(0.33, 0.182), at(0.33, 0.198)]), INK)


def _bolt_jar(s, x, foot, tall, gold, lapis, bolt, side):
    """A tall jar of beaten gold banded in lapis, rounded into the light at its `side`, its lid off and the pharaoh's
    lightning crackling up out of its mouth in forks that light the gold about it."""
    half = tall * 0.3
    # Its half-width up from the foot: the foot, the swelling body, the neck and the flared lip.
    profile = ((0.0, 0.42), (0.05, 0.42), (0.08, 0.3), (0.14, 0.55), (0.3, 0.9), (0.48, 1.0), (0.66, 0.9), (0.78, 0.62),
               (0.85, 0.36), (0.92, 0.38), (0.97, 0.55), (1.0, 0.55))
    outline = [(x - half * w, foot - tall * h) for h, w in profile] + [(x + half * w, foot - tall * h) for h, w in reversed(profile)]
    jar = s.layer([outline], lighter(gold, 0.25), darker(gold, 0.35), rim=lighter(gold, 0.5), rim_width=2)
    for low, high in ((0.26, 0.3), (0.6, 0.64), (0.07, 0.1)):
        ring = [(0, foot - tall * high), (s.width, foot - tall * high), (s.width, foot - tall * low), (0, foot - tall * low)]
        paint.fill(s.image, paint.both(jar, paint.polygon(s.size, ring)), lapis, 0.95)
    # Between the bands, a zigzag of lightning chased into the gold.
    zig = [(x + half * 0.8 * (k / 4 - 1), foot - tall * (0.4 if k % 2 else 0.5)) for k in range(9)]
    paint.fill(s.image, paint.both(jar, paint.stroke(s.size, max(1.5, tall * 0.014), zig)), darker(gold, 0.45), 0.8)
    _rounded_into(s, jar, x, half, side, INK, lighter(gold, 0.6))
    mouth = (x, foot - tall * 0.99)
    paint.fill(s.image, paint.ellipse(s.size, (x - half * 0.5, mouth[1] - half * 0.1, s.width - x - half * 0.5, s.height - mouth[1] - half * 0.1)),
               darker(lapis, 0.5))
    s.light(*mouth, tall * 0.5, bolt, 0.35, 1.8)
    paths = []
    for reach, lean in ((1.0, -0.35), (0.8, 0.4), (0.55, -0.1)):
        paths += _bolt_path(s, mouth, (mouth[0] + lean * tall, mouth[1] - tall * reach), tall * 0.07, forks=1)
    _lightning(s, paths, bolt, max(1.5, tall * 0.012))
    # The bolts' light caught along the jar's lip.
    paint.fill(s.image, paint.without(jar, paint.shifted(jar, 0, 2)), lighter(bolt, 0.5), 0.5)


def _coin_heap(s, x, ground, wide, gold, count):
    """A heap of the pharaoh's gold on the floor: a mound of coins, each a disc seen at a slant with its edge in
    shade, its face lit from above and a glint on its rim, the nearest spilled out over the floor before it."""
    tall = wide * 0.42
    mound = [(x + wide / 2 * math.cos(math.radians(a)), ground - tall * math.sin(math.radians(a)) ** 0.8) for a in range(0, 181, 10)]
    s.layer([mound], lighter(gold, 0.05), darker(gold, 0.5))
    spots = []
    for _ in range(count):
        u = s.chance.uniform(-1, 1)
        spots.append((x + u * wide * 0.5, ground - tall * (1 - u * u) ** 0.6 * s.chance.uniform(0.0, 1.0)))
    spots += [(x + s.chance.uniform(-0.75, 0.75) * wide, ground + s.chance.uniform(0, wide * 0.08)) for _ in range(count // 5)]
    spots.sort(key=lambda spot: spot[1])
    edges, faces, rings, glints = [], [], [], []
    for cx, cy in spots:
        r = wide * s.chance.uniform(0.045, 0.065)
        tilt = s.chance.uniform(0.35, 0.6)

        def oval(radius, dy=0.0):
            return [(cx + radius * math.sin(math.radians(a)), cy + dy - radius * tilt * math.cos(math.radians(a))) for a in range(0, 360, 20)]

        edges.append(oval(r, r * 0.16))
        faces.append(oval(r))
        rings.append(oval(r * 0.7) + oval(r * 0.7)[:1])
        glints.append([(cx + r * math.sin(math.radians(a)), cy - r * tilt * math.cos(math.radians(a))) for a in range(-80, 10, 15)])
    paint.fill(s.image, paint.polygon(s.size, *edges), darker(gold, 0.45))
    paint.fill(s.image, paint.polygon(s.size, *faces), s.gradient(lighter(gold, 0.5), gold, darker(gold, 0.15)))
    paint.fill(s.image, paint.stroke(s.size, max(1, wide * 0.006), *rings), darker(gold, 0.3), 0.6)
    paint.fill(s.image, paint.stroke(s.size, max(1, wide * 0.008), *glints), (255, 250, 215), 0.85)


def _treasury(s):
    """The pharaoh's treasury deep in his tomb, seen down its hall: a ceiling of lapis sown with gold stars over a
    frieze in red, lapis and gold, walls of sandstone painted in registers of signs running back to a doorway of
    gold light, torches burning in their sconces along them, and a floor of polished slabs; at each side the black
    cat goddess sits on her plinth facing the reels, and before the frame tall jars of gold crackle with the
    pharaoh's lightning over heaps of his gold coins."""
    sand, gold = (206, 160, 96), mix(s.palette.accent, (246, 196, 80), 0.5)
    lapis, red, bolt = (28, 52, 132), (178, 56, 40), (150, 190, 255)
    fire = (255, 170, 60)
    vx, vy = s.x(0.5), s.y(0.47)

    def toward(x, y, depth):
        """A point of the near plane drawn `depth` of the way back towards the hall's end."""
        return x + (vx - x) * depth, y + (vy - y) * depth

    far = 0.6  # How far back the hall's end wall stands: its width is the rest of the window's.
    corners = [toward(0, 0, far), toward(s.width, 0, far), toward(s.width, s.height, far), toward(0, s.height, far)]
    # The end wall and its doorway of gold light.
    s.image.paste(s.gradient(darker(sand, 0.35), darker(sand, 0.55)), (0, 0))
    door = [toward(s.x(0.44), s.height, far), toward(s.x(0.44), s.y(0.5), far), toward(s.x(0.56), s.y(0.5), far),
            toward(s.x(0.56), s.height, far)]
    paint.fill(s.image, paint.polygon(s.size, door), s.gradient(lighter(gold, 0.6), gold))
    s.light(vx, s.y(0.56), s.y(0.3), lighter(gold, 0.4), 0.6)
    # The side walls, painted in registers that run back along the hall, signs standing in columns in each.
    for side in (-1, 1):
        edge = 0 if side < 0 else s.width
        wall = [(edge, -2), toward(edge, 0, far), toward(edge, s.height, far), (edge, s.height + 2)]
        mask = s.layer([wall], mix(sand, s.palette.mid, 0.15), darker(sand, 0.3))
        paint.fill(s.image, paint.both(mask, _across(side, s.size)), INK, 0.35)
        for low, high, color in ((0.1, 0.13, red), (0.13, 0.15, gold), (0.44, 0.46, lapis), (0.46, 0.475, gold),
                                 (0.76, 0.78, lapis), (0.78, 0.795, gold)):
            band = [(edge, s.y(low)), toward(edge, s.y(low), far), toward(edge, s.y(high), far), (edge, s.y(high))]
            paint.fill(s.image, paint.both(mask, paint.polygon(s.size, band)), color, 0.9)
        columns, signs = [], []
        for k in range(1, 26):
            depth = far * (1 - 0.9 ** k) / (1 - 0.9 ** 25)
            for low, high in ((0.16, 0.43), (0.48, 0.75)):
                top, bottom = toward(edge, s.y(low), depth), toward(edge, s.y(high), depth)
                if not s.beside_reels(top[0], share=0.21):
                    continue  # Behind the frame at every width.
                columns.append([top, bottom])
                scale = 1 - depth / far * 0.85
                for j in range(5):
                    cx = top[0] + side * -1 * s.x(0.012) * scale
                    cy = top[1] + (bottom[1] - top[1]) * (j + 0.5) / 5
                    r = s.y(0.014) * scale
                    kind = (k * 3 + j) % 4
                    if kind == 0:  # An eye.
                        signs.append([(cx - r, cy), (cx, cy - r * 0.5), (cx + r, cy), (cx, cy + r * 0.5), (cx - r, cy)])
                    elif kind == 1:  # A reed leaf.
                        signs.append([(cx - r * 0.3, cy + r), (cx + r * 0.1, cy - r), (cx + r * 0.4, cy + r)])
                    elif kind == 2:  # The sun.
                        signs.append([paint.around((cx, cy), r * 0.55, a) for a in range(0, 361, 45)])
                    else:  # Water.
                        signs.append([(cx - r, cy), (cx - r * 0.5, cy - r * 0.4), (cx, cy), (cx + r * 0.5, cy - r * 0.4), (cx + r, cy)])
        paint.fill(s.image, paint.both(mask, paint.stroke(s.size, 1.2, *columns)), darker(sand, 0.5), 0.5)
        paint.fill(s.image, paint.both(mask, paint.stroke(s.size, 1.6, *signs)), mix(lapis, INK, 0.3), 0.75)
    # The ceiling of lapis sown with gold stars, drawing together towards the hall's end.
    ceiling = [(-2, -2), (s.width + 2, -2), corners[1], corners[0]]
    roof = s.layer([ceiling], darker(lapis, 0.45), mix(lapis, INK, 0.2))
    stars = []
    for k in range(12):
        depth = far * (1 - 0.8 ** k)
        left, right = toward(0, 0, depth), toward(s.width, 0, depth)
        scale = 1 - depth / far * 0.8
        count = 22
        for j in range(count + 1):
            u = (j + 0.5 * (k % 2)) / count
            cx, cy = left[0] + (right[0] - left[0]) * u, left[1] + s.y(0.012) * scale
            stars.append(paint.star_points((cx, cy), s.y(0.011) * scale, s.y(0.0045) * scale))
    paint.fill(s.image, paint.both(roof, paint.polygon(s.size, *stars)), lighter(gold, 0.25), 0.95)
    # The frieze along the ceiling's edges, upright blocks of red, lapis and gold.
    for side in (-1, 1):
        edge = 0 if side < 0 else s.width
        frieze = [(edge, -2), toward(edge, 0, far), toward(edge, s.y(0.1), far), (edge, s.y(0.1))]
        mask = s.layer([frieze], darker(gold, 0.1), darker(gold, 0.4))
        blocks = []
        for k in range(60):
            depth = far * (1 - 0.94 ** k) / (1 - 0.94 ** 60)
            blocks.append([toward(edge, -2, depth), toward(edge, s.y(0.1), depth)])
        for index, color in enumerate((red, lapis)):
            paint.fill(s.image, paint.both(mask, paint.stroke(s.size, 3, *blocks[index::3])), color, 0.85)
    # The floor of polished slabs, their joints drawing back to the hall's end, the torches' light laid in it.
    floor = [(-2, s.height + 2), corners[3], corners[2], (s.width + 2, s.height + 2)]
    slabs = s.layer([floor], mix(sand, (120, 80, 50), 0.4), darker(sand, 0.45))
    joints = [[(s.x(u), s.height), toward(s.x(u), s.height, far)] for u in (k / 14 for k in range(-6, 21))]
    joints += [[toward(0, s.height, d), toward(s.width, s.height, d)] for d in (far * (1 - 0.62 ** k) for k in range(1, 9))]
    paint.fill(s.image, paint.both(slabs, paint.stroke(s.size, 1.5, *joints)), darker(sand, 0.6), 0.55)
    s.light(vx, s.y(0.8), s.y(0.4), lighter(gold, 0.3), 0.25)
    # Torches in their sconces along the walls, the near ones large, each throwing its light on the stone.
    for side in (-1, 1):
        edge = 0 if side < 0 else s.width
        for depth, height in ((0.22, 0.34), (0.36, 0.38), (0.48, 0.41)):
            x, y = toward(edge, s.y(height), depth)
            scale = 1 - depth / far * 0.8
            s.light(x, y - s.y(0.03) * scale, s.y(0.22) * scale, fire, 0.45)
            cup = [(x - s.x(0.012) * scale, y - s.y(0.02) * scale), (x + s.x(0.012) * scale, y - s.y(0.02) * scale),
                   (x + s.x(0.004) * scale, y + s.y(0.04) * scale), (x - s.x(0.004) * scale, y + s.y(0.04) * scale)]
            s.layer([cup], lighter(gold, 0.2), darker(gold, 0.4))
            _flames(s, x, y - s.y(0.02) * scale, s.x(0.02) * scale, s.y(0.07) * scale, fire)
    # At each side before the frame, a heap of gold and a jar crackling with lightning; the cat on her plinth at
    # the window's edge, facing the reels.
    black, lit = (26, 22, 34), mix(fire, (255, 236, 200), 0.5)
    for side in (-1, 1):
        _coin_heap(s, s.x(0.5 + side * 0.3), s.y(0.86), s.x(0.1), gold, 110)
        _bolt_jar(s, s.x(0.5 + side * 0.33), s.y(0.88), s.y(0.3), gold, lapis, bolt, -side)
        _coin_heap(s, s.x(0.5 + side * 0.37), s.y(0.97), s.x(0.13), gold, 140)
        _bastet(s, s.x(0.5 + side * 0.46), s.y(0.8), s.y(0.47), -side, black, lit, gold, lapis)
        _coin_heap(s, s.x(0.5 + side * 0.46), s.y(1.03), s.x(0.14), gold, 140)
    s.dots(50, s.y(0.2), s.y(0.9), lighter(gold, 0.5), (0.6, 1.6), (0.3, 0.8))


_PAINTERS = {"hills": _hills, "dunes": _dunes, "canyon": _canyon, "savanna": _savanna, "sea": _sea, "deep": _deep,
             "peaks": _peaks, "forest": _forest, "jungle": _jungle, "snow": _snow, "city": _city, "space": _space,
             "temple": _temple, "festival": _festival, "party": _party, "haunted": _haunted,
             "castle": _castle, "volcano": _volcano, "storm": _storm, "board": _board,
             "rails": _rails, "bog": _bog, "vault": _vault, "deposit": _deposit, "graveyard": _graveyard, "farm": _farm,
             "reef": _reef, "river": _river, "palace": _palace, "gothic": _gothic,
             "pride": _pride, "nile": _nile, "lotus": _lotus, "meadow": _meadow,
             "orchard": _orchard, "barnyard": _barnyard, "headland": _headland, "woods": _woods, "glen": _glen, "heights": _heights, "parlour": _parlour, "dawn": _dawn, "garden": _garden, "road": _road, "harvest": _harvest, "apiary": _apiary, "pyramid": _pyramid, "bazaar": _bazaar,
             "summit": _summit, "camp": _camp, "courtyard": _courtyard, "cave": _cave, "patch": _patch,
             "ballroom": _ballroom, "rooftops": _rooftops, "newyear": _newyear,
             "candyland": _candyland, "tempest": _tempest, "hollow": _hollow, "olympus": _olympus,
             "glade": _glade, "vale": _vale, "crag": _crag, "abbey": _abbey, "teaparty": _teaparty, "alchemy": _alchemy, "plaza": _plaza, "treasury": _treasury,
             **{kind: functools.partial(_stage, dress=dress) for kind, dress in STAGES.items()}}


@painter(colors=256)
def scene(image, palette, kind, seed="", dress=None, framed=True):
    """A background of one of the kit's scenes (content/kit/looks.py lists them), in a machine's dress of it
    (content/kit/scenery.py) where it names one. A scene that is not `framed`, the backdrop of a screen that stands
    no machine frame before it, is seen whole as a tile is: what stands beside each window width's frame stands
    once."""
    drawing = Scenery(image, palette, f"{kind}/{seed}", framed)
    _dressed(_PAINTERS[kind], kind, dress)(drawing)
    drawing.finish()
