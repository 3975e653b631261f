"""A thing that stands beside the frame, a chest, a jar of sweets, a safe or a lotus, shows whole on a narrow window:
one that reaches past the window's edge there is one that the game shrinks towards the reels, where Robin's Purse's
chests and Sugar Tumble's jars showed half of themselves. Scenery at the sides (trees, fences, kelp, torches, towers)
may run out of the window."""

import sys
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parents[2]))
from content.catalogue import MACHINES  # noqa: E402
from content.machine.cabinets import cabinet_of  # noqa: E402
from content.machine.screen import _flanks, frame_size  # noqa: E402

NARROW, NARROW_SCALE = 1024, 0.845  # A narrow window's width, and what every screen takes on it.
THINGS = ("chests", "jars", "safe", "lotus", "hoard", "bulbs")
SHOWN = 64  # An alpha that shows.

failures = []
for machine in MACHINES:
    if machine.retired or cabinet_of(machine).flank not in THINGS:
        continue
    width, height = frame_size(machine)
    for piece in _flanks(machine, width, height, (1,)):
        picture = piece.keys["picture"]
        left, _, right, _ = picture._render().getchannel("A").point(lambda a: 255 if a >= SHOWN else 0).getbbox()
        drawn = picture.size[0] - left if piece.keys.get("flipX") else right
        far = (piece.keys["pos"][0] - picture.size[0] / 2 + drawn) * NARROW_SCALE
        if far > NARROW / 2 and piece.keys.get("name") != "machine_character":
            failures.append(f"{machine.title}'s {cabinet_of(machine).flank} reach {far - NARROW / 2:.0f} past a narrow "
                            f"window's edge and the game leaves them there")

print("\n".join(failures) or "ok")
sys.exit(1 if failures else 0)
