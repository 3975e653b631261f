"""The posts of a machine's own world that stand beside its frame, and the caps on its frame's posts: one painter for
the posts, whose row in `cabinets.PILLARS` names the shaft, its colours, what dresses it and what stands on its top,
and one for the caps, each a small thing of the machine's world where the frame's posts end."""

import math

from content.kit import gems, paint
from content.kit.colors import GOLD, INK, WHITE, darker, lighter

def _oval(size, cx, cy, rx, ry):
    return paint.ellipse(size, (cx - rx, cy - ry, size[0] - cx - rx, size[1] - cy - ry))


def _box(size, radius, left, top, right, bottom):
    return paint.rounded(size, radius, (left, top, size[0] - right, size[1] - bottom))


def _shade(size, light=1):
    """Darkening away from the side that the light falls from: towards the right where it falls from the left (1)."""
    ramp = paint.Image.linear_gradient("L").rotate(90).resize(size)
    return ramp if light > 0 else ramp.transpose(paint.Image.FLIP_LEFT_RIGHT)


def _lit(image, mask, color, shade=0.4, light=1):
    """A mask filled in `color`, lit from the side that `light` names (the left by default) and shaded away from
    it."""
    paint.fill(image, mask, paint.gradient(image.size, lighter(color, 0.25), color, darker(color, 0.3)))
    paint.fill(image, paint.both(mask, _shade(image.size, light)), INK, shade)


def _facing(picture, style):
    """A picture lit from the upper left, as a post lit from the side that its `style` names shows it."""
    return picture if style.light > 0 else picture.transpose(paint.Image.FLIP_LEFT_RIGHT)


def _glow(image, centre, reach, color, opacity=0.7):
    halo = paint.canvas(round(reach * 2), round(reach * 2))
    paint.fill(halo, paint.falloff(halo.size, 1.5), color, opacity)
    paint.place(image, halo, centre)


def pillar(image, style, palette, right=False):
    """A post of the machine's world beside the frame, its shaft from `top` of its picture to the ground: a turned
    column, a square pillar, a tapering pole or a post of wood, in its body's colour under bands of its trim, dressed
    and crowned as its `style` names. The post at the frame's `right` is the left one's mirror in its shape, and lit
    from the left as it is: a mirrored picture would light it from the right, its sheen on its far side."""
    if right:
        turned = paint.canvas(*image.size)
        pillar(turned, style._replace(light=-style.light), palette)
        image.alpha_composite(turned.transpose(paint.Image.FLIP_LEFT_RIGHT))
        return
    size = width, height = image.size
    x, top, foot, lit = width * style.x, height * style.top, height - 6, style.light
    behind = _DRESS_BEHIND.get(style.dress)
    if behind:
        behind(image, style, x, top, foot)
    half = style.half
    if style.shaft == "pole":
        body = paint.polygon(size, [(x - half * 0.7, top), (x + half * 0.7, top), (x + half, foot), (x - half, foot)])
    else:
        body = _box(size, 2 if style.shaft == "pillar" else 6, x - half, top, x + half, foot)
    paint.shadow(image, body, 4, 4, 0.55)
    _lit(image, body, style.body, light=style.light)
    if style.shaft in ("column", "post"):
        paint.fill(image, paint.both(body, paint.stroke(size, half * 0.3, [(x - lit * half * 0.5, top), (x - lit * half * 0.5, foot)])),
                   lighter(style.body, 0.5), 0.35)
    # Its capital and its base in the trim, and a band between.
    for y0, y1, reach in ((top - 8, top + 6, 7), (foot - 18, foot, 9)):
        band = _box(size, 3, x - half - reach, y0, x + half + reach, y1)
        paint.shadow(image, band, 2, 2, 0.4)
        _lit(image, band, style.trim, 0.3, light=style.light)
        paint.fill(image, paint.without(band, paint.shifted(band, 0, 2)), lighter(style.trim, 0.6), 0.7)
    _DRESS[style.dress](image, style, x, top, foot, body)
    _TOPS[style.crown](image, style, x, top, palette)


# What dresses the shaft.

def _plain(image, style, x, top, foot, body):
    pass


def _fluted(image, style, x, top, foot, body):
    size, half = image.size, style.half
    flutes = [[(x + k * half, top + 10), (x + k * half, foot - 22)] for k in (-0.6, -0.2, 0.2, 0.6)]
    paint.fill(image, paint.both(body, paint.stroke(image.size, 2, *flutes)), darker(style.body, 0.45), 0.7)
    for y in (top + (foot - top) * 0.45,):
        band = _box(size, 2, x - half - 3, y, x + half + 3, y + 8)
        _lit(image, band, style.trim, 0.3, light=style.light)


def _lacquer(image, style, x, top, foot, body):
    # Polished red lacquer between bright gilt bands: the lanterns' light runs down it in a broad sheen with a bright
    # line in it, and comes back faintly off its far edge, so that it stands out of a red scene.
    size, half, lit = image.size, style.half, style.light
    shaft = paint.both(body, _box(size, 0, x - half - 1, top + 6, x + half + 1, foot - 18))
    paint.fill(image, shaft, paint.gradient(size, lighter(style.body, 0.2), style.body, darker(style.body, 0.1)))
    paint.fill(image, paint.both(shaft, _shade(size, style.light)), INK, 0.2)
    flutes = [[(x + k * half, top + 10), (x + k * half, foot - 22)] for k in (-0.6, -0.2, 0.2, 0.6)]
    paint.fill(image, paint.both(shaft, paint.stroke(size, 1.5, *flutes)), darker(style.body, 0.3), 0.35)
    sheen = paint.blurred(paint.stroke(size, half * 0.55, [(x - lit * half * 0.4, top), (x - lit * half * 0.4, foot)]), 4)
    paint.fill(image, paint.both(shaft, sheen), lighter(style.body, 0.6), 0.6)
    line = paint.blurred(paint.stroke(size, 2, [(x - lit * half * 0.45, top), (x - lit * half * 0.45, foot)]), 0.8)
    paint.fill(image, paint.both(shaft, line), WHITE, 0.6)
    back = paint.blurred(paint.stroke(size, 2.5, [(x + lit * half * 0.78, top), (x + lit * half * 0.78, foot)]), 1.5)
    paint.fill(image, paint.both(shaft, back), lighter(style.body, 0.45), 0.4)
    for y in (top + 22, top + (foot - top) * 0.45, foot - 40):
        band = _box(size, 2, x - half - 3, y, x + half + 3, y + 8)
        paint.shadow(image, band, 1.5, 2, 0.4)
        _lit(image, band, style.trim, 0.15, light=style.light)
        paint.fill(image, paint.without(band, paint.shifted(band, 0, 2)), WHITE, 0.7)
        paint.fill(image, paint.without(band, paint.shifted(band, 0, -1.5)), darker(style.trim, 0.45), 0.7)


def _stripes(image, style, x, top, foot, body):
    # An airfield mast's bands, so that a pilot sees it: the body's colour and the trim's, turn about.
    size, step = image.size, 30
    for k, y in enumerate(range(round(top + 6), round(foot - 18), step)):
        if k % 2:
            band = paint.both(body, _box(size, 0, 0, y, size[0], min(foot - 18, y + step)))
            _lit(image, band, style.trim, 0.3, light=style.light)


def _runes(image, style, x, top, foot, body):
    # Runes cut down the stone's face, lit from within, between bands of knotwork.
    size, half = image.size, style.half
    marks = ([(0, -1), (0, 1)], [(0, -1), (0.8, -0.4)], [(0, -0.3), (0.8, 0.3)]), \
        ([(0, -1), (0, 1)], [(0, -1), (0.7, -0.5), (0, 0)], [(0, 0), (0.7, 0.5), (0, 1)]), \
        ([(-0.6, -1), (0.6, 1)], [(0.6, -1), (-0.6, 1)]), \
        ([(0, -1), (0, 1)], [(-0.7, -0.3), (0, -1), (0.7, -0.3)]), \
        ([(-0.6, 1), (0, -1), (0.6, 1)],)
    span = (foot - top - 40) / (len(marks) + 0.5)
    cut = []
    for index, rune in enumerate(marks):
        cy, reach = top + 24 + span * (index + 0.5), min(14, span * 0.32)
        cut += [[(x + px * reach * 0.8, cy + py * reach) for px, py in stroke] for stroke in rune]
    strokes = paint.stroke(size, 3.5, *cut)
    paint.fill(image, paint.blurred(strokes, 5).point(lambda value: min(255, value * 2)), style.glow, 0.8)
    paint.fill(image, paint.shifted(strokes, style.light, 1), darker(style.body, 0.6))
    paint.fill(image, strokes, lighter(style.glow, 0.6))
    for y in (top + 14, foot - 28):
        knot = [(x - half + 4 + k * 4, y + (4 if k % 2 else -4)) for k in range(round(half * 2 / 4) - 1)]
        paint.fill(image, paint.both(body, paint.stroke(size, 2.5, knot)), darker(style.body, 0.5), 0.9)


def _set_gems(image, style, x, top, foot, body):
    # A strongroom's pillar: rivets down its edges, and gems set in bezels of the trim down its face.
    size, half = image.size, style.half
    for y in range(round(top + 14), round(foot - 20), 16):
        for side in (-1, 1):
            rivet = _oval(size, x + side * (half - 6), y, 3, 3)
            paint.fill(image, rivet, paint.radial(size, lighter(style.body, 0.6), darker(style.body, 0.4)))
    span = (foot - top - 40) / 3
    for index, hue in enumerate((350, 140, 220)):
        cy = top + 22 + span * (index + 0.5)
        bezel = _oval(size, x, cy, 17, 17)
        paint.shadow(image, bezel, 2, 2, 0.55)
        paint.fill(image, bezel, paint.radial(size, lighter(style.trim, 0.5), darker(style.trim, 0.35)))
        _glow(image, (x, cy), 24, lighter(gems._shade(hue, 0.9, 0.8), 0.2), 0.45)
        paint.place(image, _facing(paint.fitted(gems.brilliant(hue), 28, 28), style), (x, cy))


def _arms(image, style, x, top, foot, body):
    # A wooden training dummy's arms and leg, turned hardwood set into its trunk: two arms high, one lower, a bent leg.
    size, half = image.size, style.half
    wood = lighter(style.body, 0.1)
    rods = [[(x + half - 4, top + 70), (x + half + 44, top + 50)], [(x - half + 4, top + 70), (x - half - 40, top + 52)],
            [(x + half - 4, top + 130), (x + half + 48, top + 128)],
            [(x + half - 4, foot * 0.74), (x + half + 30, foot * 0.8), (x + half + 30, foot - 24)]]
    for rod in rods:
        arm = paint.stroke(size, 9, rod)
        paint.shadow(image, arm, 3, 3, 0.5)
        paint.fill(image, arm, paint.gradient(size, lighter(wood, 0.3), wood, darker(wood, 0.3)))
        paint.fill(image, paint.stroke(size, 2, [(px, py - 3) for px, py in rod]), lighter(wood, 0.55), 0.7)
        end = rod[-1]
        paint.fill(image, _oval(size, end[0], end[1], 5.5, 5.5), paint.radial(size, lighter(wood, 0.4), darker(wood, 0.3)))
    # The iron bands where its arms are set, and its grain.
    for y in (top + 60, top + 120):
        _lit(image, _box(size, 2, x - half - 2, y, x + half + 2, y + 22), style.trim, 0.35, light=style.light)
    grain = [[(x + k, top + 10), (x + k + 2, foot - 20)] for k in (-half * 0.5, half * 0.1, half * 0.6)]
    paint.fill(image, paint.both(body, paint.stroke(size, 1.2, *grain)), darker(style.body, 0.4), 0.5)


def _coil_path(style, x, top, foot):
    """The dragon's body wound round the column: points down the shaft, each with whether it passes in front."""
    points = []
    turns, steps = 2.5, 90
    for k in range(steps + 1):
        t = k / steps
        angle = math.pi * 2 * turns * t
        points.append(((x + math.sin(angle) * (style.half + 6), top - 2 + (foot - top - 50) * t), math.cos(angle) > 0))
    return points


def _dragon_body(image, style, points, front):
    size = image.size
    runs, run = [], []
    for point, ahead in points:
        if ahead == front:
            run.append(point)
        elif run:
            runs.append(run + [point])
            run = []
    if run:
        runs.append(run)
    runs = [r for r in runs if len(r) > 1]
    if not runs:
        return
    hide = GOLD if front else darker(GOLD, 0.35)
    body = paint.stroke(size, 13, *runs)
    paint.shadow(image, body, 3, 3, 0.55)
    paint.fill(image, body, paint.gradient(size, lighter(hide, 0.35), hide, darker(hide, 0.25)))
    # Its scales, and the red crest of spines along its back.
    scales = [[(px - 4, py - 3), (px, py + 2), (px + 4, py - 3)] for r in runs for px, py in r[::3]]
    paint.fill(image, paint.both(body, paint.stroke(size, 1.2, *scales)), darker(hide, 0.45), 0.8)
    crest = [[(px, py - 6), (px + 2, py - 12)] for r in runs for px, py in r[::4]]
    paint.fill(image, paint.stroke(size, 3, *crest), (204, 40, 36) if front else (120, 26, 24))
    paint.fill(image, paint.stroke(size, 2, *[[(px, py + 5) for px, py in r] for r in runs]), (250, 226, 150), 0.7)


def _coil_behind(image, style, x, top, foot):
    _dragon_body(image, style, _coil_path(style, x, top, foot), False)


def _coil(image, style, x, top, foot, body):
    # A golden dragon coiled round the column, its body passing behind and in front of it as it climbs, its head at
    # the top turned to the pearl.
    size = image.size
    points = _coil_path(style, x, top, foot)
    _dragon_body(image, style, points, True)
    tail = points[-1][0]
    paint.fill(image, paint.polygon(size, [(tail[0] - 6, tail[1]), (tail[0] + 6, tail[1]), (tail[0] + 14, tail[1] + 22)]), GOLD)
    # The head, at the top of its climb, turned to the pearl: a long snout with its nose turned up, the jaws open on
    # its red mouth, a beard under them, antlers swept back and a mane of red flames behind, whiskers trailing.
    hx, hy, k = x + 41, top - 40, 0.75  # Where its head is, and its size.

    def at(dx, dy):
        return hx + dx * k, hy + dy * k

    # Its neck, from where its coils began at the column's top up to its head.
    shoulder = points[9][0]
    neck = paint.stroke(size, 11, [shoulder, (shoulder[0] + 8, top - 12), at(6, 4)])
    paint.shadow(image, neck, 3, 3, 0.5)
    paint.fill(image, neck, paint.gradient(size, lighter(GOLD, 0.35), GOLD, darker(GOLD, 0.25)))
    paint.fill(image, paint.stroke(size, 3, [(shoulder[0] + 4, top - 14), (shoulder[0] + 12, top - 22)],
                                   [(shoulder[0] + 6, top - 2), (shoulder[0] + 14, top - 8)]), (204, 40, 36))
    mane = paint.polygon(size, *[[at(6, m * 8 - 8), at(22 + m * 3, m * 10 - 16), at(10, m * 8)] for m in range(4)])
    paint.fill(image, mane, paint.gradient(size, (250, 120, 60), (204, 40, 36)))
    upper = paint.polygon(size, [at(12, -10), at(0, -14), at(-10, -10), at(-26, -6), at(-30, -10),
                                 at(-32, -2), at(-26, 1), at(-4, 2), at(12, 4)])
    lower = paint.polygon(size, [at(10, 4), at(-4, 5), at(-24, 10), at(-22, 14), at(-2, 14),
                                 at(10, 12)])
    mouth = paint.polygon(size, [at(-2, 2), at(-26, 1), at(-24, 10), at(-4, 5)])
    head = paint.ImageChops.lighter(paint.ImageChops.lighter(upper, lower), mouth)
    paint.shadow(image, head, 3, 3, 0.55)
    paint.fill(image, mouth, (150, 20, 30))
    for jaw in (upper, lower):
        paint.fill(image, jaw, paint.gradient(size, lighter(GOLD, 0.45), GOLD, darker(GOLD, 0.3)))
    paint.fill(image, paint.stroke(size, 1.5, *[[at(-t, 1), at(-t - 1, 4)] for t in range(6, 24, 5)]), WHITE, 0.9)
    paint.fill(image, paint.stroke(size, 3, [at(6, -12), at(18, -28), at(28, -32)],
                                   [at(14, -22), at(10, -32)]), (236, 220, 180))
    paint.fill(image, paint.stroke(size, 1.6, [at(-30, -4), at(-40, 8), at(-34, 24)],
                                   [at(-26, -8), at(-34, -22), at(-44, -24)]), (250, 230, 160), 0.9)
    paint.fill(image, paint.polygon(size, [at(2, 13), at(-8, 13), at(-2, 24)]), (204, 40, 36))
    paint.fill(image, paint.stroke(size, 2.5, [at(2, -11), at(-10, -12)]), darker(GOLD, 0.4))
    paint.fill(image, _oval(size, *at(-4, -6), 3.5, 3), (255, 236, 80))
    paint.fill(image, _oval(size, *at(-4.5, -6), 1.5, 2), INK)


LAPIS, TURQUOISE, OCHRE = (34, 64, 156), (40, 170, 166), (176, 58, 36)


def _painted(image, style, x, top, foot, body):
    # Painted as the Nile's temples are: bands of lapis, gold and turquoise under the capital and over the base, and
    # down the shaft a cartouche holding signs in red ochre and lapis.
    size, half = image.size, style.half
    for start, colors in ((top + 8, (LAPIS, style.trim, TURQUOISE)), (foot - 44, (TURQUOISE, style.trim, LAPIS))):
        for index, color in enumerate(colors):
            band = paint.both(body, _box(size, 0, 0, start + index * 7, size[0], start + index * 7 + 6))
            _lit(image, band, color, 0.3, light=style.light)
    left, right, upper, lower = x - half * 0.62, x + half * 0.62, top + 42, top + 42 + (foot - top - 100) * 0.7
    ring = _box(size, half * 0.6, left, upper, right, lower)
    paint.fill(image, paint.without(ring, _box(size, half * 0.5, left + 2.5, upper + 2.5, right - 2.5, lower - 2.5)), OCHRE, 0.9)
    paint.fill(image, paint.stroke(size, 2.5, [(left - 2, lower + 4), (right + 2, lower + 4)]), OCHRE, 0.9)
    step, cy = (lower - upper - 16) / 4, upper + 8
    signs = [(_oval(size, x, cy + step * 0.5, 5, 5), OCHRE),  # the sun
             (paint.stroke(size, 2.2, [(x - 7, cy + step * 1.5 - 2), (x - 3, cy + step * 1.5 + 2), (x + 1, cy + step * 1.5 - 2),
                                       (x + 5, cy + step * 1.5 + 2), (x + 8, cy + step * 1.5 - 1)]), LAPIS),  # water
             (paint.ImageChops.lighter(paint.stroke(size, 2.2, [(x, cy + step * 2.5 - 1), (x, cy + step * 2.5 + 9)],
                                                    [(x - 6, cy + step * 2.5 + 1), (x + 6, cy + step * 2.5 + 1)]),
                                       paint.without(_oval(size, x, cy + step * 2.5 - 5, 4.5, 5.5),
                                                     _oval(size, x, cy + step * 2.5 - 5, 2.2, 3.2))), OCHRE),  # the ankh
             (_box(size, 3, x - 7, cy + step * 3.5 - 3, x + 7, cy + step * 3.5 + 4), LAPIS)]  # bread
    for mask, color in signs:
        paint.fill(image, mask, color, 0.9)


_DRESS = {"painted": _painted, "plain": _plain, "fluted": _fluted, "lacquer": _lacquer, "stripes": _stripes, "runes": _runes, "gems": _set_gems, "arms": _arms,
          "coil": _coil}
_DRESS_BEHIND = {"coil": _coil_behind}


# What stands on its top.

def _heart(image, style, x, top, palette):
    # A ruby cut as a heart on a gold cup of leaves, in a rose light.
    size = image.size
    cup = paint.polygon(size, [(x - 20, top - 14), (x + 20, top - 14), (x + 10, top - 4), (x - 10, top - 4)])
    _lit(image, cup, style.trim, 0.3, light=style.light)
    for side in (-1, 1):
        leaf = paint.polygon(size, [(x, top - 10), (x + side * 26, top - 24), (x + side * 14, top - 8)])
        paint.fill(image, leaf, paint.gradient(size, lighter(style.trim, 0.4), darker(style.trim, 0.3)))
    _glow(image, (x, top - 44), 56, style.glow, 0.75)
    paint.place(image, _facing(paint.fitted(gems.brilliant(350, heart=True), 64, 64), style), (x, top - 44))


def _gaslamp(image, style, x, top, palette):
    # A street's gas lamp: the lamplighter's crossbar under a lantern of four panes, wider at the top, its flame
    # lit, under a roof of cast iron and a pointed finial.
    size, iron = image.size, style.body
    bar = paint.stroke(size, 4, [(x - 26, top + 16), (x + 26, top + 16)])
    paint.fill(image, bar, paint.metal(size, iron))
    for end in (-26, 26):
        paint.fill(image, _oval(size, x + end, top + 16, 4, 4), paint.radial(size, lighter(style.trim, 0.4), style.trim))
    neck = _box(size, 2, x - 6, top - 16, x + 6, top)
    paint.fill(image, neck, paint.metal(size, iron))
    _glow(image, (x, top - 46), 70, style.glow, 0.7)
    glass = paint.polygon(size, [(x - 16, top - 16), (x + 16, top - 16), (x + 24, top - 72), (x - 24, top - 72)])
    paint.fill(image, glass, paint.radial(size, lighter(style.glow, 0.75), style.glow))
    _glow(image, (x, top - 38), 16, WHITE, 0.9)
    panes = paint.stroke(size, 2.5, [(x - 16, top - 16), (x + 16, top - 16), (x + 24, top - 72), (x - 24, top - 72), (x - 16, top - 16)],
                         [(x, top - 16), (x, top - 72)])
    paint.fill(image, panes, paint.metal(size, iron))
    roof = paint.polygon(size, [(x - 32, top - 72), (x + 32, top - 72), (x + 12, top - 88), (x - 12, top - 88)])
    paint.shadow(image, roof, 2, 2, 0.5)
    _lit(image, roof, iron, 0.3, light=style.light)
    paint.fill(image, paint.without(roof, paint.shifted(roof, 0, 2)), lighter(style.trim, 0.3), 0.7)
    spike = paint.polygon(size, [(x - 5, top - 88), (x + 5, top - 88), (x, top - 108)])
    paint.fill(image, spike, paint.metal(size, iron))
    paint.fill(image, _oval(size, x, top - 92, 5, 5), paint.radial(size, lighter(style.trim, 0.5), style.trim))


def _airfield(image, style, x, top, palette):
    # An airfield's beacon on its mast: a drum of glass turning in its steel housing, throwing its beam both ways,
    # a red obstruction lamp over it, and a windsock flying from an arm below.
    size, steel = image.size, (150, 158, 170)
    for sign in (-1, 1):
        beam = paint.polygon(size, [(x, top - 42), (x + sign * 150, top - 80), (x + sign * 150, top - 20)])
        paint.fill(image, paint.blurred(beam, 8), lighter(style.glow, 0.5), 0.22)
    paint.fill(image, _box(size, 2, x - 22, top - 22, x + 22, top - 8), paint.metal(size, steel))
    drum = _box(size, 6, x - 18, top - 58, x + 18, top - 22)
    paint.fill(image, drum, paint.gradient(size, lighter(style.glow, 0.7), style.glow, darker(style.glow, 0.25)))
    _glow(image, (x - 4, top - 40), 22, WHITE, 0.9)
    paint.fill(image, paint.stroke(size, 2, [(x - 6, top - 58), (x - 6, top - 22)], [(x + 8, top - 58), (x + 8, top - 22)]),
               darker(steel, 0.3), 0.8)
    cap = paint.polygon(size, [(x - 22, top - 58), (x + 22, top - 58), (x + 12, top - 70), (x - 12, top - 70)])
    _lit(image, cap, steel, 0.3, light=style.light)
    paint.fill(image, paint.stroke(size, 2, [(x, top - 70), (x, top - 84)]), darker(steel, 0.3))
    _glow(image, (x, top - 88), 20, (255, 60, 40), 0.9)
    paint.fill(image, _oval(size, x, top - 88, 5, 5), (255, 200, 180))
    # The windsock, on an arm from the mast, its bands of orange and white filling with the wind.
    arm_y = top + 40
    paint.fill(image, paint.stroke(size, 3, [(x, arm_y), (x + 20, arm_y - 6)]), darker(steel, 0.2))
    ring = (x + 22, arm_y - 6)
    bands, length = 5, 34
    for k in range(bands):
        t0, t1 = k / bands, (k + 1) / bands
        r0, r1 = 10 - 5 * t0, 10 - 5 * t1

        def at(t, r, sign):
            return ring[0] + length * t, ring[1] + 10 * t * t + sign * r

        band = paint.polygon(size, [at(t0, r0, -1), at(t1, r1, -1), at(t1, r1, 1), at(t0, r0, 1)])
        color = (246, 120, 40) if k % 2 == 0 else (246, 244, 236)
        paint.fill(image, band, paint.gradient(size, lighter(color, 0.2), darker(color, 0.2)))
    paint.fill(image, paint.stroke(size, 2.5, [(ring[0], ring[1] - 10), (ring[0], ring[1] + 10)]), darker(steel, 0.3))


def _wings(image, style, x, top, palette):
    # A Valkyrie's wings spread from a carved cap, feathers of silver, the runes' light on them.
    size = image.size
    cap = paint.polygon(size, [(x - 22, top - 8), (x + 22, top - 8), (x + 14, top - 26), (x - 14, top - 26)])
    paint.shadow(image, cap, 2, 2, 0.5)
    _lit(image, cap, style.body, 0.35, light=style.light)
    root = (x, top - 28)
    _glow(image, (x, top - 56), 60, style.glow, 0.5)
    for side in (-1, 1):
        # The arm rises out to the wrist, and the feathers hang from it, short at the root and long at the tip.
        wrist = (x + side * 20, top - 76)
        feathers = []
        for k in range(9):
            t = k / 8
            start = (root[0] + (wrist[0] - root[0]) * t, root[1] + (wrist[1] - root[1]) * t)
            feathers.append([start, paint.around(start, 12 + 20 * t, side * (160 - 64 * t))])
        arm = paint.stroke(size, 10, [root, wrist])
        wing = paint.ImageChops.lighter(paint.stroke(size, 12, *feathers), arm)
        paint.shadow(image, wing, 3, 3, 0.5)
        paint.fill(image, wing, paint.gradient(size, WHITE, style.trim, darker(style.trim, 0.2)))
        paint.fill(image, paint.stroke(size, 1.2, *[[f[0], f[1]] for f in feathers[1:]]), darker(style.trim, 0.4), 0.6)
        paint.fill(image, paint.stroke(size, 2, [root, wrist]), WHITE, 0.8)
    paint.fill(image, _oval(size, x, top - 28, 8, 8), paint.radial(size, lighter(style.glow, 0.7), style.glow))


def _diamond(image, style, x, top, palette):
    # A great diamond held in the prongs of a steel cup, seen from its side: its table, the facets of its crown and
    # its pavilion drawn down to the point, throwing its sparkle.
    size = image.size
    cup = paint.polygon(size, [(x - 24, top - 8), (x + 24, top - 8), (x + 16, top - 22), (x - 16, top - 22)])
    _lit(image, cup, style.trim, 0.3, light=style.light)
    cy, ice = top - 66, (214, 236, 255)
    _glow(image, (x, cy + 10), 62, style.glow, 0.7)
    girdle, table, point = cy, cy - 14, top - 24
    crown = [(x - 32, girdle), (x - 18, table), (x + 18, table), (x + 32, girdle)]
    stone = paint.polygon(size, crown + [(x, point)])
    paint.shadow(image, stone, 2, 3, 0.5)
    paint.fill(image, stone, paint.gradient(size, WHITE, ice, darker(ice, 0.3)))
    facets = [(paint.polygon(size, [(x - 32, girdle), (x - 10, girdle), (x, point)]), lighter(ice, 0.4), 0.8),
              (paint.polygon(size, [(x + 10, girdle), (x + 32, girdle), (x, point)]), darker(ice, 0.45), 0.8),
              (paint.polygon(size, [(x - 18, table), (x - 6, girdle), (x - 32, girdle)]), WHITE, 0.7),
              (paint.polygon(size, [(x + 18, table), (x + 32, girdle), (x + 6, girdle)]), darker(ice, 0.3), 0.7)]
    if style.light < 0:  # The lit facets face the light.
        facets = [(mask, other[1], other[2]) for (mask, _, _), other in zip(facets, (facets[1], facets[0], facets[3], facets[2]))]
    for mask, color, opacity in facets:
        paint.fill(image, mask, color, opacity)
    lines = [[(x - 18, table), (x - 6, girdle), (x + 6, girdle), (x + 18, table)], [(x - 32, girdle), (x + 32, girdle)],
             [(x - 10, girdle), (x, point), (x + 10, girdle)], [(x - 6, girdle), (x, table)], [(x + 6, girdle), (x, table)]]
    paint.fill(image, paint.stroke(size, 1.2, *lines), (120, 150, 190), 0.8)
    paint.fill(image, paint.stroke(size, 3, *[[(x + k, top - 22), (x + k * 1.15, top - 40)] for k in (-16, 16)]), lighter(style.trim, 0.3))
    for sx, sy, r in ((x - 26, cy - 26, 9), (x + 24, cy - 8, 7), (x + 8, cy - 34, 5)):
        paint.fill(image, paint.polygon(size, paint.star_points((sx, sy), r, r * 0.22, 4)), WHITE, 0.9)


def _koi(image, style, x, top, palette):
    # The pole's top bends over in a crook, and from it hangs a lantern of silk made as a koi, lit from within,
    # its tail flicked up, a red tassel under it.
    size = image.size
    crook = [(x, top + 2), (x, top - 70)] + [paint.around((x + 18, top - 70), 18, a) for a in range(-90, 91, 15)]
    paint.fill(image, paint.stroke(size, 7, crook), paint.gradient(size, lighter(style.body, 0.2), darker(style.body, 0.2)))
    paint.fill(image, paint.stroke(size, 2, [(px - 2 * style.light, py) for px, py in crook[:2]]), lighter(style.body, 0.5), 0.6)
    paint.fill(image, paint.stroke(size, 4, *[[(x - 7, y), (x + 7, y)] for y in (top - 20, top - 50)]), style.trim)
    hook, k = (x + 36, top - 70), 1.35  # Where it hangs, and how much bigger than a hand's span it is made.
    fx, fy = hook[0], hook[1] + 36 * k + 18
    paint.fill(image, paint.stroke(size, 1.5, [hook, (fx, fy - 24 * k)]), darker(style.trim, 0.3))
    _glow(image, (fx, fy), 60 * k, style.glow, 0.75)
    body = _oval(size, fx, fy, 16 * k, 26 * k)
    tail = paint.polygon(size, [(fx, fy + 20 * k), (fx - 14 * k, fy + 44 * k), (fx, fy + 36 * k), (fx + 14 * k, fy + 44 * k)])
    for side in (-1, 1):
        root = (fx + side * 14 * k, fy + 2 * k)
        fin = paint.polygon(size, [root, (root[0] + side * 12 * k, root[1] + 10 * k), (root[0], root[1] + 12 * k)])
        paint.fill(image, fin, (255, 170, 110), 0.9)
    paint.fill(image, tail, paint.gradient(size, (255, 190, 120), (240, 110, 50)))
    paint.fill(image, body, paint.radial(size, (255, 244, 220), (246, 226, 200)))
    for sx, sy, rx, ry in ((-4, -14, 9, 7), (6, 4, 8, 9), (-6, 14, 6, 5)):
        paint.fill(image, paint.both(body, _oval(size, fx + sx * k, fy + sy * k, rx * k, ry * k)), (238, 84, 40))
    # The silk's ribs, and its eyes.
    paint.fill(image, paint.stroke(size, 1, *[[(fx - 16 * k, fy + y * k), (fx + 16 * k, fy + y * k)] for y in range(-18, 21, 8)]),
               (200, 120, 80), 0.35)
    for side in (-1, 1):
        paint.fill(image, _oval(size, fx + side * 7 * k, fy - 18 * k, 2.5 * k, 2.5 * k), INK)
    paint.fill(image, paint.stroke(size, 3, [(fx, fy + 42 * k), (fx, fy + 62 * k)]), (204, 36, 40))
    paint.fill(image, _oval(size, fx, fy + 42 * k, 4, 4), GOLD)


def _horns(image, style, x, top, palette):
    # A drum of gold on the pillar, and over it an ox's great horns sweeping out and up, pale to their dark tips.
    size = image.size
    drum = _box(size, 6, x - 22, top - 30, x + 22, top - 6)
    paint.shadow(image, drum, 2, 2, 0.5)
    _lit(image, drum, style.trim, 0.3, light=style.light)
    paint.fill(image, paint.stroke(size, 1.5, *[[(x + k, top - 28), (x + k, top - 8)] for k in range(-18, 19, 6)]),
               darker(style.trim, 0.35), 0.6)
    _glow(image, (x, top - 52), 60, style.glow, 0.6)
    ivory = (242, 228, 196)
    for side in (-1, 1):
        outer = [(x + side * 12, top - 26)] + [(x + side * (12 + 34 * math.sin(t * math.pi / 2)), top - 26 - 58 * t * t)
                                                for t in (k / 10 for k in range(1, 11))]
        inner = [(x + side * (8 + 34 * math.sin(t * math.pi / 2) - 2 * (1 - t)), top - 44 - 40 * t * t + 4 * t)
                 for t in (k / 10 for k in range(10, -1, -1))]
        horn = paint.polygon(size, outer + inner)
        paint.shadow(image, horn, 2, 3, 0.5)
        paint.fill(image, horn, paint.gradient(size, (70, 50, 40), darker(ivory, 0.1), ivory))
        paint.fill(image, paint.without(horn, paint.shifted(horn, side * 2, 2)), WHITE, 0.5)
    boss = _oval(size, x, top - 38, 14, 10)
    paint.fill(image, boss, paint.radial(size, lighter(style.trim, 0.5), darker(style.trim, 0.3)))
    # A red knot with its tassel hung from the drum.
    paint.fill(image, paint.stroke(size, 3, [(x + 22, top - 16), (x + 30, top + 20)]), (204, 36, 40))
    paint.fill(image, paint.polygon(size, [(x + 28, top + 18), (x + 36, top + 18), (x + 38, top + 42), (x + 26, top + 42)]), (220, 44, 46))
    paint.fill(image, _oval(size, x + 31, top + 16, 5, 5), style.trim)


def _sash(image, style, x, top, palette):
    # The dummy's head, rounded, a red sash knotted round it, its ends blowing.
    size = image.size
    head = _box(size, style.half, x - style.half + 2, top - 34, x + style.half - 2, top + 10)
    paint.shadow(image, head, 3, 3, 0.5)
    _lit(image, head, lighter(style.body, 0.08), light=style.light)
    band = paint.both(head, _box(size, 0, 0, top - 16, size[0], top - 6))
    paint.fill(image, band, paint.gradient(size, (236, 60, 50), (170, 28, 30)))
    paint.fill(image, paint.stroke(size, 5, [(x + style.half - 4, top - 11), (x + style.half + 22, top - 20), (x + style.half + 38, top - 10)],
                                   [(x + style.half - 4, top - 11), (x + style.half + 18, top), (x + style.half + 30, top + 14)]),
               (214, 44, 40))


def _pearl(image, style, x, top, palette):
    # The flaming pearl that the dragon reaches for, on a gold cup, flames licking round it.
    size = image.size
    cup = paint.polygon(size, [(x - 16, top - 6), (x + 16, top - 6), (x + 22, top - 20), (x - 22, top - 20)])
    _lit(image, cup, style.trim, 0.3, light=style.light)
    cy = top - 44
    for k in range(7):
        angle = -90 + k * 30
        tip = paint.around((x, cy), 28, angle)
        flame = paint.polygon(size, [paint.around((x, cy), 16, angle - 28), tip, paint.around((x, cy), 16, angle + 28)])
        paint.fill(image, flame, paint.gradient(size, (255, 220, 90), (255, 120, 40)), 0.9)
    _glow(image, (x, cy), 50, style.glow, 0.8)
    pearl = _oval(size, x, cy, 17, 17)
    paint.fill(image, pearl, paint.radial(size, WHITE, (214, 206, 236)))
    paint.gloss(image, pearl, 0.6, 0.5)


def _sundisc(image, style, x, top, palette):
    # A papyrus capital flaring open from the shaft, its ribs gilt, and on its abacus the winged sun: a disc of red
    # gold between two wings spread level, their feathers in rows of gold, lapis and turquoise.
    size, half = image.size, style.half
    bell = paint.polygon(size, [(x - half, top + 2), (x - half - 16, top - 30), (x + half + 16, top - 30), (x + half, top + 2)])
    paint.shadow(image, bell, 2, 3, 0.5)
    _lit(image, bell, style.trim, 0.3, light=style.light)
    paint.fill(image, paint.both(bell, paint.stroke(size, 1.6, *[[(x + k * half * 0.3, top), (x + k * (half + 16) * 0.3 * 1.1, top - 30)]
                                                                 for k in range(-3, 4)])), darker(style.trim, 0.4), 0.7)
    paint.fill(image, paint.both(bell, _box(size, 0, 0, top - 30, size[0], top - 24)), LAPIS, 0.9)
    abacus = _box(size, 2, x - half - 2, top - 38, x + half + 2, top - 30)
    _lit(image, abacus, style.body, 0.3, light=style.light)
    cy = top - 60
    _glow(image, (x, cy), 62, style.glow, 0.65)
    for side in (-1, 1):
        for row, (color, reach, drop, width) in enumerate(((style.trim, 34, -4, 8), (LAPIS, 29, 4, 7), (TURQUOISE, 22, 11, 6))):
            feathers = [[(x + side * (14 + k * reach / 6), cy + drop + k * 0.6), (x + side * (14 + k * reach / 6 + 6), cy + drop + 6 + k * 0.8)]
                        for k in range(6)]
            span = paint.stroke(size, width, [(x + side * 14, cy + drop), (x + side * (14 + reach), cy + drop + 5)])
            wing = paint.ImageChops.lighter(span, paint.stroke(size, width * 0.8, *feathers))
            paint.shadow(image, wing, 1.5, 2, 0.4)
            _lit(image, wing, color, 0.25, light=style.light)
            paint.fill(image, paint.stroke(size, 1, *[[a, b] for a, b in feathers]), darker(color, 0.45), 0.6)
    disc = _oval(size, x, cy, 17, 17)
    paint.shadow(image, disc, 2, 3, 0.5)
    _lit(image, disc, (226, 96, 34), 0.35, light=style.light)
    paint.fill(image, paint.both(disc, paint.blurred(_oval(size, x - 5 * style.light, cy - 6, 8, 7), 4)), (255, 230, 150), 0.8)
    paint.gloss(image, disc, 0.4, 0.45)


_TOPS = {"sundisc": _sundisc, "heart": _heart, "gaslamp": _gaslamp, "airfield": _airfield, "wings": _wings, "diamond": _diamond, "koi": _koi,
         "horns": _horns, "sash": _sash, "pearl": _pearl}


def cap(image, kind, height, palette, look):
    """A small thing of the machine's world on a frame's post, about `height` points tall, sitting on its capital."""
    _CAPS[kind](image, image.width, height, palette, look)


def _seat(width, height, look):
    # Where the post's body begins under the top `height` points: a wooden or candy post's round knob at once, the
    # others' capital a little lower.
    return height + (0 if look.frame in ("wood", "candy") else width * 0.4)


def _apple(image, width, height, palette, look):
    # A red apple with its stalk and a leaf, sitting on the post's capital, which stands a little under its top.
    size, x = image.size, width / 2
    seat = _seat(width, height, look)
    cy = seat - 10.5
    apple = paint.ImageChops.lighter(_oval(size, x - 5.5, cy, 10, 11), _oval(size, x + 5.5, cy, 10, 11))
    paint.shadow(image, apple, 2, 2, 0.5)
    paint.fill(image, apple, paint.radial(size, (255, 126, 104), (166, 18, 30)))
    paint.fill(image, paint.both(apple, paint.stroke(size, 1.5, [(x, cy - 9), (x, cy - 4)])), (120, 10, 20), 0.6)
    paint.gloss(image, apple, 0.5, 0.45)
    paint.fill(image, paint.stroke(size, 2, [(x, cy - 8), (x + 2, cy - 17)]), (90, 60, 30))
    paint.fill(image, paint.polygon(size, [(x + 2, cy - 13), (x + 10, cy - 22), (x + 8, cy - 11)]), (70, 160, 60))
    paint.fill(image, paint.stroke(size, 0.8, [(x + 3, cy - 13), (x + 8, cy - 19)]), (40, 110, 40), 0.8)


def _hourglass(image, width, height, palette, look):
    # An hourglass in a bronze frame standing on the capital, its sand running.
    size, x = image.size, width / 2
    top = _seat(width, height, look) - height
    tone = paint.material_color(look.frame, palette.light)
    glass = paint.polygon(size, [(x - 9, top + 4), (x + 9, top + 4), (x + 1.5, top + height * 0.5), (x + 9, top + height - 4),
                                 (x - 9, top + height - 4), (x - 1.5, top + height * 0.5)])
    paint.fill(image, glass, (210, 236, 240), 0.55)
    paint.fill(image, paint.both(glass, _box(size, 0, 0, top + height * 0.3, width, top + height * 0.5)), (236, 196, 110))
    paint.fill(image, paint.both(glass, _box(size, 0, 0, top + height * 0.72, width, top + height)), (236, 196, 110))
    paint.fill(image, paint.stroke(size, 1, [(x, top + height * 0.5), (x, top + height * 0.76)]), (236, 196, 110))
    for y in (top + 1, top + height - 5):
        paint.fill(image, _box(size, 1.5, x - 13, y, x + 13, y + 4), paint.metal(size, tone))
    paint.fill(image, paint.stroke(size, 2, [(x - 11, top + 4), (x - 11, top + height - 4)], [(x + 11, top + 4), (x + 11, top + height - 4)]),
               paint.metal(size, tone))


def _spire(image, width, height, palette, look):
    # A gilt spire over a little dome on the capital, as an old city's roofs end.
    size, x = image.size, width / 2
    dome = _seat(width, height, look) - 9
    paint.fill(image, _oval(size, x, dome, 11, 9), paint.radial(size, lighter(GOLD, 0.5), darker(GOLD, 0.3)))
    spire = paint.polygon(size, [(x - 4, dome - height * 0.06), (x, dome - height * 0.86), (x + 4, dome - height * 0.06)])
    paint.fill(image, spire, paint.gradient(size, lighter(GOLD, 0.6), darker(GOLD, 0.25)))
    paint.fill(image, _oval(size, x, dome - height * 0.36, 3.5, 3.5), lighter(GOLD, 0.4))


def _stepped(image, width, height, palette, look):
    # A little stepped pyramid of the jungle's temples in jade on the capital, its shrine on top.
    size, x = image.size, width / 2
    seat, jade = _seat(width, height, look), (40, 170, 110)
    for k, half in enumerate((15, 11, 7)):
        y1 = seat - k * 7
        step = _box(size, 1, x - half, y1 - 7, x + half, y1)
        paint.fill(image, step, paint.gradient(size, lighter(jade, 0.35), darker(jade, 0.25)))
        paint.fill(image, paint.without(step, paint.shifted(step, 0, 1.5)), lighter(jade, 0.7), 0.8)
    paint.fill(image, _box(size, 1, x - 4, seat - 28, x + 4, seat - 21), (255, 196, 46))


def _fronds(image, width, height, palette, look):
    # A spray of the jungle's broad leaves springing from the capital.
    size, foot = image.size, (width / 2, _seat(width, height, look) - 2)
    for angle, reach, color in ((-55, 22, (46, 120, 40)), (55, 22, (46, 120, 40)), (-25, 27, (80, 160, 50)), (25, 27, (80, 160, 50)),
                                (0, 29, (110, 190, 60))):
        tip = paint.around(foot, reach, angle)
        leaf = paint.polygon(size, [foot, paint.around(foot, reach * 0.55, angle - 16), tip, paint.around(foot, reach * 0.55, angle + 16)])
        paint.fill(image, leaf, paint.gradient(size, lighter(color, 0.3), darker(color, 0.2)))
        paint.fill(image, paint.stroke(size, 1, [foot, tip]), darker(color, 0.4), 0.8)


def _shell(image, width, height, palette, look):
    # A pearl in an open scallop shell sitting on the post's capital: its upper valve stands behind the pearl as a
    # ribbed fan with a scalloped edge, its lower valve a cup in front that holds it, its ears at the hinge.
    size, x = image.size, width / 2
    seat = _seat(width, height, look)
    hinge, reach = (x, seat - 2), (width / 2 - 0.5, seat - 3)
    ribs = 9

    def rim(angle, swell=1.0):
        a = math.radians(angle)
        bump = 1 + 0.06 * abs(math.sin((angle + 80) / (160 / ribs) * math.pi))  # A scallop to each rib.
        return hinge[0] + reach[0] * swell * bump * math.sin(a), hinge[1] - reach[1] * swell * bump * math.cos(a)

    angles = [-80 + k * 160 / (ribs * 4) for k in range(ribs * 4 + 1)]
    shell = paint.polygon(size, [hinge] + [rim(a) for a in angles])
    paint.shadow(image, shell, 2, 2, 0.5)
    paint.fill(image, shell, paint.gradient(size, (255, 236, 226), (246, 182, 166), (214, 120, 116)))
    step = 160 / ribs
    for k in range(ribs):
        left = -80 + k * step
        groove = paint.polygon(size, [hinge, rim(left + step * 0.42, 0.98), rim(left + step * 0.58, 0.98)])
        paint.fill(image, paint.both(shell, groove), (186, 92, 96), 0.55)
        ridge = paint.stroke(size, 0.9, [hinge, rim(left + step * 0.2, 0.95)])
        paint.fill(image, paint.both(shell, ridge), WHITE, 0.45)
    paint.fill(image, paint.without(shell, paint.shifted(shell, 0, 1.2)), WHITE, 0.6)
    for side in (-1, 1):
        ear = paint.polygon(size, [(x + side * 3, seat), (x + side * 10, seat), (x + side * 8, seat - 6), (x + side * 3, seat - 6)])
        paint.fill(image, ear, paint.gradient(size, (250, 204, 190), (200, 116, 112)))
    pearl_y = seat - 12
    _glow(image, (x, pearl_y), 18, lighter(palette.light, 0.5), 0.7)
    pearl = _oval(size, x, pearl_y, 7.5, 7.5)
    paint.shadow(image, pearl, 1.5, 1.5, 0.45)
    paint.fill(image, pearl, paint.radial(size, WHITE, (214, 218, 236)))
    paint.gloss(image, pearl, 0.8, 0.45)
    cup = paint.both(_oval(size, x, seat - 6, 14, 6), _box(size, 0, 0, seat - 6, 0, 0))
    paint.shadow(image, cup, 1.5, 1.5, 0.4)
    paint.fill(image, cup, paint.gradient(size, (252, 214, 200), (214, 124, 118)))
    paint.fill(image, paint.both(cup, paint.stroke(size, 0.9, *[[(x + k * 3.2, seat - 6), (x + k * 2.4, seat - 1)] for k in range(-3, 4)])),
               (180, 90, 92), 0.6)


def _egg(image, width, height, palette, look):
    # A dinosaur's egg, speckled, in a nest of twigs on the capital.
    size, x = image.size, width / 2
    top = _seat(width, height, look) - height
    egg = _oval(size, x, top + height * 0.48, 9, 13)
    paint.shadow(image, egg, 2, 2, 0.5)
    paint.fill(image, egg, paint.radial(size, (250, 244, 214), (200, 186, 140)))
    for sx, sy, r in ((x - 3, 0.3, 2), (x + 4, 0.45, 2.5), (x - 4, 0.58, 1.8), (x + 2, 0.68, 1.5)):
        paint.fill(image, _oval(size, sx, top + height * sy, r, r), (120, 140, 60))
    nest = paint.stroke(size, 2, *[[(x - 15, top + height - 6 + k), (x + 15, top + height - 8 - k)] for k in (0, 3, 5)])
    paint.fill(image, nest, (140, 100, 60))


def _acorn(image, width, height, palette, look):
    # An acorn carved in the woods' wood, as the posts beside its frame carry: a glossy nut of chestnut rising to its
    # point out of a cup of darker oak chip-carved in scales, on a turned collar sitting on the capital.
    size, x = image.size, width / 2
    top = _seat(width, height, look) - height
    oak, chestnut = (92, 56, 30), (176, 100, 38)
    collar = _box(size, 1.5, x - 8, top + height - 4, x + 8, top + height)
    paint.fill(image, collar, paint.gradient(size, lighter(oak, 0.35), darker(oak, 0.3)))
    nut = paint.ImageChops.lighter(_oval(size, x, top + height * 0.44, 9, 12),
                                   paint.polygon(size, [(x - 6, top + height * 0.24), (x, top), (x + 6, top + height * 0.24)]))
    cup = _oval(size, x, top + height * 0.76, 12.5, 6.5)
    paint.shadow(image, paint.ImageChops.lighter(nut, cup), 2, 2, 0.6)
    paint.fill(image, nut, paint.radial(size, lighter(chestnut, 0.35), darker(chestnut, 0.45)))
    paint.fill(image, paint.both(nut, paint.stroke(size, 1, [(x - 4, top + height * 0.2), (x - 6, top + height * 0.55)])),
               darker(chestnut, 0.5), 0.5)  # The grain down its side.
    paint.gloss(image, nut, 0.35, 0.45)
    paint.fill(image, cup, paint.radial(size, oak, darker(oak, 0.45)))
    for row, y in enumerate((top + height * 0.7, top + height * 0.8)):
        for dx in range(-10 + 3 * row, 11, 6):
            paint.fill(image, paint.both(cup, _oval(size, x + dx, y, 2.4, 1.8)), lighter(oak, 0.2), 0.7)
            paint.fill(image, paint.both(cup, _oval(size, x + dx, y + 1.2, 1.6, 1)), darker(oak, 0.6), 0.9)
    paint.fill(image, paint.without(cup, paint.shifted(cup, 0, 1.5)), lighter(oak, 0.4), 0.5)


_CAPS = {"apple": _apple, "hourglass": _hourglass, "spire": _spire, "stepped": _stepped, "fronds": _fronds, "shell": _shell,
         "egg": _egg, "acorn": _acorn}
CAP_KINDS = tuple(_CAPS)
TOP_KINDS = tuple(_TOPS)
DRESS_KINDS = tuple(_DRESS)
