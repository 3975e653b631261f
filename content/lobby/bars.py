"""The lobby's controller: the top bar (coins, level, sale), the bottom bar (store, hourly bonus and the features), and
the hourly bonus's timer.

The code scales "node_up_left", "node_down_left", "node_down_right" and "bottom_node" on a window narrower than the
design, so each is pinned to its own edge. Tags are those of `LobbyButton`."""

import math

from content.kit import *

from . import painters

WIDTH, TOP_HEIGHT, BOTTOM_HEIGHT = 1370, 84, 108
BAR = palette(262, drift=20)
CAPTION = lighter(BAR.light, 0.5)
DISC = 70
# A caption lies this far beneath its disc. The bars' round buttons stand at least PITCH apart.
CAPTION_GAP, PITCH = 6, 90
# The code draws the bottom bar's groups at the window's share of the design's width, about three quarters at 1024
# by 768: the names under their buttons are lettered larger than the top bar's captions, and a little lower, so that
# they read there, and at most NAME_WIDTH wide, which leaves a clear gap between neighbours at the pitch.
CAPTION_SIZE, NAME_SIZE, NAME_WIDTH = 17, 19, 112
# The top bar's captions are drawn at that share too, and stand on its one line under the discs: they are lettered
# larger still, where at 17 points "VIP ROOM" and "LEVEL" read at a dozen pixels on a 1024-wide window.
TOP_CAPTION_SIZE = 21
NAME_PITCH = 96  # The bottom left group's, whose names are the longest for their room.
# The top bar's sale, from the left edge, and its VIP buttons, from the right: the options disc stands near the edge
# and the VIP discs close to it, and the sale far enough from the level's bar, to leave the promoted apps' caption
# its whole width between them, CAPTION_CLEARANCE clear of each. The three captions share one line, so each stands
# at least that far from the next: at 1024 by 768 they read as three names, where nine pixels ran them together.
SALE_X, SALE_SIZE = 870, (160, 60)
OPTIONS_X, VIP_X, VIP_ROOM_X = -52, -226, -132
CAPTION_CLEARANCE = 17
NAME_DROP = DISC / 2 + CAPTION_GAP + 2
VIP_CAPTION_DROP = 32
# The bottom bar's buttons stand this high over its foot, and its golden rail is RAIL deep.
BUTTON_HEIGHT, RAIL = BOTTOM_HEIGHT / 2 + 4, 7
# The video's prize and the event's time left stand each over its button, clear of both the disc and the rail: the
# bottom bar rises WORDS_ROOM over the band, which only its rail reaches into, to give them a line of their own. The
# words are placed by the middle of their capitals, which the line's descenders and outline hang below. Like the
# bars' other small words (the sale's time, the badges' counts) they are lettered at SMALL_SIZE, which reads at 14
# pixels where the code draws the bars at three quarters; the event's room takes a fortnight's count, the longest
# that the events run, whole, and still leaves clear air beside the video's prize.
SMALL_SIZE = 19
WORDS_ROOM, WORDS_SIZE, WORDS_WIDTH = 20, SMALL_SIZE, 104
# The event's room holds its longest words, COMING SOON, which shrank to 11 pixels in a fortnight's room; the video's
# button stands far enough from the event's that their words keep apart.
EVENT_WORDS_WIDTH = max(fonts.text_width(words, WORDS_SIZE) for words in ("14 Days Left", "COMING SOON"))
EVENT_X = -262
VIDEO_X = EVENT_X - math.ceil(EVENT_WORDS_WIDTH / 2 + fonts.text_width("200,000", WORDS_SIZE) / 2) - 4
WORDS_RISE = (BOTTOM_HEIGHT + WORDS_ROOM - RAIL - BUTTON_HEIGHT - DISC / 2) / 2 + DISC / 2 + 1
# The code anchors the event's faces (the quest's, the collect event's) this far up their picture, so their disc
# lies at the foot of a picture tall enough to keep it level with the others.
EVENT_FACE_ANCHOR = 0.35

(COIN_STORE, STORE, OPTIONS, SOCIAL, WHEEL, VIDEO, EXCITE, TASKS, SALE, TOURNAMENTS, VIP_VIEW, VIP_ROOM, PIGGY,
 SCRATCH_CARD, REVIEW, INBOX, LOTTO, EVENT) = (0, 1, 2, 7, 8, 9, 12, 13, 14, 15, 16, 17, 18, 20, 21, 22, 23, 999)
HOURLY_SPRITE = 100
SALE_GLOW = 112


def caption(words, width=100, size=CAPTION_SIZE, **keys):
    return label(words, size, CAPTION, width, outline=INK, **keys)


def caption_reach(words=None, drop=DISC / 2 + CAPTION_GAP, size=CAPTION_SIZE):
    """What a disc's caption, `drop` beneath the disc's centre, covers beyond the disc, as a button's `reach`: a tap
    on the words answers as one on the disc. A caption that the code writes may take all the room that the pitch
    leaves."""
    width = PITCH if words is None else min(max(fonts.text_width(words, size), DISC), PITCH)
    side = (width - DISC) / 2
    return side, max(0, drop + fonts.line_height(size) / 2 - DISC / 2), side, 0


def disc(symbol, color):
    return art.layered(DISC, DISC, art.button(DISC, DISC, color), (art.emoji(DISC * 0.6, DISC * 0.6, symbol), 0, 2))


def feature(symbol, words, tag, color, member=None, marks=(), word_member=None, reach=None,
            drop=NAME_DROP, size=NAME_SIZE, width=None, **keys):
    """A round button with its name `drop` beneath its centre, lettered `size` (a bottom bar's name by default) and
    at most `width` wide, which takes its touches too; `marks` lie on its corner."""
    width = width or (NAME_WIDTH if size == NAME_SIZE else 96)
    return hit_box((DISC, DISC), sprite(disc(symbol, color)), marks,
                   caption(words, width, size, member=word_member).at(0, -drop),
                   callback="button", tag=tag, member=member,
                   reach=reach or (caption_reach(None if word_member else words, drop, size) if words else None),
                   **keys)


def pictured(name, symbol, color, under_words=False):
    """A disc that code can swap for another, under its own name, with a pressed twin. `symbol` is a glyph, or a
    painter that takes a width and a height, given a little more room than a glyph.

    The event's faces are `under_words`: the code anchors them EVENT_FACE_ANCHOR up their picture, so each is drawn
    at the foot of a taller one whose empty top lies under the time left that it writes over the button; their disc
    stands level with the others, and the name is the caption beneath."""
    def picture(side):
        return symbol(side * 1.3, side * 1.1) if callable(symbol) else art.emoji(side, side, symbol)

    def face(shade, scale, rise):
        height = DISC / 2 / EVENT_FACE_ANCHOR if under_words else DISC
        drop = (DISC - height) / 2
        return art.layered(DISC, height, (art.button(DISC, DISC, shade), 0, drop),
                           (picture(DISC * scale), 0, rise + drop))
    face(color, 0.6, 2).named(f"{name}_up.png")
    face(darker(color, 0.3), 0.56, 1).named(f"{name}_down.png")
    return f"{name}_up.png", f"{name}_down.png"


def corner_dot(member, visible=False):
    return sprite(art.medal(24, 24, RED, WHITE), member=member, visible=visible).at(DISC / 2 - 8, DISC / 2 - 8)


with pack.folder("Common"):
    # The level's star hides the track's rounded left end and no more, so that a small fraction still shows.
    art.well(196, 26, BAR, 13).named("Orchard_main_progress_bg.png")
    art.bar(188, 18, TEAL).named("Orchard_main_progress.png")
    art.blank(2, 2).named("Orchard_main_progress_mask.png")
    for suffix, (color, sub) in {"": (RED, ""), "_limit": (ORANGE, "LIMITED")}.items():
        painters.sale_face(*SALE_SIZE, color, "SALE", sub).named(f"Orchard_main_sale{suffix}_up.png")
        painters.sale_face(*SALE_SIZE, darker(color, 0.3), "SALE", sub).named(f"Orchard_main_sale{suffix}_down.png")
    # With no offer the button rests as the same red ticket, dimmed, where a grey slab read as something missing.
    painters.sale_face(*SALE_SIZE, darker(RED, 0.45), "SALE", "").named("Orchard_main_sale_invalid.png")
    fb_up, fb_down = pictured("facebook_btn", art.friends, BLUE)
    pictured("facebook_btn_invite", "💌", BLUE)
    event_up = "Orchard_map_btn_comingsoon.png"
    disc("🗺️", PURPLE).named(event_up)
    pictured("Orchard_map_btn_Quest", "🏁", PURPLE, under_words=True)
    pictured("Orchard_map_btn_CollectActvity", "🧺", PURPLE, under_words=True)
    # A sticker on the video button's left edge, small enough to leave the button round.
    art.emoji(32, 32, "📺").named("Orchard_tv.png")
    trail_plist = effects.trail("Orchard_follow_mouse.plist", GOLD, duration=0.12, count=14, life=0.35, size=(26, 4))


def top_left():
    """From the left edge: the coins, the level and the sale."""
    coins = group(sprite(art.well(300, 52, BAR, 26), member="lab_coin_bg"), sprite(art.coin(54, 54)).at(-135, 0),
                  label("0", 34, GOLD, 210, member="coin_num_font").at(-4, 1),
                  menu(round_button("plus", "button", COIN_STORE, GREEN, 46).at(127, 0))).at(175, 0)
    # The store sells gems too.
    gems = group(sprite(art.well(160, 52, BAR, 26)), sprite(art.gem(48)).at(-60, 0),
                 label("0", 32, WHITE, 96, member="diamond_num_font").at(14, 1)).at(420, 0)
    star = sprite(art.star(66, 66, ORANGE, 8, 0.78), label("1", 30, width=50, member="lab_level").at(0, 1))
    level = group(group(member="node_level").at(14, -2), star.at(-12, 0),
                  caption("LEVEL", 80, TOP_CAPTION_SIZE).at(100, 22)).at(560, 0)
    sale_item = Node("button", picture="Orchard_main_sale_up.png", pressed_picture="Orchard_main_sale_down.png",
                     disabled_picture="Orchard_main_sale_invalid.png", callback="button", tag=SALE, enabled=False,
                     name="sale")
    # The code takes the glow away while the button is disabled.
    glow = sprite(art.frame(176, 76, GOLD, 38, 4, 10), blend="add", tag=SALE_GLOW).play("defaultRun2", motion.flash(1.4))
    countdown = label("", SMALL_SIZE, CREAM, 100, member="limit_sale_time", visible=False).at(0, -15)
    clock = sprite(art.button(150, 28, INK), label("", SMALL_SIZE, CREAM, 130, member="sale_time_lab").at(0, 1),
                   member="sale_time_bg", visible=False).at(0, -44)
    sale = group(menu(sale_item, member="buy"), countdown, clock).at(SALE_X, 0)
    return group(coins, gems, level, glow.at(SALE_X, 0), sale, member="node_up_left").pin("top-left", 0, -TOP_HEIGHT / 2 + 2)


def top_right():
    """From the right edge: options, the VIP room and view, and the buttons that show only when they have something:
    the promoted apps and the review. It shrinks with the window like the groups that the code scales."""
    # The two VIP captions are drawn apart from their discs, a little higher than the others.
    vip = hit_box((DISC, DISC), sprite(disc("👑", PURPLE), member="vip_btn_pos"), callback="button", tag=VIP_VIEW,
                  reach=caption_reach("VIP", VIP_CAPTION_DROP, TOP_CAPTION_SIZE))
    # These two show only when the code has something for them.
    # Its caption on the VIP captions' line, inside the bar, in the middle of the room between the sale and the word
    # VIP, lettered as large as they are and clear of both.
    room = WIDTH - SALE_X - SALE_SIZE[0] / 2, -VIP_X + fonts.text_width("VIP", TOP_CAPTION_SIZE) / 2
    excite = menu(feature("🎮", "MORE GAMES", EXCITE, BLUE, marks=corner_dot("excite_red"), drop=VIP_CAPTION_DROP,
                          size=TOP_CAPTION_SIZE, width=room[0] - room[1] - 2 * CAPTION_CLEARANCE)
                  .at(-(room[0] + room[1]) / 2, 0), member="menu_excite", visible=False)
    # The bar has no room left for it: while a review reward is offered it hangs below the bar, under the options.
    review_at = (OPTIONS_X, -TOP_HEIGHT / 2 - 4 - DISC / 2 - 12)
    review = menu(feature("⭐", "RATE US", REVIEW, ORANGE, "new_review", visible=False, drop=DISC / 2 + CAPTION_GAP,
                          size=TOP_CAPTION_SIZE).at(*review_at))
    vip_room = feature("🏰‍👑", "", VIP_ROOM, PINK, reach=caption_reach("VIP ROOM", VIP_CAPTION_DROP, TOP_CAPTION_SIZE))
    return group(menu(vip.at(VIP_X, 0), vip_room.at(VIP_ROOM_X, 0),
                      round_button("menu", "button", OPTIONS, BLUE, 58).at(OPTIONS_X, 0)), excite, review,
                 group(member="node_newreview", visible=False).at(*review_at),
                 caption("VIP", 80, TOP_CAPTION_SIZE).at(VIP_X, -VIP_CAPTION_DROP),
                 # The options disc beside it has no caption, and is narrow at the line's height.
                 caption("VIP ROOM", 110, TOP_CAPTION_SIZE).at(VIP_ROOM_X, -VIP_CAPTION_DROP),
                 group(member="node_option").at(OPTIONS_X, 0), fit=1370).pin("top-right", 0, -TOP_HEIGHT / 2 + 4)


def bottom_left():
    social = Node("button", picture=fb_up, pressed_picture=fb_down, callback="button", tag=SOCIAL,
                  member="m_menuBtnFb", reach=caption_reach(drop=NAME_DROP, size=NAME_SIZE))
    inbox_badge = sprite(art.medal(30, 30, RED, WHITE), label("0", SMALL_SIZE, width=26, member="label_inbox_num"),
                         member="sprite_inbox_tip", visible=False).at(DISC / 2 - 8, DISC / 2 - 8)
    lotto_badge = sprite(art.medal(30, 30, RED, WHITE), label("0", SMALL_SIZE, width=26, member="label_lotto_num"),
                         member="sprite_lotto_tip", visible=False).at(DISC / 2 - 8, DISC / 2 - 8)
    lotto_texts = group(label("", 16, CREAM, 90, member="lotto_time", visible=False),
                        label("", 16, CREAM, 90, member="lotto_title", visible=False).at(0, 18)).at(0, DISC / 2 + 12)
    buttons_ = menu(social.at(60, 8),
                    feature("✉️", "INBOX", INBOX, TEAL, "inbox_item", inbox_badge).at(60 + NAME_PITCH, 8),
                    feature("📋", "TASKS", TASKS, ORANGE, "btn_task").at(60 + NAME_PITCH * 2, 8),
                    feature("🏆", "CONTESTS", TOURNAMENTS, GOLD, "btn_tournaments",
                            corner_dot("spr_tourReward")).at(60 + NAME_PITCH * 3, 8),
                    feature("🎟️", "LOTTO", LOTTO, GREEN, marks=(lotto_badge, lotto_texts)).at(60 + NAME_PITCH * 4, 8))
    return group(buttons_, caption("CONNECT", NAME_WIDTH, NAME_SIZE, member="lab_fb_status").at(60, 8 - NAME_DROP),
                 member="node_down_left").pin("bottom-left", 0, BOTTOM_HEIGHT / 2 - 4)


def bottom_middle():
    bar = sprite(painters.lobby_bar(WIDTH, BOTTOM_HEIGHT + WORDS_ROOM, BAR, False), member="table_bg", span=True).at(0, WORDS_ROOM / 2)
    chest = group(member="node_hourBonus").at(-110, 4)
    hit = sprite(art.blank(150, 96), tag=HOURLY_SPRITE, member="spr_hourBonus").at(-110, 4)
    store = button("STORE", "button", STORE, GREEN, (230, 76),
                   children=[sprite(art.emoji(38, 38, "🎁"), member="gifticon", visible=False).at(100, 30)])
    return group(bar, chest, hit, menu(store.at(95, 4)), member="bottom_node").pin("bottom", 0, BOTTOM_HEIGHT / 2)


def bottom_right():
    piggy = feature("🐷", "PIGGY", PIGGY, PINK, "menu_piggybank")
    event = Node("button", picture=event_up, callback="button", tag=EVENT, member="item_comingsoon",
                 reach=caption_reach(drop=NAME_DROP, size=NAME_SIZE))
    video = feature("🎬", "FREE COINS", VIDEO, RED, "reward_video", corner_dot("spr_redNode"))
    bar_items = menu(feature("🎡‍🪙", "WHEEL", WHEEL, PURPLE, "bonus_wheel").at(-60, 8), piggy.at(-160, 8),
                     event.at(EVENT_X, 8), video.at(VIDEO_X, 8))
    return group(bar_items, group(member="node_piggyeffect").at(-160, 8),
                 # The time left over the event's disc, as the video's coins over theirs; its name beneath.
                 label("COMING SOON", WORDS_SIZE, CREAM, EVENT_WORDS_WIDTH, outline=INK, member="lab_comingsoon")
                 .at(EVENT_X, 8 + WORDS_RISE),
                 caption("EVENTS", NAME_WIDTH, NAME_SIZE, member="lab_event_name").at(EVENT_X, 8 - NAME_DROP),
                 group(member="node_rewardeffect", visible=False).at(VIDEO_X, 8),
                 label("200,000", WORDS_SIZE, GOLD, WORDS_WIDTH, outline=INK, member="reward_videoCoinLabel")
                 .at(VIDEO_X, 8 + WORDS_RISE),
                 member="node_down_right").pin("bottom-right", 0, BOTTOM_HEIGHT / 2 - 4)


def coin_flight(start, member, timeline):
    """Coins from `start` to the balance. The code scales it across on a narrow window, from the left."""
    end = (40, 768 - TOP_HEIGHT / 2)
    coins = []
    for index in range(6):
        delay = index * 0.08
        coin = sprite(art.coin(40, 40), opacity=0).at(*start)
        coin.play(timeline, opacity=[(0, 0), (delay, 0), (delay + 0.05, 255), (delay + 0.7, 255), (delay + 0.75, 0)],
                  move=[(delay, (0, 0), "in"), (delay + 0.7, (end[0] - start[0], end[1] - start[1]))])
        coins.append(coin)
    return group(*coins, member=member).pin("bottom-left")


def questionnaire_prize():
    prize_ = group(label("0", 34, GOLD, 300, member="m_queCoin").at(0, 20),
                   label("0", 30, WHITE, 300, member="m_queDiamond").at(0, -20), opacity=0)
    prize_.play("questionnaire", opacity=[(0, 0), (0.2, 255), (1.4, 255), (1.6, 0)],
                move=[(0, (0, -40), "out"), (0.5, (0, 0)), (1.6, (0, 60))])
    return prize_.pin("centre")


top = sprite(painters.lobby_bar(WIDTH, TOP_HEIGHT, BAR, True), name="top_bar", span=True).pin("top", 0, -TOP_HEIGHT / 2)
# From the hourly bonus, and from the social button, whose first login pays coins.
hourly_coins = coin_flight((WIDTH / 2 - 110, 60), "node_coin_move", "coin_move")
social_coins = coin_flight((60, BOTTOM_HEIGHT / 2 + 4), "node_social_coin_move", "social_coin_move")
controller = layer(top, top_left(), top_right(), bottom_middle(), bottom_left(), bottom_right(), hourly_coins,
                   social_coins, questionnaire_prize(), cls="main_menu_scene_fix_layer")
layout("Orchard_MainMenuSceneFixLayer", controller,
       {"defaultRun2": Timeline(1.4, loop=True), "coin_move": Timeline(1.2), "social_coin_move": Timeline(1.2),
        "questionnaire": Timeline(1.7)})

# The hourly bonus: "full" while it waits to be collected, "nofull" while it counts down.
chest = sprite(art.emoji(64, 64, "💰")).play("full", motion.pulse(0.9, 1.15))
ring = sprite(art.frame(120, 88, GOLD, 30, 4, 8), blend="add", visible=False).play("full", visible=[(0, True)],
                                                                                   opacity=motion.blink(0.9)["opacity"])
ready = label("COLLECT!", 22, GOLD, 130, visible=False).at(0, -32).play("full", visible=[(0, True)])
waiting = label("59:59", 22, CREAM, 130, member="lab_lefttime").at(0, -32).play("full", visible=[(0, False)])
# The coins of the hour, said over the chest as they fly to the balance, above the bar's rail; the code writes the
# amount.
collected = label("", 30, GOLD, 220, outline=INK, member="lab_collected", visible=False).at(0, 66 + WORDS_ROOM)
hourly = group(ring, chest.at(0, 8), ready, waiting, collected, cls="MainMenuHourBonus")
layout("Orchard_MainMenuHourBonus", hourly, {"full": Timeline(0.9, loop=True), "nofull": 0})

glow = sprite(art.glow(90, 90, GOLD), blend="add").play("idle", motion.blink(1.2, 60, 200))
amount_ = label("200,000", WORDS_SIZE, GOLD, WORDS_WIDTH, outline=INK, tag=1234).at(0, WORDS_RISE)
layout("Orchard_RewardVideoEffect", group(glow, amount_), {"idle": Timeline(loop=True)}, "idle")
review_glow = sprite(art.glow(96, 96, GOLD), blend="add").play("idle", motion.pulse(1.0, 1.2))
layout("Orchard_NewReivewAnima", group(review_glow), {"idle": Timeline(loop=True)}, "idle")
