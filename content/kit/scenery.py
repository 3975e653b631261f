"""How a scene that several machines stand in is dressed for one of them, so that no two read as one picture: a
catalogue row names its dress, and the scene's painter (content/kit/scenes.py) reads its fields."""

from typing import NamedTuple


class Canyon(NamedTuple):
    """A canyon's dress: the hour, which colours its sky and its light; the window's edge where the sun (or, at
    night, the full moon) stands and the landmark rises under it, so that a window of any width shows both beside
    the frame; what grows in front; the rock's colour where the palette's would not suit the place; and what
    crosses the sky."""
    hour: str = "sunset"  # "dawn", "noon", "sunset", "dusk" or "night".
    side: str = "left"  # "left" or "right".
    landmark: str = "butte"  # "butte", "spires" (hoodoos under their caprocks), "arch" or "dome" (a lone red rock).
    plants: str = "saguaro"  # "saguaro", "gum" (pale-barked gum trees) or "grass" (the prairie's tall grass).
    rock: tuple | None = None
    sky: str = ""  # "", "eagles" or "meteor".


class Party(NamedTuple):
    """A party room's dress: the lights that fill it, and what falls or floats through it."""
    # "bokeh" (lamps out of focus), "fireworks" (bursting high at its sides), "mirrorball" (a mirror ball in each top
    # corner throwing spots round the room), "neon" (signs of glowing tubes) or "bulbs" (arcs of marquee bulbs).
    lights: str = "bokeh"
    shower: str = "confetti"  # "confetti", "streamers", "balloons" or "sparkles".


class Castle(NamedTuple):
    """A fairy-tale castle's dress: the hour; the window's edge where the castle stands on its far hill under the
    moon (or the low sun), so that a window of any width shows both beside the frame; what grows in front; and
    what drifts through the sky."""
    hour: str = "night"  # "dawn", "dusk" or "night".
    side: str = "left"  # "left" or "right".
    front: str = "trees"  # "trees", "roses" (briars climbing at the sides in bloom) or "flowers" (a meadow's).
    sky: str = "stars"  # "stars" or "hearts" (glowing hearts drifting up among them).


class Skyline(NamedTuple):
    """A city's dress: the hour, and the landmark that rises at the window's left edge under its moon, so that a
    window of any width shows it beside the frame."""
    hour: str = "night"  # "night", "dusk" or "fog" (a night of fog, its lamps haloed in it).
    landmark: str = "spire"  # "wheel" (a big wheel), "clock" (a clock tower), "dome" (a domed hall) or "spire".


class Festival(NamedTuple):
    """A lantern festival's dress: the trees in front at the sides, the colour of its lanterns, the hour, what stands
    far off beside the frame, and what bursts or flies in its sky."""
    trees: str = "blossom"  # "blossom", "peach" (hung with fruit), "maple" (red in autumn), "pine" or "bamboo".
    lanterns: tuple = (255, 80, 40)
    hour: str = ""  # "" (the palette's own night) or "dawn" (over misty mountains).
    landmark: str = ""  # "", "gate" (a temple's gate of red lacquer under swept roofs) or "hall" (a hall on a crag).
    sky: str = ""  # "", "fireworks" (bursting over the lanterns) or "cranes" (flying across it).


class Jungle(NamedTuple):
    """A jungle's dress: the hour; the colour of its great leaves, where the palette's green would not suit; what
    stands far off in the haze beside the frame; what grows among the leaves; and what flies or falls through it."""
    hour: str = ""  # "" (the palette's own light), "dawn", "noon", "dusk" or "night".
    leaves: tuple | None = None
    landmark: str = ""  # "", "temple" (a stepped temple), "falls" (a waterfall over a cliff) or "volcano" (smoking).
    flora: str = ""  # "", "flowers" (blooms among the leaves), "palms" (banana palms) or "lotus" (a pond in bloom).
    air: str = ""  # "", "butterflies", "fireflies", "rain" or "leaves" (falling).


class Dunes(NamedTuple):
    """A desert's dress: the hour, what stands on the far sands, and what shows in its sky."""
    hour: str = ""  # "" (the palette's sunset), "dawn", "noon", "dusk" or "night".
    landmark: str = "pyramids"  # "pyramids", "palace" (domes and minarets), "oasis" (palms), "caravan" or "ruins".
    sky: str = ""  # "", "crescent" (a crescent moon among stars) or "embers" (sparks rising).


class Snowfield(NamedTuple):
    """A snowfield's dress: the hour, whether the northern lights wave over it, and what stands in the snow."""
    hour: str = ""  # "" (the palette's own night), "dawn", "noon", "dusk" or "night".
    aurora: bool = True
    landmark: str = ""  # "", "village" (cottages), "icebergs", "crystals" (ice spires), "mountains", "palace" or "fjord".


class Peaks(NamedTuple):
    """A mountain range's dress: the hour, and what stands on its far slopes beside the frame."""
    hour: str = ""  # "" (the palette's own), "dawn", "noon", "dusk" or "night".
    landmark: str = ""  # "", "cabin" (under snow), "moon" (a great moon rising), "volcano", "castle" or "pagoda".


class Forest(NamedTuple):
    """A forest's dress: the hour, its moon's colour where it is not the palette's, its trees, and what flies."""
    hour: str = ""  # "" (the palette's own), "noon", "dusk" or "night".
    moon: tuple | None = None
    trees: str = "pines"  # "pines", "oaks" (broad crowns) or "bare" (dead boughs in fog).
    sky: str = ""  # "", "ravens", "bats" or "fireflies".


class Deep(NamedTuple):
    """The sea floor's dress: how deep it lies, and what stands on it at the sides."""
    depth: str = ""  # "" (the palette's own), "shallow" (bright, sunlit) or "abyss" (dark, lit by glowing life).
    floor: str = "weeds"  # "weeds", "coral", "kelp" (a forest of it, a clam at its foot), "wreck" or "columns".


class Savanna(NamedTuple):
    """A savanna's dress: the hour, and what rises far off beyond its trees."""
    hour: str = ""  # "" (the palette's sunset), "noon" or "dawn".
    landmark: str = ""  # "" or "mountain" (a snow-capped mountain).
