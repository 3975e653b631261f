"""A machine's tile picture lights nothing beyond its rounded frame: outside it lies only the frame's dark shadow.
The hero's beams and the dust in its light, laid over the whole box, paled the picture's square corners and edges
wherever the picture stands on a backdrop of its own, as in the new-machine and favourite popups."""

import sys
from pathlib import Path

ROOT = Path(__file__).resolve().parents[2]
sys.path.insert(0, str(ROOT))
sys.dont_write_bytecode = True

from PIL import ImageChops  # noqa: E402

from content.catalogue import BY_KEY, MACHINES  # noqa: E402
from content.kit import paint  # noqa: E402
from content.lobby import painters  # noqa: E402

SIZE = (260, 170)  # The popups' picture of a machine.
# The tile lays its body 4 points in, and its frame up to that edge: beyond a point more lies no part of either.
FRAME = paint.rounded(SIZE, 27, 1)
LIGHTEST = 12  # Of 255: the most light, lightness times opacity, that the shadow beyond the frame gives.

failures = []
for machine in (MACHINES[0], BY_KEY["Zuvezur"], BY_KEY["RiVedidir"]):
    image = painters.machine_tile(machine, *SIZE, False).image().convert("RGBA")
    lightness = image.convert("L")
    given = ImageChops.multiply(lightness, image.getchannel("A"))
    beyond = ImageChops.multiply(given, ImageChops.invert(FRAME))
    most = beyond.getextrema()[1]
    if most > LIGHTEST:
        failures.append(f"{machine.key}: light {most} beyond the frame, at {beyond.point(lambda v: 255 * (v == most)).getbbox()}")

if failures:
    print("\n".join(failures))
    sys.exit(1)
