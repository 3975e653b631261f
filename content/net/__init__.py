"""Layouts of the download and cloud-save dialogs."""
