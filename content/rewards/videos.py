"""The offers of rewarded videos, and their rewards."""

from content.kit import *

from .parts import dialog, except_in, only_in, pane


def watch(tag):
    return button("WATCH VIDEO", "button", tag)


def decline(tag):
    return button("NO THANKS", "button", tag, BLUE)


art.frame(124, 124, GOLD, 62, 10).named("DoubleWinnings_progress.png")
for count in range(1, 14):
    # The popup shows picture 13 in its first second.
    art.words(76, 60, str(count - 1), WHITE, 54).named(f"DoubleWinnings_daojishi_{count}.png")
dialog("Orchard_DoubleWinnings", "DoubleWinCion", "DOUBLE YOUR WIN", [
    sprite(art.well(124, 124, ROYAL, 62), group(member="node_progress")), text("Watch a video and win this again:"),
    amount("coin")], "menu", [decline(0), watch(1)])

dialog("Orchard_incentiveAdvertisingDialog5", "DownloadAdAsk", "WHILE YOU WAIT", [
    prize("🎬", 130), text("Watch a video while the machine downloads, and get", width=480),
    row(sprite(art.coin(56, 56)), text("", 46, GOLD, 220, 1, member="coinLabel"), spacing=8)], "menu_btn", [decline(2), watch(1)])

dialog("Orchard_LuckyVideoLayer", "LuckyVideoLayer", "LUCKY VIDEO", [
    prize("🎬"), text("Out of coins? Today's video pays you some more.", width=460)], "menu", [decline(0), watch(1)],
    palette=FOREST)

dialog("Orchard_RewardVidio", "reward_video", "THANKS FOR WATCHING", [
    prize(art.coin_pile(190, 150, 4)), amount("lab_video_reward")], "menu_btn", [button("COLLECT", "button")])

dialog("Orchard_NoRewardVidio", "no_reward_video", "NO VIDEO", [
    icon("📺", 110), text("There is no video just now. Please try again later.", width=440)], "menu_btn", [button("OK", "button")])

# Each of these is first the invitation, and after the video the reward.
for name, tint in (("Orchard_RewardVideoLayer", ROYAL), ("Orchard_RewardVideoLayerNew", OCEAN)):
    offer = pane("FREE COINS", [prize("🎬"), text("Watch a short video and get"), amount(None, "200,000")], "menu_btn",
                 [watch(101)], close_button("button", 102), palette=tint)
    chest = prize("💰").play("collect", motion.pulse(1.8, 1.15, 3))
    reward = pane("YOUR REWARD", [chest, amount("lable_coin")], "menu_btn2", [button("COLLECT", "button", 103)], palette=tint)
    reward.find("menu_btn2").play("collect", motion.fade_in(1.8))
    overlay(name, [except_in(offer, "collect"), only_in(reward, "collect")], "reward_video_layer", opening=["start", "collect"])

# A chest that glows, on a ribbon that says it is free: it opens for a video, and the players who tap it are paid.
chest = hit_box((120, 130), sprite(art.glow(150, 150, GOLD), blend="add", opacity=170).at(0, 14), icon("🧰", 100).at(0, 16),
                sprite(art.ribbon(118, 36, RED)).at(0, -42), label("FREE", 24, WHITE, 80).at(0, -40), callback="button")
layout("TreasureChest", group(menu(chest.play("idle", motion.bob()), tag=10), cls="TreasureChest"),
       {"idle": Timeline(loop=True)}, "idle")

# Gift codes.

entry = group(member="node", extent=(380, 64))
dialog("Orchard_PromCodeTip", "prom_code_id", "GIFT CODE", [
    icon("🎟️", 110), text("Enter the eight characters of your code."), group(entry),
    only_in(text("Checking…", 22), "loding").play("loding", motion.blink())],
    "menu_btn", [button("REDEEM", "button", 1)], close_button("button", 2), timelines={"loding": Timeline(loop=True)})
dialog("Orchard_PromCodeCellect", "prom_code", "YOUR GIFT", [
    prize("🎁", 130), amount("lab_coin"), amount("lab_diamond", symbol="gem", color=WHITE)], "menu_btn",
    [button("COLLECT", "button")])
