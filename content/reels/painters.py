"""The pictures of the symbols. The better a symbol pays, the richer its setting."""

from content.kit import art, paint, painter
from content.kit.colors import CREAM, GOLD, INK, SILVER, WHITE, darker, lighter, mix

MARGIN = 0.055  # Of a cell, on each side: a winner pulses into it.


def _inset(image):
    return max(3, round(min(image.size) * MARGIN))


def _plate(image, color, rim, beams):
    """A lit tile in a metal rim; gives the mask of its face."""
    size, inset = image.size, _inset(image)
    radius, edge = min(22, min(size) * 0.14), max(3, min(5, min(size) // 30))
    outline = paint.rounded(size, radius, inset)
    paint.shadow(image, outline, 3, 2, 0.6)
    paint.fill(image, outline, darker(rim, 0.7))
    paint.fill(image, paint.rounded(size, radius - 1, inset + 1), paint.metal(size, rim))
    face = paint.rounded(size, radius - edge, inset + edge + 1)
    paint.fill(image, face, paint.radial(size, lighter(color, 0.08), darker(color, 0.5)))
    if beams:
        side = round(max(size) * 1.5)
        light = paint.canvas(*size)
        paint.place(light, art.rays(side, side, lighter(color, 0.6), 12).image())
        paint.fill(image, paint.both(face, light.getchannel("A")), mix(color, GOLD, 0.55), 0.75)
    paint.inner_shadow(image, face, 3, 1, 0.5)
    paint.gloss(image, face, 0.14, 0.3)
    return face


def _twinkle(image, *places):
    side = min(34, min(image.size) * 0.24)
    for x, y in places:
        paint.place(image, art.sparkle(side, side).image(), (image.width * x, image.height * y))


def _caption(image, text, color, band, y, height):
    """A word on a banner across the picture."""
    banner = paint.canvas(min(image.width - 2 * _inset(image), height * 4.6), height)
    shape = paint.rounded(banner.size, height * 0.3)
    paint.fill(banner, shape, paint.metal(banner.size, GOLD))
    face = paint.rounded(banner.size, height * 0.3 - 2, 2)
    paint.fill(banner, face, paint.gradient(banner.size, darker(band, 0.25), darker(band, 0.7)))
    paint.place(banner, paint.lettering(text, height * 0.8, color, max_width=banner.width - 12))
    paint.place(image, banner, (image.width / 2, y))


@painter
def letter(image, text, color):
    side = min(image.size)
    lettering = paint.lettering(text, side * 0.8, color, darker(color, 0.85), max_width=image.width * 0.76)
    layer = paint.canvas(*image.size)
    paint.place(layer, lettering, (image.width / 2, image.height * 0.47))
    paint.shadow(image, layer.getchannel("A"), side / 40, side / 30, 0.45)
    image.alpha_composite(layer)


@painter
def loose(image, glyph):
    paint.place(image, paint.glyph(glyph, round(min(image.size) * 0.78)))


@painter
def tile(image, glyph, color, golden=False):
    _plate(image, color, GOLD if golden else SILVER, golden)
    paint.place(image, paint.glyph(glyph, round(min(image.size) * (0.76 if golden else 0.68))))
    if golden:
        _twinkle(image, (0.2, 0.2), (0.82, 0.78))


@painter
def wild(image, glyph, color, caption="WILD"):
    _plate(image, color, GOLD, True)
    side = min(image.size)
    paint.place(image, paint.glyph(glyph, round(side * 0.62)), (image.width / 2, image.height * 0.39))
    _caption(image, caption, GOLD, color, image.height * 0.77, round(side * 0.31))
    _twinkle(image, (0.17, 0.2), (0.84, 0.3))


@painter
def emblem(image, glyph, color, caption):
    """A scatter or a bonus: a round badge, so that it stands out among the tiles."""
    side = min(image.size)
    middle = (image.width / 2, image.height * 0.46)
    paint.place(image, art.star(side * 0.92, side * 0.92, GOLD, 16, 0.86).image(), middle)
    paint.place(image, art.medal(side * 0.74, side * 0.74, color).image(), middle)
    paint.place(image, paint.glyph(glyph, round(side * 0.56)), (middle[0], middle[1] - side * 0.03))
    _caption(image, caption, WHITE, color, image.height * 0.82, round(side * 0.25))


@painter
def tall(image, glyph, color, caption="WILD"):
    """A symbol of several rows, with its caption spelled downwards."""
    width, height = image.size
    _plate(image, color, GOLD, True)
    side = min(width * 0.84, height * 0.42) if caption else min(width, height) * 0.86
    top = _inset(image) + 10
    paint.place(image, paint.glyph(glyph, round(side)), (width / 2, top + side / 2 if caption else height / 2))
    pitch = (height - 2 * top - side) / max(1, len(caption))
    for index, character in enumerate(caption):
        paint.place(image, paint.lettering(character, min(pitch * 1.12, width * 0.7), GOLD),
                    (width / 2, top + side + pitch * (index + 0.5)))
    _twinkle(image, (0.18, 0.08), (0.82, 0.42), (0.2, 0.66), (0.8, 0.9))


@painter
def backing(image, color):
    """The plate behind a symbol that spans several reels."""
    _plate(image, color, GOLD, True)


@painter
def coin(image, color, caption=""):
    """A link machine's special, with a dark band for its value, or with the name of a jackpot."""
    side = min(image.size)
    paint.place(image, art.glow(side, side, color, 0.9).image())
    paint.place(image, art.medal(side * 0.88, side * 0.88, color).image())
    paint.gloss(image, paint.ellipse(image.size, ((image.width - side * 0.66) / 2, image.height / 2 - side * 0.36) * 2), 0.45)
    if caption:
        _caption(image, caption, CREAM, color, image.height / 2, round(side * 0.3))
    else:
        band = ((image.width - side * 0.74) / 2, (image.height - side * 0.28) / 2) * 2
        paint.fill(image, paint.rounded(image.size, side, band), INK, 0.55)
    _twinkle(image, (0.3, 0.2))
