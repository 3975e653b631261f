"""The options menu, the settings panel and the dialogs that save and restore progress."""

from content.kit import *

MUSIC, SOUND, RATE, SUPPORT, REMOVE_ADS, SAVE, RESTORE, GIFT_CODE, PRIVACY, SOCIAL, SETTINGS = range(2, 13)
ENTRY = (300, 68)


def entry(glyph, caption, tag, color=BLUE, size=ENTRY):
    words = label(caption, 26, width=size[0] - 100).at(22, 3)
    return button("", "button", tag, color, size, children=[icon(glyph, 40).at(38 - size[0] / 2, 2), words])


# Its origin is the screen's menu button, from which it hangs down to the left, under the bar and the captions of the
# buttons beside it.
DROP_DOWN = (290, 270)
ENTRIES = [entry(*item, size=(240, 64)) for item in (("⚙️", "SETTINGS", SETTINGS), ("⭐", "RATE US", RATE), ("✉️", "SUPPORT", SUPPORT))]
layout("Orchard_OptionsLayer", layer(
    group(group(sprite(art.panel(*DROP_DOWN), member="setting_bg"), menu(spread(ENTRIES, 12, vertical=True), member="menu"))
          .at(36 - DROP_DOWN[0] / 2, -48 - DROP_DOWN[1] / 2))
    .play("start", motion.pop_in(time=0.2)).play("disappear", motion.pop_out(time=0.15)),
    cls="options_layer", size=(0, 0)), autoplay="start")

with pack.folder("Common"):
    for action, caption in (("connect", "CONNECT"), ("logout", "LOG OUT")):
        for state, color in (("up", BLUE), ("down", darker(BLUE))):
            art.layered(*ENTRY, art.button(*ENTRY, color), (art.emoji(40, 40, "🤝"), 38 - ENTRY[0] / 2, 2),
                        (art.words(200, 40, caption, WHITE, 26), 22, 3)).named(f"btn_fb_{action}_{state}.png")
    art.well(380, 64).named("Orchard_daily_collect_coin_bg.png")


def switch(glyph, caption, tag, off_mark):
    """A green ON button, which its off mark covers."""
    off = group(entry(glyph, f"{caption} OFF", None, RED).children, member=off_mark, visible=False)
    return entry(glyph, f"{caption} ON", tag, GREEN).add(off)


PANEL_BUTTONS = tile([
    switch("🎵", "MUSIC", MUSIC, "spr_music_off"), switch("🔊", "SOUND", SOUND, "spr_sound_off"),
    entry("💾", "SAVE PROGRESS", SAVE), entry("📥", "RESTORE", RESTORE),
    entry("🎁", "GIFT CODE", GIFT_CODE), entry("🚫", "REMOVE ADS", REMOVE_ADS),
    hit_box(ENTRY, callback="button", tag=SOCIAL), entry("⭐", "RATE US", RATE),
    entry("✉️", "SUPPORT", SUPPORT), entry("🔒", "PRIVACY", PRIVACY),
], 2, (330, 86))
PANEL = (760, 620)
popup("Orchard_OptionSettingLayer", cls="options_setting_layer", title="SETTINGS", closing="disappear", size=PANEL, extras=[
    menu(PANEL_BUTTONS, close_button("button", tag=0).at(PANEL[0] / 2 - 16, PANEL[1] / 2 - 36), member="menu_sound_music").at(0, 20),
    label("ID", 24, GOLD, align="left").at(-315, -245),
    label("", 24, CREAM, width=330, member="lab_udid", align="left").at(-278, -245),
    label("", 24, CREAM, width=230, member="lab_version", align="right").at(315, -245),
])

popup("Orchard_SaveProgressTip", cls="save_progress", title="SAVE PROGRESS", body=[
    text("Keep this ID. Enter it on another device to carry on there.", width=520),
    amount("uuid", "", 40, 560, symbol="💾"),
    buttons("menu_btn", "button", {1: "KEEP A COPY", 0: "DONE"}),
])

WAITING = label("Looking for your progress…", 26, GOLD, visible=False).play("loding", motion.shown(), motion.blink())
popup("Orchard_RestoreProgressTip", cls="input_id", title="RESTORE PROGRESS", timelines={"loding": Timeline(loop=True)}, body=[
    text("Enter the 16-character ID that you were given when you saved.", width=520, member="spr_bg"),
    group(sprite(art.well(500, 68), member="spr_text_bg"), group(member="node")),
    WAITING,
    buttons("menu_btn", "button", {0: "CANCEL", 1: "RESTORE"}),
])
