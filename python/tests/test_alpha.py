"""RGBA pictures: the alpha plane makes the same transition as the colours."""

import numpy as np
import pytest
import zefx


def with_alpha(rgb, alpha):
    return np.dstack([rgb, np.broadcast_to(np.uint8(alpha), rgb.shape[:2])])


@pytest.mark.parametrize("code", [2000, 6000, 12000, 15001])
def test_opaque_rgba_gives_opaque_frames_of_the_rgb_colours(code, before, after):
    rgb = list(zefx.Transition(before, after, effect=code))
    rgba = zefx.Transition(with_alpha(before, 255), after, effect=code)  # one input with alpha is enough

    assert rgba.channels == 4
    frames = list(rgba)
    assert len(frames) == len(rgb)
    for colour, frame in zip(rgb, frames):
        assert frame.shape == (*before.shape[:2], 4)
        assert np.array_equal(frame[..., :3], colour)
        assert (frame[..., 3] == 255).all()


@pytest.mark.parametrize("code", [2000, 4000, 12000, 15001])
def test_alpha_follows_the_transition(code, before, after):
    # Transparent BEFORE, opaque AFTER: each frame's alpha is what the same transition shows
    # of black going to white.
    h, w = before.shape[:2]
    black = np.zeros((h, w, 3), np.uint8)
    white = np.full((h, w, 3), 255, np.uint8)
    greys = list(zefx.Transition(black, white, effect=code))
    colours = list(zefx.Transition(before, after, effect=code))

    frames = list(zefx.Transition(with_alpha(before, 0), with_alpha(after, 255), effect=code))

    assert len(frames) == len(greys) == len(colours)
    for k, (frame, grey, colour) in enumerate(zip(frames, greys, colours)):
        assert np.array_equal(frame[..., 3], grey[..., 0]), f"alpha of frame {k}"
        assert np.array_equal(frame[..., :3], colour), f"colours of frame {k}"
    assert (frames[0][..., 3] == 0).all() and (frames[-1][..., 3] == 255).all()


def test_alpha_survives_random_access(before, after):
    t = zefx.Transition(with_alpha(before, 40), with_alpha(after, 200), effect=6000)
    in_order = list(t)
    for k in reversed(range(len(t))):
        assert np.array_equal(t[k], in_order[k])


def test_keyed_pixels_of_after_show_befores_alpha(before, after):
    after = after.copy()
    after[:, : after.shape[1] // 2] = (0, 255, 0)  # the key colour on the left half
    frames = list(zefx.Transition(with_alpha(before, 90), with_alpha(after, 255), color_key=(0, 255, 0)))
    last = frames[-1]
    assert (last[:, : after.shape[1] // 2, 3] == 90).all()
    assert (last[:, after.shape[1] // 2:, 3] == 255).all()
    assert np.array_equal(last[:, : after.shape[1] // 2, :3], before[:, : after.shape[1] // 2])
