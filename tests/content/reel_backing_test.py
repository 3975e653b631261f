"""No machine's reels read as flat panels: every reel, as the screen lays it, shows a pattern through its drum (boards,
stone, scales, waves, stripes or fretwork, or a neon drum's grid of tubes), where Gold Rush Express showed flat brown
behind its letters and Lotus Storm a bare dark green."""

import sys
from pathlib import Path

from PIL import ImageChops, ImageFilter

sys.path.insert(0, str(Path(__file__).resolve().parents[2]))
from content.catalogue import MACHINES  # noqa: E402
from content.machine import screen  # noqa: E402

# Of a reel's pixels inside its rim, the share that stands out from the reel blurred by BLUR points by STEP levels of
# brightness or more. A lit gradient alone gives none; the faintest pattern, a marble drum's courses, about 0.16.
BLUR, STEP, SHARE = 5, 4, 0.1
RIM = 12


def textured(image):
    width, height = image.size
    grey = image.convert("L").crop((RIM, RIM, width - RIM, height - RIM))
    levels = ImageChops.difference(grey, grey.filter(ImageFilter.GaussianBlur(BLUR))).histogram()
    return sum(levels[STEP:]) / sum(levels)


failures = []
for machine in MACHINES:
    for index, reel in enumerate(screen._reels(machine)):
        drum = reel.keys["picture"].image().copy()
        for child in reel.children:
            drum.alpha_composite(child.keys["picture"].image())
        if (share := textured(drum)) < SHARE:
            failures.append(f"{machine.title}: reel {index} is a flat panel ({share:.3f} of it shows a pattern)")

print("\n".join(failures) or "ok")
sys.exit(1 if failures else 0)
