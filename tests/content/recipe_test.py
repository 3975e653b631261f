"""A painted picture is painted again when any module of the tree that its painter's module imports changes, and
only then: its key covers the painter's module and every module of the tree that it imports, directly or through
another, in any form of import, and no module that it does not import.
"""

import subprocess
import sys
import tempfile
from pathlib import Path

ROOT = Path(__file__).resolve().parents[2]

MODULES = {
    "__init__.py": "",
    "painters.py": "from .tints import warm\nimport tree.frames\n\n\ndef sunset(image):\n    return warm(image)\n",
    "tints.py": "from . import base\n\n\ndef warm(image):\n    return base.LIGHT\n",
    "base.py": "LIGHT = 1\n",
    "frames/__init__.py": "from .rims import RIM\n",
    "frames/rims.py": "RIM = 2\n",
    "unrelated.py": "DARK = 0\n",
}

# A fresh process each time, as each build is.
KEY = ("import sys; sys.path[:0] = sys.argv[1:]; from content.kit import pack; import tree.painters as painters; "
       "print(pack.Recipe(bytes, 'sunset', (4, 4), code=painters.sunset).key)")


def key(folder):
    return subprocess.run([sys.executable, "-B", "-c", KEY, str(ROOT), folder], check=True, capture_output=True,
                          text=True).stdout.strip()


failures = []
with tempfile.TemporaryDirectory() as folder:
    tree = Path(folder) / "tree"
    for name, text in MODULES.items():
        (tree / name).parent.mkdir(parents=True, exist_ok=True)
        (tree / name).write_text(text)
    first = key(folder)
    for name, repaints in [("unrelated.py", False), ("base.py", True), ("frames/rims.py", True),
                           ("tints.py", True), ("painters.py", True)]:
        before = key(folder)
        (tree / name).write_text((tree / name).read_text() + "# changed\n")
        if (key(folder) != before) != repaints:
            failures.append(f"a change to {name} {'left' if repaints else 'made'} the picture "
                            f"{'as it was' if repaints else 'painted again'}")
    if key(folder) == first:
        failures.append("the key ignores the modules' changes")
if failures:
    sys.exit("\n".join(failures))
