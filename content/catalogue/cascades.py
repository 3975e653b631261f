"""Machines whose winning symbols burst, so that new ones fall in."""

from content.kit.colors import *
from content.kit.scenery import Dunes, Jungle, Skyline

from .machine import Machine, weights

FREE_SPIN_LINE = {"bonus_game_prob": weights(70, 30)}  # Whether a free spin is given a winning line.

ROWS = [
    # A sweet shop: under its striped awning, between jars of its own sweets, with a lollipop on each post, in a land
    # of sweets under its rainbow, where the party machines keep their confetti.
    Machine("Candy", "Sugar Tumble", "🍭 🍩 🧁 🍬 🍫 🍪 🍓 🍦 🍡", BERRY, "🌈", "🎂", "🍯", slot_mode=9,
            features=FREE_SPIN_LINE, lobby_rank=51, pay_scale=0.63, flank="jars", scene="candyland",
            cabinet={"shape": "awning", "finial": "lollipop"}),
    Machine("Egpyt", "Sands of Time", "🐫 🐍‍⏳ 🪲 🏺‍⏳ 🌴", palette(38, TEAL, 10), "⏳", "☀️", "🗝️", slot_mode=9,
            bonus_game=True, features=FREE_SPIN_LINE, pay_scale=0.83, cabinet={"finial": "hourglass"},
            scenery=Dunes("noon")),
    Machine("Europe", "Grand Tour", "🏰 🎡 🥐 🧀 🍷", palette(208, CREAM, saturation=0.85), "🚂", "🎫", "🧳", slot_mode=3,
            bonus_game=True, features=FREE_SPIN_LINE, pay_scale=0.865, cabinet={"finial": "spire"},
            scenery=Skyline("dusk", "wheel")),
    Machine("Maya", "Jade Temple", "🐆 🦜 🐸 🌽‍🛕 🌶️", palette(158), "🗿~150", "🌞", "🛕", slot_mode=9, bonus_game=True,
            features=FREE_SPIN_LINE, lobby_rank=71, pay_scale=0.815, scene="pyramid", frame="jade",
            cabinet={"finial": "stepped"}),
    Machine("Jungle", "Tiger Trail", "🐯 🦧 🐍‍🌿 🦋 🍍", palette(112, ORANGE, -26), "🌿", "🌺", "🧭", slot_mode=3,
            bonus_game=True, features=FREE_SPIN_LINE, pay_scale=0.858, cabinet={"finial": "fronds"},
            scenery=Jungle("dusk", air="fireflies")),
]
