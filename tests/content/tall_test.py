"""A symbol of several rows bears something whole in every row, so that a reel that shows only its top or its bottom
rows still shows what it is: without a caption its glyph, with one its glyph or its caption, and nothing but the
plate crosses from one row into the next, so no row shows half a word; nor do two neighbouring rows both bear the
caption."""

import sys
from pathlib import Path

from PIL import ImageChops

sys.path.insert(0, str(Path(__file__).resolve().parents[2]))
from content.kit.colors import GOLD, GREEN, WHITE  # noqa: E402
from content.kit.nodes import sprite  # noqa: E402
from content.reels import painters  # noqa: E402
from content.reels.symbols import TALL_REACH, pulsing  # noqa: E402

WIDTH, ROW = 180, 160


def covered(picture, plate, band, rows):
    """The share of the pixels in row `band` where the picture differs from its bare plate."""
    box = (0, round(ROW * band), WIDTH, round(ROW * (band + 1)))
    difference = ImageChops.difference(picture.crop(box), plate.crop(box)).convert("L")
    return sum(1 for value in difference.getdata() if value > 40) / (WIDTH * ROW)


failures = []
for rows in (2, 3):
    plate = painters.backing(WIDTH, ROW * rows, GREEN, GOLD, WHITE).image()
    faces = painters.tall(WIDTH, ROW * rows, "🧑‍✈️", GREEN, "", GOLD, WHITE, rows=rows).image()
    for band in range(rows):
        share = covered(faces, plate, band, rows)
        if share < 0.2:
            failures.append(f"row {band + 1} of {rows} without a caption shows only {share:.0%} over its plate")
for rows, caption in ((2, "WILD"), (3, "WILD"), (3, "WILD x3"), (4, "STORM"), (5, "WILD")):
    wild = painters.tall(WIDTH, ROW * rows, "🛩️", GREEN, caption, GOLD, WHITE, rows=rows).image()
    plate = painters.backing(WIDTH, ROW * rows, GREEN, GOLD, WHITE).image()
    if any(covered(wild, plate, band, rows) < 0.1 for band in range(rows)):
        failures.append(f"{caption!r} over {rows} rows left a row bare")
    for edge in range(1, rows):
        # Across the middle of the symbol, where the glyph and the caption stand; twinkles keep to its sides.
        box = (round(WIDTH * 0.3), ROW * edge - 2, round(WIDTH * 0.7), ROW * edge + 2)
        crossing = ImageChops.difference(wild.crop(box), plate.crop(box)).convert("L").getextrema()[1]
        if crossing > 40:
            failures.append(f"{caption!r} over {rows} rows draws across the edge of rows {edge} and {edge + 1}")
    # A row bears the caption where it differs from the same symbol drawn with its glyph in every row; no two
    # neighbouring rows bear it, which read as "WILD / WILD" down a tall reel.
    faces = painters.tall(WIDTH, ROW * rows, "🛩️", GREEN, "", GOLD, WHITE, rows=rows).image()
    worded = [band for band in range(rows) if covered(wild, faces, band, rows) > 0.1]
    if any(later - earlier == 1 for earlier, later in zip(worded, worded[1:])):
        failures.append(f"{caption!r} over {rows} rows stands in the neighbouring rows {[band + 1 for band in worded]}")


def reach(face):
    """How far the face's timelines carry its ends past where it stands, and the largest turn they give it."""
    height, grown, turned = face.extent[1], 0, 0
    for tracks in face.tracks.values():
        for key in tracks.get("scale", []):
            scale = key[1][1] if isinstance(key[1], tuple) else key[1]
            grown = max(grown, (scale - 1) * height / 2)
        turned = max([turned, *(abs(key[1]) for key in tracks.get("rotation", []))])
    return grown, turned


# A symbol as tall as its reel stands from rim to rim of the window, over the reels where nothing clips it: its wins
# and landings beat within the window's rims, where Frost Elephant's held wild reached over the top one.
for rows in (2, 3, 4):
    grown, turned = reach(pulsing(sprite("", extent=(WIDTH, ROW * rows)), ROW))
    if grown > TALL_REACH + 0.01 or turned:
        failures.append(f"a wild of {rows} rows grows {grown:.1f} points past its ends and turns {turned} degrees")
grown, turned = reach(pulsing(sprite("", extent=(WIDTH, ROW)), ROW))
if grown < 2 * TALL_REACH or not turned:
    failures.append(f"a symbol of one row lost its jump out of its cell ({grown:.1f} points, {turned} degrees)")

print("\n".join(failures) or "ok")
sys.exit(1 if failures else 0)
