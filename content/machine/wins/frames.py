"""The frames around winning symbols. A theme replaces the one for its big symbols by calling `big_frame`."""

from content.catalogue import MACHINES
from content.kit import *

HALO = 12

_big_frames = set()


def _glow(machine):
    """Winning cells light up in the colour of their machine's material; the dark ones shine gold."""
    color = paint.material_color(machine.look.frame, machine.palette.light)
    return GOLD if machine.look.frame in ("wood", "stone", "bronze") else lighter(color, 0.2)


def _frame(name, width, height, centre=(0, 0), color=GOLD):
    """The cell lights up from within while its rim beats: each beat the rim swells a little as it brightens, so
    that the paying cells stand out from the grid at a glance."""
    beat = 0.7
    light = sprite(art.glow(width, height, lighter(color, 0.3), 1.0), blend="add").at(*centre)
    light.play("glow", opacity=[(0, 50, "inOut"), (beat / 2, 150, "inOut"), (beat, 50)])
    rim = sprite(art.frame(width + 2 * HALO - 6, height + 2 * HALO - 6, color, 18 + HALO, 5, HALO)).at(*centre)
    rim.play("glow", opacity=[(0, 150, "inOut"), (beat / 2, 255, "inOut"), (beat, 150)],
             scale=[(0, 1, "inOut"), (beat / 2, 1.04, "inOut"), (beat, 1)])
    layout(name, group(light, rim), {"glow": Timeline(loop=True)}, "glow")


def big_frame(machine, size, centre=(0, 0)):
    """`centre` is counted from the origin of the symbol that it frames."""
    _big_frames.add(machine.key)
    with machine.folder():
        _frame(f"WinFrameBigSymbol{machine.key}", *size, centre, _glow(machine))


@pack.last
def _every_machine():
    for machine in MACHINES:
        width, height = machine.cell_size
        with machine.folder():
            _frame(f"WinFrame{machine.key}", width, height, color=_glow(machine))
        if machine.key not in _big_frames:
            big_frame(machine, (width, height * machine.rows), (0, height * machine.rows / 2))
