"""The pictures of the lobby that the stock art lacks: a machine's tile and the lobby's bars."""

import operator

from PIL import ImageEnhance

from content.kit import art, paint, scenes
from content.kit.colors import GOLD, INK, RED, WHITE, darker, lighter, mix
from content.reels.painters import figure


# Where the title plate starts, from the top, on a large and on a small tile.
LARGE_PLATE_TOP, SMALL_PLATE_TOP = 0.8, 0.76
# How far along the upper edge a small tile's jackpot sash reaches, and how far the lock's badge moves aside for it.
SASH_REACH, SASH_CLEARANCE = 84, 40
# How much lighter than its ground a hero must be, to stand out without a light behind it.
DARK_HERO_MARGIN = 40
DARK_HERO_LIT = 130  # The lightness to which the light behind it lifts a hero darker than that.


@art.painter(colors=256)
def tile_face(image, palette, glyphs, title, jackpot, look=None, scene=None, cased=False):
    """A machine's tile: its scene (or its theme's colours) behind its mascot in a burst of light, two of its
    symbols at the mascot's feet, and its title in its own face below, all in a frame of its material."""
    size = width, height = image.size
    tall = height > width * 1.2
    radius = 24
    material = look.frame if look else "gold"
    body = paint.rounded(size, radius, 4)
    paint.shadow(image, body, 4, 4, 0.6)
    if scene:
        paint.fill(image, body, scene.image())
    else:
        paint.fill(image, body, paint.gradient(size, palette.light, palette.mid, mix(palette.mid, palette.dark, 0.6),
                                               palette.dark))
    paint.fill(image, paint.both(body, paint.shifted(paint.falloff(size, 1.3), 0, -height * 0.12)), lighter(palette.light),
               0.3)
    # The key art: the mascot in a burst of light on a lit stage, two symbols behind its shoulders and two at its
    # feet, with a few coins before it.
    mascot_y = height * (0.4 if tall else 0.42)
    beams = art.rays(width * 1.4, width * 1.4, lighter(palette.accent, 0.3), 16).image()
    paint.place(image, beams, (width / 2, mascot_y), 0.32)
    mascot = min(width * 0.66, height * (0.46 if tall else 0.5))
    small = mascot * 0.42
    for glyph, x in zip(glyphs[3:5], (0.17, 0.83)):
        paint.place(image, paint.glyph(glyph, small * 0.8).rotate(14 if x < 0.5 else -14, paint.Image.BICUBIC),
                    (width * x, mascot_y - mascot * 0.28), 0.9)
    stage = paint.canvas(width, round(mascot * 0.5))
    paint.fill(stage, paint.falloff(stage.size, 1.3), lighter(palette.light, 0.4), 0.75)
    paint.place(image, stage, (width / 2, mascot_y + mascot * 0.46))
    hero = figure(glyphs[0], round(mascot * 0.9))
    if _lightness(hero) < _lightness(image.crop(_box_of((width / 2, mascot_y), mascot))) + DARK_HERO_MARGIN:
        # A hero about as dark as its ground would sink into it: a warm light stands behind it, and falls on it.
        halo = art.glow(mascot * 1.5, mascot * 1.5, lighter(palette.accent, 0.7), 1.2).image()
        paint.place(image, halo, (width / 2, mascot_y), 1.0)
        # A hero dark of itself is lit to a middle lightness; a light one keeps its colours.
        own = _lightness(hero)
        if own < DARK_HERO_LIT:
            hero = _lit(hero, DARK_HERO_LIT / max(own, 1))
    paint.place(image, hero, (width / 2, mascot_y))
    for glyph, x in zip(glyphs[1:3], (0.2, 0.8)):
        paint.place(image, paint.glyph(glyph, small), (width * x, mascot_y + mascot * 0.36))
    coin = paint.glyph("🪙", small * 0.44)
    for dx, dy in ((-0.1, 0.58), (0.1, 0.58), (0, 0.53)):
        paint.place(image, coin, (width / 2 + mascot * dx, mascot_y + mascot * dy))
    _twinkles(image, (0.12, 0.12), (0.86, 0.3), (0.3, 0.62 if tall else 0.66))

    plate = paint.rounded(size, 14, (12, height * (LARGE_PLATE_TOP if tall else SMALL_PLATE_TOP), 12, height * 0.04))
    paint.fill(image, plate, paint.gradient(size, darker(palette.dark, 0.2), darker(palette.dark, 0.6)), 0.8)
    paint.inner_shadow(image, plate, 3, 2)
    tone = paint.material_color(material, palette.light)
    color = tone if material in ("gold", "silver", "bronze", "ice", "jade") else lighter(palette.accent, 0.2)
    text, face = title if cased else title.upper(), look.face if look else "spartan"
    room, middle = (width - 36, height * (0.15 if tall else 0.18)), (width / 2, height * (0.885 if tall else 0.86))

    def lettering(line, size):
        return paint.title_lettering(line, size, face, color, darker(palette.dark, 0.6), lighter(tone, 0.55))

    words = lettering(text, height * (0.075 if tall else 0.12))
    if tall and " " in text and words.width > room[0] * 1.3:
        # Too long for one line at a size that reads: two lines, split where they come out most even.
        spaces = [index for index, character in enumerate(text) if character == " "]
        cut = min(spaces, key=lambda index: abs(len(text) - 2 * index))
        lines = [lettering(part, height * 0.06) for part in (text[:cut], text[cut + 1:])]
        words = paint.canvas(max(line.width for line in lines), sum(line.height for line in lines) * 0.86)
        for line, y in zip(lines, (words.height * 0.28, words.height * 0.72)):
            paint.place(words, line, (words.width / 2, y))
    paint.place(image, paint.fitted(words, *room) if words.width > room[0] or words.height > room[1] else words, middle)
    if jackpot and tall:
        # Between the mascot's feet and the title plate, and clear of both.
        ribbon = art.ribbon(width * 0.86, 54, RED).image()
        paint.place(image, ribbon, (width / 2, height * 0.72))
        paint.place(image, paint.lettering("JACKPOT", 30, GOLD, max_width=width * 0.5), (width / 2, height * 0.715))
    elif jackpot:
        # A small tile has no room above its plate: a sash across its upper right corner, clear of the lock's badge,
        # which stands to the left of it on such a tile (`SASH_CLEARANCE`).
        band = paint.canvas(width, 32)
        paint.fill(band, paint.rounded(band.size, 0), paint.metal(band.size, GOLD))
        paint.fill(band, paint.rounded(band.size, 0, (0, 3, 0, 3)), paint.gradient(band.size, lighter(RED, 0.15), darker(RED, 0.35)))
        paint.place(band, paint.lettering("JACKPOT", 20, GOLD, max_width=width * 0.3))
        sash = paint.canvas(*size)
        # Its middle runs 45 degrees across the corner, meeting the upper edge SASH_REACH points from the right.
        paint.place(sash, band.rotate(-45, paint.Image.BICUBIC, expand=True), (width - SASH_REACH / 2, SASH_REACH / 2))
        paint.shadow(image, paint.both(sash.getchannel("A"), body), 2, 3, 0.5)
        sash.putalpha(paint.both(sash.getchannel("A"), body))
        image.alpha_composite(sash)

    ring = paint.without(paint.rounded(size, radius, 4), paint.rounded(size, radius - 7, 11))
    paint.fill(image, ring, paint.material(size, material, palette.light))
    paint.fill(image, paint.without(paint.rounded(size, radius - 6, 10), paint.rounded(size, radius - 7, 11)), INK, 0.5)
    paint.gloss(image, paint.rounded(size, radius - 7, (11, 11, 11, height * 0.55)), 0.14)


def _lit(image, factor):
    """The image with its colours brightened by a factor, its transparency as it was."""
    rgba = image.convert("RGBA")
    colors = ImageEnhance.Brightness(rgba.convert("RGB")).enhance(factor)
    colors.putalpha(rgba.getchannel("A"))
    return colors


def _lightness(image):
    """The mean lightness of what an image shows, 0 to 255, weighted by how opaque it is."""
    rgba = image.convert("RGBA")
    alpha = rgba.getchannel("A")
    shown = sum(alpha.getdata())
    if not shown:
        return 0
    grey = rgba.convert("L")
    return sum(map(operator.mul, grey.getdata(), alpha.getdata())) / shown


def _box_of(centre, side):
    x, y = centre
    return tuple(round(value) for value in (x - side / 2, y - side / 2, x + side / 2, y + side / 2))


def _twinkles(image, *places):
    side = min(image.size) * 0.12
    for x, y in places:
        paint.place(image, art.sparkle(side, side).image(), (image.width * x, image.height * y), 0.85)


def machine_tile(machine, width, height, jackpot=None):
    """The tile picture of a catalogue machine, in its own look."""
    look = machine.look
    backdrop = scenes.scene(width, height, machine.palette, look.scene, machine.key)
    return tile_face(width, height, machine.palette, machine.tile_glyphs, machine.title,
                     machine.jackpot if jackpot is None else jackpot, look, backdrop, look.face == "script")


@art.painter
def veil(image, radius=22, opacity=0.6):
    """Darkens a tile while it is locked or downloading."""
    paint.fill(image, paint.rounded(image.size, radius, 8), INK, opacity)


@art.painter
def lobby_bar(image, palette, hangs):
    """A bar across the lobby, with a golden rail towards the tiles."""
    size = width, height = image.size
    whole = paint.rounded(size, 0)
    paint.fill(image, whole, paint.gradient(size, mix(palette.mid, palette.dark, 0.3), darker(palette.dark, 0.25)))
    paint.fill(image, paint.falloff((width, height * 3), 1.2).crop((0, height, width, 2 * height)), palette.light, 0.25)
    paint.gloss(image, whole, 0.14, 0.5)
    for thickness, color in ((7, darker(GOLD, 0.7)), (5, darker(GOLD, 0.25)), (2, lighter(GOLD, 0.6))):
        inset = (0, height - thickness, 0, 0) if hangs else (0, 0, 0, height - thickness)
        paint.fill(image, paint.rounded(size, 0, inset), color)


@art.painter
def sale_face(image, color, caption, sub):
    """The sale button: a ticket with its word, and a line under it."""
    size = width, height = image.size
    paint.fill(image, paint.rounded(size, height / 2), darker(color, 0.75))
    face = paint.rounded(size, height / 2 - 3, 3)
    paint.fill(image, face, paint.gradient(size, lighter(color, 0.35), color, darker(color, 0.25)))
    paint.gloss(image, paint.rounded(size, height / 2 - 6, (8, 5, 8, height * 0.45)), 0.5)
    paint.place(image, paint.lettering(caption, height * 0.48, WHITE, max_width=width - 30),
                (width / 2, height * (0.38 if sub else 0.52)))
    if sub:
        # A sale with a countdown: the code writes the time in the recess.
        recess = paint.rounded(size, height * 0.16, (width * 0.14, height * 0.62, width * 0.14, height * 0.08))
        paint.fill(image, recess, darker(color, 0.7), 0.85)
