"""The pictures of the symbols. The better a symbol pays, the richer its setting."""

import math

from PIL import ImageChops, ImageDraw, ImageFilter

from content.kit import art, paint, painter
from content.kit.colors import CREAM, GOLD, INK, SILVER, WHITE, darker, lighter, mix

MARGIN = 0.055  # Of a cell, on each side: a winner pulses into it.
BREAKOUT = 0.12  # Of a cell: how far a high symbol's frame is lowered and shrunk, and its picture raised out of it.


def plate_margin(size):
    """How far in from a picture's edges its plate's rim lies."""
    return max(3, round(min(size) * MARGIN))


def _inset(image):
    return plate_margin(image.size)


def _plate(image, color, rim, beams, shape="rounded", glow=WHITE, corner=None):
    """A lit tile of a shape in a rim of a material (or a colour), or a rectangle whose corners are rounded by
    `corner`; gives the mask of its face."""
    size, inset = image.size, _inset(image)
    edge = max(3, min(6, min(size) // 26))

    def within(margin):
        return paint.rounded(size, corner, margin) if corner else paint.shape(size, shape, margin)

    outline = within(inset)
    rim_paint = paint.material(size, rim, glow) if isinstance(rim, str) else paint.metal(size, rim)
    rim_tone = paint.material_color(rim, glow) if isinstance(rim, str) else rim
    paint.shadow(image, outline, 3, 2, 0.6)
    paint.fill(image, outline, darker(rim_tone, 0.7))
    paint.fill(image, within(inset + 1), rim_paint)
    # The rim's bevel, lit from the upper left as the pictures are.
    face = within(inset + edge + 1)
    ring = paint.without(outline, face)
    paint.fill(image, paint.both(ring, paint.without(outline, paint.shifted(outline, edge, edge))), WHITE, 0.55)
    paint.fill(image, paint.both(ring, paint.without(outline, paint.shifted(outline, -edge, -edge))), INK, 0.45)
    # Deep at its edges and glowing behind the picture, where a flat face read as a plate the picture lay on.
    paint.fill(image, face, darker(color, 0.6))
    paint.fill(image, paint.both(face, paint.falloff(size, 0.9)), lighter(color, 0.3))
    _themed_face(image, face, color, shape)
    if beams:
        side = round(max(size) * 1.5)
        light = paint.canvas(*size)
        paint.place(light, art.rays(side, side, lighter(color, 0.6), 12).image())
        paint.fill(image, paint.both(face, light.getchannel("A")), mix(color, GOLD, 0.55), 0.6)
    # A light from above, and the shade that it leaves below.
    paint.fill(image, paint.both(face, paint.shifted(paint.falloff(size, 1.4), 0, -size[1] * 0.22)), lighter(color, 0.6), 0.45)
    paint.inner_shadow(image, face, 4, 2, 0.6)
    paint.gloss(image, face, 0.18, 0.35)
    return face


CHEQUER = 4  # The squares along each side of a board's square.


def _themed_face(image, face, color, shape):
    """The finish of a shape of its own theme (`looks.THEMED_TILES`), laid on its face under the light: a board's
    square in four squares of two tones, or a window's face parted by an S into a dark and a pale side, each holding
    a small round of the other's tone."""
    size = width, height = image.size
    if shape == "chequer":
        left, top, right, bottom = face.getbbox() or (0, 0, width, height)
        step_x, step_y = (right - left) / CHEQUER, (bottom - top) / CHEQUER
        dark = paint.polygon(size, *([(left + x * step_x, top + y * step_y), (left + (x + 1) * step_x, top + y * step_y),
                                       (left + (x + 1) * step_x, top + (y + 1) * step_y), (left + x * step_x, top + (y + 1) * step_y)]
                                      for x in range(CHEQUER) for y in range(CHEQUER) if (x + y) % 2))
        paint.fill(image, paint.both(face, dark), darker(color, 0.55), 0.75)
        paint.fill(image, paint.without(face, dark), lighter(color, 0.4), 0.4)
    elif shape == "taiji":
        box = face.getbbox() or (0, 0, width, height)
        cx, cy = (box[0] + box[2]) / 2, (box[1] + box[3]) / 2
        radius = min(box[2] - box[0], box[3] - box[1]) / 4

        def disc(x, y, r):
            return paint.ellipse(size, (x - r, y - r, width - x - r, height - y - r))

        dark = paint.without(paint.ImageChops.lighter(paint.rounded(size, 0, (cx, 0, 0, 0)), disc(cx, cy - radius, radius)),
                             disc(cx, cy + radius, radius))
        dark = paint.ImageChops.lighter(paint.without(dark, disc(cx, cy - radius, radius * 0.28)),
                                        disc(cx, cy + radius, radius * 0.28))
        paint.fill(image, paint.both(face, dark), darker(color, 0.6), 0.7)
        paint.fill(image, paint.without(face, dark), lighter(color, 0.45), 0.4)


def _twinkle(image, *places):
    side = min(34, min(image.size) * 0.24)
    for x, y in places:
        paint.place(image, art.sparkle(side, side).image(), (image.width * x, image.height * y))


# A special symbol's word stands on a slim band along the foot of its cell, over its frame's lower rim, so that the
# picture above it reads whole: of the cell's height, the band's middle; of its side, the band's height.
BAND_MIDDLE = 0.855
BAND_HEIGHT = 0.2
# The least height of a caption's banner, whose letters are 0.8 of it: where a 4:3 window shows the reels at 0.845
# of their points, letters of 14 pixels, the least that a word on the screen is drawn at.
LEAST_BANNER = 21
# A word too wide for its banner is first set narrower, down to this share of its width, and only then smaller: a
# machine of many short rows has narrow cells.
LEAST_NARROWING = 0.85


def _caption(image, text, color, band, y, height):
    """A word on a banner, its middle at `y`."""
    banner = paint.canvas(min(image.width - 2 * _inset(image), height * 4.6), height)
    shape = paint.rounded(banner.size, height * 0.3)
    paint.fill(banner, shape, paint.metal(banner.size, GOLD))
    face = paint.rounded(banner.size, height * 0.3 - 2, 2)
    paint.fill(banner, face, paint.gradient(banner.size, darker(band, 0.25), darker(band, 0.7)))
    words, room = paint.lettering(text, height * 0.8, color), banner.width - 12
    if words.width > room:
        words = words.resize((round(max(room, words.width * LEAST_NARROWING)), words.height), paint.Image.LANCZOS)
        words = paint.fitted(words, room, words.height) if words.width > room else words
    paint.place(banner, words)
    paint.place(image, banner, (image.width / 2, y))


def figure(glyph, side, light=WHITE, outline=INK):
    """A picture as a reel paints it: in a dark outline, lit along its upper left edge by the theme's light and
    shaded along its lower right, so that it stands in the same light as its frame."""
    edge = max(2, round(side / 48))
    # The outline and its shade reach past the picture, whose edges may touch its square.
    image, picture = paint.canvas(side + 4 * edge, side + 4 * edge), paint.canvas(side + 4 * edge, side + 4 * edge)
    paint.place(picture, paint.glyph(glyph, side, drop_shadow=False))
    body = picture.getchannel("A")
    ring = body
    for _ in range(edge):  # Grown a point at a time: the same square reach as one window 2 * edge + 1 wide, sooner.
        ring = ring.filter(ImageFilter.MaxFilter(3))
    paint.shadow(image, ring, side / 40, side / 28, 0.55)
    paint.fill(image, ring, outline, 0.9)
    image.alpha_composite(picture)
    paint.fill(image, paint.without(body, paint.shifted(body, edge, edge)), light, 0.55)
    paint.fill(image, paint.without(body, paint.shifted(body, -edge, -edge)), INK, 0.3)
    return image


def _framed(image, color, rim, beams, shape, glow):
    """A frame of the cell's proportions, lowered into its foot so that a picture standing in it breaks out over its
    top; gives the frame's middle."""
    scale = 1 - BREAKOUT
    lower = paint.canvas(round(image.width * scale), round(image.height * scale))
    _plate(lower, color, rim, beams, shape, glow)
    image.alpha_composite(lower, ((image.width - lower.width) // 2, image.height - lower.height))
    return image.width / 2, image.height - lower.height / 2


def _standing(image, picture, middle):
    """Where a picture stands in a frame: raised from its middle by as much as the frame was lowered, and never
    above the cell's margin."""
    box = picture.getchannel("A").getbbox() or (0, 0, *picture.size)
    lift = image.height * BREAKOUT
    return middle[0], max(middle[1] - lift, _inset(image) - box[1] + picture.height / 2)


def _over_band(image, picture, centre):
    """Where a picture stands over its caption's band: raised until its foot meets the band's top edge, and never
    above the cell's margin."""
    box = picture.getchannel("A").getbbox() or (0, 0, *picture.size)
    band_top = _band_middle(image) - _band_height(image) / 2
    highest = _inset(image) - box[1] + picture.height / 2
    return centre[0], max(highest, min(centre[1], band_top + 2 - box[3] + picture.height / 2))


def _band_height(image):
    return max(LEAST_BANNER, round(min(image.size) * BAND_HEIGHT))


def _band_middle(image):
    """Raised where a small cell's band, held at its least height, would reach past its foot."""
    return min(image.height * BAND_MIDDLE, image.height - _band_height(image) / 2 - 1)


def _band(image, text, color, band):
    """The word of a special symbol on its band at the cell's foot."""
    _caption(image, text, color, band, _band_middle(image), _band_height(image))


def _grounded(image, picture, centre):
    """A soft shade on what a picture stands on, under its foot."""
    box = picture.getchannel("A").getbbox()
    if not box:
        return
    width = (box[2] - box[0]) * 0.7
    foot = centre[1] - picture.height / 2 + box[3]
    spot = paint.canvas(round(width * 1.3), round(width * 0.4))
    paint.fill(spot, paint.ellipse(spot.size, (width * 0.15, width * 0.08, width * 0.15, width * 0.08)), INK)
    spot.putalpha(paint.blurred(spot.getchannel("A"), width * 0.06))
    paint.place(image, spot, (centre[0], foot - width * 0.04), 0.4)


# The faces whose Q tucks its tail under the bowl as a stub: at a symbol's size, with an outline and a bevel, it read as
# an O melting into a blob.
_STUB_TAILED = ("spartan", "bookman", "tall")


def letter_masks(text, size, face, *edges):
    """`paint.text_masks` of a card letter. A Q of a face in `_STUB_TAILED` is the face's O with a tail of the stem's
    weight drawn through the lower right of its bowl and out past it, as a card's Q has; and the outlines of every Q
    keep the counter that its tail narrows open, as those of an A, a 9 or a 10 keep theirs."""
    tailed = text == "Q" and face in _STUB_TAILED
    masks, origin = paint.text_masks("O" if tailed else text, size, face, *edges)
    if tailed:
        left, top, right, bottom = masks[0].getbbox()
        width, height = right - left, bottom - top
        weight = size * 0.15
        start, end = (left + width * 0.66, top + height * 0.68), (right + width * 0.02, bottom + height * 0.1)
        room = round(max(end[0] - right, end[1] - bottom) + weight / 2 + max(edges, default=0) + 2)
        grown = []
        for mask, edge in zip(masks, (0, *edges)):
            mask = mask.crop((0, 0, mask.width + room, mask.height + room))
            draw, reach = ImageDraw.Draw(mask), weight / 2 + edge
            draw.line([start, end], 255, round(2 * reach))
            for x, y in (start, end):
                draw.ellipse((x - reach, y - reach, x + reach, y + reach), 255)
            grown.append(mask)
        outer = grown[-1].getbbox()
        masks = [mask.crop((0, 0, outer[2] + 2, outer[3] + 2)) for mask in grown]
    if not any(character in text for character in "AQ9086"):
        return masks, origin
    # The counters: what of the ground no path from the edge reaches. Each outline stops short of a counter's middle,
    # leaving a rim inside it of half its width where a Q's tail would close it, and of a quarter in the small
    # counters of the others, which a rim of half would fill.
    ground = masks[0].point(lambda value: 255 * (value > 127)).crop((-1, -1, masks[0].width + 1, masks[0].height + 1))
    ImageDraw.floodfill(ground, (0, 0), 128)
    counters = ground.point(lambda value: 255 * (value == 0)).crop((1, 1, masks[0].width + 1, masks[0].height + 1))
    kept = [masks[0]]
    for mask, edge in zip(masks[1:], edges):
        reach = max(1, edge // (2 if text == "Q" else 4))
        kept.append(ImageChops.subtract(mask, counters.filter(ImageFilter.MinFilter(2 * reach + 1))))
    return kept, origin


# The metal cast round a letter's face, by its frame's material: a frame of a dark or plain material rims its letters in
# the metal that goes with it, so that the rim reads bright on any drum.
LETTER_RIMS = {"gold": "gold", "silver": "silver", "bronze": "bronze", "wood": "gold", "stone": "silver", "jade": "gold",
               "ice": "silver", "iron": "silver", "marble": "gold", "lapis": "gold", "neon": "silver", "candy": "silver"}


GEM_FACETS = 8  # The planes a gem letter's face is cut in.
PALE_WOOD = ((250, 220, 170), (222, 172, 114), (172, 118, 70))  # A carved letter's board, lit from above.


def _padded(mask, room):
    grown = paint.Image.new("L", (mask.width + 2 * room, mask.height + 2 * room))
    grown.paste(mask, (room, room))
    return grown


def _bevel(mask, reach, strength=3.0):
    """The lit and the shaded slopes of a raised shape, as masks: its height is its own mask softened by `reach`, lit
    from the upper left, so that its strokes rise to a rounded ridge rather than standing as flat type."""
    height = paint.blurred(mask, reach)
    step = max(1, round(reach / 2))
    ahead, behind = paint.shifted(height, -step, -step), paint.shifted(height, step, step)
    gain = [min(255, round(value * strength)) for value in range(256)]
    lit = paint.both(mask, ImageChops.subtract(ahead, behind).point(gain))
    shaded = paint.both(mask, ImageChops.subtract(behind, ahead).point(gain))
    return lit, shaded


def _ramp(picture, top, cap, *colors):
    """A column of colours down a letter's capital height, from its top; what reaches below its baseline keeps the
    last."""
    column = paint.Image.new("RGB", picture.size, colors[0])
    ramp = paint.gradient((picture.width, max(1, round(cap))), *colors)
    column.paste(ramp, (0, max(0, round(top))))
    column.paste(ramp.getpixel((0, ramp.height - 1)), (0, max(0, round(top)) + ramp.height, *column.size))
    return column


@painter(colors=256)
def letter(image, text, color, style="metal", face="spartan", scale=1.0, rim="gold", charm=""):
    """A card letter cast in its machine's finish and set in its face, `scale` times its usual size: a raised face in
    its colour, rounded to a lit ridge, inside a rim of the metal of its frame (`LETTER_RIMS`; icing on candy, the
    stone's own edge on stone, a glass tube on neon), in a dark outline over a soft shade that parts it from any drum;
    with a `charm` of its machine's world on its shoulder (`_charmed`). Its few hues keep every step of their ramps in
    a palette, at less than half the bytes."""
    side = min(image.size)
    # Well short of the cell, so that the letters stand back and the pictures lead: a letter is about half as tall as
    # the cell, where a picture fills most of it.
    size = side * (0.6 if len(text) == 1 else 0.47) * scale
    if text == "Q" and face in _STUB_TAILED:
        size *= 0.9  # Its tail makes it the widest of the four.
    color = mix(color, (128, 128, 136), 0.12)
    edge = max(3, round(size / 11))
    outline = max(2, round(size / 30))
    (body, inner, outer), origin = letter_masks(text, size, face, edge, edge + outline)
    room = round(size * (0.2 if style == "ice" else 0.12))  # Icicles hang below the letter.
    body, inner, outer = (_padded(mask, room) for mask in (body, inner, outer))
    origin = (origin[0] + room, origin[1] + room)
    picture = paint.canvas(*body.size)
    cap = paint.face_cap_height(size, face)
    top = origin[1] - cap
    band = paint.without(inner, body)
    # A soft shade all round and a drop below: the letter stands off its drum, whatever the drum's colour.
    paint.fill(picture, paint.blurred(outer, size / 18), INK, 0.55)
    paint.shadow(picture, outer, size / 30, size / 18, 0.6)
    if style == "neon":
        # A glass tube bent to the letter's shape over a dark backing, glowing in its colour, its core white-hot.
        paint.fill(picture, outer, mix(INK, color, 0.12))
        paint.fill(picture, paint.blurred(inner, size / 10).point(lambda value: min(255, value * 2)), color, 0.9)
        paint.fill(picture, inner, darker(color, 0.55))
        paint.fill(picture, band, lighter(color, 0.25))
        paint.fill(picture, body, _ramp(picture, top, cap, lighter(color, 0.85), lighter(color, 0.55), lighter(color, 0.7)))
        lit, _ = _bevel(body, size / 24, 2.0)
        paint.fill(picture, lit, WHITE, 0.8)
    else:
        dark = darker(color, 0.9)
        paint.fill(picture, outer, dark)
        # The rim: cast metal, icing, or the stone's own raised edge, bevelled as the frames' rims are.
        if style == "candy":
            rim_paint = paint.gradient(picture.size, WHITE, mix(WHITE, color, 0.18), mix(WHITE, color, 0.32))
        elif style == "stone":
            stone = lighter(mix(color, paint.material_color("stone"), 0.55), 0.2)
            rim_paint = paint.gradient(picture.size, lighter(stone, 0.45), stone, darker(stone, 0.3))
        elif style == "ice":
            rim_paint = paint.gradient(picture.size, WHITE, lighter(color, 0.8), lighter(color, 0.55))
        elif style == "wood":
            # The board the letter is carved from: pale wood, its grain running across.
            rim_paint = paint.Image.blend(paint.material(picture.size, "wood"), _ramp(picture, top, cap, *PALE_WOOD), 0.65)
        else:
            metal = paint.material_color(rim)
            rim_paint = _ramp(picture, top, cap, lighter(metal, 0.75), lighter(metal, 0.2), darker(metal, 0.3),
                              lighter(metal, 0.35))
        paint.fill(picture, inner, rim_paint)
        rim_lit, rim_shaded = _bevel(inner, edge * 0.8, 2.5)
        paint.fill(picture, paint.both(band, rim_lit), WHITE, 0.75)
        paint.fill(picture, paint.both(band, rim_shaded), INK, 0.45)
        # Where the rims of two strokes meet across a narrow gap (between an A's legs, in a K's fork), the gap stays a
        # gap, sunk in shade, so that the rim reads as following the letter rather than filling it out to a block.
        # (A square window eats into the slanting gaps that a round stroke fills; a smaller one keeps them.)
        closed = inner.filter(ImageFilter.MinFilter(round(edge * 1.3) | 1))
        gaps = paint.without(closed, body.filter(ImageFilter.MaxFilter(edge | 1)))
        paint.fill(picture, paint.both(inner, paint.blurred(gaps, edge * 0.45)), darker(color, 0.82), 0.85)
        # Where the rim meets the face, a fine dark groove, so that the two read as two pieces.
        groove = paint.without(body.filter(ImageFilter.MaxFilter(3 if size < 60 else 5)), body)
        paint.fill(picture, groove, darker(color, 0.7), 0.85)
        # The face.
        if style in ("metal", "woodland"):
            ramp = _ramp(picture, top, cap, lighter(color, 0.65), lighter(color, 0.1), darker(color, 0.35),
                         lighter(color, 0.15))
        elif style == "gem":
            ramp = _ramp(picture, top, cap, lighter(color, 0.5), color, darker(color, 0.45), darker(color, 0.15))
        elif style == "candy":
            ramp = _ramp(picture, top, cap, lighter(color, 0.4), color, darker(color, 0.2))
        elif style == "ice":
            # Clear ice tinted by the letter's colour, frosted white at its top.
            cold = mix(color, (150, 212, 250), 0.4)
            ramp = _ramp(picture, top, cap, lighter(cold, 0.85), lighter(cold, 0.35), cold, lighter(cold, 0.2))
        elif style == "stone":
            # Carved and lit from above: the stone's grain under the letter's colour, never grey.
            grain = paint.material(picture.size, "stone")
            ramp = paint.Image.blend(grain, _ramp(picture, top, cap, lighter(color, 0.6), lighter(color, 0.2),
                                                  darker(color, 0.15)), 0.7)
        else:
            # Painted wood: its grain showing through the colour.
            grain = paint.material(picture.size, style)
            ramp = paint.Image.blend(grain, _ramp(picture, top, cap, lighter(color, 0.6), lighter(color, 0.25),
                                                  color), 0.6)
        paint.fill(picture, body, ramp)
        if style == "gem":
            # Facets: the face cut in planes that meet at its middle, as a stone's crown is, each turned to the light
            # or from it by its bearing, the upper left brightest; and a bright table across the top.
            box = body.getbbox() or (0, 0, *body.size)
            centre, reach = ((box[0] + box[2]) / 2, (box[1] + box[3]) / 2), max(picture.size)
            for step in range(GEM_FACETS):
                start, end = 360 * step / GEM_FACETS + 22.5, 360 * (step + 1) / GEM_FACETS + 22.5
                plane = paint.polygon(picture.size, [centre, paint.around(centre, reach, start),
                                                     paint.around(centre, reach, end)])
                light = math.cos(math.radians((start + end) / 2 - 315))  # 1 facing the upper left, -1 away.
                paint.fill(picture, paint.both(body, plane), WHITE if light > 0 else INK, 0.36 * abs(light))
            table = paint.polygon(picture.size, [(0, top + cap * 0.15), (picture.width, top - cap * 0.1),
                                                 (picture.width, top + cap * 0.3), (0, top + cap * 0.55)])
            paint.fill(picture, paint.both(body, table), WHITE, 0.18)
        elif style == "candy":
            pitch, stripe, tall = max(6, round(size * 0.2)), size * 0.08, picture.height
            stripes = paint.polygon(picture.size, *[[(x, 0), (x + stripe, 0), (x + stripe - tall, tall), (x - tall, tall)]
                                                    for x in range(0, picture.width + tall, pitch)])
            paint.fill(picture, paint.both(body, stripes), WHITE, 0.5)
        elif style == "ice":
            streaks = paint.polygon(picture.size, *[[(x, 0), (x + size * 0.05, 0), (x - size * 0.25, picture.height),
                                                     (x - size * 0.3, picture.height)]
                                                    for x in range(0, picture.width + round(size), max(6, round(size * 0.3)))])
            paint.fill(picture, paint.both(body, streaks), WHITE, 0.35)
        # The rounded ridge of each stroke, lit along its upper left and turned into shade along its lower right, and
        # the crisp edge where its slope meets the rim.
        if style in ("stone", "wood"):
            # Carved: each stroke cut to a ridge by the chisel, in two flat slopes, its matte grain showing.
            cut = max(2, round(size / 16))
            paint.fill(picture, paint.without(body, paint.shifted(body, cut, cut)), WHITE, 0.45)
            paint.fill(picture, paint.without(body, paint.shifted(body, -cut, -cut)), INK, 0.45)
            paint.inner_shadow(picture, body, size / 60, size / 60, 0.4)
        else:
            lit, shaded = _bevel(body, size / 9, 1.8)
            paint.fill(picture, lit, WHITE, 0.7)
            paint.fill(picture, shaded, INK, 0.55)
        lit, shaded = _bevel(body, size / 40, 3.0)
        paint.fill(picture, lit, WHITE, 0.6)
        paint.fill(picture, shaded, INK, 0.35)
        if style in ("metal", "woodland", "gem", "candy", "ice"):
            # A soft shine over the upper part of the face.
            sheen = paint.Image.new("L", picture.size)
            reach = max(1, round(cap * 0.5))
            sheen.paste(ImageChops.invert(paint.Image.linear_gradient("L")).resize((picture.width, reach)),
                        (0, max(0, round(top))))
            paint.fill(picture, paint.both(body, sheen), WHITE, 0.3)
        if style in ("gem", "ice"):
            # A glint where the light strikes the rim's upper left.
            box = inner.getbbox() or (0, 0, *inner.size)
            glint = art.sparkle(size * 0.34, size * 0.34).image()
            paint.place(picture, glint, (box[0] + (box[2] - box[0]) * 0.28, box[1] + size * 0.06))
        if style == "woodland":
            picture = _ivied(picture, outer, size)
        elif style == "ice":
            _icicles(picture, outer, size)
    fit = image.width * min(0.86, 0.72 * scale), image.height * min(0.86, 0.72 * scale)
    shrink = min(1, fit[0] / picture.width, fit[1] / picture.height)
    picture = paint.fitted(picture, *fit) if shrink < 1 else picture
    if not charm:
        paint.place(image, picture, (image.width / 2, image.height * 0.5))
        return
    # The charm reaches over the letter's upper right; the letter keeps its size and its place in the middle, to
    # the pixel.
    left, top = round(image.width / 2 - picture.width / 2), round(image.height * 0.5 - picture.height / 2)
    _, upper, right, _ = outer.getbbox() or (0, 0, *outer.size)
    picture, reach = _charmed(picture, (right * shrink, upper * shrink), size * shrink, charm)
    paint.place(image, picture, (left + picture.width / 2, top - reach + picture.height / 2))


def _charmed(picture, shoulder, size, glyph):
    """A card letter with a small charm of its machine's world (a cobweb, a feather, a sprig of coral) set on its
    upper right shoulder, over the rim, as the woods' letters wear their twig: the letter keeps its whole shape to
    be read by, and the charm tells whose reels it stands on. The canvas widens to hold the charm: it gives back the
    letter and how far the canvas grew past it, up and to the right; `shoulder` is the right and the top of its
    outline."""
    charm = figure(glyph, round(size * 0.46))
    right, upper = shoulder
    centre = right - charm.width * 0.12, upper + charm.height * 0.22
    room = max(0, round(max(centre[0] + charm.width / 2 - picture.width, charm.height / 2 - centre[1])))
    grown = paint.canvas(picture.width + room, picture.height + room)
    paint.place(grown, picture, (picture.width / 2, room + picture.height / 2))
    paint.place(grown, charm, (centre[0], room + centre[1]))
    return grown, room


def _icicles(picture, letter, size):
    """Icicles hanging from the feet of a letter of ice: one under each foot that stands on the baseline, long under
    the first and shorter after, pale and clear, lit down their left side."""
    left, upper, right, lower = letter.getbbox() or (0, 0, *letter.size)
    # The feet: runs of columns whose lowest lit point lies on the letter's lowest row, give or take its outline.
    feet, run = [], None
    for x in range(left, right):
        column = letter.crop((x, lower - max(2, round(size / 24)), x + 1, lower))
        standing = column.getextrema()[1] > 127
        if standing and run is None:
            run = x
        elif not standing and run is not None:
            feet.append((run, x))
            run = None
    if run is not None:
        feet.append((run, right))
    reach, count = size * 0.17, 0
    for start, end in feet:
        width = end - start
        if width < size * 0.06:
            continue
        half = min(width * 0.2, size * 0.045)
        places = (start + width * 0.3, start + width * 0.72) if width > size * 0.3 else ((start + end) / 2,)
        for middle in places:
            long = reach * (1.0, 0.6, 0.8)[count % 3]
            count += 1
            shape = [(middle - half, lower - 2), (middle + half, lower - 2), (middle + half * 0.2, lower + long)]
            mask = paint.polygon(picture.size, shape)
            paint.fill(picture, paint.blurred(paint.shifted(mask, 1, 2), 1.2), INK, 0.35)
            paint.fill(picture, mask, paint.gradient(picture.size, WHITE, (200, 236, 255), (150, 210, 246)))
            lit = paint.polygon(picture.size, [shape[0], (middle - half * 0.1, lower - 2), (middle + half * 0.1, lower + long * 0.9)])
            paint.fill(picture, lit, WHITE, 0.7)


LEAF_GREENS = ((64, 142, 60), (96, 164, 64), (196, 128, 40))  # Two greens of the woods and one leaf turning.
ACORN, ACORN_CUP = (196, 140, 70), (112, 76, 44)


def _leaf(base, angle, length):
    """A beech leaf from its stalk at `base`, pointing at `angle` (degrees, 0 to the right, y down): round-bellied,
    narrowing to a point at its tip. Its outline and its middle vein."""
    width = length * 0.36
    side = [paint.around(paint.around(base, length * t, angle), width * math.sin(math.pi * t ** 0.8), angle - 90)
            for t in (i / 10 for i in range(11))]
    other = [paint.around(paint.around(base, length * t, angle), width * math.sin(math.pi * t ** 0.8), angle + 90)
             for t in (i / 10 for i in range(10, -1, -1))]
    return side + other, [base, paint.around(base, length * 0.9, angle)]


def _ivied(picture, letter, size):
    """A card letter of the woods: a twig of beech leaves and an acorn grown over its upper right and a pair of leaves
    at its foot, as a tale's book dresses its capitals. The canvas widens to hold the leaves."""
    room = round(size * 0.16)
    grown = paint.canvas(picture.width + 2 * room, picture.height)
    paint.place(grown, picture)
    left, upper, right, lower = letter.getbbox() or (0, 0, *letter.size)
    left, right = left + room, right + room
    leaf = size * 0.42
    twigs = (((right - leaf * 0.35, upper + leaf * 0.35), ((200, 1.0, 0), (255, 0.85, 1), (150, 0.8, 2)), True),
             ((left + leaf * 0.3, lower - leaf * 0.3), ((340, 0.85, 1), (30, 0.7, 0)), False))
    for (x, y), leaves, acorn in twigs:
        outlines = [(_leaf(paint.around((x, y), leaf * 0.12, angle), angle, leaf * share), tone) for angle, share, tone in leaves]
        shapes = [outline for (outline, _), _ in outlines]
        mask = paint.polygon(grown.size, *shapes)
        paint.fill(grown, paint.blurred(paint.shifted(mask, 1.5, 2.5), 2), INK, 0.5)
        for (outline, vein), tone in outlines:
            one = paint.polygon(grown.size, outline)
            color = LEAF_GREENS[tone]
            paint.fill(grown, one, paint.gradient(grown.size, lighter(color, 0.35), color, darker(color, 0.3)))
            paint.fill(grown, paint.without(one, paint.shifted(one, -1.5, -1.5)), darker(color, 0.5), 0.8)
            paint.fill(grown, paint.stroke(grown.size, max(1, size * 0.014), vein), lighter(color, 0.5), 0.8)
        if acorn:
            cx, cy, r = x + leaf * 0.1, y + leaf * 0.1, size * 0.1
            nut = (cx - r * 0.85, cy - r * 0.2, grown.width - cx - r * 0.85, grown.height - cy - r * 1.9)
            cup = (cx - r, cy - r * 0.55, grown.width - cx - r, grown.height - cy - r * 0.55)
            paint.fill(grown, paint.blurred(paint.shifted(paint.ellipse(grown.size, nut), 1, 2), 1.5), INK, 0.45)
            paint.fill(grown, paint.ellipse(grown.size, nut), paint.gradient(grown.size, lighter(ACORN, 0.3), ACORN,
                                                                             darker(ACORN, 0.35)))
            paint.fill(grown, paint.slice_of(grown.size, -90, 90, cup), ACORN_CUP)
            paint.fill(grown, paint.ellipse(grown.size, (cx - r * 0.3, cy + r * 0.35, grown.width - cx - r * 0.05,
                                                         grown.height - cy - r * 0.75)), WHITE, 0.5)
    return grown


@painter
def loose(image, glyph):
    paint.place(image, figure(glyph, round(min(image.size) * 0.76)))


@painter
def tile(image, glyph, color, golden=False, rim=None, shape="rounded", glow=WHITE, scale=1.0):
    """A high symbol: its picture in a lit frame of its machine's shape and material, standing tall enough that its
    head breaks out over the frame's top, `scale` times its usual size; the two best are set in gold light, with
    twinkles."""
    middle = _framed(image, color, rim or (GOLD if golden else SILVER), golden, shape, glow)
    # Of the cell: a circle or a diamond leaves its picture less room than a frame with corners.
    room = {"circle": 0.66, "diamond": 0.66, "hexagon": 0.74, "shield": 0.74, "octagon": 0.74,
            "taiji": 0.72}.get(shape, 0.76)
    picture = figure(glyph, round(min(image.size) * (room + 0.02 * golden) * scale), glow)
    centre = _standing(image, picture, middle)
    _grounded(image, picture, centre)
    paint.place(image, picture, centre)
    if golden:
        _twinkle(image, (0.18, 0.34), (0.84, 0.82))


@painter
def wild(image, glyph, color, caption="WILD", rim=GOLD, shape="rounded", glow=WHITE, scale=1.0, whole=False):
    # A wild keeps a frame wide enough at its foot for the band of its caption (an empty one is a plate that a value
    # is written on), and its picture breaks out over its top as the high symbols' do. A `whole` one is laid over a
    # symbol that stays beneath it: its rounded plate fills the picture, so that it covers that symbol's breakout too.
    if whole:
        _plate(image, color, rim, True, "rounded", glow)
        middle = (image.width / 2, image.height / 2)
    else:
        middle = _framed(image, color, rim, True, "rounded" if shape in ("diamond", "shield") else shape, glow)
    side = min(image.size)
    picture = figure(glyph, round(side * 0.66 * scale), glow)
    paint.place(image, picture, _over_band(image, picture, _standing(image, picture, middle)))
    _band(image, caption, GOLD, color)
    _twinkle(image, (0.17, 0.26), (0.84, 0.34))


@painter(colors=256)
def emblem(image, glyph, color, caption, burst=GOLD):
    """A scatter or a bonus: a round badge in a burst, so that it stands out among the tiles."""
    side = min(image.size)
    middle = (image.width / 2, image.height * 0.44)
    paint.place(image, art.star(side * 0.92, side * 0.92, burst, 16, 0.86).image(), middle)
    paint.place(image, art.medal(side * 0.74, side * 0.74, color, burst).image(), middle)
    picture = figure(glyph, round(side * 0.56))
    paint.place(image, picture, _over_band(image, picture, (middle[0], middle[1] - side * 0.03)))
    _band(image, caption, WHITE, color)


@painter(colors=256)
def tall(image, glyph, color, caption="WILD", rim=GOLD, glow=WHITE, rows=1, corner=None):
    """A symbol of several rows. A reel may show any run of its `rows`, so each row bears something whole: without a
    caption its glyph stands in every row; with one, the glyph stands in its top row (and its bottom row, from three
    rows up) and the caption is written across every other row between, on a wild's banner, a word a line, the glyph
    in the rows between those: a column that showed its caption in two rows together read as the word said twice. A
    symbol that is always seen whole (one "row") spells its caption downwards under its glyph. With a `corner`,
    its plate's corners are rounded by that much and not in proportion to its size."""
    width, height = image.size
    _plate(image, color, rim, True, glow=glow, corner=corner)
    top = _inset(image) + 10
    if not caption or rows > 1:
        pitch = height / rows
        side = min(width, pitch) * 0.86
        worded = range(1, rows - 1 if rows > 2 else rows, 2) if caption else ()
        words = caption.split()
        for row in range(rows):
            middle = (width / 2, pitch * (row + 0.5))
            if row not in worded:
                paint.place(image, figure(glyph, round(side), glow), middle)
                continue
            line = round(min(pitch * 0.56 / len(words), width * 0.31))
            for index, word in enumerate(words):
                _caption(image, word, GOLD, color, middle[1] + line * 1.1 * (index - (len(words) - 1) / 2), line)
        _twinkle(image, (0.18, 0.08), (0.82, 0.42), (0.2, 0.66), (0.8, 0.9))
        return
    side = min(width * 0.84, height * 0.42)
    paint.place(image, figure(glyph, round(side), glow), (width / 2, top + side / 2))
    pitch = (height - 2 * top - side) / max(1, len(caption))
    for index, character in enumerate(caption):
        paint.place(image, paint.lettering(character, min(pitch * 1.12, width * 0.7), GOLD),
                    (width / 2, top + side + pitch * (index + 0.5)))
    _twinkle(image, (0.18, 0.08), (0.82, 0.42), (0.2, 0.66), (0.8, 0.9))


@painter
def backing(image, color, rim=GOLD, glow=WHITE):
    """The plate behind a symbol that spans several reels."""
    _plate(image, color, rim, True, glow=glow)


@painter
def coin(image, color, caption="", rim=GOLD, glyph="", band=True):
    """A link machine's special, with a dark band for its value, or with the name of a jackpot; a glyph stands
    above the band. A coin without a `band`, whose worth shows only where it locks, bears its glyph large."""
    side = min(image.size)
    paint.place(image, art.glow(side, side, color, 0.9).image())
    paint.place(image, art.medal(side * 0.88, side * 0.88, color, rim).image())
    paint.gloss(image, paint.ellipse(image.size, ((image.width - side * 0.66) / 2, image.height / 2 - side * 0.36) * 2), 0.45)
    if caption:
        _caption(image, caption, CREAM, color, image.height / 2, max(LEAST_BANNER, round(side * 0.3)))
    elif not band:
        paint.place(image, paint.glyph(glyph, round(side * 0.42)), (image.width / 2, image.height / 2))
    else:
        band = ((image.width - side * 0.74) / 2, (image.height - side * 0.28) / 2) * 2
        paint.fill(image, paint.rounded(image.size, side, band), INK, 0.55)
        if glyph:
            paint.place(image, paint.glyph(glyph, round(side * 0.22)), (image.width / 2, image.height / 2 - side * 0.26))
    _twinkle(image, (0.3, 0.2))
