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
    """A lantern festival's dress: the trees in front at the sides, and the colour of its lanterns."""
    trees: str = "blossom"  # "blossom", "peach" (hung with fruit), "maple" (red in autumn), "pine" or "bamboo".
    lanterns: tuple = (255, 80, 40)
