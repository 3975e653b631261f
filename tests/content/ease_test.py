"""No timeline track of the pack ends on an easing.

A key's easing leads from it to the next key (docs/layout-format.md), so an easing on a track's last key eases
nothing and the move into that key plays linear: what its author meant lies on the key before. Every module is
imported as the generator does, and every layout that it declares, shipped or in a machine's archive, is read.
"""

import importlib
import json
import sys
from pathlib import Path

ROOT = Path(__file__).resolve().parents[2]
sys.path.insert(0, str(ROOT))
sys.dont_write_bytecode = True

from content import __main__ as generator  # noqa: E402
from content.kit import pack  # noqa: E402

for source in generator.own_sources():
    if source.suffix == ".py" and source.name != "__main__.py":
        importlib.import_module(generator.module_name(source))
pack.declare_last()

layouts = {path: data for path, data in pack._files.items() if path.endswith(".ccbi")}
layouts |= {f"{archive}:{entry}": data for archive, entries in pack._archives.items()
            for entry, data in entries.items() if entry.endswith(".ccbi")}
assert len(layouts) > 400, f"only {len(layouts)} layouts declared: the walk no longer reads the pack"

failures = []
for path, data in sorted(layouts.items()):
    for name, timeline in json.loads(data).get("timelines", {}).items():
        for track in timeline.get("tracks", []):
            last = track["keys"][-1]
            if len(last) > 2:
                failures.append(f"{path}: timeline {name!r}, {track['property']} of node {track['node']}, ends on "
                                f"{last[2]!r} at {last[0]} s, which eases nothing")
print("\n".join(failures) or f"no track of {len(layouts)} layouts ends on an easing")
sys.exit(1 if failures else 0)
