"""The quest map's sun stands clear of every stop's marker: on a short quest it stood right behind the marker that
bobs over the second stop, where the player looks first."""

import sys
from pathlib import Path

ROOT = Path(__file__).resolve().parents[2]
sys.path.insert(0, str(ROOT))
sys.dont_write_bytecode = True

from content.quests import map as quest_map  # noqa: E402
from content.quests.documents import QUESTS  # noqa: E402
from content.quests.pictures import trail_map  # noqa: E402

REACH = 70  # Around the marker's middle: its glow, its pin and the way it bobs.
failures = []
for key, document in QUESTS.items():
    places = quest_map.stops(len(document["normal"]["levelInfo"]))
    width, finish_x = places[-1][0] + quest_map.END, places[-1][0] + quest_map.FINISH
    stops = tuple([(quest_map.MARGIN - 220, 200), *places, (finish_x + 50, 330)])
    image = trail_map(width, quest_map.HEIGHT, stops, quest_map.TRAIL).image().convert("RGB")
    for number, (x, y) in enumerate(places, 1):
        # The marker stands 40 points over its tile's top; the map's y counts from its foot.
        middle = quest_map.HEIGHT - (y + quest_map.TILE[1] / 2 + 40)
        box = (round(x - REACH), round(middle - REACH), round(x + REACH), round(middle + REACH))
        sunny = sum(1 for r, g, b in image.crop(box).getdata() if r > 230 and g > 170 and b < 180)
        if sunny:
            failures.append(f"{key}: {sunny} pixels of sun behind the marker of stop {number}, around {x}, {middle}")

if failures:
    print("\n".join(failures))
    sys.exit(1)
