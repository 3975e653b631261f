"""Alien Acres' board shows at its top right the alien that the player took on the choice before it, the same
figure in that colour's ring: a red choice (a purple monster) must not come back as a green humanoid in red."""

import sys
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parents[2]))
from content.kit import art  # noqa: E402

named = {}
_name = art.Picture.named


def _keep(picture, name):
    named[name] = picture
    return _name(picture, name)


art.Picture.named = _keep
from content.themes import zaraz  # noqa: E402

SIDE = 64  # Both pictures are compared at this size, on the figure inside the ring.


def figure(name):
    image = named[name].image().convert("RGBA").resize((SIDE, SIDE))
    inner = image.crop((SIDE // 4, SIDE // 4, SIDE * 3 // 4, SIDE * 3 // 4))
    return list(inner.getdata())


def apart(first, second):
    return sum(sum(abs(a - b) for a, b in zip(p, q)) for p, q in zip(first, second)) / len(first)


failures = []
offered = [figure(f"Zaraz_Bonus_Touch_{name}.png") for name, _, _ in zaraz.COLOURS]
for board, index in zaraz.TAKEN:
    shown = figure(f"Zaraz_Bonusdi{board}.png")
    distances = [apart(shown, face) for face in offered]
    nearest = min(range(len(offered)), key=distances.__getitem__)
    if nearest != index:
        failures.append(f"Zaraz_Bonusdi{board}.png shows the {zaraz.COLOURS[nearest][0].lower()} choice's figure, "
                        f"not the {zaraz.COLOURS[index][0].lower()} one taken")

print("\n".join(failures) or "ok")
sys.exit(1 if failures else 0)
