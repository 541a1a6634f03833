"""Stavora: one-dimensional barcodes from Python.

    >>> import stavora
    >>> label = stavora.Symbol("EAN-13", "590123412345", Module=2, BarColor="clNavy")
    >>> label.save("label.png")            # .png, .bmp, .svg, .pdf or .eps
    >>> label.encoded.text
    '5901234123457'

Rows are set by their names, as keyword arguments or attributes, with Python values or the
generator's value texts ("clNavy", "boTopBottom", "True"); ``properties(name)`` lists a
symbology's rows. Errors are ``BarcodeError`` and its subclasses (``stavora.errors``).
Encoding and drawing run without the interpreter lock: threads may make symbols side by
side, each ``Symbol`` guarding itself against being used by two threads at once.
"""

from ._version import VERSION as __version__
from ._symbol import Encoded, Property, Symbol, properties, symbologies
from .errors import (
    BarcodeError,
    InvalidBarcodeError,
    InvalidCharacterError,
    InvalidLengthError,
    InvalidPropertyError,
    OutputError,
    TooLargeError,
    UnknownSymbologyError,
)

__all__ = [
    "BarcodeError",
    "Encoded",
    "InvalidBarcodeError",
    "InvalidCharacterError",
    "InvalidLengthError",
    "InvalidPropertyError",
    "OutputError",
    "Property",
    "Symbol",
    "TooLargeError",
    "UnknownSymbologyError",
    "properties",
    "symbologies",
]
