"""The module's symbols: read back by ZXing, the same bytes and texts as stavora-cli, rows by
name as keyword arguments and attributes."""

import io
import pathlib

import pytest

import stavora
from conftest import decode_png, run_cli

# Several families, each read back: (symbology, text, rows, ZXing's format, text read).
READABLE = [
    ("Code-128", "AB-42", {}, "Code128", "AB-42"),
    ("Code-128", "STV-000017", {"Module": 2, "BarColor": "clNavy"}, "Code128", "STV-000017"),
    ("EAN-128", "(01)09501101530003(10)AB-123", {}, "Code128", "010950110153000310AB-123"),
    ("EAN-13", "590123412345", {"Module": 2}, "EAN13", "5901234123457"),
    ("EAN-8", "9638507", {}, "EAN8", "96385074"),
    ("UPC-A", "03600029145", {}, "UPCA", "036000291452"),
    ("UPC-E", "0123456", {"Module": 2}, "UPCE", "01234565"),
    ("Code39", "PART-7", {"Module": 2, "AutoCheckDigit": False}, "Code39", "PART-7"),
    ("Code39", "PART-7", {}, "Code39", "PART-75"),  # the check character read as data
    ("Code93", "CODE93", {}, "Code93", "CODE93"),
    ("Codabar", "40156", {}, "Codabar", "40156+"),
    ("ITF-14", "1540014128876", {}, "ITF", "15400141288763"),
    ("Code-128", "VERTICAL", {"Module": 2, "Orientation": "boTopBottom"}, "Code128", "VERTICAL"),
]


@pytest.mark.parametrize("symbology, text, rows, zxing_format, read", READABLE)
def test_symbols_read_back(symbology, text, rows, zxing_format, read):
    symbol = stavora.Symbol(symbology, text, **rows)
    assert decode_png(symbol.png()) == (zxing_format, read)


# The same symbol from the module and from stavora-cli: (symbology, text, rows, dpi, quiet zones).
SAME_AS_CLI = [
    ("EAN-13", "590123412345", {"Module": 2, "BarColor": "clNavy"}, 96, None),
    ("EAN-13", "590123412345", {"Module": 2}, 300, "standard"),
    ("Code-128", "AB-42", {"Height": 30, "DisplayText": "dtNone"}, 96, 5),
    ("Code39", "PART-7", {"Ratio": 2.5, "Orientation": "boBottomTop"}, 150, None),
    ("EAN-128", "(01)09501101530003(17)140704(10)AB-123", {}, 203, "standard"),
    ("RM4SCC", "SN34RD1A", {"Module": 3}, 96, None),
]


def cli_arguments(symbology, text, rows, dpi=None, quiet_zones=None):
    args = ["-s", symbology, "-d", text]
    for name, value in rows.items():
        args += ["--set", f"{name}={value}"]
    if dpi is not None:
        args += ["--dpi", str(dpi)]
    if quiet_zones is not None:
        args += ["--quiet-zones", str(quiet_zones)]
    return args


@pytest.mark.parametrize("symbology, text, rows, dpi, quiet_zones", SAME_AS_CLI)
def test_files_equal_the_command_line(cli, tmp_path, symbology, text, rows, dpi, quiet_zones):
    symbol = stavora.Symbol(symbology, text, dpi=dpi, quiet_zones=quiet_zones, **rows)
    for extension in ("png", "bmp", "svg", "pdf", "eps"):
        expected = tmp_path / f"cli.{extension}"
        done = run_cli(*cli_arguments(symbology, text, rows, dpi, quiet_zones), "-o", str(expected))
        assert done.returncode == 0, done.stderr
        made = getattr(symbol, extension)()
        assert (made.encode() if isinstance(made, str) else made) == expected.read_bytes(), extension
        saved = tmp_path / f"module.{extension}"
        symbol.save(saved)
        assert saved.read_bytes() == expected.read_bytes(), extension


@pytest.mark.parametrize("symbology, text, rows, dpi, quiet_zones", SAME_AS_CLI)
def test_encoded_and_dump_equal_the_command_line(cli, symbology, text, rows, dpi, quiet_zones):
    symbol = stavora.Symbol(symbology, text, dpi=dpi, **rows)
    args = cli_arguments(symbology, text, rows)
    encoded = run_cli(*args, "--encoded")
    assert encoded.returncode == 0, encoded.stderr
    assert encoded.stdout.splitlines() == [f"FullEncoded: {symbol.encoded.text}",
                                           f"Pattern: {symbol.encoded.pattern}"]
    assert run_cli(*args, "--dump").stdout.splitlines() == symbol.dump()


def test_a_symbol_reused_for_many_texts_gives_each_texts_own_bytes(cli, tmp_path):
    reused = stavora.Symbol("Code-128", Module=2)
    for text in ("A-1", "LONGER-TEXT-2", "3"):
        reused.barcode = text
        assert reused.png() == stavora.Symbol("Code-128", text, Module=2).png()
        assert decode_png(reused.png()) == ("Code128", text)


def test_symbologies_and_properties_list_what_the_command_line_lists(cli):
    assert stavora.symbologies() == run_cli("--list").stdout.splitlines()
    listed = run_cli("--properties", "-s", "EAN-13").stdout.splitlines()[1:]
    rows = stavora.properties("ean13")  # aliases and any case, as everywhere
    assert [row.name for row in rows] == [line.split()[0] for line in listed]
    by_name = {row.name: row for row in rows}
    assert by_name["Module"].type == "Integer" and by_name["Module"].default == "1"
    assert (by_name["Module"].minimum, by_name["Module"].maximum) == (1, 99)
    assert by_name["Orientation"].choices == ("boLeftRight", "boRightLeft", "boTopBottom", "boBottomTop")
    assert by_name["BarColor"].minimum is None and by_name["BarColor"].choices == ()


def test_rows_read_and_write_as_attributes_with_python_values():
    symbol = stavora.Symbol("Code-128", "AB-42", Module=2, DisplayText="dtNone", Ratio=2.5, Stretch=False)
    assert (symbol.Module, symbol.Ratio, symbol.Stretch, symbol.BarColor) == (2, 2.5, False, "clBlack")
    symbol.Module = 3
    symbol.BarColor = "clNavy"
    assert (symbol.Module, symbol.get("barcolor"), symbol.barcode) == (3, "clNavy", "AB-42")
    assert symbol.png() == stavora.Symbol("Code-128", "AB-42", Module=3, DisplayText="dtNone",
                                          BarColor="clNavy", Ratio=2.5).png()
    assert "Module" in dir(symbol) and symbol.name == "Code-128" and symbol.dpi == 96
    width, height = symbol.size
    assert symbol.image().size == (width, height)


def test_pillow_image_holds_the_pixels_of_the_png():
    from PIL import Image

    symbol = stavora.Symbol("EAN-8", "9638507", BarColor="clNavy", dpi=300)
    picture = symbol.image()
    from_png = Image.open(io.BytesIO(symbol.png())).convert("RGB")
    assert picture.mode == "RGB" and picture.info["dpi"] == (300, 300)
    assert picture.tobytes() == from_png.tobytes()
    assert (0, 0, 128) in {color for _, color in picture.getcolors()}  # clNavy bars


def test_notebook_shows_png_and_svg_and_nothing_for_an_invalid_text():
    symbol = stavora.Symbol("EAN-13", "590123412345")
    assert symbol._repr_png_() == symbol.png() and symbol._repr_svg_() == symbol.svg()
    invalid = stavora.Symbol("EAN-13", "59012341234A")
    assert invalid._repr_png_() is None and invalid._repr_svg_() is None
    assert repr(invalid) == "stavora.Symbol('EAN-13', '59012341234A')"


def test_a_pickled_symbol_comes_back_with_every_row():
    import pickle

    symbol = stavora.Symbol("EAN-13", "590123412345", Module=2, BarColor="$0080FF", dpi=300,
                            quiet_zones="standard", TextFont='"DejaVu Sans", 9, clNavy, 0, fsBold')
    copy = pickle.loads(pickle.dumps(symbol))
    assert (copy.name, copy.dpi, copy.quiet_zones, copy.BarColor) == ("EAN-13", 300, "standard", "$0080FF")
    assert copy.png() == symbol.png()


def test_save_accepts_paths_and_writes_the_format_of_the_extension(tmp_path):
    symbol = stavora.Symbol("Code-128", "AB-42")
    symbol.save(tmp_path / "x.PNG")
    symbol.save(str(tmp_path / "x.svg"))
    assert (tmp_path / "x.PNG").read_bytes().startswith(b"\x89PNG")
    assert pathlib.Path(tmp_path / "x.svg").read_text().startswith("<?xml")
