"""The shared results (FREE SPINS WIN and the others dressed in a machine's look) read as the game's finished
dialogs on every machine: their face is framed by a rim of the machine's material wide enough to read as a frame,
lit in the machine's own light where it is neon (a neon rim in plain white read as a thin grey edge), with a line
and a rosette at each corner inlaid round the face as every other dialog has; and FREE SPINS WIN's longer panel, which
holds the offer to repeat the round, is as wide as its window, so that its sides are the window's and the two read as
one, not as a tray bolted under it."""

import sys
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parents[2]))
from content.catalogue import MACHINES  # noqa: E402
from content.freespins import looks, results  # noqa: E402
import colorsys  # noqa: E402

RIM_WIDE = 12  # Pixels of the rim's picture, at least, across its top edge.


def hue_of(color):
    return colorsys.rgb_to_hsv(*(part / 255 for part in color))[0] * 360

failures = []
faces = {}
looks.layout = lambda name, root, *args, **keys: faces.setdefault(name, root)
for machine in MACHINES:
    looks.popup_face(machine)


def rim_width(picture):
    """How far down from its top the rim is opaque, at its middle."""
    alpha = picture.image().convert("RGBA").getchannel("A")
    x, depth = alpha.width // 2, 0
    while depth < alpha.height // 2 and alpha.getpixel((x, depth)) > 128:
        depth += 1
    return depth


for machine in MACHINES:
    layers = faces[f"{machine.key}_PopupFace"].children
    pictures = [layer.keys.get("picture") for layer in layers[1:]]
    names = [picture for picture in pictures if isinstance(picture, str)]
    if not any("_rim_" in name for name in names):
        failures.append(f"{machine.key} ({machine.look.frame}): its popups' face has no rim of its own")
        continue
    if not any("_trim_" in name for name in names):
        failures.append(f"{machine.key}: no line or rosettes inlaid round its popups' face")
    rim = looks.RIMS[next(name for name in names if "_rim_" in name)]
    if rim_width(rim) < RIM_WIDE:
        failures.append(f"{machine.key}: its popups' rim is {rim_width(rim)} px wide")
    if machine.look.frame == "neon":
        image = rim.image().convert("RGBA")
        across = [image.getpixel((rim.size[0] // 2, depth))[:3] for depth in range(looks.RIM_WIDTH)]
        red, green, blue = max(across, key=lambda color: max(color) - min(color))
        light = machine.palette.light
        if max(red, green, blue) - min(red, green, blue) < 30 or abs((hue_of((red, green, blue)) - hue_of(light) + 180) % 360 - 180) > 40:
            failures.append(f"{machine.key}: its neon rim is ({red}, {green}, {blue}), not its light {light}")

laid = {}
results.overlay = lambda name, content, **keys: laid.setdefault(name, content)
results.round_result()


def find(node, **keys):
    if all(node.keys.get(key) == value for key, value in keys.items()):
        return node
    return next((found for child in node.children if (found := find(child, **keys))), None)


content = laid["Orchard_RewardFreespinOver"]
window, longer = find(content, name="panel"), find(content, name="longer_panel")
if window.extent[0] != longer.extent[0]:
    failures.append(f"the RESPIN offer's panel is {longer.extent[0]} wide under a window of {window.extent[0]}")

print("\n".join(failures[:12]) or "ok")
sys.exit(1 if failures else 0)
