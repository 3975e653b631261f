"""The pick-until-bomb games."""

from dataclasses import dataclass

from content.common.sounds import name_sound
from content.kit import *

from .frame import LOOP, digits, edge_room, fit_between, game, in_rows, markers, on_machine, result_panel, total_win, touch_area

SIZE = 164
# Three rows stand closer than two, for a framed board of three to keep its items inside its inner line.
BOARDS = {8: (4, (215, 230)), 9: (3, (240, 158)), 10: (5, (188, 230)), 11: (4, (210, 158)), 12: (4, (210, 158))}
ROOM = 560  # The tallest board, between the hint and the foot.
# Above and below its items: a framed board's rim and inner line, and a few points clear of them; a ground's edge.
FRAMED_MARGIN, GROUND_MARGIN = 86, 40
# The coin's "× LINE BET" ribbon, over the coin's foot, within the margin under a bottom row of three.
RIBBON, RIBBON_AT = (176, 44), -61
# The back row is the smallest (the game shrinks pandas by their place): a picnic seen from its front.
SQUADRON = in_rows(10, *BOARDS[10])  # Ten items in two rows of five, in reading order.
PANDA_PLACES = [(-250, 172), (0, 172), (250, 172), (-135, 2), (135, 2), (-280, -164), (0, -164), (280, -164)]


def number():
    return label("", 54, WHITE, 110, member="coin_num")


def cat_reward():
    for value in range(50, 100, 10):
        art.words(110, 70, str(value), WHITE).named(f"cat_reward_{value}.png")
    return sprite(art.blank(110, 70), member="coin_num")


def two_digits():
    digits("roll_num{}.png", 58)
    return row([sprite(art.blank(36, 58), member=member) for member in ("sprTenWinNum", "sprWinNum")], spacing=0)


@dataclass
class Pick:
    key: str
    layout: tuple  # File and class.
    items: list  # File, class and glyph of each kind of item.
    count: int
    title: str
    things: str
    bomb: tuple  # Glyph and word.
    value: callable = number
    item_scale: float = 1  # What the code shrinks an item to.
    ends_at: str = "second"
    places: list = None
    peeking: str = None  # What looks out from behind each item.
    # What the items lie on: a framed board, or ground of the game's own (a painter of the board's size), where they
    # stand on their shadows rather than on plates.
    ground: callable = None
    # Other looks of the item, for a board of one set in several: the code runs "wait1" on the third to fifth items
    # and "wait2" on the rest, which take these glyphs in turn, and the first two keep the item's own.
    liveries: tuple = ()
    board: callable = boards.pick_board  # The framed board's painter, of its size and the machine's palette.


GAMES = [
    Pick("Arab", ("ArabGameLayer", "ArabGame"), [("Arab", "Light", "🪔")], 8, "RUB THE LAMPS", "lamps", ("🐍‍🪔", "snake")),
    Pick("Cat", ("CatGameLayer", "CatGame"), [("Cat", "Cat", "🐱"), ("Cat_2", "Cat_2", "😸")], 10, "WAKE THE CATS", "cats",
         ("🐶", "dog"), cat_reward, 0.65),
    Pick("Christmas", ("BonusGameChristmas", "ChristmasGame"), [("ChristmasBox", "ChristmasBox", "🎁")], 8,
         "UNWRAP THE GIFTS", "gifts", ("🪨", "lump of coal")),
    Pick("CnDragon", ("BonusGameCnDragon", "CnDragonGame"), [("CnDragonLotus", "CnDragonLotus", "🪷")], 10, "LOTUS POND",
         "blossoms", ("🐸", "frog")),
    Pick("Cowboy", ("CowboyGameLayer", "CowboyGame"), [("CowboyBottle", "Bottle", "🍾")], 11, "SHOOT THE BOTTLES",
         "bottles", ("🧨", "stick of dynamite")),
    Pick("CrockGold", ("CrockGoldGameLayer", "CrockGoldGame"), [("CrockGold", "CrockGold", "🍯")], 12, "CROCKS OF GOLD",
         "crocks", ("👞", "old shoe")),
    Pick("Halloween", ("HalloweenGameLayer", "HalloweenGame"), [("Halloween", "Halloween", "🎃")], 12, "TRICK OR TREAT",
         # machine-name: the word of the game's fail, not the machine.
         "pumpkins", ("👻", "ghost")),
    Pick("HolyRing", ("BonusGameHolyRing", "HolyRingGame"), [("HolyRingVase", "HolyVase", "🏺")], 8, "ENCHANTED VASES",
         "vases", ("🕷️", "spider"), two_digits),
    Pick("Vantor", ("VantorGameLayer", "VantorGame"),
         [(f"Vantor_{n}", f"Vantor_{n}", glyph) for n, glyph in enumerate("⚰️ 🕯️‍🦇 🍷 🌹 🗝️ 🪞 📕 🕰️".split(), 1)], 8,
         "SEARCH THE MANOR", "heirlooms", ("🧛‍🌹", "vampire")),
    Pick("Oz", ("BonusGameOz", "OzGame"), [("OzBonus", "OzLeaf", "🍃")], 8, "TURN THE LEAVES", "leaves", ("🧙‍♀️", "witch"),
         ends_at="first"),
    Pick("Pirates", ("ShipGameLayer", "ShipGame"), [("Ship", "Ship", "⛵")], 9, "PLUNDER THE FLEET", "ships", ("💣", "bomb")),
    Pick("Panda", ("PandaGameLayer", "PandaGame"), [("Panda", "Panda", "🧺")], 8, "PANDA PICNIC", "picnic baskets",
         ("🐝", "bee"), item_scale=0.62, places=PANDA_PLACES, peeking="🐼", ground=boards.picnic_cloth),
    # A squadron in three liveries on its hangar's steel, placed so that no two of one stand side by side, over the
    # bombs it drops.
    Pick("War", ("AirPlaneGameLayer", "PlaneGame"), [("AirPlane", "Plane", "🛩️")], 10, "SCRAMBLE!", "planes",
         ("💣‍✈️", "bomb"), liveries=("🛩️~212", "🛩️~44"), board=boards.hangar_board,
         places=[SQUADRON[at] for at in (1, 7, 3, 5, 9, 0, 2, 4, 6, 8)]),
]
name_sound("cowboy_shoot_bottle_safe.mp3", "coins")  # A shot bottle holds a prize.


def board_under(machine, places, ground=None, board=boards.pick_board):
    """The framed board that the items lie on, or their `ground`, a margin wider than their places, kept between the
    hint and the foot."""
    xs, ys = [x for x, _ in places], [y for _, y in places]
    margin = GROUND_MARGIN if ground else FRAMED_MARGIN
    size = min(1180, max(xs) - min(xs) + SIZE + 90), min(ROOM, max(ys) - min(ys) + SIZE + margin)
    return ground(*size) if ground else board(*size, machine.palette)


def item(machine, pick, name, cls, glyph, pitch=SIZE):
    """An object lit on its plate, which turns over to a coin of line bets in a burst of light, or to the game's
    bomb in a red blast. It takes touches up to half its rows' `pitch` above and below, where rows stand closer than
    its size."""
    lost = ["fail", "fadeout"]
    above = SIZE * 0.3 if pick.peeking else 0
    cover = sprite(boards.pick_plate(SIZE, SIZE + above, machine.palette, glyph, peeking=pick.peeking,
                                     on_plate=pick.ground is None)).at(0, above / 2)
    cover.play(["win", *lost], motion.flip_away()).play("bomb", motion.shown(False))
    cover.play(["idle", "idle1", "wait1"], motion.bob(1.6, 6)).play(["idle2", "wait2"], motion.bob(2.1, -6))
    for timeline, livery in zip(("wait1", "wait2"), pick.liveries):
        cover.play(timeline, picture=[(0, boards.pick_plate(SIZE, SIZE + above, machine.palette, livery,
                                                            peeking=pick.peeking, on_plate=pick.ground is None))])
    burst = sprite(art.rays(300, 300, GOLD, 12), visible=False, blend="add")
    burst.play("win", motion.shown(), motion.pop_in(0.1, 0.3), motion.turn(1.6, 60),
               opacity=[(0.1, 0), (0.3, 255), (1.6, 150)])
    unit = sprite(art.ribbon(*RIBBON, RED), label("× LINE BET", 20, WHITE, 120).at(0, 3)).at(0, RIBBON_AT)
    coin = sprite(boards.prize_coin(140, 140), pick.value(), unit, visible=False)
    coin.play("win", motion.flip_up(), motion.pulse(0.5, 1.12))
    blast = sprite(art.glow(220, 220, RED, 1), visible=False).play("bomb", motion.shown(), motion.pop_in())
    bomb = icon(pick.bomb[0], 140, visible=False).play(lost, motion.flip_up()).play("bomb", motion.shown(), motion.shake(0.45, 14))
    body = group(touch_area("boundingBox", (SIZE, min(SIZE, pitch))), burst, cover, coin, blast, bomb, scale=1 / pick.item_scale)
    layout(name, group(body, cls=cls), dict.fromkeys(["idle", "idle1", "idle2", "wait1", "wait2"], LOOP))


for pick in GAMES:
    with on_machine(pick.key) as machine:
        places = pick.places or in_rows(pick.count, *BOARDS[pick.count])
        for kind in pick.items:
            item(machine, pick, *kind, pitch=SIZE if pick.places else BOARDS[pick.count][1][1])
        under = board_under(machine, places, pick.ground, pick.board)
        # Where the scene stands a piece of its own on the ground at the window's edge, as a cottage, a narrow
        # window shows the board and its items smaller, clear of it.
        fit = fit_between(under.size[0], edge_room(machine) + 4) if scenes.grounded_edge_sides(machine.look.scene) else None
        board = markers(places, "kangroo_layer", fit=fit).at(0, -14)
        game(machine, *pick.layout, pick.title,
             f"Tap the {pick.things} to win line bets. The {pick.ends_at} {pick.bomb[1]} ends the game.",
             sprite(under, fit=fit, name="pick_board").at(0, -14), group(board, member="mainnode"),
             total_win(machine, "total_win"), result_panel(machine, visible=False))
