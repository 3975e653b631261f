"""The four-row pick games, of covers and of fish, and the coins that lie under covers."""

from content.catalogue import BY_KEY
from content.kit import *

from .frame import LOOP, edge_room, fit_between, game, markers, on_machine, result_panel, tile_of, total_win

COIN = 104
STRIP = (940, 128)
ROWS = [-208, -74, 60, 194]
COLUMNS = [130 * (place - 3) for place in range(7)]
ADVICE = "Pick one in each row, from the bottom up. {} ends the game."

PLAIN_COIN = boards.prize_coin(COIN, COIN)
TOP_COIN = art.layered(COIN, COIN, art.glow(COIN, COIN, GOLD, 0.6), art.emoji(COIN, COIN, "💰"))


def coin_item(name, shrunk_to=1):
    """Its coin starts at no size, and with a low picture: the code raises some by a third of that height."""
    coin = sprite(art.blank(COIN, 12), label("", 38, WHITE, 84, member="label_coin_score"), member="spr_coin_type", scale=0,
                  extent=(COIN, COIN))
    layout(name, group(group(coin, scale=1 / shrunk_to).play("changeScale", motion.pulse(0.5, 1.3)), cls="bonus_coin_score"))


for suffix in ("", "Gorilla", "Classical"):
    coin_item(f"BounsGameCoinScore{suffix}")
for suffix in ("Candy", "RiVedidir"):
    coin_item(f"BounsGameCoinScore{suffix}", 0.7)
fonts.named_font("Candy_Bonus_Numberash.fnt", 38, SILVER)


def strips(machine):
    return [sprite(art.well(*STRIP, machine.palette)).at(0, y) for y in ROWS]


def shades(timelines):
    """A frame on the open row, and shades on those to come; each timeline leads on from a row."""
    frame = sprite(art.frame(STRIP[0] + 24, STRIP[1] + 24, GOLD, 28, 4, 10)).at(0, ROWS[0])
    dark = [sprite(art.box(*STRIP, INK, 18, 0.6), member=f"cover_spr_{row + 1}").at(0, ROWS[row]) for row in (1, 2, 3)]
    for row, timeline in enumerate(timelines):
        start, end = ROWS[row] - ROWS[0], ROWS[min(row + 1, 3)] - ROWS[0]
        frame.play(timeline, move=[(1.1, (0, start), "inOut"), (1.45, (0, end))])
        for above, shade_of_row in enumerate(dark[:row + 1]):
            shade_of_row.play(timeline, motion.fade_out(1.1, 0.35) if above == row else motion.shown(False))
    return [sprite(art.blank(*STRIP), member="cover_spr_1"), dark, frame]


def cover_game(machine, name, cls, title, cover, fail, pictures, foot=None, sheet=None, doors=()):
    """`pictures` are the names of a fail, the top value and a plain one."""
    for picture, file in zip((art.emoji(COIN, COIN, fail[0]), TOP_COIN, PLAIN_COIN), pictures):
        if file:
            picture.named(file)
    lid = tile_of(machine, cover, 116)
    if sheet:
        art.sheet(sheet, {f"{machine.key}_cover.png": lid})
        lid = f"{machine.key}_cover.png"
    menus = [menu([hit_box((116, 116), sprite(lid), callback="button", tag=10 * row + place).at(x, 0)
                   for place, x in enumerate(COLUMNS, 1)], member=f"ccmenu_{row}").at(0, y) for row, y in enumerate(ROWS, 1)]
    # Where the scene stands a piece of its own on the ground at the window's edge, as a cottage, a narrow window
    # shows the rows smaller, clear of it.
    fit = fit_between(STRIP[0] + 24, edge_room(machine) + 4) if scenes.grounded_edge_sides(machine.look.scene) else None
    board = group(strips(machine), menus, shades(["spriteOne", "spriteTwo", "spriteThr", "spriteFou"]), member="main_node",
                  fit=fit)
    game(machine, name, cls, title, ADVICE.format(fail[1]), board, foot or result_panel(machine, "_1"),
         group(member="node_over"), doors)


with on_machine("Egpyt") as machine:
    cover_game(machine, "smallGameOne", "small_game_one_layer", "CLIMB THE PYRAMID", "🏺‍⏳", ("🦂", "A scorpion"),
               ("close_game.png", "coinAll.png", "coinss.png"), sheet="Level2_Resource.plist")
with on_machine("Japan") as machine:
    cover_game(machine, "japanBonusGame", "japan_bonus_game_layer", "LANTERN STAIRS", "🏮", ("👺", "A goblin"),
               ("japan_bonus_game.png", "coinAll.png", "coinss.png"), sheet="Level5_Resource.plist")
with on_machine("Gorilla") as machine:
    cover_game(machine, "GorillaBonusGame", "gorilla_bonus_game_layer", "CRACK THE COCONUTS", "🥥", ("🐍‍🥥", "A snake"),
               ("gorilla_no_coin.png", "gorilla_coin_all.png", "cion_gorilla.png"))
with on_machine("Classical") as machine:
    cover_game(machine, "ClassicalBonusGame", "classical_bonus_game_layer", "FRUIT LADDER", "🍉", ("🐛", "A worm"),
               ("Classical_insect.png", "all_Classical.png", "gold_Classical.png"), total_win(machine, "total_num"))

# No machine launches the next three, so they are shipped.
cover_game(BY_KEY["RiVedidir"], "RiVedidirBonusGame", "gorilla_bonus_game_layer", "PICNIC BASKETS", "🧺", ("🐺‍👧", "The wolf"),
           ("RiVedidir_no_coin.png", "RiVedidir_coin_all.png", "RiVedidir_coin.png"))
cover_game(BY_KEY["Egpyt"], "EgyptBonusGame", "egypt_bonus_game_layer", "TOMB OF URNS", "⚱️‍⏳", ("🐍‍⚱️", "A cobra"),
           ("Egypt_no_coin.png", "Egypt_coin_all.png", "cion_Egypt.png"))
cover_game(BY_KEY["Candy"], "BonusGameCandy", "candy_bonus_game_layer", "SWEET SHOP", "🧁", ("🥦", "Broccoli"),
           ("bonus_Cupemty_Candy0.png", "bonus_Cupfull_Candy0.png", None),
           doors=[sprite(art.panel(470, 540, BY_KEY["Candy"].palette), icon("🍭", 220), visible=False).at(235 * side, -7)
                  .play("gameStart", motion.slide_out(700 * side, 0, 0.5, 0.7), visible=[(0, True), (1.2, False)])
                  for side in (-1, 1)])
art.medal(COIN, COIN, mix(SILVER, INK, 0.45), SILVER).named("Candy_coinash.png")
PLAIN_COIN.named("Candy_coin.png")
for name, color, glyph in (("bonus_Cupemty_Candy1.png", RED, "🥦"), ("bonus_Cupfull_Candy1.png", GREEN, "💰")):
    art.layered(COIN, COIN, art.medal(COIN, COIN, color), art.emoji(76, 76, glyph)).named(name)

with on_machine("Submarine") as machine:
    TOP_COIN.named("coinAll.png")
    art.emoji(COIN, COIN, "🦈").named("fish_fail.png")
    for number, (cls, glyph) in enumerate(zip(("fish_one", "fish_two", "fish_three", "fish_fou"), "🐟🐠🐡🦑"), 1):
        fish = group(icon(glyph, 108, member="spr_fish")).play("disappear", motion.bob(1.2 + 0.2 * number, 6))
        fish.play("over", motion.shake(0.7, 22), motion.pop_out(0.7, 0.25)).play("showCoin", motion.shown(False))
        catch = group(sprite(PLAIN_COIN, member="coins"), label("", 38, WHITE, 84, member="coin_num"))
        layout(f"BonusGameFish{number}", group(fish, catch.play("showCoin", motion.pop_in()), cls=cls), {"disappear": LOOP})
    game(machine, "BonusFishGame", "bonus_fish_game", "DEEP SEA CATCH", ADVICE.format("A shark"), strips(machine),
         markers([(x, y) for y in ROWS for x in COLUMNS], "fish_parent_node"),
         shades(["shadeOne", "shadeTwo", "shadeThr", "shadeFou"]), result_panel(machine, "_1"), menu(member="m_menu"),
         group(member="node_over"))
