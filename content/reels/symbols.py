"""The template of a machine's symbols.

Every machine of the catalogue gets its nine pay symbols, scatter, bonus and wild, and the variants that its slot mode or
its row in the game (content/machine/rows.py) makes the reels ask for. A theme adds a layout, or replaces one, by declaring it first:

    looks = Looks(BY_KEY["Vovaro"])
    looks.symbol("Socre_%s_Wild2", looks.wild(PINK, "x2"), looks.value_label())
    looks.standing("Score_%s_Big_Wild", looks.tall_wild(PINK))

Symbols scroll by all the time, so a plain one is a root and one sprite.
"""

from content.catalogue import MACHINES
from content.kit import *
from content.kit.looks import letter_colors, special_colors
from content.machine.rows import says, symbol_art, wild_entry_art

from . import painters

LETTERS = ("A", "K", "Q", "J", "10", "9")
LETTER_FACES = {"script": "regal", "bookman": "classic"}  # The face of the letters, where it is not the title's.
JACKPOTS = {"Mini": GREEN, "Minor": BLUE, "Major": PURPLE, "Grand": RED}
VALUE_TAG = 1234
WIN_SECONDS = 2.0  # As long as a winning line shows.
LANDING_SECONDS = 0.36  # A scatter's or bonus's landing; short, since the next reel lands soon after.
REEL_GAP = 4
TALL_REACH = 6  # The most that a tall symbol's landing punches past its ends, within the window's rims.

# Slot modes.
BIG_WILD_MODES = {0, 38, 45, 48, 55, 65, 74}
BIG_SYMBOL_MODES = {2, 4, 5}
FIXED_WILD_MODES = {41, 51, 60, 62}
# Whose wilds roll from cell to cell: the set piece of rolling wilds draws them.
ROLLING_WILD_MODES = {34, 44}
LINK_MODES = {67, 68, 69, 72, 73}
LOCK_MODE = 69  # The lightning-lock machines, whose big symbol over the middle reels stands for every cell under it.

_declared = set()
_own_coins = set()  # The keys of the link machines that name their coins themselves.


def _stock(face, timelines, **tracks):
    """Plays the stock motions, but for those that would overlap a face's own motion of their property in a
    timeline: a machine that moves its symbol its own way means that motion to play, alone. Its face then holds
    its last value for as long as the stock motion would have run, so that the timeline lasts as long."""
    for timeline in [timelines] if isinstance(timelines, str) else timelines:
        own = face.tracks.get(timeline, {})
        for name, keys in tracks.items():
            mine = own.get(name)
            if not mine or mine[0][0] >= keys[-1][0] or keys[0][0] >= mine[-1][0]:
                face.play(timeline, {name: keys})
            elif keys[-1][0] > mine[-1][0]:
                face.play(timeline, {name: [(keys[-1][0], mine[-1][1])]})


def win_beat(growth, wobble=True):
    """A win's motion: the symbol jumps out of its cell with a wobble, and then beats until the line's turn ends."""
    beat = (WIN_SECONDS - 0.5) / 4
    turns = [(0, 0, "out"), (0.12, -7, "inOut"), (0.26, 6, "inOut"), (0.4, -3, "inOut"), (0.52, 0)]
    return {"scale": [(0, 1, "out"), (0.14, 1 + 2 * growth, "inOut"), (0.32, 1 - 0.4 * growth, "inOut"),
                      *((0.5 + beat * step, 1 + growth * (step % 2), "inOut") for step in range(4)), (0.5 + beat * 4, 1)],
            "rotation": turns if wobble else [(0, 0)]}


def _animated(face, growth, wobble=True):
    """Gives a face the timelines that wins and effects play. All of them end, since effects wait for them."""
    pop = {"scale": [(0, 0.5, "backOut"), (0.3, 1 + growth, "inOut"), (0.6, 1)]}
    _stock(face, "actionframe", **win_beat(growth, wobble))
    _stock(face, [f"actionframe{number}" for number in range(6)], **pop)
    # A landing punches out of its cell and settles back with a small bounce.
    _stock(face, ["buling", "idleframe_buling", "idleframe_actionframe"],
           scale=[(0, 1, "out"), (0.1, 1 + 2.6 * growth, "inOut"), (0.22, 1 - 0.5 * growth, "inOut"),
                  (0.3, 1 + 0.5 * growth, "inOut"), (LANDING_SECONDS, 1)])
    _stock(face, "fall", scale=[(0, 1, "out"), (0.08, (1.08, 0.88), "backOut"), (0.3, 1)])
    return face


def pulsing(face, row_height):
    """`_animated` by the face's size. A face taller than a row fills its reel's window from rim to rim, and stands
    over the reels where the window does not clip it: it beats within the little room left (`TALL_REACH`), without a
    wobble whose corners would rise."""
    growth = min(0.12, 18 / max(*face.extent, 1))
    tall = face.extent[1] > 1.5 * row_height
    if tall:
        # The landing's punch, the largest, grows each end by 1.3 times the growth.
        growth = min(growth, TALL_REACH / (1.3 * face.extent[1]))
    return _animated(face, growth, wobble=not tall)


class Looks:
    """The pictures of one machine, and the ways to make a layout of one. In a name, "%s" is the machine's key."""

    def __init__(self, machine):
        self.machine, self.look = machine, machine.look
        self.cell = self.width, self.height = machine.cell_size

    # Pictures.

    def pay(self, rank, size=None, glyph=None):
        """The pay symbol of a type, 0 being the best; with `glyph`, that picture on the type's tile (a form of it
        that the rules turn it into)."""
        glyph, size = glyph or self.machine.pay_glyphs[rank], size or self.cell
        look, palette = self.look, self.machine.palette
        if glyph in LETTERS:
            # A letter must be told apart at a glance: handwriting keeps to titles, and Bookman's Q, whose tail
            # curls inside, reads as a 9.
            face = LETTER_FACES.get(look.face, look.face)
            return painters.letter(*size, glyph, letter_colors(palette)[glyph], look.letters, face,
                                   self.machine.picture_scale, painters.LETTER_RIMS[look.frame], self.machine.letter_charm)
        # Every picture of the pay table stands in the same frame, so that none reads as another machine's.
        return painters.tile(*size, glyph, self.machine.plate_colors[rank], rank < 2, look.frame, look.tile, palette.light,
                             self.machine.picture_scale)

    def wild(self, color=None, caption="WILD", size=None, glyph=None, whole=False):
        """The wild in its machine's colours, unless a colour is given; with `glyph`, another picture on its plate;
        `whole`, on a plate that fills its picture."""
        look, light = self.look, self.machine.palette.light
        color = color or special_colors(self.machine.palette)[0]
        return painters.wild(*(size or self.cell), glyph or self.machine.wild, color, caption, look.frame, look.tile,
                              light, self.machine.picture_scale, **({"whole": True} if whole else {}))

    def scatter(self, size=None):
        return painters.emblem(*(size or self.cell), self.machine.scatter, special_colors(self.machine.palette)[1],
                               "SCATTER", self.burst)

    def free_spins_symbol(self, size=None):
        """The symbol that wins the machine's free spins: its scatter, or the one that its row names."""
        if not self.machine.free_spins_from:
            return self.scatter(size)
        glyph, word = self.machine.free_spins_from
        return painters.emblem(*(size or self.cell), glyph, GOLD, word)

    def bonus(self, color=None, size=None):
        return painters.emblem(*(size or self.cell), self.machine.bonus, color or special_colors(self.machine.palette)[2],
                               "BONUS", self.burst)

    def mystery(self):
        """The card that hides the symbol that free spins choose, until it turns."""
        side = min(self.cell)
        return art.layered(*self.cell, art.card(*self.cell, self.machine.palette), art.words(side * 0.6, side * 0.7, "?"))

    def tall_wild(self, color=None, rows=None, glyph=None, caption="WILD", shown_at=1):
        """A wild as tall as `rows` cells; where the screen shows it at `shown_at` of its size, drawn that much larger,
        so that it still covers its cells."""
        rows = rows or self.machine.rows
        color = color or special_colors(self.machine.palette)[0]
        return painters.tall(round(self.width / shown_at), round(self.height * rows / shown_at),
                             glyph or self.machine.wild, color, caption, self.look.frame, self.machine.palette.light,
                             rows=rows)

    def cell_covering_wild(self, color=None):
        """The wild that a row's reels lay over a stopped cell, which goes on showing its own symbol beneath: on a
        plate that fills it, drawn larger by the plate's margin on each side, so that the plate's rim lies on the
        cell's edge and covers the symbol beneath whole, whose picture breaks out over its own frame's top."""
        margin = painters.plate_margin(self.cell)
        while painters.plate_margin((self.width + 2 * margin, self.height + 2 * margin)) > margin:
            margin += 1
        return self.wild(color, size=(self.width + 2 * margin, self.height + 2 * margin), whole=True)

    def entry_wild(self):
        """The layout and picture of the wild that the row lays over a stopped cell whose own symbol stays beneath it,
        where that is a plain wild rather than a tall one; or None."""
        name, mode = wild_entry_art(self.machine.key), self.machine.slot_mode
        if mode in ROLLING_WILD_MODES:
            return None
        if name == "Socre_%s_Wild" and mode not in BIG_WILD_MODES:
            return name, self.cell_covering_wild()
        if name == "Socre_%s_Wild_2" and mode not in FIXED_WILD_MODES:
            return name, self.cell_covering_wild(PINK)
        return None

    def covering_wild(self, rows, shown_at=1, color=None, glyph=None):
        """A tall wild that the screen lays over a run of `rows` of the reel's own wilds, which it still shows beneath,
        with the picture's offset from the centre of the run's lowest cell; where the screen shows it at `shown_at` of
        its size, drawn that much larger. As a held column's big wild does, it reaches below the run's foot by its
        plate's margin, so that its plate covers the caption at the foot of the lowest wild, which showed as a sliver
        under a plate inset from the run's edge."""
        reach = painters.plate_margin((self.width, self.height * rows))
        picture = painters.tall(round(self.width / shown_at), round((self.height * rows + reach) / shown_at),
                                glyph or self.machine.wild, color or special_colors(self.machine.palette)[0], "WILD",
                                self.look.frame, self.machine.palette.light, rows=rows)
        return picture, (0, picture.size[1] / 2 - (reach + self.height / 2) / shown_at)

    def whole_reel_wild(self):
        """The tall wild that a row's reels lay over a whole reel, with its offset from the centre of the reel's lowest
        cell. Held there, it stands over the symbols that its reel goes on landing beneath, so it covers the caption
        at the foot of a wild that lands on the bottom cell."""
        return self.covering_wild(self.machine.rows)

    def covering(self, name, rows, shown_at=1, **options):
        """Declares the tall wild of `covering_wild` under `name`."""
        picture, at = self.covering_wild(rows, shown_at)
        self.symbol(name, picture, at=at, **options)

    @property
    def burst(self):
        """The colour of the burst behind a scatter or bonus: that of the machine's material, or of the gold inlaid
        in marble or flecked in lapis."""
        return GOLD if self.look.frame in ("marble", "lapis") else paint.material_color(self.look.frame, self.machine.palette.light)

    def coin(self, jackpot=None, color=ORANGE, rim=GOLD, glyph="", band=True):
        """A value coin in `color` (with `glyph` over its value), or the coin of a jackpot tier; without a
        `band`, a coin that shows no value, its glyph large."""
        if jackpot:
            return painters.coin(*self.cell, JACKPOTS[jackpot], jackpot.upper())
        return painters.coin(*self.cell, color, "", rim, glyph, band)

    def value_label(self, **keys):
        side = min(self.cell)
        return label("", round(side * 0.22), CREAM, width=round(side * 0.68), tag=VALUE_TAG, **keys)

    def badge(self, **keys):
        """A sprite in the upper right corner, for code to give a picture."""
        return sprite("", extent=(0, 0), **keys).at(self.width * 0.27, self.height * 0.27)

    def name_badges(self, pattern, numbers, caption="x{}"):
        side = min(self.cell) * 0.44
        with self.machine.folder():
            for number in numbers:
                face = art.words(side * 0.8, side * 0.6, caption.format(number), CREAM)
                art.layered(side, side, art.medal(side, side, PURPLE), face).named(
                    pattern.replace("%s", self.machine.key) % number)

    # Layouts. The first one declared under a name stands.

    def super_wild(self):
        """The wild that carries a multiplier: the code gives its child `VALUE_TAG` the picture "<key>_wild_x<n>.png"."""
        self.name_badges("%s_wild_x%d.png", range(1, 11))
        self.symbol("Socre_%s_SuperWild", self.wild(PINK), group(self.badge(tag=VALUE_TAG), tag=100))

    def own(self, *names):
        """Layouts that the theme lays out itself, outside `symbol`, which the template then leaves alone."""
        _declared.update((self.machine.key, name.replace("%s", self.machine.key)) for name in names)

    def own_coins(self):
        """The link machine names its value and jackpot coins itself: the template makes none for it."""
        _own_coins.add(self.machine.key)

    def symbol(self, name, face, *children, at=(0, 0), timelines=None, kind=None, shown_at=1, copies=None):
        """A layout that shows a picture, or a sprite, centred on `at`. The children lie directly under its root.
        On a lightning-lock machine a symbol of `kind` on the middle reels rests and wins by the timelines named
        after its kind, "action<kind>" and "action<kind>_actionframe", while the big symbol stands over them. Where
        the screen shows it at `shown_at` of its size, its root is that much larger, so that it stands as laid out
        with its pictures at their own size. `copies` names timelines that move it as stock ones do, each by the
        name of the one it copies, where a screen plays a name of its own."""
        name = name.replace("%s", self.machine.key)
        if (self.machine.key, name) in _declared:
            return
        _declared.add((self.machine.key, name))
        face = face if isinstance(face, Node) else sprite(face)
        pulsing(face.at(*at), self.height)
        timelines = {"idleframe": 0, "idleframe1": 0, "idleframe2": 0, **(timelines or {})}
        if kind is not None and self.machine.slot_mode == LOCK_MODE:
            face.tracks[f"action{kind}_actionframe"] = dict(face.tracks["actionframe"])
            timelines[f"action{kind}"] = 0
        for timeline, copied in (copies or {}).items():
            face.tracks[timeline] = dict(face.tracks[copied])
        root = group(face, children, **({"scale": 1 / shown_at} if shown_at != 1 else {}))
        with self.machine.folder():
            layout(name, root, timelines)

    def standing(self, name, picture, *children, **options):
        """A tall symbol whose origin is the middle of its lower edge."""
        self.symbol(name, picture, *children, at=(0, picture.size[1] / 2), **options)

    def held_wild(self, name, *children, color=None, glyph=None, caption="WILD", motions=(), timelines=None):
        """The big wild that stands over a held column whose every cell is a wild: it reaches below the column's
        foot, and past its sides, by its plate's margin, so that its plate's rim lies on the column's edges and
        covers the wild at its foot, which stays shown beneath it: that wild's caption band showed under a plate
        inset from the column's edge, and beside it as the wild beat on a winning line. `motions` move its face by
        its "actionframe"."""
        rows = self.machine.rows
        reach = painters.plate_margin((self.width, self.height * rows))
        while painters.plate_margin((self.width + 2 * reach, self.height * rows + reach)) > reach:
            reach += 1
        color = color or special_colors(self.machine.palette)[0]
        picture = painters.tall(self.width + 2 * reach, self.height * rows + reach, glyph or self.machine.wild, color,
                                caption, self.look.frame, self.machine.palette.light, rows=rows)
        face = sprite(picture).play("actionframe", *motions) if motions else picture
        self.symbol(name, face, *children, at=(0, picture.size[1] / 2 - reach), timelines=timelines)

    def rising(self, name, picture, *children, shown_at=1, **options):
        """A tall symbol whose origin is the centre of its lowest cell, also where the screen shows it at `shown_at`
        of its size."""
        self.symbol(name, picture, *children, at=(0, (picture.size[1] - self.height / shown_at) / 2), **options)

    def valued_coin(self, name, color=ORANGE, rim=GOLD, glyph="", moves=None, plated=False, shown_at=1):
        """Shows a value, or turns into a jackpot by timeline; a machine's own coin has its colour, rim and
        glyph, and `moves` of its own: a motion of its face by timeline name. A `plated` coin lies on a plate of
        its colour as big as its cell, which hides the reel's symbol that turns under it where it locks; where the
        screen shows the coin at `shown_at` of its size, the plate is that much larger, so that it still fills the
        cell."""
        if (self.machine.key, name.replace("%s", self.machine.key)) in _declared:
            return
        face, value = sprite(self.coin(color=color, rim=rim, glyph=glyph)), self.value_label()
        plate = self.cell_plate(color, shown_at) if plated else ()
        for number, jackpot in enumerate(JACKPOTS, 1):
            names = [f"jackpot{gap}{number}{end}" for gap in ("", "_") for end in ("", "_actionframe", "_buling")]
            face.play(names, picture=[(0, self.coin(jackpot))])
            value.play(names, motion.shown(False))
        for node in (face, value):
            node.play("xiaoshi", motion.pop_out(0.1, 0.3))
        # A round's count-up lights every coin up together, then each as its value is counted; its start and its
        # end flash every coin ("buling2", "buling3").
        face.play(["overstart", "over"], motion.pulse(0.5, 1.15)).play("jump", motion.bob(0.6, 10))
        face.play(["buling2", "buling3"], motion.pulse(0.5, 1.2))
        # Its value turns and swells with it.
        for timeline, move in (moves or {}).items():
            face.play(timeline, move)
            value.play(timeline, move)
        self.symbol(name, face, value, plate, timelines={"end": 0, "overstart": 0.5, "over": 0.5, "jump": 0.6, "buling2": 0.5,
                                                  "buling3": 0.5, **dict.fromkeys(moves or (), 0)})

    def cell_plate(self, color, shown_at=1):
        """A plate of `color` as big as the cell, under a coin that locks there: it hides the reel's symbols that turn
        beneath the coin's round face. Where the screen shows the coin at `shown_at` of its size, the plate is that
        much larger, so that it still fills the cell."""
        size = (round((self.width - 4) / shown_at), round((self.height - 4) / shown_at))
        return sprite(painters.backing(*size, darker(color, 0.45), self.look.frame, color), z=-1).play(
            "xiaoshi", motion.pop_out(0.1, 0.3))

    def jackpot_coin(self, name, jackpot, plate=None, moves=None):
        """The coin of a jackpot tier. It lights up and flashes with the value coins as a round's count-up starts,
        as its turn comes and as the count-up ends. With a `plate` colour it lies on a plate as big as its cell;
        `moves` are a machine's own, as a value coin's."""
        face = sprite(self.coin(jackpot)).play(["overstart", "over"], motion.pulse(0.5, 1.15))
        face.play(["buling2", "buling3"], motion.pulse(0.5, 1.2))
        for timeline, move in (moves or {}).items():
            face.play(timeline, move)
        self.symbol(name, face, *([self.cell_plate(plate)] if plate else []))

    def wide(self, name, coin=(ORANGE, GOLD, ""), shown_at=1):
        """Spans three reels from the centre of their lowest left cell. "action<type>" shows a kind, "change<type>" ends it.
        A link machine's big special is a coin of `coin`'s colour, rim and glyph. Where the screen shows it at
        `shown_at` of its size, it still spans them."""
        size = (3 * self.width + 2 * REEL_GAP, self.machine.rows * self.height)
        middle = ((size[0] - self.width) / 2, (size[1] - self.height) / 2)
        inner = (round(self.width * 2.4), round(min(self.height * 2.4, size[1] * 0.8)))
        color, rim, glyph = coin
        last = painters.coin(*inner, color, "", rim, glyph) if self.machine.slot_mode in LINK_MODES else self.bonus(size=inner)
        pictures = [*(self.pay(rank, inner) for rank in range(9)), self.scatter(inner), last, *[self.wild(size=inner)] * 2]
        face = sprite(pictures[-1])
        plate = sprite(painters.backing(*size, self.machine.palette.mid, self.look.frame, self.machine.palette.light),
                       z=-1).at(*middle)
        value = label("", round(min(inner) * 0.2), CREAM, width=round(min(inner) * 0.66), tag=VALUE_TAG, visible=False)
        value.at(*middle).play(["action10", "action10_actionframe2"], motion.shown())
        for kind, picture in enumerate(pictures):
            win = f"action{kind}_actionframe" + ("2" if kind == 10 else "")
            face.play([f"action{kind}", f"change{kind}", win], picture=[(0, picture)])
            face.play(win, motion.pulse(WIN_SECONDS, 1.08, 3))
            for node in (face, plate):
                node.play(f"change{kind}", motion.fade_out(time=0.5))
        if self.machine.slot_mode in LINK_MODES:
            # The big coin of a round: it lands, locks, has its value counted into the win, and shines as the
            # round ends. Each shows the coin and its value, since a timeline that starts undoes the last one's.
            landing, locks, counted, ending = (f"action10_actionframe{end}" for end in ("", 1, 3, 4))
            lifted = "over"
            coin_timelines = [landing, locks, counted, ending, lifted]
            face.play(coin_timelines, picture=[(0, last)])
            value.play(coin_timelines, motion.shown())
            face.play(landing, scale=[(0, 1, "out"), (0.1, 1.12, "inOut"), (0.22, 0.96, "inOut"), (LANDING_SECONDS, 1)])
            face.play(locks, motion.pulse(0.6, 1.1)).play([counted, lifted], motion.pulse(0.5, 1.15))
            face.play(ending, motion.pulse(0.8, 1.06, 2))
        self.symbol(name, face, plate, value, at=middle, shown_at=shown_at)


def spin(seconds=0.5):
    """A coin's face turns edge on and back, about its upright axis."""
    return {"scale": [(0, (1, 1), "in"), (seconds / 2, (0.1, 1), "out"), (seconds, (1, 1))]}


def landing_flash(looks):
    """A burst of light that a scatter or bonus throws as it lands; unseen at rest, so a symbol that scrolls by
    draws only its face."""
    side = round(min(looks.cell) * 1.5)
    flash = sprite(art.rays(side, side, looks.burst, 12), blend="add", visible=False)
    flash.play(["buling", "idleframe_buling", "idleframe_actionframe"], visible=[(0, True), (LANDING_SECONDS, False)],
               opacity=[(0, 255), (0.12, 230, "in"), (LANDING_SECONDS, 0)], scale=[(0, 0.4, "out"), (LANDING_SECONDS, 1.3)],
               rotation=[(0, 0), (LANDING_SECONDS, 30)])
    return flash.play(["idleframe", "actionframe"], motion.shown(False))


def _plain_symbols(looks):
    machine = looks.machine
    if machine.slot_mode in BIG_SYMBOL_MODES:
        looks.standing("Socre_%s_9", looks.tall_wild(machine.plate_colors[0], glyph=machine.mascot, caption=""))
        # The best symbol where a rule turned a single cell into it, outside its big symbols.
        looks.symbol("Socre_%s_9_Single", looks.pay(0))
    if machine.slot_mode in BIG_WILD_MODES:
        looks.standing("Socre_%s_Wild", looks.tall_wild())
    # A square machine's second symbol is its best one in a single cell, and pays as it.
    squares = machine.slot_mode == 4
    for rank in range(9):
        looks.symbol(f"Socre_%s_{9 - rank}", looks.pay(0 if squares and rank == 1 else rank), kind=rank)
    looks.symbol("Socre_%s_Scatter", looks.scatter(), landing_flash(looks), kind=9)
    looks.symbol("Socre_%s_Bonus", looks.bonus(), landing_flash(looks))
    looks.symbol("Socre_%s_Wild", looks.wild(), kind=11)
    if "spec_add_symbol_score" in machine.features:
        for number, color in enumerate((GOLD, GREEN, PINK), 1):
            looks.symbol(f"Socre_%s_Add_Symbol_{number}", painters.emblem(*looks.cell, machine.mascot, color, "EXTRA"))


def _small_wilds(looks):
    machine, mode = looks.machine, looks.machine.slot_mode
    if entry := looks.entry_wild():
        name, picture = entry
        looks.symbol(name, picture, kind=11 if name == "Socre_%s_Wild" else None)
    if mode == 10:
        looks.name_badges("%s_x%d.png", range(1, 11))
        for name in ("%s_wild", "%s_Wild"):
            looks.symbol(name, looks.wild(), looks.badge(tag=999))
    if mode == 14:
        looks.name_badges("font_%d_Classical.png", range(1, 11))
        looks.symbol("Socre_%s_Wild", looks.wild(), group(looks.badge(tag=101), tag=100))
    if mode in (16, 19, 40):
        for variant, color in enumerate((PINK, TEAL)):
            looks.symbol(f"Score_%s_Special_{variant}", looks.wild(color))
    if mode == 70:
        looks.symbol("Socre_%s_Wild2", looks.wild(GREEN), looks.value_label().at(0, looks.height * 0.3))
    if mode == 43:
        looks.standing("Socre_%s_Wild2", looks.tall_wild(rows=2))
    if mode in FIXED_WILD_MODES:
        looks.held_wild("Socre_%s_Wild_2")
    # The third wild, where its row's reels move or push that one.
    if "Socre_%s_Wild_3" in symbol_art(machine.key, "movingWild", "pushedWild"):
        looks.symbol("Socre_%s_Wild_3", looks.wild(PINK))
    looks.symbol("Socre_%s_Wild2", looks.wild(PINK))
    looks.symbol("Socre_%s_Wild_2", looks.wild(PINK))


def _big_wilds(looks):
    machine, mode, key = looks.machine, looks.machine.slot_mode, looks.machine.key
    # A big wild that stands half a cell up, or over the whole reel, rises from its lowest cell.
    if says(key, "bigWildHalfCellUp") or says(key, "wholeReelWild"):
        looks.rising("Score_%s_Big_Wild", looks.tall_wild())
    # A grown big wild that multiplies wears its multiplier.
    if says(key, "growingCells", "ReelRow::GrowingCells::Multiplied"):
        looks.name_badges("wild_x%d_Phoenix.png", range(2, 11))
        with machine.folder():
            art.blank(2, 2).named("wild_Phoenix.png")
        # The code stands the multiplier on its lower edge: beside the caption's "I", clear of the letters.
        badge = looks.badge(tag=999).at(looks.width * 0.3, looks.height * 1.03)
        looks.standing("Score_%s_Big_Wild", looks.tall_wild(), group(badge, tag=998))
    # The big wild that free spins or reward spins hold over the first reel.
    if says(key, "firstReelBigWild") or says(key, "rewardBigWild"):
        looks.standing("Socre_%s_Big_Wild", looks.tall_wild())
    # The tall wild that its row's reels lay over a whole reel.
    if "Socre_%s_10" in symbol_art(key, "wholeReelLayout"):
        picture, at = looks.whole_reel_wild()
        looks.symbol("Socre_%s_10", picture, at=at)
    if mode == 12:
        # The free spins' three-tall blocks of the two best symbols, which pay as those symbols.
        for kind in (0, 1):
            looks.rising(f"Socre_%s_10_{kind}", looks.tall_wild(machine.plate_colors[kind], 3, machine.pay_glyphs[kind], ""))
    if mode == 15:
        looks.wide("Socre_%s_10")
    # A grown big wild's second form, and the big wilds of the first and the last reel.
    if says(key, "bigWildEntry", "ReelRow::BigWildEntry::ChangesAtOnce") or mode in (16, 19):
        for name in ("Score_%s_Big_Wild_1", "Score_%s_Big_Wild_2"):
            looks.standing(name, looks.tall_wild(PINK))
    # The other big wild, which a caught booter grows into.
    if says(key, "growingCells", "ReelRow::GrowingCells::Booters") or mode == 35:
        looks.standing("Score_%s_Big_Wild2", looks.tall_wild(PINK))
    looks.standing("Score_%s_Big_Wild", looks.tall_wild(PINK if mode in BIG_WILD_MODES else None))


def _link_symbols(looks):
    # A theme whose "Special_2" is a layout of its own (the pearl or the tip that opens a round) says so with `own`.
    if looks.machine.key not in _own_coins:
        for name in ("Special_1", "Special_2", "Special_3", "Special_Rase"):
            looks.valued_coin(f"Socre_%s_{name}")
        for number, jackpot in enumerate(JACKPOTS, 1):
            for name in (f"Special_Jackpot{number}", f"Special_Jackpot_{jackpot}"):
                looks.jackpot_coin(f"Socre_%s_{name}", jackpot)
    if looks.machine.slot_mode == 69:
        looks.wide("Socre_%s_BigSymbol")


@pack.last
def _every_machine():
    for machine in MACHINES:
        looks = Looks(machine)
        _small_wilds(looks)
        _big_wilds(looks)
        if machine.slot_mode in LINK_MODES:
            _link_symbols(looks)
        _plain_symbols(looks)
