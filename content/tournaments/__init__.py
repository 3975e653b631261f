"""Tournaments, daily tasks and remind boxes."""
