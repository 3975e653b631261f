"""The choices that some slot modes offer, and the meter that collects bonus symbols."""

import colorsys
import math

from content.catalogue import MACHINES
from content.kit import *
from content.machine.screen import frame_size

BONUS_COLLECT, SELECT_TYPE, GIFT_CHOICE = 34, 39, 45
CAR_BODY_TAG = 135


def place(member, size, *children):
    """A touch area that code fills at its centre."""
    return group([child.at(size[0] / 2, size[1] / 2) for child in children], member=member, size=size, anchor=(0.5, 0.5))


@art.painter
def pedestal(image, velvet):
    """A round golden pedestal, lit from the left, under a velvet cushion with a golden cord along its edge, and its
    shadow on the floor. The cushion's middle is a third of the way down, where a present stands."""
    size = width, height = image.size
    paint.fill(image, paint.blurred(paint.ellipse(size, (16, height - 34, 16, 4)), 6), INK, 0.55)
    # The column: a drum whose side is lit from the left, with a rim at its foot.
    across = paint.gradient((height, width), darker(GOLD, 0.3), lighter(GOLD, 0.65), GOLD, darker(GOLD, 0.4),
                            darker(GOLD, 0.65))
    side = across.transpose(paint.Image.ROTATE_90).transpose(paint.Image.FLIP_TOP_BOTTOM)
    drum = paint.Image.new("L", size)
    drum.paste(paint.rounded(size, 0, (44, 62, 44, 30)), (0, 0))
    drum = paint.ImageChops.lighter(drum, paint.ellipse(size, (44, height - 48, 44, 16)))
    paint.fill(image, drum, side)
    foot = paint.without(paint.ellipse(size, (34, height - 52, 34, 12)), paint.ellipse(size, (34, height - 60, 34, 20)))
    paint.fill(image, paint.ellipse(size, (34, height - 52, 34, 12)), side)
    paint.fill(image, foot, darker(GOLD, 0.5), 0.7)
    for x in (0.36, 0.5, 0.64):  # Fluting down the drum.
        paint.fill(image, paint.both(drum, paint.stroke(size, 3, [(width * x, 70), (width * x, height - 40)])),
                   darker(GOLD, 0.4), 0.45)
    # The cushion: a puffed oval of velvet, darker at its edge, with a sheen on its top and a cord round it.
    cushion = paint.ellipse(size, (10, 22, 10, height - 104))
    paint.shadow(image, cushion, 5, 6, 0.5)
    pile = paint.Image.new("RGB", size, darker(velvet, 0.5))
    pile.paste(paint.gradient((width, height - 126), lighter(velvet, 0.5), velvet, darker(velvet, 0.6)), (0, 22))
    paint.fill(image, cushion, pile)
    paint.fill(image, paint.both(cushion, paint.blurred(paint.ellipse(size, (40, 28, 90, height - 62)), 9)), WHITE, 0.4)
    paint.fill(image, paint.blurred(paint.ellipse(size, (66, 58, 66, height - 84)), 7), INK, 0.45)  # Under a present.
    cord = paint.without(cushion, paint.ellipse(size, (18, 28, 18, height - 98)))
    paint.fill(image, cord, paint.metal(size, GOLD))
    paint.fill(image, paint.without(cord, paint.shifted(cord, 0, 2)), WHITE, 0.4)


@art.painter
def present(image, hue):
    """A present seen from above and to its left, as a box stands on a cushion: its front in the light, its right
    side turned from it and the lid's top lit most, the lid overhanging the box and shading it under its rim. The paper
    is lacquered in one hue printed with a lattice of gold and a fleck in each lozenge; a ribbon of polished gold runs
    round the box and crosses on the lid, where it is tied in a bow of two loops over a knot, its ends cut in a V and
    lying along the lid's top."""
    side = min(image.size)
    size = image.size

    def at(*points):
        return [(x * side, y * side) for x, y in points]

    shoulder = LID_SHARE  # The lid's rim comes down to the box's shoulder.
    depth = (0.2, -0.13)  # How far the box runs back, up and to the right.
    box = at((0.14, shoulder), (0.68, shoulder), (0.68, 0.94), (0.14, 0.94))
    box_side = at((0.68, shoulder), (0.68 + depth[0], shoulder + depth[1]), (0.68 + depth[0], 0.94 + depth[1]),
                  (0.68, 0.94))
    rim_top, overhang = shoulder - 0.13, 0.028
    left, right = 0.14 - overhang, 0.68 + overhang
    lid = at((left, rim_top), (right, rim_top), (right, shoulder), (left, shoulder))
    lid_side = at((right, rim_top), (right + depth[0], rim_top + depth[1]), (right + depth[0], shoulder + depth[1]),
                  (right, shoulder))
    top = at((left, rim_top), (right, rim_top), (right + depth[0], rim_top + depth[1]),
             (left + depth[0], rim_top + depth[1]))
    paper = colorsys.hsv_to_rgb(hue % 360 / 360, 0.78, 0.72)
    paper = tuple(round(part * 255) for part in paper)

    def printed(quad, level):
        """The paper laid on a face: its lattice drawn on the face's own plane, shaded to the face's light."""
        (x0, y0), (x1, y1), _, (x3, y3) = quad
        # The sheet is as large as the face, so that every face shows the print at one scale.
        width, height = max(1, round(math.hypot(x1 - x0, y1 - y0))), max(1, round(math.hypot(x3 - x0, y3 - y0)))
        sheet = paint.Image.new("RGB", (width, height), paper)
        draw = paint.ImageDraw.Draw(sheet)
        step = side / 9
        lattice = mix(paper, GOLD, 0.55)
        for index in range(-round(height / step) - 1, round((width + height) / step) + 2):
            draw.line([(index * step, 0), (index * step + height, height)], lattice, max(1, round(side / 110)))
            draw.line([(index * step, 0), (index * step - height, height)], lattice, max(1, round(side / 110)))
        radius = side / 90
        for row in range(round(height / step) + 2):  # A fleck in the middle of each lozenge.
            for column in range(round(width / step) + 2):
                for x, y in (((column + 0.5) * step, row * step), (column * step, (row + 0.5) * step)):
                    draw.ellipse((x - radius, y - radius, x + radius, y + radius), lighter(GOLD, 0.3))
        # Laid by the face's corners, in order: its first along the top, its last down the left.
        ux, uy, vx, vy = (x1 - x0) / width, (y1 - y0) / width, (x3 - x0) / height, (y3 - y0) / height
        det = ux * vy - uy * vx
        a, b, d, e = vy / det, -vx / det, -uy / det, ux / det
        laid = sheet.transform(size, paint.Image.AFFINE, (a, b, -a * x0 - b * y0, d, e, -d * x0 - e * y0),
                               paint.Image.BICUBIC)
        shade = paint.Image.new("RGB", size, WHITE if level >= 1 else INK)
        return paint.Image.blend(laid, shade, abs(level - 1) * (0.6 if level >= 1 else 1))

    # The shadow of the box on its cushion, and the box.
    body = paint.polygon(size, box, box_side, lid, lid_side, top)
    paint.fill(image, paint.blurred(paint.ellipse(size, (side * 0.08, side * 0.84, side * 0.04, side * 0.0)),
                                    side / 30), INK, 0.55)
    for quad, level in ((box, 0.9), (box_side, 0.52), (lid, 1.02), (lid_side, 0.6), (top, 1.3)):
        paint.fill(image, paint.polygon(size, quad), printed(quad, level))
    # Light along the front, falling off downwards, and the lid's shade on the box under its rim.
    front = paint.polygon(size, box)
    paint.fill(image, paint.both(front, paint.gradient(size, (0, 0, 0), (0, 0, 0), (255, 255, 255)).convert("L")),
               INK, 0.35)
    under = paint.polygon(size, at((0.14, shoulder), (0.68 + depth[0], shoulder + depth[1] - 0.01),
                                   (0.68 + depth[0], shoulder + depth[1] + 0.05), (0.14, shoulder + 0.07)))
    paint.fill(image, paint.both(paint.polygon(size, box, box_side), paint.blurred(under, side / 60)), INK, 0.55)

    gold = paint.metal(size, GOLD)
    band = 0.045  # Half the ribbon's width.
    middle = 0.41
    # Down the box's front and the lid's, and along its side, then across the lid both ways.
    ribbons = [
        (at((middle - band, shoulder), (middle + band, shoulder), (middle + band, 0.94), (middle - band, 0.94)), 0.95),
        (at((middle - band, rim_top), (middle + band, rim_top), (middle + band, shoulder), (middle - band, shoulder)),
         1.0),
        (at((0.68 + depth[0] * 0.5 - band * 0.5, shoulder + depth[1] * 0.5 + band * 0.25),
            (0.68 + depth[0] * 0.5 + band * 0.5, shoulder + depth[1] * 0.5 - band * 0.25),
            (0.68 + depth[0] * 0.5 + band * 0.5, 0.94 + depth[1] * 0.5 - band * 0.25),
            (0.68 + depth[0] * 0.5 - band * 0.5, 0.94 + depth[1] * 0.5 + band * 0.25)), 0.55),
        (at((right + depth[0] * 0.5 - band * 0.5, rim_top + depth[1] * 0.5 + band * 0.25),
            (right + depth[0] * 0.5 + band * 0.5, rim_top + depth[1] * 0.5 - band * 0.25),
            (right + depth[0] * 0.5 + band * 0.5, shoulder + depth[1] * 0.5 - band * 0.25),
            (right + depth[0] * 0.5 - band * 0.5, shoulder + depth[1] * 0.5 + band * 0.25)), 0.62),
        (at((middle - band, rim_top), (middle + band, rim_top), (middle + band + depth[0], rim_top + depth[1]),
            (middle - band + depth[0], rim_top + depth[1])), 1.15),
        (at((left + depth[0] * 0.5, rim_top + depth[1] * 0.5 - band * 0.5),
            (right + depth[0] * 0.5, rim_top + depth[1] * 0.5 - band * 0.5),
            (right + depth[0] * 0.5, rim_top + depth[1] * 0.5 + band * 0.5),
            (left + depth[0] * 0.5, rim_top + depth[1] * 0.5 + band * 0.5)), 1.15),
    ]
    for quad, level in ribbons:
        mask = paint.both(paint.polygon(size, quad), body)
        paint.fill(image, mask, gold)
        paint.fill(image, mask, WHITE if level > 1 else INK, abs(level - 1) * (0.5 if level > 1 else 0.9))
        paint.fill(image, paint.without(mask, paint.shifted(mask, side / 80, 0)), INK, 0.35)  # Its edges.
    # The edges where the faces meet catch the light: the lid's front rim and its near corner.
    paint.fill(image, paint.stroke(size, side / 120, at((left, rim_top), (right, rim_top),
                                                        (right + depth[0], rim_top + depth[1]))), WHITE, 0.6)
    paint.fill(image, paint.stroke(size, side / 140, at((right, rim_top), (right, shoulder)),
                                   at((0.68, shoulder), (0.68, 0.94))), WHITE, 0.35)
    # Lacquer: a streak of light down the front.
    streak = paint.polygon(size, at((0.19, shoulder + 0.03), (0.27, shoulder + 0.03), (0.22, 0.9), (0.17, 0.9)))
    paint.fill(image, paint.both(front, paint.blurred(streak, side / 40)), WHITE, 0.35)

    # The bow over the ribbons' crossing: two loops standing up, each with its inside in shade, a knot, and two ends.
    knot = (side * (middle + depth[0] * 0.5), side * (rim_top + depth[1] * 0.5))
    bow = paint.canvas(*size)
    # Polished gold lit from above, over the bow's own height rather than the picture's.
    amber = (150, 84, 10)  # Gold's own shade: shading it towards ink greys it.
    gold = paint.gradient(size, lighter(GOLD, 0.3), GOLD, mix(GOLD, amber, 0.5), mix(GOLD, amber, 0.7), amber)
    for lean in (-1, 1):
        cx, cy = knot[0] + lean * side * 0.13, knot[1] - side * 0.1
        loop = paint.polygon(size, _loop(knot, (cx, cy), side * 0.11, side * 0.075, lean))
        hole = paint.polygon(size, _loop(knot, (cx + lean * side * 0.015, cy + side * 0.015), side * 0.05,
                                         side * 0.022, lean))
        paint.fill(bow, loop, gold)
        # The ribbon turns into the loop's inside, which falls into shade round the opening.
        paint.fill(bow, paint.both(loop, paint.blurred(hole, side / 30)), amber, 0.8)
        paint.fill(bow, paint.blurred(hole, side / 160), mix(amber, INK, 0.4))
        paint.fill(bow, paint.without(loop, paint.shifted(loop, -lean * side / 70, side / 70)), amber, 0.7)
        paint.fill(bow, paint.both(loop, paint.blurred(paint.polygon(size, _loop(
            knot, (cx - side * 0.02, cy - side * 0.035), side * 0.06, side * 0.02, lean)), side / 70)),
                   lighter(GOLD, 0.7), 0.7)
    for lean, reach in ((-1, 0.2), (1, 0.16)):
        tail = at_points = [(knot[0] - side * 0.03, knot[1]), (knot[0] + side * 0.03, knot[1]),
                            (knot[0] + lean * side * reach + side * 0.04, knot[1] + side * 0.11),
                            (knot[0] + lean * side * reach, knot[1] + side * 0.08),
                            (knot[0] + lean * side * reach - side * 0.04, knot[1] + side * 0.12)]
        mask = paint.polygon(size, tail)
        paint.fill(bow, mask, gold)
        paint.fill(bow, mask, amber, 0.35)
    paint.fill(bow, paint.ellipse(size, (knot[0] - side * 0.045, knot[1] - side * 0.04, size[0] - knot[0] - side * 0.045,
                                         size[1] - knot[1] - side * 0.045)), gold)
    paint.gloss(image, paint.polygon(size, lid, lid_side, top), 0.25, 0.6)
    paint.shadow(image, bow.getchannel("A"), side / 60, side / 50, 0.5)
    image.alpha_composite(bow)


def _loop(root, centre, length, width, lean):
    """A loop of ribbon from the knot at `root` out to a rounded end about `centre`: a teardrop in outline."""
    points = []
    for step in range(25):
        t = step / 24 * 2 * math.pi
        # A teardrop along its own axis: pointed at the knot, round at its far end.
        along = (1 - math.cos(t)) / 2
        across = math.sin(t) * along ** 0.6 * width / length
        points.append((along, across))
    ax, ay = centre[0] - root[0], centre[1] - root[1]
    scale = math.hypot(ax, ay) * 1.5 / max(1e-6, 1)
    ux, uy = ax / math.hypot(ax, ay), ay / math.hypot(ax, ay)
    reach = math.hypot(ax, ay) + length * 0.5
    return [(root[0] + (ux * along - uy * across * lean) * reach, root[1] + (uy * along + ux * across * lean) * reach)
            for along, across in points]


@art.painter
def alcove(image, palette):
    """The case that a present stands in on the board: a panel of the board's lacquer in its gold frame, its floor
    laid in the board's squares, so that the cases of the presents offered fill the board side by side."""
    width, height = image.size
    image.alpha_composite(boards.pick_board(width, height, palette, rim=16).image())
    floor = paint.rounded(image.size, 24, (26, height * 0.6, 26, 26))
    side = (width - 52) / 6
    squares = paint.polygon(image.size, *[[(26 + column * side, height * 0.6 + row * side),
                                           (26 + (column + 1) * side, height * 0.6 + row * side),
                                           (26 + (column + 1) * side, height * 0.6 + (row + 1) * side),
                                           (26 + column * side, height * 0.6 + (row + 1) * side)]
                                          for row in range(4) for column in range(6) if (row + column) % 2 == 0])
    paint.fill(image, floor, darker(palette.dark, 0.5), 0.8)
    paint.fill(image, paint.both(floor, squares), lighter(palette.mid, 0.25), 0.55)
    paint.fill(image, paint.both(floor, paint.blurred(paint.ellipse(image.size, (40, height * 0.62, 40, 40)), 18)),
               lighter(palette.light, 0.3), 0.35)
    paint.inner_shadow(image, floor, 6, 4, 0.6)


@art.painter
def present_lid(image, hue):
    """The lid of `present`, with its bow: the wrapped picture above the box's shoulder, which flies off as the present
    opens."""
    picture = present(*image.size, hue).image()
    shoulder = round(image.height * LID_SHARE)
    image.paste(picture.crop((0, 0, image.width, shoulder)), (0, 0))


@art.painter(soft=True)
def spotlight(image, color):
    """A beam of light falling from above onto what stands at its foot: a cone that widens and fades downwards, with
    a pool of light where it meets the floor."""
    width, height = image.size
    cone = paint.polygon(image.size, [(width * 0.4, 0), (width * 0.6, 0), (width * 0.96, height * 0.9), (width * 0.04, height * 0.9)])
    fade = paint.Image.linear_gradient("L").resize(image.size).point(lambda level: 60 + level * 140 // 255)
    paint.fill(image, paint.both(paint.blurred(cone, width * 0.05), fade), color, 0.55)
    paint.fill(image, paint.blurred(paint.ellipse(image.size, (width * 0.08, height * 0.82, width * 0.08, height * 0.02)),
                                    width * 0.04), color, 0.7)


@art.painter(colors=256)
def runner(image, palette):
    """A royal carpet laid up the chess floor in perspective to the presents: red velvet, darker towards the edges,
    with a border of gold braid and a gold pattern down its middle."""
    width, height = image.size
    top, foot = width * 0.34, width * 0.02
    outline = [(top, 0), (width - top, 0), (width - foot, height), (foot, height)]
    carpet = paint.polygon(image.size, outline)
    paint.shadow(image, carpet, width * 0.006, width * 0.004, 0.5)
    red = mix(palette.accent, (150, 14, 40), 0.9)
    paint.fill(image, carpet, paint.gradient(image.size, darker(red, 0.35), red, lighter(red, 0.1)))
    inset = 0.06
    braid = [[(top + (width / 2 - top) * inset * 2, 0), (foot + (width / 2 - foot) * inset, height)],
             [(width - top - (width / 2 - top) * inset * 2, 0), (width - foot - (width / 2 - foot) * inset, height)]]
    paint.fill(image, paint.both(carpet, paint.stroke(image.size, max(1.5, width * 0.004), *braid)), paint.metal(image.size, GOLD))
    edge, foot_edge = width * 0.006, width * 0.01
    paint.fill(image, paint.without(carpet, paint.polygon(image.size, [(top + edge, 0), (width - top - edge, 0),
                                                                      (width - foot - foot_edge, height),
                                                                      (foot + foot_edge, height)])), paint.metal(image.size, GOLD))
    diamonds = []
    for row in range(6):
        t = (row + 0.5) / 6
        y, half = height * t ** 1.3, width * (0.012 + 0.03 * t)
        diamonds.append([(width / 2, y - half), (width / 2 + half * 1.6, y), (width / 2, y + half), (width / 2 - half * 1.6, y)])
    paint.fill(image, paint.polygon(image.size, *diamonds), paint.metal(image.size, GOLD), 0.85)
    paint.inner_shadow(image, carpet, width * 0.008, width * 0.004, 0.45)


GUARD_X, GUARD_SIZE = 410, 202  # Of the king and queen beside the presents: from the middle, and across.


@art.painter(colors=256)
def guard(image, glyph):
    """A piece of the machine standing guard beside the presents: the set's lit picture, stored with a palette, as the
    characters beside the reels are."""
    image.alpha_composite(paint.glyph(glyph, min(image.size)))


def gift_hall(machine):
    """The room round the presents: a royal carpet laid up the chess floor to them, the machine's own king and queen
    standing guard on golden pedestals at the sides, beams of light falling on the presents and the pieces, and
    sparkles in the air. Nothing of it plays a timeline of the layer's, which the choice's own timelines take."""
    pieces = machine.pay_glyphs[:2]
    # A beam is soft throughout, so it is painted small and drawn large.
    beam = spotlight(95, 165, lighter(GOLD, 0.45))
    lights = [sprite(beam, blend="add", opacity=200, scale=4).at(x, 60) for x in (-160, 160)]
    lights += [sprite(beam, blend="add", opacity=170, scale=3.6).at(x, 50) for x in (-GUARD_X, GUARD_X)]
    guards = []
    for side, glyph in zip((-1, 1), pieces):
        # On the presents' own pedestal, a little smaller, and near enough that a narrow screen shows them whole.
        stand = sprite(pedestal(240, 190, machine.palette.mid), scale=0.88).at(0, -116)
        figure = sprite(guard(GUARD_SIZE, GUARD_SIZE, glyph), flip_x=True if side > 0 else None)
        guards.append(group(stand, figure).at(side * GUARD_X, -104))
    carpet = sprite(runner(500, 165, machine.palette), scale=2).at(0, -220)  # Soft enough to be drawn large.
    sparkles = effects.sparkles(f"{machine.key}_gift_sparkles.plist", lighter(GOLD, 0.5), area=(1200, 520), count=26)
    return [carpet, *lights, *guards, particles(sparkles).at(0, 40)]


CASE, CASE_DROP = (298, 370), -5  # A present's case on the board, and how far its middle stands below the place's.
LID_SHARE = 0.46  # Of the set's present, the lid and bow take the upper part down to the box's shoulder.
# Each present, effect and the car is a symbol unit, which plays "idleframe" as it is made: they rest as laid out
# until the car drives in.
REST = {"idleframe": 0}


@art.painter
def gift_sack(image, cloth, papers):
    """The sack of presents that the knight brings, slung behind his neck: a bag of velvet that bulges below, gathered
    at its mouth by a golden cord with a tassel, and over its rim the lids of two presents in the papers of those that
    he drops."""
    size = width, height = image.size
    for index, hue in enumerate(papers[:2]):
        paint.place(image, present(width * 0.58, width * 0.58, hue).image(),
                    (width * (0.36 + 0.3 * index), height * (0.26 + 0.05 * index)))
    outline = [(0.3, 0.4), (0.7, 0.4), (0.86, 0.58), (0.94, 0.78), (0.82, 0.96), (0.18, 0.96), (0.06, 0.78),
               (0.14, 0.58)]
    bag = paint.blurred(paint.polygon(size, [(x * width, y * height) for x, y in outline]), 3)
    paint.shadow(image, bag, 5, 5, 0.5)
    paint.fill(image, bag, paint.gradient(size, lighter(cloth, 0.4), cloth, darker(cloth, 0.55)))
    for x in (0.36, 0.5, 0.64):  # Folds run down from the gathered mouth.
        fold = paint.stroke(size, 3, [(width * x, height * 0.44), (width * (x + (x - 0.5) * 0.6), height * 0.88)])
        paint.fill(image, paint.both(bag, paint.blurred(fold, 2)), darker(cloth, 0.6), 0.6)
    paint.fill(image, paint.both(bag, paint.blurred(paint.ellipse(size, (width * 0.2, height * 0.5, width * 0.5,
                                                                         height * 0.2)), 8)), WHITE, 0.3)
    cord = paint.stroke(size, 6, [(width * 0.28, height * 0.42), (width * 0.72, height * 0.42)])
    tassel = paint.stroke(size, 5, [(width * 0.66, height * 0.43), (width * 0.74, height * 0.6)])
    for part in (cord, tassel):
        paint.shadow(image, part, 2, 2, 0.45)
        paint.fill(image, part, paint.metal(size, GOLD))


def knight_rider(machine, papers):
    """The knight of the board who brings the presents: the machine's own piece, with a sack of them behind his neck,
    leaping across the board over his shadow, one leap a leg of his drive, and at the top of it as each present drops
    into its case. Standing level with the presents on his cushion, he read as one more piece on offer."""
    leap, leaps, height = 1.0, 5, 64  # The drive's legs take a second each, the last two.
    # Highest at each drop, on the ground between; leaning into each landing.
    steps = range(2 * leaps + 1)
    landing = [step % 2 == 1 for step in steps]
    lean, sack_at = -8, (84, 0)
    # The sack hangs behind his neck, so that it swings up with his lean about his middle.
    turned = math.radians(-lean)
    swing = (sack_at[0] * math.cos(turned) - sack_at[1] * math.sin(turned) - sack_at[0],
             sack_at[0] * math.sin(turned) + sack_at[1] * math.cos(turned) - sack_at[1])

    def keys(ground, air, easing=None):
        # The last key leads nowhere, so it eases nothing.
        keyed = [(leap * step / 2, ground if down else air, easing or ("out" if down else "in"))
                 for step, down in zip(steps, landing)]
        return keyed[:-1] + [keyed[-1][:2]]

    knight = icon("♞", 220, tag=CAR_BODY_TAG).play("actionframe", {"move": keys((0, 0), (0, height)),
                                                                    "rotation": keys(lean, 0, "inOut")})
    sack = sprite(gift_sack(150, 160, darker(RED, 0.25), tuple(papers))).at(*sack_at)
    sack.play("actionframe", {"move": keys(swing, (0, height)), "rotation": keys(lean, 0, "inOut")})
    shadow = sprite(art.glow(190, 46, (12, 6, 24), 1.4), opacity=170).at(-10, -112)
    shadow.play("actionframe", {"scale": keys(1, 0.62, "inOut")})
    return group(shadow, sack, knight)


def gift_choice(machine):
    """Three presents wrapped in the machine's colours, dropped onto velvet plinths on a board of their own by the
    board's knight, who leaps across; what each holds shows only as it is opened. The board covers the machine, so
    that the reels do not show through it."""
    size = (270, 300)
    hue = round(colorsys.rgb_to_hsv(*(part / 255 for part in machine.palette.mid))[0] * 360)
    # The paper of each, and the picture of what it holds, which shows as it is opened: the bell's respins are
    # the machine's scatter, the gift box's wilds its wild and the sock's bonus game its bonus symbol.
    presents = tuple(zip(("BonusBellXmas", "BonusGiftXmas", "BonusSockXmas"), (hue + 20, hue + 100, hue - 40),
                         (machine.scatter, machine.wild, machine.bonus),
                         ("3 RESPINS", "EXTRA WILDS", "BONUS GAME")))
    # The picked present opens a second after the tap ("actionframe2"); the others dim at once ("actionframe1") and
    # tell what they held only once the picked one has shown its prize, so that the first prize read is the player's.
    # The picked one names its prize once its lid has lifted, so that the opening is seen before the prize is read.
    named, told = 0.35, 1.5
    for name, paper, inside, caption in presents:
        tag = sprite(art.medal(64, 64, machine.palette.dark), label("?", 40, WHITE, 50).at(0, 2)).at(0, -100)
        tag.play("actionframe", motion.pulse(1.2, 1.08, 3)).play("actionframe2", motion.shown(False))
        tag.play("actionframe1", visible=[(0, True), (told, False)])
        prize = sprite(art.ribbon(250, 64, RED), label(caption, 28, WHITE, 190).at(0, 4), visible=False).at(0, -100)
        prize.play("actionframe2", motion.pop_in(named, 0.3), visible=[(0, False), (named, True)])
        prize.play("actionframe1", motion.pop_in(told, 0.3), visible=[(0, False), (told, True)])
        # Opened, the present swells, its lid flies up and off, and what it held rises from it in a burst of light.
        wrapped = sprite(present(200, 200, paper)).at(0, 34)
        wrapped.play("actionframe2", motion.pulse(0.3, 1.2), motion.fade_out(0.25, 0.25))
        lid = sprite(present_lid(200, 200, paper), visible=False).at(0, 34)
        lid.play("actionframe2", motion.shown(), motion.slide_out(40, 150, 0.25, 0.4), motion.fade_out(0.4, 0.25),
                 rotation=[(0.25, 0), (0.65, 35)])
        burst = sprite(art.rays(300, 300, lighter(GOLD, 0.2), 12), blend="add", visible=False).at(0, 34)
        burst.play("actionframe2", motion.shown(), motion.pop_in(0.25, 0.3), motion.turn(1.6, 60),
                   motion.fade_out(1.0, 0.6))
        held = icon(inside, 150, visible=False).at(0, 34)
        held.play("actionframe2", motion.shown(), motion.pop_in(0.3, 0.35), motion.pulse(0.9, 1.12, 2))
        # The case it stands in lights up round it.
        lit = sprite(art.glow(CASE[0] + 90, CASE[1] + 90, lighter(machine.palette.light, 0.4)), blend="add",
                     visible=False).at(0, CASE_DROP)
        lit.play("actionframe2", motion.shown(), motion.flash(1.2, 2))
        box = group(lit, burst, wrapped, lid, held, tag, prize)
        box.play("actionframe", motion.pop_in(), motion.slide_in(0, 90)).play("actionframe1", opacity=[(0, 255), (0.4, 90)])
        layout(name, group(box), REST)
    beams = sprite(art.rays(360, 360, GOLD, 12), scale=1.2, blend="add", opacity=130)
    layout("BonusEffectXmas", group(beams.play("actionframe", motion.turn(2.5, 90))), REST)
    layout("XmasCar", knight_rider(machine, [paper for _, paper, _, _ in presents]), REST)
    effects.trail("shengdantuowei.plist", WHITE)

    def plinth():
        """A present's case on the board, and a pool of light over a velvet cushion on a golden pedestal in it. Each
        place carries its own case, so that the board is as wide as the presents offered and closes up round them
        when one is left out."""
        case = sprite(alcove(*CASE, machine.palette)).at(0, CASE_DROP)
        light = sprite(art.glow(size[0] + 40, size[1], lighter(GOLD, 0.3)), blend="add", opacity=170)
        beams = sprite(art.rays(300, 300, lighter(GOLD, 0.2), 12), blend="add", opacity=110)
        return group(case, light.at(0, 10), beams.at(0, 30),
                     sprite(pedestal(240, 190, machine.palette.mid)).at(0, -80))

    places = [place(f"giftChoice{index + 1}", size, plinth()) for index in range(3)]
    hint = text("Each present holds a prize. Tap one to open it!", 28, width=900, lines=1, outline=2, outline_color=INK)
    scenery = sprite(machine_scenery(machine).picture).play("start", motion.fade_in(0, 0.3))
    hall = gift_hall(machine)
    # The cases stand out past the places' hit boxes, above them as far as below.
    overlay("XmasBonusChoiceGiftLayer", column(heading("PICK A PRESENT", 52), hint, gap(40), row(places, spacing=30),
                                               spacing=18),
            cls="BonusChoiceGift", dim=90, behind=[scenery, *hall],
            timelines=dict.fromkeys(["xuanze", "action0", "action1", "action2"], 0))


def dragon_choice(machine):
    size = (280, 400)

    def area(index, spins):
        caption = column(label(f"{spins} FREE SPINS", 32, GOLD, 240), gap(228),
                         row(icon(machine.pay_glyphs[2 * index], 56), label("CHANGES", 24), spacing=8), spacing=6)
        return place(f"node{index + 1}", size, sprite(art.panel(*size, machine.palette)), caption)

    areas = [area(index, spins) for index, spins in enumerate((5, 8, 12))]
    body = column(heading("CHOOSE A DRAGON", 52), row(areas, spacing=26), spacing=24)
    overlay("BonusGameQDragon", body.play("level2", motion.fade_out(0.6, 0.4)), cls="BonusGameQDragon",
            opening="Default Timeline", closing=())


def collect_meter(machine):
    halo = sprite(art.glow(190, 190), blend="add", opacity=0)
    halo.play("actionframe1", motion.flash()).play("actionframe2", motion.flash(1.5, 4))
    # The pot's count shows only while it holds symbols; at rest the bonus symbol waits alone, not an empty box.
    holding = ["actionframe1", "actionframe2"]
    disc = group(sprite(art.well(170, 64, machine.palette, 32), visible=False).play(holding, visible=[(0, True)]),
                 icon(machine.bonus, 72).at(-58, 0),
                 label("0", 40, GOLD, 84, member="bonusnum", visible=False).at(26, 0).play(holding, visible=[(0, True)]))
    disc.play("actionframe1", motion.pulse(0.4, 1.2)).play("actionframe2", motion.pulse(1.5, 1.15, 4))
    width, height = frame_size(machine)
    on_frame = group(halo, disc).at(width / 2 - 90, height / 2 + 18)
    layout("RazeLight", group(on_frame, cls="collectCoin"), {"idleframe": 0, "actionframe0": 0})
    effects.trail("shining.plist")
    popup("DropOutPrompt", cls="collectBonusLeave", title="LEAVE THE POT?", palette=machine.palette, autoplay=None,
          body=[text("If you leave now, you lose the coins that you have collected.", width=520),
                amount("winCoinNum", width=480, palette=machine.palette),
                buttons("menu_btn", callback="button", items={1: "LEAVE", 2: "STAY"})])


for machine in MACHINES:
    declare = {BONUS_COLLECT: collect_meter, SELECT_TYPE: dragon_choice, GIFT_CHOICE: gift_choice}.get(machine.slot_mode)
    if declare:
        with machine.folder():
            declare(machine)
