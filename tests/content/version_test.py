"""A downloaded machine's, event's or sale's version follows what a device receives of it, and nothing else.

Pictures are declared under their painter and their recipe's key, which changes with the painter's code; the pack
names each by its bytes once painted, so that an edit of a painter that paints what it painted before leaves every
archive, and every version, as it was. A real change of a machine's own picture changes its version alone, and a
change of a shipped picture that its screen names changes it too: a copy kept from before would name a picture that
the new app no longer has. Every picture that a screen names is in the pack under that name. The control tables,
which list the versions of the events and sales, are the same bytes after such a painter's edit, and a new picture for
one event changes that event's version alone.
"""

import json
import os
import re
import subprocess
import sys
import tempfile
import zipfile
from pathlib import Path

ROOT = Path(__file__).resolve().parents[2]

PAINTERS = """from content.kit import art, paint


@art.painter
def dot(image, color):
    paint.fill(image, paint.ellipse(image.size), color)
"""

# Two machines whose screens each show a picture of their own and one that both show, so that it is shipped.
SCENARIO = r"""
import json, sys
sys.path[:0] = sys.argv[1:3]
from content.kit import pack
import tree.painters as painters

colors = json.loads(sys.argv[4])
shared = painters.dot(8, 8, tuple(colors["shared"]))
for key in ("Alder", "Birch"):
    archive = f"SlotOrchard/{key}.zip"
    pack.stamp(archive, f"Level_{key}/content_version.txt", "Csv/Versions.csv", key)
    with pack.folder(f"Level_{key}", archive, searched=True):
        own = painters.dot(8, 8, tuple(colors[key]))
        pack.add(f"GameScreen{key}.ccbi", pack.json_text({"pictures": [own.use(), shared.use()]}))
import content.tables.downloads
for name in ("Quest", "SnakeLadder", "LimitTimeSale"):
    with pack.folder(name, f"CommonRes/SlotOrchard/{name}.zip", searched=True):
        pack.add(f"{name}.ccbi", pack.json_text({"pictures": [painters.dot(8, 8, tuple(colors[name])).use()]}))
pack.write(pack.Path(sys.argv[3]))
"""

COLORS = {"shared": [200, 30, 30], "Alder": [30, 200, 30], "Birch": [30, 30, 200], "Quest": [200, 200, 30],
          "SnakeLadder": [30, 200, 200], "LimitTimeSale": [200, 30, 200]}
CONTROLS = ("Cvs_Control_Info", "Orchard_Activity", "Orchard_Sale_Control")


def listed(text):
    """The versions of the rows of an event or sale control table, by name, for those switched on."""
    rows = [dict(cell.split(":", 1) for cell in line.split(",")) for line in text.split()]
    return {row["name"]: row["version"] for row in rows if row.get("on") == "1"}


def write(folder, name, colors=COLORS):
    """The pack's control tables {path: bytes}, its versions of machines, events and sales, and for each machine,
    its archive's entries {name: bytes}."""
    output = Path(folder) / name
    environment = dict(os.environ, XDG_CACHE_HOME=str(Path(folder) / "cache"), JOBS="2")
    subprocess.run([sys.executable, "-B", "-c", SCENARIO, str(ROOT), folder, str(output), json.dumps(colors)],
                   env=environment, check=True, capture_output=True, timeout=120)
    versions = dict(line.split(",") for line in (output / "resources/Csv/Versions.csv").read_text().split())
    archives = {}
    for key in versions:
        with zipfile.ZipFile(output / f"server/SlotOrchard/{key}.zip") as archive:
            archives[key] = {entry: archive.read(entry) for entry in archive.namelist()}
    tables = output / "server/SlotOrchard/PromInfoNew"
    controls = {path.name: path.read_bytes() for table in CONTROLS for path in tables.glob(f"{table}*.csv")}
    for table in CONTROLS[1:]:
        versions |= listed(controls[f"{table}.csv"].decode())
    return output, controls, versions, archives


def unnamed(output, archives):
    """Pictures that a machine's screen names and neither its archive nor the shipped resources hold."""
    missing = []
    for key, entries in archives.items():
        for name in re.findall(r"Art/\w+\.png", entries[f"Level_{key}/GameScreen{key}.ccbi"].decode()):
            if f"Level_{key}/{name}" not in entries and not (output / "resources" / name).is_file():
                missing.append(f"{key}: {name}")
    return missing


def cooked(folder):
    return sum(1 for path in (Path(folder) / "cache").rglob("*") if path.is_file())


failures = []
with tempfile.TemporaryDirectory() as folder:
    painters = Path(folder) / "tree" / "painters.py"
    painters.parent.mkdir()
    (painters.parent / "__init__.py").write_text("")
    painters.write_text(PAINTERS)
    first, controls, versions, archives = write(folder, "first")
    failures += unnamed(first, archives)
    if sorted(versions) != sorted(COLORS.keys() - {"shared"}) or len(set(versions.values())) != len(versions):
        failures.append(f"the machines, events and sale were not given versions of their own: {versions}")
    if len(controls) != 3 * len(CONTROLS):
        failures.append(f"the control tables are not on every market: {sorted(controls)}")
    for key, entries in archives.items():
        if entries[f"Level_{key}/content_version.txt"].decode() != versions[key]:
            failures.append(f"{key}'s archive carries another version than the table lists")

    before = cooked(folder)
    painters.write_text(PAINTERS + "# Painted as before.\n")
    second, controls_again, again, archives_again = write(folder, "second")
    if cooked(folder) <= before:
        failures.append("the painter's edit did not have its pictures painted again")
    if again != versions:
        failures.append(f"an edit of a painter's source that paints the same changed the versions: {again}")
    if archives_again != archives:
        failures.append("an edit of a painter's source that paints the same changed what a device downloads")
    if changed := sorted(path for path in controls if controls_again.get(path) != controls[path]):
        failures.append(f"an edit of a painter's source that paints the same changed the control tables {changed}")

    for change, changed in [({"Birch": [90, 30, 200]}, {"Birch"}), ({"shared": [200, 90, 30]}, {"Alder", "Birch"}),
                            ({"Quest": [200, 120, 30]}, {"Quest"}), ({"LimitTimeSale": [120, 30, 200]},
                                                                     {"LimitTimeSale"})]:
        output, _, other, other_archives = write(folder, f"changed {' '.join(change)}", {**COLORS, **change})
        failures += unnamed(output, other_archives)
        if {key for key in versions if other[key] != versions[key]} != changed:
            failures.append(f"a new picture for {', '.join(change)} changed the versions {versions} to {other}")

if failures:
    sys.exit("\n".join(failures))
