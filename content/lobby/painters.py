"""The pictures of the lobby that the stock art lacks: a machine's tile and the lobby's bars."""

import math
import operator
import random

from PIL import Image, ImageChops, ImageEnhance, ImageFilter

from content.kit import art, paint, scenes, titles
from content.kit.colors import GOLD, INK, RED, WHITE, contrast, darker, lighter, mix


# Where the title plate starts, from the top, on a large and on a small tile.
LARGE_PLATE_TOP, SMALL_PLATE_TOP = 0.8, 0.76
# The share of a locked or downloading tile's veil that lies over its title plate, and over how many points above the
# plate it eases down to that share.
TITLE_VEIL, VEIL_EASE = 0.3, 16
# The frames whose material colours their title.
METAL_TITLES = ("gold", "silver", "bronze", "ice", "jade")
# How far apart a title in its accent reads from its plate at the least: a lit accent reads 7 or more on nearly every
# tile, and 5 where a red one stands on a dark green plate.
TITLE_CONTRAST = 7
# Where the title's middle stands on it, from the top.
LARGE_TITLE_AT, SMALL_TITLE_AT = 0.885, 0.86
# How far along the upper edge a small tile's jackpot sash reaches, and how far the lock's badge moves aside for it.
SASH_REACH, SASH_CLEARANCE = 98, 50
# Where the ground of a tile's scene lies, from the top, on a tall and on a wide tile, and how much of the upper edge
# a tile keeps clear of faces for its badges when its caller does not say.
TALL_GROUND, WIDE_GROUND = 0.665, 0.74
TALL_CLEAR, WIDE_CLEAR = 0.135, 0.235
BACKDROP_BLUR = 1.4
SOLID = 160  # The opacity from which a picture's pixel is part of its outline.
FRAME_INSIDE = 14  # The frame's inner edge, from the tile's.
# The lightness to which a hero darker than that is lifted, by a gamma no stronger than the second.
DARK_HERO_LIT, STRONGEST_LIFT = 120, 0.72


@art.painter(colors=256)
def tile_face(image, palette, glyphs, title, jackpot, look=None, scene=None, cased=False, clear_top=None,
              ground=None):
    """A machine's tile: the key art of its machine, one picture in depth (its backdrop softened behind the horizon,
    the hero standing large in a light of its own, one of its symbols on the ground behind the hero's shoulder, the near
    ground rising before the hero's foot and two symbols lying on it, all in the hero's light and each casting its
    shadow), and its title in its own face below, all in a frame of its material.
    `clear_top` points along the upper edge hold no face: the badges of the lock and the download stand there.
    `ground`, a share of the height, raises the horizon where words stand over the tile's foot."""
    size = width, height = image.size
    tall = height > width * 1.2
    radius = 24
    material = look.frame if look else "gold"
    body = paint.rounded(size, radius, 4)
    paint.shadow(image, body, 4, 4, 0.6)
    near = scene.image() if scene else None
    if scene:
        # Out of focus behind the hero, as a camera on the hero would see it.
        paint.fill(image, body, near.filter(ImageFilter.GaussianBlur(BACKDROP_BLUR)))
    else:
        paint.fill(image, body, paint.gradient(size, palette.light, palette.mid, mix(palette.mid, palette.dark, 0.6),
                                               palette.dark))
    ground = height * (ground or (TALL_GROUND if tall else WIDE_GROUND))
    top = clear_top if clear_top is not None else height * (TALL_CLEAR if tall else WIDE_CLEAR)
    # The air thickens towards the horizon, and the corners fall into shade, so the middle comes forward.
    haze = paint.canvas(width, height * 0.5)
    paint.fill(haze, paint.falloff(haze.size, 1.6), lighter(mix(palette.light, palette.accent, 0.3), 0.3), 0.45)
    layer = paint.canvas(*size)
    paint.place(layer, haze, (width / 2, ground - height * 0.08))
    image.alpha_composite(_within(layer, body))
    paint.fill(image, paint.both(body, ImageChops.invert(paint.falloff(size, 0.9))), INK, 0.35)

    hero = _hero(glyphs[0], width * (0.8 if tall else 0.56), ground - top, palette)
    box = hero.getchannel("A").getbbox()
    # The hero stands on the ground, a little way into it; never over the badges.
    centre_x = width / 2
    centre_y = max(top - box[1] + hero.height / 2, ground + (box[3] - box[1]) * 0.05 - box[3] + hero.height / 2)
    head_y = centre_y - hero.height / 2 + box[1] + (box[3] - box[1]) * 0.3
    beams = art.rays(width * 1.5, width * 1.5, lighter(palette.accent, 0.3), 16).image()
    # Within the frame: beyond its rounded corners they would pale the picture's whole box on any backdrop.
    light = paint.canvas(*size)
    paint.place(light, beams, (centre_x, head_y), 0.3)
    image.alpha_composite(_within(light, body))
    side = box[3] - box[1]
    # Farther off, on the ground behind the hero's shoulder: smaller, softer and in the air's colour.
    behind = _symbol(glyphs[3], min(side * 0.44, width * (0.3 if tall else 0.22)), -6, palette, 1, far=True)
    far_foot = ground - side * (0.18 if tall else 0.14)
    _grounded(image, behind.width * 0.6, width * 0.8, far_foot, side * 0.25, 0.35)
    _stand(image, behind, 0.8, far_foot)
    paint.place(image, _backlit(hero, lighter(palette.accent, 0.55)), (centre_x, centre_y), 0.6)
    paint.place(image, hero, (centre_x, centre_y))
    # The ground rises before the hero and hides where its picture ends: it stands in the scene, not on the tile.
    _foreground(image, ground, palette, body, near)
    # Before the hero, lying on that ground and leaning on its feet, two of its symbols in the light that falls on it.
    foot = ground + (height * 0.06 if tall else side * 0.09)
    for glyph, x, share, turn, toward in ((glyphs[1], 0.22, 0.36, 14, 1), (glyphs[2], 0.79, 0.31, -10, -1)):
        front = _symbol(glyph, min(side * 0.5, width * share * (1 if tall else 0.8)), turn, palette, toward)
        _grounded(image, front.width * 0.8, width * x, foot, side * 0.4, 0.6)
        _stand(image, front, x, foot)
    dust = paint.canvas(*size)
    _motes(dust, palette, title, (centre_x, head_y), width * 0.42)
    image.alpha_composite(_within(dust, body))

    plate = paint.rounded(size, 14, (12, plate_top(size), 12, height * 0.04))
    paint.fill(image, plate, paint.gradient(size, darker(palette.dark, 0.2), darker(palette.dark, 0.6)), 0.8)
    paint.inner_shadow(image, plate, 3, 2)
    color = title_color(palette, material)
    text, face = title if cased else title.upper(), look.face if look else "spartan"
    room = (width - 36, height * (0.15 if tall else 0.18))
    middle = (width / 2, height * (LARGE_TITLE_AT if tall else SMALL_TITLE_AT))

    def lettering(line, size):
        return titles.lettered(line, size, face, color)

    words = lettering(text, height * (0.075 if tall else 0.12))
    if tall and " " in text and words.width > room[0] * 1.3:
        # Too long for one line at a size that reads: two lines, split where they come out most even.
        spaces = [index for index, character in enumerate(text) if character == " "]
        cut = min(spaces, key=lambda index: abs(len(text) - 2 * index))
        lines = [lettering(part, height * 0.06) for part in (text[:cut], text[cut + 1:])]
        words = paint.canvas(max(line.width for line in lines), sum(line.height for line in lines) * 0.98)
        for line, y in zip(lines, (lines[0].height / 2, words.height - lines[1].height / 2)):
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
        band = paint.canvas(width, 28)
        paint.fill(band, paint.rounded(band.size, 0), paint.metal(band.size, GOLD))
        paint.fill(band, paint.rounded(band.size, 0, (0, 3, 0, 3)), paint.gradient(band.size, lighter(RED, 0.15), darker(RED, 0.35)))
        paint.place(band, paint.lettering("JACKPOT", 18, GOLD, max_width=width * 0.3))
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


def _within(layer, mask):
    """A layer of the tile's size, clear outside a mask."""
    layer.putalpha(paint.both(layer.getchannel("A"), mask))
    return layer


def _in_light(picture, toward, palette, far=False):
    """A picture in the scene's light, which falls from the hero's beams above it: the edge towards that light
    (`toward` -1 on its left, 1 on its right, 0 above) lit in the light's colour, its foot in the ground's shade and
    its colours drawn a little towards the air's, so that it takes the scene's light as its own."""
    picture = picture.copy()
    body = picture.getchannel("A")
    box = body.getbbox()
    if not box:
        return picture
    top, bottom = box[1], box[3]
    paint.fill(picture, body, mix(palette.mid, palette.light, 0.5), 0.1)
    # Darker towards its foot, where less of the sky reaches it.
    shade = paint.canvas(*picture.size).getchannel("A")
    reach = max(1, round((bottom - top) * 0.5))
    shade.paste(Image.linear_gradient("L").resize((picture.width, reach)), (0, bottom - reach))
    paint.fill(picture, paint.both(body, shade), mix(INK, palette.dark, 0.5), 0.4)
    edge = max(2, round((bottom - top) / 36))
    if toward:
        rim = paint.without(body, paint.shifted(body, -toward * edge, edge * 0.6))
    else:
        rim = paint.without(body, paint.shifted(body, 0, edge))
    paint.fill(picture, paint.blurred(rim, edge * 0.4), lighter(mix(palette.light, palette.accent, 0.4), 0.6),
               0.45 if far else 0.75)
    return picture


def _foreground(image, ground, palette, body, near=None):
    """The near ground: a rise across the tile's foot in the scene's own ground, in focus as the hero is, lit along
    its crest by the hero's light and falling into shade towards the title plate."""
    width, height = image.size
    size = image.size
    crest = ground - height * 0.012
    rise = paint.blurred(paint.ellipse(size, (-width * 0.35, crest, -width * 0.35, -(height - crest) * 0.6)), 1.2)
    rise = paint.both(rise, body)
    if near is not None:
        # The scene's ground as it lies below the horizon, brought near: the lower band of its picture.
        band = near.crop((0, round(height * 0.62), width, height)).resize(size, Image.BICUBIC)
        paint.fill(image, rise, band)
        paint.fill(image, rise, paint.gradient(size, mix(palette.mid, palette.dark, 0.4), darker(palette.dark, 0.1),
                                               darker(palette.dark, 0.55)), 0.45)
    else:
        paint.fill(image, rise, paint.gradient(size, mix(palette.mid, palette.dark, 0.35), darker(palette.dark, 0.1),
                                               darker(palette.dark, 0.5)), 0.92)
    lit = paint.without(rise, paint.shifted(rise, 0, height * 0.012))
    paint.fill(image, paint.both(paint.blurred(lit, 2), paint.falloff(size, 1.6)), lighter(palette.light, 0.4), 0.7)
    # Where the light falls on it, before the hero's feet.
    pool = paint.canvas(width * 1.1, height * 0.12)
    paint.fill(pool, paint.falloff(pool.size, 1.3), lighter(palette.light, 0.35), 0.6)
    paint.place(image, pool, (width / 2, crest + height * 0.045))


def _motes(image, palette, seed, centre, spread):
    """Dust in the hero's light: a few soft specks about it, placed by the title, so that no two tiles share them."""
    chance = random.Random(seed)
    for _ in range(7):
        angle, distance = chance.uniform(0, 2 * math.pi), chance.uniform(0.35, 1) * spread
        side = chance.uniform(0.018, 0.04) * image.width
        speck = art.glow(side * 2, side * 2, lighter(palette.light, 0.6)).image()
        at = (centre[0] + math.cos(angle) * distance, centre[1] + math.sin(angle) * distance * 0.8)
        paint.place(image, speck, at, chance.uniform(0.35, 0.8))


def _hero(glyph, width, height, palette):
    """The hero as large as fits the room, its own colours kept, in the scene's light. One darker than the middle is
    lifted in its darks and middles, its lights and colours kept, so that it reads on the tile without being washed
    out."""
    side = round(min(width, height))
    for _ in range(2):
        hero = _picture(glyph, side)
        box = hero.getchannel("A").getbbox()
        scale = min(width / (box[2] - box[0]), height / (box[3] - box[1]))
        if scale >= 0.98:
            break
        side = round(side * scale)
    own = _lightness(hero)
    if own < DARK_HERO_LIT:
        hero = _lifted(hero, max(STRONGEST_LIFT, math.log(DARK_HERO_LIT / 255) / math.log(max(own, 1) / 255)))
    return _in_light(hero, 0, palette)


def _picture(glyph, side):
    """A glyph's picture as large as a square of `side`, with room about it for the light on its edges, and no outline:
    a scene's things stand in its light, not cut out of it."""
    image = paint.canvas(side + side // 12, side + side // 12)
    paint.place(image, paint.glyph(glyph, side, drop_shadow=False))
    return image


def _lifted(image, gamma):
    """The image under a gamma below one: its darks and middles raised, its whites and blacks where they were."""
    table = [round(255 * (level / 255) ** gamma) for level in range(256)]
    rgba = image.convert("RGBA")
    colors = ImageEnhance.Color(rgba.convert("RGB").point(table * 3)).enhance(1.1)
    colors.putalpha(rgba.getchannel("A"))
    return colors


def _backlit(picture, color):
    """A light behind a picture's outline, so that it stands out of any ground."""
    reach = round(picture.height / 10)
    outline = paint.canvas(picture.width + 2 * reach, picture.height + 2 * reach).getchannel("A")
    # Only what is solid of it: a mist or a glow fading to its square's edges would light the square.
    solid = picture.getchannel("A").point(lambda level: 255 if level > SOLID else 0)
    outline.paste(solid.filter(ImageFilter.MaxFilter(5)), (reach, reach))
    glow = paint.canvas(*outline.size)
    paint.fill(glow, paint.blurred(outline, reach / 3), color, 0.75)
    return glow


def _symbol(glyph, side, turn, palette, toward, far=False):
    """One of the machine's symbols standing in the scene at an angle, lit from the hero's side; one far off is
    softened and takes the air's colour."""
    picture = _in_light(_picture(glyph, round(side)), toward, palette, far).rotate(turn, Image.BICUBIC, expand=True)
    if far:
        air = paint.canvas(*picture.size)
        paint.fill(air, picture.getchannel("A"), mix(palette.mid, palette.light, 0.5), 0.35)
        picture.alpha_composite(air)
        picture = picture.filter(ImageFilter.GaussianBlur(0.9))
    return picture


def _stand(image, picture, x, foot):
    """Lays a picture with the foot of what it shows on a height, centred on a share of the tile's width but never
    past the frame's inner edge."""
    box = picture.getchannel("A").getbbox() or (0, 0, *picture.size)
    shown = box[2] - box[0]
    middle = min(max(image.width * x, FRAME_INSIDE + shown / 2), image.width - FRAME_INSIDE - shown / 2)
    paint.place(image, picture,
                (middle - (box[0] + box[2]) / 2 + picture.width / 2, foot - box[3] + picture.height / 2))


def _grounded(image, width, x, y, depth, opacity=0.5):
    """The soft shadow that a thing standing at (x, y) casts on the ground."""
    shade = paint.canvas(width * 1.2, max(6, depth * 0.16))
    paint.fill(shade, paint.blurred(paint.ellipse(shade.size, (shade.width * 0.1, shade.height * 0.2) * 2),
                                    shade.height * 0.2), INK, opacity)
    paint.place(image, shade, (x, y))


def _lightness(image):
    """The mean lightness of what an image shows, 0 to 255, weighted by how opaque it is."""
    rgba = image.convert("RGBA")
    alpha = rgba.getchannel("A")
    shown = sum(alpha.getdata())
    if not shown:
        return 0
    grey = rgba.convert("L")
    return sum(map(operator.mul, grey.getdata(), alpha.getdata())) / shown


def title_color(palette, material):
    """The colour of a tile's title: its frame's metal, or else its accent lit a little, and lit further where it
    would read too close to its plate, as a red accent does on a dark green one."""
    if material in METAL_TITLES:
        return paint.material_color(material, palette.light)
    plate = title_plate_color(palette)
    color = lighter(palette.accent, 0.2)
    while contrast(color, plate) < TITLE_CONTRAST:
        lit = lighter(color, 0.1)
        if lit == color:
            break  # as light as it goes: on a plate this pale nothing reads further
        color = lit
    return color


def title_plate_color(palette):
    """The middle of a tile's title plate, whose gradient runs from a little to well below the palette's dark."""
    return darker(palette.dark, 0.4)


def plate_top(size):
    """Where a tile's title plate starts, from the top."""
    return size[1] * (LARGE_PLATE_TOP if size[1] > size[0] * 1.2 else SMALL_PLATE_TOP)


def machine_tile(machine, width, height, jackpot=None, clear_top=None):
    """The tile picture of a catalogue machine, in its own look."""
    look = machine.look
    backdrop = scenes.scene(width, height, machine.palette, look.scene, machine.key, dress=machine.scenery)
    return tile_face(width, height, machine.palette, machine.tile_glyphs, machine.title,
                     machine.jackpot if jackpot is None else jackpot, look, backdrop, look.face == "script", clear_top)


@art.painter
def veil(image, radius=22, opacity=0.6):
    """Darkens a tile while it is locked or downloading: its picture, and its title's plate only a little
    (`TITLE_VEIL`), so that a title of any colour, a grey or a jade one too, still reads through it."""
    size = width, height = image.size
    top = plate_top(size)
    ramp = Image.new("L", (1, height), 255)
    for row in range(height):
        # Easing down from the whole depth over the picture to the title's share over the plate.
        along = min(1.0, max(0.0, (row - (top - VEIL_EASE)) / VEIL_EASE))
        ramp.putpixel((0, row), round(255 * (1 - along * (1 - TITLE_VEIL))))
    paint.fill(image, paint.both(paint.rounded(size, radius, 8), ramp.resize(size)), INK, opacity)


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
