"""What each quest asks and pays. A quest starts on the day a player first meets it, and lasts `days`.

Rewards and coin targets are given for the smallest bet bracket; the game scales them to the player's own bet.
"""

from content.kit import pack

from . import FIRST_QUEST, QUEST, archive
from .pictures import level_icon


def spins(count, text="Spin %s times"):
    return {"taskName": "Spin", "taskDescribe": text, "needNum": count}


def wins(count, text="Win %s times"):
    return {"taskName": "WinTimes", "taskDescribe": text, "needNum": count}


def coins(amount, text="Win %s coins"):
    return {"taskName": "WinCoin", "taskDescribe": text, "needNum": amount}


def wilds(count, text="Land %s wilds"):
    return {"taskName": "SYMBOL_WILD", "taskDescribe": text, "needNum": count}


def big_wins(count, text="Land %s big wins"):
    return {"taskName": "BigWin", "taskDescribe": text, "needNum": count}


def free_spins(count, text="Play %s free spins"):
    return {"taskName": "FreeSpinTimes", "taskDescribe": text, "needNum": count}


def level(machine, reward, describe, congratulate, *tasks):
    return {"levelName": machine, "reward": reward, "describe": describe, "congratulate": congratulate,
            "taskInfo": list(tasks)}


# (machine, reward, describe, congratulate, tasks at 1x); each difficulty multiplies counts by its factor.
FIRST_TRAIL = [
    ("OrchardNew", 150_000, "Welcome to the trail! Warm up in the orchard.", "The orchard is yours!",
     [spins(5)]),
    ("Candy", 250_000, "Sweet wins wait in the candy shop.", "A sugary success!",
     [spins(8), wins(2)]),
    ("Egpyt", 400_000, "Brave the sands and fill your purse.", "The desert smiles on you!",
     [spins(10), coins(200_000)]),
    ("Europe", 800_000, "One last stop on the grand tour.", "You finished your first quest!",
     [spins(12), wins(4), coins(400_000)]),
]

QUEST_TRAIL = [
    ("OrchardNew", 200_000, "The trail begins among the apple trees.", "A fruitful start!",
     [spins(10), wins(3)]),
    ("Candy", 300_000, "Sweeten the journey.", "Sweet!",
     [spins(15), coins(300_000)]),
    ("Egpyt", 450_000, "Uncover the treasures of the sands.", "Treasure found!",
     [spins(20), wins(6), coins(500_000)]),
    ("Europe", 600_000, "Take the grand tour.", "What a trip!",
     [spins(25), wilds(5)]),
    ("Maya", 800_000, "Climb the jade temple.", "The temple bows to you!",
     [spins(30), coins(900_000)]),
    ("Jungle", 1_000_000, "Track the tiger through the jungle.", "Tamed the tiger!",
     [spins(35), wins(10), big_wins(1)]),
    ("Pharaoh", 1_500_000, "Meet the pharaoh.", "The pharaoh is pleased!",
     [spins(40), coins(1_500_000)]),
    ("Halloween", 3_000_000, "The final night: claim the grand prize!", "You conquered the quest!",
     [spins(50), wins(15), coins(2_500_000)]),
]

DIFFICULTIES = {"easy": (0.6, 1), "normal": (1.0, 5), "hard": (1.6, 20)}
# Total bet to scaling factor in 1/10000: a richer player's rewards and coin targets grow with the bet.
BRACKETS = [(50_000, 10_000), (250_000, 15_000), (1_000_000, 25_000), (5_000_000, 40_000)]


def _tasks(tasks, factor):
    return [{**task, "needNum": max(1, round(task["needNum"] * factor))} for task in tasks]


def _difficulty(trail, factor, tickets):
    reward_factor = 0.8 + 0.4 * factor
    return {"tickests": tickets,
            "levelInfo": [level(machine, round(reward * reward_factor, -3), describe, congratulate,
                                *_tasks(tasks, factor)) for machine, reward, describe, congratulate, tasks in trail]}


def document(key, name, trail, days, limit, pool=None):
    doc = {"activityType": key, "activityName": name, "supportVersion": "1.0.0", "limitLevel": limit,
           "totalLevel": len(trail), "startTime": "0", "endTime": str(days),
           "difficulty": [{"bet": bet, "difficult": factor} for bet, factor in BRACKETS]}
    if pool:
        doc["lottoPool"] = pool
    for difficulty, (factor, tickets) in DIFFICULTIES.items():
        doc[difficulty] = _difficulty(trail, factor, tickets)
    return doc


QUESTS = {
    FIRST_QUEST: document(FIRST_QUEST, "First Steps", FIRST_TRAIL, days=7, limit=1),
    QUEST: document(QUEST, "Harvest Trail", QUEST_TRAIL, days=14, limit=1, pool=120_000_000),
}

for _key, _document in QUESTS.items():
    with archive(_key):
        pack.add(f"{_key}.json", pack.json_text(_document))
        for _level in _document["normal"]["levelInfo"]:
            pack.add(f"quest_{_level['levelName']}.png", level_icon(_level["levelName"]))
