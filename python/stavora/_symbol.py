"""stavora.Symbol: a symbol of one symbology, its rows by name and its outputs."""

from __future__ import annotations

import functools
import numbers
import os
import sys
from typing import Any, NamedTuple, Optional, Tuple, Union

from . import _stavora
from .errors import BarcodeError, InvalidPropertyError


class Encoded(NamedTuple):
    """The full encoded text (check characters added) and the element pattern drawn."""

    text: str
    pattern: str


class Property(NamedTuple):
    """One row of a symbology, as ``stavora-cli --properties`` lists it."""

    name: str
    type: str  # "Integer", "Double", "Boolean", "Enumeration", "Color", "Font", ...
    default: str  # the value text the row starts with
    minimum: Union[int, float, None]  # Integer and Double rows
    maximum: Union[int, float, None]
    choices: Tuple[str, ...]  # Enumeration, Boolean and Character rows; () for the others


def symbologies() -> list[str]:
    """The display names of every available symbology, in the generator's order."""
    return _stavora.symbologies()


@functools.lru_cache(maxsize=None)
def _properties(symbology: str) -> Tuple[Property, ...]:
    rows = []
    for name, kind, default, minimum, maximum, choices in _stavora.properties(symbology):
        if kind == "Integer":
            minimum, maximum = int(minimum), int(maximum)
        elif kind != "Double":
            minimum = maximum = None
        rows.append(Property(name, kind, default, minimum, maximum, tuple(choices)))
    return tuple(rows)


def properties(symbology: str) -> list[Property]:
    """The rows of a symbology (a display name or an alias) in grid order."""
    return list(_properties(symbology))


def _value_text(name: str, value: Any) -> str:
    """A Python value as the generator's value text."""
    if isinstance(value, str):
        return value
    if isinstance(value, bool):
        return "True" if value else "False"
    if isinstance(value, numbers.Integral):
        return str(int(value))
    if isinstance(value, numbers.Real):
        return repr(float(value))
    raise InvalidPropertyError(
        f"Invalid property: {name}: {value!r} (a text, a number or True/False expected)")


def _typed_value(kind: str, text: str) -> Any:
    """A row's value text as the Python value of its type."""
    try:
        if kind == "Integer":
            return int(text)
        if kind == "Double":
            return float(text.replace(",", "."))
    except ValueError:
        return text
    if kind == "Boolean":
        return text.strip().lower() == "true"
    return text


class Symbol:
    """A barcode symbol: a symbology by name, its rows, and its images and files.

    ``Symbol("EAN-13", "590123412345", Module=2, BarColor="clNavy", dpi=300)``: the
    symbology by its display name or an alias, the barcode text, every other row as a keyword
    argument by its row name. Rows read and write as attributes (``label.Module = 3``);
    ``dpi`` is the resolution of images and files and ``quiet_zones`` the blank space added
    before and after the symbol (``None``/"none", "standard" or a number of modules).

    An invalid barcode raises at the first output (InvalidCharacterError,
    InvalidLengthError); a row value the symbology does not take raises at once
    (InvalidPropertyError).
    """

    __slots__ = ("_core",)

    def __init__(self, symbology: str, barcode: Optional[str] = None, *, dpi: int = 96,
                 quiet_zones: Union[str, int, None] = None, **rows: Any) -> None:
        if not isinstance(dpi, numbers.Integral) or isinstance(dpi, bool):
            raise InvalidPropertyError(f"Invalid DPI: {dpi!r} (an integer expected)")
        object.__setattr__(self, "_core", _stavora.Symbol(symbology, int(dpi)))
        if quiet_zones is not None:
            self.quiet_zones = quiet_zones
        if barcode is not None:
            self.set("Barcode", barcode)
        for name, value in rows.items():
            self.set(name, value)
        self._core.apply()

    # ---- Rows ----

    @property
    def name(self) -> str:
        """The symbology's display name."""
        return self._core.name

    @property
    def dpi(self) -> int:
        """The resolution of images and files, in dots an inch."""
        return self._core.dpi

    @property
    def rows(self) -> Tuple[str, ...]:
        """The symbology's row names in grid order."""
        return tuple(self._core.rows)

    def set(self, name: str, value: Any) -> "Symbol":
        """Sets a row by name (any case) to a Python value or a value text; returns self."""
        self._core.set(name, _value_text(name, value))
        return self

    def get(self, name: str) -> str:
        """The value text of a row (any case)."""
        return self._core.get(name)

    @property
    def barcode(self) -> str:
        """The text the symbol encodes: the Barcode row."""
        return self._core.get("Barcode")

    @barcode.setter
    def barcode(self, text: str) -> None:
        self.set("Barcode", text)

    @property
    def quiet_zones(self) -> str:
        """"none", "standard" or a number of modules on each side, as text."""
        return self._core.quiet_zones

    @quiet_zones.setter
    def quiet_zones(self, zones: Union[str, int, None]) -> None:
        if zones is None:
            zones = "none"
        self._core.quiet_zones = _value_text("quiet_zones", zones)

    def __getattr__(self, name: str) -> Any:
        # Only names that are not attributes of the class arrive here: rows by exact name.
        if not name.startswith("_"):
            core = object.__getattribute__(self, "_core")
            if core.row_name(name) == name:
                kinds = {row.name: row.type for row in _properties(core.name)}
                return _typed_value(kinds.get(name, "String"), core.get(name))
        raise AttributeError(f"{type(self).__name__} has no attribute or row {name!r}")

    def __setattr__(self, name: str, value: Any) -> None:
        if hasattr(type(self), name):
            object.__setattr__(self, name, value)
            return
        row = self._core.row_name(name)
        if row != name:
            hint = f' (the row is "{row}")' if row else ""
            raise InvalidPropertyError(f'Unknown property "{name}" for {self.name}{hint}')
        self.set(name, value)

    def __reduce__(self) -> tuple:
        # A symbol travels (pickle, Dask, multiprocessing) as its symbology and row texts.
        values = {row: self._core.get(row) for row in self._core.rows}
        return (_restore, (self.name, self.dpi, self.quiet_zones, values))

    def __dir__(self) -> list[str]:
        return sorted(set(super().__dir__()) | set(self.rows))

    def __repr__(self) -> str:
        text = self.barcode if "Barcode" in self.rows else None
        return f"stavora.Symbol({self.name!r}, {text!r})" if text is not None else f"stavora.Symbol({self.name!r})"

    # ---- Outputs ----

    def png(self) -> bytes:
        """The PNG file's bytes: the symbol rectangle (and any quiet zones) at ``dpi``."""
        return self._core.png()

    def bmp(self) -> bytes:
        """The BMP file's bytes."""
        return self._core.bmp()

    def svg(self) -> str:
        """The SVG document: the same geometry as vectors."""
        return self._core.svg()

    def pdf(self) -> bytes:
        """A PDF page with the symbol printed at the window's default print parameters."""
        return self._printed(".pdf")

    def eps(self) -> bytes:
        """An EPS drawing of the symbol, as printed."""
        return self._printed(".eps")

    def _printed(self, extension: str) -> bytes:
        import tempfile  # only here: a script making images need not load it

        with tempfile.TemporaryDirectory(prefix="stavora-") as folder:
            path = os.path.join(folder, "symbol" + extension)
            self._core.save(path)
            with open(path, "rb") as file:
                return file.read()

    def save(self, path: Union[str, os.PathLike]) -> None:
        """Writes the file in the format its extension names (.png, .bmp, .svg, .pdf, .eps).

        The file appears complete or not at all; OutputError says why it cannot be written.
        """
        self._core.save(os.fsdecode(os.fspath(path)))

    @property
    def encoded(self) -> Encoded:
        """The full encoded text (check characters added) and the element pattern."""
        return Encoded(*self._core.encoded())

    def dump(self) -> list[str]:
        """The module rows: one text of '1' (bar) and '0' (space) a row, quiet zones and text left out."""
        return self._core.dump()

    @property
    def size(self) -> Tuple[int, int]:
        """(width, height) of the image in pixels, quiet zones included."""
        return self._core.size()

    def image(self) -> Any:
        """The image as a Pillow ``Image`` (RGB, with its dpi); needs Pillow installed."""
        try:
            from PIL import Image
        except ImportError as error:
            raise ImportError("Symbol.image() needs Pillow (pip install Pillow, or Debian's "
                              "python3-pil); png() gives the image's bytes without it") from error
        width, height, pixels = self._core.pixels()
        order = "BGRA" if sys.byteorder == "little" else "ARGB"
        picture = Image.frombuffer("RGBA", (width, height), pixels, "raw", order, 0, 1).convert("RGB")
        picture.info["dpi"] = (self.dpi, self.dpi)
        return picture

    # Notebooks show the symbol; an invalid one shows as text (None: no picture).
    def _repr_png_(self) -> Optional[bytes]:
        try:
            return self.png()
        except BarcodeError:
            return None

    def _repr_svg_(self) -> Optional[str]:
        try:
            return self.svg()
        except BarcodeError:
            return None


def _restore(symbology: str, dpi: int, quiet_zones: str, values: dict) -> Symbol:
    return Symbol(symbology, dpi=dpi, quiet_zones=quiet_zones, **values)
