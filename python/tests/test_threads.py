"""Transitions on several threads: the interpreter lock is released while frames are made."""

import threading

import numpy as np
import zefx
from conftest import gradient_picture, noise_picture


def run_threads(work, count):
    errors = []

    def guarded(i):
        try:
            work(i)
        except BaseException as e:  # reported on the main thread
            errors.append(e)

    threads = [threading.Thread(target=guarded, args=(i,)) for i in range(count)]
    for t in threads:
        t.start()
    for t in threads:
        t.join()
    assert not errors, errors


def test_distinct_transitions_on_distinct_threads():
    codes = [2000, 6000, 12000, 15001]
    pictures = gradient_picture(90, 120), noise_picture(90, 120)
    want = {code: list(zefx.Transition(*pictures, effect=code)) for code in codes}
    got = {}

    def work(i):
        code = codes[i % len(codes)]
        got[i] = list(zefx.Transition(*pictures, effect=code))

    run_threads(work, 8)
    for i, frames in got.items():
        expected = want[codes[i % len(codes)]]
        assert len(frames) == len(expected)
        assert all(np.array_equal(a, b) for a, b in zip(frames, expected))


def test_one_transition_shared_by_threads():
    # Calls on one object are serialised inside the module; each thread still gets the
    # frames it asked for.
    t = zefx.Transition(gradient_picture(90, 120), noise_picture(90, 120), effect=15001, step=4)
    want = list(t)
    got = {}

    def work(i):
        order = range(len(t)) if i % 2 == 0 else reversed(range(len(t)))
        got[i] = {k: t[k] for k in order}

    run_threads(work, 6)
    for frames in got.values():
        assert all(np.array_equal(frames[k], want[k]) for k in range(len(want)))


def test_other_threads_run_while_a_transition_is_made():
    # A Python thread keeps counting while the main thread is inside the library.
    ticks = []
    stop = threading.Event()

    def count():
        while not stop.is_set():
            ticks.append(1)

    counter = threading.Thread(target=count)
    counter.start()
    try:
        pictures = gradient_picture(720, 1280), noise_picture(720, 1280)
        before_walk = len(ticks)
        zefx.Transition(*pictures, effect=15001)  # one call that walks the whole transition
        during = len(ticks) - before_walk
    finally:
        stop.set()
        counter.join()
    assert during > 0
