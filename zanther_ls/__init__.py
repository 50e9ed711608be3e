"""zanther-ls: the Zanther language server, a thin protocol shell over the quarn engine."""

__version__ = "0.1.0"
