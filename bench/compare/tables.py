#!/usr/bin/env python3
"""Lays out what one run of scripts/bench-compare measured as the Markdown tables of
docs/performance.md, marks every target, lists the ones missed, and writes the tables
between the document's "measured" markers (the text around them is kept).

    tables.py RUN_DIR DOC

RUN_DIR holds the run's raw output, one file for each part (a part that did not run is
simply absent): list.txt (the benchmark's cases), native.txt, wine.txt, threads.txt (native,
step 8, with threads), traffic.txt (the counting pass), xfade.md, parallel.md, ffmpeg.md,
machine.md and threads_count (N of the threads column).
"""
import os
import re
import sys

FRAME_BYTES = 1920 * 1080 * 4  # the memcpy floor reads one frame and writes one

PRIMITIVES = {
    "gdi/bitblt-full": ("BitBlt SRCCOPY 1920 × 1080", None),
    "gdi/bitblt-8x8": ("BitBlt SRCCOPY 8 × 8 (cells spread over the frame)", 10),
    "gdi/bitblt-1x1080": ("BitBlt SRCCOPY 1 × 1080 (a column)", 10),
    "gdi/rop-ca0749-full": ("BitBlt 0xCA0749, one-bit 8 × 8 pattern brush, 1920 × 1080", 3),
    "gdi/patblt-hatch-full": ("PatBlt PATCOPY, hatch brush HS_DIAGCROSS, 1920 × 1080", None),
    "gdi/stretchblt-up": ("StretchBlt 960 × 540 → 1920 × 1080 (default stretch mode)", None),
    "gdi/stretchblt-down": ("StretchBlt 1920 × 1080 → 960 × 540 (default stretch mode)", None),
    "gdi/bitblt-elliptic-clip": ("BitBlt SRCCOPY 1920 × 1080 through an elliptic clip region", None),
    "gdi/ellipse-full": ("Ellipse filling the frame, solid brush, black pen", 2),
    "gdi/ellipse-32": ("Ellipse 32 × 32, solid brush, black pen", 2),
    "gdi/roundrect-full": ("RoundRect filling the frame, corners a fifth by a quarter of it", 2),
    "gdi/roundrect-32": ("RoundRect 32 × 32", 2),
    "gdi/pie-full": ("Pie filling the frame, three quarters", 2),
    "gdi/pie-32": ("Pie 32 × 32", 2),
    "gdi/chord-full": ("Chord filling the frame", 2),
    "gdi/chord-32": ("Chord 32 × 32", 2),
    "gdi/arc-full": ("Arc over the frame, black pen", 2),
    "gdi/arc-32": ("Arc 32 × 32", 2),
    "gdi/polygon-star": ("Polygon, a five-pointed star over the frame (ALTERNATE)", 2),
    "gdi/polygon-star-32": ("Polygon, the star in 32 × 32", 2),
    "gdi/widepen-ellipse-full": ("Ellipse outline over the frame, 9-pixel pen, hollow brush", 2),
    "gdi/widepen-ellipse-32": ("Ellipse outline 32 × 32, 9-pixel pen, hollow brush", 2),
    "gdi/fillrgn-elliptic-full": ("FillRgn, an elliptic region filling the frame", 2),
    "gdi/fillrgn-elliptic-32": ("FillRgn, an elliptic region 32 × 32", 2),
    "gdi/textout-line": ("TextOutA, 53 characters, 24-pixel \"Arial\", transparent", 2),
    "gdi/textout-32": ("TextOutA, 2 characters in 32 × 32", 2),
    "gdi/drawtext-full": ("DrawTextA, 4,000 characters wrapped over the frame, centred", 2),
    "gdi/drawtext-32": ("DrawTextA, 2 characters centred in 32 × 32", 2),
}

SPEED_TARGET = 3.0       # each class at step 8 against Wine
WALK_FLOOR_TARGET = 2.0  # each class at step 8 against its walk floor
FFMPEG_TARGET = 3.0      # the command against ffmpeg, whole process


def text_of(run, name):
    path = os.path.join(run, name)
    return open(path).read() if os.path.exists(path) else None


def timings(run, name):
    """case name -> best ms, from lines "case NAME best_ms median_ms runs"."""
    out = {}
    for line in (text_of(run, name) or "").splitlines():
        p = line.split()
        if len(p) == 5 and p[0] == "case":
            out[p[1]] = float(p[2])
    return out


def traffic(run):
    """case name -> bytes its transfers read and write, from "traffic NAME read written calls"."""
    out = {}
    for line in (text_of(run, "traffic.txt") or "").splitlines():
        p = line.split()
        if len(p) == 5 and p[0] == "traffic":
            out[p[1]] = float(p[2]) + float(p[3])
    return out


def fmt_ms(v):
    return f"{v:.3f}" if v < 100 else f"{v:.1f}" if v < 1000 else f"{v:.0f}"


def mark(met):
    return "met" if met else "**not met**"


def transitions(native, wine, threaded, walk, what, floor, threads, missed):
    lines = ["### Transitions at 1920 × 1080, `nDelay` 0, no status callback", ""]
    lines.append(f"The walk floor is what the transfers of the walk must read and write (each BitBlt, PatBlt, "
                 f"StretchBlt and ScrollDC the effect makes, counted over the part of the destination its clip "
                 f"lets through, in an untimed pass) at this run's memcpy bandwidth, "
                 f"{2 * FRAME_BYTES / floor / 1e6:.1f} GB/s. "
                 f"zefx with {threads} threads (`zefx_set_threads({threads})`) is shown at step 8; "
                 f"the targets are judged on one thread.")
    lines.append("")
    lines.append(f"| code | class | step | zefx ms | zefx, {threads} threads ms | Wine ms | zefx speed-up (Wine ÷ zefx) "
                 f"| zefx ÷ floor | Wine ÷ floor | walk floor ms | zefx ÷ walk floor "
                 f"| target at step 8: 3× | target at step 8: walk floor 2× |")
    lines.append("|--:|---|--:|--:|--:|--:|--:|--:|--:|--:|--:|---|---|")
    names = sorted((n for n in native if n.startswith("fx/") and n in wine),
                   key=lambda n: (int(n.split("/")[1]), int(n.split("/")[2])))
    for name in names:
        _, code, step = name.split("/")
        z, w = native[name], wine[name]
        ratio = w / z
        threaded_ms = fmt_ms(threaded[name]) if name in threaded else ""
        floor_ms = walk[name] / (2 * FRAME_BYTES) * floor if name in walk else None
        walk_cells = f"{fmt_ms(floor_ms)} | {z / floor_ms:.2f}" if floor_ms else " | "
        speed_target = walk_target = ""
        if step == "8":
            speed_target = mark(ratio >= SPEED_TARGET)
            if ratio < SPEED_TARGET:
                missed.append(f"{code} ({what.get(name, '')}) at step 8: {ratio:.2f}× Wine (target 3×)")
            if floor_ms:
                walk_ratio = z / floor_ms
                walk_target = mark(walk_ratio <= WALK_FLOOR_TARGET)
                if walk_ratio > WALK_FLOOR_TARGET:
                    missed.append(f"{code} ({what.get(name, '')}) at step 8: {walk_ratio:.2f}× its walk floor "
                                  f"(target at most 2×)")
        lines.append(f"| {code} | {what.get(name, '')} | {step} | {fmt_ms(z)} | {threaded_ms} | {fmt_ms(w)} "
                     f"| {ratio:.2f}× | {z / floor:.1f} | {w / floor:.1f} | {walk_cells} "
                     f"| {speed_target} | {walk_target} |")
    return lines


def primitives(native, wine, floor, missed):
    lines = ["### Drawing-layer primitives", ""]
    lines.append("| call | zefx µs | Wine µs | zefx speed-up (Wine ÷ zefx) | zefx ÷ floor | target |")
    lines.append("|---|--:|--:|--:|--:|---|")
    for name, (label, want) in PRIMITIVES.items():
        if name not in native or name not in wine:
            continue
        z, w = native[name] * 1e3, wine[name] * 1e3
        ratio = w / z
        target = ""
        if want:
            target = f"{want}×: " + mark(ratio >= want)
            if ratio < want:
                missed.append(f"{label}: {ratio:.2f}× (target {want}×)")
        lines.append(f"| {label} | {z:.3f} | {w:.3f} | {ratio:.2f}× | {z / 1e3 / floor:.3f} | {target} |")
    return lines


def xfade_misses(xfade, missed):
    for row in xfade.splitlines():
        m = re.match(r"\| (\d+) \((\d+)\) \| (\w+) \|.*\| ([\d.]+)× \| [\d.]+× \|$", row)
        if m and float(m.group(4)) < 5:
            missed.append(f"zefx render {m.group(1)} against xfade {m.group(3)}, one thread: {m.group(4)}× (target 5×)")


def parallel_misses(table, missed):
    for row in table.splitlines():
        cells = [c.strip() for c in row.strip().strip("|").split("|")]
        if len(cells) >= 5 and "not met" in cells[4]:
            missed.append(f"3840 × 2160, {cells[0]}: {cells[3]} with 8 threads (target 4×)")


def number(cell):
    m = re.search(r"[\d.]+", cell)
    return float(m.group()) if m else None


def ffmpeg_with_targets(script_output, missed):
    """The table of bench/render-vs-ffmpeg.sh with a target column added; other lines kept.
    The speed-up is taken from the two times (ffmpeg s ÷ zefx s), whatever the script's own
    ratio column shows."""
    out, header = [], None
    for line in script_output.rstrip("\n").splitlines():
        cells = [c.strip() for c in line.strip().strip("|").split("|")] if line.lstrip().startswith("|") else None
        if cells is None:
            out.append(line)
        elif header is None:
            header = {c: i for i, c in enumerate(cells)}
            out.append(line.rstrip().rstrip("|").rstrip() + " | target: 3×, peak memory ≤ ffmpeg's |")
        elif set(line.replace("|", "").strip()) <= set("-: "):
            out.append(line.rstrip().rstrip("|").rstrip() + "|---|")
        else:
            def cell(name):
                i = header.get(name)
                return number(cells[i]) if i is not None and i < len(cells) else None
            zs, fs, zm, fm = cell("zefx s"), cell("ffmpeg s"), cell("zefx peak MB"), cell("ffmpeg peak MB")
            what = " ".join(cells[header[k]] for k in ("pair", "size", "output") if k in header and header[k] < len(cells))
            marks = []
            if zs and fs:
                speed = fs / zs
                marks.append(f"{speed:.2f}×: {mark(speed >= FFMPEG_TARGET)}")
                if speed < FFMPEG_TARGET:
                    missed.append(f"zefx command against ffmpeg, {what}: {speed:.2f}× (target 3×)")
            if zm is not None and fm is not None:
                marks.append(f"memory {mark(zm <= fm)}")
                if zm > fm:
                    missed.append(f"zefx command against ffmpeg, {what}: peak {zm:g} MB against ffmpeg's {fm:g} MB")
            out.append(line.rstrip().rstrip("|").rstrip() + f" | {'; '.join(marks)} |")
    return out


def main():
    run, doc = sys.argv[1:3]
    what = dict(l.split("\t", 1) for l in (text_of(run, "list.txt") or "").splitlines() if "\t" in l)
    native, wine, threaded = timings(run, "native.txt"), timings(run, "wine.txt"), timings(run, "threads.txt")
    threads = (text_of(run, "threads_count") or "8").strip()
    floor = native["floor/memcpy"]
    missed = []

    lines = [f"Best of several runs of each call (after a warm-up); the floor is one full-frame memcpy of "
             f"1920 × 1080 × 4 bytes: **{floor:.3f} ms** natively, {wine['floor/memcpy']:.3f} ms in the Wine process.",
             ""]
    lines += transitions(native, wine, threaded, traffic(run), what, floor, threads, missed)
    lines.append("")
    lines += primitives(native, wine, floor, missed)
    lines.append("")

    xfade = text_of(run, "xfade.md")
    if xfade is not None:
        lines += ["### The zefx command against ffmpeg's xfade (1920 × 1080, 60 frames, raw 4:2:0 video)", "",
                  xfade.rstrip("\n"), ""]
        xfade_misses(xfade, missed)

    ffmpeg = text_of(run, "ffmpeg.md")
    lines += ["### The zefx command against ffmpeg (whole process, same pictures and frames)", ""]
    if ffmpeg is not None:
        lines += ffmpeg_with_targets(ffmpeg, missed)
    else:
        lines.append("Not measured in this run: " + (text_of(run, "ffmpeg.missing") or "no bench/render-vs-ffmpeg.sh").strip())
        missed.append("zefx command against ffmpeg: not measured in this run")
    lines.append("")

    parallel = text_of(run, "parallel.md")
    if parallel is not None:
        lines += ["### One thread against eight inside one drawing call (3840 × 2160, step 8 for the transitions)", "",
                  "Best of the repetitions of `bench/parallel_bench.cpp`; rows marked \"always split\" are split "
                  "whatever their size, to show where splitting starts to pay.", "", parallel.rstrip("\n"), ""]
        parallel_misses(parallel, missed)

    lines += ["### Targets not met in this run", ""]
    lines += [f"- {m}" for m in missed] if missed else ["- none"]

    machine = (text_of(run, "machine.md") or "").rstrip("\n")
    measured = "\n".join(["<!-- measured: begin (written by scripts/bench-compare; edits here are replaced) -->", "",
                          "## The machine", "", machine, "", "## The figures", ""] + lines +
                         ["", "<!-- measured: end -->"])
    if os.path.exists(doc):
        text = open(doc).read()
        b, e = text.find("<!-- measured: begin"), text.find("<!-- measured: end -->")
        if b >= 0 and e > b:
            text = text[:b] + measured + text[e + len("<!-- measured: end -->"):]
        else:
            text = text.rstrip("\n") + "\n\n" + measured + "\n"
    else:
        text = "# Performance\n\n" + measured + "\n"
    open(doc, "w").write(text)
    print("\n".join(lines))


if __name__ == "__main__":
    main()
