"""The rating prompts, the questionnaire and the review banner."""

from content.kit import *
from content.tables.lobby import TILES

from .parts import dialog, except_in, only_in, pane, star_row

dialog("AppRaterAndAdsControl", "app_rater_and_ads_control", "ENJOYING THE GAME?", [
    prize("⭐", 130), text("Please take a moment to rate it.")], "menu",
    [button("NO THANKS", "button_no", color=RED), button("LATER", "button_later", color=BLUE), button("RATE NOW", "button_ok")])

stars = star_row("menu_star", [f"btn_Star_{number}" for number in ("one", "two", "thr", "four", "five")])
overlay("AppRaterNew", [
    except_in(pane("RATE US", [text("How do you like the game?", 32), stars], "menu1", close=close_button("view1_rate_close")),
              ["rate_view2", "rate_view3"]),
    only_in(pane("THANK YOU!", [icon("🥰", 110), text("Would you say so in the store?")], "menu2",
                 [button("RATE", "view2_rate_btn")], close_button("view2_rate_close")), "rate_view2"),
    only_in(pane("HELP US IMPROVE", [icon("✉️", 110), text("Tell us what we could do better.")], "menu3",
                 [button("CONTACT US", "view3_contact_btn")], close_button("view3_rate_close")), "rate_view3")], "app_rater_new")


def questionnaire():
    art.layered(34, 34, art.medal(34, 34, GREEN), art.mark(20, 20, "check")).named("Orchard_rate_check2.png")

    def question(words):
        return text(words, 34, width=720)

    def machines(member):
        return row([sprite(art.card(220, 260, tile.machine.palette), icon(tile.machine.pay_glyphs[0], 130).at(0, 34),
                           label(tile.machine.title, 26, width=200).at(0, -84), member=f"{member}{place}", tag=place, scale=0.8)
                    for place, tile in enumerate(TILES[:4], 1)], spacing=14)

    def gifts(coin_member=None, gem_member=None):
        return row(amount(coin_member, "5,000,000", 40, 360), amount(gem_member, "10", 40, 180, "gem", WHITE), spacing=30)

    endings = group(text("Would you rate the game in the store?").set(member="node_rate"),
                    text("Would you write and tell us what to improve?").set(member="node_contact"))
    pages = [
        [icon("📝", 96), question("Answer a few short questions, and get"), gifts(),
         buttons("menu_page1", "button", {1: "LATER", 0: "START"})],
        [question("How do you like the game?"), star_row("menu_star", [f"btn_Star_{number}" for number in range(1, 6)])],
        [icon("🍀", 110), question("Do you feel lucky when you play?"),
         buttons("menu_page3", "button", {4: "NO", 5: "SOMETIMES", 3: "YES"})],
        [question("Which machine do you like best?"), machines("best_spr")],
        [question("Which machine is your luckiest?"), machines("lucky_spr")],
        [question("Thank you! These are yours:"), gifts("lab_coin_reward", "lab_diamond_reward"), endings,
         buttons("menu_page6", "button", {7: "NOT NOW", 6: "SURE"})],
    ]
    marks = row([sprite(art.well(34, 34, ROYAL, 17), member=f"level_{number}") for number in range(1, 7)], spacing=16)
    book = group([column(page, spacing=24, member=f"page_{number}") for number, page in enumerate(pages, 1)])
    overlay("Orchard_Questionnaire", pane("YOUR OPINION", [book, marks], "menu1", close=close_button("onPressClose")),
            "Questionnaire")


questionnaire()


def review_banner():
    fonts.named_font("Review_font2.fnt", 26, WHITE, None)
    days = range(1, 8)
    closings = [f"disappear{day}" for day in days]

    def day_box(day):
        light = only_in(sprite(art.frame(72, 72, CREAM, 16, 4, 8)), [f"day{day}", f"disappear{day}"])
        return sprite(art.card(56, 56, ROYAL, 12), label("", 24, width=48, member=f"lab_daybet{day}"),
                      light.play(f"day{day}", motion.blink(1.0, beats=3)))

    def factor(caption, value):
        return column(label(caption, 20, CREAM), group(value, extent=(value.room[0], 84)), spacing=2)

    card = sprite(art.box(920, 170, CREAM, 18), label("", 20, PURPLE, 420, None, member="lab_fromuser", align="left").at(-440, 60),
                  group(member="node_context").at(-440, 36),
                  row([sprite(art.star(32, 32)) for _ in range(5)], spacing=4).at(356, 60).play("star", motion.pulse(1.2, 1.3, 2)))
    sum_line = row(factor("GIFT", sprite(art.box(170, 84, CREAM, 16), member="roll_bg")), label("×", 36).at(0, -12),
                   factor("LEVEL", amount("lab_level", "", 36, 110, None)), label("×", 36).at(0, -12),
                   factor("DAYS IN A ROW", row([day_box(day) for day in days], spacing=8)), spacing=14)
    total = row(sprite(art.words(70, 90, "=", WHITE), member="spr_denghao", visible=False),
                sprite(art.coin(60, 60), member="spr_coin", visible=False),
                label("", 52, GOLD, 340, member="lab_totalreward", align="left", visible=False), gap(60),
                menu(button("COLLECT", "button"), member="menu", visible=False), spacing=12)
    popup("Orchard_NewReviewLayer", "NewReviewLayer", "A PLAYER WRITES",
          [card, group(member="node_thank", extent=(870, 34)), sum_line, total], spacing=16, closing=closings,
          timelines={"roll": 0})


review_banner()
