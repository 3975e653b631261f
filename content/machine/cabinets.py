"""Each family of machines stands in a cabinet of its own: the shape of its title banner, what crowns the posts at
the frame's sides, and what spreads behind the banner. With its look (material, ornaments, tiles, scene) that tells
two machines apart at a glance; the machines of one family share the cabinet and differ in all the rest."""

from typing import NamedTuple

BANNERS = ("plate", "arch", "ribbon", "scroll", "tablet", "ticket", "bubble", "pennant")
FLANKS = ("none", "curtains", "wings", "torches", "towers", "pennants", "bubbles", "bulbs", "chests")
FINIALS = ("cap", "orb", "flame", "lantern", "gem", "star", "crown")
CRESTS = ("none", "fan", "wings")


class Cabinet(NamedTuple):
    banner: str  # The title's plate.
    finial: str  # What stands on top of each post.
    crest: str  # What spreads out behind the banner's ends.
    flank: str  # What stands beside the frame, outside its posts, on a window wider than the design's narrowest.


CABINETS = {
    "plain": Cabinet("plate", "cap", "none", "none"),
    "free_spins": Cabinet("arch", "orb", "fan", "curtains"),
    "wilds": Cabinet("ribbon", "flame", "none", "wings"),
    "transforms": Cabinet("scroll", "lantern", "none", "torches"),
    "link": Cabinet("tablet", "gem", "fan", "towers"),
    "rapid": Cabinet("ticket", "star", "wings", "pennants"),
    "cascades": Cabinet("bubble", "orb", "none", "bubbles"),
    "features": Cabinet("ticket", "crown", "none", "bulbs"),
    "pick_boards": Cabinet("pennant", "star", "none", "chests"),
    "orchard": Cabinet("plate", "orb", "none", "none"),
}
FLANK_WIDTH = 150
PLAIN = CABINETS["plain"]

# The points that a finial stands above its post, and that a crest adds at each end of the banner.
FINIAL_HEIGHT = 30
CREST_WIDTH = {"none": 0, "fan": 0.7, "wings": 0.95}  # Of the banner's height.


def cabinet_of(machine):
    return CABINETS.get(machine.family, PLAIN)
