#!/usr/bin/env python3
"""Labels over a Dask cluster: one PNG (or BMP, SVG, PDF, EPS) file per line of a text file,
the same files, byte for byte, as `stavora-cli --batch` writes for the same lines.

    labels.py -s Code-128 --batch labels.txt -o out/label-%05d.png --set Module=2
    labels.py ... --workers 8                       # a LocalCluster of 8 worker processes
    labels.py ... --scheduler tcp://scheduler:8786  # a running cluster

The lines are cut into chunks; each worker makes one Symbol for a chunk and sets only its
Barcode row line by line. Line numbers count every line from 1; empty lines make no file; a
line that cannot be drawn is reported by number ("line 7: Invalid character(3): 日") and the
run ends with status 1, as stavora-cli does. On a real cluster every worker needs the
stavora wheel installed and the output folder on a file system they share.
"""

import argparse
import contextlib
import os
import re
import sys

from dask.distributed import Client, LocalCluster

import stavora

# The output pattern: one integer conversion (%d, %05d) for the line number and/or {} for the
# line's text made safe as a file name; %% is a percent sign.
PATTERN_PART = re.compile(r"%%|%[-+ 0#]*[0-9]{0,2}[di]|\{\}|%")


def safe_name(text):
    """The text as a file name: letters, digits, '-', '_' and '.' stay; every other byte of
    its UTF-8 form, and a leading dot, becomes %XX."""
    kept = []
    for index, byte in enumerate(text.encode("utf-8")):
        char = chr(byte)
        if char.isascii() and (char.isalnum() or char in "-_.") and not (index == 0 and char == "."):
            kept.append(char)
        else:
            kept.append(f"%{byte:02X}")
    return "".join(kept)


def check_pattern(pattern):
    tokens = PATTERN_PART.findall(pattern)
    numbers = [t for t in tokens if t not in ("%%", "{}", "%")]
    if "%" in tokens or len(numbers) > 1 or not (numbers or "{}" in tokens):
        raise SystemExit(f'labels: the pattern "{pattern}" needs one number such as %05d and/or {{}}')


def file_name(pattern, number, text):
    def part(match):
        token = match.group()
        if token == "%%":
            return "%"
        if token == "{}":
            return safe_name(text)
        return (token[:-1] + "d") % number
    return PATTERN_PART.sub(part, pattern)


def read_lines(path):
    """(number, bytes) of every line, its line end (LF or CR LF) cut off."""
    with open(path, "rb") as file:
        data = file.read()
    pieces = data.split(b"\n")
    if pieces and pieces[-1] == b"":
        pieces.pop()
    return [(n, piece[:-1] if piece.endswith(b"\r") else piece) for n, piece in enumerate(pieces, 1)]


def write_chunk(settings, chunk):
    """Runs on a worker: writes the chunk's files; returns (number, reason) of every failure."""
    symbology, rows, dpi, quiet_zones, pattern = settings
    symbol = stavora.Symbol(symbology, dpi=dpi, quiet_zones=quiet_zones, **rows)
    failures = []
    for number, line in chunk:
        try:
            text = line.decode("utf-8")
        except UnicodeDecodeError as error:
            failures.append((number, f"the line is not UTF-8 text: {error.reason} at byte {error.start + 1}"))
            continue
        try:
            symbol.barcode = text
            symbol.save(file_name(pattern, number, text))
        except stavora.BarcodeError as error:
            failures.append((number, error.message))
    return failures


def parse_arguments(argv):
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("-s", "--symbology", required=True)
    parser.add_argument("--batch", required=True, metavar="INPUT", help="a text file, one label a line")
    parser.add_argument("-o", "--output", required=True, metavar="PATTERN", help="e.g. out/label-%%05d.png")
    parser.add_argument("--set", action="append", default=[], metavar="NAME=VALUE", help="a row's value text")
    parser.add_argument("--dpi", type=int, default=96)
    parser.add_argument("--quiet-zones", default="none", metavar="Q", help="none, standard or modules")
    where = parser.add_mutually_exclusive_group()
    where.add_argument("--workers", type=int, default=4, help="worker processes of a LocalCluster")
    where.add_argument("--scheduler", metavar="ADDRESS", help="the scheduler of a running cluster")
    parser.add_argument("--chunk", type=int, default=250, help="lines a task writes")
    return parser.parse_args(argv)


def main(argv):
    args = parse_arguments(argv)
    check_pattern(args.output)
    rows = {}
    for item in args.set:
        name, equals, value = item.partition("=")
        if not equals:
            raise SystemExit(f"labels: --set {item}: NAME=VALUE expected")
        rows[name] = value
    # The symbol is set up once here, so that a bad row stops the run before any work is sent.
    stavora.Symbol(args.symbology, dpi=args.dpi, quiet_zones=args.quiet_zones, **rows)
    settings = (args.symbology, rows, args.dpi, args.quiet_zones, os.path.abspath(args.output))

    lines = [(n, line) for n, line in read_lines(args.batch) if line]
    chunks = [lines[i:i + args.chunk] for i in range(0, len(lines), args.chunk)]
    with contextlib.ExitStack() as stack:
        if args.scheduler:
            client = stack.enter_context(Client(args.scheduler))
        else:
            cluster = stack.enter_context(
                LocalCluster(n_workers=args.workers, threads_per_worker=1, dashboard_address=None))
            client = stack.enter_context(Client(cluster))
        results = client.gather(client.map(write_chunk, [settings] * len(chunks), chunks))
    failures = sorted(failure for part in results for failure in part)

    for number, reason in failures:
        print(f"line {number}: {reason}", file=sys.stderr)
    if failures:
        numbers = ", ".join(str(number) for number, _ in failures)
        print(f"{len(failures)} of {len(lines)} lines failed: {numbers}", file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    try:
        sys.exit(main(sys.argv[1:]))
    except stavora.BarcodeError as error:
        print(f"labels: {error.message}", file=sys.stderr)
        sys.exit(2)
