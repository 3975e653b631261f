"""Chili Rapids' pepper pick tells of a scatter show on a ribbon under its panel: the ribbon, at the height of its
pulse, stands clear of the panel's bottom rim and within the window, and its words lie on its face, not on its tails.
The ribbon once sat over the rim, and its last word ran into the right tail."""

import sys
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parents[2]))
sys.dont_write_bytecode = True

from content.kit import BLUE, art  # noqa: E402
from content.themes import ruvudarav as chili  # noqa: E402

WINDOW_HEIGHT = 768
MARGIN = 8  # Points of the face left clear at each end of the words.
SHOWN = 64  # An alpha that shows.

failures = []
width, height = (side * chili.TIP_PULSE for side in chili.TIP)
ribbon_top, ribbon_bottom = chili.TIP_Y + height / 2, chili.TIP_Y - height / 2
panel_bottom = chili.PANEL_Y - chili.PANEL[1] / 2
if ribbon_top >= panel_bottom:
    failures.append(f"the ribbon reaches up to {ribbon_top:.0f}, over the panel's bottom edge at {panel_bottom:.0f}")
if ribbon_bottom < -WINDOW_HEIGHT / 2:
    failures.append(f"the ribbon reaches down to {ribbon_bottom:.0f}, below the window")

# Above the tails only the face shows: its opaque run across is the room for the words.
picture = art.ribbon(*chili.TIP, BLUE).image()
alpha = picture.getchannel("A")
y = round(picture.height * 0.1)
shown = [x for x in range(picture.width) if alpha.getpixel((x, y)) >= SHOWN]
face = shown[-1] - shown[0] + 1
words = chili.scatter_banner_words().room[0]
if words > face - 2 * MARGIN:
    failures.append(f"the words take {words:.0f} points across, where the ribbon's face holds {face - 2 * MARGIN}")

print("\n".join(failures) or "the scatter ribbon stands under the panel with its words on its face")
sys.exit(1 if failures else 0)
