"""A machine's free-spin result shows, in its window, the symbol whose landing won the round. Clockwork Tower's
showed its catalogue's hourglass scatter, which its draws never land: its free spins come from a line of gears."""

import sys
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parents[2]))
sys.dont_write_bytecode = True

from content.catalogue import MACHINES  # noqa: E402
from content.reels.symbols import Looks  # noqa: E402


def never_lands_a_scatter(machine):
    weights = machine.features.get("scatter_prob")
    return isinstance(weights, list) and not any(weights[1:])


failures, checked = [], 0
for machine in MACHINES:
    looks = Looks(machine)
    shown, scatter = looks.free_spins_symbol().image(), looks.scatter().image()
    same = shown.size == scatter.size and shown.tobytes() == scatter.tobytes()
    if never_lands_a_scatter(machine):
        checked += 1
        if same:
            failures.append(f"{machine.key} ({machine.title}): its result shows its scatter, which never lands")
    elif not same:
        failures.append(f"{machine.key} ({machine.title}): its scatter wins its free spins, but its result shows another")

if not checked:
    failures.append("no machine lands no scatter: the test checks nothing")
if failures:
    print("\n".join(failures))
    sys.exit(1)
