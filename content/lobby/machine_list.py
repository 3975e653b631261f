"""The lobby's list of machines: its backdrop, the band that scrolls between the bars, and the strip in it.

The strip starts at "node_level_ui", halfway up the band; the code lays the columns out from there."""

from content.kit import *

from content.rewards.promotions import LOBBY_TILE

from .bars import BOTTOM_HEIGHT, CAPTION_GAP, DISC, SCRATCH_CARD, TOP_HEIGHT, caption, caption_reach, disc
from .tiles import event_face

LOBBY = palette(250, drift=24)
BAND_HEIGHT = 768 - TOP_HEIGHT - BOTTOM_HEIGHT

host = layer(
    backdrop(LOBBY, ("🎰", "🍒", "💎", "🔔", "⭐", "🍀"), cover=True).pin(),
    # The view of the strip, as wide as the window.
    sprite(art.blank(1370, BAND_HEIGHT), member="label_bg", visible=False, size=(100, 0), size_percent=True,
           grow=(0, BAND_HEIGHT)).pin("bottom", 0, BAND_HEIGHT / 2),
    group(member="label_tableview1").pin("bottom-left", 0, BOTTOM_HEIGHT),
    cls="MainMenuLabelLayer")
layout("Orchard_MainMenuSceneLabelLayer", host)

middle = BAND_HEIGHT / 2
# The carousel leads the strip, which then runs on from its right edge.
CAROUSEL_X = 186
# Halfway between the carousel's top and the top bar, clear of the reminders that rise from the bottom bar's buttons.
SCRATCH_Y = 494
# The column after a world's last machine, the way to the next world and back; the code says which world this is
# and hides a button that leads nowhere.
WORLD_TAGS = {"next": 1, "before": 2}
world_gate = sprite(
    event_face("WorldGate", "More worlds", palette(170), ("🗺️", "🎰", "💎", "⭐", "🍀"), "peaks"),
    label("WORLD 1 OF 1", 30, GOLD, 250, member="world_name").at(0, 120),
    menu(button("NEXT WORLD", "transfer_next_btn", WORLD_TAGS["next"], GREEN, (240, 70), member="btn_next_world").at(0, 30),
         button("WORLD BEFORE", "transfer_before_btn", WORLD_TAGS["before"], BLUE, (240, 70),
                member="btn_before_world").at(0, -60)))
strip = layer(group(member="node_level_ui").at(CAROUSEL_X, middle),
              group(world_gate, member="World_Node").at(0, middle), group(member="node_carousel").at(CAROUSEL_X, middle),
              group(member="Quest_Node").at(0, middle), group(member="Snake_Node").at(0, middle),
              group(member="CollectAct_Node").at(0, middle),
              # The promotion slot: the code puts the app's tile in "Prom_Node", under the button of "Prom".
              group(member="Prom_Node").at(0, middle),
              menu(hit_box(LOBBY_TILE, callback="level_btn", tag=99), member="Prom", visible=False).at(0, middle),
              # The bars are full, so the scratch cards wait above the carousel, where the list carries them along.
              menu(hit_box((DISC, DISC), sprite(disc("🎫‍🪙", ORANGE)), caption("SCRATCH", 96).at(0, -DISC / 2 - CAPTION_GAP),
                           callback="scratch_card", tag=SCRATCH_CARD, member="btn_scratch",
                           reach=caption_reach("SCRATCH"))).at(CAROUSEL_X, SCRATCH_Y),
              cls="main_menu_label_scroll_layer")
layout("Orchard_MainMenuLabelScrollLayer", strip)
