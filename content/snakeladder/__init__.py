"""The snake-and-ladder event, which comes whole in one archive."""

from content.kit import pack


def archive():
    return pack.folder("SnakeLadder", "CommonRes/SlotOrchard/SnakeLadder.zip")
