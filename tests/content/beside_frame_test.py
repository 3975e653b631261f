"""A scene's sun or moon beside the frame stands in its piece at the window's edge behind the reels and on the
machine's other screens, which stand no frame before the scene, so that each shows it once, whole, at every width;
neither picture hangs it too. A lobby tile, which stands no piece at its edges, hangs it in its picture, in the strip
beside the frame that a window of 1024 shows."""

import sys
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parents[2]))
sys.dont_write_bytecode = True

from content.catalogue import MACHINES  # noqa: E402
from content.kit import art, scenes, templates  # noqa: E402
from content.lobby.tiles import LARGE_TILE  # noqa: E402

hung = []
sky_light = scenes._sky_light


def recording(kind, dress):
    light = sky_light(kind, dress)
    return light and light._replace(hang=lambda s, x, *rest: (hung.append((s.size, x)), light.hang(s, x, *rest)))


scenes._sky_light = recording

failures = []
checked = 0
for machine in MACHINES:
    scene, dress = machine.look.scene, machine.scenery
    if machine.retired or scene not in scenes._SKY_LIGHTS or not scenes.at_edge(scene, dress):
        continue
    checked += 1
    hung.clear()
    scenes.scene(*art.SCREEN, machine.palette, scene, machine.key, dress=dress)._render()
    scenery = templates.machine_scenery(machine)
    scenery.picture._render()
    if hung:
        failures.append(f"{machine.title}: a picture behind a window hangs its sky's light at {[x for _, x in hung]}")
    if [edge.keys.get("name") for edge in scenery.edges] != ["scene_at_edge"]:
        failures.append(f"{machine.title}: its other screens stand {len(scenery.edges)} pieces at the window's edges")
    hung.clear()
    scenes.scene(*LARGE_TILE, machine.palette, scene, machine.key, dress=dress)._render()
    if len(hung) != 1 or not 0 < hung[0][1] < LARGE_TILE[0]:
        failures.append(f"{machine.title}: its tile hangs its sky's light at {[x for _, x in hung]}, not once in it")

print("\n".join(failures) or f"{checked} machines hang their sky's light once, in its piece at the window's edge")
sys.exit(1 if failures else 0)
