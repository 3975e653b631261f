"""A win line is a bead stretched along its middle column, so its two halves become the round ends.

The bead is a soft glow in the line's colour around a bright body with a white-hot core, so that a line reads as
light laid over the reels. The code draws it 32 points wide, and the body takes about half of that.
"""

from content.kit import paint
from content.kit.art import painter
from content.kit.colors import WHITE, darker, lighter

COLORS = {
    "color_green": (61, 220, 90), "color_lightblue": (79, 216, 255), "color_yellow": (255, 224, 58),
    "color_darkred": (214, 64, 30), "color_lightpurple": (238, 140, 255), "color_darkblue": (74, 125, 255),
    "color_darkpurple": (168, 85, 255), "red": (255, 59, 78),
}
SIDE = 52


@painter
def bead(image, color):
    side = image.width
    halo = paint.blurred(paint.ellipse(image.size, side * 0.1), side * 0.07)
    paint.fill(image, halo.point(lambda value: min(255, value * 1.6)), color, 0.85)
    paint.fill(image, paint.ellipse(image.size, side * 0.19), darker(color, 0.35))
    paint.fill(image, paint.ellipse(image.size, side * 0.22), color)
    paint.fill(image, paint.ellipse(image.size, side * 0.29), lighter(color, 0.55))
    paint.fill(image, paint.blurred(paint.ellipse(image.size, side * 0.39), side * 0.02), WHITE, 0.9)


for _name, _color in COLORS.items():
    bead(SIDE, SIDE, _color).named(f"Orchard_line_{_name}.png")
