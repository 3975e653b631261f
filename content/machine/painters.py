"""The pictures of the machine screen: its bars, its cabinet and its reels."""

from content.kit import art, paint
from content.kit.colors import CREAM, GOLD, INK, WHITE, darker, lighter, mix


@art.painter
def bar(image, palette, hangs):
    """A bar across the window, with a metal edge towards the reels: below if it `hangs`, else above."""
    size = width, height = image.size
    whole = paint.rounded(size, 0)
    shades = (mix(palette.mid, palette.dark, 0.25), mix(palette.mid, palette.dark, 0.7), darker(palette.dark, 0.3))
    paint.fill(image, whole, paint.gradient(size, *shades))
    paint.fill(image, paint.falloff((width, height * 3), 1.4).crop((0, height, width, 2 * height)), palette.light, 0.22)
    paint.gloss(image, whole, 0.12, 0.5)
    for thickness, color in ((6, darker(GOLD, 0.7)), (4, darker(GOLD, 0.25)), (2, lighter(GOLD, 0.55))):
        inset = (0, height - thickness, 0, 0) if hangs else (0, 0, 0, height - thickness)
        paint.fill(image, paint.rounded(size, 0, inset), color)


@art.painter
def reel(image, palette, material=None):
    """A reel's drum, lit across its middle: brighter in a frame of a bright material, and with wood, stone and neon
    showing faintly through it."""
    size = width, height = image.size
    bright = material in ("ice", "silver", "candy", "jade")
    edge, middle = darker(palette.dark, 0.45 if bright else 0.6), mix(palette.dark, palette.mid, 0.55 if bright else 0.3)
    shape = paint.rounded(size, 8)
    paint.fill(image, shape, paint.gradient(size, edge, mix(edge, middle, 0.75), middle, mix(edge, middle, 0.75), edge))
    if material in ("wood", "stone"):
        paint.fill(image, shape, paint.material(size, material), 0.14)
    elif material == "neon":
        grid = paint.polygon(size, *[[(x, 0), (x + 1.5, 0), (x + 1.5, height), (x, height)] for x in range(0, width, 24)],
                             *[[(0, y), (width, y), (width, y + 1.5), (0, y + 1.5)] for y in range(0, height, 24)])
        paint.fill(image, paint.both(shape, grid), palette.light, 0.12)
    light = paint.falloff((width * 2, height), 1.5).crop((width // 2, 0, width // 2 + width, height))
    paint.fill(image, paint.both(shape, light), palette.light, 0.12)
    paint.inner_shadow(image, shape, 6, 0, 0.7)


ROUND_TILES = ("rounded", "circle", "arch", "shield")  # Their machines' frames have round corners; the rest are cut.


def _outline(size, inset, radius, cut):
    """A frame's outline `inset` from the edge: rounded, or with its corners cut off."""
    if not cut:
        return paint.rounded(size, max(0, radius - inset), inset)
    width, height, corner = size[0] - inset, size[1] - inset, max(2, radius * 0.9 - inset * 0.4)
    return paint.polygon(size, [(inset + corner, inset), (width - corner, inset), (width, inset + corner),
                                (width, height - corner), (width - corner, height), (inset + corner, height),
                                (inset, height - corner), (inset, inset + corner)])


def _cut(look):
    return look.tile not in ROUND_TILES


@art.painter
def cabinet(image, palette, margin, look):
    """What stands behind the reels, and shows between them; its shadow fills the `margin`."""
    body = _outline(image.size, margin, 26 + margin, _cut(look))
    paint.shadow(image, body, margin / 2.6, margin / 4, 0.75)
    tone = paint.material_color(look.frame, palette.light)
    paint.fill(image, body, paint.gradient(image.size, darker(tone, 0.8), darker(tone, 0.3), darker(tone, 0.8)))


def _bulbs_around(size, inset, pitch):
    width, height = size
    corner = 2.2 * inset
    for length, place in ((width, lambda t: [(t, inset), (t, height - inset)]),
                          (height, lambda t: [(inset, t), (width - inset, t)])):
        count = max(1, round((length - 2 * corner) / pitch))
        for index in range(count + 1):
            yield from place(corner + (length - 2 * corner) * index / count)


def _ornament(kind, side, palette, tone):
    """One of the things that run round a frame, `side` points wide."""
    piece = paint.canvas(side, side)
    middle = (side / 2, side / 2)
    if kind == "bulbs":
        paint.fill(piece, paint.falloff(piece.size, 1.1), lighter(palette.accent, 0.2))
        paint.fill(piece, paint.ellipse(piece.size, side * 0.34), CREAM)
    elif kind == "gems":
        gem = paint.polygon(piece.size, [(side / 2, side * 0.14), (side * 0.86, side / 2), (side / 2, side * 0.86),
                                         (side * 0.14, side / 2)])
        paint.fill(piece, paint.blurred(gem, side / 10), INK, 0.5)
        paint.fill(piece, gem, paint.gradient(piece.size, lighter(palette.light, 0.5), palette.light, darker(palette.mid, 0.2)))
        paint.fill(piece, paint.polygon(piece.size, [(side / 2, side * 0.2), (side * 0.76, side / 2), (side / 2, side / 2)]),
                   WHITE, 0.45)
    elif kind == "rivets":
        dome = paint.ellipse(piece.size, side * 0.3)
        paint.fill(piece, paint.shifted(dome, 0, 1), INK, 0.6)
        paint.fill(piece, dome, paint.radial(piece.size, lighter(tone, 0.8), darker(tone, 0.3)))
    elif kind == "stars":
        paint.fill(piece, paint.falloff(piece.size, 2.2), lighter(tone, 0.5), 0.8)
        paint.fill(piece, paint.polygon(piece.size, paint.star_points(middle, side * 0.42, side * 0.12, 4)), lighter(tone, 0.8))
    return piece


def _corner(kind, side, palette, look, tone):
    """The medallion at each of a frame's corners."""
    piece = paint.canvas(side, side)
    disc = paint.ellipse(piece.size, 1)
    paint.shadow(piece, disc, 2, 2, 0.6)
    paint.fill(piece, disc, paint.material(piece.size, look.frame, palette.light))
    face = paint.ellipse(piece.size, side * 0.2)
    jewel = palette.accent if kind == "stars" else palette.light
    paint.fill(piece, face, paint.radial(piece.size, lighter(jewel, 0.6), darker(jewel, 0.35)))
    paint.gloss(piece, face, 0.5)
    if kind == "stars":
        paint.fill(piece, paint.polygon(piece.size, paint.star_points((side / 2, side / 2), side * 0.3, side * 0.13)), WHITE, 0.85)
    return piece


@art.painter
def post(image, palette, look):
    """A post that stands at each side of the reel frame, in the frame's material: a column of metal or stone with
    its capital and base, a wooden post with a knob, a striped cane, an icy pillar or a lit tube."""
    size = width, height = image.size
    tone = paint.material_color(look.frame, palette.light)
    shaft = paint.rounded(size, width * 0.3, (width * 0.2, width * 0.9, width * 0.2, width * 0.9))
    paint.shadow(image, shaft, 3, 3, 0.6)
    if look.frame == "neon":
        paint.fill(image, shaft, darker(INK, 0.2))
        tube = paint.rounded(size, width * 0.1, (width * 0.42, width, width * 0.42, width))
        paint.fill(image, paint.blurred(tube, width / 5).point(lambda value: min(255, value * 3)), tone)
        paint.fill(image, tube, lighter(tone, 0.7))
    else:
        # Lit from the left: the material, then a shade across it.
        side = paint.Image.linear_gradient("L").rotate(90).resize(size)
        paint.fill(image, shaft, paint.material(size, look.frame, palette.light))
        paint.fill(image, paint.both(shaft, side), INK, 0.45)
        if look.frame in ("gold", "silver", "bronze", "stone", "jade"):
            flutes = [[(x, width * 1.2), (x, height - width * 1.2)] for x in (width * 0.38, width * 0.5, width * 0.62)]
            paint.fill(image, paint.both(shaft, paint.stroke(size, 1.5, *flutes)), INK, 0.3)
    for top in (True, False):
        if look.frame in ("wood", "candy"):
            knob = paint.ellipse(size, (width * 0.1, 0 if top else height - width * 0.8, width * 0.1,
                                        height - width * 0.8 if top else 0))
            paint.fill(image, knob, paint.radial(size, lighter(tone, 0.5), darker(tone, 0.3)) if top else darker(tone, 0.3))
        else:
            cap = paint.rounded(size, 3, (0, width * 0.4 if top else height - width, 0, height - width if top else width * 0.4))
            paint.fill(image, cap, paint.material(size, look.frame, palette.light) if look.frame != "neon" else darker(tone, 0.6))
            paint.fill(image, paint.without(cap, paint.shifted(cap, 0, 2)), WHITE, 0.4)
    if look.ornament == "gems":
        paint.place(image, _ornament("gems", round(width * 0.9), palette, tone), (width / 2, height / 2))


@art.painter
def reel_frame(image, palette, rim, look):
    """The hollow frame around the reels, in its machine's material, with its ornaments between two rails and a
    medallion at each corner. Neon is a dark tube that shines along its rails."""
    size, cut, radius = image.size, _cut(look), 30
    tone = paint.material_color(look.frame, palette.light)

    def ring(outer, inner):
        return paint.without(_outline(size, outer, radius, cut), _outline(size, inner, radius, cut))

    paint.fill(image, ring(0, rim + 1), darker(tone, 0.8))
    paint.fill(image, ring(1, rim), paint.material(size, look.frame, palette.light))
    if look.frame == "neon":
        for inset in (3, rim - 2):
            line = ring(inset, inset + 2)
            paint.fill(image, paint.blurred(line, 3).point(lambda value: min(255, value * 3)), tone)
            paint.fill(image, line, lighter(tone, 0.7))
    elif look.ornament == "bulbs":
        paint.fill(image, ring(5, rim - 4), paint.gradient(size, darker(palette.mid, 0.35), darker(palette.dark, 0.1)))
    else:
        for inset, color, opacity in ((4, lighter(tone, 0.6), 0.7), (rim - 5, darker(tone, 0.6), 0.7)):
            paint.fill(image, ring(inset, inset + 1.5), color, opacity)
    pitch = {"bulbs": 42, "gems": 58, "rivets": 40, "stars": 52}.get(look.ornament)
    if pitch:
        piece = _ornament(look.ornament, rim, palette, tone)
        for x, y in _bulbs_around(size, rim / 2, pitch):
            image.alpha_composite(piece, (round(x - rim / 2), round(y - rim / 2)))
    medallion = _corner(look.ornament, round(rim * 1.7), palette, look, tone)
    for x, y in ((rim / 2, rim / 2), (size[0] - rim / 2, rim / 2), (rim / 2, size[1] - rim / 2),
                 (size[0] - rim / 2, size[1] - rim / 2)):
        paint.place(image, medallion, (x + (4 if x < size[0] / 2 else -4), y + (4 if y < size[1] / 2 else -4)))


def _legible(color):
    """Lightened until it stands out on a dark plate as gold does."""
    brightness = 0.3 * color[0] + 0.59 * color[1] + 0.11 * color[2]
    return lighter(color, max(0.0, (195 - brightness) / (256 - brightness)))


@art.painter
def reel_cap(image, palette):
    """Fills the frame above and below a reel that is shorter than the rest."""
    size = width, height = image.size
    plate = paint.rounded(size, 8, 1)
    paint.fill(image, plate, paint.gradient(size, palette.mid, mix(palette.mid, palette.dark, 0.6)))
    paint.fill(image, paint.without(paint.rounded(size, 6, 6), paint.rounded(size, 5, 8)), palette.accent, 0.7)
    paint.gloss(image, plate, 0.16)
    side = round(min(width, height) * 0.45)
    paint.place(image, art.star(side, side, palette.accent).image())


@art.painter
def marquee(image, palette, title, mascot, look):
    """The machine's logo: its title set in its face on a plate of its material, and its mascot standing in front
    of the plate's left end."""
    size = width, height = image.size
    cut = _cut(look)
    tone = paint.material_color(look.frame, palette.light)
    plate_height = height * 0.76
    inset = (height * 0.42, (height - plate_height) / 2 + 2, height * 0.12, (height - plate_height) / 2)
    if cut:
        middle, top, bottom = height / 2, inset[1], height - inset[3]
        tip = plate_height * 0.45

        def plate_at(grow):
            return paint.polygon(size, [(inset[0] + tip - grow, top - grow), (width - inset[2] - tip + grow, top - grow),
                                        (width - inset[2] + grow, middle), (width - inset[2] - tip + grow, bottom + grow),
                                        (inset[0] + tip - grow, bottom + grow), (inset[0] - grow, middle)])
        plate, face = plate_at(0), plate_at(-4)
    else:
        plate = paint.rounded(size, height, inset)
        face = paint.rounded(size, height, tuple(side + 4 for side in inset))
    paint.shadow(image, plate, 3, 4, 0.6)
    paint.fill(image, plate, paint.material(size, look.frame, palette.light))
    paint.fill(image, face, paint.gradient(size, mix(palette.mid, palette.light, 0.25), palette.mid, palette.dark))
    paint.fill(image, paint.both(face, paint.shifted(paint.falloff((width, height * 2), 1.5), 0, -height * 0.6)),
               palette.light, 0.35)
    paint.inner_shadow(image, face, 3, 1, 0.5)
    paint.gloss(image, face, 0.22)
    color = tone if look.frame in ("gold", "silver", "bronze", "ice", "jade") else lighter(palette.accent, 0.2)
    name = paint.title_lettering(title, height * 0.5, look.face, color, darker(palette.dark, 0.6), lighter(tone, 0.55),
                                 0.22)
    room = width - height * 1.6
    paint.place(image, paint.fitted(name, room, height) if name.width > room else name, (height * 1.1 + room / 2, height / 2))
    picture = paint.glyph(mascot, round(height * 1.02)).rotate(8, paint.Image.BICUBIC, expand=True)
    paint.place(image, picture, (height * 0.5, height / 2))
    # Glints on the plate's rim.
    glint = art.sparkle(height * 0.42, height * 0.42).image()
    for x, y in ((width - height * 0.5, inset[1] + 2), (height * 1.3, height - inset[3] - 2)):
        paint.place(image, glint, (x, y))


@art.painter
def spin_button(image, color):
    """A large pill in a metal ring."""
    size = width, height = image.size
    paint.fill(image, paint.rounded(size, height / 2), darker(GOLD, 0.75))
    paint.fill(image, paint.rounded(size, height / 2, 1), paint.metal(size, GOLD))
    paint.place(image, art.button(width - 10, height - 10, color).image())


@art.painter
def column_fill(image, color):
    """The filling of an upright meter."""
    shape = paint.rounded(image.size, image.width / 2)
    paint.fill(image, shape, paint.gradient(image.size, lighter(color, 0.55), color, darker(color, 0.3)))
    paint.fill(image, paint.rounded(image.size, 3, (4, 8, image.width * 0.62, 8)), WHITE, 0.35)
