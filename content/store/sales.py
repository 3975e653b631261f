"""The sale popups. What belongs to one sale comes in that sale's archive."""

from content.kit import *
from content.tables.sales import (FIRST_PURCHASE_PERCENT, HAPPY_HOURS, ONE_TIME_FACTOR, ONE_TIME_TIER, PACKAGED_SALES, PACKAGES,
                                  THEME_PICTURE, bonus_percent)

from .goods import coin_goods, crossed_out, package_cards, price_of, sticker

PAGE = (720, 600)

overlay("Orchard_SaleLayer", group(
    group(member="node", extent=PAGE),
    # The arrows stand inside the page's edges, above its amount, so that none lies over the lobby behind it.
    menu(round_button("left", "clickBtn", 1, size=76, name="previous"), member="menu_prev").at(-PAGE[0] / 2 + 42, 40),
    menu(round_button("right", "clickBtn", 2, size=76, name="next"), member="menu_next").at(PAGE[0] / 2 - 42, 40),
    # On the page's corner, like every popup's; its menu is served before the page's own hit box.
    menu(close_button("clickBtn", 0), member="menu_close").at(PAGE[0] / 2 - 12, PAGE[1] / 2 - 12),
), "SaleLayer", dim=WINDOW_VEIL)  # Its pages are windows.


def price_plate():
    return sprite(art.button(300, 84), label("", 46, width=240, member="sale_price").at(0, 3))


def sale_page(picture, title, goods, palette):
    """The page's size is its hit box: a tap anywhere on it buys."""
    page = window(title, size=PAGE, palette=palette, spacing=12, body=[
        prize(goods, timelines="appear"), gap(0, 10), crossed_out("store_num", 28, 240), amount("actual_num", size=52, width=560, palette=palette),
        label("", 26, CREAM, width=400, member="vip_point"), row(crossed_out("actual_price", 32, 150), price_plate(), gap(150)),
    ])
    page.at(PAGE[0] / 2, PAGE[1] / 2).play("appear", motion.pop_in())
    layout(f"Orchard_SaleItem_{picture}", group(page, size=PAGE, anchor=(0.5, 0.5), cls=f"SaleItem_{picture}"))


def archive_of(sale):
    return pack.folder(sale, f"CommonRes/SlotOrchard/{sale}.zip")


for sale_name in PACKAGED_SALES:
    with archive_of(sale_name):
        for tier, colors in enumerate((OCEAN, LAGOON, FOREST, ROYAL, BERRY, EMBER)):
            sale_page(f"coins{tier + 1}", "COIN SALE", coin_goods(tier, 170), colors)

with archive_of("ThemeSale"):
    sale_page(THEME_PICTURE, "HARVEST SALE", art.layered(300, 170, (art.emoji(120, 120, "🍎"), -90, -10),
                                                         (art.emoji(120, 120, "🍇"), 90, -10), coin_goods(3, 160)), SUNSET)


def single_offer(name, title, palette, body, price, extras=()):
    popup(f"Orchard_{name}", cls=name, title=title, palette=palette, ribbon=PURPLE, centred=True, spacing=14, extras=extras,
          close=menu(close_button("clickBtn", 0), member="menu_close"),
          body=[*body, menu(button(price, "clickBtn", 1, size=(300, 84)), member="menu_accept")])


with archive_of("LimitTimeSale"):
    single_offer("LimitTimeSaleLayer", "FLASH SALE", EMBER, [
        row(icon("⏰", 44), label("", 36, width=170, member="lab_time"), spacing=10), prize(coin_goods(4, 160)),
        amount("actual_num", size=52, width=560, palette=EMBER), crossed_out("actual_price", 32, 150),
    ], label("", 46, width=240, member="sale_price"))

with archive_of("OneTimePurchase"):
    # Closed unbought, it comes again with the store's next close, so its words promise one purchase at the
    # price and not one showing.
    single_offer("OneTimePurchaseLayer", "ONE-TIME PRICE", LAGOON, [
        prize(coin_goods(5, 180)), amount(caption=f"{PACKAGES[ONE_TIME_TIER][1] * ONE_TIME_FACTOR:,}", size=52, width=560, palette=LAGOON),
        text("Yours once at this price.\nIt waits here until you take it.", width=520),
    ], price_of(ONE_TIME_TIER), [sticker(label(f"x{ONE_TIME_FACTOR}", 56)).at(220, 110)])


def promoted_sale(name, title, palette, line, note_of):
    cards, buys = package_cards([1, 2, 3], note_of, "button", "buy", palette, named_notes=True)
    buys.add(button("ALL PACKAGES", "button", 9, BLUE, (280, 58)).at(0, -204))
    popup(name, cls="sale_store_layer", title=title, palette=palette, close=menu(close_button("button", 3), member="close"),
          spacing=10, body=[text(line, width=720), label("", 32, GOLD, width=200, member="time"),
                            group(cards, buys, extent=(740, 320)), gap(0, 64)])


with pack.folder("Orchard_Sale", "CommonRes/Orchard_Sale.zip"):
    # It stands until a coin package is bought, so it says what comes once, the bonus, and that it waits; the
    # piggy bank's coins end it without taking it, which the player learns before and not after.
    promoted_sale("FirstPurchaseSale", "WELCOME DEAL", OCEAN,
                  "A big welcome bonus on your next coin package, here or in the store. It waits here until you buy one;"
                  " breaking the piggy bank ends it.",
                  lambda tier: f"+{FIRST_PURCHASE_PERCENT}% MORE")
    for (coin_base, _), layout in HAPPY_HOURS:
        promoted_sale(layout, "HAPPY HOURS", BERRY, "Extra coins with these packages, for another",
                      lambda tier, base=coin_base: f"+{bonus_percent(base, tier)}% MORE")
