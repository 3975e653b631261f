"""The shared popups' panels take each machine's own colour, so what lies on their faces (the wells of the wins, the
cards of a repeated round, the plate of the offer to repeat) must go with any colour: none may be painted in the
stock purple, which stands out on a green or a red panel. The buttons, the title's ribbon and the machine's window
keep their own colours."""

import colorsys
import sys
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parents[2]))
from content.freespins import results  # noqa: E402

laid = {}
results.overlay = lambda name, content, **keys: laid.setdefault(name, content)
results.bonus_result()
results.round_result()
results.repeat_result()


def pictures(node):
    """The pictures that lie on a panel's face, leaving out its own, the title's, the buttons and the machine's
    window."""
    if node.type == "menu" or node.keys.get("member") == "machine_look":
        return
    picture = node.keys.get("picture")
    if node.type == "sprite" and hasattr(picture, "image") and node.keys.get("name") not in ("panel", "longer_panel") \
            and "ribbon" not in picture.name:
        yield picture
    for child in node.children:
        yield from pictures(child)


def purple_share(picture):
    image = picture.image().convert("RGBA").resize((64, 64))
    seen = purple = 0
    for red, green, blue, alpha in image.getdata():
        if alpha < 128:
            continue
        seen += 1
        hue, saturation, value = colorsys.rgb_to_hsv(red / 255, green / 255, blue / 255)
        purple += 250 <= hue * 360 <= 330 and saturation > 0.35 and value > 0.12
    return purple / max(seen, 1)


failures = []
for name in ("Orchard_BonusGameOver", "Orchard_RewardFreespinOver", "Orchard_FreespinOver"):
    content = laid.get(name)
    if content is None:
        failures.append(f"{name}: not laid")
        continue
    for picture in pictures(content):
        share = purple_share(picture)
        if share > 0.05:
            failures.append(f"{name}: a {picture.size[0]}x{picture.size[1]} {picture.name} is {share:.0%} purple")

print("\n".join(failures[:10]) or "ok")
sys.exit(1 if failures else 0)
