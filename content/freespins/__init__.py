"""The banners, choices and results of free spins, respins and bonus games."""
