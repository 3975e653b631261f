"""The quests: an introductory one and a regular one, each a trail of machines that comes in an archive."""

from content.kit import pack

FIRST_QUEST = "FirstQuest"
QUEST = "Quest"


def archive(name):
    """The event's folder, which the game puts on its search paths while the quest runs."""
    return pack.folder(name, f"CommonRes/SlotOrchard/{name}.zip", searched=True)
