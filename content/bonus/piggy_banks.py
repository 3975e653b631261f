"""The piggy-bank game: nine piggy banks in three looks, five of them holding line bets; the second empty ends it."""

from content.kit import *

from .frame import game, in_rows, markers, on_machine, tile_of, total_win, touch_area

SIZE = 170
LOOKS = ["🐷", "🐖", "🐽"]

with on_machine("Rez") as machine:
    for number, glyph in enumerate(LOOKS, 1):
        cover = sprite(tile_of(machine, glyph, SIZE)).play(["win", "fadein"], motion.flip_away())
        coin = sprite(boards.prize_coin(140, 140), label("", 54, WHITE, 116, member="coin_num"), visible=False)
        coin.play("win", motion.flip_up())
        shards = icon("💥", 130, visible=False).play("fadein", motion.flip_up()).play("fail", motion.shake(0.6, 12))
        blast = sprite(art.glow(230, 230, RED, 1), visible=False).play("bomb", motion.shown(), motion.pop_in(),
                                                                       motion.pop_out(0.4))
        pig = group(touch_area("boundingBox", (SIZE, SIZE)), cover, coin, shards, blast, cls=f"Pig_{number}")
        layout(f"Pig_{number}", pig, {"win": 0.4, "fadein": 0.4, "fail": 0.6, "bomb": 0.6})
    board = markers(in_rows(9, 3, (250, 178)), "coin_parent").at(0, -14)
    game(machine, "BonusGamePig", "PigGameLayer", "BREAK THE PIGGY BANKS",
         "Break piggy banks to win line bets. The second empty one ends the game.", board,
         total_win(machine, "totalwin"))
