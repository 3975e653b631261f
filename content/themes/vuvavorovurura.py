"""Clockwork Tower (VuvavorovUrura): the gears whose line sets the clock going, the tower that the middle reel grows
into from the sixth bet, the choice of mode, and the trade of waiting free spins for coins."""

from content.catalogue import BY_KEY
from content.freespins.themed import NUMBERED, banners, respin_win
from content.kit import *
from content.machine.screen import REELS_Y, machine_screen
from content.machine.wins.pay_tables import pay_table
from content.reels import painters
from content.reels.symbols import Looks

MACHINE = BY_KEY["VuvavorovUrura"]
looks = Looks(MACHINE)
GEAR = MACHINE.free_spins_from[0]
CARD = (300, 300)
FRAME_TIME = 0.5  # The screen rebuilds the reels as the frame has changed.
CHOICE_TIME = 0.6


def gears():
    """The special symbols: the first makes the line, the other two stand by for tables that name them."""
    for number, color in enumerate((GOLD, TEAL, PINK), 1):
        looks.symbol(f"Socre_%s_Add_Symbol_{number}", painters.emblem(*looks.cell, GEAR, color, "GEAR"))


def change_frame():
    """The tower's frame over the middle reel: hidden at rest, it rises in ("appear") and sinks away ("disappear")."""
    width, height = MACHINE.cell_size
    tall = MACHINE.rows * height
    rim = sprite(art.frame(width + 14, tall + 14, GOLD, 16, 6, 10))
    glow = sprite(art.glow(width + 60, tall + 60, ORANGE, 1.3), blend="add")
    clocks = [icon("🕰️", 40).at(side * (width / 2 - 8), tall / 2 - 26) for side in (-1, 1)]
    tower = group(glow, rim, clocks, visible=False)
    tower.play("appear", motion.shown(), motion.pop_in(0, FRAME_TIME)).play("disappear", motion.pop_out(0, FRAME_TIME),
                                                                          visible=[(0, True), (FRAME_TIME, False)])
    tower.play("idleframe", motion.shown(False))
    layout("Socre_%s_ChangeFrame".replace("%s", MACHINE.key), group(tower),
           {"idleframe": 0, "appear": FRAME_TIME, "disappear": FRAME_TIME})


BUTTON = 96  # The side buttons keep within the narrowest window, beside the frame.
MODE_X = -556  # Between a 1024-wide window's edge and the post at the frame's left, and clear of it at 1370.


def mode_pictures():
    for number, (glyph, caption) in enumerate((("🕰️", "CLASSIC"), ("🗼", "TOWER")), 1):
        art.layered(BUTTON, BUTTON, art.medal(BUTTON, BUTTON, MACHINE.palette.mid, GOLD),
                    (art.emoji(44, 44, glyph), 0, 12), (art.words(76, 20, caption, CREAM), 0, -24)).named(
            f"VuvavorovUrura_btn_left_{number}.png")


def screen_extras():
    """The mode button at the left of the reels, the trade button at their right, and the frame's holder."""
    mode = menu(hit_box((BUTTON, BUTTON), sprite("VuvavorovUrura_btn_left_1.png", member="spr_mode_choose", name="mode_badge",
                                                 extent=(BUTTON, BUTTON)), callback="button", tag=2), member="mode_menu")
    trade = group(menu(button("TRADE", "button", tag=1, color=ORANGE, size=(BUTTON + 8, 60)), member="choose_menu"),
                  label("FOR COINS", 18, CREAM, BUTTON).at(0, -44), member="node_choose_menu", visible=False)
    # The mode button stands between the window's edge and the frame's post at any width, on the shaft of the tower
    # beside the frame, under its lamp.
    return [mode.at(MODE_X, -60), trade.at(506, 100), group(member="node_changeframe").at(0, REELS_Y)]


def mode_popup():
    def card(glyph, title, lines, *extra):
        body = column(icon(glyph, 110), label(title, 40, GOLD, 260), label(lines, 26, CREAM, 260), *extra, spacing=6)
        return group(sprite(art.card(*CARD, MACHINE.palette)), body)

    threshold = column(label("TOTAL BET FROM", 20, CREAM, 240), label("0", 30, GOLD, 240, member="lab_bet"), spacing=2)
    cards = row(card("🗼", "TOWER", "SIX ROWS, 60 LINES", threshold), card("🕰️", "CLASSIC", "THREE ROWS, 30 LINES"),
                spacing=40)
    choices = menu(spread([button("PLAY TOWER", "button", tag=1, color=ORANGE, size=(280, 76)),
                           button("PLAY CLASSIC", "button", tag=2, color=GREEN, size=(280, 76))], 60), member="menu")
    popup("VuvavorovUrura_ChooseGameMode", cls="ChooseGameMode", title="CHOOSE YOUR CLOCK", body=[cards, choices],
          palette=MACHINE.palette, closing="hide", extras=[group(tag=678)], timelines={"start": 0.3, "hide": 0.3})


def trade_popup():
    coins = sprite(art.card(*CARD, MACHINE.palette), member="spr_touch1")
    coins_face = column(icon("💰", 100), label("TAKE COINS", 36, GOLD, 260),
                        phrase(label("0", 26, CREAM, 120, member="lab_min_coin"), label("TO", 22, CREAM),
                               label("0", 26, CREAM, 120, member="lab_max_coin"), spacing=6), spacing=8)
    spins = sprite(art.card(*CARD, MACHINE.palette), member="spr_touch2")
    spins_face = column(icon("🕰️", 100), label("0", 52, GOLD, 200, member="lab_free_times"),
                        label("KEEP THE FREE SPINS", 26, CREAM, 260), spacing=6)
    left = group(coins, coins_face).play("choose_left", motion.pulse(CHOICE_TIME, 1.1))
    right = group(spins, spins_face).play("choose_right", motion.pulse(CHOICE_TIME, 1.1))
    popup("VuvavorovUrura_ChooseGameReward", cls="ChooseGameReward", title="TRADE YOUR FREE SPINS?",
          body=[row(left, right, spacing=40), label("TOUCH ONE", 26, CREAM)], palette=MACHINE.palette,
          closing=["choose_left", "choose_right"], timelines={"start": 0.3, "choose_left": CHOICE_TIME,
                                                             "choose_right": CHOICE_TIME})


machine_screen(MACHINE, extras=screen_extras())
with MACHINE.folder():
    gears()
    change_frame()
    mode_pictures()
    mode_popup()
    trade_popup()
pay_table(MACHINE, free_spins=[
    (painters.emblem(*looks.cell, GEAR, GOLD, "GEAR"), "Three, four or five gears on a line from the first reel win 8, "
                                                       "10 or 15 free spins, in which every line pays twice."),
], features=[
    (looks.wild(), "From the sixth bet the middle reel is a tower of six rows and all 60 lines play. Sixteen free "
                   "spins or more may be traded for coins."),
])
banners(MACHINE, NUMBERED, (True, False))
respin_win(MACHINE, "VuvavorovUrura_CustomRespinWinLayer", "YOU WON")
