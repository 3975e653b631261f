"""The lobby table, which follows the catalogue. `TILES` tells the lobby's layouts the size of each tile."""

from typing import NamedTuple

from content.catalogue import MACHINES, Machine
from content.machine.rows import VIP_ROOM_SHOWN

from .cells import labelled, ship_table

WORLD_SIZE = 33  # Machines to a world: the big levels of a page of the game's level map.
WORLDS = 6  # The pages of the level map.
SMALL, LARGE = 0, 1
BOTTOM, MIDDLE, TOP = 0, 1, 2
UNRANKED = 50  # Where a machine without a rank stands: after the ranked themed machines, before the others.



class Tile(NamedTuple):
    machine: Machine
    size: int
    location: int


def _lay_out(machines):
    """Two large tiles, then a pair of small ones and a large one by turns. No small tile stands alone."""
    tiles = []
    for index, machine in enumerate(machines):
        if index % 3 == 2 and index + 1 < len(machines):
            tiles.append(Tile(machine, SMALL, TOP))
        elif index % 3 == 0 and index > 0:
            tiles.append(Tile(machine, SMALL, BOTTOM))
        else:
            tiles.append(Tile(machine, LARGE, MIDDLE))
    return tiles


def _row(name, size=LARGE, location=MIDDLE, jackpot=False):
    return labelled(name=name, size=size, location=location, link=False, linkStart="empty", jackpot=jackpot)


# Every machine that a player may play and the VIP room does not show, by rank; each world is laid out alone.
_listed = sorted((machine for machine in MACHINES if not machine.retired and machine.key not in VIP_ROOM_SHOWN),
                 key=lambda machine: UNRANKED if machine.lobby_rank is None else machine.lobby_rank)
assert len(_listed) <= WORLD_SIZE * WORLDS, f"{len(_listed)} machines do not fit the lobby's {WORLDS} worlds"
TILES = [tile for start in range(0, len(_listed), WORLD_SIZE) for tile in _lay_out(_listed[start:start + WORLD_SIZE])]

# The coming-soon column ends the last world.
ship_table("Orchard_level_config",
           [_row(tile.machine.key, tile.size, tile.location, tile.machine.jackpot) for tile in TILES]
           + [_row("ComingSoon")])
