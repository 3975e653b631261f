"""A win line is a bead stretched along its middle column, so its two halves become the round ends."""

from content.kit import paint
from content.kit.art import painter
from content.kit.colors import darker, lighter

COLORS = {
    "color_green": (61, 220, 90), "color_lightblue": (79, 216, 255), "color_yellow": (255, 224, 58),
    "color_darkred": (214, 64, 30), "color_lightpurple": (238, 140, 255), "color_darkblue": (74, 125, 255),
    "color_darkpurple": (168, 85, 255), "red": (255, 59, 78),
}


@painter
def bead(image, color):
    paint.fill(image, paint.ellipse(image.size, 1), darker(color, 0.5))
    paint.fill(image, paint.ellipse(image.size, 3), color)
    paint.fill(image, paint.ellipse(image.size, 6), lighter(color, 0.6))


for _name, _color in COLORS.items():
    bead(16, 16, _color).named(f"Orchard_line_{_name}.png")
