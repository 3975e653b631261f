"""Layouts of the inbox, the friends popup and the community present."""
