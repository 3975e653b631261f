"""What the scenes show at a narrow window's edges, or over the bar along the window's foot, shows whole or not at all.
Each canyon's sun or moon and its landmark hang at the window's edge, where a 1024-wide window cut the sun off. Dragon Hatchery's nests stand with their rims above the bar, where it hid their feet and the eggs' lower halves. The lollipop trees that Sugar Tumble's
candy land stands just beside the frame keep their heads inside a 1024-wide window, where its edges cut each; a
cottage that a scene stands at the window's edge keeps its roof a hand's breadth from it, and no piece of the
machine's family stands in front of it there, as Red Hood Woods' carved post hid its cottage on a narrow window. Bronze
Shields' camp stands its tent, banner, shields, fire and helmet each whole on one side of that window's edge, and the
peaks a landmark on their crags whole beside the frame at each side of each window."""

import sys
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parents[2]))
from content.catalogue import BY_KEY, MACHINES  # noqa: E402
from content.kit import art, paint, scenes  # noqa: E402
from content.machine.bars import BOTTOM_HEIGHT  # noqa: E402
from content.machine.screen import POST_WIDTH, _flanks, frame_size  # noqa: E402

NARROW, NARROW_SCALE = 1024, 0.845  # A narrow window's width, and what every screen takes on it.
SHOWN = 64  # An alpha that shows.
SOLID = 200  # An alpha of what a piece stands, beyond the soft light it throws or takes.
CLEAR = 12  # What a cottage's roof keeps from the window's edge, inside its piece.
COTTAGES = ("woods", "glen", "heights")  # The scenes that stand a cottage at the window's edge.
failures = []

# The lollipops' heads, against the middle of the scene that a narrow window shows.
heads = []
painted = scenes._lollipop
scenes._lollipop = lambda s, x, ground, tall, radius, color, lean=0.0: heads.append((x + lean * tall, radius))
scenes.scene(*art.SCREEN, BY_KEY["Candy"].palette, "candyland", "Candy")._render()
scenes._lollipop = painted
left, right = (art.SCREEN[0] - NARROW) / 2, (art.SCREEN[0] + NARROW) / 2
for x, radius in heads:
    for edge in (left, right):
        if x - radius < edge < x + radius:
            failures.append(f"a lollipop's head from {x - radius:.0f} to {x + radius:.0f} is cut by a narrow window's "
                            f"edge at {edge:.0f}")

# Each canyon's sun or moon, and the landmark that rises under it, hang in its piece at the window's edge, where the
# sun stood at the picture's side and a narrow window cut it off; its picture hangs no other.
lights = []
painted_moon, painted_disc = scenes._moon, scenes.Scenery.disc
scenes._moon = lambda s, x, y, radius, *rest, **keys: lights.append((s.size, x, y, radius))
scenes.Scenery.disc = lambda s, x, y, radius, *rest, **keys: lights.append((s.size, x, y, radius))
for machine in (machine for machine in MACHINES if machine.look.scene == "canyon" and not machine.retired):
    lights.clear()
    scenes.scene(*art.SCREEN, machine.palette, "canyon", machine.key, dress=machine.scenery)._render()
    if lights:
        failures.append(f"{machine.title}'s canyon hangs its light in its picture, which a narrow window cuts")
    side, size, foot = scenes.at_edge("canyon", machine.scenery)
    piece = scenes.edge_piece(*size, machine.palette, "canyon", machine.key, dress=machine.scenery)._render()
    if len(lights) != 1:
        failures.append(f"{machine.title}'s canyon hangs {len(lights)} lights at the window's edge, not one")
    for (width, height), x, y, radius in lights:
        if not (0 < x - radius and x + radius < width and 0 < y - radius):
            failures.append(f"{machine.title}'s light at {x:.0f}, {y:.0f} is cut by its piece's edge")
scenes._moon, scenes.Scenery.disc = painted_moon, painted_disc

# What stands far off at the window's edge, the canyons' landmarks and the castles on their hills, stands whole in its
# piece: its edges, as its foot's haze, fade out inside it.
for machine in (machine for machine in MACHINES if machine.look.scene in scenes._FAR_EDGES and not machine.retired):
    scene = machine.look.scene
    _, size, _ = scenes.at_edge(scene, machine.scenery)
    alpha = scenes.edge_piece(*size, machine.palette, scene, machine.key, dress=machine.scenery)._render().getchannel("A")
    for column in (0, size[0] - 1):
        if max(alpha.crop((column, 0, column + 1, size[1])).getdata()) >= SHOWN:
            failures.append(f"{machine.title}'s {scene} piece is cut at its edge {column}")

# The nests, against the bar along the foot of a window of the design's size, where the scene is drawn at its own.
nests = []
painted = scenes._ember_nest
scenes._ember_nest = lambda s, x, ground, wide, *rest: nests.append((ground, wide))
scenes.scene(*art.SCREEN, BY_KEY["Vodizido"].palette, "crag", "Vodizido")._render()
scenes._ember_nest = painted
for ground, wide in nests:
    rim = ground + wide * (0.07 + 0.1)  # The rocks of its rim in front, at their lowest.
    if rim > art.SCREEN[1] - BOTTOM_HEIGHT:
        failures.append(f"a nest's rim reaches {rim:.0f}, under the bottom bar from {art.SCREEN[1] - BOTTOM_HEIGHT}")

for machine in MACHINES:
    scene = machine.look.scene
    if machine.retired or not scenes.grounded_edge_sides(scene):
        continue
    _, (width, height), _ = scenes.at_edge(scene)
    (side,) = scenes.grounded_edge_sides(scene)
    piece = scenes.edge_piece(width, height, machine.palette, scene, machine.key)._render()
    alpha = piece.getchannel("A").point(lambda a: 255 if a >= SHOWN else 0)
    if side < 0:
        alpha = alpha.transpose(0)  # Its outer edge at the right, as a right one's.
    # Rows where its ground runs out to the edge are left: that ground goes on past the window.
    for y in range(height if scene in COTTAGES else 0):
        row = alpha.crop((0, y, width, y + 1)).getbbox()
        if row and row[2] < width and row[2] > width - CLEAR:
            failures.append(f"{machine.title}: the roof of the cottage in its {scene} piece comes "
                            f"{width - row[2]} from the window's edge at row {y}")
            break
    # Beside the frame's post at a narrow window, in points from its middle.
    frame_width, frame_height = frame_size(machine)
    post, edge = (frame_width / 2 + POST_WIDTH - 6) * NARROW_SCALE, NARROW / 2 - 2
    for flank in _flanks(machine, frame_width, frame_height, (side,)):
        picture = flank.keys["picture"]
        drawn = picture._render().getchannel("A").point(lambda a: 255 if a >= SHOWN else 0).getbbox()
        near = abs(flank.keys["pos"][0]) - picture.size[0] / 2
        span = [(near + (picture.size[0] - column if flank.keys.get("flipX") else column)) * NARROW_SCALE
                for column in (drawn[0], drawn[2])]
        covered = max(0, min(max(span), edge) - max(min(span), post)) / (edge - post)
        if covered > 0.25:
            failures.append(f"{machine.title}: its family's {machine.flank or 'piece'} cover {covered:.0%} of what shows "
                            f"of its {scene} piece at a narrow window's edge")

# What Bronze Shields' camp stands at its sides, the king's tent under his banner, the bronze shields, the great fire
# in its tripod and the crested helmet, each shows whole at a narrow window or not at all: drawn alone where the camp
# draws it, nothing solid of it lies either side of that window's edges, where they cut the tent, its banner and a
# shield in two.
pieces = []
camp_pieces = ("_kings_tent", "_round_shield", "_war_fire", "_helmet_on_post")
painted = {name: getattr(scenes, name) for name in camp_pieces}
for name in camp_pieces:
    setattr(scenes, name, lambda s, *rest, name=name: pieces.append((name, rest)))
sparta = BY_KEY["Sparta"]
scenes.scene(*art.SCREEN, sparta.palette, sparta.look.scene, sparta.key, dress=sparta.scenery)._render()
for name in camp_pieces:
    setattr(scenes, name, painted[name])
if {name for name, _ in pieces} != set(camp_pieces):
    failures.append(f"the camp draws {sorted({name for name, _ in pieces})}, not each of {camp_pieces}")
for name, rest in pieces:
    alone = scenes.Scenery(paint.canvas(*art.SCREEN), sparta.palette, "piece")
    painted[name](alone, *rest)
    drawn = alone.image.getchannel("A").point(lambda a: 255 if a >= SOLID else 0).getbbox()
    for edge in (left, right):
        if drawn and drawn[0] < edge < drawn[2]:
            failures.append(f"the camp's {name.strip('_').replace('_', ' ')} from {drawn[0]} to {drawn[2]} is cut by "
                            f"a narrow window's edge at {edge:.0f}")

# The landmarks on the peaks' crags, Frosty Dice's cabins, Thunder Drake's castles and Dragon & Tiger's pagodas, show
# whole beside the frame of the widest window and of a narrow one, one at each side of each, and none cut by either
# window's edge or its frame: drawn alone where the peaks draw them, where a narrow window's edges cut the one that
# stood between. On a machine's other screens, with no frame before the picture, one shows at each side, whole at both
# widths.
landmarks = []
painted = scenes._peak_landmark
scenes._peak_landmark = lambda s, *rest: landmarks.append(rest)
for machine in (machine for machine in MACHINES if machine.look.scene == "peaks" and not machine.retired and
                machine.scenery.landmark in scenes.PEAK_LANDMARKS):
    middle, half = art.SCREEN[0] / 2, frame_size(machine)[0] / 2 + POST_WIDTH
    for framed in (True, False):
        landmarks.clear()
        scenes.scene(*art.SCREEN, machine.palette, "peaks", machine.key, dress=machine.scenery, framed=framed)._render()
        drawn = []
        for rest in landmarks:
            alone = scenes.Scenery(paint.canvas(*art.SCREEN), machine.palette, "piece")
            painted(alone, *rest)
            drawn.append(alone.image.getchannel("A").point(lambda a: 255 if a >= SOLID else 0).getbbox())
        for window, (shown_from, shown_to), frame in (("the widest", (0, art.SCREEN[0]), half),
                                                      ("a narrow", (left, right), half * NARROW_SCALE)):
            frame = frame if framed else 0
            for side, (near, far) in (("left", (shown_from, middle - frame)), ("right", (middle + frame, shown_to))):
                whole = [box for box in drawn if near <= box[0] and box[2] <= far]
                cut = [box for box in drawn if box[0] < near < box[2] or box[0] < far < box[2]]
                if len(whole) != 1 or cut:
                    failures.append(f"{machine.title}'s {'framed ' if framed else ''}peaks show {len(whole)} "
                                    f"{machine.scenery.landmark}s whole and {len(cut)} cut at the {side} of {window} "
                                    f"window, between {near:.0f} and {far:.0f}")
scenes._peak_landmark = painted

# The sun or moon that a scene hangs in its sky beside the frame stands in its piece at the window's edge, where every
# width of window shows it beside the frame: whole in the piece, and its glow faded out inside it, so that no edge of
# the piece shows against the sky. In the picture a window's frame hid the one light that stood beside the other
# width's frame, all but a sliver and its halo, as the widest window's frame hid Frosty Dice's and Sleigh Bells'.
lights = []
painted = scenes._moon, scenes._crescent, scenes.Scenery.disc


def hanging(paint_light):
    return lambda s, x, y, radius, *rest, **keys: (lights.append((x, y, radius)), paint_light(s, x, y, radius, *rest, **keys))


scenes._moon, scenes._crescent, scenes.Scenery.disc = (hanging(light) for light in painted)
pieces = {}
for machine in MACHINES:
    scene = machine.look.scene
    if not machine.retired and scene in scenes._SKY_LIGHTS and scenes.at_edge(scene, machine.scenery):
        pieces[(scene, machine.scenery, machine.palette)] = machine
for (scene, dress, palette), machine in pieces.items():
    _, (width, height), _ = scenes.at_edge(scene, dress)
    lights.clear()
    piece = scenes.edge_piece(width, height, palette, scene, machine.key, dress=dress)._render()
    if len(lights) != 1:
        failures.append(f"{machine.title}'s sky piece hangs {len(lights)} lights, not one")
    for x, y, radius in lights:
        if not (0 < x - radius and x + radius < width and 0 < y - radius and y + radius < height):
            failures.append(f"{machine.title}'s light at {x:.0f}, {y:.0f} is cut by its piece's edge")
    alpha = piece.getchannel("A")
    # A piece flush with the window's edge runs its glow off that edge, which cuts it as it cuts the sky.
    outer = () if not scenes.edge_inset(scene, dress) else \
        ((width - 1, 0, width, height) if scenes.at_edge(scene, dress)[0] == "right" else (0, 0, 1, height),)
    inner = (0, 0, 1, height) if scenes.at_edge(scene, dress)[0] == "right" else (width - 1, 0, width, height)
    border = [alpha.crop(box) for box in ((0, 0, width, 1), (0, height - 1, width, height), inner) + outer]
    if max(max(line.getdata()) for line in border) > 2:
        failures.append(f"{machine.title}'s sky piece shows its edge: its light's glow reaches it")

# The lights, and the parlour's window, that stand at the window's edge beside the frame's post rather than over the
# frame's top show whole beside the post of a window of 1024, which its strip beside the frame holds: Golden Orchard's
# moon under its jackpot plates, the sea's low sun over its road on the water, and Whisker Parlour's panes with the moon
# in them. In the picture a window of 1024 cut each at its side or showed none of it, and the widest window's frame and
# a plate hid the orchard's moon and half of the sea's sun.
windows = []
painted_window = scenes._moonlit_window
scenes._moonlit_window = lambda s, left, right, *rest, **keys: (windows.append((left, right)),
                                                                painted_window(s, left, right, *rest, **keys))
for key, shown in (("OrchardNew", "moon"), ("Pirates", "sun"), ("Voziz", "sun"), ("Cat", "window")):
    machine = BY_KEY[key]
    scene = machine.look.scene
    lights.clear()
    windows.clear()
    scenes.scene(*art.SCREEN, machine.palette, scene, machine.key, dress=machine.scenery)._render()
    if lights if shown != "window" else windows:
        failures.append(f"{machine.title}'s picture behind a window hangs its {shown} too")
    side, (width, height), _ = scenes.at_edge(scene, machine.scenery)
    lights.clear()
    windows.clear()
    scenes.edge_piece(width, height, machine.palette, scene, machine.key, dress=machine.scenery)._render()
    spans = [(x - radius, x + radius) for x, _, radius in lights[:1]] if shown != "window" else windows
    if side != "right" or len(spans) != 1:
        failures.append(f"{machine.title}'s piece at the window's {side} edge shows {len(spans)} {shown}s")
        continue
    near = NARROW / 2 - scenes.edge_inset(scene, machine.scenery) - (width - spans[0][0])
    post = (frame_size(machine)[0] / 2 + POST_WIDTH - 6) * NARROW_SCALE
    if near < post or spans[0][1] > width:
        failures.append(f"{machine.title}'s {shown} reaches {near:.0f} from a narrow window's middle, where its "
                        f"frame's post stands to {post:.0f}, or off the window's edge")
scenes._moonlit_window = painted_window
scenes._moon, scenes._crescent, scenes.Scenery.disc = painted

# Every sun and moon that a live machine's picture hangs shows whole in a narrow window or lies beyond its edge, clear of
# it: Reaper's Night's and Firefly Hollow's moons, Clover Hollow's sun, Crimson Night's blood moon, Wizard's Vow's young
# moon and Dolphin Reef's sun stood across that edge, which cut each to a sliver. The lights that stand in a piece at
# the window's edge are held above; a lamp or a flower is smaller.
LIGHT = 25  # The least radius of a sun or moon.
lights = []
scenes._moon, scenes._crescent, scenes.Scenery.disc = (hanging(light) for light in painted)
for machine in (machine for machine in MACHINES if not machine.retired):
    lights.clear()
    scenes.scene(*art.SCREEN, machine.palette, machine.look.scene, machine.key, dress=machine.scenery)._render()
    for x, y, radius in lights:
        if radius >= LIGHT and any(x - radius - 2 < edge < x + radius + 2 for edge in (left, right)):
            failures.append(f"{machine.title}'s light at {x:.0f}, {y:.0f}, radius {radius:.0f}, stands across a narrow "
                            f"window's edge")
scenes._moon, scenes._crescent, scenes.Scenery.disc = painted

# Dolphin Reef's lighthouse and its keeper's cottage keep clear of a narrow window's edge or lie beyond it: nothing of
# them, drawn alone where the headland draws them, shows within 3 points inside that edge, where the lighthouse's
# gallery rail touched it.
towers = []
painted = scenes._lighthouse
scenes._lighthouse = lambda s, *rest: towers.append(rest)
reef = BY_KEY["Vuvuzedoruzur"]
scenes.scene(*art.SCREEN, reef.palette, reef.look.scene, reef.key)._render()
scenes._lighthouse = painted
for rest in towers:
    alone = scenes.Scenery(paint.canvas(*art.SCREEN), reef.palette, "piece")
    painted(alone, *rest)
    shows = alone.image.getchannel("A").point(lambda a: 255 if a >= SHOWN else 0)
    for inside in ((round(left), round(left) + 3), (round(right) - 3, round(right))):
        if shows.crop((inside[0], 0, inside[1], art.SCREEN[1])).getbbox():
            failures.append(f"Dolphin Reef's lighthouse or its cottage shows within 3 of a narrow window's edge, "
                            f"from {inside[0]} to {inside[1]}")
if len(towers) != 1:
    failures.append(f"Dolphin Reef's headland stands {len(towers)} lighthouses, not one")

print("\n".join(failures) or "ok")
sys.exit(1 if failures else 0)
