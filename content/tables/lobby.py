"""The lobby table, which follows the catalogue. `TILES` tells the lobby's layouts the size of each tile."""

from typing import NamedTuple

from content.catalogue import MACHINES, Machine

from .cells import labelled, ship_table

ROW_COUNT = 34  # The last is always "ComingSoon".
SMALL, LARGE = 0, 1
BOTTOM, MIDDLE, TOP = 0, 1, 2

# The VIP room's list is fixed in the game.
VIP_ROOM = ("Zezi", "Zuvezur", "Nilequeen", "Vade", "RiVedidir", "ZivoRivoveVizidAzizo")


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


_listed = [machine for machine in MACHINES if machine.lobby_rank is not None and machine.key not in VIP_ROOM]
TILES = _lay_out(sorted(_listed, key=lambda machine: machine.lobby_rank)[:ROW_COUNT - 1])

# Rows of one name share a record, so a short catalogue still shows a single "ComingSoon" column.
ship_table("Orchard_level_config",
           [_row(tile.machine.key, tile.size, tile.location, tile.machine.jackpot) for tile in TILES]
           + [_row("ComingSoon")] * (ROW_COUNT - len(TILES)))
