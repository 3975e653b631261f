"""Generates Reelhaven's sample content pack. See docs/content.md."""
