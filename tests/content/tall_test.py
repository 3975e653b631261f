"""A symbol of several rows without a caption bears its glyph in every row, so that a reel that shows only its top or
its bottom row still shows what it is; with a caption its glyph stands once, over the letters."""

import sys
from pathlib import Path

from PIL import ImageChops

sys.path.insert(0, str(Path(__file__).resolve().parents[2]))
from content.kit.colors import GOLD, GREEN, WHITE  # noqa: E402
from content.reels import painters  # noqa: E402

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
wild = painters.tall(WIDTH, ROW * 3, "🛩️", GREEN, "WILD", GOLD, WHITE).image()
plate = painters.backing(WIDTH, ROW * 3, GREEN, GOLD, WHITE).image()
if any(covered(wild, plate, band, 3) < 0.1 for band in range(3)):
    failures.append("a captioned symbol left a row bare")

print("\n".join(failures) or "ok")
sys.exit(1 if failures else 0)
