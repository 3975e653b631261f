"""The crest that a big win and a free-spin result stand in keeps the look of polished metal wherever it rises over the
ribbon's plate: a towered cabinet's towers go from a bright band at their top to a dark one over the header, where
they stood as two blank pale slabs behind the title (a player took them for empty placards on Olympus Bolts' cards).
"""

import sys
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parents[2]))

from content.catalogue import MACHINES
from content.machine.cabinets import cabinet_of
from content.machine.wins.celebrations import CREST, CREST_LIFT, TOWER_SHARE, crest_banner, crest_field

SPREAD = 80  # The levels of light that a tower's face spans from its top to the header, at least.

failures = []
for body, banner in sorted({(cabinet_of(machine).body, crest_banner(machine)) for machine in MACHINES}):
    if body != "towered":
        continue
    image = crest_field(*CREST, body, banner).image().convert("L")
    tower = round(CREST[0] * TOWER_SHARE)
    for x in (tower // 2, CREST[0] - tower // 2):
        light = [image.getpixel((x, y)) for y in range(14, CREST_LIFT - 8)]
        if max(light) - min(light) < SPREAD:
            failures.append(f"the {banner} towered crest's tower at x {x} spans only {min(light)} to {max(light)}: "
                            "a blank slab")

print("\n".join(failures) or "every towered crest's towers show their polish from top to header")
sys.exit(1 if failures else 0)
