"""Each family of machines stands in a cabinet of its own: the outline of the cabinet round its frame and the pieces
at the frame's corners, the shape of its title banner, what crowns the posts at the frame's sides, and what spreads
behind the banner. With its look (material, ornaments, tiles, scene) that tells
two machines apart at a glance; the machines of one family share the cabinet and differ in all the rest."""

from typing import NamedTuple

BANNERS = ("plate", "arch", "ribbon", "scroll", "tablet", "ticket", "bubble", "pennant", "notched", "gem", "wave",
           "marquee")
# How the title stands over the frame: on a plate as wide as its name needs, on a banner drawn out across most of the
# frame's top (a sash), on a lit board across the frame (a board), or carved into the frame itself, on a lintel of
# its material laid across its top from post to post, so that frame and title are one piece; the last three gather
# the mascot and the name at the middle. Each spans that share of the frame's width, a lintel the posts' too. A
# board closes in on a name shorter than the frame, keeping `BOARD_MARGIN` of its height of lit bulbs beyond the name
# at each end, so that a short name never stands alone on a long empty board. A corner's plate is as wide as its name
# needs, and stands from the left post, leaving the outline the rest of the top.
TITLES = ("plate", "sash", "board", "lintel", "corner")
TITLE_SPANS = {"plate": 0, "sash": 0.72, "board": 0.96, "lintel": 1.0, "corner": 0}
LINTEL_ARCH = 0.3  # The share of its height that a lintel's top rises from its end blocks to its middle.
BOARD_ARCH = 0.22  # And that a lit board's top rises from its ends to its middle, crowning the frame.
BOARD_MARGIN = 0.6
# Where the machine's mascot stands: at the left end of its title, or beside the reels at the frame's left, standing
# on the ground as tall as a character at the sides, its title then its name alone.
MASCOTS = ("title", "side")
# Those that raise the row's `prop`: on a plinth, a carved standing stone, a heap of gold, under a glass dome on a stand,
# on a rock outcrop, in an open clam, on a rounded red rock, or on a stack of hay bales.
FIGURE_FLANKS = ("props", "runestone", "hoard", "showcase", "outcrop", "clam", "boulder", "bales")
# Of those and the rest, the pieces that a narrower window may not cut, which the game shrinks towards the reels
# there: the dragon on its heap reaches further out than its posts, a lit board of the machine's figures stands
# as wide as a flank, and a wing's feathers fan out to the flank's outer edge, which a narrow window cut through;
# so did it the treasure chests, the sweet jars, the safes and the lotus flowers at the sides, each in half, the
# torches' flames, the floodlights' lamps and the tops of the coils.
WHOLE_FLANKS = ("hoard", "bulbs", "wings", "chests", "jars", "safe", "lotus", "torches", "floodlight", "coils")
# Of those, the ones that may go a fifth of their width behind the frame's post before they shrink, as what lies
# nearest the frame there is a wing's root, a torch's glow, or the foot of a mast or a coil: they keep more of
# their size.
BEHIND_FLANKS = ("wings", "torches", "floodlight", "coils")
# A character of the theme's world standing on the ground at each side, the row's `prop` (two where the sides differ:
# the left one's, then the right one's), with no stand under it; or ore carts on their track, both heaped with the
# prop's second and the left one ridden by its first.
CHARACTER_FLANKS = ("figures", "carts")
# Those that the row's `prop` dresses where it names one: what crowns each tower in place of its lit orb, and what
# hangs from the cords in place of the pennants.
DRESSED_FLANKS = ("towers", "pennants")
# The characters whose pictures face to the right; the others face to the left, or the player.
FACING_RIGHT = frozenset({"🦖", "🦕", "🐺‍🌕", "🐺‍👧", "🐧"})
# The characters that fly: they hover over their shadow, smaller and clear of the frame's rail, where the others stand.
FLYING = frozenset({"🦋"})


class Pillar(NamedTuple):
    """A post of a machine's own world beside its frame, where the set's lit orb on a tower stood."""
    shaft: str  # A turned "column", a square "pillar", a tapering "pole" or a "post" of wood.
    body: tuple  # Its colour.
    trim: tuple  # The colour of its capital, its base and its bands.
    dress: str  # What dresses the shaft: "plain", "fluted", "lacquer", "stripes", "runes", "gems", "arms" or "coil".
    crown: str  # What stands on its top: "heart", "gaslamp", "airfield", "wings", "diamond", "koi", "horns", "sash", "pearl".
    glow: tuple  # The light of what stands on it.
    top: float = 0.34  # Where its shaft begins, of the flank's height.
    half: float = 22  # Half its shaft's width, in points.
    x: float = 0.6  # Where its shaft stands across the flank, near enough the frame that a narrow window shows its top.
    # The side of its picture that the light falls from: the left (1), or the right (-1) for the post at the frame's
    # right, which is painted so and turned, so that both posts are lit from the upper left as the frame is.
    light: int = 1


ROSE_GOLD, IRON, LACQUER, GILT = (226, 156, 134), (52, 56, 62), (176, 34, 36), (255, 196, 46)
PILLARS = {
    # Ruby Hearts: fluted columns of rose gold, each crowned by a ruby cut as a heart.
    "hearts": Pillar("column", ROSE_GOLD, (250, 206, 120), "fluted", "heart", (255, 120, 160)),
    # Sleuth's Lens: the street's cast-iron gas lamps, lit.
    "gaslamps": Pillar("pole", IRON, (186, 150, 80), "plain", "gaslamp", (255, 206, 120), 0.36, 9),
    # Sky Aces: an airfield's masts in red and white bands under their beacons, a windsock flying.
    "airfield": Pillar("pole", (236, 236, 232), (214, 54, 44), "stripes", "airfield", (170, 255, 190), 0.3, 10),
    # Valkyrie Ride: pillars of grey stone carved with glowing runes under a Valkyrie's wings.
    "runes": Pillar("pillar", (124, 130, 142), (210, 220, 236), "runes", "wings", (120, 200, 255), 0.36, 24),
    # Gem Vault: a strongroom's riveted steel pillars, set with gems, a great diamond in the prongs on each.
    "vault": Pillar("pillar", (96, 106, 124), (214, 222, 236), "gems", "diamond", (200, 230, 255), 0.34, 24),
    # Koi Lanterns: red lacquered poles, each bent over in a crook to hang a koi lantern.
    "koi": Pillar("pole", LACQUER, GILT, "plain", "koi", (255, 170, 90), 0.4, 8, 0.4),
    # Golden Ox: pillars of polished red lacquer banded in bright gold under the ox's great horns.
    "oxhorns": Pillar("pillar", (200, 38, 40), (255, 212, 80), "lacquer", "horns", (255, 210, 120), 0.36, 22, 0.66),
    # Dragon Fist: the training hall's wooden dummies, their arms and leg set in the trunk, a red sash on each.
    "dummies": Pillar("post", (140, 86, 46), (60, 56, 54), "arms", "sash", (255, 200, 140), 0.3, 20, 0.5),
    # Dragon Throne: red columns, a golden dragon coiled up each to the flaming pearl.
    "dragons": Pillar("column", (150, 26, 30), GILT, "coil", "pearl", (255, 230, 170), 0.34, 16, 0.6),
    # Sun Queen: the Nile's sandstone columns, banded in lapis and turquoise with her name in a cartouche, each under
    # a papyrus capital that bears the winged sun.
    "papyrus": Pillar("column", (218, 184, 128), (236, 190, 84), "painted", "sundisc", (255, 196, 100), 0.4, 20, 0.7),
}
FLANKS = ("none", "curtains", "wings", "torches", "towers", "pennants", "bubbles", "bulbs", "chests", "fence", "bamboo",
          "jars", "kelp", "cauldron", "trees", "safe", "columns", "lotus", "coils", "boughs", "gantry", "clockwork", "emerald", "floodlight", "totem",
          *PILLARS, *CHARACTER_FLANKS, *FIGURE_FLANKS)
FINIALS = ("cap", "orb", "flame", "lantern", "gem", "star", "crown", "spike", "lollipop", "pawn", "palmette", "bud", "bolt", "beacon",
           "apple", "hourglass", "spire", "stepped", "fronds", "shell", "egg", "acorn")
# What spreads behind the banner: rays, wings, horns, flames, grass or leaves out from its ends, or a crown of gold
# rising behind its middle, its points over its top.
CRESTS = ("none", "fan", "wings", "horns", "flames", "fronds", "leaves", "crown")
# How the frame round the reels is made between its corners: two rails with the look's ornaments between them, a
# strongroom's strapped and bolted band, rails under a carved arch in each upper corner, a twisted rope, a ribbon wound
# round it, two slim rails either side of a studded channel, a tube of coloured glass, a marquee's two rows of bulbs, or
# jointed canes of bamboo lashed at the corners, or a church's stone tracery, a row of pointed windows lit from behind,
# with a rose window at each corner, or a temple's frieze with its gold key pattern and a rosette at each corner, or
# carved jade petals with a lotus at each corner, or a live wire zigzagging between two lit tubes, or a barn's
# weathered boards nailed end to end with a horseshoe nailed up at each corner, or a palace's stone between gilt
# fillets, beaded in gilt, with a gilt crown at each corner, or carved wood with a vine of leaves winding along a
# channel in it and a sprig of oak at each corner, or a glass tube with a glowing brew bubbling round it.
RIMS = ("rails", "bolted", "arched", "rope", "ribbon", "double", "glass", "brew", "marquee", "cane", "lancet", "meander",
        "lotus", "circuit", "planks", "gilt", "carved")
# Which of the machine's own symbols the blocks over and under a reel shorter than the rest show, and how those
# blocks are made: of the frame's material with three of the symbol set in it, a plank shelf with the symbol
# standing on it in three sizes, or a velvet valance swagged over the reel and a gilt balustrade under it, each with
# the symbol in a gilt oval. A valance spans the gap to the next reel's, so that over short reels side by side it
# hangs as one curtain.
CAPS = ("scatter", "wild", "bonus")
CAP_KINDS = ("block", "shelf", "drape")
JOINED_CAPS = ("drape",)
# The cabinet's outline over the frame, which shows beside the banner: a plain edge, a dome, the points of a crown,
# pinnacles, a bank's front with its end pillars raised, a stepped ticket, a cloud of bubbles, a marquee's lit board,
# scallop shells, a hall's gabled roof with its crossed beam ends, a dragon's ridge of hooked spines, a row of cut
# stones, the rays of a rising sun, the curling crests of waves, a mountain range, a castle's battlements between its
# towers, a row of hearts, a mammoth's tusks, a rainbow's arch with its feet in clouds, the flat-topped buttes of a
# red desert, a sweet shop's striped awning, branching coral on a reef, standing stones split by lightning, a wrought-iron
# gate between its pillars, the squares of a chessboard's ranks and files, a fairytale castle's pointed towers, a
# temple's low pediment over its cornice, or a lotus's pointed petals.
# The shape of the frame round the reels and of the cabinet behind it: a box, square to the reels; an arch, its top
# rising from the frame's upper corners in one round curve over the reels; raised shoulders, its top lifted over the
# reels and rounded down to its sides; a dome, its top swelling up from the sides in half an ellipse; a peak, its
# top rising from the corners in two straight slopes to the middle, as a roof does; or a crown, the middle of its top
# raised in one soft step over the rest; or towers, its two ends raised square over the posts, one at each side of
# the header that stands between them, and the middle left at the corners' height. What the top lifts over the reels
# is a window of the reels' own backing, so that nothing behind shows through it, and the reels keep their square
# opening under it.
BODIES = ("box", "arched", "shouldered", "domed", "peaked", "stepped", "towered")
# How far each lifts the frame's top at its middle (towers, at its ends), over the corners that the reels' square opening keeps; the
# radius of the shoulders; and the share of the frame's width that a crown's raised middle spans, and the width of
# each of its steps; and the width of a tower, from the frame's side, and of the rounded step down from it.
BODY_LIFT = {"box": 0, "arched": 34, "shouldered": 28, "domed": 36, "peaked": 36, "stepped": 30, "towered": 36}
SHOULDER = 84
STEP_SPAN, STEP_WIDTH = 0.62, 44
TOWER, TOWER_STEP = 96, 10
SHAPES = ("plain", "dome", "crown", "spires", "vault", "steps", "cloud", "marquee", "shells", "gable", "spines",
          "facets", "sunrise", "waves", "peaks", "battlements", "hearts", "tusks", "rainbow", "mesas", "awning", "coral",
          "runestones", "gate", "chequer", "turrets", "pediment", "petals")


class Cabinet(NamedTuple):
    banner: str  # The title's plate.
    finial: str  # What stands on top of each post.
    crest: str  # What spreads out behind the banner's ends.
    flank: str  # What stands beside the frame, outside its posts, on a window wider than the design's narrowest.
    shape: str = "plain"  # The cabinet's outline over the frame, and the pieces at the frame's corners.
    rim: str = "rails"  # How the frame round the reels is made.
    title: str = "plate"  # How the title stands over the frame.
    mascot: str = "title"  # Where the mascot stands.
    caps: str = "scatter"  # The symbol on the blocks over and under a shorter reel.
    # A picture of the theme's own on those blocks in place of that symbol, where a symbol standing there, as large
    # as a cell's, would be taken for one that landed.
    cap_glyph: str = ""
    # The points that the posts' tops stand lower than the frame's, where a header's plates over the frame's top
    # would cover what caps them.
    post_drop: int = 0
    body: str = "box"  # The shape of the frame and the cabinet behind it.
    cap_kind: str = "block"  # How the blocks over and under a shorter reel are made.
    # Whether the foot under a stepped body ends flush with the posts' outer edges, for a frame that stands wide
    # on a narrow window; else it steps out past them.
    flush_foot: bool = False


CABINETS = {
    "plain": Cabinet("plate", "cap", "none", "none", mascot="side", body="stepped"),
    "free_spins": Cabinet("arch", "orb", "fan", "props", "dome", body="arched"),
    "wilds": Cabinet("ribbon", "flame", "none", "wings", "crown", "ribbon", "corner", body="shouldered"),
    "transforms": Cabinet("scroll", "lantern", "none", "torches", "spires", "arched", "lintel"),
    "link": Cabinet("tablet", "gem", "fan", "towers", "vault", "bolted", body="towered"),
    "rapid": Cabinet("ticket", "star", "wings", "pennants", "steps", "double"),
    "cascades": Cabinet("bubble", "orb", "none", "bubbles", "cloud", "glass", body="domed"),
    "features": Cabinet("marquee", "crown", "none", "bulbs", "marquee", "marquee", "board"),
    "pick_boards": Cabinet("pennant", "star", "none", "chests", "shells", "rope", body="peaked"),
    "orchard": Cabinet("plate", "orb", "none", "none", body="arched"),
}
# How a family's cabinet changes with the world that each of its machines stands in, where its machines are many:
# its banner, finials and frame stay the family's, and its outline and what stands beside it follow the scene.
VARIATIONS = {
    "transforms": {
        "castle": {"shape": "battlements", "flank": "pennants"}, "festival": {"shape": "gable", "flank": "towers"},
        "temple": {"shape": "steps", "flank": "torches"}, "dawn": {"shape": "steps", "flank": "none"}, "volcano": {"shape": "facets", "flank": "none"},
        "crag": {"shape": "facets", "flank": "none"}, "abbey": {"shape": "spires", "flank": "none"},
        "snow": {"shape": "peaks", "flank": "none"}, "peaks": {"shape": "facets", "flank": "torches"},
        "canyon": {"shape": "mesas", "flank": "torches"}, "city": {"shape": "dome", "flank": "towers"},
        "forest": {"shape": "gable", "flank": "torches"}, "jungle": {"shape": "dome", "flank": "torches"},
        "hills": {"shape": "dome", "flank": "pennants"}, "party": {"shape": "hearts", "flank": "pennants"},
        "stage": {"shape": "dome", "flank": "none"}, "bigtop": {"shape": "dome", "flank": "none"},
        "dunes": {"shape": "steps", "flank": "pennants"},
        "sea": {"shape": "waves", "flank": "none"}, "harvest": {"shape": "dome", "flank": "none"},
        "cave": {"shape": "mesas", "flank": "none"},
    },
    "wilds": {
        "hills": {"flank": "none"}, "apiary": {"flank": "none"}, "glen": {"flank": "none"}, "heights": {"flank": "none"}, "parlour": {"flank": "none"},
        "party": {"shape": "sunrise"}, "dunes": {"shape": "dome"},
        "forest": {"shape": "spires"}, "glade": {"shape": "spires"}, "teaparty": {"shape": "spires", "flank": "none"}, "alchemy": {"shape": "spires", "flank": "none"}, "city": {"flank": "towers"}, "space": {"flank": "towers"},
        "snow": {"shape": "peaks"}, "peaks": {"shape": "peaks"}, "canyon": {"shape": "mesas"},
        "savanna": {"shape": "mesas", "flank": "none"}, "temple": {"shape": "steps"}, "haunted": {"shape": "dome"},
        "camp": {"shape": "steps", "flank": "none"},
        "festival": {"shape": "gable"},
    },
    "link": {
        "deep": {"flank": "bubbles"}, "party": {"flank": "pennants"}, "dunes": {"flank": "torches"},
        "festival": {"shape": "gable", "flank": "none"}, "temple": {"shape": "steps"}, "jungle": {"flank": "torches"},
        "haunted": {"flank": "torches"}, "castle": {"shape": "hearts"}, "forest": {"flank": "none"}, "hollow": {"flank": "none"},
        "canyon": {"shape": "mesas"},
    },
    "plain": {
        "snow": {"shape": "peaks"}, "festival": {"shape": "gable"}, "deep": {"shape": "waves"}, "sea": {"shape": "shells"},
        "temple": {"shape": "steps"}, "space": {"shape": "dome"}, "stage": {"shape": "dome"}, "canyon": {"shape": "mesas"},
        "jungle": {"shape": "dome"}, "bazaar": {"shape": "steps"},
        "summit": {"shape": "peaks"}, "ballroom": {"shape": "dome"},
    },
    # Bubbles stand only beside the machines under the water: the city shows its own streets at the sides, and the
    # jungle's trail is lit by torches.
    "cascades": {"pyramid": {"flank": "none"}, "dunes": {"flank": "torches"}, "city": {"flank": "none"},
                 "jungle": {"flank": "torches"}},
    "features": {
        "jungle": {"flank": "torches"}, "stage": {"shape": "dome"}, "carnival": {"shape": "dome"}, "city": {"flank": "towers"},
        "peaks": {"shape": "peaks", "flank": "none"}, "courtyard": {"flank": "none"},
    },
}
FLANK_WIDTH = 150
# The machines of no family of many (the retired ones) stand in the plain machines' cabinet with their mascot on their
# title: several have a thing there, not a figure that could stand beside the reels.
PLAIN = CABINETS["plain"]._replace(mascot="title")

# The points that a finial stands above its post, and that a crest adds at each end of the banner.
FINIAL_HEIGHT = 30
CREST_WIDTH = {"none": 0, "fan": 0.7, "wings": 0.95, "horns": 0.8, "flames": 0.7, "fronds": 0.8, "leaves": 0.8,
               "crown": 0}  # Of the banner's height.
CROWN_RISE = 12  # The points that a crown behind the title adds over its picture.
# How far the cabinet's outline stands above the frame's top: within the room that the bars leave over it.
RISE = {"plain": 0, "dome": 50, "crown": 52, "spires": 64, "vault": 46, "steps": 40, "cloud": 42, "marquee": 38,
        "shells": 48, "gable": 56, "spines": 54, "facets": 46, "sunrise": 52, "waves": 44,
        "peaks": 56, "battlements": 54, "hearts": 46, "tusks": 58, "rainbow": 54, "mesas": 52, "awning": 50, "coral": 60,
        "runestones": 58, "gate": 60, "chequer": 52, "turrets": 64, "pediment": 50, "petals": 48}


def cap_glyph(machine):
    """The picture on the blocks over and under its shorter reels."""
    cabinet = cabinet_of(machine)
    return cabinet.cap_glyph or getattr(machine, cabinet.caps)


def cabinet_of(machine):
    """Its family's cabinet as its scene varies it, with the pieces that its row names in their place: a flank where
    its theme asks for one, and others where two machines of a family would be taken for each other in one cabinet."""
    cabinet = CABINETS.get(machine.family, PLAIN)
    cabinet = cabinet._replace(**VARIATIONS.get(machine.family, {}).get(machine.look.scene, {}))._replace(**machine.cabinet)
    if machine.flank:
        cabinet = cabinet._replace(flank=machine.flank)
    for value, allowed in zip(cabinet, (BANNERS, FINIALS, CRESTS, FLANKS, SHAPES, RIMS, TITLES, MASCOTS, CAPS)):
        if value not in allowed:
            raise ValueError(f"{machine.key}: {value!r} is none of {', '.join(allowed)}")
    if cabinet.body not in BODIES:
        raise ValueError(f"{machine.key}: {cabinet.body!r} is none of {', '.join(BODIES)}")
    if cabinet.cap_kind not in CAP_KINDS:
        raise ValueError(f"{machine.key}: {cabinet.cap_kind!r} is none of {', '.join(CAP_KINDS)}")
    return cabinet
