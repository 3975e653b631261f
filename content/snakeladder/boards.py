"""The event's configuration and its boards. Cells are named by the numbers that they show; the start is 0."""

import json
import math

from dataclasses import dataclass
from xml.etree.ElementTree import Element, SubElement, tostring

from content.kit import *

from . import archive
from .pictures import board_tile, ladder_piece, serpent

COLUMNS, TILE = 7, 104
DICE_PER_BAR = 2
# A player whose average total bet reaches a threshold plays the tier after it, which is sized for the bet after it.
THRESHOLDS = [300_000, 1_500_000, 7_500_000, 40_000_000]
TIER_BETS = [150_000, 700_000, 3_500_000, 18_000_000, 80_000_000]
CHEST = dict(event_type=1, reward_type="1,2,2,3", reward1_num="1,2,3", reward2_num="10,15,25", reward3_num="10,20,30")


@dataclass
class Board:
    name: str
    rows: int
    palette: Palette
    ladders: dict
    snakes: dict
    chests: list
    reward_in_bets: int


# Chests lie clear of the snakes and ladders, which would hide them, and these clear of each other. The window shows
# six rows: a board of eight opens on its first six and scrolls to its last six as the piece climbs, so there each
# snake and ladder keeps to the first two rows, the middle four or the last two, and neither window's edge cuts one.
BOARDS = [
    Board("meadow", 6, FOREST, {2: 16, 12: 27, 20: 34}, {18: 4, 31: 23, 39: 25}, [5, 10, 22, 29, 36], 15),
    Board("shore", 8, OCEAN, {3: 10, 14: 29, 20: 34, 43: 54}, {12: 2, 33: 19, 38: 23, 50: 44}, [6, 8, 25, 35, 41, 48],
          25),
    Board("summit", 8, BERRY, {1: 12, 15: 28, 18: 37, 43: 54}, {11: 3, 33: 20, 39: 24, 51: 47}, [6, 9, 17, 36, 40, 48],
          40),
]


def place_of(number):
    """(column, row from the bottom)."""
    row_index, step = divmod(number, COLUMNS)
    return (COLUMNS - 1 - step if row_index % 2 else step), row_index


def leads(start, end):
    (x0, y0), (x1, y1) = place_of(start), place_of(end)
    return dict(coordinatesoffsetX=x1 - x0, coordinatesoffsetY=y0 - y1)


def by_tier(bets):
    return ",".join(str(bet * bets) for bet in TIER_BETS)


def add_properties(parent, values):
    holder = SubElement(parent, "properties")
    for name, value in values.items():
        SubElement(holder, "property", name=name, value=str(value))


def cell_properties(board):
    cells = {COLUMNS * board.rows - 1: dict(event_type=99), **{number: CHEST for number in board.chests}}
    cells |= {foot: dict(event_type=2, **leads(foot, top)) for foot, top in board.ladders.items()}
    for index, (head, tail) in enumerate(board.snakes.items()):
        picture = f"{board.name}{index}"
        length = math.dist(place_of(head), place_of(tail)) * TILE / 0.92
        serpent(96, length, (RED, ORANGE, PURPLE, TEAL)[index]).named(f"image/snakeladder_she_{picture}.png")
        cells[head] = dict(event_type=3, image_num=picture, level=1, **leads(head, tail))
    return cells


def tiled_map(board):
    colors = board.palette
    faces = [board_tile(TILE, TILE, color, colors.dark, f"{board.name}/{index}")
             for index, color in enumerate((colors.mid, mix(colors.mid, colors.light, 0.45), darker(GOLD, 0.25)))]
    art.layered(3 * TILE, TILE, *[(face, (index - 1) * TILE, 0) for index, face in enumerate(faces)]).named(f"tiledmap/{board.name}.png")

    size = dict(width=str(COLUMNS), height=str(board.rows))
    tile_size = dict(tilewidth=str(TILE), tileheight=str(TILE))
    root = Element("map", version="1.0", orientation="orthogonal", **size, **tile_size)
    add_properties(root, dict(clearance_rewardcoin=by_tier(board.reward_in_bets), snake_level_sumnum_1=3))
    tiles = SubElement(root, "tileset", firstgid="1", name=board.name, **tile_size)
    SubElement(tiles, "image", source=f"{board.name}.png", width=str(3 * TILE), height=str(TILE))

    property_tiles = {}
    for tile_id, (number, values) in enumerate(cell_properties(board).items(), len(faces)):
        add_properties(SubElement(tiles, "tile", id=str(tile_id)), values)
        property_tiles[number] = tile_id + 1

    last = COLUMNS * board.rows - 1
    reading_order = sorted(range(last + 1), key=lambda number: (-place_of(number)[1], place_of(number)[0]))
    for name, tile_of in (("board", lambda number: 3 if number in (0, last) else 1 + number % 2),
                          ("shuxing", lambda number: property_tiles.get(number, 0))):
        data = SubElement(SubElement(root, "layer", name=name, **size), "data", encoding="csv")
        data.text = ",".join(str(tile_of(number)) for number in reading_order)
    return tostring(root)


TIME_FORMAT = "%Y.%m.%d,%H:%M:%S"
# The sample server dates the event anew as it serves it: it began yesterday and runs for three weeks.
DAYS = dict(starttime=-1, endtime=20)
CONFIG = dict(
    starttime="2020.01.01,00:00:00", endtime="2037.01.01,00:00:00", resourcesversion=1, openlevel=5,
    levellist=",".join(board.name for board in BOARDS), levellistspace=24, helppagesnum=3,
    dicemaxnum=10, initialdicenum=5, diceexperiencegivenum=DICE_PER_BAR, experiencegivedicenumisoverflow=0,
    chestgivedicenumisoverflow=1, experiencegearhierarchicalcondition=",".join(map(str, THRESHOLDS)),
    experiencegearhierarchical=by_tier(30), alllevelrewardcoins=by_tier(80),
    coinnumactiontime=1, chessmanmovingSpeed=420, chessmanjumpTime=8, experienceincreasetime=0.6,
)

pack.serve("CommonRes/SlotOrchard/SnakeLadder.zip.dated.json",
           json.dumps(dict(entry="SnakeLadder/doc/snakeladdercofig.plist", format=TIME_FORMAT, days=DAYS)))
with archive():
    pack.add("doc/snakeladdercofig.plist", pack.plist_bytes({key: str(value) for key, value in CONFIG.items()}))
    for each in BOARDS:
        pack.add(f"tiledmap/level_{each.name}.tmx", tiled_map(each))
    fonts.named_font("font/ditubianhao.fnt", 28, lighter(SILVER, 0.6))
    art.emoji(76, 76, "🎁").named("image/snakeladder_suijijiang.png")
    for piece in ("xia", "zhong", "shang"):
        ladder_piece(48, 24).named(f"image/snakeladder_tizi{piece}.png")
