"""Errors: each kind its own class of the BarcodeError family, with the position and the
message stavora-cli prints; bad row values refused where they are given."""

import pytest

import stavora
from conftest import run_cli

# (symbology, text, rows, output, class, position): the barcode's faults and a symbol too large.
BARCODE_FAULTS = [
    ("EAN-13", "59012A412345", {}, "png", stavora.InvalidCharacterError, 6),
    ("EAN-13", "5901234123458", {}, "svg", stavora.InvalidCharacterError, 13),  # check digit
    ("Code93", "ABC-é", {}, "encoded", stavora.InvalidCharacterError, 5),
    ("EAN-13", "59012341234512", {}, "png", stavora.InvalidLengthError, -1),
    ("EAN-8", "123456789", {}, "dump", stavora.InvalidLengthError, -1),
    ("EAN-2", "123", {}, "pdf", stavora.InvalidLengthError, -1),
    ("Code-128", "X" * 120, {"Module": 99}, "png", stavora.TooLargeError, 0),
    ("Code-128", "X" * 120, {"Module": 99}, "save", stavora.TooLargeError, 0),
]


@pytest.mark.parametrize("symbology, text, rows, output, error, position", BARCODE_FAULTS)
def test_barcode_faults_raise_their_class_with_position_and_the_cli_message(
        cli, tmp_path, symbology, text, rows, output, error, position):
    symbol = stavora.Symbol(symbology, text, **rows)  # a text is only checked when drawn
    outputs = {"save": lambda: symbol.save(tmp_path / "x.png"), "encoded": lambda: symbol.encoded}
    with pytest.raises(error) as raised:
        outputs.get(output, getattr(symbol, output))()
    assert isinstance(raised.value, stavora.BarcodeError)
    assert raised.value.position == position
    args = ["-s", symbology, "-d", text]
    for name, value in rows.items():
        args += ["--set", f"{name}={value}"]
    done = run_cli(*args, "-o", str(tmp_path / "x.png"))
    assert done.returncode == 1
    assert done.stderr.strip().endswith(raised.value.message), done.stderr
    assert str(raised.value) == raised.value.message
    assert not (tmp_path / "x.png").exists()


def test_every_output_reports_the_same_invalid_character(tmp_path):
    symbol = stavora.Symbol("EAN-8", "12A4567")
    outputs = [symbol.png, symbol.bmp, symbol.svg, symbol.pdf, symbol.eps, symbol.dump,
               lambda: symbol.encoded, lambda: symbol.size, symbol.image,
               lambda: symbol.save(tmp_path / "x.png")]
    for output in outputs:
        with pytest.raises(stavora.InvalidCharacterError) as raised:
            output()
        assert (raised.value.position, raised.value.message) == (3, "Invalid character(3): A")
    assert list(tmp_path.iterdir()) == []


# Values refused before anything is drawn: (keyword arguments, words of the message).
BAD_VALUES = [
    ({"Module": 0}, "Invalid property: Module: 0 (outside 1 to 99)"),
    ({"Module": "two"}, "Invalid property: Module: two"),
    ({"Module": 2.5}, "Invalid property: Module: 2.5"),
    ({"Module": [2]}, "Invalid property: Module: [2]"),
    ({"Module": None}, "Invalid property: Module: None"),
    ({"Ratio": 11}, "Invalid property: Ratio: 11"),
    ({"BarColor": "clNoColour"}, "Invalid property: BarColor: clNoColour"),
    ({"Orientation": "boDiagonal"}, "Invalid property: Orientation: boDiagonal"),
    ({"Stretch": "maybe"}, "Invalid property: Stretch: maybe"),
    ({"TextFont": "DejaVu Sans, big"}, "Invalid property: TextFont"),
    ({"Modul": 2}, 'Unknown property "Modul" for Code-128'),
    ({"dpi": 0}, "Invalid DPI: 0"),
    ({"dpi": "300"}, "Invalid DPI: '300'"),
    ({"quiet_zones": "wide"}, "Invalid quiet zones: wide"),
    ({"quiet_zones": -1}, "Invalid quiet zones: -1"),
]


@pytest.mark.parametrize("rows, message", BAD_VALUES)
def test_bad_keyword_values_are_refused(rows, message):
    with pytest.raises(stavora.InvalidPropertyError) as raised:
        stavora.Symbol("Code-128", "AB-42", **rows)
    assert raised.value.message.startswith(message)
    assert raised.value.position == 0 and isinstance(raised.value, ValueError)


def test_a_refused_attribute_leaves_the_symbol_as_it_was():
    symbol = stavora.Symbol("Code-128", "AB-42", Module=2)
    before = symbol.png()
    with pytest.raises(stavora.InvalidPropertyError):
        symbol.Module = 0
    with pytest.raises(stavora.InvalidPropertyError, match='"module" for Code-128 \\(the row is "Module"\\)'):
        symbol.module = 3  # attributes are the rows' exact names
    with pytest.raises(stavora.InvalidPropertyError, match='Unknown property "Colour"'):
        symbol.Colour = "clRed"
    with pytest.raises(AttributeError):
        symbol.name = "EAN-13"
    with pytest.raises(AttributeError):
        symbol.Modul
    assert symbol.Module == 2 and symbol.png() == before


def test_unknown_symbology_names_the_close_ones():
    with pytest.raises(stavora.UnknownSymbologyError, match='Unknown symbology "EAN-14". Close names: EAN-13'):
        stavora.Symbol("EAN-14")
    with pytest.raises(stavora.UnknownSymbologyError):
        stavora.properties("no such code")


def test_unwritable_file_is_an_output_error_and_os_error(tmp_path):
    symbol = stavora.Symbol("Code-128", "AB-42")
    with pytest.raises(stavora.OutputError, match="Cannot write .*missing/x.png: No such file or directory"):
        symbol.save(tmp_path / "missing" / "x.png")
    with pytest.raises(OSError):
        symbol.save(tmp_path / "missing" / "x.pdf")
    with pytest.raises(stavora.OutputError, match="must end in .png, .bmp, .svg, .pdf or .eps"):
        symbol.save(tmp_path / "x.gif")
    assert list(tmp_path.iterdir()) == []
