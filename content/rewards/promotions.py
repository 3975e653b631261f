"""The store's invitations, and the promotion of other apps with its downloads."""

from content.kit import *
from content.store.goods import coin_goods
from content.tables.downloads import COMMON, OTHER_APPS

from .parts import button_face, dialog, except_in, pane, picture_button

LOBBY_TILE = (292, 512)
APP_LOOKS = {"Bingo": ("🎱", OCEAN), "Cards": ("🃏", FOREST), "Gems": ("💎", BERRY)}


def cards_over_buttons(name, title, above, cards, items, close):
    """Cards in a row, each over the button of the same width that belongs to it."""
    dialog(name, name, title, [above, row(cards, spacing=24)], "menu", items, close)


TIMED_OFFERS = [("180,000,000", "$9.99"), ("650,000,000", "$24.99"), ("2,000,000,000", "$49.99")]
cards_over_buttons(
    "TimedPromotion", "ONE HOUR ONLY", amount("time", "", 38, 220, "⏰", WHITE),
    [boxed(sprite(coin_goods(3 + index, 140)), label(coins, 30, GOLD, 220), size=(250, 230))
     for index, (coins, _) in enumerate(TIMED_OFFERS)],
    [button(price, "pressOn", tag, size=(250, 72)) for tag, (_, price) in enumerate(TIMED_OFFERS, 1)], close_button("pressClose"))

dialog("NormalPromotion", "NormalPromotion", "MORE COINS", [
    prize(coin_goods(4, 160)), text("Bigger bets bring bigger wins. Stock up in the store!", width=460)],
    "normal_menu", [button("TO THE STORE", "promotion_buy")], close_button("promotion_close"))

overlay("PomotionInDouble", [
    pane(title, [prize(coin_goods(tier, 160)), text(words, width=460)], menu_member, [button("TO THE STORE", "buy")],
         close_button("close")).set(member=member)
    for member, menu_member, title, tier, words in (
        ("normal", "menu300", "KEEP SPINNING", 3, "There are coins for every purse in the store."),
        ("limit", "menu500", "DON'T MISS OUT", 5, "See today's offers in the store."))], "double_pomotion_layer")

# The list of apps that pay for being installed.

ROW_BUTTON = (210, 76)
picture_button("btn_download_{}.png", "DOWNLOAD", BLUE, ROW_BUTTON)
picture_button("btn_collect_{}.png", "COLLECT", GREEN, ROW_BUTTON)
button_face("COLLECTED", (140, 136, 156), ROW_BUTTON).named("btn_collect_invalid.png")


@art.painter
def app_row(image):
    """A row of the list: a cream card in a golden rim, lit from above, with a recess for the app's picture at its
    left and a warm band under the name and the coins, light enough for the red of the name."""
    size = width, height = image.size
    outer = paint.rounded(size, 18, (2, 1, 2, 4))
    paint.shadow(image, outer, 3, 3, 0.55)
    paint.fill(image, outer, paint.metal(size, GOLD))
    face = paint.rounded(size, 15, (6, 5, 6, 8))
    paint.fill(image, face, paint.gradient(size, lighter(CREAM, 0.6), CREAM, mix(CREAM, GOLD, 0.35)))
    paint.inner_shadow(image, face, 5, 3, 0.3)
    paint.fill(image, paint.rounded(size, 12, (124, 16, width - 460, 14)), mix(CREAM, GOLD, 0.3), 0.55)
    recess = paint.rounded(size, 16, (9, 8, width - 117, 10))
    paint.fill(image, recess, mix(CREAM, COPPER, 0.35))
    paint.inner_shadow(image, recess, 4, 3, 0.45)
    paint.gloss(image, face, 0.35, 0.45)


app_row(740, 116).named("Excite_bg2.png")
art.coin(140, 140).named("coin_1.png")


def app_icon(app, size):
    glyph, tint = APP_LOOKS[app]
    return art.layered(size, size, art.card(size, size, tint), art.emoji(size * 0.7, size * 0.7, glyph))


def excite_list():
    introduction = column(prize("📲", 130), text("Install one of our other games from this list, then come back here to "
                                                "collect your coins.", 30, width=620)).at(0, 40)
    ok = button("OK", "excite_install").at(0, -160)
    frame = window("MORE GAMES", [group(except_in(introduction, "timeline2"), group(member="tableview_node").at(-390, -180),
                                        extent=(760, 370))])
    width, height = frame.find("panel").extent
    frame.add(menu(except_in(ok, "timeline2"), close_button("excite_close").at(width / 2 - 16, height / 2 - 16),
                   member="excite_menu"))
    overlay("Orchard_ExciteLayer", frame, "ExciteLayer", opening="Default Timeline", timelines={"timeline2": 0})


excite_list()

for app, title in OTHER_APPS.items():
    pack.serve(f"{COMMON}/Excite_{app}.png", art.layered(110, 96, (app_icon(app, 96), 7, 0)))
    with pack.folder("", f"{COMMON}/Prom_{app}.zip"):
        tile_body = boxed(label("OUR NEW GAME", 26, CREAM), sprite(app_icon(app, 190)),
                          label(title.upper().replace(" ", "\n"), 38, GOLD, 240), sprite(button_face("GET IT", GREEN, (160, 56))),
                          style=art.panel, palette=APP_LOOKS[app][1], size=LOBBY_TILE, spacing=20)
        tile_body.at(LOBBY_TILE[0] / 2, LOBBY_TILE[1] / 2)
        layout(f"Prom_{app}", group(tile_body, cls=f"Prom_{app}", size=LOBBY_TILE, anchor=(0.5, 0.5)), {"Default Timeline": 0})

GAME_BUTTON = (230, 72)
picture_button("GamePromotion_play_{}.png", "PLAY", GREEN, GAME_BUTTON)
download = picture_button("GamePromotion_download_{}.png", "DOWNLOAD", BLUE, GAME_BUTTON)
with pack.folder("", f"{COMMON}/Game_Prom_Orchard.zip"):
    cards_over_buttons("GamePromotionLayer", "OUR OTHER GAMES", text("Free to play, like this one."),
                       [boxed(sprite(app_icon(app, 150)), label(title, 24, width=210), size=(230, 230))
                        for app, title in OTHER_APPS.items()],
                       [hit_box(GAME_BUTTON, callback="pressBtn", tag=tag, **download) for tag in range(len(OTHER_APPS))],
                       close_button("pressBtn", 1000))
