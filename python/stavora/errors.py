"""The exceptions of stavora: one family under BarcodeError.

Every error carries ``message``, the text the generator window shows ("Invalid
character(3): A", "Invalid barcode length: 14 (12 or 13 digits)"), and ``position``: for an
invalid character its 1-based place in the text (-3 for one missing beyond the end), -1 for
an invalid length, 0 for every other error.
"""


class BarcodeError(Exception):
    """Any error of stavora."""

    def __init__(self, message: str, position: int = 0) -> None:
        super().__init__(message)
        self.message = message
        self.position = position


class UnknownSymbologyError(BarcodeError, ValueError):
    """No available symbology has that name."""


class InvalidPropertyError(BarcodeError, ValueError):
    """The symbology shows no such row, or the row cannot take the value."""


class InvalidBarcodeError(BarcodeError, ValueError):
    """The barcode text cannot be encoded: nothing can be drawn."""


class InvalidCharacterError(InvalidBarcodeError):
    """A character the symbology cannot encode, at ``position``."""


class InvalidLengthError(InvalidBarcodeError):
    """The text has a length the symbology does not take (``position`` is -1)."""


class TooLargeError(BarcodeError):
    """The symbol is valid, but its image or document would be beyond the size limits."""


class OutputError(BarcodeError, OSError):
    """The file cannot be written; the message names it and the reason."""
