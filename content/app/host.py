"""What the desktop shows where a phone would open a page or another app: the privacy policy, the thank-you for a
rating, the invitation that friends are sent, and the games that the lobby promotes."""

from content.kit import *
from content.rewards.promotions import app_icon
from content.tables.downloads import OTHER_APPS, _link, _scheme

# Each paragraph is its own text, so that the panel can set a heading apart from what it heads.
PRIVACY_POLICY = [
    "Reelhaven is a game of virtual coins. Nothing in it is worth money, and no money moves: every purchase is "
    "a test that asks first and charges nothing.",
    "WHAT STAYS ON THIS COMPUTER",
    "Your progress is kept in your profile folder, which only your user account may read: your coins, gems, "
    "level, machines, quests, tournaments and mail; your sound and music switches and the game's timers; a "
    "device id, a random number that the game made the first time it ran, taken from nothing of your computer; "
    "the sample social account's login, in a file of its own; and the machines and tables that the game has "
    "downloaded. Deleting the profile folder deletes all of it.",
    "WHAT IS SENT, AND WHY",
    "The game talks only to the servers that its settings file names. Started without one, it runs its own "
    "small server on this computer, and nothing leaves it.",
    "The content server gives the game its downloads: tables, machines, sales and events.",
    "The game's server keeps your mail, quest results and friends' gifts, and learns which group of offers you "
    "see. These requests carry your device id, so that they reach your game and no other.",
    "The save server keeps a copy of your progress when you choose SAVE PROGRESS, under a save id that only "
    "you are shown, and checks the gift codes that you type in.",
    "The log server receives reports of play and of test purchases, with your device id, level and balance, "
    "so that a lost win can be found and the machines' pays checked.",
    "The analytics server learns which screens and buttons are used, to see what players enjoy.",
    "WHAT IS NEVER SENT",
    "Your name, e-mail address, contacts, location, files and anything typed outside the game. The game asks "
    "for no account of yours, holds no payment details and shows no advertiser's ads.",
    "QUESTIONS",
    "Write to the support address that the settings panel's SUPPORT button shows. Ask there, too, to have "
    "what a server keeps about your device id removed.",
]

RATING_THANKS = ("Thank you for wanting to rate Reelhaven!\nThis copy of the game comes from no app store, so "
                 "there is no page of stars to send you to. Tell us what you like, and what you would change: "
                 "the SUPPORT button shows where to write.")

INVITATION = "Come and spin with me in Reelhaven! Over a hundred machines, free bonus coins every hour, and not a "\
             "penny to pay."

GAME_BLURBS = {
    "Bingo": "Daub your cards in a harbour town, where every full house sails home with a prize.",
    "Cards": "Calm solitaire in a summer meadow: a new deal every day, and no hurry.",
    "Gems": "Match sparkling gems to grow a garden of treasures, one bright move at a time.",
}

pack.ship("DesktopPages.json", pack.json_text({
    "privacy": PRIVACY_POLICY,
    "rating": RATING_THANKS,
    "invitation": INVITATION,
    # The lobby names a game by its link, its app id or its store id: each leads to the same card.
    "games": [{"names": [_link(app), _scheme(app), app], "title": title, "text": GAME_BLURBS[app],
               "picture": app_icon(app, 132).name} for app, title in OTHER_APPS.items()],
}))
