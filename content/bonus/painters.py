"""Pictures that only the bonus games need."""

from content.kit import *


@painter
def mirrored(image, picture):
    """For a sprite that is shown from behind."""
    image.paste(picture.image().transpose(paint.Image.FLIP_LEFT_RIGHT))


@painter
def playing_card(image, color, rim=GOLD):
    size = image.size
    paint.fill(image, paint.rounded(size, 16), darker(rim, 0.7))
    paint.fill(image, paint.rounded(size, 15, 1), paint.metal(size, rim))
    face = paint.rounded(size, 11, 6)
    paint.fill(image, face, paint.radial(size, lighter(color, 0.25), darker(color, 0.3)))
    paint.inner_shadow(image, face, 3, 1, 0.4)


@painter
def floe(image):
    size = width, height = image.size
    paint.fill(image, paint.ellipse(size, (0, height * 0.2, 0, 0)), mix(BLUE, WHITE, 0.35))
    paint.fill(image, paint.ellipse(size, (0, 0, 0, height * 0.2)), paint.gradient(size, WHITE, mix(BLUE, WHITE, 0.75)))


@painter
def chequers(image):
    """A finish line, two squares wide."""
    side = image.width // 2
    for line in range(image.height // side + 1):
        for place in range(2):
            image.paste((*(WHITE if (line + place) % 2 else INK), 255),
                        (place * side, line * side, (place + 1) * side, (line + 1) * side))
