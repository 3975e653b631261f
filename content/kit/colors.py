"""Colours as (r, g, b), and the palettes made of them."""

import colorsys
from typing import NamedTuple


def hsv(hue, saturation, value):
    """Hue in degrees; saturation and value from 0 to 1."""
    return tuple(round(255 * part) for part in colorsys.hsv_to_rgb(hue % 360 / 360, saturation, value))


def mix(a, b, amount):
    return tuple(round(x + (y - x) * amount) for x, y in zip(a, b))


def lighter(color, amount=0.35):
    return mix(color, WHITE, amount)


def darker(color, amount=0.35):
    return mix(color, INK, amount)


def luminance(color):
    """The light that a colour gives the eye, from 0 for black to 1 for white."""
    def linear(part):
        part /= 255
        return part / 12.92 if part <= 0.04045 else ((part + 0.055) / 1.055) ** 2.4
    red, green, blue = (linear(part) for part in color[:3])
    return 0.2126 * red + 0.7152 * green + 0.0722 * blue


def contrast(a, b):
    """How far apart two colours read, from 1 for the same light to 21 for white on black."""
    light, dark = sorted((luminance(a), luminance(b)), reverse=True)
    return (light + 0.05) / (dark + 0.05)


WHITE = (255, 255, 255)
BLACK = (0, 0, 0)
INK = (14, 6, 30)
CREAM = (255, 244, 214)
GOLD = (255, 196, 46)
SILVER = (190, 202, 222)
COPPER = (214, 126, 70)
RED = (228, 52, 66)
ORANGE = (255, 134, 30)
GREEN = (62, 190, 60)
TEAL = (22, 184, 176)
BLUE = (44, 132, 240)
PURPLE = (146, 70, 230)
PINK = (240, 76, 170)
RAINBOW = (RED, ORANGE, GREEN, BLUE, PURPLE, PINK)


class Palette(NamedTuple):
    dark: tuple
    mid: tuple
    light: tuple
    accent: tuple


def palette(hue, accent=GOLD, drift=18, saturation=1.0):
    """Three shades of a hue, which drifts by `drift` degrees towards the light, and an accent for frames."""
    return Palette(
        hsv(hue - drift, 0.86 * saturation, 0.20),
        hsv(hue, 0.80 * saturation, 0.56),
        hsv(hue + drift, 0.62 * saturation, 0.92),
        accent,
    )


def shades(color, accent=GOLD):
    """A palette of one colour: its deep shade, the colour itself and its light."""
    return Palette(darker(color, 0.65), color, lighter(color, 0.4), accent)


ROYAL = palette(272)
OCEAN = palette(214, drift=-16)
FOREST = palette(138, drift=-22)
EMBER = palette(356)
SUNSET = palette(20, drift=14)
LAGOON = palette(184, drift=-12)
BERRY = palette(318)
