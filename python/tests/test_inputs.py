"""Pictures in every layout numpy and PIL give: the same frames as the packed RGB array."""

import numpy as np
import pytest
import zefx
from PIL import Image

CODE = 15001


def frames(before, after, **options):
    return list(zefx.Transition(before, after, effect=CODE, **options))


def assert_same_frames(got, want):
    assert len(got) == len(want)
    for k, (g, w) in enumerate(zip(got, want)):
        assert np.array_equal(g, w), f"frame {k}"


def strided_views(picture):
    """Views of `picture` (H x W x 3) whose bytes are not packed rows."""
    h, w, _ = picture.shape
    padded = np.zeros((2 * h, 3 * w, 5), np.uint8)
    padded[::2, ::3, 1:4] = picture
    bgr = np.ascontiguousarray(picture[..., ::-1])
    return {
        "fortran order": np.asfortranarray(picture),
        "every other row and third column": padded[::2, ::3, 1:4],
        "reversed channels of BGR": bgr[..., ::-1],
        "upside down twice": np.ascontiguousarray(picture[::-1])[::-1],
        "mirrored twice": np.ascontiguousarray(picture[:, ::-1])[:, ::-1],
        "transposed": np.ascontiguousarray(picture.transpose(1, 0, 2)).transpose(1, 0, 2),
    }


def test_strided_views_give_the_packed_frames(before, after):
    want = frames(before, after)
    for name, view in strided_views(before).items():
        assert np.array_equal(view, before), name
        assert_same_frames(frames(view, after), want)
    for name, view in strided_views(after).items():
        assert_same_frames(frames(before, view), want)


def test_strided_rgba_gives_the_packed_frames(before, after):
    rgba = np.dstack([after, np.arange(after.size // 3, dtype=np.uint32).reshape(after.shape[:2]).astype(np.uint8)])
    want = frames(before, rgba)
    assert want[0].shape[2] == 4
    assert_same_frames(frames(before, np.asfortranarray(rgba)), want)
    padded = np.zeros((rgba.shape[0], rgba.shape[1], 8), np.uint8)
    padded[..., 2:6] = rgba
    assert_same_frames(frames(before, padded[..., 2:6]), want)


def test_read_only_and_non_owning_arrays(before, after):
    frozen = before.copy()
    frozen.setflags(write=False)
    memory = np.frombuffer(bytes(after.tobytes()), np.uint8).reshape(after.shape)
    assert_same_frames(frames(frozen, memory), frames(before, after))


@pytest.mark.parametrize("mode", ["RGB", "RGBA", "L", "P", "CMYK", "LA", "1"])
def test_pil_images_are_converted_like_pil_does(mode, before, after):
    image = Image.fromarray(before).convert(mode)
    has_alpha = "A" in image.getbands()
    expected = np.asarray(image.convert("RGBA" if has_alpha else "RGB"))
    got = frames(image, Image.fromarray(after))
    assert got[0].shape[2] == (4 if has_alpha else 3)
    assert np.array_equal(got[0], expected)
    assert np.array_equal(got[-1][..., :3], after)


def test_palette_image_with_transparency_keeps_it(before, after):
    image = Image.fromarray(before).convert("P")
    image.info["transparency"] = 0
    got = frames(image, after)
    assert got[0].shape[2] == 4
    assert np.array_equal(got[0], np.asarray(image.convert("RGBA")))


@pytest.mark.parametrize("colour", [0x12AB34, (0x12, 0xAB, 0x34), [0x12, 0xAB, 0x34]])
def test_colours_as_ints_or_triples(colour, before, after):
    want = frames(before, after, bar_width=4, bar_color=0x12AB34)
    assert_same_frames(frames(before, after, bar_width=4, bar_color=colour), want)
