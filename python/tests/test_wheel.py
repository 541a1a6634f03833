"""The wheel: built offline from the build tree, installed with pip into a fresh virtual
environment that sees neither the system's packages nor the build tree, and working there."""

import os
import shutil
import subprocess
import sys

from conftest import BUILD_DIR, decode_png


def run(*args, **kwargs):
    done = subprocess.run([str(a) for a in args], capture_output=True, text=True, check=False, **kwargs)
    assert done.returncode == 0, f"{args}: {done.stdout}{done.stderr}"
    return done.stdout


def test_wheel_installs_into_a_fresh_environment_and_draws_there(tmp_path):
    # Nothing of the build tree on the path (it holds the package and, once a wheel was
    # made there, its metadata, which pip would take as installed).
    clean = {k: v for k, v in os.environ.items() if not k.startswith("PYTHON")}
    source = tmp_path / "source"
    shutil.copytree(BUILD_DIR / "python", source, ignore=shutil.ignore_patterns("__pycache__", "build", "*.egg-info"))
    run(sys.executable, "-m", "build", "--no-isolation", "--wheel", "--outdir", tmp_path / "dist", source, env=clean)
    (wheel,) = (tmp_path / "dist").glob("stavora-*.whl")

    # Debian's pip installs into the environment, which is made without one of its own
    # (a copy of pip is most of the time a new environment takes).
    environment = tmp_path / "venv"
    run(sys.executable, "-m", "venv", "--without-pip", environment, env=clean)
    python = environment / "bin" / "python"
    run(sys.executable, "-m", "pip", "--python", python, "install", "--quiet", "--no-index", "--no-deps", wheel,
        env=clean)

    work = tmp_path / "work"
    work.mkdir()
    run(python, "-c", "import stavora; stavora.Symbol('Code-128','AB-42').save('x.png')", cwd=work, env=clean)
    assert decode_png((work / "x.png").read_bytes()) == ("Code128", "AB-42")

    # Installed from the wheel, Pillow absent: the module still makes every output.
    report = run(python, "-c", """
import stavora
s = stavora.Symbol('EAN-13', '590123412345')
print(stavora.__file__)
print(stavora.__version__)
print(len(s.png()) > 0, s.svg().startswith('<?xml'), s.pdf()[:5], s.encoded.text)
try:
    s.image()
except ImportError as e:
    print('ImportError', 'Pillow' in str(e))
""", cwd=work, env=clean).splitlines()
    assert report[0].startswith(str(environment))
    version = (source / "pyproject.toml").read_text().split('version = "')[1].split('"')[0]
    assert report[1] == version
    assert report[2:] == ["True True b'%PDF-' 5901234123457", "ImportError True"]

    # The core is inside the extension: nothing of Stavora's is loaded beside it.
    (extension,) = (environment / "lib").glob("python3*/site-packages/stavora/_stavora*.so")
    assert "stavora" not in run("ldd", extension)
    # The environment sees neither the system's packages nor the build tree.
    assert run(python, "-c", "import sys; print(sys.path)", cwd=work, env=clean).count("dist-packages") == 0
