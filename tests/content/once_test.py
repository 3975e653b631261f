"""The pack stores each picture once where a device looks for it, and every name that a file gives a picture finds it.

A machine's frame, which its screen shows and its code asks for as "reel_bg_<key>.jpg", lies in its archive once; a
picture that the shipped resources hold is not copied into an archive; fonts of one size and colour share one page, and
emitters that throw one picture share it, in the resources and in an archive alike. A device finds a name beside the
file that gives it, in the archive's folder, or at the top of the shipped resources.
"""

import hashlib
import os
import re
import subprocess
import sys
import tempfile
import zipfile
from pathlib import Path, PurePosixPath

ROOT = Path(__file__).resolve().parents[2]

PAINTERS = """from content.kit import art, paint


@art.painter
def dot(image, color):
    paint.fill(image, paint.ellipse(image.size), color)
"""

SCENARIO = r"""
import sys
sys.path[:0] = sys.argv[1:3]
from content.kit import effects, fonts, pack
import tree.painters as painters

RED, GREEN, BLUE = (200, 30, 30), (30, 200, 30), (30, 30, 200)
# A colour given by its name makes a recipe of its own that paints the same bytes.
with pack.folder("Common"):
    fonts.named_font("gold_font.fnt", 12)
    effects.emitter("coins.plist", painters.dot(6, 6, BLUE))
pack.add("Lobby.ccbi", pack.json_text({"pictures": [painters.dot(6, 6, GREEN).use()], "font": fonts.font(12)}))
with pack.folder("Level_Alder", "SlotOrchard/Alder.zip", searched=True):
    frame = painters.dot(9, 9, RED).named("reel_bg_Alder.jpg")
    pack.add("GameScreenAlder.ccbi", pack.json_text({"pictures": [frame.use(), painters.dot(6, 6, color=GREEN).use()]}))
    fonts.named_font("font/Alder_digits.fnt", 12)
    effects.emitter("Alder_coins.plist", painters.dot(6, 6, color=BLUE))
pack.write(pack.Path(sys.argv[3]))
"""

# Where a file gives a picture's name: a layout's JSON string, a font's page, a particle file's texture.
NAMED = re.compile(rb'"([^"]+\.(?:png|jpg))"|<string>([^<]+\.png)</string>')


def write(folder):
    output = Path(folder) / "pack"
    environment = dict(os.environ, XDG_CACHE_HOME=str(Path(folder) / "cache"), JOBS="2")
    subprocess.run([sys.executable, "-B", "-c", SCENARIO, str(ROOT), folder, str(output)], env=environment,
                   check=True, capture_output=True, timeout=120)
    shipped = {str(path.relative_to(output / "resources")): path.read_bytes()
               for path in (output / "resources").rglob("*") if path.is_file()}
    with zipfile.ZipFile(output / "server/SlotOrchard/Alder.zip") as archive:
        alder = {entry: archive.read(entry) for entry in archive.namelist() if not entry.endswith("/")}
    return shipped, alder


def copies(files):
    """Pictures of one place that hold the same bytes."""
    by_bytes = {}
    for name, data in files.items():
        if name.endswith((".png", ".jpg")):
            by_bytes.setdefault(hashlib.sha1(data).digest(), []).append(name)
    return [names for names in by_bytes.values() if len(names) > 1]


def unfound(files, shipped, searched=""):
    """Names that the files give a picture and that neither the file's folder, the searched folder nor the top of the
    shipped resources holds."""
    missing = []
    for name, data in files.items():
        beside = PurePosixPath(name).parent
        for found in NAMED.finditer(data):
            picture = (found.group(1) or found.group(2)).decode()
            places = {str(beside / picture), str(PurePosixPath(searched) / picture)}
            if not places & files.keys() and picture not in shipped:
                missing.append(f"{name}: {picture}")
    return missing


failures = []
with tempfile.TemporaryDirectory() as folder:
    painters = Path(folder) / "tree" / "painters.py"
    painters.parent.mkdir()
    (painters.parent / "__init__.py").write_text("")
    painters.write_text(PAINTERS)
    shipped, alder = write(folder)
    for place, files in (("the shipped resources", shipped), ("Alder's archive", alder)):
        failures += [f"in {place}, {' and '.join(names)} are one picture" for names in copies(files)]
    if shared := sorted(name for name, data in alder.items() if name.endswith(".png")
                        and any(data == other for other in shipped.values())):
        failures.append(f"Alder's archive copies what the resources ship: {shared}")
    failures += unfound(shipped, shipped) + unfound(alder, shipped, "Level_Alder")
    screen = alder["Level_Alder/GameScreenAlder.ccbi"].decode()
    if "reel_bg_Alder.jpg" not in screen:
        failures.append(f"Alder's screen does not show its frame under the name that its code asks for: {screen}")
    pages = {re.search(r'file="([^"]+)"', data.decode()).group(1)
             for name, data in {**shipped, **alder}.items() if name.endswith(".fnt")}
    if len(pages) != 1:
        failures.append(f"fonts of one size and colour name several pages: {sorted(pages)}")

if failures:
    sys.exit("\n".join(failures))
print("each picture is stored once where a device finds it")
