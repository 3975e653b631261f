"""A machine's other screens stand on its scene with no frame before it, so a sun or moon that the reels' backdrop
hangs beside each window width's frame (one that the widest window's frame hides, one that a narrow window cuts
off) hangs there once: in the strip that a window of 1024 shows, where every width shows it. Behind the reels both
stay, as the frame hides one at each width."""

import sys
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parents[2]))
sys.dont_write_bytecode = True

from content.catalogue import BY_KEY  # noqa: E402
from content.kit import art, scenes, templates  # noqa: E402

# One machine of each scene that hangs its light beside each frame: the mountains' sun, the desert's crescent, the
# forest's moon, the snowfield's low sun and the savanna's.
KEYS = ("Dazov", "Arab", "Wolf", "Revaveri", "Rhino")
NARROW = 1024

hung = []
beside_each_frame = scenes._beside_each_frame


def recording(s, right, hang):
    beside_each_frame(s, right, lambda x: (hung.append(x), hang(x)))


scenes._beside_each_frame = recording

failures = []
for key in KEYS:
    machine = BY_KEY[key]
    hung.clear()
    templates.machine_scenery(machine).picture.image()
    cut = (art.SCREEN[0] - NARROW) / 2
    if len(hung) != 1 or not cut < hung[0] < art.SCREEN[0] - cut:
        failures.append(f"{machine.title}: its other screens hang lights at {[round(x) for x in hung]}, where one "
                        f"within {round(cut)} to {round(art.SCREEN[0] - cut)} shows at every width")
    hung.clear()
    scenes.scene(*art.SCREEN, machine.palette, machine.look.scene, machine.key, dress=machine.scenery).image()
    if len(hung) != 2:
        failures.append(f"{machine.title}: the backdrop behind its frame hangs {len(hung)} lights, not one for each "
                        "window width's frame")

print("\n".join(failures) or f"{len(KEYS)} machines hang one light on their frameless screens")
sys.exit(1 if failures else 0)
