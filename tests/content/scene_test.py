"""A lobby tile is one picture of its own machine: every figure on it is one of that machine's own (its hero and its
symbols, and what its scene draws), never one laid on every tile alike, as a heap of coins once was on every hero.
And the hero stands in the scene's light rather than cut out of it: the edge of its picture is as light as the set's
picture of it, not ringed in a dark outline as a reel's cut-out is."""

import sys
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parents[2]))
sys.dont_write_bytecode = True

from PIL import ImageChops, ImageFilter, ImageStat  # noqa: E402

from content.kit import paint, scenes  # noqa: E402
from content.lobby import painters, tiles  # noqa: E402
from content.tables.lobby import LARGE, TILES  # noqa: E402

# How light a hero's edge is on its tile, at the least, against the set's picture's own edge at the same size.
EDGE_KEPT = 0.6

drawn = []
glyph = paint.glyph


def recording(character, *args, **options):
    drawn.append(character)
    return glyph(character, *args, **options)


paint.glyph = recording


def edge_lightness(picture):
    """The mean lightness of the outermost two points of what a picture shows."""
    solid = picture.getchannel("A").point(lambda level: 255 if level > 128 else 0)
    edge = ImageChops.subtract(solid, solid.filter(ImageFilter.MinFilter(5)))
    return ImageStat.Stat(picture.convert("L"), edge).mean[0]


failures = []
for entry in TILES:
    machine = entry.machine
    size = tiles.LARGE_TILE if entry.size == LARGE else tiles.SMALL_TILE
    drawn.clear()
    scenes.scene(*size, machine.palette, machine.look.scene, machine.key).image()
    own = set(machine.tile_glyphs) | set(drawn)
    drawn.clear()
    painters.machine_tile(machine, *size).image()
    strangers = sorted(set(drawn) - own)
    if strangers:
        failures.append(f"{machine.title}: its tile shows {' '.join(strangers)}, not its machine's own")

    side = size[0] // 2
    hero = painters._hero(machine.tile_glyphs[0], side, side, machine.palette)
    plain = edge_lightness(glyph(machine.tile_glyphs[0], hero.height, drop_shadow=False))
    if edge_lightness(hero) < EDGE_KEPT * plain:
        failures.append(f"{machine.title}: its hero's edge is {edge_lightness(hero):.0f} light, where the set's "
                        f"picture's is {plain:.0f}: cut out in a dark outline")

print("\n".join(failures) or f"{len(TILES)} tiles show their own machine's things in their scene's light")
sys.exit(1 if failures else 0)
