"""zefx transitions between pictures, from Python.

    import zefx
    from PIL import Image
    t = zefx.Transition(Image.open("a.jpg"), Image.open("b.jpg"), effect=15001)
    for k, frame in enumerate(t):            # H x W x 3 uint8 numpy arrays
        Image.fromarray(frame).save(f"frame-{k:03}.png")
    zefx.render("a.png", ...)                # or write WebP, GIF, PNG frames or Y4M directly

Frames are new numpy arrays; inputs are H x W x 3 or H x W x 4 uint8 arrays (any strides)
or PIL images. Failures the library reports raise zefx.Error, a ValueError carrying the
library's result code and message.
"""

from ._zefx import Effect, Error, Transition, __version__, effect, effects, render, result_message

__all__ = ["Effect", "Error", "Transition", "effect", "effects", "render", "result_message", "__version__"]
