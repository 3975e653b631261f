"""The quest's popups around the map: entry, difficulty, level rewards, the final reward and the lottery."""

from content.kit import *

from . import FIRST_QUEST, QUEST, archive
from .pictures import TRAIL, trail_view

PRESSED = "clickBtn"
DIFFICULTIES = [("EASY", "🌱", GREEN), ("NORMAL", "⛰️", BLUE), ("HARD", "🌋", RED)]


def closer(tag, member="menu_close"):
    return menu(close_button(PRESSED, tag), member=member)


def entrance(name, width):
    """The invitation shows the trail itself: a glimpse of the map's road, from the pin where it starts to the trophy
    at its end."""
    view = (480, 170)
    glimpse = group(sprite(trail_view(*view, TRAIL)), icon("📍", 64).at(-view[0] / 2 + 70, 16).play("idle", motion.bob(1.2, 8)),
                    prize("🏆", 86).at(view[0] / 2 - 70, 10), extent=view)
    body = [glimpse,
            text("Each machine's tasks win coins; finish the whole trail for lottery tickets!", 26,
                 width=width - 140),
            boxed(label("", 34, GOLD, 300, member="labTime"), palette=TRAIL, size=(340, 64)),
            menu(button("PLAY THE QUEST", PRESSED, 1), member="menu_in")]
    popup(name, cls="QuestEntrance", title="QUEST TIME!", palette=TRAIL, ribbon=ORANGE, body=body,
          close=closer(2), size=(width, 560))


def difficulty_card(index):
    caption, glyph, color = DIFFICULTIES[index]
    card = group(sprite(art.card(250, 330, TRAIL, 24)), heading(caption, 28, color, width=220).at(0, 140),
                 icon(glyph, 90).at(0, 54),
                 label("Prize:", 30, GOLD, 220, member=f"lab_price_{index}").at(0, -22),
                 sprite(art.card(200, 50, palette_for(color), 18)).at(0, -84),
                 row(icon("🎟️", 32), label("", 28, WHITE, 110, member=f"labCard_{index}"), spacing=8).at(0, -84),
                 label("TICKETS", 18, CREAM, 200, member=f"labCardWord_{index}").at(0, -124))
    # The whole card is the touch area of its difficulty.
    return group(card, group(member=f"touch_node_{index}", size=(250, 330), anchor=(0.5, 0.5)), extent=(250, 330))


def palette_for(color):
    return {GREEN: FOREST, BLUE: OCEAN, RED: EMBER}[color]


def choose():
    cards = row(*[difficulty_card(index) for index in range(3)], spacing=24)
    lottery_help = menu(button("LOTTERY RULES", PRESSED, 1, BLUE, size=(240, 56)), member="menu_help")
    popup("Orchard_QuestChooseLayer", cls="QuestChooseLayer", title="CHOOSE YOUR TRAIL", palette=TRAIL, ribbon=ORANGE,
          body=[text("Harder trails ask more of you, and pay more coins and tickets.", 24, width=700), cards,
                lottery_help], close=closer(0))


def update():
    popup("Orchard_QuestUpdateLayer", cls="QuestUpdateLayer", title="UPDATE NEEDED", palette=TRAIL, ribbon=ORANGE,
          body=[icon("🧭", 120), text("This quest needs the newest version of the game.", 26, width=520),
                buttons("menu", PRESSED, {0: "LATER", 1: "UPDATE"})])


def collect_coin():
    layout("collectcoins_light", group(sprite(art.rays(420, 420, GOLD, 16), blend="add").play("actionframe",
                                                                                                motion.turn(2.0, 40))),
           {"actionframe": Timeline(2.0, loop=True)})
    collect = menu(button("COLLECT", PRESSED, 1), member="menu_collect", visible=False)
    collect.play("ShowBtn", motion.shown(), motion.pop_in())
    # While the reward counts up, the button's place says that a tap counts it at once, so the panel's foot is
    # never left empty.
    skip = label("TAP TO SKIP", 30, CREAM, visible=False)
    skip.play("qianbigundong", motion.shown(), motion.fade_in(0.1, 0.3)).play("ShowBtn", motion.shown(False))
    pile = sprite(art.coin_pile(180, 150)).play("qianbigundong", motion.pulse(0.4, 1.08))
    body = [group(group(member="collectcoins_light"), pile, extent=(300, 220)),
            amount("coin_num", size=52, width=480, palette=TRAIL), group(skip, collect)]
    popup("Orchard_QuestCollectCoin", cls="QuestCollectCoin", title="LEVEL REWARD", palette=TRAIL, ribbon=GREEN,
          body=body, timelines={"ShowBtn": 0.3, "qianbigundong": 0.4})


def reward_coin(name, glyph, size):
    """A coin beside a level: dim ahead, glowing while it waits, ticked once collected."""
    shine = sprite(art.glow(size * 1.7, size * 1.7, GOLD), blend="add", opacity=0)
    shine.play("actionframe", motion.blink(1.0, 60, 230))
    face = group(sprite(art.coin(size, size)) if glyph is None else icon(glyph, size))
    face.play("actionframe", motion.pulse(1.0, 1.12)).play("completed", motion.pulse(0.4, 1.4), motion.fade_out(0.3, 0.3))
    # A collected coin stands spent, dimmed under a veil, and whole over its board's corner: faded, the board's
    # corner showed through it, as if it hung behind.
    face.play("completedover", opacity=[(0, 255)])
    spent = sprite(art.box(size, size, INK, size / 2, 0.5), visible=False)
    spent.play("completedover", motion.shown())
    tick = sprite(art.mark(size * 0.6, size * 0.6, "check", GREEN), visible=False).at(size * 0.3, -size * 0.25)
    tick.play("completedover", motion.shown())
    preview = group(sprite(art.card(170, 46, TRAIL, 16)),
                    text("", 22, GOLD, width=150, lines=1, member="coin_num", align="left").at(-70, 0),
                    visible=False).at(0, size * 0.75)
    preview.play("showCoin", motion.shown(), motion.pop_in(), visible=[(0, True), (3.0, False)])
    # While the reward waits, a hand above the coin points at it.
    hand = icon("👇", size * 0.9).play("actionframe", motion.bob(1.0, 12))
    pointer = group(hand, visible=False).at(0, size * 1.05)
    pointer.play("actionframe", motion.shown()).play(["completed", "completedover"], motion.shown(False))
    # The root has the coin's size, so that a tap anywhere on the coin collects it.
    body = group(shine, face, spent, tick, preview, pointer).at(size / 2, size / 2)
    layout(name, group(body, cls="QuestCompletedCoin", size=(size, size), anchor=(0.5, 0.5)),
           {"actionframe": Timeline(1.0, loop=True), "completed": 0.7, "completedover": 0.1, "showCoin": 3.0})


def final_reward(with_tickets):
    """The last level's own popup, which comes in each quest's archive. The introductory quest has no lottery, so its
    popup promises no tickets."""
    collect = menu(button("COLLECT", PRESSED, 1), member="menu_collect")
    tickets = row(icon("🎟️", 40), label("", 34, GOLD, 160, member="labLottoNum"), label("LOTTERY TICKETS", 24, CREAM),
                  spacing=10)
    popup("Orchard_QuestCompleted", cls="QuestCompletedLayer", title="QUEST COMPLETE!", palette=TRAIL, ribbon=GREEN,
          body=[prize("🏆", 150), amount("coin_num", size=52, width=500, palette=TRAIL),
                *([tickets] if with_tickets else []), collect])


def lottery():
    body = [prize("🎟️", 120),
            text("Every finished quest earns tickets for the quest lottery, drawn the day after the quest ends.", 24,
                 width=560),
            boxed(label("PRIZE POOL", 22, CREAM), amount("labCoin", size=40, width=440, palette=TRAIL),
                  palette=TRAIL, size=(500, 130)),
            row(boxed(label("YOUR TICKETS", 20, CREAM), label("", 36, GOLD, 200, member="labLottoNum"),
                      palette=TRAIL, size=(240, 100)),
                boxed(label("DRAW IN (DAYS)", 20, CREAM), label("", 36, GOLD, 200, member="labDays"),
                      palette=TRAIL, size=(240, 100)), spacing=20),
            text("No tickets yet. Finish a quest to earn your first!", 24, GOLD, width=560,
                 member="node_no_tickets", visible=False)]
    popup("Orchard_QuestLottoLayer", cls="QuestLottoLayer", title="QUEST LOTTERY", palette=TRAIL, ribbon=ORANGE,
          body=body, close=closer(0))
    rules = ["Finish a quest to earn lottery tickets: 1 on easy, 5 on normal and 20 on hard.",
             "The draw is held a day after the quest ends.",
             "The more tickets you hold, the bigger your share of the pool."]
    popup("Orchard_QuestLottoDescription", cls="QuestLottoDescription", title="LOTTERY RULES", palette=TRAIL,
          ribbon=ORANGE, body=[column([text(line, 24, width=600) for line in rules], spacing=14)], close=closer(0))
    popup("Orchard_QuestLottoRewardLayer", cls="QuestLottoRewardLayer", title="LOTTERY WIN!", palette=TRAIL,
          ribbon=GREEN, body=[prize("💰", 150), text("Your quest tickets won the draw!", 26, width=520),
                              amount("labCoin", size=52, width=500, palette=TRAIL),
                              buttons("menu_btn", "button", {1: "COLLECT"})])


def lottery_sale():
    prices = row(label("", 30, CREAM, 150, member="actual_price"), icon("➡️", 36),
                 label("", 40, GOLD, 170, member="sale_price"), spacing=12)
    body = [prize("🪙", 130), text("No luck in the draw this time. Try this special offer!", 24, width=520),
            amount("actual_num", size=48, width=480, palette=TRAIL), prices,
            menu(button("BUY NOW", PRESSED, 1), member="menu_accept")]
    with pack.folder("LottoTicktSale", "CommonRes/SlotOrchard/LottoTicktSale.zip"):
        popup("Orchard_QuestLottoSaleLayer", cls="QuestLottoSaleLayer", title="SPECIAL OFFER", palette=TRAIL,
              ribbon=ORANGE, body=body, close=closer(0), centred=True)


entrance("Orchard_QuestEntrance", 760)
entrance("Orchard_QuestEntrance_iPad", 640)
choose()
update()
collect_coin()
reward_coin("Orchard_QuestCompletedCoin", None, 78)
reward_coin("Orchard_QuestFinalReward", "🏆", 96)
lottery()
lottery_sale()
for _quest in (FIRST_QUEST, QUEST):
    with archive(_quest):
        final_reward(with_tickets=_quest != FIRST_QUEST)
