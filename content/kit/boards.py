"""The pieces of a pick board, painted once for every game that sets objects out to be picked: the framed board they
lie on, the lit plate that each object stands on, and the prize that shows when one is turned.

Each takes the machine's palette and glyph as fields, so that a game's board is a row of numbers and not a picture
of its own.
"""

import random

from . import paint
from .art import painter
from .colors import GOLD, INK, WHITE, darker, lighter, mix


@painter(colors=256)
def pick_board(image, palette, inlay=GOLD, rim=22, rosettes=True):
    """A board of dark lacquer in a frame of polished gold reaching `rim` points in from its edge (its shadow takes the
    outer 8), with an inlaid line inside the frame, a rosette at each corner (unless what stands on the board reaches
    into its corners) and a pool of the palette's light down its middle; the scene stays in view round it."""
    size = width, height = image.size
    radius = min(44, height / 8)
    paint.shadow(image, paint.rounded(size, radius, 8), 12, 12, 0.6)
    paint.fill(image, paint.rounded(size, radius, 8), darker(GOLD, 0.6))
    paint.fill(image, paint.rounded(size, radius - 2, 10), paint.metal(size, GOLD))
    paint.gloss(image, paint.without(paint.rounded(size, radius - 2, 10), paint.rounded(size, radius - 8, rim - 2)), 0.35,
                0.3)
    face = paint.rounded(size, radius - 10, rim)
    paint.fill(image, face, paint.gradient(size, darker(palette.mid, 0.25), darker(palette.dark, 0.35),
                                           darker(palette.dark, 0.65)))
    pool = paint.blurred(paint.ellipse(size, (width * 0.1, -height * 0.25, width * 0.1, height * 0.2)), 50)
    paint.fill(image, paint.both(face, pool), lighter(palette.light, 0.2), 0.3)
    paint.inner_shadow(image, face, 10, 5, 0.75)
    line = paint.without(paint.rounded(size, radius - 18, rim + 12), paint.rounded(size, radius - 20, rim + 15))
    paint.fill(image, line, inlay, 0.55)
    corner = rim + 24
    for x in (corner, width - corner) if rosettes else ():
        for y in (corner, height - corner):
            rosette = paint.polygon(size, paint.star_points((x, y), 15, 6, 8))
            paint.shadow(image, rosette, 2, 2, 0.6)
            paint.fill(image, rosette, paint.metal(size, inlay))
            paint.fill(image, paint.ellipse(size, (x - 5, y - 5, width - x - 5, height - y - 5)), lighter(inlay, 0.6))


@painter(colors=256)
def hangar_board(image, palette, rim=22):
    """A board of the squadron's hangar: a panel of dark riveted steel plates in a rim of polished aluminium studded
    with rivets, a band of yellow and black hazard stripes inside the rim, and a star in a roundel at each corner,
    under the same pool of the palette's light as the gold board's; the scene stays in view round it."""
    size = width, height = image.size
    radius = min(30, height / 10)
    steel = (176, 186, 198)
    paint.shadow(image, paint.rounded(size, radius, 8), 12, 12, 0.6)
    paint.fill(image, paint.rounded(size, radius, 8), darker(steel, 0.6))
    paint.fill(image, paint.rounded(size, radius - 2, 10), paint.metal(size, steel))
    paint.gloss(image, paint.without(paint.rounded(size, radius - 2, 10), paint.rounded(size, radius - 8, rim - 2)), 0.35,
                0.3)
    for step in range(int((width - 2 * rim) // 28) + 1):
        for y in (8 + rim / 2 + 1, height - 8 - rim / 2 - 1):
            x = rim + step * 28
            paint.fill(image, paint.ellipse(size, (x - 3, y - 3, width - x - 3, height - y - 3)), darker(steel, 0.45))
            paint.fill(image, paint.ellipse(size, (x - 3, y - 4, width - x - 2, height - y - 2)), lighter(steel, 0.6))
    face = paint.rounded(size, radius - 10, rim)
    plates = darker(mix(palette.dark, (60, 70, 84), 0.6), 0.2)
    paint.fill(image, face, paint.gradient(size, lighter(plates, 0.15), plates, darker(plates, 0.4)))
    pool = paint.blurred(paint.ellipse(size, (width * 0.1, -height * 0.25, width * 0.1, height * 0.2)), 50)
    paint.fill(image, paint.both(face, pool), lighter(palette.light, 0.2), 0.25)
    # The seams between the plates, each with a row of rivets along it.
    for x in range(round(rim + (width - 2 * rim) / 5), round(width - rim - 10), round((width - 2 * rim) / 5)):
        seam = paint.polygon(size, [(x - 1, rim), (x + 1, rim), (x + 1, height - rim), (x - 1, height - rim)])
        paint.fill(image, paint.both(face, seam), INK, 0.55)
        for y in range(rim + 40, height - rim - 30, 30):
            paint.fill(image, paint.ellipse(size, (x + 5, y - 2, width - x - 9, height - y - 2)), lighter(plates, 0.35), 0.8)
    seam = paint.polygon(size, [(rim, height / 2 - 1), (width - rim, height / 2 - 1), (width - rim, height / 2 + 1),
                                (rim, height / 2 + 1)])
    paint.fill(image, paint.both(face, seam), INK, 0.45)
    paint.inner_shadow(image, face, 10, 5, 0.75)
    # Hazard stripes inside the rim.
    band = paint.without(paint.rounded(size, radius - 12, rim + 4), paint.rounded(size, radius - 14, rim + 14))
    stripes = paint.polygon(size, *[[(x, 0), (x + 18, 0), (x + 18 - height, height), (x - height, height)]
                                    for x in range(0, width + height, 36)])
    paint.fill(image, band, (244, 196, 40))
    paint.fill(image, paint.both(band, stripes), (30, 30, 34))
    corner = rim + 30
    for x in (corner, width - corner):
        for y in (corner, height - corner):
            disc = paint.ellipse(size, (x - 17, y - 17, width - x - 17, height - y - 17))
            paint.shadow(image, disc, 2, 2, 0.6)
            paint.fill(image, disc, paint.metal(size, (40, 70, 150)))
            paint.fill(image, paint.polygon(size, paint.star_points((x, y + 1), 14, 5.5)), WHITE)


@painter
def pick_plate(image, palette, glyph, glyph_share=0.8, peeking=None, on_plate=True):
    """An object to pick, standing on a raised cushion of the palette's colours in a bevelled golden rim: its foot
    rests on the cushion, where it throws its shadow, and its top rises past the rim into a halo of light. A
    `peeking` glyph looks out from behind the object's top, as a creature from the basket that hides it. Not
    `on_plate`, it stands on the ground of its board, on its shadow alone."""
    size = width, height = image.size
    side = width
    top = height - side  # A taller picture gives the peeking glyph room above the plate.
    picture = paint.glyph(glyph, round(side * glyph_share), drop_shadow=False)
    centre = (width / 2, top + side / 2 - side * (0.1 if peeking else 0.07))
    if on_plate:
        _plate(image, palette, side, top, picture, centre)
    else:
        foot = centre[1] + picture.height * 0.42
        ground = paint.ellipse(size, (width * 0.14, foot - side * 0.07, width * 0.14, height - foot - side * 0.07))
        paint.fill(image, paint.blurred(ground, side / 22), INK, 0.55)
    _finish_pick(image, picture, centre, side, top, peeking)


def _plate(image, palette, side, top, picture, centre):
    """The cushion and rim that an object stands on, its halo, and the object's shadow on the cushion."""
    size = image.size
    bevel = max(3, side / 26)
    plate = paint.rounded(size, side * 0.2, (side * 0.06, top + side * 0.2, side * 0.06, side * 0.04))
    paint.shadow(image, plate, side / 24, side / 24, 0.65)
    paint.fill(image, plate, darker(GOLD, 0.55))
    paint.fill(image, paint.rounded(size, side * 0.2 - 1, (side * 0.06 + 1, top + side * 0.2 + 1, side * 0.06 + 1,
                                                           side * 0.04 + bevel * 0.6)), paint.metal(size, GOLD))
    inset = side * 0.06 + bevel
    face = paint.rounded(size, side * 0.16, (inset, top + side * 0.2 + bevel, inset, side * 0.04 + bevel * 1.4))
    paint.fill(image, face, paint.gradient(size, lighter(palette.light, 0.15), mix(palette.mid, palette.light, 0.3),
                                           palette.mid, darker(palette.mid, 0.35)))
    paint.gloss(image, face, 0.35, 0.4)
    paint.inner_shadow(image, face, side / 40, side / 60, 0.55)
    halo = paint.Image.new("L", size)
    halo.paste(paint.falloff((side, side), 1.7), (0, round(top - side * 0.1)))
    paint.fill(image, halo, lighter(palette.light, 0.55), 0.75)
    cast = paint.Image.new("L", size)
    cast.paste(picture.getchannel("A"), (round(centre[0] - picture.width / 2), round(centre[1] - picture.height / 2)))
    paint.fill(image, paint.both(paint.blurred(paint.shifted(cast, side * 0.02, side * 0.05), side / 30), face), INK, 0.5)


def _finish_pick(image, picture, centre, side, top, peeking):
    size = width, height = image.size
    paint.place(image, picture, centre)
    if peeking:
        # It sits in the object, its eyes clear of the brim, about a third of the way down the object: in front of
        # what rises behind the brim, a basket's handle, and behind the object's front below it.
        head = paint.fitted(paint.glyph(peeking, round(side * 0.6), drop_shadow=False), side * 0.6, side * 0.54)
        brim = centre[1] - picture.height * 0.15
        paint.place(image, head, (width / 2, brim - head.height * 0.3))
        front = paint.canvas(*size)
        paint.place(front, picture, centre)
        below = paint.Image.new("L", size)
        below.paste(255, (0, round(brim), width, height))
        paint.fill(image, paint.both(front.getchannel("A"), paint.blurred(below, 1)), front)
    glint = paint.polygon(size, paint.star_points((width * 0.8, top + side * 0.3), side * 0.07, side * 0.016, 4))
    paint.fill(image, glint, WHITE, 0.9)


@painter
def prize_coin(image, color=GOLD, caption_color=None):
    """A large coin of gold with a milled rim and a plain face for a number, lit from the upper left."""
    size = width, height = image.size
    radius = min(size) / 2
    paint.shadow(image, paint.ellipse(size, radius * 0.04), radius / 20, radius / 16, 0.6)
    paint.fill(image, paint.ellipse(size, radius * 0.04), darker(color, 0.6))
    paint.fill(image, paint.ellipse(size, radius * 0.07), paint.metal(size, color))
    teeth = [paint.around((width / 2, height / 2), radius * 0.86, step * 7.5) for step in range(48)]
    milled = paint.stroke(size, max(1, radius / 30), *[[point, paint.around((width / 2, height / 2), radius * 0.93,
                                                                             step * 7.5)]
                                                        for step, point in enumerate(teeth)])
    paint.fill(image, milled, darker(color, 0.35), 0.6)
    face = paint.ellipse(size, radius * 0.2)
    paint.fill(image, face, paint.gradient(size, darker(color, 0.25), color, lighter(color, 0.25)))
    paint.inner_shadow(image, face, radius / 18, radius / 24, 0.6)
    paint.gloss(image, paint.ellipse(size, radius * 0.24), 0.3, 0.45)


@painter
def emblem(image, palette):
    """A medallion for a figure to stand before: a burst of gold points, a second row of darker points between them,
    round a domed face that is lit from its middle in the palette's light and falls to its deep shade at the edge."""
    size = width, height = image.size
    centre, radius = (width / 2, height / 2), min(size) / 2
    points = 16

    def burst(outer, inner, turn):
        return paint.polygon(size, [paint.around(centre, outer if step % 2 == 0 else inner, step * 180 / points + turn)
                                    for step in range(2 * points)])

    behind = burst(radius * 0.97, radius * 0.72, 180 / points)
    paint.shadow(image, behind, radius / 20, radius / 18, 0.55)
    paint.fill(image, behind, paint.metal(size, darker(GOLD, 0.3)))
    front = burst(radius * 0.93, radius * 0.7, 0)
    paint.fill(image, front, paint.metal(size, GOLD))
    paint.fill(image, paint.without(front, paint.shifted(front, 0, 2)), WHITE, 0.35)
    ring = paint.ellipse(size, radius * 0.24)
    paint.shadow(image, ring, radius / 30, radius / 30, 0.5)
    paint.fill(image, ring, paint.metal(size, GOLD))
    face = paint.ellipse(size, radius * 0.29)
    paint.fill(image, face, paint.radial(size, lighter(palette.light, 0.45), darker(palette.dark, 0.2)))
    paint.inner_shadow(image, face, radius / 14, radius / 20, 0.6)
    paint.gloss(image, paint.ellipse(size, (radius * 0.4, radius * 0.32, radius * 0.4, radius * 0.95)), 0.3, 0.8)


@painter
def prize_tile(image, palette, rim=GOLD):
    """A tile that a prize is set on, or the face of a card: a cushion of the palette's colours, lit from above with a
    sheen over its upper half, in a bevelled rim of `rim`'s metal."""
    size = width, height = image.size
    side = min(size)
    radius, bevel = side * 0.18, max(3, side / 26)
    tile = paint.rounded(size, radius, (2, 1, 2, 4))
    paint.shadow(image, tile, side / 30, side / 30, 0.6)
    paint.fill(image, tile, darker(rim, 0.55))
    paint.fill(image, paint.rounded(size, radius - 1, (3, 2, 3, 4 + bevel * 0.5)), paint.metal(size, rim))
    face = paint.rounded(size, radius - bevel, (2 + bevel, 1 + bevel, 2 + bevel, 4 + bevel * 1.4))
    paint.fill(image, face, paint.gradient(size, lighter(palette.light, 0.1), palette.mid, darker(palette.mid, 0.45)))
    paint.fill(image, paint.both(face, paint.shifted(paint.falloff(size, 1.4), 0, -height * 0.2)), lighter(palette.light, 0.4),
               0.45)
    paint.gloss(image, face, 0.3, 0.45)
    paint.inner_shadow(image, face, side / 36, side / 60, 0.55)


@painter(colors=256)
def picnic_cloth(image, cloth=(196, 38, 44), grass=(88, 152, 58)):
    """A lawn for a picnic, its edge fading into the scene, and on it a checked cloth spread out, seen from its front
    edge: its checks narrow and close up towards the far edge, and its hem shows along the near one."""
    size = width, height = image.size
    lawn = paint.blurred(paint.rounded(size, height * 0.3, (8, 8, 8, 8)), 14)
    paint.fill(image, lawn, paint.gradient(size, darker(grass, 0.25), grass, lighter(grass, 0.12)))
    # Tufts of blades, some catching the light and some in shade, drawn from a fixed seed.
    chance = random.Random(width * 7 + height)
    for color, opacity in ((darker(grass, 0.4), 0.5), (lighter(grass, 0.5), 0.55)):
        blades = []
        for _ in range(width * height // 900):
            x, y = chance.uniform(0, width), chance.uniform(0, height)
            lean, tall = chance.uniform(-4, 4), chance.uniform(6, 13)
            blades.append([(x, y), (x + lean, y - tall)])
        paint.fill(image, paint.both(lawn, paint.stroke(size, 1.6, *blades)), color, opacity)
    # The cloth: a trapezoid, its far edge narrower, its corners a little inside the lawn.
    far, near = height * 0.08, height * 0.9
    inset_far, inset_near = width * 0.12, width * 0.04
    corners = [(inset_far, far), (width - inset_far, far), (width - inset_near, near), (inset_near, near)]

    def across(share):
        """The cloth's edge points at a share of the way from its far edge to its near one, which comes nearer
        faster: the perspective of a cloth on the ground."""
        depth = share ** 1.35
        y = far + (near - far) * depth
        inset = inset_far + (inset_near - inset_far) * depth
        return y, inset, width - inset

    cloth_mask = paint.polygon(size, corners)
    paint.shadow(image, cloth_mask, 8, 6, 0.45)
    paint.fill(image, cloth_mask, lighter(cloth, 0.86))
    rows, columns = 9, 12
    bands = []
    for row in range(rows):
        if row % 2 == 0:
            (y0, left0, right0), (y1, left1, right1) = across(row / rows), across((row + 1) / rows)
            bands.append([(left0, y0), (right0, y0), (right1, y1), (left1, y1)])
    stripes = []
    for column in range(columns):
        if column % 2 == 0:
            share0, share1 = column / columns, (column + 1) / columns
            top_left, top_right = across(0)[1:], across(1)[1:]
            x_far = [top_left[0] + (top_left[1] - top_left[0]) * share for share in (share0, share1)]
            x_near = [top_right[0] + (top_right[1] - top_right[0]) * share for share in (share0, share1)]
            stripes.append([(x_far[0], far), (x_far[1], far), (x_near[1], near), (x_near[0], near)])
    band_mask, stripe_mask = paint.polygon(size, *bands), paint.polygon(size, *stripes)
    paint.fill(image, paint.both(cloth_mask, band_mask), cloth, 0.55)
    paint.fill(image, paint.both(cloth_mask, stripe_mask), cloth, 0.55)
    # Light over the far half and a fold's shade across the middle, then the hem along the near edge.
    light = paint.shifted(paint.falloff(size, 1.4), -width * 0.15, -height * 0.35)
    paint.fill(image, paint.both(cloth_mask, light), WHITE, 0.22)
    fold = paint.blurred(paint.polygon(size, [(0, height * 0.5), (width, height * 0.46), (width, height * 0.52),
                                               (0, height * 0.56)]), 10)
    paint.fill(image, paint.both(cloth_mask, fold), INK, 0.12)
    hem = paint.polygon(size, [(inset_near, near - 10), (width - inset_near, near - 10), (width - inset_near, near),
                               (inset_near, near)])
    paint.fill(image, hem, darker(cloth, 0.3))
    paint.inner_shadow(image, cloth_mask, 4, 2, 0.3)
