"""What flies through a scene's sky beside the frame, a raven or a bat, flies whole in one window's strip there: the
widest window's, beyond what a window of 1024 shows of the picture's middle, or the narrow window's, which the widest
window's frame hides. One on the edge between them showed a window of 1024 the tip of a wing or half a bird.

Each kind is painted alone on a clear picture of the screen's size, and the columns at the narrow window's edges,
with a margin either side, must stay clear of it."""

import sys
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parents[2]))
from content.catalogue import MACHINES  # noqa: E402
from content.kit import art, paint, scenes  # noqa: E402

NARROW = 1024
MARGIN = 3  # Points either side of the edge that must be clear, past a flier's soft rim.
SHOWN = 32  # An alpha that shows.

failures = []
width, height = art.SCREEN
for kind in ("ravens", "bats"):
    drawing = scenes.Scenery(paint.canvas(width, height), MACHINES[0].palette, 0)
    scenes._air(drawing, kind)
    alpha = drawing.image.getchannel("A")
    if not alpha.getbbox():
        failures.append(f"{kind}: nothing flies")
    left = (width - NARROW) // 2
    for edge in (left, left + NARROW):
        column = alpha.crop((edge - MARGIN, 0, edge + MARGIN, height))
        if column.getextrema()[1] >= SHOWN:
            failures.append(f"{kind}: one flies across the narrow window's edge at x {edge}")

print("\n".join(failures) or "ok")
sys.exit(1 if failures else 0)
