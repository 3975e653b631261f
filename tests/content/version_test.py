"""A downloaded machine's version follows what a device receives of it, and nothing else.

Pictures are declared under their painter and their recipe's key, which changes with the painter's code; the pack
names each by its bytes once painted, so that an edit of a painter that paints what it painted before leaves every
archive, and every version, as it was. A real change of a machine's own picture changes its version alone, and a
change of a shipped picture that its screen names changes it too: a copy kept from before would name a picture that
the new app no longer has. Every picture that a screen names is in the pack under that name.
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
pack.write(pack.Path(sys.argv[3]))
"""

COLORS = {"shared": [200, 30, 30], "Alder": [30, 200, 30], "Birch": [30, 30, 200]}


def write(folder, name, colors=COLORS):
    """The pack's versions and, for each machine, its archive's entries {name: bytes}."""
    output = Path(folder) / name
    environment = dict(os.environ, XDG_CACHE_HOME=str(Path(folder) / "cache"), JOBS="2")
    subprocess.run([sys.executable, "-B", "-c", SCENARIO, str(ROOT), folder, str(output), json.dumps(colors)],
                   env=environment, check=True, capture_output=True, timeout=120)
    versions = dict(line.split(",") for line in (output / "resources/Csv/Versions.csv").read_text().split())
    archives = {}
    for key in versions:
        with zipfile.ZipFile(output / f"server/SlotOrchard/{key}.zip") as archive:
            archives[key] = {entry: archive.read(entry) for entry in archive.namelist()}
    return output, versions, archives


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
    first, versions, archives = write(folder, "first")
    failures += unnamed(first, archives)
    if sorted(versions) != ["Alder", "Birch"] or len(set(versions.values())) != 2:
        failures.append(f"the two machines were not given versions of their own: {versions}")
    for key, entries in archives.items():
        if entries[f"Level_{key}/content_version.txt"].decode() != versions[key]:
            failures.append(f"{key}'s archive carries another version than the table lists")

    before = cooked(folder)
    painters.write_text(PAINTERS + "# Painted as before.\n")
    second, again, archives_again = write(folder, "second")
    if cooked(folder) <= before:
        failures.append("the painter's edit did not have its pictures painted again")
    if again != versions:
        failures.append(f"an edit of a painter's source that paints the same changed the versions: {again}")
    if archives_again != archives:
        failures.append("an edit of a painter's source that paints the same changed what a device downloads")

    for change, changed in [({"Birch": [90, 30, 200]}, {"Birch"}), ({"shared": [200, 90, 30]}, {"Alder", "Birch"})]:
        output, other, other_archives = write(folder, f"changed {' '.join(change)}", {**COLORS, **change})
        failures += unnamed(output, other_archives)
        if {key for key in versions if other[key] != versions[key]} != changed:
            failures.append(f"a new picture for {', '.join(change)} changed the versions {versions} to {other}")

if failures:
    sys.exit("\n".join(failures))
