"""A machine's title reads clearly on its tile's plate, whatever the colours of its palette: Red Hood Woods' red
accent, lit a little as every title in an accent is, read close to its dark green plate, about 5 to 1 where every
other tile reads 5.5 or more, and it went dull under the veil of a tile still to download.

Every machine of the catalogue, the retired ones too, is checked: its title's colour against its plate's middle."""

import signal
import sys
from pathlib import Path

ROOT = Path(__file__).resolve().parents[2]
sys.path.insert(0, str(ROOT))
sys.dont_write_bytecode = True

from content.catalogue import MACHINES  # noqa: E402
from content.kit.colors import Palette, contrast  # noqa: E402
from content.lobby import painters  # noqa: E402

METAL_LEAST = 5.5  # A title in its frame's metal, as bronze on a dark plate, at the least.
ACCENT_LEAST = 7  # A title in its accent, at the least.

failures = []
for machine in MACHINES:
    material = machine.look.frame
    color = painters.title_color(machine.palette, material)
    ratio = contrast(color, painters.title_plate_color(machine.palette))
    least = METAL_LEAST if material in painters.METAL_TITLES else ACCENT_LEAST
    if ratio < least:
        failures.append(f"{machine.title} ({material}, {color}): {ratio:.2f}")

# A plate too pale for any title to read seven to one from it still gives its title a colour, as light as the
# lighting goes, where the lighting went on for ever.
signal.signal(signal.SIGALRM, lambda *_: sys.exit("a title on a pale plate is lit for ever"))
signal.alarm(10)
pale = Palette(dark=(255, 255, 255), mid=(250, 250, 250), light=(255, 255, 255), accent=(200, 40, 40))
if min(painters.title_color(pale, "wood")) < 245:
    failures.append("a title on a pale plate is not lit as far as it goes")
signal.alarm(0)
if failures:
    sys.exit("titles that read too close to their plates: " + "; ".join(failures))
