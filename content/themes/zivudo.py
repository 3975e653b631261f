"""Ember Forge (ZivUdo): the big wild over the fixed reel and the sparks it sends to the cells that turn wild."""

from content.bonus.frame import figure, game, in_rows, markers, tile_of, touch_area
from content.catalogue import BY_KEY
from content.kit import *
from content.machine.wins.pay_tables import pay_table, scatter_note
from content.reels.symbols import Looks

MACHINE = BY_KEY["ZivUdo"]
looks = Looks(MACHINE)


def forging_wild():
    # The big wild stands on the foot of the fixed reel and flares ("actionframe") before the sparks fly.
    tall = looks.tall_wild()
    wild = sprite(tall).play("wait", motion.pulse(1.2, 1.03))
    wild.play("actionframe", motion.blink(0.5, 120, 255, 2), motion.pulse(0.5, 1.05, 2))
    looks.symbol("Score_%s_Big_Wild", wild, at=(0, tall.size[1] / 2), timelines={"actionframe": 1.0})
    effects.trail("zivudo_particle.plist", ORANGE, count=90, size=(54, 8))
    looks.symbol("Socre_%s_Wild", sprite(looks.wild()).play("actionframe2", motion.pop_in(0, 0.3)),
                 timelines={"actionframe2": 0.5})


JAR = 164


def jar_game():
    """Twelve jars of the forge's bonus game: ten hold line bets, two are empty, and the second empty ends it."""
    cover = sprite(tile_of(MACHINE, "🏺", JAR)).play("idle2", motion.shake(0.9, 5))
    cover.play(["win", "fadein", "fadein2"], motion.flip_away())
    coin = sprite(boards.prize_coin(140, 140), label("", 54, WHITE, 116, member="coin_num_score"), visible=False)
    coin.play("win", motion.flip_up())
    empty = icon("💨", 120, visible=False).play(["fadein", "fadein2"], motion.flip_up())
    blast = sprite(art.glow(220, 220, RED, 1), visible=False).play(["bomb", "bomb2"], motion.shown(), motion.pop_in())
    game_text = label("GAME", 40, GOLD, 150, member="text_game", visible=False).at(0, -60)
    over_text = label("OVER", 40, GOLD, 150, member="text_over", visible=False).at(0, -60)
    game_text.play("fadein2", motion.shown(), motion.pop_in())
    over_text.play("fadein", motion.shown(), motion.pop_in())
    jar = group(touch_area("boundingBox", (JAR, JAR)), cover, coin, empty, blast, game_text, over_text,
                cls="ZivUdo_1")
    layout("ZivUdoJiuting", jar, {"idle2": Timeline(1.2, loop=True), "win": 0.4, "fadein": 0.4, "fadein2": 0.4,
                                  "bomb": 0.5, "bomb2": 0.5})
    board = markers(in_rows(12, 4, (210, 178)), "coin_parent").at(0, -14)
    scores = row(figure(MACHINE, "LINE BET", "betNum", 200), figure(MACHINE, "FOUND", "mulitipNum", 150),
                 figure(MACHINE, "WIN", "totalwin", 300, "coin"), spacing=30, member="nodeScore").at(0, -332)
    prompt = label("The second empty jar ends the game.", 26, CREAM, 700, member="proLable").at(0, 285)
    game(MACHINE, "BonusGameZivUdo", "ZivUdoGameLayer", "THE FORGE'S JARS", [], prompt, board, scores)


with MACHINE.folder():
    forging_wild()
    jar_game()
pay_table(MACHINE, [
    (looks.wild(), "In free spins one reel, drawn as they begin, stands wild under a big wild, which sends sparks "
                   "to more cells: each turns wild as it lands."),
], free_spins=[
    scatter_note(looks),
    (looks.bonus(), "Three bonus symbols on a line start the bonus game, THE FORGE'S JARS: ten of twelve jars "
                    "hold line bets and two are empty, and the second empty jar ends the game."),
])
