"""Pictures cooked ahead, by workers forked while the modules are still declaring, end up in the pack as if they had
been cooked at the end: every one declared is written with its bytes, those declared after the last worker was
forked too, and one that fails in a worker ahead fails the pack with its own error rather than going missing. A worker
still busy with its batch when the last round begins leaves what it had not started to that round, and no picture is
cooked twice.
"""

import os
import subprocess
import sys
import tempfile
from pathlib import Path

ROOT = Path(__file__).resolve().parents[2]

SCENARIO = r"""
import multiprocessing, os, sys, time
from pathlib import Path
sys.path.insert(0, sys.argv[1])
from content.kit import pack

folder, mode = Path(sys.argv[2]), sys.argv[3]
# Shared: one worker ahead takes every picture, each slow, and the last round begins while it is on the first.
shared = mode == "shared"
count, pause = (6, 0.5) if shared else (20, 0.05)
pack._Ahead.BATCH = 6 if shared else 3
pack.jobs = lambda: 2 if shared else 3


def maker(number):
    def make():
        # The last round's workers are a pool's; those forked ahead are not.
        last = multiprocessing.current_process().name.startswith("ForkPoolWorker")
        with open(folder / "cooks", "a") as cooks:
            cooks.write(f"{number} {'last' if last else 'ahead'}\n")
        if mode == "failing" and number == 4:
            raise RuntimeError("the fifth picture cannot be painted")
        time.sleep(pause)
        return b"picture %d" % number
    return make


for number in range(count):
    pack.add(f"p{number}.bin", pack.Recipe(maker(number), "ahead test", number, code=pack.csv_text))
    # The last picture is declared after the last worker ahead was forked.
    if not shared and number < count - 1:
        pack.cook_ahead()
if shared:
    pack.cook_ahead()
# A pack's modules go on declaring for seconds after the first workers are forked, and a forked worker on a busy
# machine may not have begun by the time these few pictures are declared: the last round waits until one has.
cooks, waited = folder / "cooks", time.monotonic() + 30
while not (cooks.exists() and "ahead" in cooks.read_text()) and time.monotonic() < waited:
    time.sleep(0.01)
pack.write(folder / "pack")
"""


def cooks(folder):
    """Who cooked each picture, in the order cooked: (number, "ahead" or "last")."""
    return [tuple(line.split()) for line in (Path(folder) / "cooks").read_text().splitlines()]


def run(folder, mode):
    environment = dict(os.environ, XDG_CACHE_HOME=str(Path(folder) / "cache"))
    return subprocess.run([sys.executable, "-B", "-c", SCENARIO, str(ROOT), folder, mode],
                          env=environment, capture_output=True, text=True, timeout=120)


failures = []
with tempfile.TemporaryDirectory() as folder:
    result = run(folder, "sound")
    if result.returncode:
        failures.append(f"the pack was not written: {result.stderr.strip()}")
    else:
        written = {number: (Path(folder) / "pack" / "resources" / f"p{number}.bin").read_bytes() for number in range(20)}
        wrong = [number for number, data in written.items() if data != b"picture %d" % number]
        if wrong:
            failures.append(f"pictures {wrong} were written with other bytes")
        if sorted(int(number) for number, _ in cooks(folder)) != list(range(20)):
            failures.append("a picture was cooked twice, or not at all")
        cooked = dict(cooks(folder))
        if "ahead" not in cooked.values():
            failures.append("no picture was cooked ahead")
        if cooked.get("19") != "last":
            failures.append("the last picture declared was not cooked in the last round")

with tempfile.TemporaryDirectory() as folder:
    result = run(folder, "failing")
    if result.returncode == 0 or "the fifth picture cannot be painted" not in result.stderr:
        failures.append(f"a picture that failed ahead did not fail the pack with its error: {result.stderr[-400:]}")

with tempfile.TemporaryDirectory() as folder:
    result = run(folder, "shared")
    if result.returncode:
        failures.append(f"the pack was not written: {result.stderr.strip()}")
    else:
        numbers = sorted(number for number, _ in cooks(folder))
        if numbers != [str(number) for number in range(6)]:
            failures.append(f"the pictures were cooked {numbers}, where each of the six should be cooked once")
        if not any(who == "last" for _, who in cooks(folder)):
            failures.append("the worker ahead kept its whole batch after the last round began")

if failures:
    sys.exit("\n".join(failures))
