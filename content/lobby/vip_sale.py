"""The VIP room's sale: coins, VIP points, a multiplier wheel and two hours of offers for $9.99."""

from content.kit import *
from content.store.goods import coin_goods, sticker

SIZE = (760, 600)
COINS = 60_000_000


def amount_picture(coins):
    return art.words(420, 64, f"{coins:,}", GOLD)


def discount_picture(percent):
    return art.layered(150, 150, art.star(150, 150, RED, 16, 0.84), (art.words(110, 44, f"+{percent}%", WHITE), 0, 8),
                       (art.words(90, 26, "MORE", CREAM), 0, -30))


amount_picture(COINS * 13 // 10).named("vipsale_coins_0.png")
amount_picture(COINS * 33 // 10).named("vipsale_coins_1.png")
discount_picture(30).named("vipsales_discount_0.png")
discount_picture(230).named("vipsales_discount_1.png")


def goods(glyph, caption, *more):
    return boxed(icon(glyph, 64), label(caption, 22, CREAM, width=130), *more, size=(150, 150), spacing=6, padding=10)


wheel_info = round_button("info", "button", 4, BLUE, 40)
extras = goods("🎡‍🪙", "MULTIPLIER\nWHEEL")
offer = row(goods("👑", "1,000 VIP\nPOINTS"), extras, goods("🔁", "1 HOUR\nRESPINS"), goods("⭐", "1 HOUR\n2X XP"), spacing=14)
menu_btn = menu(button("$9.99", "button", 1, GREEN, (300, 80)).at(0, -SIZE[1] / 2 + 62),
                close_button("button", 2).at(SIZE[0] / 2 - 16, SIZE[1] / 2 - 16),
                round_button("VIP", "button", 3, PURPLE, 64).at(-SIZE[0] / 2 + 60, SIZE[1] / 2 - 60),
                wheel_info.at(-SIZE[0] / 2 + 356, -54), member="menu_btn")
popup("VipSales", cls="vipsales_layer", title="VIP SALE", palette=ROYAL, ribbon=PURPLE, size=SIZE, spacing=12,
      opening="act_show", closing="act_hide", body=[
          group(sprite(art.glow(320, 200, GOLD)), sprite(coin_goods(5, 170), member="spr_main").play("idle", motion.bob(2.0)),
                extent=(320, 180)),
          sprite("vipsale_coins_0.png", extent=(420, 64), member="spr_coinnum"),
          offer, gap(0, 90),
      ], extras=[sprite("vipsales_discount_0.png", extent=(150, 150), member="spr_saleimg", rotation=12).at(250, 150), menu_btn])
