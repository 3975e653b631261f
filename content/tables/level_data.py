"""Each machine's level-data dictionary, "<key>_leveldata.plist": the tuning numbers that its rules and screen read
beside its level table. A number stays a number; a list is written as its numbers joined by commas."""

from content.catalogue import MACHINES
from content.kit import pack


def _value(value):
    if isinstance(value, (list, tuple)):
        return ",".join(str(item) for item in value)
    return value


for _machine in MACHINES:
    if _machine.level_data:
        with _machine.folder():
            pack.add(f"{_machine.key}_leveldata.plist",
                     pack.plist_bytes({key: _value(value) for key, value in _machine.level_data.items()}))
