"""The pick-until-bomb games."""

from dataclasses import dataclass

from content.kit import *

from .frame import LOOP, digits, game, in_rows, markers, on_machine, result_panel, tile_of, total_win, touch_area

SIZE = 164
BOARDS = {8: (4, (215, 230)), 9: (3, (240, 178)), 10: (5, (188, 230)), 11: (4, (210, 178)), 12: (4, (210, 178))}
PANDA_PLACES = [(-250, 180), (0, 180), (250, 180), (-135, 5), (135, 5), (-280, -180), (0, -180), (280, -180)]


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


GAMES = [
    Pick("Arab", ("ArabGameLayer", "ArabGame"), [("Arab", "Light", "🪔")], 8, "RUB THE LAMPS", "lamps", ("🐍", "snake")),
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
         [(f"Vantor_{n}", f"Vantor_{n}", glyph) for n, glyph in enumerate("⚰️ 🕯️ 🍷 🌹 🗝️ 🪞 📕 🕰️".split(), 1)], 8,
         "SEARCH THE MANOR", "heirlooms", ("🧛‍🌹", "vampire")),
    Pick("Oz", ("BonusGameOz", "OzGame"), [("OzBonus", "OzLeaf", "🍃")], 8, "TURN THE LEAVES", "leaves", ("🧙‍♀️", "witch"),
         ends_at="first"),
    Pick("Pirates", ("ShipGameLayer", "ShipGame"), [("Ship", "Ship", "⛵")], 9, "PLUNDER THE FLEET", "ships", ("💣", "bomb")),
    Pick("Panda", ("PandaGameLayer", "PandaGame"), [("Panda", "Panda", "🐼")], 8, "PANDA PICNIC", "pandas", ("🐝", "bee"),
         item_scale=0.62, places=PANDA_PLACES),
    Pick("War", ("AirPlaneGameLayer", "PlaneGame"), [("AirPlane", "Plane", "🛩️")], 10, "SCRAMBLE!", "planes", ("💣", "bomb")),
]


def item(machine, pick, name, cls, glyph):
    lost = ["fail", "fadeout"]
    cover = sprite(tile_of(machine, glyph, SIZE)).play(["win", *lost], motion.flip_away()).play("bomb", motion.shown(False))
    cover.play(["idle", "idle1", "wait1"], motion.bob(1.6, 6)).play(["idle2", "wait2"], motion.bob(2.1, -6))
    coin = sprite(art.medal(140, 140, ORANGE), pick.value(), visible=False).play("win", motion.flip_up())
    blast = sprite(art.glow(220, 220, RED, 1), visible=False).play("bomb", motion.shown(), motion.pop_in())
    bomb = icon(pick.bomb[0], 140, visible=False).play(lost, motion.flip_up()).play("bomb", motion.shown(), motion.shake(0.45, 14))
    body = group(touch_area("boundingBox", (SIZE, SIZE)), cover, coin, blast, bomb, scale=1 / pick.item_scale)
    layout(name, group(body, cls=cls), dict.fromkeys(["idle", "idle1", "idle2", "wait1", "wait2"], LOOP))


for pick in GAMES:
    with on_machine(pick.key) as machine:
        for kind in pick.items:
            item(machine, pick, *kind)
        board = markers(pick.places or in_rows(pick.count, *BOARDS[pick.count]), "kangroo_layer").at(0, -14)
        game(machine, *pick.layout, pick.title,
             f"Tap the {pick.things} to win line bets. The {pick.ends_at} {pick.bomb[1]} ends the game.",
             group(board, member="mainnode"), total_win(machine, "total_win"), result_panel(machine, visible=False))
