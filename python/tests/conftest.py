"""Pictures and helpers shared by the module's tests.

CTest runs these with PYTHONPATH at the build's package and ZEFX_TOOL naming the zefx command
built beside it; tests that compare with the command skip when ZEFX_TOOL is not set.
"""

import os
import pathlib
import subprocess

import numpy as np
import pytest
from PIL import Image

# An odd size, so no row or column count is a multiple of the step or a vector width.
HEIGHT, WIDTH = 37, 61


def gradient_picture(height=HEIGHT, width=WIDTH):
    y, x = np.mgrid[0:height, 0:width]
    return np.stack([x * 255 // max(width - 1, 1), y * 255 // max(height - 1, 1), (x + y) % 256], axis=-1).astype(np.uint8)


def noise_picture(height=HEIGHT, width=WIDTH, seed=7):
    return np.random.default_rng(seed).integers(0, 256, size=(height, width, 3), dtype=np.uint8)


@pytest.fixture
def before():
    return gradient_picture()


@pytest.fixture
def after():
    return noise_picture()


@pytest.fixture
def tool():
    path = os.environ.get("ZEFX_TOOL")
    if not path:
        pytest.skip("ZEFX_TOOL names the zefx command to compare with (CTest sets it)")
    return path


def run_tool(tool, *args):
    """Runs the command; fails the test with its message when it fails."""
    done = subprocess.run([tool, *map(str, args)], capture_output=True, text=True)
    assert done.returncode == 0, done.stderr
    return done


def save_png(array, path):
    Image.fromarray(array).save(path)
    return path


def read_png_frames(folder):
    """The numbered PNG frames of a folder, in order, as RGB arrays."""
    paths = sorted(pathlib.Path(folder).glob("frame-*.png"))
    return [np.asarray(Image.open(p).convert("RGB")) for p in paths]
