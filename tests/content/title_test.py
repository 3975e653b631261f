"""Every machine's screen shows its title on its banner, also where its pools, ladders or meter take the room over
its frame: a header that stands in place of the title must hold the title too.

Every module is imported as the generator does, and each logo that is painted is noted with its title; a machine's
folder, in which its screen is declared, must show one that spells the machine's own title."""

import importlib
import sys
from pathlib import Path

ROOT = Path(__file__).resolve().parents[2]
sys.path.insert(0, str(ROOT))
sys.dont_write_bytecode = True

from content import __main__ as generator  # noqa: E402
from content.kit import pack  # noqa: E402
from content.machine import painters  # noqa: E402

titles = {}  # a logo's picture -> the title it spells
paint_logo = painters.marquee


def noted_logo(width, height, palette, title, *args, **options):
    picture = paint_logo(width, height, palette, title, *args, **options)
    titles[picture.name] = " ".join(title.split()).upper()
    return picture


painters.marquee = noted_logo
for source in generator.own_sources():
    if source.suffix == ".py" and source.name != "__main__.py":
        importlib.import_module(generator.module_name(source))
for step in pack._last_steps:
    step()

from content.catalogue import MACHINES  # noqa: E402

shown = {}  # a folder -> the titles that it shows
for name, (recipe, places) in pack._art.items():
    for place in places:
        if name in titles:
            shown.setdefault(place, set()).add(titles[name])

missing = []
for machine in MACHINES:
    with machine.folder():
        place = pack._places[-1]
    if machine.title.upper() not in shown.get(place, set()):
        missing.append(f"{machine.key} ({machine.title})")
if missing:
    sys.exit("These machines' screens show no title:\n  " + "\n  ".join(missing))
print(f"{len(MACHINES)} machines show their titles")
