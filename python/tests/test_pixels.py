"""The conversion of the library's 0xAARRGGBB words to RGB(A) bytes: the fast path equals the
portable one and numpy's own unpacking at every length (so every tail is covered)."""

import numpy as np
import pytest
from zefx import _zefx


def expected(words, channels):
    bgra = words.astype("<u4").view(np.uint8).reshape(-1, 4)
    return bgra[:, [2, 1, 0, 3][:channels]]


@pytest.mark.parametrize("channels", [3, 4])
def test_fast_and_portable_unpacking_agree(channels):
    rng = np.random.default_rng(5)
    for count in [*range(0, 40), 1023, 1024, 1025, 1920 * 3 + 1]:
        words = rng.integers(0, 2**32, size=count, dtype=np.uint64).astype(np.uint32)
        fast = _zefx._unpack_words(words, channels, portable=False)
        portable = _zefx._unpack_words(words, channels, portable=True)
        assert np.array_equal(portable, expected(words, channels)), count
        assert np.array_equal(fast, portable), count
