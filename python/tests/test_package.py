"""The package as editors and readers see it: the stubs match the extension, every public
name has its docstring, and the examples of docs/python.md run as shown."""

import ast
import contextlib
import io
import re

import stavora
from stavora import _stavora
from conftest import SOURCE_DIR


def stub_names(tree):
    """Top-level functions and classes of a stub, and each class's members."""
    names, members = set(), {}
    for node in tree.body:
        if isinstance(node, (ast.FunctionDef, ast.ClassDef)):
            names.add(node.name)
        if isinstance(node, ast.ClassDef):
            members[node.name] = {
                item.name if isinstance(item, ast.FunctionDef) else item.target.id
                for item in node.body if isinstance(item, (ast.FunctionDef, ast.AnnAssign))}
    return names, members


def public(names):
    return {name for name in names if not name.startswith("_") or name == "__init__"}


def test_extension_stub_lists_exactly_what_the_extension_has():
    tree = ast.parse((SOURCE_DIR / "python" / "stavora" / "_stavora.pyi").read_text())
    names, members = stub_names(tree)
    assert names == public(dir(_stavora))
    assert members["Symbol"] == public(dir(_stavora.Symbol))


def test_public_names_are_exported_and_documented():
    for name in stavora.__all__:
        item = getattr(stavora, name)
        assert item.__doc__ and item.__doc__.strip(), name
    for name in public(dir(stavora.Symbol)) - {"__init__"}:
        assert getattr(stavora.Symbol, name).__doc__, name
    for error in ("InvalidCharacterError", "InvalidLengthError", "InvalidPropertyError", "TooLargeError",
                  "UnknownSymbologyError", "OutputError", "InvalidBarcodeError"):
        assert issubclass(getattr(stavora, error), stavora.BarcodeError)


def test_docs_examples_run_as_shown(tmp_path, monkeypatch):
    page = (SOURCE_DIR / "docs" / "python.md").read_text()
    blocks = re.findall(r"^```python\n(.*?)^```", page, flags=re.S | re.M)
    assert len(blocks) >= 5
    monkeypatch.chdir(tmp_path)
    namespace = {}
    for block in blocks:
        printed = io.StringIO()
        with contextlib.redirect_stdout(printed):
            exec(compile(block, "docs/python.md", "exec"), namespace)
        # Comment lines ending a block show what it prints.
        shown = re.findall(r"^# (.*)$", block.split("print(")[-1], flags=re.M)
        assert printed.getvalue().splitlines()[:len(shown)] == shown
    assert (tmp_path / "label.png").exists() and (tmp_path / "label-00010.png").exists()
