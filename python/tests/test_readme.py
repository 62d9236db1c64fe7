"""The README's Python example runs as written."""

import os
import pathlib
import re

import numpy as np
from conftest import gradient_picture, noise_picture
from PIL import Image

README = pathlib.Path(__file__).resolve().parents[2] / "README.md"


def test_readme_example_runs(tmp_path, monkeypatch):
    text = README.read_text()
    section = text[text.index("## Call it from Python"):]
    example = re.search(r"```python\n(.*?)```", section, re.S).group(1)
    Image.fromarray(gradient_picture(48, 64)).save(tmp_path / "before.jpg")
    Image.fromarray(noise_picture(48, 64)).save(tmp_path / "after.jpg")
    monkeypatch.chdir(tmp_path)

    exec(compile(example, str(README), "exec"), {})

    frames = sorted(tmp_path.glob("frame-*.png"))
    assert len(frames) >= 2
    assert np.asarray(Image.open(frames[-1])).shape == (48, 64, 3)
    assert os.path.getsize(tmp_path / "reveal.webp") > 0
