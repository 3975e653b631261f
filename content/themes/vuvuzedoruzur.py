"""Dolphin Reef (Vuvuzedoruzur): its bubble board, which opens with three turtles that hide the picks, clouds that
drift over it, and the big dolphin of its free spins."""

from content.bonus.frame import on_machine
from content.catalogue import BY_KEY
from content.kit import *
from content.reels.effects import reel_frame
from content.reels.symbols import Looks

from content.themes.pickboard import Board, draw

BOARD = Board("Vuvuzedoruzur", ("BonusGameVuvuzedoruzur", "VuvuzedoruzurBonus"),
              ("VuvuzedoruzurBonusChoice", "VuvuzedoruzurChoice"),
              (("VuvuzedoruzurPointBoardBet", "VuvuzedoruzurWinBet"),
               ("VuvuzedoruzurPointBoardPick", "VuvuzedoruzurPick"),
               ("VuvuzedoruzurPointBoardMulitip", "VuvuzedoruzurWinMultip"),
               ("VuvuzedoruzurPointBoardTotle", "VuvuzedoruzurTotle")),
              "BUBBLE BOARD", "Pick a turtle for your picks, then pop the bubbles: points × bet × multiplier.", "🫧",
              ("click0", "click1", "click2"), ("over0", "over1", "over2"), ("actionframe",), "selectComplex",
              "scoreNode1", turtle=("VuvuzedoruzurTurtleChoice", "VuvuzedoruzurTurtleChoice"),
              seabed=(("🪸", (-350, -170), 130), ("🐚", (-190, -205), 70), ("🐠", (200, -180), 80),
                      ("🪸", (360, -175), 120)))


def clouds(machine):
    """Clouds that drift over the bubble board, laid from the screen's bottom-left corner."""
    puffs = [icon("☁️", size).at(x, y).play("star", motion.bob(time, 10))
             for x, y, size, time in ((1270, 690, 120, 5), (1130, 738, 70, 6), (1290, 80, 110, 7), (600, 50, 80, 5.5))]
    layout("Vuvuzedoruzur_Cloud", group(*puffs), {"star": Timeline(duration=7, loop=True)}, autoplay=None)


def dolphin(machine):
    """The big dolphin of the free spins: it stands on the foot of the reel it turns wild, as tall as the reel, and
    swims from each reel to the next."""
    width, height = machine.cell_size
    tall = machine.rows * height
    glow = sprite(art.box(width - 8, tall - 8, machine.palette.light, 24, 0.35)).at(0, tall / 2)
    body = icon("🐬", min(width * 1.5, tall * 0.6)).at(0, tall / 2)
    body.play("actionframe", motion.pop_in()).play([f"swim{reel}" for reel in range(machine.reels - 1)],
                                                   motion.bob(1.1, 16))
    wave = icon("🌊", width * 0.8).at(0, width * 0.4).play("actionframe", motion.pulse(0.8, 1.1))
    layout(f"Score_{machine.key}_Big_Wild", group(glow, wave, body))
    # The reels' template leaves the big wild to the dolphin.
    Looks(machine).own("Score_%s_Big_Wild")


draw(BOARD)
with on_machine("Vuvuzedoruzur") as reef:
    clouds(reef)
with BY_KEY["Vuvuzedoruzur"].folder():
    dolphin(BY_KEY["Vuvuzedoruzur"])
    reel_frame("Vuvuzedoruzur_Reel_Run")
