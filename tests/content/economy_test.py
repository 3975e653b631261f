"""The economy's popups show whole things, as their titles promise: the piggy bank is a pig standing on its legs, not
the set's pig, a head alone; a list of prizes with none waiting shows a stage that fills its room, not a small cup
alone in a large dark panel; the level bonus's prize tiles stand on a track round its board, a lit bulb between each
two, not loose on a plain panel; and the store's cards are lit where their goods stand, not flat plates."""

import sys
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parents[2]))
sys.dont_write_bytecode = True

import content.kit as kit  # noqa: E402

# The layouts as declared, by name, to find the pictures that they show.
declared = {}
_layout = kit.nodes.layout


def keeping(name, root, *args, **options):
    declared[name] = root
    return _layout(name, root, *args, **options)


kit.layout = kit.nodes.layout = kit.templates.layout = keeping
# The pictures that the pack names, by name.
named = {}
_add = kit.pack.add


def adding(name, data):
    if hasattr(data, "image"):
        named[name] = data
    return _add(name, data)


kit.pack.add = adding

from content.rewards import bonuses  # noqa: E402, F401
from content.store import coin_store, offers  # noqa: E402, F401
from content.tournaments import lists  # noqa: E402

# How much of the room that a list of prizes leaves for its empty look the picture there takes, at the least; and how
# light the board is, at the least, where a bulb lights the track between two prize tiles.
ROOM_TAKEN, BULB_LIGHT = 0.45, 230
# How much lighter a store card's face is where its goods stand than at the same height across the card, at the least.
GOODS_LIT = 12


def member(node, name):
    if node.keys.get("member") == name:
        return node
    return next((found for child in node.children if (found := member(child, name))), None)


def holder(node, name):
    """The node that holds the member of that name among its own children."""
    if any(child.keys.get("member") == name for child in node.children):
        return node
    return next((found for child in node.children if (found := holder(child, name))), None)


def runs(row):
    """How many separate stretches of solid pixels a row of alpha levels holds."""
    count, inside = 0, False
    for level in row:
        if level > 128 and not inside:
            count += 1
        inside = level > 128
    return count


failures = []
pig = member(declared["Orchard_PiggyBank"], "spr_main").keys["picture"].image()
alpha = pig.getchannel("A").point(lambda level: 255 if level > 128 else 0)  # Its shadow on the ground is no part.
_, top, _, bottom = alpha.getbbox()
foot = bottom - max(2, round((bottom - top) * 0.08))
legs = runs([alpha.getpixel((x, foot)) for x in range(pig.width)])
if legs < 2:
    failures.append(f"the piggy bank's foot, {bottom - foot} points over its lowest, is {legs} stretch of solid "
                    "pixels: not a pig standing on its legs")

empty = member(declared["Orchard_TournamentResultScene"], "node_empty")
picture = next(child for child in empty.children if child.type == "sprite").keys["picture"]
if picture.size[0] < ROOM_TAKEN * lists.TABLE[0]:
    failures.append(f"no prizes waiting shows a picture {picture.size[0]} points wide in a room of {lists.TABLE[0]}")

# The prize tiles' places, in the order the ring runs, and the board's own pictures under them, each laid on its middle.
board = holder(declared["Orchard_LevelUpBonusLayer"], "selected_0")
places = [member(board, f"selected_{index}").keys["pos"] for index in range(18)]
field = [child.keys["picture"].image().convert("L") for child in board.children
         if child.type == "sprite" and "pos" not in child.keys and hasattr(child.keys.get("picture"), "image")]
for (x1, y1), (x2, y2) in zip(places, places[1:] + places[:1]):
    x, y = (x1 + x2) / 2, (y1 + y2) / 2
    light = max(picture.getpixel((round(picture.width / 2 + x), round(picture.height / 2 - y))) for picture in field)
    if light < BULB_LIGHT:
        failures.append(f"the level bonus's board is {light} light between its tiles at ({x:.0f}, {y:.0f}): no track")
        break

# The track's inner gold edge runs round the board's middle as its outer one does, between the ring's tiles and the
# prizes: along the board's middle lines it stands as far to the right as to the left, and as far down as up, inside
# the ring of tiles, so that no tile of the ring lies over it.
track = next(child.keys["picture"].image().convert("RGBA") for child in board.children
             if child.type == "sprite" and "pos" not in child.keys and hasattr(child.keys.get("picture"), "image")
             and child.keys["picture"].image().size == (960, 600))


def gold_from_middle(dx, dy):
    """How far from the middle of the board's track the first gold stands that way."""
    x, y, steps = track.width // 2, track.height // 2, 0
    while 0 <= x < track.width and 0 <= y < track.height:
        r, g, b, a = track.getpixel((x, y))
        if a > 200 and r > 170 and g > 120 and b < 110 and r > b + 80:
            return steps
        x, y, steps = x + dx, y + dy, steps + 1
    return None


across, down = (gold_from_middle(1, 0), gold_from_middle(-1, 0)), (gold_from_middle(0, 1), gold_from_middle(0, -1))
tile_inside = (3 * bonuses.RING_STEP - bonuses.TILE[0] / 2, bonuses.RING_HEIGHTS[0] - bonuses.TILE[1] / 2)
for (first, second), inside, way in ((across, tile_inside[0], "across"), (down, tile_inside[1], "down")):
    # Its gold band, a few points wide, ends short of the tiles.
    if None in (first, second) or abs(first - second) > 4 or max(first, second) > inside - 6:
        failures.append(f"the level bonus's track has its inner edge {first} and {second} points {way} from its middle,"
                        f" where the ring's tiles start {inside:.0f} points from it")

# A coin card's goods stand where the shelf lays them; each of its three looks is lit there.
goods = next(child for child in coin_store.coin_shelf(0).children if child.type == "sprite" and "pos" in child.keys)
for name in ("store_chose_1.png", "store_chose_2.png", "store_chose_3.png"):
    card = named[name].image().convert("L")
    x, y = round(card.width / 2 + goods.keys["pos"][0]), round(card.height / 2 - goods.keys["pos"][1])
    lit, across = card.getpixel((x, y)), card.getpixel((card.width - 1 - x, y))
    if lit < across + GOODS_LIT:
        failures.append(f"the store's card {name} is {lit} light under its goods and {across} across from them: flat")

print("\n".join(failures) or "the piggy bank stands whole, an empty list of prizes shows its stage, the level bonus's "
      "tiles stand on their track, and the store's cards are lit under their goods")
sys.exit(1 if failures else 0)
