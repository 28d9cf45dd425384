"""The error of the declarations' readers."""


class DeclError(Exception):
    """A declaration that cannot be used; the text names file and line."""
