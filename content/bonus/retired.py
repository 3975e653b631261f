"""The pick games of machines whose spins open none: Royal Gambit's egg hunt and Midnight Sparkle's salutes."""

from content.kit import *

from .frame import LOOP, game, in_rows, markers, on_machine, tile_of, total_win, touch_area

EGG = 170
SALUTE = 190


def egg(machine):
    """An egg hides a number or a bomb. The two bombs that end the game burn ("fail"), then go off ("bomb") over and
    over until the result stops them: both timelines end."""
    cover = sprite(tile_of(machine, "🥚", EGG)).play("idle2", motion.shake(0.6, 10))
    cover.play(["win", "fadein"], motion.flip_away())
    coin = sprite(boards.prize_coin(140, 140), label("", 50, WHITE, 110, member="coin_num"), visible=False)
    coin.play("win", motion.flip_up())
    bomb = icon("💣", 130, visible=False).play("fadein", motion.flip_up())
    bomb.play("fail", motion.shown(), motion.shake(0.9, 16)).play("bomb", motion.shown(), motion.pulse(0.45, 1.25))
    blast = sprite(art.glow(230, 230, RED, 1), visible=False).play("bomb", motion.shown(), motion.pop_in(0, 0.25))
    body = group(touch_area("boundingBox", (EGG, EGG)), cover, coin, blast, bomb)
    layout("XmasEasterEggting", group(body, cls="XmasEasterEgg"), {"idle2": 0.6, "fail": 0.9, "bomb": 0.45})


def salute(machine):
    """A salute hides a number or the bomb; "win2" shows the number of one that was not opened."""
    cover = sprite(tile_of(machine, "🎇", SALUTE)).play(["win", "win2", "fadein"], motion.flip_away())
    number = label("", 52, WHITE, 120, member="coin_num")
    coin = sprite(art.medal(150, 150, machine.palette.mid), number, visible=False)
    coin.play(["win", "win2"], motion.flip_up())
    glow = label("", 34, GOLD, 120, member="coin_num1", visible=False).at(0, -SALUTE * 0.42)
    glow.play("win", motion.shown(), motion.pop_in(0.3))
    dud = icon("💣", 130, visible=False).play("fadein", motion.flip_up())
    body = group(touch_area("boundingBox", (SALUTE, SALUTE)), cover, coin, glow, dud)
    layout("NewYearSalute", group(body, cls="NewYearSalute"), {"win": 0.6, "win2": 0.3, "fadein": 0.3})


def sum_row(machine):
    def figure(caption, member, width, symbol=None):
        return column(label(caption, 24), amount(member, "0", 36, width, symbol, palette=machine.palette), spacing=2)

    return row(figure("LINE BET", "bet_num_1", 240), figure("× FOUND", "win_num_1", 180),
               figure("= WIN", "total_num_1", 320, "coin"), spacing=24).at(0, -318)


with on_machine("Zezi") as machine:
    egg(machine)
    board = markers(in_rows(8, 4, (220, 230)), "coin_parent").at(0, -10)
    game(machine, "BonusGameXmas", "BonusGameXmas", "EASTER EGG HUNT",
         "Crack the eggs to win line bets. The second bomb ends the hunt.", board, total_win(machine, "totalwin"),
         opened=False)

with on_machine("NewYear") as machine:
    salute(machine)
    places = [(-400, 40), (-200, -40), (0, 40), (200, -40), (400, 40)]
    board = markers(places, "coin_parent").at(0, -10)
    # The sparks burn all along, unseen until the fireworks show them.
    sky = group([group(sprite(art.glow(240, 240, color, 1.2), blend="add").play("fireworks", motion.pop_in(n * 0.2, 0.4)),
                       particles(effects.burst(f"newyear_fireworks_{n}.plist", color, count=90, speed=200, size=(40, 6),
                                               duration=-1))).at(x, 200)
                 for n, (x, color) in enumerate(((-420, GOLD), (-105, PINK), (210, TEAL), (470, GOLD)))], visible=False)
    sky.play("fireworks", motion.shown(), motion.fade_out(1.2, 0.4))
    game(machine, "BonusGameNewYear", "BonusGameNewYear", "MIDNIGHT SALUTES",
         "Light the salutes to win line bets. The bomb ends the show; four numbers win them all.", board, sky,
         sum_row(machine), timelines={"fireworks": 1.6, "appear": 0.4}, opened=False)
