"""The developer tools, copied away from their build folder, say that their pack is missing and stop at once.

Without the pack a command would start the game on nothing: one listed no machine and succeeded, another rendered
pictures of missing content until it crashed. Each command now names the folder where it looked, does nothing, and
exits with a failure; in its build folder the same program works.
"""

import shutil
import subprocess
import sys
import tempfile
from pathlib import Path

program = Path(sys.argv[1])
COMMANDS = [
    ["machines"],
    ["screens"],
    ["open", "app/loading"],
    ["shots", "{folder}/pictures", "bonus/CrockGold"],
    ["soak", "OrchardNew", "--spins", "1"],
    ["tap", "--steps", "1"],
    ["kills", "--count", "1"],
    ["rtp", "OrchardNew", "--spins", "1"],
    ["damage", "--frames", "1"],
    ["bench", "start"],
]

failures = []
listed = subprocess.run([program, "machines"], capture_output=True, text=True, timeout=60)
if listed.returncode != 0 or "OrchardNew" not in listed.stdout.split():
    failures.append(f"in its build folder, machines gives {listed.returncode}: {listed.stdout[:200]}{listed.stderr}")
with tempfile.TemporaryDirectory() as folder:
    copy = Path(folder) / "bin" / program.name
    copy.parent.mkdir()
    shutil.copy2(program, copy)
    for command in COMMANDS:
        arguments = [part.format(folder=folder) for part in command]
        ran = subprocess.run([copy, *arguments], capture_output=True, text=True, timeout=60, cwd=folder)
        said = ran.stderr.strip()
        if ran.returncode != 1 or ran.stdout or said.count("\n") != 0 or \
                f"The content pack is missing from {folder}/pack/" not in said:
            failures.append(f"{' '.join(command)} gives {ran.returncode}, printing {ran.stdout[:200]!r} "
                            f"and saying {said[:400]!r}")
    if (Path(folder) / "pictures").exists():
        failures.append("shots made its folder before it found the pack")

if failures:
    sys.exit("\n".join(failures))
print("away from its pack, every command of the tools says so and stops")
