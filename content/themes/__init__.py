"""What each themed machine adds to the plain one. docs/themes.md is the guide."""
