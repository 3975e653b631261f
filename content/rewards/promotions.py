"""The store's invitations, and the promotion of other apps with its downloads."""

from content.kit import *
from content.minigames.painters import BALL_HUES, BALL_NUMBERS, lotto_ball
from content.store.goods import coin_goods
from content.tables.downloads import COMMON, OTHER_APPS

from .parts import button_face, dialog, except_in, pane, picture_button

LOBBY_TILE = (292, 512)
APP_LOOKS = {"Bingo": (None, OCEAN), "Cards": ("🃏", FOREST), "Gems": ("💎", BERRY)}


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
    """A row of the list, a card of the game's own: a face of royal purple lit from above in a golden rim, with a
    faint fan of light behind its button. The app's picture sits in a lit, gold-ringed recess at its left. The name,
    which the code prints in red, stands on a banner of ivory satin along the top, tailed at its end and bordered
    in crimson and gold, as a marquee's name is; the reward's coin and amount lie in a dark tray under it, where gold
    figures read."""
    size = width, height = image.size
    outer = paint.rounded(size, 18, (2, 1, 2, 4))
    paint.shadow(image, outer, 3, 3, 0.55)
    paint.fill(image, outer, paint.metal(size, GOLD))
    face = paint.rounded(size, 15, (6, 5, 6, 8))
    paint.fill(image, face, paint.gradient(size, ROYAL.light, ROYAL.mid, darker(ROYAL.mid, 0.45)))
    fan = paint.both(face, paint.blurred(paint.ellipse(size, (width - 250, -40, 20, -30)), 24))
    paint.fill(image, fan, lighter(ROYAL.light, 0.4), 0.45)
    paint.inner_shadow(image, face, 5, 3, 0.35)

    # The banner: a gold band whose ivory face runs from the recess to a swallow tail, shaded as satin is, inside a
    # border of crimson that the red name belongs to.
    left, top, right, bottom = 104, 2, 452, 42  # Round the name, which the code sets at a height of its own.
    notch = (bottom - top) * 0.42
    band = [(left, top), (right, top), (right - notch, (top + bottom) / 2), (right, bottom), (left, bottom)]
    paint.shadow(image, paint.polygon(size, band), 3, 3, 0.5)
    paint.fill(image, paint.polygon(size, band), paint.metal(size, GOLD))

    def inset(by):
        """The banner's outline `by` points inside its edge."""
        return [(left + by, top + by), (right - 2.2 * by, top + by), (right - notch - 1.3 * by, (top + bottom) / 2),
                (right - 2.2 * by, bottom - by), (left + by, bottom - by)]

    paint.fill(image, paint.polygon(size, inset(3)), paint.gradient(size, (214, 52, 52), (176, 28, 34), (128, 16, 24)))
    satin = paint.polygon(size, inset(6))
    paint.fill(image, satin, paint.gradient(size, WHITE, lighter(CREAM, 0.6), CREAM, darker(CREAM, 0.12)))
    paint.fill(image, paint.both(satin, paint.rounded(size, 0, (0, top + 6, 0, height - top - 14))), WHITE, 0.5)

    tray = paint.rounded(size, 14, (106, 52, width - 400, 8))
    paint.fill(image, paint.without(paint.rounded(size, 16, (103, 49, width - 403, 5)), tray), paint.metal(size, GOLD))
    paint.fill(image, tray, paint.gradient(size, darker(ROYAL.dark, 0.5), ROYAL.dark))
    paint.inner_shadow(image, tray, 5, 3, 0.6)
    ring = paint.rounded(size, 18, (6, 6, width - 118, 8))
    paint.fill(image, ring, paint.metal(size, GOLD))
    recess = paint.rounded(size, 16, (9, 9, width - 115, 11))
    paint.fill(image, recess, paint.radial(size, lighter(ROYAL.light, 0.3), darker(ROYAL.dark, 0.4)))
    paint.inner_shadow(image, recess, 4, 3, 0.5)
    paint.gloss(image, face, 0.3, 0.4)


app_row(740, 116).named("Excite_bg2.png")
art.coin(140, 140).named("coin_1.png")


def bingo_emblem(size):
    """A row of called bingo balls at the foot of an anchor: the game of numbers by the sea."""
    ball = size * 0.36
    balls = [(lotto_ball(ball, ball, number, hue), dx * size, -0.3 * size)
             for number, hue, dx in zip(BALL_NUMBERS, BALL_HUES, (-0.32, 0, 0.32))]
    return art.layered(size, size, (art.emoji(size * 0.74, size * 0.74, "⚓"), 0, size * 0.12), *balls)


def app_icon(app, size):
    """The app's own icon: its emblem in a burst of light on a card of its colours."""
    glyph, tint = APP_LOOKS[app]
    emblem = bingo_emblem(size * 0.8) if glyph is None else art.emoji(size * 0.74, size * 0.74, glyph)
    return art.layered(size, size, art.card(size, size, tint), art.glow(size * 0.9, size * 0.9, lighter(tint.light, 0.4)),
                       art.rays(size * 0.92, size * 0.92, lighter(tint.light, 0.5), 12), emblem)


def place_in(root, target):
    """Where `target` stands in `root`'s space, or None when it is not below it; nothing on the way is scaled."""
    for child in root.children:
        x, y = child.keys.get("pos", (0, 0))
        below = (0, 0) if child is target else place_in(child, target)
        if below is not None:
            return x + below[0], y + below[1]
    return None


def excite_list():
    games = [column(prize(app_icon(app, 132)), label(title, 24, GOLD, 200)) for app, title in OTHER_APPS.items()]
    introduction = column(row(games, spacing=36), text("Install one of our other games, then come back here to "
                                                       "collect your coins.", 28, width=620), spacing=14).at(0, 46)
    ok = button("OK", "excite_install").at(0, -160)
    frame = window("MORE GAMES", [group(except_in(introduction, "timeline2"), group(member="tableview_node").at(-390, -180),
                                        extent=(760, 370))])
    width, height = frame.find("panel").extent
    # A game of the introduction, tapped, leads on to the list as OK does, where each has its download button.
    game_taps = [except_in(hit_box(game.room, callback="excite_install").at(*place_in(frame, game)), "timeline2")
                 for game in games]
    frame.add(menu(except_in(ok, "timeline2"), *game_taps,
                   close_button("excite_close").at(width / 2 - 16, height / 2 - 16), member="excite_menu"))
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
