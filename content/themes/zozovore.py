"""Coin Tree Fortune (ZozoVore): the coin tree between its jackpots, the coins that fly to it and fall from it, and
the tree's jackpot game with its result."""

from content.catalogue import BY_KEY
from content.freespins.themed import banners
from content.jackpots.link import PILL_WIDTH, TITLE_HEIGHT, TITLED_POOL, TITLED_WIDTH, side_pool
from content.jackpots.parts import TIERS, amount_plate, celebration
from content.kit import *
from content.machine.screen import frame_size, machine_screen, title_plate
from content.machine.wins.pay_figures import game_numbers, most_drawn, words
from content.machine.wins.pay_tables import pay_table
from content.reels.effects import reel_frame
from content.reels.symbols import Looks

MACHINE = BY_KEY["ZozoVore"]
TREE_SIZE, COIN_SIZE, ITEM_SIZE = 96, 18, 140
# The labels under "topNode" that the screen fills, by tier.
JACKPOT_TAGS = {"MINI": 102, "MINOR": 103, "MAJOR": 105, "GRAND": 104}
# Where the sixteen coins sit on the bare tree's pads of leaves, in its points from its middle, from the first to show
# to the last: a pad at a time round the tree, then the four that hang under the low pads.
COIN_SPOTS = [(-26, 2), (19, 10), (-6, 25), (-15, 3), (29, 11), (5, 26), (-37, 4), (8, 12), (-18, 27), (40, 12), (-6, 5),
              (15, 27), (-32, -6), (34, 2), (-12, -5), (14, 1)]
BARE, HUNG = "🌳‍🏯", "🌳‍🪙"  # The tree at the title, which the wilds' coins fill; and as its jackpot shows it, full.

looks = Looks(MACHINE)


def tree_picture(size, glyph=BARE):
    return art.layered(size, size, art.glow(size, size), art.emoji(size * 0.96, size * 0.96, glyph))


def screen_with_tree():
    """The title between the pools, stacked two a side as the family's titled pools stand, and the tree between the
    left pools and the title in place of a mascot; the screen finds the pools' labels by tag under "topNode"."""
    width, height = TITLED_POOL
    # The header stands in front of what is over the reels, so the tree has its own room beside the title, where
    # behind the title's end it showed half of itself; the pools stand as much further out as it takes.
    inside = TITLED_WIDTH + TREE_SIZE - 2 * (width + 8)
    title = title_plate(MACHINE, height=TITLE_HEIGHT, crest=False, mascot=False, widest=inside - TREE_SIZE - 8)
    x, y = inside / 2 + 8 + width / 2, height / 2 + 2
    pools = []
    for tier, (px, py) in (("GRAND", (-x, y)), ("MAJOR", (-x, -y)), ("MINOR", (x, y)), ("MINI", (x, -y))):
        plate, number = side_pool(tier, JACKPOT_TAGS[tier], width, height)
        pools += [plate.at(px, py), number.at(px + PILL_WIDTH / 2 + 2, py)]
    left = -inside / 2
    top = group(title.at(left + TREE_SIZE + 8 + title.room[0] / 2, 0), *pools, member="topNode")
    tree_point = group(member="node_tree").at(left + TREE_SIZE / 2, frame_size(MACHINE)[1] / 2 + 30)
    machine_screen(MACHINE, header=top, over_reels=[tree_point])


def tree():
    crown = sprite(tree_picture(TREE_SIZE))
    crown.play("actionframe2", motion.pulse(0.5, 1.08)).play("actionframe1", motion.shake(1.2, 10), motion.pulse(1.2, 1.25, beats=3))
    beams = sprite(art.rays(320, 320, GOLD, 12), blend="add", visible=False, scale=0.8)
    beams.play("actionframe1", motion.shown(), motion.turn(4.0, 160), motion.fade_out(3.6, 0.4))
    slots = [group(member=f"treeCoin{number}").at(x, y) for number, (x, y) in enumerate(COIN_SPOTS, 1)]
    # It stands on the frame, at the title's left end.
    layout("Socre_ZozoVore_Tree", layer(group(beams, crown, *slots).at(0, 2), cls="zozoVoreTreeLayer", size=(0, 0)),
           {"actionframe1": 4.0, "actionframe2": 0.5, "idleframe": 0})
    glint = sprite(art.coin(COIN_SIZE, COIN_SIZE))
    glint.play("actionframe", motion.pulse(1.2, 1.12)).play("actionframe1", motion.blink(1.4, 150))
    layout("Socre_ZozoVore_Coin", group(glint), {"actionframe": Timeline(1.2, loop=True), "actionframe1": Timeline(1.4, loop=True)})


def coins():
    layout("Socre_ZozoVore_Coinfly", group(particles(effects.trail("ZozoVore_coin_trail.plist", GOLD)), sprite(art.coin(64, 64))))
    layout("Socre_ZozoVore_Coinfall", group(particles(effects.sparkles("ZozoVore_coin_sparkles.plist", GOLD, area=(60, 60))),
                                            sprite(art.coin(72, 72))))
    art.coin(60, 60).named("ZozoVore_FsOver0.png")


def jackpot_game():
    for tier, color in TIERS.items():
        art.layered(ITEM_SIZE, ITEM_SIZE, art.medal(ITEM_SIZE, ITEM_SIZE, color, GOLD),
                    art.words(ITEM_SIZE * 0.74, ITEM_SIZE * 0.26, tier, WHITE)).named(f"ZozoVore_bonus_item{tier.lower()}.png")
    cover = sprite(art.coin(ITEM_SIZE, ITEM_SIZE), member="touch_sprite")
    cover.play("idleframe", motion.shake(0.6)).play("actionframe1", motion.flip_away()).play("actionframe4", motion.flip_away())
    face = sprite("ZozoVore_bonus_itemmini.png", member="spr_jackpot", visible=False)
    face.play("actionframe1", motion.flip_up()).play("actionframe4", motion.flip_up())
    face.play("actionframe3", motion.pulse(0.6, 1.18, beats=3)).play("actionframe5", motion.fade_out(0.4, 130))
    face.play("actionframe4", motion.fade_out(0.6, 150))
    halo = sprite(art.glow(260, 260), blend="add", visible=False)
    halo.play("actionframe3", motion.shown(), motion.pulse(0.6, 1.14, beats=3)).play("actionframe8", motion.shown(), motion.pulse(0.5, 1.2))
    whole = group(halo, cover, face)
    whole.play("actionframe7", motion.pulse(0.4, 0.9))
    layout("ZozoVore_BonusItem", layer(whole, cls="bonus_reward", size=(0, 0)),
           {"idleframe": 0.6, "actionframe1": 0.5, "actionframe2": 0.3, "actionframe3": 1.8, "actionframe4": 0.6,
            "actionframe5": 0.4, "actionframe7": 0.4, "actionframe8": 0.5})

    # The coins take touches from 5.3 s on, as the introduction leaves.
    intro = group(shade(170), column(prize(tree_picture(3 * TREE_SIZE, HUNG), timelines="start"), heading("TREE JACKPOT", 64)))
    intro.play("start", motion.fade_out(4.8, 0.4), visible=[(0, True), (5.3, False)])
    holders = group(group(), tile([group(extent=(190, 160)) for _ in range(12)], 4, (190, 160)), member="touch_node")
    board = group(sprite(art.panel(840, 560, MACHINE.palette)), holders.at(0, -10),
                  label("PICK COINS: THREE ALIKE WIN THAT JACKPOT", 32, GOLD, 800).at(0, 300), member="bonus_game_node")
    screen("ZozoVore_BonusGame", group(member="zozoVoreBg"), board.at(0, -20), intro, group(member="node_over").pin("bottom-left"),
           cls="BonusGameStartLayer", palette=MACHINE.palette, scenery=machine_scenery(MACHINE), autoplay="start")

    # The result: a tier's opening and closing each; the closing must end, since the game ends with it.
    starts = [f"jackpot{digit}_Start" for digit in range(1, len(TIERS) + 1)]
    overs = [f"jackpot{digit}_over" for digit in range(1, len(TIERS) + 1)]
    # The won tier's coin, as the picks showed it: each tier's opening shows its own and hides the others, so
    # the one that plays on load leaves nothing behind.
    medals = []
    for tier, start in zip(TIERS, starts):
        medal = sprite(f"ZozoVore_bonus_item{tier.lower()}.png", extent=(ITEM_SIZE, ITEM_SIZE), scale=1.3, visible=False)
        medals.append(medal.play(start, motion.shown()).play([other for other in starts if other != start], motion.shown(False)))
    content = [group(*medals).at(0, 236),
               sprite(art.words(700, 110, "JACKPOT!", GOLD), member="title").at(0, 100),
               amount_plate(label("0", 84, GOLD, 640, member="labWinCoin"), palette=MACHINE.palette).at(0, -60),
               menu(button("COLLECT", callback="button_star", color=GREEN, size=(300, 78)), member="button_star").at(0, -200)]
    overlay("Socre_ZozoVore_JackpotWon", content, "JackpotWonLayer", dim=200, opening=starts, closing=overs,
            behind=[celebration(starts), group(member="coinNode")],
            timelines={**{name: 0.5 for name in starts}, **{name: 0.4 for name in overs}})


screen_with_tree()
with MACHINE.folder():
    tree()
    coins()
    jackpot_game()
_FROM = game_numbers("themes/zozovore/ZozoVoreRules.h", "kCoinsForJackpot")[0]
pay_table(MACHINE, [
    (art.coin(300, 300), f"Every wild in the base game is a coin that flies to the tree. From {words(_FROM)} coins on, "
                         "the tree may start its jackpot game, and its coins then start again from none."),
    ("💰", "In the tree's jackpot game you pick coins until three alike win the mini, minor, major or grand."),
    (tree_picture(300, HUNG), f"In free spins the tree drops up to {most_drawn(MACHINE, 'random_change_symbol_prob')} coins onto the "
                                     "reels, and the cells they land on turn wild.")])
banners(MACHINE, ("{}_FreeSpinStart", "{}_FreeSpinMore"), (True, False))
with MACHINE.folder():
    reel_frame(f"{MACHINE.key}_Reel_Run")
