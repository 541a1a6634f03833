"""What the tests share: the build tree, stavora-cli, and reading symbols back with ZXing.

ctest runs each test file with PYTHONPATH, STAVORA_BUILD_DIR and STAVORA_CLI set; by hand,
`PYTHONPATH=build/python python3 -m pytest python/tests` finds the rest in build/.
"""

import io
import os
import pathlib
import subprocess

import pytest

SOURCE_DIR = pathlib.Path(__file__).resolve().parents[2]
BUILD_DIR = pathlib.Path(os.environ.get("STAVORA_BUILD_DIR", SOURCE_DIR / "build"))
CLI = pathlib.Path(os.environ.get("STAVORA_CLI", BUILD_DIR / "cli" / "stavora-cli"))


def decode_png(data: bytes):
    """The (format, text) ZXing reads in PNG bytes, or None; a white margin is added, as a
    scanner needs one and the image holds the symbol rectangle alone."""
    import zxingcpp
    from PIL import Image, ImageOps

    picture = ImageOps.expand(Image.open(io.BytesIO(data)).convert("L"), border=40, fill=255)
    result = zxingcpp.read_barcode(picture)
    if result is None or not result.valid:
        return None
    return result.format.name, result.text


def run_cli(*args: str, cwd=None) -> subprocess.CompletedProcess:
    return subprocess.run([str(CLI), *args], cwd=cwd, capture_output=True, text=True, check=False)


@pytest.fixture(scope="session")
def cli() -> pathlib.Path:
    if not CLI.is_file():
        pytest.fail(f"{CLI} is not built")
    return CLI
