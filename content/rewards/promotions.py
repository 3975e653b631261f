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
    faint fan of light behind its button. The app's picture sits in a gold-ringed recess at its left, in a burst of
    light as on the introduction. The name, which the code prints in red, stands on a lit board along the top, as a
    marquee's name does: a warm face glowing in a gold frame set with lights all round; the reward's coin and amount
    lie in a dark tray under it, where gold figures read."""
    size = width, height = image.size
    outer = paint.rounded(size, 18, (2, 1, 2, 4))
    paint.shadow(image, outer, 3, 3, 0.55)
    paint.fill(image, outer, paint.metal(size, GOLD))
    face = paint.rounded(size, 15, (6, 5, 6, 8))
    paint.fill(image, face, paint.gradient(size, ROYAL.light, ROYAL.mid, darker(ROYAL.mid, 0.45)))
    fan = paint.both(face, paint.blurred(paint.ellipse(size, (width - 250, -40, 20, -30)), 24))
    paint.fill(image, fan, lighter(ROYAL.light, 0.4), 0.45)
    paint.inner_shadow(image, face, 5, 3, 0.35)

    # The sign, round the longest name, which the code sets at a height of its own: a marquee's board, its frame
    # set with lights all round.
    left, top, right, bottom = 104, 0, 356, 47
    frame = paint.rounded(size, 14, (left, top, width - right, height - bottom))
    paint.shadow(image, frame, 3, 3, 0.55)
    paint.fill(image, frame, paint.metal(size, GOLD))
    paint.fill(image, paint.rounded(size, 11, (left + 4, top + 4, width - right + 4, height - bottom + 4)),
               darker(RED, 0.35))
    lit = paint.rounded(size, 7, (left + 8, top + 8, width - right + 8, height - bottom + 8))
    glow = paint.Image.new("L", size)
    glow.paste(paint.falloff((right - left, bottom - top), 1.2), (left, top))
    paint.fill(image, lit, paint.gradient(size, (255, 230, 150), (248, 184, 76), (226, 140, 52)))
    paint.fill(image, paint.both(lit, glow), WHITE, 0.5)
    paint.inner_shadow(image, lit, 3, 2, 0.5)
    paint.gloss(image, lit, 0.3, 0.45)
    lights = [(x, y) for x in range(left + 13, right - 8, 14) for y in (top + 4, bottom - 4)]
    lights += [(x, (top + bottom) / 2) for x in (left + 4, right - 4)]
    for x, y in lights:
        bulb = paint.ellipse(size, (x - 2.4, y - 2.4, width - x - 2.4, height - y - 2.4))
        paint.fill(image, paint.blurred(bulb, 2), (255, 236, 150), 0.9)
        paint.fill(image, bulb, (255, 252, 232))

    tray = paint.rounded(size, 14, (106, 52, width - 400, 8))
    paint.fill(image, paint.without(paint.rounded(size, 16, (103, 49, width - 403, 5)), tray), paint.metal(size, GOLD))
    paint.fill(image, tray, paint.gradient(size, darker(ROYAL.dark, 0.5), ROYAL.dark))
    paint.inner_shadow(image, tray, 5, 3, 0.6)
    ring = paint.rounded(size, 18, (6, 6, width - 118, 8))
    paint.fill(image, ring, paint.metal(size, GOLD))
    recess = paint.rounded(size, 16, (9, 9, width - 115, 11))
    paint.fill(image, recess, paint.radial(size, lighter(ROYAL.light, 0.3), darker(ROYAL.dark, 0.4)))
    burst = paint.Image.new("RGBA", size)
    paint.place(burst, art.rays(150, 150, lighter(ROYAL.light, 0.5), 12).image(), (62, 57))
    burst.putalpha(paint.both(burst.getchannel("A"), recess))
    image.alpha_composite(burst)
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
    # It leads on to the list, where each game has its download button: named OK, it read as closing.
    ok = button("PICK A GAME", "excite_install").at(0, -160)
    # The list lies in a recess, as the game's other lists do; the introduction has none.
    recess = sprite(art.well(800, 384, ROYAL), visible=False).play("timeline2", motion.shown(True))
    frame = window("MORE GAMES", [group(except_in(introduction, "timeline2"), recess,
                                        group(member="tableview_node").at(-390, -180), extent=(760, 370))])
    width, height = frame.find("panel").extent
    # A game of the introduction, tapped, leads on to the list as the button does.
    game_taps = [except_in(hit_box(game.room, callback="excite_install").at(*place_in(frame, game)), "timeline2")
                 for game in games]
    frame.add(menu(except_in(ok, "timeline2"), *game_taps,
                   close_button("excite_close").at(width / 2 - 16, height / 2 - 16), member="excite_menu"))
    overlay("Orchard_ExciteLayer", frame, "ExciteLayer", opening="Default Timeline", timelines={"timeline2": 0})


excite_list()

# A row's picture runs the row's length: the app's icon at its left, and past the reward's tray a show of what the
# game is played with, in a glow of the game's colour that carries on behind the row's button.
ROW_PICTURE = (720, 96)
SHOW_AT = 90  # The show's middle, from the picture's middle: between the tray and the button.


def app_showcase(app, height):
    glyph, tint = APP_LOOKS[app]
    width = height * 2.4
    if glyph is None:
        pieces = [lotto_ball(height * 0.58, height * 0.58, number, hue) for number, hue in zip(BALL_NUMBERS, BALL_HUES)]
    else:
        pieces = [art.emoji(height * scale, height * scale, glyph) for scale in (0.6, 0.8, 0.6)]
    spots = ((-height * 0.55, -height * 0.06), (0, height * 0.06), (height * 0.55, -height * 0.06))
    return art.layered(width, height, art.glow(width, height, lighter(tint.light, 0.35)),
                       art.rays(width * 0.7, width * 0.7, lighter(tint.light, 0.5), 12),
                       *((piece, dx, dy) for piece, (dx, dy) in zip(pieces, spots)))


for app, title in OTHER_APPS.items():
    width, height = ROW_PICTURE
    # Faded out before the picture's edges, so that the row's own rim shows all round.
    behind_button = art.glow(260, height, lighter(APP_LOOKS[app][1].light, 0.2))
    pack.serve(f"{COMMON}/Excite_{app}.png",
               art.layered(width, height, (app_icon(app, 96), 62 - width / 2, 0), (behind_button, width / 2 - 130, 0),
                           (app_showcase(app, height), SHOW_AT, 0)))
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
