"""The pictures of the mini-games that the stock art lacks: the lotto's cards, and the scratch card's cells and pay table."""

from content.kit import art, paint
from content.kit.colors import GOLD, INK, RED, WHITE, darker, lighter, mix


# The numbers printed on every card, which its draw calls.
BALL_NUMBERS = (7, 14, 21)
BALL_HUES = (RED, (60, 140, 230), (80, 190, 90))


def paint_ball(disc, number, hue):
    """A ball in its hue with a white face, and its `number` on the face; none leaves the face for a label."""
    size = disc.size[0]
    paint.fill(disc, paint.ellipse(disc.size), paint.radial(disc.size, lighter(hue, 0.5), darker(hue, 0.3)))
    paint.fill(disc, paint.ellipse(disc.size, size * 0.24), WHITE, 0.9)
    if number is not None:
        paint.place(disc, paint.lettering(str(number), size * 0.32, INK, None))


@art.painter
def lotto_ball(image, number, hue):
    """A drawn ball: the card's printed ball, with a shine; without a `number` its face is left for a label."""
    paint_ball(image, number, hue)
    paint.gloss(image, paint.ellipse(image.size), 0.3, 0.45)


@art.painter
def lotto_card(image, tier, colour, palette, emblem, numbers=BALL_NUMBERS):
    """A lottery card of a tier: a face in rays inside a border of the tier's metal, its emblem in the middle, a row
    of number balls across it (`numbers`, such as "?" on a card whose numbers are drawn as it opens) and the tier's
    name on a ribbon at its foot."""
    size = width, height = image.size
    radius = width / 9
    outline = paint.rounded(size, radius, 3)
    paint.shadow(image, outline, 4, 5, 0.6)
    paint.fill(image, outline, darker(colour, 0.6))
    paint.fill(image, paint.rounded(size, radius - 1, 4), paint.metal(size, colour))
    face = paint.rounded(size, radius - 6, 11)
    paint.fill(image, face, paint.gradient(size, lighter(palette.mid, 0.2), palette.mid, darker(palette.dark, 0.2)))
    beams = art.rays(height * 1.3, height * 1.3, lighter(colour, 0.4), 14).image()
    light = paint.canvas(*size)
    paint.place(light, beams, (width / 2, height * 0.36))
    paint.fill(image, paint.both(face, light.getchannel("A")), lighter(colour, 0.5), 0.45)
    paint.inner_shadow(image, face, 4, 2, 0.6)
    # Dots along the border, as on a printed card.
    for index in range(9):
        for x in (8.5, width - 8.5):
            y = 22 + (height - 44) * index / 8
            paint.fill(image, paint.ellipse(size, (x - 2.5, y - 2.5, width - x - 2.5, height - y - 2.5)),
                       lighter(colour, 0.7), 0.9)
    paint.place(image, paint.glyph(emblem, round(width * 0.6)), (width / 2, height * 0.32))
    ball = round(width * 0.2)
    for index, (number, hue) in enumerate(zip(numbers, BALL_HUES)):
        disc = paint.canvas(ball, ball)
        paint_ball(disc, number, hue)
        paint.place(image, disc, (width / 2 + (index - 1) * ball * 1.15, height * 0.6))
    ribbon = art.ribbon(width * 0.92, height * 0.17, mix(darker(colour, 0.35), RED, 0.35)).image()
    paint.place(image, ribbon, (width / 2, height * 0.82))
    paint.place(image, paint.lettering(tier.upper(), height * 0.085, lighter(colour, 0.55), max_width=width * 0.6),
                (width / 2, height * 0.8))
    paint.gloss(image, face, 0.18, 0.3)


@art.painter
def scratch_foil(image, caption, coin):
    """The silver foil over a scratch card: brushed metal with a sheen across it, a pattern of faint stars, its
    words and a coin to scratch with."""
    size = width, height = image.size
    outline = paint.rounded(size, 22, 2)
    paint.shadow(image, outline, 3, 3, 0.5)
    paint.fill(image, outline, paint.metal(size, (176, 186, 204)))
    face = paint.rounded(size, 18, 8)
    paint.fill(image, face, paint.gradient(size, (214, 220, 232), (168, 176, 194), (200, 206, 220), (150, 158, 178)))
    sheen = paint.polygon(size, [(width * 0.2, 0), (width * 0.45, 0), (width * 0.05, height), (-width * 0.2, height)],
                          [(width * 0.62, 0), (width * 0.72, 0), (width * 0.32, height), (width * 0.22, height)])
    paint.fill(image, paint.both(face, paint.blurred(sheen, 6)), WHITE, 0.4)
    stars = [paint.star_points((x, y), 9, 4, 4) for x in range(26, width, 52) for y in range(26 + (x // 52 % 2) * 26,
                                                                                          height, 52)]
    paint.fill(image, paint.both(face, paint.polygon(size, *stars)), WHITE, 0.28)
    paint.inner_shadow(image, face, 3, 2, 0.4)
    words = paint.lettering(caption.split("\n")[0], height * 0.13, (236, 240, 248), INK, width * 0.8)
    second = paint.lettering(caption.split("\n")[1], height * 0.13, (236, 240, 248), INK, width * 0.8)
    # The words in the lower half and the coin at the upper left, clear of the guide's hand, which points at the
    # upper right.
    paint.place(image, words, (width / 2, height * 0.62))
    paint.place(image, second, (width / 2, height * 0.78))
    paint.place(image, paint.glyph(coin, round(height * 0.22)), (width * 0.27, height * 0.3))


@art.painter
def scratch_cell(image, glyph):
    """A cell of the scratch card: its symbol large in a burst of gold on a plate of warm ivory, rimmed in polished
    gold and glazed, so that each reads as a prize."""
    size = width, height = image.size
    radius = width * 0.16
    outline = paint.rounded(size, radius, 2)
    paint.shadow(image, outline, 2, 3, 0.5)
    paint.fill(image, outline, paint.metal(size, GOLD))
    face = paint.rounded(size, radius - 3, 7)
    paint.fill(image, face, paint.radial(size, (255, 248, 222), (232, 188, 112)))
    rays = art.rays(width * 1.1, height * 1.1, lighter(GOLD, 0.4), 12).image()
    ground = paint.canvas(*size)
    paint.place(ground, rays, None, 0.55)
    paint.fill(image, paint.both(face, ground.getchannel("A")), (255, 236, 170), 0.6)
    paint.inner_shadow(image, face, 4, 3, 0.35)
    paint.place(image, paint.glyph(glyph, round(width * 0.74)))
    paint.gloss(image, face, 0.28, 0.45)


@art.painter
def prize_row(image, glyph, palette):
    """A row of the scratch card's pay table: three of a symbol, unplated and lit, in a dark groove rimmed in gold."""
    size = width, height = image.size
    groove = paint.rounded(size, height / 2, 1)
    paint.fill(image, groove, paint.metal(size, darker(GOLD, 0.15)), 0.9)
    inside = paint.rounded(size, height / 2 - 2, 3)
    paint.fill(image, inside, paint.gradient(size, darker(palette.dark, 0.5), mix(palette.dark, palette.mid, 0.5)))
    paint.inner_shadow(image, inside, 3, 3, 0.6)
    # Three whole symbols inside the groove, side by side: a picture of two cherries that overlapped its neighbours
    # or stood past the rim read as four, or as one too many.
    side = height * 0.88
    step = min(side, (width - height / 2 - side) / 2)
    for at in range(3):
        paint.place(image, paint.glyph(glyph, round(side)), (width / 2 + (at - 1) * step, height / 2))
