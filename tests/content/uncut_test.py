"""Every painted hero stands whole in its picture: what reaches up, a horn, an ear or a raised wing, ends in its own
outline under the picture's top edge, where painting it past the canvas cut it off flat along a run of that edge.

Each hero is painted as the pack paints it, and the longest run of solid pixels along its picture's top row is measured;
a rounded top touches that row for a few pixels only. The foot and the sides are left alone: a bust ends at its
picture's foot, and a figure may stand cut by the frame."""

import sys
from pathlib import Path

ROOT = Path(__file__).resolve().parents[2]
sys.path.insert(0, str(ROOT))
sys.dont_write_bytecode = True

from content.kit import mascots  # noqa: E402

SOLID = 200  # An alpha that is part of the figure, beyond its soft rim.
FLAT = 0.15  # Of the picture's width, the longest run along its top that a whole outline leaves.


def longest_run(alphas):
    best = run = 0
    for alpha in alphas:
        run = run + 1 if alpha >= SOLID else 0
        best = max(best, run)
    return best


def main():
    cut = []
    for glyph, paint_hero in mascots.painted().items():
        picture = paint_hero()
        alpha = picture.getchannel("A")
        run = longest_run(alpha.getpixel((x, 0)) for x in range(picture.width))
        if run > FLAT * picture.width:
            cut.append(f"{glyph}: {run} of {picture.width} pixels along its top")
    for line in cut:
        print(f"cut off at the top: {line}")
    return 1 if cut else 0


if __name__ == "__main__":
    sys.exit(main())
