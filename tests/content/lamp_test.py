"""Sleuth's Lens stands a lamp at each top corner beside its frame: each shows whole inside a narrow window, where the
window's edge cut one in half, and stands clear of the frame and its caps on a wide one."""

import sys
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parents[2]))
from content.catalogue import BY_KEY  # noqa: E402
from content.machine.screen import RIM, frame_size  # noqa: E402
from content.themes import zazaro  # noqa: E402

NARROW, NARROW_SCALE = 1024, 0.845  # A narrow window's width, and what every screen takes on it.
CAP = 5  # What the caps at the frame's top corners stand out beyond its rim.

failures = []
edge = NARROW / 2 / NARROW_SCALE
frame_edge = frame_size(BY_KEY["Zazaro"])[0] / 2 + RIM + CAP
for lamp in zazaro.lamps():
    x = abs(lamp.keys["pos"][0])
    alpha = lamp.keys["picture"].image().getchannel("A").point(lambda value: 255 if value >= 64 else 0)
    left, _, right, _ = alpha.getbbox()
    half = lamp.keys["picture"].size[0] / 2
    near, far = x - half + left, x - half + right
    if far > edge:
        failures.append(f"{lamp.keys['member']} reaches {far:.0f} from the middle, past a narrow window's {edge:.0f}")
    if near < frame_edge:
        failures.append(f"{lamp.keys['member']} comes to {near:.0f} from the middle, over the frame at {frame_edge:.0f}")

print("\n".join(failures) or "ok")
sys.exit(1 if failures else 0)
