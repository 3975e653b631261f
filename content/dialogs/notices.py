"""Notices, version prompts, and the dialogs about quitting, unlocking and more coins."""

from content.kit import *
from content.store.goods import question_goods


def notice(name, cls, title, glyph, message, caption="OK"):
    popup(name, cls=cls, title=title,
          body=[icon(glyph, 120), text(message, width=480), buttons("menu_btn", "button", {1: caption})])


notice("ComingSoonLayer", "coming_soon_layer", "COMING SOON", "🎁", "New machines are on their way. Check back soon!")
notice("Orchard_Reconnect", "Reconnect", "NO CONNECTION", "📡", "The connection was lost. Please check your network.")
notice("Orchard_Notice", "InvaildSerialNum", "NOT VALID", "🔍", "That ID or code is not valid. Please check it and try again.")
notice("Orchard_RestoreProgressFaild", "restore_fail", "NO LUCK", "📡",
       "The request did not go through. Please try again later.")
notice("Orchard_ReplyRefused", "reply_refused", "NOT ACCEPTED", "🚫",
       "The server's answer held values that the game cannot take, so nothing was changed.")
notice("Orchard_AccountSuccess", "account_success", "WELCOME BACK", "🎉", "Your progress has been restored.", "PLAY")

# A layout for the generic popup, which opens and closes by these two timelines and answers by notification.
popup("Orchard_PopUpLayer", cls="PopUpLayer", title="BONUS ROUND", opening="actionframestart",
      closing="actionframeover", body=[
          icon("🎁", 120),
          text("A bonus round is ready. Play it now?", width=480),
          menu(spread([button("LATER", "button_cancel", color=BLUE), button("PLAY", "button_star")], 28),
               member="menu"),
      ])

popup("Orchard_QuitGameLayer", cls="quit_game_layer", title="LEAVE THE GAME?", body=[
    icon("👋", 120),
    text("Your coins are saved, and your hourly bonus keeps growing.", width=480),
    buttons("menu_btn", "button", {1: ("QUIT", RED), 2: "STAY"}),
])

popup("Orchard_NewVersionLayer", cls="NewVersionLayer", title="NEW VERSION", body=[
    icon("🚀", 120),
    label("New machines and features await!", 30, CREAM, member="lab_font"),
    menu(spread([button("LATER", "promotion_close", color=BLUE), button("UPDATE", "promotion_ok")], 28), member="menu"),
])

NOTES = (620, 260)
popup("Orchard_UpdateLayer", cls="UpdateLayer", title="TIME TO UPDATE", body=[
    group(sprite(art.well(NOTES[0] + 40, NOTES[1] + 30)),
          Node("scroll", member="scroll", size=NOTES, direction="vertical").at(-NOTES[0] / 2, -NOTES[1] / 2),
          extent=(NOTES[0] + 40, NOTES[1] + 30)),
    group(buttons("force", "button", {1: "UPDATE"}), buttons("normal", "button", {0: "LATER", 1: "UPDATE"})),
])

# The panel shrinks to 768/900 on entering.
popup("MigrationSyncLayer", cls="MigrationSyncLayer", title="WE ARE MOVING", palette=OCEAN, body=[
    icon("🚚", 130),
    text("Your coins, level and VIP status are waiting for you in Marrowfen Slots.", 32, width=700),
    group(label("Available on your app store", 28, GOLD, member="sprAndroid"),
          label("Available for your phone", 28, GOLD, member="sprIos")),
    boxed(text("Your transfer token", 26), text("", 38, WHITE, width=600, lines=1, member="labText"),
          style=art.well, palette=OCEAN, member="textNode"),
    menu(spread([button("GO THERE", "buttonClick", 2, size=(340, 80)),
                 button("COPY TOKEN", "buttonClick", 1, BLUE, size=(340, 64), member="btnCopy")], 14, vertical=True),
         member="menu"),
])


def offer(glyph, caption):
    return boxed(glyph, label(caption, 28, CREAM), size=(280, 210))


popup("Orchard_Credits", cls="CreditsLayer", title="MORE COINS", body=[
    row(offer(sprite(art.coin_pile(160, 120)), "Visit the store"), offer(icon("🎬", 120), "Watch a video"), spacing=28),
    menu(spread([button("STORE", "btn_coinstore", size=(280, 72)), button("WATCH", "btn_showVideo", size=(280, 72))], 28),
         button("NO THANKS", "btn_close", color=BLUE, size=(240, 56)).at(0, -84), member="menu", extent=(588, 72)),
    gap(0, 56),
])

popup("Orchard_UnlockCharacterLayer", cls="unlock_layer", title="MACHINE LOCKED", body=[
    row(group(icon("🔒", 130, member="spr_true"), icon("🔓", 130, member="spr_false")),
        sprite(art.star(150, 150), label("", 48, width=90, member="unlock_level2").at(0, -6)), spacing=30),
    row(label("Unlocks at level", 36), label("", 36, GOLD, width=70, member="unlock_level1", align="left"), spacing=12),
    text("Every spin brings you closer.", width=480),
    # This look has no use for the other two places of the level, nor for a price that no button charges.
    group(label(member="unlock_level3"), label(member="unlock_level4"), label(member="unlock_gems"),
          visible=False, extent=(1, 1)),
    menu(spread([button("CLOSE", "button_close", color=BLUE), button("OK", "button_ok")], 28), member="menu_btn"),
])

# The engine's message box (the sandbox store's question among others) wears these where they are: a panel that
# stretches to the box, its title on a ribbon over the panel's edge as every popup's is, and its first button, which
# goes ahead, in green beside the others, which hold back in blue; the title and the buttons in the popups' lettering.
with pack.folder("Common"):
    art.panel(240, 240, ROYAL).named("MessageBox_panel.png")
    art.ribbon(520, 84, RED).named("MessageBox_ribbon.png")
    art.button(190, 64, GREEN).named("MessageBox_first_button.png")
    art.button(190, 64, BLUE).named("MessageBox_other_button.png")
    fonts.named_font("MessageBox_title.fnt", 40)
    fonts.named_font("MessageBox_button.fnt", 30)
    # What the sandbox store's question shows of the goods that the player chose, in a glow.
    for name, picture in question_goods().items():
        art.layered(240, 150, art.glow(240, 150, lighter(GOLD, 0.3)), picture).named(f"MessageBox_{name}.png")
