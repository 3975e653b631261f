"""The developer panels."""
