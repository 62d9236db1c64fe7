"""zefx.render: the command's own files, read back by its decoders and by PIL."""

import _thread
import os
import threading

import numpy as np
import pytest
import zefx
from conftest import gradient_picture, noise_picture, read_png_frames, run_tool, save_png
from PIL import Image

CODE = 6000


@pytest.fixture
def inputs(before, after, tmp_path):
    return save_png(before, tmp_path / "a.png"), save_png(after, tmp_path / "b.png")


@pytest.mark.parametrize("name, options, flags", [
    ("out.webp", {}, ["--lossless"]),  # lossless here unless a quality is given; the command is lossy at 75
    ("out.webp", dict(quality=70, delay=100), ["--quality", 70, "--delay", 100]),
    ("out.gif", {}, []),
    ("out.gif", dict(max_frames=5, delay=60), ["--max-frames", 5, "--delay", 60]),
    ("out.y4m", {}, []),
    ("out.y4m", dict(fps=25), ["--fps", 25]),
    ("last.png", {}, []),
    ("frames/", dict(step=5, bar_width=2, bar_color=0xFF00FF), ["--step", 5, "--bar-width", 2, "--bar-color", "FF00FF"]),
])
def test_files_are_the_commands_byte_for_byte(name, options, flags, before, after, inputs, tool, tmp_path):
    ours, theirs = tmp_path / "ours", tmp_path / "theirs"
    ours.mkdir(), theirs.mkdir()
    written = zefx.render(before, after, str(ours / name), effect=CODE, **options)
    run_tool(tool, "render", *inputs, "--effect", CODE, *flags, "-q", "-o", f"{theirs}/{name}")

    assert written >= 1
    ours_files = sorted(p.relative_to(ours) for p in ours.rglob("*") if p.is_file())
    theirs_files = sorted(p.relative_to(theirs) for p in theirs.rglob("*") if p.is_file())
    assert ours_files == theirs_files and ours_files
    for relative in ours_files:
        assert (ours / relative).read_bytes() == (theirs / relative).read_bytes(), relative


def test_png_frames_are_the_transitions_frames(before, after, tmp_path):
    count = zefx.render(before, after, tmp_path / "frames", effect=CODE)
    frames = list(zefx.Transition(before, after, effect=CODE))
    assert count == len(frames)
    assert all(np.array_equal(a, b) for a, b in zip(read_png_frames(tmp_path / "frames"), frames))


def test_the_command_reads_back_what_render_wrote(before, after, tool, tmp_path):
    # The last frame as PNG and a one-frame WebP, each taken as the pictures of a plain copy.
    zefx.render(before, after, tmp_path / "last.png", effect=CODE)
    zefx.render(before, after, tmp_path / "still.webp", effect=CODE, max_frames=1)
    for written in ("last.png", "still.webp"):
        run_tool(tool, "render", tmp_path / written, tmp_path / written, "--effect", 1000, "-q",
                 "-o", tmp_path / f"back-{written}.png")
        assert np.array_equal(np.asarray(Image.open(tmp_path / f"back-{written}.png").convert("RGB")), after)


def test_animations_read_back_with_their_frames_and_delays(before, after, tmp_path):
    count = zefx.render(before, after, tmp_path / "a.gif", effect=CODE, delay=70)
    with Image.open(tmp_path / "a.gif") as gif:
        assert gif.size == (before.shape[1], before.shape[0])
        assert gif.info["duration"] == 70
        assert gif.n_frames == count
    zefx.render(before, after, tmp_path / "a.webp", effect=CODE, delay=70)
    with Image.open(tmp_path / "a.webp") as webp:
        assert webp.n_frames == count
        webp.seek(count - 1)
        assert np.array_equal(np.asarray(webp.convert("RGB")), after)  # lossless


def test_y4m_has_a_frame_for_every_frame(before, after, tmp_path):
    count = zefx.render(before, after, tmp_path / "v.y4m", effect=CODE, delay=40)
    data = (tmp_path / "v.y4m").read_bytes()
    header, _, body = data.partition(b"\n")
    h, w = before.shape[:2]
    assert header.startswith(f"YUV4MPEG2 W{w} H{h} F25:1".encode())  # 1000/40 in lowest terms
    frame_bytes = len(b"FRAME\n") + w * h + 2 * ((w + 1) // 2) * ((h + 1) // 2)
    assert len(body) == count * frame_bytes


@pytest.mark.parametrize("kind", ["gif", "webp", "png", "y4m"])
def test_rgba_keeps_its_transparency_as_the_command_does(before, after, tool, tmp_path, kind):
    alpha = np.linspace(0, 255, before.shape[1], dtype=np.uint8)[None, :].repeat(before.shape[0], 0)
    rgba = np.dstack([before, alpha])
    a = tmp_path / "a.png"
    Image.fromarray(rgba, "RGBA").save(a)
    b = save_png(after, tmp_path / "b.png")
    zefx.render(rgba, after, tmp_path / f"ours.{kind}", effect=CODE)
    lossless = ["--lossless"] if kind == "webp" else []  # the module's WebP is lossless unless given a quality
    run_tool(tool, "render", a, b, "--effect", CODE, "-q", *lossless, "-o", tmp_path / f"theirs.{kind}")
    assert (tmp_path / f"ours.{kind}").read_bytes() == (tmp_path / f"theirs.{kind}").read_bytes()
    if kind == "png":
        with Image.open(tmp_path / "ours.png") as last:
            assert last.mode == "RGBA"  # the animation has transparency, so its frames are RGBA


@pytest.mark.parametrize("out, options, words", [
    ("x.unknown", {}, "cannot tell the output kind"),
    ("x.webp", dict(effect=1999), None),
    ("x.webp", dict(step=0), None),
    ("x.webp", dict(delay=-1), "delay"),
    ("x.webp", dict(quality=101), "quality"),
    ("x.webp", dict(max_frames=0), "max_frames"),
    ("x.webp", dict(fps=0), "fps"),
    ("x.webp", dict(rop="NOPE"), "raster operation"),
    ("missing/deeper/x.webp", {}, None),
    ("frames/", dict(effect=1999), None),
])
def test_refusals_leave_nothing_behind(out, options, words, before, after, tmp_path):
    with pytest.raises(ValueError, match=words):
        zefx.render(before, after, tmp_path / out, **options)
    assert os.listdir(tmp_path) == []


def test_a_folder_that_cannot_be_made_is_reported(before, after, tmp_path):
    (tmp_path / "file").write_text("in the way")
    with pytest.raises(ValueError, match="cannot make the folder"):
        zefx.render(before, after, tmp_path / "file" / "frames/", effect=CODE)
    assert os.listdir(tmp_path) == ["file"]


def test_pil_images_render(before, after, tmp_path):
    count = zefx.render(Image.fromarray(before), Image.fromarray(after), tmp_path / "frames/", effect=CODE)
    assert count == len(zefx.Transition(before, after, effect=CODE))


def test_an_interrupted_render_leaves_nothing_behind(tmp_path):
    # Many large PNG frames take seconds; Ctrl-C comes long before the end.
    big = gradient_picture(1080, 1920), noise_picture(1080, 1920)
    timer = threading.Timer(0.3, _thread.interrupt_main)
    timer.start()
    try:
        with pytest.raises(KeyboardInterrupt):
            zefx.render(*big, tmp_path / "frames/", effect=2000, step=2)
    finally:
        timer.cancel()
    assert os.listdir(tmp_path) == []
