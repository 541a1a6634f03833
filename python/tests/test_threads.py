"""Threads: symbols made side by side give the bytes one thread gives, and the outputs let
other Python threads run while they encode and draw."""

import sys
import threading
from concurrent.futures import ThreadPoolExecutor

import pytest

import stavora

LABELS = [("Code-128", f"STV-{n:06d}", {"Module": 1 + n % 3}) for n in range(40)] + \
         [("EAN-13", f"{400000000000 + n}", {"BarColor": "clNavy"}) for n in range(20)] + \
         [("Code39", f"P-{n}", {"Orientation": "boTopBottom"}) for n in range(10)] + \
         [("GS1 DataBar Expanded", f"(01)09501101530003(10)L{n}", {}) for n in range(10)]


def outputs(label):
    symbology, text, rows = label
    symbol = stavora.Symbol(symbology, text, **rows)
    return symbol.png(), symbol.svg(), symbol.bmp(), symbol.encoded, symbol.dump()


def test_symbols_made_in_threads_equal_those_of_one_thread():
    alone = [outputs(label) for label in LABELS]
    with ThreadPoolExecutor(max_workers=8) as pool:
        for _ in range(3):
            assert list(pool.map(outputs, LABELS)) == alone


def test_one_symbol_shared_by_threads_gives_each_the_same_bytes(tmp_path):
    shared = stavora.Symbol("EAN-13", "590123412345", Module=2, quiet_zones="standard")
    expected = {"png": shared.png(), "svg": shared.svg(), "pdf": shared.pdf(), "eps": shared.eps()}

    def make(n):
        kind = list(expected)[n % len(expected)]
        return kind, getattr(shared, kind)()

    with ThreadPoolExecutor(max_workers=8) as pool:
        for kind, made in pool.map(make, range(64)):
            assert made == expected[kind], kind


def test_files_printed_in_threads_equal_those_of_one_thread(tmp_path):
    texts = [f"PDF-{n}" for n in range(12)]
    for text in texts:
        stavora.Symbol("Code-128", text).save(tmp_path / f"alone-{text}.pdf")
    with ThreadPoolExecutor(max_workers=6) as pool:
        list(pool.map(lambda t: stavora.Symbol("Code-128", t).save(tmp_path / f"threads-{t}.pdf"), texts))
    for text in texts:
        assert (tmp_path / f"threads-{text}.pdf").read_bytes() == (tmp_path / f"alone-{text}.pdf").read_bytes()


@pytest.mark.parametrize("output", ["png", "bmp", "svg", "dump", "image", "encoded", "save"])
def test_outputs_let_other_threads_run_meanwhile(output, tmp_path):
    # With a switch interval far beyond the test, a thread only gets the interpreter lock
    # when the one holding it blocks or lets it go: the main thread, woken by `started`,
    # can run before the output returns only if the output let the lock go. Whether it
    # does then depends on how soon the system wakes it, so a few tries are allowed; an
    # output that keeps the lock never passes one.
    symbol = stavora.Symbol("Code-128", "X" * 60, Module=4, Height=150)
    call = {
        "encoded": lambda: symbol.encoded,
        "save": lambda: symbol.save(tmp_path / "x.png"),
    }.get(output, getattr(symbol, output))

    def main_thread_ran_meanwhile():
        started, finished = threading.Event(), []

        def work():
            started.set()
            call()
            finished.append(True)

        worker = threading.Thread(target=work)
        worker.start()
        started.wait()
        ran = not finished
        worker.join()
        assert finished
        return ran

    interval = sys.getswitchinterval()
    sys.setswitchinterval(1000)
    try:
        assert any(main_thread_ran_meanwhile() for _ in range(20))
    finally:
        sys.setswitchinterval(interval)
