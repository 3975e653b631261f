"""The coin items of the four-row pick games, and a small board for the generic pick game."""

from content.catalogue import BY_KEY
from content.kit import *


def coin_item(name):
    """The game replaces the picture."""
    coin = group(sprite(art.coin(84, 84), member="spr_coin_type"), label("0", 34, width=110, member="label_coin_score"))
    layout(name, group(coin.play("changeScale", motion.pulse(0.6, 1.3)), cls="bonus_coin_score"))


def score_item(name, glyph, palette=ROYAL, size=150):
    """For `BonusReward`: a card that turns over to show its score, or a dimmed one when it was not picked."""
    picked, passed = ["actionframe1", "actionframe3"], ["actionframe2", "actionframe4"]
    cover = sprite(art.card(size, size, palette), icon(glyph, round(size * 0.66))).play(picked + passed, motion.flip_away())
    faces = [sprite(art.well(size, size, palette), label("0", round(size * 0.4), color, size - 30, member=member),
                    visible=False).play(timelines, motion.flip_up())
             for member, color, timelines in (("label_score", GOLD, picked), ("label_score_hui", SILVER, passed))]
    return layout(name, group(sprite(art.blank(size, size), member="touch_sprite"), cover, faces, cls="bonus_reward"))


def sample_board():
    """For `./dev open` and the tests."""
    figures = [column(label(caption, 26), amount(member, size=36, width=230, symbol=None), spacing=4)
               for caption, member in (("BET", "bonus_bet"), ("TIMES", "bonus_multy"), ("WIN", "bonus_win"),
                                       ("PICKS LEFT", "bonus_step"))]
    board = column(heading("PICK YOUR PRIZES", 56), pick_grid(8, 4, (210, 200), member="touch_node"), row(figures),
                   spacing=30, member="scale_node")
    screen("Sample_BonusGame", board, cls="bonus_game")
    score_item("Sample_BonusItem", "🎁", size=180)


with pack.folder("Common"):
    for machine in ("Candy", "RiVedidir", "Gorilla"):
        coin_item(f"BounsGameCoinScore{machine}")
    sample_board()

with BY_KEY["Candy"].folder():
    fonts.named_font("Candy_Bonus_Numberash.fnt", 34, SILVER)
