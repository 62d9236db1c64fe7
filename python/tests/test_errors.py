"""Refused arguments raise ValueError (zefx.Error with the library's result for what it refuses)."""

import math

import numpy as np
import pytest
import zefx

ZEFX_ERR_SIZE = -20
ZEFX_ERR_FRAME_RANGE = -21
ZEFX_ERR_UNKNOWN_EFFECT = -23
EFX_ERR_PARAMETER = -13


def small(h=8, w=10, channels=3, value=0):
    return np.full((h, w, channels), value, np.uint8)


@pytest.mark.parametrize("make, code", [
    (lambda: zefx.Transition(small(), small(), effect=1999), ZEFX_ERR_UNKNOWN_EFFECT),
    (lambda: zefx.Transition(small(), small(h=9)), ZEFX_ERR_SIZE),
    (lambda: zefx.Transition(small(), small(w=11, channels=4)), ZEFX_ERR_SIZE),
    (lambda: zefx.Transition(small(h=0), small(h=0)), ZEFX_ERR_SIZE),
    (lambda: zefx.Transition(small(), small(), step=0), EFX_ERR_PARAMETER),
    (lambda: zefx.Transition(small(), small(), step=-13), EFX_ERR_PARAMETER),
    (lambda: zefx.Transition(small(), small(), bar_width=-1), EFX_ERR_PARAMETER),
    (lambda: zefx.Transition(small(), small(), passes=65), EFX_ERR_PARAMETER),
    (lambda: zefx.Transition(small(), small(value=255)).at(1.5), ZEFX_ERR_FRAME_RANGE),
    (lambda: zefx.Transition(small(), small(value=255)).at(-0.01), ZEFX_ERR_FRAME_RANGE),
    (lambda: zefx.Transition(small(), small(value=255)).at(math.nan), ZEFX_ERR_FRAME_RANGE),
    (lambda: zefx.effect(1999), ZEFX_ERR_UNKNOWN_EFFECT),
])
def test_library_refusals_carry_its_code_and_message(make, code):
    with pytest.raises(zefx.Error) as raised:
        make()
    assert isinstance(raised.value, ValueError)
    assert raised.value.code == code
    assert str(raised.value) == zefx.result_message(code)
    assert zefx.result_message(code) != zefx.result_message(1)


@pytest.mark.parametrize("picture, words", [
    (np.zeros((8, 10, 3), np.float64), "float64 array of shape (8, 10, 3)"),
    (np.zeros((8, 10, 3), np.uint16), "uint16"),
    (np.zeros((8, 10, 3), np.int8), "int8"),
    (np.zeros((8, 10), np.uint8), "shape (8, 10)"),
    (np.zeros((8, 10, 2), np.uint8), "shape (8, 10, 2)"),
    (np.zeros((8, 10, 5), np.uint8), "shape (8, 10, 5)"),
    (np.zeros((2, 8, 10, 3), np.uint8), "shape (2, 8, 10, 3)"),
    ("not a picture", "<U13"),
    ([[1, 2, 3]], "int"),
])
def test_pictures_of_the_wrong_kind(picture, words):
    for args in ((picture, small()), (small(), picture)):
        with pytest.raises(ValueError, match="H x W x 3") as raised:
            zefx.Transition(*args)
        assert words in str(raised.value)
        assert not isinstance(raised.value, zefx.Error)
    assert "before" in str(pytest.raises(ValueError, zefx.Transition, picture, small()).value)
    assert "after" in str(pytest.raises(ValueError, zefx.Transition, small(), picture).value)


@pytest.mark.parametrize("options, words", [
    (dict(rop="SRCCOPIES"), "unknown raster operation 'SRCCOPIES'"),
    (dict(rop=""), "unknown raster operation"),
    (dict(rop=-1), "0..0xFFFFFFFF"),
    (dict(rop=2**32), "0..0xFFFFFFFF"),
    (dict(rop=1.5), "rop must be"),
    (dict(bar_color=0x1000000), "bar_color"),
    (dict(bar_color=(1, 2)), "bar_color"),
    (dict(bar_color=(1, 2, 256)), "bar_color"),
    (dict(color_key="red"), "color_key"),
    (dict(color_key=True), "color_key"),
])
def test_options_of_the_wrong_kind(options, words):
    with pytest.raises(ValueError, match=words.replace("(", r"\(").replace(".", r"\.")):
        zefx.Transition(small(), small(), **options)


def test_bad_rop_message_lists_the_names():
    with pytest.raises(ValueError) as raised:
        zefx.Transition(small(), small(), rop="nope")
    for name in ("SRCCOPY", "SRCPAINT", "SRCAND", "SRCINVERT"):
        assert name in str(raised.value)


@pytest.mark.parametrize("rop", ["srcinvert", "SRCINVERT", 0x00660046, "0x00660046"])
def test_rop_by_name_in_any_case_or_by_code(rop):
    a, b = small(value=0x0F), small(value=0xF0)
    frames = zefx.Transition(a, b, rop=rop)
    assert (frames[-1] == 0xFF).all()  # 0x0F xor 0xF0
