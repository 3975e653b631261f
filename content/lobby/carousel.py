"""The lobby's carousel: a banner that turns between trying a machine, rating the game and the social network."""

from content.kit import *

from .trial import TRIAL_KEYS

PAGE = (288, 200)
with pack.folder("Common"):
    art.box(*PAGE, WHITE, 24, 0).named("Orchard_carousel_login.png")
    art.medal(16, 16, GOLD, CREAM).named("Orchard_carousel_light_dot.png")
    art.medal(16, 16, (70, 60, 90), (120, 110, 140)).named("Orchard_carousel_dark_dot.png")


def page(name, palette, *content):
    face = sprite(art.card(*PAGE, palette, 24), *content)
    layout(name, group(face), {"Default Timeline": 0})


page("Orchard_CarouselTryGame", SUNSET,
     sprite(f"experience_{TRIAL_KEYS[0]}.png", extent=(300, 190), scale=0.6, tag=124).at(0, 12),
     sprite(art.ribbon(230, 40, RED), label("TRY IT FREE!", 22, GOLD, width=170).at(0, 3)).at(0, 76),
     row(icon("⏰", 26), label("00:00:00", 26, CREAM, width=130, tag=123), spacing=6).at(0, -78))
page("Orchard_CarouselRateUs", LAGOON, icon("⭐", 84).at(0, 34).play("Default Timeline", motion.pulse()),
     label("ENJOYING THE GAME?", 24, GOLD, width=250).at(0, -32), label("TAP TO RATE US", 22, CREAM, width=250).at(0, -66))
# The friends large, in a burst of light, where the page's title would leave them small on a plain plate.
page("Orchard_CarouselLogin", OCEAN, sprite(art.rays(240, 240, lighter(GOLD, 0.3), 12), blend="add", opacity=120).at(0, 44),
     sprite(art.friends(170, 124)).at(0, 44),
     label("CONNECT WITH FRIENDS", 22, GOLD, width=256).at(0, -32), label("TAP TO LOG IN", 22, CREAM, width=250).at(0, -66))
page("Orchard_CarouselInvite", OCEAN, icon("💌", 84).at(0, 34),
     label("INVITE FRIENDS", 24, GOLD, width=250).at(0, -32), label("PLAY TOGETHER", 22, CREAM, width=250).at(0, -66))
page("Orchard_CarouslRegisterEmail", BERRY, icon("📧", 84).at(0, 34),
     label("STAY IN TOUCH", 24, GOLD, width=250).at(0, -32), label("NEWS BY MAIL", 22, CREAM, width=250).at(0, -66))

banner_frame = sprite(art.frame(PAGE[0] + 16, PAGE[1] + 16, GOLD, 28, 5))
window = layer(member="visible_layer", size=PAGE).at(-PAGE[0] / 2, -PAGE[1] / 2)
layout("Orchard_CarouselNode", group(window, group(member="carousel_parent"), banner_frame,
                                     group(member="dot_node").at(0, -PAGE[1] / 2 - 18), cls="CarouselNode"))
