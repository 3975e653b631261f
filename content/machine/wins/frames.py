"""The frames around winning symbols. A theme replaces the one for its big symbols by calling `big_frame`."""

from content.catalogue import MACHINES
from content.kit import *

HALO = 12

_big_frames = set()


def _glow(machine):
    """Winning cells light up in the colour of their machine's material; the dark ones, and marble, shine gold."""
    color = paint.material_color(machine.look.frame, machine.palette.light)
    return GOLD if machine.look.frame in ("wood", "stone", "bronze", "marble", "lapis") else lighter(color, 0.2)


@art.painter
def edge_light(image, color, reach):
    """Light that rises from a cell's edges and is spent `reach` points in, so that it rings the symbol and leaves its
    middle as it was: a light laid over the whole cell would wash the symbol out to white."""
    size = image.size
    radius = min(size) * 0.12
    middle = paint.blurred(paint.rounded(size, radius, reach * 0.3), reach * 0.55)
    paint.fill(image, paint.without(paint.rounded(size, radius), middle), color)


def light(machine, width, height):
    """The light of a winning cell, or of a big symbol, of a machine."""
    return edge_light(width, height, lighter(_glow(machine), 0.3), round(min(width, height) * 0.2))


def _frame(name, machine, width, height, centre=(0, 0)):
    """The cell's edges light up while its rim beats: each beat the rim swells a little as it brightens, so that the
    paying cells stand out from the grid at a glance, and the symbol inside stays as readable as at rest."""
    beat, color = 0.7, _glow(machine)
    glow = sprite(light(machine, width, height), blend="add").at(*centre)
    glow.play("glow", opacity=[(0, 60, "inOut"), (beat / 2, 160, "inOut"), (beat, 60)])
    rim = sprite(art.frame(width + 2 * HALO - 6, height + 2 * HALO - 6, color, 18 + HALO, 5, HALO)).at(*centre)
    rim.play("glow", opacity=[(0, 150, "inOut"), (beat / 2, 255, "inOut"), (beat, 150)],
             scale=[(0, 1, "inOut"), (beat / 2, 1.04, "inOut"), (beat, 1)])
    layout(name, group(glow, rim), {"glow": Timeline(loop=True)}, "glow")


def big_frame(machine, size, centre=(0, 0)):
    """`centre` is counted from the origin of the symbol that it frames."""
    _big_frames.add(machine.key)
    with machine.folder():
        _frame(f"WinFrameBigSymbol{machine.key}", machine, *size, centre)


@pack.last
def _every_machine():
    for machine in MACHINES:
        width, height = machine.cell_size
        with machine.folder():
            _frame(f"WinFrame{machine.key}", machine, width, height)
        if machine.key not in _big_frames:
            big_frame(machine, (width, height * machine.rows), (0, height * machine.rows / 2))
