"""The door game."""

from content.kit import *

from .frame import game, hint, in_rows, markers, on_machine, tile_of, total_win
from .painters import playing_card

DOOR = (290, 400)
STAGES = ["start", "bonus_1", "bonus_2"]

with on_machine("Sparta") as machine:
    heap = sprite(art.coin_pile(200, 150), visible=False).play("open", motion.flip_up()).play("disappear", motion.flip_away())
    box = group(sprite(tile_of(machine, "🧰", 200), member="box")).play("open", motion.flip_away()).play("disappear", motion.flip_up())
    chest = group(box, heap, label("", 60, WHITE, 180, member="moneyFont").at(0, -50))
    layout("SpartaTreasure", group(chest.play("fadeout", motion.fade_out(time=0.6)), cls="sparta_treasure"), {"open": 0.5})

    sign = group(icon("👑", 190, member="winSpr").at(0, 60), icon("🦁", 190, member="loseSpr").at(0, 60),
                 label("", 96, WHITE, 260, member="percentFont").at(0, -110), visible=False)
    sign.play("appear", motion.shown(), motion.pop_in()).play("disappear", motion.shown())
    leaf = art.layered(*DOOR, playing_card(*DOOR, machine.palette.mid, machine.palette.accent), art.emoji(190, 190, "🛡️‍🏛️"))
    door = group(sprite(leaf, member="door")).play("openDoor", motion.flip_away(time=0.5))
    door.play(["appear", "disappear"], motion.shown(False))
    gate = group(sprite(art.well(*DOOR, machine.palette)), sign, door).play("disappear", motion.fade_out(time=0.6))
    layout("Sparta_Fences", group(gate, cls="SpartaFences"))

    # The second stage uses the first six of the ten small doors' places, so those are the middle ones.
    small = sorted(in_rows(10, 5, (170, 210)), key=lambda place: abs(place[0]) > 200)
    intro = column(icon("🏆", 220), menu(button("START", "start", size=(300, 90)), member="start_menu"), spacing=30)
    intro.play(STAGES, motion.shown(False))
    advice = [hint("Win a treasure, then carry it through three gates.").play(STAGES, motion.shown(False)),
              hint("Open one chest: it holds your treasure, in line bets.", visible=False).play("start", motion.shown()),
              hint("Open a gate. A crown adds to your treasure, a lion takes from it.", visible=False).play(STAGES[1:], motion.shown())]
    told = "A chest holds 100 to 600 line bets; each of three gates adds to it or takes from it, and the third ends it."
    game(machine, "SpartaBonusGame", "BonusSpartaGame", "THE THREE GATES", advice, intro,
         markers(in_rows(3, 3, (320, 0)) + small, "posNode").at(0, -10), markers(in_rows(6, 3, (270, 250)), "startPosNode"),
         total_win(machine, "treasure_num", "TREASURE"), group(member="partile"), told=told)
