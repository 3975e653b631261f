"""The event's screens. The tags are those of `SnakeButton`."""

from content.common.sounds import name_sound
from content.kit import *

from . import archive
from .boards import COLUMNS, DICE_PER_BAR, TILE
from .pictures import die

CLOSE, ROLL, GO_SPIN, PLAY, BACK, COLLECT, DISMISS, BOARD_LIST, HELP, ENTRANCE, UPDATE = range(1, 12)
PRESSED = "buttonClicked"
# The dice bar fills, and the piece hops up a ladder or down a snake.
name_sound("snakeladder_barmax.mp3", "chime")
name_sound("snakeladder_stepladder.mp3", "whoosh")
name_sound("snakeladder_stepsnake.mp3", "fail")
WINDOW = (COLUMNS * TILE, 6 * TILE)
BOARD_CENTRE = (-126, -46)
SIDE_X = 378
HELP_PAGE = (300, 340)


def area(member, size):
    """A node that code fills from its bottom-left corner."""
    return group(member=member, size=size, anchor=(0.5, 0.5))


def dialog(name, cls, title, size, body, action=None, close=None, others=(), extras=(), **options):
    """`action` is (caption, tag) and `close` a tag; all buttons are in one menu."""
    items = [action and button(action[0], PRESSED, action[1]).at(0, 74 - size[1] / 2), *others,
             close and close_button(PRESSED, close).at(size[0] / 2 - 16, size[1] / 2 - 16)]
    popup(name, cls, title, [*body, action and gap(0, 66)], palette=FOREST, size=size, spacing=16,
          extras=[menu(items, member="pmenu"), extras], **options)


def coin_prize(name, cls, title, glyph):
    flight = group([sprite(art.coin(60, 60)).play("jin_bi_DH", motion.slide_out(-420 + 30 * index, 460, index * 0.05, 0.5),
                                                  motion.fade_out(0.4 + index * 0.05, 0.1)) for index in range(8)],
                   member="coinanimationnode", visible=False).at(0, -60)
    dialog(name, cls, title, (660, 480), [prize(glyph), amount("coinnumlabel", width=520, palette=FOREST)], ("COLLECT", COLLECT),
           extras=[flight])


def board_screen():
    rim = sprite(art.frame(WINDOW[0] + 16, WINDOW[1] + 16, GOLD, 16, 9)).play("paomadeng", motion.blink(0.5, 170))
    board = group(area("tiledmapnode", WINDOW), rim, group(member="boxpos").at(SIDE_X - BOARD_CENTRE[0], 226)).at(*BOARD_CENTRE)
    screen("SnakeLadderLayer", board, cls="SnakeLadderLayer", palette=LAGOON, timelines={"paomadeng": Timeline(loop=True)})
    layout("SnakeLadder_jiesuanjinbiguang", prize("🏆", 88), {"idle": Timeline(loop=True)}, "idle")

    reward = amount("clearancerewardlabel", size=36, width=480, palette=FOREST).play("fangda", motion.pulse(0.5))
    ways_out = menu(round_button("left", PRESSED, BACK, name="back").at(-466, 0), close_button(PRESSED, CLOSE).at(466, 0), member="pmenu")
    layout("SnakeLadderLayerUpNode", group(group(row(label("REACH THE TOP FOR", 28), reward), ways_out).at(0, -46), cls="SnakeLadderLayerUpNode"))

    layout("xiaorendonghua", group(
        sprite(art.glow(170, 170), opacity=0, blend="add").play("guang", motion.flash(0.45)),
        group(sprite(art.medal(78, 78, BLUE), icon("🐸", 54), tag=1), tag=1).play("jump", motion.bob(0.26, 30))))


def rolls_layer():
    cube = sprite(die(120, 120, 5), member="dice").play("daiji", motion.bob())
    cube.play("shaiziDH", motion.turn(0.8, 720), picture=[(step / 10, die(120, 120, step * 4 % 6 + 1 + step // 3 % 2)) for step in range(8)])
    for points in range(1, 7):
        cube.play(f"{points}dian", motion.pulse(0.6, 1.25), picture=[(0, die(120, 120, points))])
    forced = [round_button(str(points), PRESSED, 20 + points, size=36, visible=False).at(points * 38 - 133, -196) for points in range(1, 7)]
    panel = group(sprite(art.panel(236, 340, FOREST)), cube.at(0, 66), label("", 26, width=200, member="leftrollnum").at(0, -34),
                  menu(button("ROLL", PRESSED, ROLL, size=(190, 76)).at(0, -108), forced, member="pmenu"))
    layout("RollLayer", layer(panel.pin("centre", SIDE_X, -110), cls="SnakeLadderRollsLayer"), {"daiji": Timeline(loop=True)})


def board_list():
    def face(member, number, palette, glyph, *lines):
        title = row(label("BOARD", 30), label("", 30, width=30, member=number), spacing=8)
        return group(sprite(art.card(250, 330, palette)), title.at(0, 126), icon(glyph, 110).at(0, 44),
                     [line.at(0, y) for line, y in zip(lines, (-34, -66, -116))], member=member)

    faces = group(
        face("lockednode", "lockedlevelnum", palette(220, saturation=0.3), "🔒", label("", 24, SILVER, member="lockedlevelcoin")),
        face("unlockednode", "unlockedlevelnum", OCEAN, "🐍‍🎲", label("", 24, GOLD, member="levelcoin"),
             label("", 20, CREAM, width=220, member="leftrollsnum"), menu(button("PLAY", PRESSED, PLAY, size=(190, 58)), member="pmenu")),
        face("clearancenode", "clearancelevelnum", SUNSET, "🏆", label("CLEARED", 32, GOLD)),
    ).play("dongyixia", motion.shake(1.0, 4))
    layout("SnakeLadderLevelListLevelNode", group(sprite(art.blank(250, 330), member="bgsprite"), faces, cls="SnakeLadderLevelListLevelNode"))

    size = (930, 630)
    dialog("SnakeLadderLevelListLayer", "SnakeLadderLevelListLayer", "SNAKES & LADDERS", size, [
        row(label("CLEAR THEM ALL FOR", 26), amount("levelcoinsum", size=34, width=460, palette=FOREST)),
        area("scrollnode", (846, 360)),
        row(icon("⏰", 34), text("", 26, width=160, lines=1, member="timecountdown", align="left"), spacing=10),
    ], close=CLOSE, others=[round_button("?", PRESSED, HELP, name="help").at(16 - size[0] / 2, size[1] / 2 - 16)])


def help_pages():
    pages = [("🎰", "SPIN ANY MACHINE\nTO FILL THE BAR\nAND EARN DICE"), ("🎲", "CLIMB LADDERS,\nDODGE SNAKES\nAND OPEN GIFTS"),
             ("🏆", "REACH THE TOP\nTO WIN THE\nBOARD'S COINS")]
    for number, (glyph, words) in enumerate(pages, 1):
        art.layered(*HELP_PAGE, art.card(HELP_PAGE[0] - 20, HELP_PAGE[1], OCEAN), (art.emoji(140, 140, glyph), 0, 70),
                    (art.words(250, 108, words, WHITE, 26), 0, -80)).named(f"image/snakeladder_help{number}.png")
    dialog("SnakeLadder_HELP", "SnakeLadderExplainLayer", "HOW TO PLAY", (960, 470), [area("scrollnode", (3 * HELP_PAGE[0], HELP_PAGE[1]))],
           close=CLOSE)


def dice_bar():
    gains = group(label(f"+{DICE_PER_BAR}", 34, GOLD, member="addnum"), label("MAX", 26, GOLD, member="addmaxnum", visible=False), opacity=0)
    layout("SnakeLadder_jindutiao", group(
        group(sprite(art.well(26, 150, FOREST, 13)), sprite(art.box(18, 142, GOLD, 9), member="progressbarspr")),
        menu(hit_box((60, 220), sprite(die(50, 50, 5)).at(0, 84).play("jiashaizi", motion.shake(0.8, 25)), callback=PRESSED, tag=PLAY)
             .at(0, 16), member="pmenu").set(z=1),
        badge("rollnum", "0", 32, z=2).at(0, -84),
        gains.at(0, 146).play("jiashaizi", motion.flash(1.2), motion.slide_out(0, 30, 0, 1.2)),
        cls="SnakeLadderDiceExperienceNode"))


def emblem(size):
    return art.layered(size * 1.7, size, (art.emoji(size, size, "🐍‍🎲"), -size * 0.35, 0), (die(size * 0.6, size * 0.6, 5), size * 0.5, -size * 0.15))


with archive():
    board_screen()
    rolls_layer()
    board_list()
    help_pages()
    dice_bar()

    layout("ru_kou_1", group(
        menu(hit_box((92, 84), sprite(art.button(92, 84, GREEN, 20)), sprite(emblem(48)).at(0, 14), callback=PRESSED, tag=ENTRANCE),
             member="pmenu"),
        # Its time left reads at 14 pixels where a 4:3 window draws the bar at some 0.75 of its size.
        text("", 19, WHITE, 84, 1, member="timecountdown", outline=2).at(0, -22), cls="SnakeLadderEnterLevelListNode"))

    dialog("SnakeLadder_huodong", "SnakeLadderActivityLayer", "SNAKES & LADDERS", (720, 500), [
        prize(emblem(150)), text("Your spins earn dice. Cross the boards for gifts and big coin prizes!", width=580)], ("PLAY", PLAY), CLOSE)
    dialog("SnakeLadder_UpdateLayer", "SnakeLadderUpdateLayer", "SNAKES & LADDERS", (720, 480), [
        sprite(emblem(140)), text("This event needs a newer version of the game.", width=580)], ("UPDATE", UPDATE), DISMISS)
    dialog("NoRollLayer", "SnakeLadderNoRollsLayer", "NO ROLLS LEFT", (620, 450), [
        icon("🎰", 130), text("Spin any machine to earn more dice.", width=520)], ("GO SPIN", GO_SPIN), CLOSE)
    dialog("SnakeLadder_jiesuan1", "SnakeLadderGoToPlayLayer", "TIME TO ROLL!", (640, 480), [
        prize(die(130, 130, 6)), text("Your dice are nearly at their limit. Use some on the board!", width=520)], ("LET'S ROLL", BOARD_LIST), CLOSE)

    coin_prize("SnakeLadder_jiesuan2", "SnakeLadderClearanceLayer", "BOARD CLEARED!", "🏆")
    coin_prize("SnakeLadder_jiesuan3", "SnakeLadderChestCoinRewardLayer", "YOU WON COINS!", "💰")
    dialog("SnakeLadder_jiesuan4", "SnakeLadderChestRollRewardLayer", "EXTRA ROLLS!", (600, 420), [
        row(prize(die(130, 130, 3)), label("", 96, GOLD, width=160, member="rollnumlabel"), spacing=30)], ("COLLECT", COLLECT))
    dialog("SnakeLadder_jiesuan5", "SnakeLadderChestIncreaseRewardLayer", "BIGGER PRIZE!", (660, 510), [
        prize("🏆", 130), text("Clearing this board now pays", width=520), amount("increasenumlabel", width=520, palette=FOREST)],
        ("GREAT", COLLECT))
