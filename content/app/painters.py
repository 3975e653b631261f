from content.kit import *


@art.painter
def spinner(image, step, count=9):
    """A ring of dots, brightest at `step` and fading behind it."""
    centre, radius = (image.width / 2, image.height / 2), image.width * 0.36
    for dot in range(count):
        age = (step - dot) % count
        size = round(image.width * (0.24 - 0.014 * age))
        disc = paint.canvas(size, size)
        paint.fill(disc, paint.ellipse(disc.size), GOLD)
        paint.place(image, disc, paint.around(centre, radius, 360 * dot / count), 1 - age / (count + 1))


@art.painter
def cover_with_window(image, window):
    """A dark veil with a soft, clear oval at `window` (left, top, right, bottom insets)."""
    hole = paint.blurred(paint.ellipse(image.size, window), 12)
    paint.fill(image, paint.without(paint.rounded(image.size, 0), hole), BLACK, 0.7)
