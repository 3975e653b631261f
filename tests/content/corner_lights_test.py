"""The lights that the alien games lay over themselves stand in the screen's corners at every width, where a light
laid from the bottom-left of the narrowest screen stood over the win figure of a wider one."""

import sys
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parents[2]))
from content.kit import nodes  # noqa: E402

laid = {}
_layout = nodes.layout


def _keep(name, root, *args, **keys):
    laid.setdefault(name, []).append(root)
    return _layout(name, root, *args, **keys)


nodes.layout = _keep
import content.kit  # noqa: E402

content.kit.layout = _keep
from content.themes import vovivuzidari, zaraz  # noqa: E402, F401

HEIGHT = 768
NEAR = 110  # Of a corner, in each direction.


def places(root, width):
    for light in root.children:
        x, y = light.keys["pos"]
        if light.keys.get("posPercent"):
            dx, dy = light.keys.get("offset", (0, 0))
            x, y = width * x / 100 + dx, HEIGHT * y / 100 + dy
        yield x, y


failures = []
roots = laid.get("GameScreenAlienbouns1", [])
if len(roots) != 2:
    failures.append(f"expected the two games' skies, found {len(roots)}")
for root in roots:
    for width in (1024, 1370, 1920):
        for x, y in places(root, width):
            if min(x, width - x) > NEAR or min(y, HEIGHT - y) > NEAR:
                failures.append(f"{root.keys.get('name')}: a light at ({x:.0f}, {y:.0f}) is off the corners at {width} wide")

print("\n".join(failures) or "ok")
sys.exit(1 if failures else 0)
