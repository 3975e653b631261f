"""The results of free spins and bonus games, and the offer to repeat a round."""

from content.freespins.looks import face_place, look_place
from content.kit import *

WIDE_BUTTON = (340, 78)
CLOSE_BUTTON = (250, 62)
BUTTON_GAP = 10
GROW_NUM = {0.4: "Grow_Num"}
# Where the round's result stands, from the middle of a screen of the design's height: over the bottom bar's top and
# under the top bar's foot, as the bars stand at the design's width (on a narrower window they are smaller).
BETWEEN_BARS = (-274, 316)
RIBBON_RISE = 37  # What a window's ribbon rises over its panel.
# Dark smoked glass for what lies on the panels' faces, which take each machine's own colour: it goes with any.
SMOKE = Palette((18, 19, 24), (56, 58, 66), (136, 140, 152), GOLD)


def win_well(member, width=640, scale=0.86, **keys):
    """A recess for a win label that the code makes."""
    height = round(126 * scale)
    return group(sprite(art.well(width, height, SMOKE, height / 2)), group(member=member, scale=scale), **keys)


def respin_button(callback, tag=None):
    captions = group(label("RESPIN", 36, member="respin"),
                     label("RESPIN (00:59:59)", 32, width=WIDE_BUTTON[0] - 44, member="respinTime", visible=False))
    return button(captions, callback, tag, BLUE, WIDE_BUTTON)


def bonus_result():
    """Bonus games close when its opening ends, and the collect meter's payout goes on after five seconds."""
    wheels = badge("lab_wheelnum", size=44).set(member="spr_multi").at(WIDE_BUTTON[0] / 2 - 34, 34)
    choices = menu(spread([button("MULTIPLY", "buttonenhance", color=BLUE, size=(300, 78), children=[wheels]),
                           button("COLLECT", "buttonclose", size=(300, 78))]), member="menu")
    content = face_place(window("BONUS WIN", ribbon=PURPLE, body=[
        look_place(prize(art.coin_pile(230, 150), timelines=()), 0.86), win_well("lab_node"),
        group(choices, member="menuNode")]))
    overlay("Orchard_BonusGameOver", content.at(0, -12), cls="BonusGameOver", closing="disappear",
            behind=[group(member="coin_particle").at(0, 420)], timelines={"start": Timeline(4.9, calls=GROW_NUM)})


def round_result():
    """The win stands in its own window; while the round may be played again the window is longer, the offer to
    repeat it standing in its foot under COLLECT. The longer panel goes whole when a video has doubled the win or the
    machine offers no repeat, leaving the window as full as before."""
    collect = button("COLLECT", "button", 2, size=WIDE_BUTTON, member="item_collect")
    video = button(row(icon("🎬", 46), label("DOUBLE IT", 36), spacing=10), "button", 1, ORANGE, WIDE_BUTTON,
                   member="item_claim", visible=False)
    # While a video is on offer it takes the collect's place, and the close, which pays the win as the collect
    # does, stands under it as a smaller COLLECT: no cross that a player could take for throwing the win away.
    close = button("COLLECT", "button", 3, size=CLOSE_BUTTON, member="item_close", visible=False)
    rise = (CLOSE_BUTTON[1] + BUTTON_GAP) / 2
    # The collect, which shows only when neither of the two does, stands in the middle of their places; over RESPIN
    # the code moves it midway between the win and RESPIN, so that the room of the two leaves no gap under it.
    buttons = menu(collect, video.at(0, rise), close.at(0, -WIDE_BUTTON[1] / 2 - BUTTON_GAP / 2), member="menu")
    content = face_place(window("FREE SPINS WIN", spacing=12, body=[
        look_place(prize(art.coin_pile(230, 150)), 0.86), amount("lab_coin", size=72, width=620, palette=SMOKE),
        group(buttons, member="menuNode", extent=(WIDE_BUTTON[0], WIDE_BUTTON[1] + BUTTON_GAP + CLOSE_BUTTON[1]))]))
    panel = content.find("panel").extent
    # The offer lengthens the window by its own room: one panel and one face from the ribbon to the offer's foot,
    # laid over the window's own, so that one rim runs round the whole and none crosses it over the seam.
    drop = 148
    longer = (panel[0], panel[1] + drop)
    face = group(member="respin_face", size=longer, anchor=(0.5, 0.5))
    offer = column(menu(respin_button("rebutton"), member="remenu"),
                   text("Play the round again and keep the better win.", 22), spacing=8)
    repeat = group(group(sprite(art.panel(*longer), name="longer_panel"), face).at(0, -drop / 2),
                   offer.at(0, -panel[1] / 2 - drop / 2 + 8), member="remenuNode", extent=longer)
    # Over the window's face, under what stands on it.
    content.children.insert(content.children.index(content.find("panel")) + 2, repeat)
    # Both stand between the machine's bars, fitted from the ribbon's top to the longer panel's foot, so that the
    # panel leaves the bottom bar's WIN box, which counts the same win, in sight.
    reach = (panel[1] / 2 + RIBBON_RISE, -panel[1] / 2 - drop)
    scale = (BETWEEN_BARS[1] - BETWEEN_BARS[0]) / (reach[0] - reach[1])
    whole = group(content, extent=(panel[0] + 32, panel[1] + 76 + drop), scale=scale)
    overlay("Orchard_RewardFreespinOver", whole.at(0, BETWEEN_BARS[1] - reach[0] * scale), cls="RewardFreespinOver",
            opening=["start1", "start2"], timelines={"start2": Timeline(next="idle")})


def repeat_result():
    """It shows one win, until a "respin_" timeline brings up the two of a repeated round."""
    comparing = ["respin_idle", "respin_one", "respin_two"]

    def side(caption, member, wins, loses):
        glow = sprite(art.frame(412, 196, GOLD, 22, 6, 12), visible=False)
        glow.play(wins, motion.shown(), motion.blink(1.2, beats=3))
        card = boxed(label(caption, 32), win_well(member, 350, 0.5), style=art.panel, palette=SMOKE, size=(390, 174)).add(glow)
        return card.play(wins, motion.pulse(1.2, 1.06, 2)).play(loses, opacity=[(0, 255), (0.4, 110)])

    both = row(side("FIRST ROUND", "re_lab_node_one", "respin_one", "respin_two"),
               side("RESPIN", "re_lab_node_two", "respin_two", "respin_one"), spacing=30, visible=False)
    note = label("THE BETTER WIN IS YOURS", 28, visible=False)
    one = win_well("lab_node")
    for node in (both, note):
        node.play(comparing, motion.shown())
    one.play(comparing, motion.shown(False))
    offer = menu(spread([respin_button("button", 3), button("COLLECT", "button", 1, size=WIDE_BUTTON)]), member="menu")
    collect = menu(button("COLLECT", "rebutton", 1, size=WIDE_BUTTON), member="remenu")
    content = face_place(window("FREE SPINS WIN", spacing=16, body=[
        look_place(prize(art.coin_pile(200, 130), timelines=()), 0.76), group(both, one), note,
        group(group(offer, member="menuNode"), group(collect, member="remenuNode"))]))
    # The closing timeline would bring the single win back, so the content goes at once and only the shade fades.
    content.play("disappear", motion.shown(False))
    overlay("Orchard_FreespinOver", content.at(0, -12), cls="FreespinOver", opening=["start", "respin_idle"],
            closing="disappear", behind=[group(member="coin_particle").at(0, 420)],
            timelines={"start": Timeline(calls=GROW_NUM), "respin_idle": Timeline(calls=GROW_NUM)})


def respin_offer():
    """Opened from a result's RESPIN, it stands in the face and rim of the machine that the result does, so its
    cards lie in smoked glass as the result's wells do; from a sale button it keeps the stock panel."""
    hour = boxed(icon("🔁", 96), label("1 HOUR OF RESPINS", 30, GOLD),
                 text("Replay any free-spin round and keep the better win.", 22, width=300), style=art.well, palette=SMOKE,
                 size=(360, 270))
    coins = boxed(sprite(art.coin_pile(170, 110)), label("0", 44, GOLD, 310, member="buyCoinNum"),
                  row(text("coins, all for", 22), label("$0.00", 26, width=96, member="labGodConsume"), spacing=6),
                  style=art.well, palette=SMOKE, size=(360, 270))
    buy = button(label("$0.00", 40, width=200, member="consume"), "button", 2, size=(300, 84)).at(0, -186)
    content = face_place(window("RESPIN OFFER", size=(900, 540), spacing=16,
                                body=[row(hour, label("+", 64, GOLD), coins, spacing=14),
                                      row(icon("⏰", 34), label("ENDS IN", 26), label("15:00", 28, GOLD, 90, member="time"),
                                          spacing=10), gap(84)],
                                extras=[menu(buy, close_button("button", 1).at(434, 254), member="menu_btn")]))
    overlay("Orchard_RespinBuy", content.at(0, -12), cls="respin_buy_layer")


def respin_summary():
    sides = [boxed(label(caption, 30), amount(member, size=40, width=340))
             for caption, member in (("FIRST ROUND", "winCoinFirst"), ("RESPIN", "winCoinSecond"))]
    go_on = button(label("CONTINUE", 34, member="continue"), "button", 1)
    popup("Orchard_Respin", cls="reSpin_layer", title="THE BETTER WIN IS YOURS",
          body=[row(sides), menu(go_on, member="menu_btn")])


with pack.folder("Common"):
    bonus_result()
    round_result()
    repeat_result()
    respin_offer()
    respin_summary()
    # Code sets the guide a little below the middle of the button it points at, or right of it. The finger hangs from
    # there, its tip at that point and rising to touch the button's lower edge, so the hand stays off the caption;
    # the hand stands a little to that point's left, towards the button, so that one set right of a button at a
    # narrow window's edge stays inside the window, where the bonus wheel's ran past it.
    hand = 84
    layout("Orchard_UserGuide", group(icon("👆", hand).at(-hand * 0.3, -hand / 2).play("point", motion.bob(0.9, 14))),
           {"point": Timeline(loop=True)}, "point")
