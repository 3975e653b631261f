"""Finds the machines of a set piece, and the measures and pieces of art that set pieces share."""

from content.catalogue import MACHINES
from content.kit import *
from content.machine.rows import says
from content.machine.screen import REEL_GAP
from content.reels.symbols import Looks

POINT = {"size": (0, 0)}  # For a root whose class is a layer, but which code places like a node.


class Stage(Looks):
    def __init__(self, machine):
        super().__init__(machine)
        self.key = machine.key
        self.reel_height = machine.rows * self.height
        self.pitch = self.width + REEL_GAP
        self.middle = (self.width / 2, self.reel_height / 2)  # Of a reel, from its corner.

    def reel_glow(self, color):
        return sprite(art.box(self.width, self.reel_height, color, 10, 0.75), opacity=0)

    def holding_frame(self, color=GOLD):
        return sprite(art.frame(self.width + 12, self.height + 12, color, 18, 6, 6))


def for_machines(*modes_and_keys):
    """Runs the function at once, in the folder of each machine that has one of the slot modes or level keys."""
    def run(declare):
        for machine in MACHINES:
            if machine.slot_mode in modes_and_keys or machine.key in modes_and_keys:
                with machine.folder():
                    declare(Stage(machine))
        return declare
    return run


def where_rows(test):
    """Runs the function at once, in the folder of each machine whose row in the game passes `test(key)`: the set
    piece that the row asks for, as the game's shared set pieces read it."""
    def run(declare):
        for machine in MACHINES:
            if test(machine.key):
                with machine.folder():
                    declare(Stage(machine))
        return declare
    return run


def for_rows(field, value="true"):
    """`where_rows` for the machines whose row sets this field of its set pieces to this value."""
    return where_rows(lambda key: says(key, field, value))


def figure(glyph, size, halo=GOLD, **keys):
    """An emoji in a glow, so that it stands out over the symbols."""
    return group(sprite(art.glow(size * 1.7, size * 1.7, halo, 1.2)), icon(glyph, size, **keys))


def looping(*names):
    return {name: Timeline(loop=True) for name in names}
