"""The Dask example on a small batch: a LocalCluster of several workers writes the files
stavora-cli --batch writes for the same lines, byte for byte, and fails the same lines."""

import subprocess
import sys

from conftest import SOURCE_DIR, run_cli

EXAMPLE = SOURCE_DIR / "examples" / "python-dask" / "labels.py"


def test_cluster_writes_the_files_of_the_exporters_batch(cli, tmp_path):
    lines = [f"STV-{n:06d}" for n in range(1, 25)]
    lines[4] = ""  # no file
    lines[7] = "PRICE 日本"  # beyond what Code 128 encodes: reported, skipped
    lines[9] = "CR-LF"
    batch = tmp_path / "labels.txt"
    batch.write_bytes("\n".join(lines).replace("CR-LF", "CR-LF\r").encode() + b"\n")
    (tmp_path / "cli").mkdir()
    (tmp_path / "dask").mkdir()
    options = ["-s", "Code-128", "--batch", str(batch), "--set", "Module=2", "--quiet-zones", "standard"]

    by_cli = run_cli(*options, "-o", str(tmp_path / "cli" / "label-%05d-{}.png"), "--jobs", "1")
    by_dask = subprocess.run(
        [sys.executable, str(EXAMPLE), *options, "-o", str(tmp_path / "dask" / "label-%05d-{}.png"),
         "--workers", "3", "--chunk", "5"],
        capture_output=True, text=True, check=False)

    assert (by_dask.returncode, by_cli.returncode) == (1, 1), by_dask.stderr
    failed = "1 of 23 lines failed: 8"
    assert by_cli.stderr.splitlines()[-1] == failed
    assert failed in by_dask.stderr.splitlines()
    assert "line 8: Invalid character(7): 日" in by_dask.stderr.splitlines()

    made = sorted(p.name for p in (tmp_path / "dask").iterdir())
    assert made == sorted(p.name for p in (tmp_path / "cli").iterdir())
    assert len(made) == 22 and "label-00010-CR-LF.png" in made
    for name in made:
        assert (tmp_path / "dask" / name).read_bytes() == (tmp_path / "cli" / name).read_bytes(), name
