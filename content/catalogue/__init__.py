"""Every machine of the pack. Each module here has a list `ROWS`; shipped machines come first."""

import dataclasses
import importlib
import pkgutil

from .machine import Machine

_modules = [importlib.import_module(f"{__name__}.{module.name}") for module in pkgutil.iter_modules(__path__)]
# A row's family is the module that lists it, and gives its cabinet (content/machine/cabinets.py).
MACHINES = sorted((dataclasses.replace(row, family=module.__name__.rpartition(".")[2]) for module in _modules
                   for row in getattr(module, "ROWS", ())), key=lambda row: not row.shipped)
BY_KEY = {machine.key: machine for machine in MACHINES}

_titles = {}
for _machine in MACHINES:
    if _titles.setdefault(_machine.title, _machine.key) != _machine.key:
        raise ValueError(f"{_machine.key} and {_titles[_machine.title]} share the title {_machine.title!r}")
