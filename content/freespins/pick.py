"""A small board for the generic pick game."""

from content.kit import *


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
    sample_board()
