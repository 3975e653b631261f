"""Outback Bounty (VovivuzidAri): its egg board, which starts with three picks, under a night sky."""

from content.bonus.frame import corner_lights, on_machine
from content.catalogue import BY_KEY
from content.kit import *
from content.machine.wins.pay_tables import pay_table
from content.reels.symbols import Looks
from content.themes.pickboard import Board, draw

BOARD = Board("VovivuzidAri", ("BonusGameVovivuzidAri", "vovivuzidAriBonus"),
              ("VovivuzidAriBonusChoice", "vovododozChoice"),
              (("VovivuzidAriPointBoardBet", "vovivuzidAriWinBet"), ("VovivuzidAriPointBoardPick", "vovivuzidAriPick"),
               ("VovivuzidAriPointBoardMulitip", "vovivuzidAriWinMultip"),
               ("VovivuzidAriPointBoardTotle", "vovivuzidAriTotle")),
              "OUTBACK EGGS", "Three picks: find points, multipliers and more picks. Points × bet × multiplier.", "🥚",
              ("click2", "click1", "click"), ("over2", "over1", "over0"),
              ("actionframe0", "actionframe1", "actionframe2"), "complexSp", "scoreNode", gray_label=False,
              shows_extra_value=True)


def night_sky(machine):
    """Stars in the screen's corners at any width, for a game that lays them over itself."""
    layout("GameScreenAlienbouns1", corner_lights("✨", "night_sky"), {"glow": Timeline(duration=1.6, loop=True)},
           autoplay="glow")


draw(BOARD)
with on_machine("VovivuzidAri") as outback:
    night_sky(outback)

_looks = Looks(BY_KEY["VovivuzidAri"])
pay_table(_looks.machine, [
    (_looks.wild(), "In free spins every spin turns a whole reel wild, from top to bottom."),
])
