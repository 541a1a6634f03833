#!/usr/bin/env python3
"""CPU time of 10,000 PNG labels made in one Python process with the stavora module, against
`zint --batch` writing the same labels in the same run.

Each run is a process of its own, its whole CPU time (user + system, interpreter start-up and
import included) taken from the children's resource usage; the runs alternate between the
two, each into a fresh folder, and the medians are compared. The labels are those of
bench/compare-zint.sh: Code 128 `STV-000001`... and EAN-13 numbers, 2 pixels a module
(Module=2 and Height=50 for stavora, Zint's defaults). Not a test; it installs nothing.

    bench/python-labels.py [--build build] [--labels 10000] [--rounds 5]

Two ways of writing from Python are timed: one Symbol whose Barcode row is set line by line
(as a batch would), and a new Symbol for every label.
"""

import argparse
import os
import pathlib
import resource
import shutil
import statistics
import subprocess
import sys
import tempfile

# The Python side: a process that writes every line of INPUT as OUT/label-NNNNN.png.
MAKER = r"""
import sys
import stavora
symbology, source, folder, mode = sys.argv[1:]
with open(source, encoding="utf-8") as file:
    lines = file.read().split("\n")[:-1]
if mode == "reused":
    symbol = stavora.Symbol(symbology, Module=2, Height=50)
    for number, text in enumerate(lines, 1):
        symbol.barcode = text
        symbol.save(f"{folder}/label-{number:05d}.png")
else:
    for number, text in enumerate(lines, 1):
        stavora.Symbol(symbology, text, Module=2, Height=50).save(f"{folder}/label-{number:05d}.png")
"""


def cpu_seconds(command, env=None):
    """The user + system seconds of a child process."""
    before = resource.getrusage(resource.RUSAGE_CHILDREN)
    subprocess.run(command, check=True, env=env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    after = resource.getrusage(resource.RUSAGE_CHILDREN)
    return (after.ru_utime - before.ru_utime) + (after.ru_stime - before.ru_stime)


def fresh(folder):
    shutil.rmtree(folder, ignore_errors=True)
    folder.mkdir()
    return folder


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("--build", default="build", help="the build folder holding python/stavora")
    parser.add_argument("--labels", type=int, default=10000)
    parser.add_argument("--rounds", type=int, default=5)
    args = parser.parse_args()

    zint = shutil.which("zint")
    if zint is None:
        print("python-labels: zint is not installed (scripts/bootstrap installs it); nothing compared",
              file=sys.stderr)
        return 0
    package = pathlib.Path(args.build).resolve() / "python"
    if not (package / "stavora").is_dir():
        print(f"python-labels: {package}/stavora is not built (STAVORA_PYTHON=ON)", file=sys.stderr)
        return 1
    env = dict(os.environ, PYTHONPATH=str(package))

    with tempfile.TemporaryDirectory(prefix="python-labels-") as work:
        work = pathlib.Path(work)
        inputs = {
            "Code 128 STV-000001...": ("Code-128", "20", [f"STV-{n:06d}" for n in range(1, args.labels + 1)]),
            "EAN-13": ("EAN-13", "13", [f"{400000000000 + n:012d}" for n in range(1, args.labels + 1)]),
        }
        version = subprocess.run([zint, "-h"], capture_output=True, text=True).stdout.splitlines()[0]
        print(f"{sys.executable} {sys.version.split()[0]}, {version}, {args.labels} labels, "
              f"{args.rounds} rounds, {os.cpu_count()} cores\n")
        print("| labels to PNG | Python CPU | Zint CPU | Python / Zint |")
        print("|---|---|---|---|")
        for name, (symbology, zint_type, lines) in inputs.items():
            source = work / f"{symbology}.txt"
            source.write_text("".join(line + "\n" for line in lines), encoding="utf-8")
            times = {"reused": [], "new": [], "zint": []}
            for round_number in range(args.rounds):
                for mode in ("reused", "new"):
                    folder = fresh(work / "out")
                    times[mode].append(cpu_seconds(
                        [sys.executable, "-c", MAKER, symbology, str(source), str(folder), mode], env))
                folder = fresh(work / "out")
                times["zint"].append(cpu_seconds(
                    [zint, "--batch", "-b", zint_type, "--filetype=PNG", "-i", str(source), "-o",
                     str(folder / "~~~~~.png")]))
                print(f"  {name} round {round_number + 1}: one Symbol {times['reused'][-1]:.2f} s, "
                      f"a Symbol a label {times['new'][-1]:.2f} s, zint {times['zint'][-1]:.2f} s",
                      file=sys.stderr)
            theirs = statistics.median(times["zint"])
            for mode, how in (("reused", "one Symbol"), ("new", "a Symbol a label")):
                ours = statistics.median(times[mode])
                print(f"| {name}, {how} | {ours:.2f} s | {theirs:.2f} s | {ours / theirs:.2f} |")
    return 0


if __name__ == "__main__":
    sys.exit(main())
