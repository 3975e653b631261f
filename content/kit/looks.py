"""How a machine looks: a few choices, each of which the kit's painters turn into pictures.

A catalogue row may name any of them; those it leaves out are chosen from its glyphs and palette, so that every
machine looks like itself without being drawn by hand. docs/content.md shows what each one draws.
"""

import colorsys
import zlib
from typing import NamedTuple

from . import paint
from .colors import BLUE, COPPER, CREAM, GREEN, ORANGE, PINK, SILVER, TEAL, WHITE, hsv

# The background: a scene with a horizon, shapes and a light, not a wallpaper of symbols.
SCENES = ("hills", "dunes", "canyon", "savanna", "sea", "deep", "peaks", "forest", "jungle", "snow", "city", "space",
          "temple", "festival", "stage", "party", "haunted", "castle", "volcano", "storm", "board", "rails", "bog",
          "vault", "graveyard", "farm", "reef", "river", "palace", "gothic", "pride", "nile", "lotus", "meadow",
          "orchard", "barnyard", "headland", "deposit", "woods", "glen", "heights", "parlour", "road", "dawn", "garden",
          "harvest", "apiary", "pyramid", "bazaar", "summit", "camp",
          "courtyard", "cave", "patch", "ballroom", "rooftops", "candyland", "newyear", "tempest", "hollow", "olympus",
          "glade", "vale", "ballet", "bigtop", "carnival", "crag", "abbey", "teaparty", "alchemy", "plaza", "treasury")
FRAMES = paint.MATERIALS  # The material of the reel frame, of the title's plate and of the high symbols' rims.
ORNAMENTS = ("bulbs", "gems", "rivets", "stars", "plain")  # What runs round the frame and stands at its corners.
TILES = ("rounded", "circle", "hexagon", "octagon", "diamond", "shield", "arch")  # The high symbols' shape.
# Shapes that carry a finish of their own theme, which a row names and no machine is given by chance: a garden wall's
# four-lobed window, its face parted in two tones by a curve as the sign of the two sides is; and a square of a board,
# its face chequered.
THEMED_TILES = ("taiji", "chequer")
# How the low-pay letters are finished; "woodland" is lit as metal, with a twig of leaves and an acorn on each.
LETTERS = ("metal", "gem", "candy", "stone", "neon", "wood", "woodland", "ice")
FACES = tuple(paint.FACES)  # The typeface of the title and of the letters.


class Look(NamedTuple):
    scene: str
    frame: str
    ornament: str
    tile: str
    letters: str
    face: str


# A scene is chosen by the symbols that belong to it, the one with most matches winning.
_SCENE_GLYPHS = {
    "hills": "🍎 🍉 🍒 🍋 🍯 🌻 🐞 🌼 🐝 🐄 🐷 🌱 🫘 🪿 🍀 🐑 🌈 🧶 🥛 🐁 📦 🍺",
    "deep": "🐙 🦑 🐡 🦀 🐠 🪸 🐬 🐳 🐋 🦈 🪼 🐢 🦞 🤿 🧜‍♀️ 🧜‍♂️ 🦪",
    "sea": "⚓ 🏴‍☠️ 🗺️ 🧭 🏝️ 🌊 🔱 💣 🐚",
    "dunes": "🐫 🪲 🏺 🐈‍⬛ ⚱️ ⏳ 🐊 🪷 👸 🌞",
    "canyon": "🌵 🤠 🕵️‍🌵 🐎 👢 🪕 🏜️ 🔫 🥃 🌄 🐏 🦘 🐨 🪃 🦎 ⛏️ 🛤️ 👷 🧨 🦬 🐂 🌾",
    "savanna": "🦁 🐘 🦒 🦓 🐗 🦏 🦩 🐾 🌅 🌳",
    "jungle": "🐯 🦧 🐆 🦜 🐸 🍍 🦍 🍌 🥥 🌴 🌺 🐒 🌽 🌶️",
    "forest": "🏯 🌲 🐺 🦌 🦉 🐇 🦊 🏹 🍄 🧚 🧝 ⛺ 🪶 🎯 🍗",
    "peaks": "🏔️ 🐐 🪓 🛡️ 🐻 ⛰️ 🌋 🦣 🦕 🪨 🦴 🍖 🔨 🌩️",
    "snow": "⛄ ❄️ 🧊 🐧 🦭 🛷 ⛸️ 🧤 🎄 🎅 🦢 🐟",
    "city": "🎡 🚂 🎫 🧳 🥐 🧀 🕵️ 🏎️ 🛥️ ⌚ 🧑‍✈️ 🛩️ 📻",
    "space": "🧑‍🚀 🛸 🪐 🛰️ 🔭 🚀 ☄️ 🌌 🪽",
    "temple": "🏛️ ⚡ 🍇 🌿 🗿 🛕 🫒 ⚔️ 🏆 🦅 🐍",
    "festival": "🐉 🏮 🧧 🥮 🍊 🪭 🐲 🐼 🎋 ⛩️ 🎏 🍣 🍵 🍙 🎎 🥟 ☯️ 🥠 🗻 🌸 🐅 🦚 🪔 🥭 🫖 🐒 📿 🍑",
    "stage": "🩰 🎻 🌹 🎀 🪞 💃 💃‍🎭 🎭 🥂 🕯️ 🎩 ♟️ 🤴 ⚜️ 💌 💘 🕊️",
    "party": "💎 💍 🤡 🤹 🍿 🎪 🎟️ 🍾 🎊 🕛 🎈 🎆 🎇 🍭 🍩 🧁 🍬 🎉 🎰 💰 🤑 🔔 7️⃣ 🥁 🎺 🍹 🍫 🍪 ⚽ 🥇",
    "haunted": "🧛 🦇 🕷️ 👻 🎃 🏚️ ⚰️ 🧙‍♀️ 🌕 🔮",
    "castle": "🏰 🦄 🐸 🧌 🪄",
    "volcano": "🔥 🦖 🌋",
}
_GLYPH_SCENES = {}
for _scene, _glyphs in _SCENE_GLYPHS.items():
    for _glyph in _glyphs.split():
        _GLYPH_SCENES.setdefault(_glyph, _scene)

# Scenes for a palette when no symbol names one, by the hue of its middle shade, in sixths from red.
_HUE_SCENES = (("stage", "party"), ("dunes", "canyon"), ("hills", "forest"), ("deep", "sea"), ("space", "city"),
               ("party", "stage"))
_SCENE_FRAMES = {
    "hills": ("wood", "gold", "bronze"), "dunes": ("gold", "stone", "bronze"), "canyon": ("wood", "bronze", "stone"),
    "savanna": ("wood", "bronze", "gold"), "sea": ("wood", "bronze", "silver"), "deep": ("jade", "silver", "ice"),
    "peaks": ("stone", "silver", "bronze"), "forest": ("wood", "jade", "bronze"), "jungle": ("wood", "jade", "gold"),
    "snow": ("ice", "silver"), "city": ("neon", "silver", "gold"), "space": ("neon", "silver", "ice"),
    "temple": ("stone", "gold", "jade"), "festival": ("gold", "bronze", "jade"), "stage": ("gold", "silver", "bronze"),
    "ballet": ("gold", "silver", "bronze"), "bigtop": ("gold", "silver", "bronze"), "carnival": ("gold", "silver", "bronze"),
    "party": ("neon", "candy", "gold"), "haunted": ("stone", "neon", "silver"), "castle": ("stone", "gold", "silver"),
    "volcano": ("stone", "bronze"), "storm": ("neon", "silver", "stone"),
    "board": ("gold", "silver", "stone"), "rails": ("wood", "bronze", "gold"), "bog": ("jade", "bronze", "wood"),
    "vault": ("silver", "gold"),
    "graveyard": ("iron", "wood", "stone"), "farm": ("wood", "bronze", "neon"), "reef": ("jade", "silver", "ice"),
    "river": ("jade", "wood", "bronze"), "palace": ("gold", "silver", "candy"), "gothic": ("silver", "iron", "stone"),
    "pride": ("wood", "bronze", "gold"), "nile": ("gold", "stone", "bronze"), "lotus": ("gold", "stone", "bronze"), "meadow": ("wood", "gold", "bronze"),
    "orchard": ("gold", "wood", "bronze"), "barnyard": ("wood", "bronze", "gold"),
    "headland": ("gold", "silver", "wood"),
    "deposit": ("gold", "silver"), "woods": ("wood", "jade", "bronze"), "glen": ("wood", "gold", "bronze"), "dawn": ("jade", "gold", "bronze"), "garden": ("wood", "gold", "bronze"),
    "heights": ("wood", "gold", "bronze"), "parlour": ("wood", "gold", "bronze"),
    "road": ("wood", "gold", "bronze"),
    "harvest": ("wood", "bronze", "gold"), "apiary": ("wood", "gold", "bronze"),
    "pyramid": ("jade", "stone", "gold"), "bazaar": ("stone", "gold", "bronze"),
    "summit": ("silver", "stone", "gold"), "camp": ("bronze", "wood", "gold"),
    "courtyard": ("gold", "jade", "bronze"), "cave": ("stone", "wood", "bronze"), "patch": ("bronze", "wood", "stone"),
    "ballroom": ("gold", "silver", "bronze"), "rooftops": ("gold", "ice", "silver"), "candyland": ("neon", "candy", "gold"),
    "newyear": ("jade", "gold", "bronze"),
    "tempest": ("lapis", "gold"),
    "hollow": ("wood", "jade", "bronze"),
    "glade": ("wood", "jade", "bronze"), "vale": ("wood", "jade", "bronze"),
    "crag": ("jade", "stone", "bronze"),
    "abbey": ("bronze", "stone", "iron"),
    "teaparty": ("jade", "candy", "wood"),
    "alchemy": ("jade", "wood", "bronze"),
    "plaza": ("wood", "bronze", "candy"),
    "treasury": ("gold", "lapis", "stone"),
    "olympus": ("marble", "gold", "stone"),
}
# An accent that a row chose names the frame's material when the scene allows it. Gold is every palette's default,
# so it names nothing.
_ACCENT_FRAMES = {SILVER: "silver", WHITE: "silver", COPPER: "bronze", ORANGE: "bronze", TEAL: "jade",
                  GREEN: "jade", CREAM: "wood", PINK: "candy", BLUE: "ice"}
_FRAME_ORNAMENTS = {"gold": ("bulbs", "gems", "stars"), "silver": ("gems", "rivets", "bulbs"), "bronze": ("rivets", "bulbs"),
                    "wood": ("rivets", "plain", "bulbs"), "stone": ("gems", "plain"), "jade": ("gems", "stars", "bulbs"),
                    "ice": ("stars", "gems"), "neon": ("bulbs", "stars"), "candy": ("bulbs", "stars"),
                    "iron": ("rivets", "plain"), "marble": ("gems", "plain"),
                    "lapis": ("gems", "stars")}
_FRAME_LETTERS = {"gold": ("metal", "gem"), "silver": ("gem", "metal"), "bronze": ("metal", "wood"), "wood": ("wood", "metal"),
                  "stone": ("stone",), "jade": ("gem", "stone"), "ice": ("ice",), "neon": ("neon",), "candy": ("candy",),
                  "iron": ("metal", "stone"), "marble": ("stone", "metal"),
                  "lapis": ("gem", "metal")}
_SCENE_FACES = {
    "hills": ("bookman", "spartan"), "dunes": ("classic", "regal"), "canyon": ("bookman", "tall"),
    "savanna": ("bookman", "spartan"), "sea": ("regal", "bookman"), "deep": ("regal", "spartan"),
    "peaks": ("classic", "tall"), "forest": ("bookman", "regal"), "jungle": ("spartan", "bookman"),
    "snow": ("regal", "script"), "city": ("deco", "tall"), "space": ("deco", "tall"), "temple": ("classic", "regal"),
    "festival": ("classic", "spartan"), "stage": ("script", "regal"), "ballet": ("script", "regal"), "bigtop": ("script", "regal"),
    "carnival": ("script", "regal"), "party": ("spartan", "deco"),
    "haunted": ("bookman", "classic"), "castle": ("regal", "classic"), "volcano": ("tall", "classic"), "storm": ("tall", "deco"),
    "board": ("regal", "classic"), "rails": ("bookman", "tall"), "bog": ("script", "bookman"), "vault": ("deco", "classic"),
    "graveyard": ("tall", "classic"), "farm": ("bookman", "spartan"), "reef": ("regal", "spartan"),
    "river": ("classic", "spartan"), "palace": ("regal", "script"), "gothic": ("classic", "tall"),
    "pride": ("bookman", "spartan"), "nile": ("classic", "regal"), "lotus": ("classic", "regal"), "meadow": ("bookman", "spartan"),
    "orchard": ("bookman", "spartan"), "barnyard": ("bookman", "spartan"),
    "headland": ("regal", "spartan"),
    "deposit": ("deco", "classic"), "woods": ("bookman", "regal"), "glen": ("bookman", "spartan"), "dawn": ("classic", "regal"), "garden": ("bookman", "spartan"),
    "heights": ("bookman", "spartan"), "parlour": ("bookman", "spartan"),
    "road": ("bookman", "spartan"),
    "harvest": ("bookman", "spartan"), "apiary": ("bookman", "spartan"),
    "pyramid": ("classic", "regal"), "bazaar": ("classic", "regal"),
    "summit": ("classic", "tall"), "camp": ("classic", "spartan"),
    "courtyard": ("classic", "spartan"), "cave": ("spartan", "bookman"), "patch": ("bookman", "classic"),
    "ballroom": ("script", "regal"), "rooftops": ("regal", "script"), "candyland": ("spartan", "deco"),
    "newyear": ("classic", "spartan"),
    "tempest": ("classic", "regal"),
    "hollow": ("bookman", "regal"),
    "glade": ("bookman", "regal"), "vale": ("bookman", "regal"),
    "crag": ("regal", "tall"),
    "abbey": ("tall", "classic"),
    "teaparty": ("regal", "script"),
    "alchemy": ("bookman", "regal"),
    "plaza": ("classic", "spartan"),
    "treasury": ("classic", "regal"),
    "olympus": ("classic", "regal"),
}


def hue_of(palette):
    red, green, blue = (part / 255 for part in palette.mid)
    return colorsys.rgb_to_hsv(red, green, blue)[0] * 360


def _pick(key, field, choices):
    """A choice that depends on the machine and the field, and on nothing that changes between runs."""
    return choices[zlib.crc32(f"{key}/{field}".encode()) % len(choices)]


def scene_for(glyphs, palette, key):
    counts = {}
    for glyph in glyphs:
        if glyph in _GLYPH_SCENES:
            counts[_GLYPH_SCENES[glyph]] = counts.get(_GLYPH_SCENES[glyph], 0) + 1
    if counts:
        return max(counts, key=lambda scene: (counts[scene], -SCENES.index(scene)))
    return _pick(key, "scene", _HUE_SCENES[int(hue_of(palette) // 60) % 6])


def resolve(key, palette, glyphs, scene=None, frame=None, ornament=None, tile=None, letters=None, face=None):
    """The whole look of a machine from what its row names: the rest follows from that, its glyphs and its palette."""
    scene = scene or scene_for(glyphs, palette, key)
    suited = _SCENE_FRAMES[scene]
    frame = frame or (_ACCENT_FRAMES.get(palette.accent) if _ACCENT_FRAMES.get(palette.accent) in suited else None) or \
        _pick(key, "frame", suited)
    look = Look(scene, frame, ornament or _pick(key, "ornament", _FRAME_ORNAMENTS[frame]), tile or _pick(key, "tile", TILES),
                letters or _pick(key, "letters", _FRAME_LETTERS[frame]), face or _pick(key, "face", _SCENE_FACES[scene]))
    for value, allowed in zip(look, (SCENES, FRAMES, ORNAMENTS, TILES + THEMED_TILES, LETTERS, FACES)):
        if value not in allowed:
            raise ValueError(f"{key}: {value!r} is none of {', '.join(allowed)}")
    return look


# The turns of the high symbols' faces from the theme's hue, best first: the first four stand well apart, and the rest
# fall between them for a machine of more pictures than letters.
_TILE_TURNS = (0, 150, 45, -70, 220, 100, 265, 20, 185)


# Olive and the yellow greens, where a turn lays a face that nothing else of a theme far from them shows (its scene, its
# frame and its letters being of its own hue), so that the face reads as a stock plate laid over its look; and how
# near to a theme's hue a face of them may stand.
OLIVES, OLIVE_NEAR = (55, 95), 40
# The mustards below the olives and the greens above them, which a face may take only where something of its look
# shows them: the theme's hue or its frame's accent near them, or, for the greens, a scene of leaves and grass or a
# frame of jade.
MUSTARDS, GREENS = (50, 55), (95, 170)
GREEN_SCENES = {"hills", "forest", "jungle", "bog", "farm", "meadow", "orchard", "barnyard", "woods", "glen", "heights",
                "garden", "apiary", "hollow", "glade", "vale", "road"}


def tile_colors(palette, count=len(_TILE_TURNS), scene=None, frame=None, pictures=None):
    """The faces of the high symbols, best first: the theme's own hue, then colours that stand apart from it. A turn
    that falls among the olives far from the theme's hue, or among the mustards and greens far from anything of the
    machine's look, gives its place to a later turn that none of the machine's `pictures` (all of them, unless it
    says) stands on, and only when none is left takes the theme's own hue in a deeper shade instead: two pictures on
    one shade read as a pair, and the shade, darkened again at a plate's edges, as a grey box."""
    hue = hue_of(palette)
    red, green, blue = (part / 255 for part in palette.accent)
    accent, vivid, _ = colorsys.rgb_to_hsv(red, green, blue)
    near = [hue] + ([accent * 360] if vivid > 0.3 else [])
    green_look = scene in GREEN_SCENES or frame == "jade"
    turns = _TILE_TURNS[:count]
    shown = len(turns) if pictures is None else min(pictures, len(turns))
    fits = [_fits(hue, turn, near, green_look) for turn in turns]
    taken = [(hue + turn) % 360 for turn, fit in zip(turns[:shown], fits) if fit]
    spare = [turn for turn, fit in zip(turns[shown:], fits[shown:]) if fit]
    faces, shades = [], 0
    for rank, (turn, fit) in enumerate(zip(turns, fits)):
        if not fit and rank < shown:
            turn = next((other for other in spare if all(_apart((hue + other) % 360, face) >= SPARE_APART
                                                           for face in taken)), None)
            if turn is not None:
                spare.remove(turn)
                taken.append((hue + turn) % 360)
                fit = True
        if fit:
            faces.append(hsv((hue + turn) % 360, 0.72, 0.78))
        else:
            # Each shade a step lighter than the last, so that no two pictures share one.
            faces.append(hsv(hue, 0.62, 0.5 + 0.12 * (shades if rank < shown else 0)))
            shades += rank < shown
    return tuple(faces)


# How far apart a later turn that stands in for a fallen one must stand from every face that the pictures show.
SPARE_APART = 30


def _fits(hue, turn, near, green_look):
    """Whether a turn lays a face that the machine's look shows: none among the olives far from its hue, nor among
    the mustards and greens far from all of it."""
    turned = (hue + turn) % 360
    if _apart(turned, hue) > OLIVE_NEAR:
        far = all(_apart(turned, other) > OLIVE_NEAR for other in near)
        if OLIVES[0] <= turned <= OLIVES[1] or (far and MUSTARDS[0] <= turned < MUSTARDS[1]) or \
                (far and not green_look and GREENS[0] < turned <= GREENS[1]):
            return False
    return True


def _apart(first, second):
    return abs((first - second + 180) % 360 - 180)


def letter_colors(palette):
    """A colour for each card letter, A K Q J 10 9, turned round the theme's hue so that every machine has its own."""
    hue = hue_of(palette)
    return {letter: hsv(hue + turn, 0.7, 1.0) for letter, turn in
            zip(("A", "K", "Q", "J", "10", "9"), (15, 100, 190, 280, 55, 235))}


def special_colors(palette):
    """The plates of the wild, the scatter's badge and the bonus's: a wild stays red, leaning to crimson in cool
    themes and to scarlet in warm ones."""
    hue = hue_of(palette)
    return hsv(342 if 150 < hue < 330 else 6, 0.82, 0.84), hsv(hue + 200, 0.7, 0.72), hsv(hue + 110, 0.7, 0.72)
