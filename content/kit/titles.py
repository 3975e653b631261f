"""A title's lettering, alike wherever a machine's name stands: on its lobby tile and on its logo over the reels."""

from PIL import Image, ImageDraw

from content.kit import paint
from content.kit.colors import INK, WHITE, darker, lighter, mix

# How many times larger a title is lettered than it stands, and, as shares of its size, how much its letters are
# thickened, how wide its outline is, how much wider apart than its face sets them its letters stand, and how far its
# shadow drops.
SCALE = 4
WEIGHT, EDGE, SPACING, DROP = 0.012, 0.075, 0.04, 0.05


def outline_of(color):
    """The outline of letters of a colour: a deep shade of that colour, drawn a little towards ink."""
    return mix(darker(color, 0.72), INK, 0.35)


def lettered(text, size, face, color, outline=None, arc=0.0):
    """A line of a title in its machine's face: its letters set a little wider apart than the face sets them, so
    that their outlines leave the gaps between them open, and thickened a little, so that a serif's hairlines hold;
    filled from a pale top to its colour at the foot under a band of shine and a bevel, in one even dark outline
    (by default in the letters' own deep shade) over a short drop shadow; bent into an arch `arc` of its size high.
    It is lettered `SCALE` times larger and brought down, so that its edges, its outline and its arch come out smooth
    and even, where a stroke a few points wide comes out in lumps."""
    outline = outline_of(color) if outline is None else outline
    big = size * SCALE
    font = paint.typeface(big, paint.FACES[face])
    weight, edge, drop = round(big * WEIGHT), round(big * EDGE), round(big * DROP)
    # Each letter where the face sets it, kerning and all, and a little further on for each before it.
    starts = [font.getlength(text[:index]) + big * SPACING * index for index in range(len(text))]
    left, top, _, bottom = font.getbbox(text, anchor="ls")
    right = starts[-1] + font.getbbox(text[-1], anchor="ls")[2]
    margin = weight + edge + drop + 2 * SCALE
    extent = (round(right - left + 2 * margin), round(bottom - top + 2 * margin))
    x, baseline = margin - left, margin - top

    def mask(stroke):
        image = Image.new("L", extent)
        draw = ImageDraw.Draw(image)
        for start, character in zip(starts, text):
            draw.text((x + start, baseline), character, 255, font, anchor="ls", stroke_width=stroke)
        return image

    letters, ring = mask(weight), mask(weight + edge)
    image = paint.canvas(*extent)
    paint.fill(image, paint.blurred(paint.shifted(ring, 0, drop), big * 0.02), INK, 0.75)
    paint.fill(image, ring, outline)
    foot = baseline + weight
    # A title in small letters is lit over their height, as one in capitals is over theirs: most of its strokes stand
    # low, and a light that fades down a capital's height leaves them in its shade.
    small = any(character.islower() for character in text)
    head = foot - (paint.face_x_height(big, face) if small else paint.face_cap_height(big, face)) - 2 * weight
    shading = Image.new("RGB", extent, lighter(color, 0.8))
    shading.paste(paint.gradient((extent[0], max(1, round(foot - head))), lighter(color, 0.75), lighter(color, 0.3),
                                 color, darker(color, 0.2)), (0, max(0, round(head))))
    shading.paste(darker(color, 0.2), (0, round(foot), *extent))  # descenders
    paint.fill(image, letters, shading)
    shine = paint.rounded(extent, 0, (0, 0, 0, max(0, extent[1] - round(head + (foot - head) * 0.45))))
    paint.fill(image, paint.both(letters, shine), WHITE, 0.3)
    # The bevel: the letters' upper edges catch the light and their lower edges turn into shade.
    bevel = max(1, round(edge * 0.4))
    paint.fill(image, paint.without(letters, paint.shifted(letters, 0, bevel)), WHITE, 0.55)
    paint.fill(image, paint.without(letters, paint.shifted(letters, 0, -bevel)), darker(color, 0.5), 0.6)
    if arc:
        image = paint.arched(image, big * arc)
    return image.resize((max(1, round(image.width / SCALE)), max(1, round(image.height / SCALE))), Image.LANCZOS)
