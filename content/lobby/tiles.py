"""A tile for every machine of the lobby's list, and what a tile shows over its picture while it is locked or
downloading. `NormalLevelLayer` switches the parts on and off, and puts its cover and percentage in "download"."""

from content.kit import *
from content.tables.lobby import LARGE, TILES

from . import painters

LARGE_TILE, SMALL_TILE = (292, 512), (292, 248)
COMING_SOON = "ComingSoon"


def lock(size, jackpot=False):
    """The padlock and the level at which the machine opens, on a dark badge along the tile's upper edge, so that
    they read as a mark on the tile and not as part of its picture; the mascot's face and the title stay clear. On a
    small tile with a jackpot it stands to the left, clear of the sash across the corner."""
    small = size[1] < 300
    # A machine that only waits for its download shows no padlock.
    waiting = {"visible": [(0, False)]}
    width, height = (172, 44) if small else (212, 54)
    x, y = -painters.SASH_CLEARANCE if small and jackpot else 0, size[1] / 2 - height / 2 - 10
    badge = sprite(art.button(width, height, INK)).set(opacity=225).at(x, y).play("showLevelNum", **waiting)
    return group(sprite(painters.veil(*size, 22, 0.55)), badge,
                 icon("🔒", height * 0.78).at(x - width / 2 + height * 0.55, y + 1).play("showLevelNum", **waiting),
                 label("LEVEL", 17 if small else 21, CREAM, 64 if small else 78).at(x + (-6 if small else -8), y + 1)
                 .play("showLevelNum", **waiting),
                 label("1", 26 if small else 32, GOLD, 64 if small else 80, member="level_num")
                 .at(x + width / 2 - (38 if small else 46), y + 1),
                 member="levellock", visible=False)


def download_tip(size, jackpot=False):
    """The download badge, where the lock's badge stands: a tile that waits for its download shows no lock badge, and
    that band along the upper edge holds no face and no title (`painters.TALL_CLEAR`, `painters.WIDE_CLEAR`)."""
    small = size[1] < 300
    width, height = (176, 38) if small else (200, 46)
    badge = sprite(art.button(width, height, BLUE), icon("⬇️", height * 0.65).at(-width / 2 + 28, 1),
                   label("DOWNLOAD", round(height * 0.48), width=width - 66).at(14, 2))
    x = -painters.SASH_CLEARANCE if small and jackpot else 0
    return badge.set(member="download_tip", visible=False).at(x, size[1] / 2 - height / 2 - 12)


def download(size):
    """A light veil and a plate; the code adds the cover that shrinks as the download runs, and the percentage."""
    # The percentage sits on the plate; the words go above it, clear of the download badge below.
    plate = sprite(art.button(132, 54, INK))
    words = label("DOWNLOADING", 18, CREAM, 150).at(0, 44)
    return group(sprite(painters.veil(*size, 22, 0.3)), plate, words, member="download", visible=False)


def cover(size):
    """The cover over a downloading tile, which shrinks upwards as the download runs."""
    return painters.veil(*size, 22, 0.5)


def tile(machine, size):
    face = sprite(painters.machine_tile(machine, *size), lock(size, machine.jackpot),
                  download_tip(size, machine.jackpot), download(size))
    face.play("showLevelNum", motion.pulse(1.2, 1.02))
    root = group(face.at(size[0] / 2, size[1] / 2), cls=f"Level{machine.key}", size=size, anchor=(0.5, 0.5))
    layout(f"Orchard_Level_{machine.key}", root, {"Default Timeline": 0, "showLevelNum": Timeline(loop=True)})


for entry in TILES:
    tile(entry.machine, LARGE_TILE if entry.size == LARGE else SMALL_TILE)

def event_face(key, title, colors, glyphs, scene, ground=None):
    """The tile of something that is not a machine, in a look of its own, as a machine's would be; its horizon at
    `ground` of its height where words stand over its foot."""
    look = looks.resolve(key, colors, glyphs, scene)
    return painters.tile_face(*LARGE_TILE, colors, glyphs, title, False, look,
                              scenes.scene(*LARGE_TILE, colors, scene, key), ground=ground)


# Its words stand in the sky over the slot machine, clear of the clover and the gem at its feet.
soon = sprite(event_face(COMING_SOON, "Coming soon", palette(40), ("🎰", "🍀", "💎", "🔔", "⭐"), "party"),
              label("NEW GAMES", 30, CREAM, 240).at(0, 196), label("ON THE WAY!", 30, CREAM, 240).at(0, 160))
layout(f"Orchard_Level_{COMING_SOON}", group(soon.at(LARGE_TILE[0] / 2, LARGE_TILE[1] / 2), cls=f"Level{COMING_SOON}",
                                             size=LARGE_TILE, anchor=(0.5, 0.5)), {"Default Timeline": 0})

with pack.folder("Common"):
    # The covers shrink upwards from a full tile as the download runs.
    cover(LARGE_TILE).named("Orchard_Level_Cover_2.png")
    cover(SMALL_TILE).named("Orchard_Level_Cover_1.png")
    # ':' stands for the percent sign.
    art.glyph_strip(22, 36, "0123456789%").named("Orchard_download_num.png")

# The entrances of the events, between the carousel and the machines. Each counts its event down in "labTime".
# The quests' map held up in the light on the heights, a traveller's pack and a prize at its foot and the medal at
# the quest's end on a far rise: none of them a picture that a machine's tile shows.
ENTRANCES = (("Orchard_QuestNode", "QuestNode", "Quests", palette(200), ("🗺️‍🚩", "🎒~30", "🎁", "🏅", "⭐"), "peaks"),
             ("SnakeLadder_EnterNode", "SnakeLadderNode", "Snakes & ladders", palette(100), ("🎲", "🐍‍🎲", "🪜", "⭐", "🎁"),
              "jungle"),
             ("Orchard_CollectActivityNode", "CollectActivityNode", "Collect & win", palette(20),
              ("🎡‍🪙", "🌽", "🍇", "🍁", "⭐"), "hills"))
# Their horizon stands higher than a machine's tile's, so that what lies at the hero's foot lies above PLAY NOW! and
# the clock under it.
ENTRANCE_GROUND = 0.6
for file, name, title, colors, glyphs, scene in ENTRANCES:
    clock = sprite(art.button(220, 44, INK), label("", 24, GOLD, 200, member="labTime").at(0, 1)).at(0, -132)
    face = sprite(event_face(name, title, colors, glyphs, scene, ENTRANCE_GROUND), clock,
                  label("PLAY NOW!", 30, CREAM, 240).at(0, -90).play("Default Timeline", motion.pulse(1.0, 1.08)))
    layout(file, group(face.at(LARGE_TILE[0] / 2, LARGE_TILE[1] / 2), cls=name, size=LARGE_TILE, anchor=(0.5, 0.5)),
           {"Default Timeline": Timeline(1.0, loop=True)}, "Default Timeline")
