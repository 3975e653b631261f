"""The record that describes one machine. Its tile, screen, symbols, tables and zip are all made from it."""

from collections.abc import Callable
from dataclasses import dataclass, field

from content.kit import looks, pack
from content.kit.colors import Palette
from content.machine import rows

REEL_AREA = (900, 480)  # The most that the reels may cover, so that they fit the narrowest screen between the bars.
WIDEST_CELL = 1.3  # Of its height; more, and square symbols stand lost in it.
# A downloaded machine's folder names the version of its content; the app lists the version it was made with, and
# fetches a machine again whose folder names another.
CONTENT_VERSION = "content_version.txt"
MACHINE_VERSIONS = "Csv/Orchard_Machine_Versions.csv"


def weights(*outcomes):
    """A weight row of the level table: the total, then the weight of each outcome from 0 on."""
    return [sum(outcomes), *outcomes]


def grid(matrix):
    """The fields of a machine whose grid is not 3x5, with the pay lines that the game has for it."""
    lines = {"4x5": 50, "4x6": 50, "3x6": 30, "3-4-4-4-3": 40, "3-4-3-4-3": 30, "3-4-5-4-3": 50, "4-3-3-3-4": 40,
             "3-4-5-6-7-7": 80}[matrix]
    if "x" in matrix:
        rows, reels = map(int, matrix.split("x"))
        return {"rows": rows, "reels": reels, "lines": lines}
    heights = [int(rows) for rows in matrix.split("-")]
    return {"rows": max(heights), "reels": len(heights), "lines": lines, "matrix": matrix}


def bonuses(one, two=0, three=0):
    """Rows that land bonus symbols for a feature, not for a bonus game: how many spins of 120 get one, two or three."""
    return {"bonus_prob": [120, one, two, three, 0, 0], "invalid_bonus_prob": [24] * 5}


def spread_by_tier(scale, over, under):
    """A line scale by tier, for a machine whose features return much the same at every tier, so that one scale
    spreads its return narrower than the tiers: `scale` at 0.95 and 1.0, whose tables stay, `over` as much more for
    each whole of payout over 1.0 and `under` as much less for each under 0.95, held to the tiers from 0.85 to 1.2."""
    def at(payout):
        return scale * (1 + over * max(0.0, min(1.2, payout) - 1.0) + under * min(0.0, max(0.85, payout) - 0.95))
    return at


ANY_REEL = weights(10, 20, 25, 25, 20)  # A draw of one reel in five, kinder to the house on the first.
OFF_STRIPS = [-1] * 5  # Filler weights, a reel each, that keep a symbol off the strips that run by.


@dataclass(frozen=True)
class Machine:
    key: str
    title: str
    # Emoji, separated by spaces: the pay symbols, the best first. Card letters make up the nine. Any emoji here or
    # below may be a picture composed of the set's ("🐉~0", "🌳+🪙": docs/content.md).
    glyphs: str
    palette: Palette
    wild: str = "🃏"
    scatter: str = "⭐"
    bonus: str = "🎁"
    # The glyph and word of the symbol whose landing wins its free spins, where that is not its scatter (which then
    # never lands): the free-spin result shows it in the scatter's place, in gold as on the reels.
    free_spins_from: tuple | None = None
    # The picture of a twin rapid machine's rapid symbols, which land beside its wild and must not be taken for it.
    rapid: str = ""
    rows: int = 3
    reels: int = 5
    slot_mode: int = 0
    lines: int = 30
    matrix: str = ""  # The rows of each reel, as in "3-4-5-4-3", when they differ; `rows` is then the most.
    bonus_game: bool = False  # Bonus symbols land, and three on a line start its game.
    features: dict = field(default_factory=dict)  # Rows of the level table, over the defaults.
    change_reel: dict | None = None  # Rows over those, for the tables of a machine whose reels change with the bet.
    level_data: dict = field(default_factory=dict)  # Its "<key>_leveldata.plist": numbers, and lists of them.
    # Scales every line pay, to make room for what the features return; or a function of the tier's payout, where
    # the features' return grows faster than the tier's.
    pay_scale: float | Callable[[float], float] = 1.0
    jackpot: bool = False  # Its tile shows a jackpot.
    lobby_rank: int | None = 100  # The lobby lists the machines by rank; None stands after the ranked themed ones.
    side_reel: bool = False  # A reel of its own stands beside the reels, which leave it room.
    reel_height: int | None = None  # Less than the reels may cover, where its header needs the room over them.
    retired: bool = False  # Kept for developers: no lobby lists it (lobby_rank is None), the tools open it.
    # Its look (content/kit/looks.py has the choices). Each left out follows from the glyphs and the palette.
    scene: str | None = None  # The background's scene.
    frame: str | None = None  # The material of the reel frame, the title's plate and the high symbols' rims.
    ornament: str | None = None  # What runs round the frame.
    tile: str | None = None  # The shape of the high symbols.
    # Its symbols' pictures and letters over their usual share of a cell, where its cells are wider than tall and a
    # round plate leaves them small in it.
    picture_scale: float = 1.0
    # The faces of high symbols' plates by rank, over the turns of its theme's hue, where those fall on colours that
    # nothing else on its screen shows.
    plates: dict = field(default_factory=dict)
    letters: str | None = None  # The finish of the card letters.
    # An emoji of its world that each card letter wears on its shoulder, where the finish alone would read as any
    # machine's letters; none of its own symbols, so that no letter is taken for one.
    letter_charm: str = ""
    face: str | None = None  # The typeface of the title and the letters.
    # How its scene is dressed, where several machines stand in one (content/kit/scenery.py), so that it reads as
    # a place of its own.
    scenery: tuple | None = None
    title_finish: str | None = None  # The material of its title's letters, where its frame's would not stand out.
    # What stands beside its frame, where it differs from its family's (content/machine/cabinets.py FLANKS), and
    # the emoji that a flank of "props" raises on its plinths: a figure of the theme's own world.
    flank: str | None = None
    prop: str = ""
    # Emoji of its tile's key art, the hero first, where its pay symbols would not make a scene of it.
    key_art: str = ""
    hero: str = ""  # The figure on its title and in its popups, where its best pay symbol is not its hero.
    hero_size: float = 1.0  # Its figure on the title over the usual, where a headdress would read small there.
    # Other pieces of its cabinet in place of its family's (content/machine/cabinets.py), as {"finial": "spike"}.
    cabinet: dict = field(default_factory=dict)
    family: str = ""  # The catalogue's module that lists it; set as the catalogue is read.

    def __post_init__(self):
        assert not self.retired or self.lobby_rank is None, f"{self.key} is retired but ranked for the lobby"

    @property
    def pay_glyphs(self):
        """The nine pay symbols, the best first: emoji, then as many card letters as are needed."""
        return (self.glyphs.split() + ["A", "K", "Q", "J", "10", "9"])[:9]

    @property
    def look(self):
        glyphs = [*self.glyphs.split(), self.wild, self.scatter, self.bonus]
        return looks.resolve(self.key, self.palette, glyphs, self.scene, self.frame, self.ornament, self.tile,
                             self.letters, self.face)

    @property
    def plate_colors(self):
        """The faces of the high symbols' plates, best first."""
        return tuple(self.plates.get(rank, color) for rank, color in enumerate(looks.tile_colors(
            self.palette, scene=self.look.scene, frame=self.look.frame, pictures=len(self.glyphs.split()))))

    @property
    def tile_glyphs(self):
        """The four figures of its tile: the hero, two before it on the ground and one behind its shoulder."""
        return tuple((self.key_art.split() + self.pay_glyphs)[:4]) if self.key_art else tuple(self.pay_glyphs[:4])

    @property
    def mascot(self):
        return self.hero or self.pay_glyphs[0]

    @property
    def cell_size(self):
        height = min(160, (self.reel_height or REEL_AREA[1]) // self.rows)
        width = REEL_AREA[0] * self.reels // (self.reels + 1) if self.side_reel else REEL_AREA[0]
        return min(200, width // self.reels, round(WIDEST_CELL * height)), height

    @property
    def matrix_mode(self):
        return self.matrix or f"{self.rows}x{self.reels}"

    @property
    def screen_layout(self):
        """The layout of the machine's screen, as its level table names it."""
        return f"GameScreen{self.key}"

    @property
    def shipped(self):
        """It comes with the game; the others are downloaded. Its row in the game says so."""
        return rows.ships(self.key)

    @property
    def zip_name(self):
        return self.key + rows.zip_suffix(self.key)

    def folder(self):
        """`with machine.folder():` declares files that are there only while this machine is open."""
        archive = "" if self.shipped else f"SlotOrchard/{self.zip_name}.zip"
        if archive:
            pack.stamp(archive, f"Level_{self.key}/{CONTENT_VERSION}", MACHINE_VERSIONS, self.key)
        return pack.folder(f"Level_{self.key}", archive, searched=True)
