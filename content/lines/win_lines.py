"""A win line is a bead stretched along its middle column, so its two halves become the round ends."""

from content.kit import paint
from content.kit.art import painter
from content.kit.colors import darker, lighter

COLORS = {
    "color_green": "#3ddc5a", "color_lightblue": "#4fd8ff", "color_yellow": "#ffe03a", "color_darkred": "#ff7a2e",
    "color_lightpurple": "#ee8cff", "color_darkblue": "#4a7dff", "color_darkpurple": "#a855ff", "red": "#ff3b4e",
}


@painter
def bead(image, color):
    paint.fill(image, paint.ellipse(image.size, 1), darker(color, 0.5))
    paint.fill(image, paint.ellipse(image.size, 3), color)
    paint.fill(image, paint.ellipse(image.size, 6), lighter(color, 0.6))


for _name, _color in COLORS.items():
    bead(16, 16, _color).named(f"Orchard_line_{_name}.png")
