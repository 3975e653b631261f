"""What the pack reads of the game's own rows of the machines (Classes/themes/), so that the two cannot drift apart:
where a machine's download, its place in the VIP room or its need of no download is a field of its row, the pack
takes it from there and keeps no list of its own."""

import re
from pathlib import Path

GAME = Path(__file__).parents[2] / "Classes"
# Each row's text, from its level key to the next.
ROWS = {key: text for source in sorted((GAME / "themes").rglob("*.cpp"))
        for key, text in re.findall(r'\.levelKey = "(\w+)",(.*?)(?=\.levelKey = |\Z)', source.read_text(), re.S)}


def zip_suffix(key):
    """What its row appends to the name of its download."""
    found = re.search(r'\.zipSuffix = "(\w*)"', ROWS.get(key, ""))
    return found[1] if found else ""


def _symbol_art():
    """The game's layout names of the symbols (reels/SymbolArt.h), "%s" for the machine, without ".ccbi"."""
    text = (GAME / "reels/SymbolArt.h").read_text()
    return {name: file.removesuffix(".ccbi") for name, file in re.findall(r'const char\* (k\w+) = "([^"]+)";', text)}


SYMBOL_ART = _symbol_art()


def symbol_art(key, *fields):
    """The symbols' layouts that these fields of its row name, as "Socre_%s_10"."""
    text = ROWS.get(key, "")
    return {SYMBOL_ART[name] for field in fields for name in re.findall(rf"\.{field} = reels::art::(k\w+)", text)}


def wild_entry_art(key):
    """The layout of the wild that its row lays over a row of a stopped reel, as "Socre_%s_Wild", or None."""
    found = re.search(r"\.wildEntry = \{reels::art::(k\w+)", ROWS.get(key, ""))
    return SYMBOL_ART[found[1]] if found else None


def says(key, field, value="true"):
    """Its row sets this field to this value, as written there: `says(key, "growingCells",
    "ReelRow::GrowingCells::Booters")`."""
    return f".{field} = {value}" in ROWS.get(key, "")


def sets(key, field):
    """Its row gives this field a value of its own."""
    return f".{field} = " in ROWS.get(key, "")


def named(key, field):
    """The enumerator that its row names for this field (`WildReelOverlay::CrockGold` gives "CrockGold"), or None."""
    found = re.search(rf"\.{field} = [\w:]*::(\w+)", ROWS.get(key, ""))
    return found[1] if found else None


def ships(key):
    """Its row says that it comes with the game, and needs no download."""
    return says(key, "shipped")


def _vip_room():
    places = sorted((int(place), key) for key, text in ROWS.items()
                    for place in re.findall(r"\.vipRoomPlace = (\d+)", text))
    needs = re.search(r"kVipRoomLevels\{([\d, ]+)\}", (GAME / "state/LevelMap.cpp").read_text())[1]
    return [key for _, key in places], [int(need) for need in needs.split(",")]


# The VIP room's machines by their places, and the VIP level that each of the first needs. The room shows as many as
# have a level; the next stands under its coming-soon tile, so that it is one of the lobby's.
VIP_ROOM_PLACES, VIP_ROOM_NEEDS = _vip_room()
VIP_ROOM_SHOWN = VIP_ROOM_PLACES[:len(VIP_ROOM_NEEDS)]
