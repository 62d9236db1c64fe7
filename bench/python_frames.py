#!/usr/bin/env python3
"""Frames in order from Python at 1920x1080, per frame, beside the C benchmark's figures.

    PYTHONPATH=build/python /usr/bin/python3 bench/python_frames.py [--repeats N] [--codes 2000,6000]

For each effect: making the Transition (the library's counting walk plus packing the two
pictures), one pass over the frames in order divided by the frame count (the walk, the
library's copy and the conversion to a new numpy array), and the last frame asked again and
again (the copy and the conversion alone, the module's own share of a frame). Best of N runs.
"""

import argparse
import statistics
import time

import numpy as np
import zefx

WIDTH, HEIGHT = 1920, 1080


def pictures():
    y, x = np.mgrid[0:HEIGHT, 0:WIDTH]
    before = np.stack([x * 255 // WIDTH, y * 255 // HEIGHT, np.full_like(x, 96)], axis=-1).astype(np.uint8)
    after = np.random.default_rng(1).integers(0, 256, size=(HEIGHT, WIDTH, 3), dtype=np.uint8)
    return before, after


def best(run, repeats):
    times = []
    for _ in range(repeats):
        start = time.perf_counter()
        run()
        times.append(time.perf_counter() - start)
    return min(times), statistics.median(times)


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--repeats", type=int, default=5)
    parser.add_argument("--codes", default="2000,6000,12000,15001")
    parser.add_argument("--alpha", action="store_true", help="RGBA pictures (a second walk for the alpha plane)")
    args = parser.parse_args()
    before, after = pictures()
    if args.alpha:
        before = np.dstack([before, np.full((HEIGHT, WIDTH), 128, np.uint8)])
    print(f"{WIDTH}x{HEIGHT} {'RGBA' if args.alpha else 'RGB'}, best (median) of {args.repeats}")
    print(f"{'effect':>7} {'frames':>7} {'make ms':>15} {'in order ms/frame':>19} {'copy ms/frame':>15}")
    for code in (int(c) for c in args.codes.split(",")):
        holder = {}
        make = best(lambda: holder.__setitem__("t", zefx.Transition(before, after, effect=code)), args.repeats)
        t = holder["t"]
        count = len(t)

        def in_order():
            for _ in t:
                pass

        walk = best(in_order, args.repeats)
        last = len(t) - 1

        def copies():
            for _ in range(20):
                t[last]

        copy = best(copies, args.repeats)
        print(f"{code:>7} {count:>7} {make[0] * 1e3:>7.1f} ({make[1] * 1e3:>5.1f}) "
              f"{walk[0] / count * 1e3:>10.2f} ({walk[1] / count * 1e3:>5.2f}) "
              f"{copy[0] / 20 * 1e3:>7.2f} ({copy[1] / 20 * 1e3:>5.2f})")


if __name__ == "__main__":
    main()
