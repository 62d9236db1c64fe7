"""Frames of zefx.Transition: the command's frames pixel for pixel, and every way of asking."""

import math

import numpy as np
import pytest
import zefx
from conftest import read_png_frames, run_tool, save_png

# One code or more from every class.
CODES_OF_EVERY_CLASS = [2000, 2043, 3000, 4000, 5000, 6000, 7000, 8000, 9000, 10000, 11000, 12000, 13000, 14000,
                        15001, 16010]


@pytest.mark.parametrize("code", CODES_OF_EVERY_CLASS)
def test_frames_equal_the_commands_png_frames(code, before, after, tool, tmp_path):
    a = save_png(before, tmp_path / "a.png")
    b = save_png(after, tmp_path / "b.png")
    run_tool(tool, "render", a, b, "--effect", code, "-q", "-o", tmp_path / "frames/")
    expected = read_png_frames(tmp_path / "frames")

    frames = list(zefx.Transition(before, after, effect=code))

    assert len(frames) == len(expected)
    for k, (frame, want) in enumerate(zip(frames, expected)):
        assert frame.dtype == np.uint8 and frame.shape == before.shape
        assert np.array_equal(frame, want), f"effect {code}, frame {k}"


@pytest.mark.parametrize("options", [dict(bar_width=3, bar_color=0xFF0000), dict(passes=2, effect=12000),
                                     dict(color_key=0x000000), dict(rop="SRCINVERT"), dict(step=3)])
def test_options_give_the_commands_frames(options, before, after, tool, tmp_path):
    options = dict(effect=2000, **options) if "effect" not in options else options
    flags = {"bar_width": "--bar-width", "passes": "--passes", "step": "--step", "effect": "--effect",
             "rop": "--rop"}
    args = []
    for name, value in options.items():
        if name in ("bar_color", "color_key"):
            args += ["--" + name.replace("_", "-"), f"{value:06X}"]
        else:
            args += [flags[name], value]
    keyed_after = after.copy()
    keyed_after[::3, ::2] = 0  # pixels the key makes transparent
    a = save_png(before, tmp_path / "a.png")
    b = save_png(keyed_after, tmp_path / "b.png")
    run_tool(tool, "render", a, b, *args, "-q", "-o", tmp_path / "frames/")
    expected = read_png_frames(tmp_path / "frames")

    frames = list(zefx.Transition(before, keyed_after, **options))

    assert len(frames) == len(expected)
    assert all(np.array_equal(f, e) for f, e in zip(frames, expected))


@pytest.fixture
def wipe(before, after):
    return zefx.Transition(before, after, effect=15001, step=5)


def test_first_frame_is_before_and_last_is_after(wipe, before, after):
    assert len(wipe) >= 2
    assert np.array_equal(wipe[0], before)
    assert np.array_equal(wipe[-1], after)
    assert wipe.size == (before.shape[1], before.shape[0])
    assert wipe.channels == 3


def test_every_order_of_asking_gives_the_same_frames(wipe):
    in_order = list(wipe)
    n = len(in_order)
    assert n == len(wipe) > 3
    backwards = [wipe[k] for k in reversed(range(n))][::-1]
    shuffled = {k: wipe[k] for k in np.random.default_rng(3).permutation(n)}
    skipping = wipe[::3]
    for k in range(n):
        assert np.array_equal(backwards[k], in_order[k])
        assert np.array_equal(shuffled[k], in_order[k])
        assert np.array_equal(wipe[k - n], in_order[k])  # negative indexes as Python counts them
    assert all(np.array_equal(f, in_order[k]) for f, k in zip(skipping, range(0, n, 3)))
    for t in (0.0, 0.25, 0.5, 0.8, 1.0):
        # Halves round up (Python's round() would take 4.5 to 4).
        assert np.array_equal(wipe.at(t), in_order[math.floor(t * (n - 1) + 0.5)])


def test_a_second_iteration_starts_again(wipe):
    first = list(wipe)
    iterator = iter(wipe)
    next(iterator)
    again = [next(iterator) for _ in range(len(wipe) - 1)]
    assert all(np.array_equal(a, b) for a, b in zip(first[1:], again))
    with pytest.raises(StopIteration):
        next(iterator)


def test_frames_are_new_arrays(wipe):
    frame = wipe[1]
    frame[:] = 0
    assert not np.array_equal(wipe[1], frame)
    assert wipe[1] is not wipe[1]


@pytest.mark.parametrize("index", [lambda n: n, lambda n: -n - 1, lambda n: 10**12])
def test_index_outside_the_transition(wipe, index):
    with pytest.raises(IndexError):
        wipe[index(len(wipe))]


def test_repr_and_effect_record(wipe):
    assert "15001" in repr(wipe) and f"{len(wipe)} frames" in repr(wipe)
    assert wipe.effect == zefx.effect(15001)
    assert wipe.effect.code == 15001
