"""The offers that ship with the game."""

import math

from content.kit import *

from .goods import coin_goods, gem_goods, package_cards, pig_cracks, piggy_bank, sticker, vip_line


def beside_close(callback, tag, corner, *others, member):
    """One menu that has the close button on the window's corner, and others."""
    return menu(others, close_button(callback, tag).at(corner[0] / 2 - 16, corner[1] / 2 - 16), member=member)


def variant(member, buy_member, extras):
    return group(package_cards(list(extras), lambda tier: f"+{extras[tier]}% MORE", "button", buy_member, named_notes=True),
                 member=member)


popup("Orchard_CoinSaleLayer", cls="CoinSaleLayer", title="OUT OF COINS?", close=menu(close_button("button", 0), member="menu_close"), body=[
    group(variant("less_than_20", "menu_buy1", {0: 50, 2: 100}), variant("more_than_20", "menu_buy2", {3: 50, 4: 100})),
    buttons("menu_lower", "button", {1: ("LOWER MY BET", BLUE)}),
])

popup("NeedMoreCoinsStoreLayer", cls="need_more_coins_store_layer", title="NEED MORE COINS?", body=[
    group(package_cards([1, 2, 4], lambda tier: f"+{100 if tier == 4 else 50}% MORE", "button", "buy", named_notes=True)),
    buttons("close", "button", {1: ("NO, THANKS", BLUE)}),
])

size = (700, 500)
popup("FirstPurchase", cls="FirstPurchase", title="STARTER PACK", palette=OCEAN, size=size, body=[
    text("A welcome bundle for your very first purchase.", width=600),
    row(column(sprite(coin_goods(3, 150)), label("10,000,000", 44, GOLD)), label("+", 70),
        column(sprite(gem_goods(2, 136)), label("10 GEMS", 44)), spacing=36),
    gap(0, 72),
], extras=[beside_close("promotion_close", None, size, button("$0.99", "promotion_buy", size=(260, 76)).at(0, -178), member="promotion")])

size = (640, 500)
popup("Orchard_SaleFirstPurchase", cls="SaleFirstPurchase", title="FIRST PURCHASE", size=size, body=[
    prize(coin_goods(4, 160)), label("200% MORE COINS", 48, GOLD), text("on the first package that you buy", width=520), gap(0, 66),
], spacing=14, extras=[beside_close("button", 2, size, button("GO TO STORE", "button", 1).at(0, -184), member="menu_btn")])

size = (660, 560)
popup("Orchard_SaleSpecialOffer", cls="SaleSpecialOffer", title="SPECIAL OFFER", palette=EMBER, ribbon=PURPLE, size=size, spacing=14, body=[
    prize(coin_goods(3, 150)), amount("total_coins", width=500, palette=EMBER), vip_line("vip_point"),
    row(icon("⏰", 40), label("", 32, width=150, member="left_time"), spacing=10), gap(0, 66),
], extras=[sticker(label("+30%", 36)).at(200, 130), beside_close(
    "button", 2, size, button(label("", 34, width=180, member="cost_num"), "button", 1).at(0, -214), member="menu_btn")])

size = (680, 540)
popup("RemoveADSBuy", cls="RemoveADSBuy", title="REMOVE ADS", palette=OCEAN, size=size, spacing=16, body=[
    row(icon("🚫", 120), label("+", 60), column(sprite(coin_goods(2, 100)), label("", 28, GOLD, width=200, member="labCoinNum"), spacing=4)),
    row(label("No more ads, for just", 28, CREAM), label("", 30, GOLD, width=100, member="lab_cost1"), spacing=10),
    amount("lab_getcoin", width=480, palette=OCEAN), gap(0, 72),
], extras=[beside_close("button", 1, size, button(label("", 34, width=180, member="lab_cost2"), "button", 2).at(0, -198), member="menu_btn")])

size = (720, 600)
# The break, once the purchase has gone through: the pig rocks under the blow as cracks run through its glaze, bursts
# in a flash, and its coins fly up and out and rain down over the panel onto the heap that it leaves.
BREAK = 0.62  # When the pig bursts.
pig = sprite(piggy_bank(200, 200), member="spr_main").play("idle", motion.bob(2.0))
pig.play("act_1", motion.shake(BREAK - 0.04, 14),
         scale=[(BREAK - 0.12, 1, "out"), (BREAK, 1.1, "in"), (BREAK + 0.14, 0.6)], opacity=[(BREAK + 0.04, 255), (BREAK + 0.14, 0)])
cracks = sprite(pig_cracks(200, 200), visible=False)
cracks.play("act_1", visible=[(0, False), (0.18, True)],
            opacity=[(0.18, 0), (0.42, 255), (BREAK + 0.04, 255), (BREAK + 0.14, 0)], rotation=motion.shake(BREAK - 0.04, 14)["rotation"])
flash = sprite(art.glow(320, 320, WHITE), visible=False, blend="add")
flash.play("act_1", visible=[(0, False), (BREAK, True)], scale=[(BREAK, 0.4, "out"), (BREAK + 0.3, 1.3)],
           opacity=[(BREAK, 255), (BREAK + 0.5, 0)])
burst = []
for k in range(12):
    angle = math.radians(-75 + 150 * k / 11)
    reach = 170 + 60 * (k % 3)
    dx, dy = reach * math.sin(angle), reach * math.cos(angle) * 0.8 + 40
    coin = sprite(art.coin(56, 56), visible=False).play(
        "act_1", visible=[(0, False), (BREAK, True)],
        move=[(BREAK, (0, 0), "out"), (BREAK + 0.32, (dx, dy), "in"), (1.5, (dx * 1.3, dy - 300))],
        rotation=[(BREAK, 0), (1.5, 540 if k % 2 else -540)], opacity=[(1.25, 255), (1.5, 0)])
    burst.append(coin)
spill = sprite(art.coin_pile(260, 200, 5), visible=False).play("act_1", motion.pop_in(BREAK + 0.28),
                                                              visible=[(0, False), (BREAK + 0.28, True)])
popup("Orchard_PiggyBank", cls="piggybank_layer", title="PIGGY BANK", palette=BERRY, ribbon=PURPLE, size=size, spacing=14,
      closing="act_hide", timelines={"act_1": 1.6}, body=[
    group(sprite(art.glow(340, 300, lighter(PINK))), spill, pig, cracks, flash, *burst, extent=(200, 200)),
    text("Every bet adds coins to the bank. Break it open to take them all!", 25, width=560),
    amount("label_coinnum", width=500, palette=BERRY), vip_line("label_vippoints"), gap(0, 68),
], extras=[
    sticker(label("WORTH", 22), label("", 38, GOLD, width=90, member="label_usdnum"), member="spr_usdnum", color=GREEN).at(220, 130),
    sticker(label("FULL!", 36), member="spr_pigfull").set(rotation=-12).at(-220, 130),
    beside_close("button", 2, size, button(row(label("BREAK", 32), label("", 32, width=120, member="lab_break_expend"), spacing=8),
                                           "button", 1, size=(320, 72)).at(0, -236), member="menu_btn"),
])
