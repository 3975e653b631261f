"""The coin-level and turn-coin games."""

from content.kit import *

from .frame import disc_of, game, in_rows, markers, on_machine, result_panel

LEVEL_COLORS = (SILVER, GREEN, BLUE, PURPLE, RED)
# The coins' board and the levels' beside it, which stand top to top and foot to foot.
BOARD_HEIGHT, TABLE_RIM = 530, 16


def level_game(machine, title, coin_cls, pattern, sheet=None, foot=None):
    # A coin not yet turned is milled gold struck with the machine's bonus symbol, which spins; a turned one shows its
    # picture struck on a milled coin of its level's metal.
    pictures = [art.layered(116, 116, boards.prize_coin(116, 116, color), art.emoji(72, 72, glyph))
                for glyph, color in zip(reversed(machine.pay_glyphs[:5]), LEVEL_COLORS)]
    named = {pattern.format(level): picture for level, picture in enumerate(pictures, 1)}
    if sheet:
        art.sheet(sheet, named)
    else:
        for name, picture in named.items():
            picture.named(name)

    face = sprite(art.layered(116, 116, boards.prize_coin(116, 116), art.emoji(64, 64, machine.bonus)), member="coin").play("disappear", motion.fade_out(time=0.4))
    halo = sprite(art.glow(190, 190, GOLD, 0.8), visible=False).play("over", motion.shown())
    body = group(halo, face).play("appear", motion.pulse(0.3, 1.15)).play("over", motion.pulse(0.9, 1.2, 2))
    layout(f"{machine.key}Coin", group(body, cls=coin_cls))

    game(machine, f"{machine.key}BonusGame", f"{machine.key}BonusGame", title,
         "Turn the coins. The first picture that you find three times pays its line bets.",
         sprite(boards.pick_board(690, BOARD_HEIGHT, machine.palette, rim=16), name="coins_board").at(-166, -14),
         markers(in_rows(15, 5, (128, 146)), "ccb_layer").at(-166, -14), *level_table(machine, pictures),
         sprite(art.blank(116, 116), member="level", scale=0.6).at(0, -284 if foot else -320), foot)




def level_table(machine, pictures):
    """The board of the levels beside the coins: a row a level, its three pictures and its prize, centred on the board
    so that nothing reaches its frame."""
    board = sprite(boards.pick_board(340, BOARD_HEIGHT, machine.palette, rim=TABLE_RIM), name="levels_board").at(348, -14)
    pitch, size, gap, prize_width = 62, 58, 13, 96
    left = 348 - (2 * pitch + size + gap + prize_width) / 2  # The row's left edge.
    steps = [-190 + 88 * level for level in range(5)]
    slots = group([sprite(picture, scale=0.5, opacity=100).at(round(left + size / 2 + pitch * slot), y)
                   for picture, y in zip(pictures, steps) for slot in range(3)], member="level_layer")
    prize_x = round(left + 2 * pitch + size + gap + prize_width / 2)
    prizes = [label("", 40, GOLD, prize_width, member=f"lable_leve{level}").at(prize_x, y)
              for level, y in enumerate(steps, 1)]
    return board, slots, prizes


with on_machine("India") as machine:
    level_game(machine, "PALACE TREASURY", "india_coin", "level{}_bright.png", "Level4_Resource.plist",
               result_panel(machine, shown="?"))
with on_machine("Wolf") as machine:
    level_game(machine, "FOLLOW THE TRACKS", "wolf_coin", "coin_wolf_{}.png")
with on_machine("Terracotta") as machine:
    level_game(machine, "THE EMPEROR'S COINS", "Terracotta_coin", "Terracotta_coin{}.png", "Terracotta_bonus_resource.plist")


def toss_game(machine, name, coin_name, title, gold, stone):
    for file, color, rim, value in ((gold, GOLD, GOLD, "50"), (stone, mix(SILVER, INK, 0.45), SILVER, "25")):
        art.layered(150, 150, art.medal(150, 150, color, rim), art.words(100, 76, value, WHITE)).named(file)
    body = group(sprite(art.blank(200, 200), member="coinBg"), sprite(disc_of(machine.mascot, 150, machine.palette.mid), member="coin"))
    body.play("turn", move=[(0, (0, 0), "out"), (0.35, (0, 70), "in"), (0.7, (0, 0))],
              scale=[(0.7 * step / 6, (1, 0.05) if step % 2 else 1) for step in range(7)])
    body.play("cut", motion.shake(0.4))
    for index, lean in enumerate((-50, 50)):
        body.play(f"break{index}", motion.shake(0.5, 12), motion.slide_out(lean, -140, 0.5, 0.5), motion.fade_out(0.7, 0.3))
    layout(coin_name, group(body, cls="turn_coin"))
    game(machine, name, "TurnCoinGame", title, "Toss the coins: gold pays 50, stone 25. Two stones in a row end the game.",
         markers(in_rows(12, 4, (200, 176)), "coin_parent").at(0, -14), result_panel(machine))


with on_machine("China") as machine:
    toss_game(machine, "BonusGameTurnCoin", "TurnCoin", "COINS OF FORTUNE", "coin_gold.png", "coin_stone.png")
with on_machine("Maya") as machine:
    art.glow(200, 200, GOLD, 0.7).named("Maya_bonus_bg.png")
    toss_game(machine, "BonusGameMaya", "TurnCoinMaya", "GOLD OR STONE", "Maya_coin.png", "Maya_stone.png")
