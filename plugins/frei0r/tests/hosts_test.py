#!/usr/bin/python3
"""The frei0r plugin inside its hosts: MLT's melt and GStreamer's gst-launch-1.0.

Every frame a host makes with the plugin is compared, byte for byte as RGBA, with the frame
the picture-level API gives for the same inputs and position (zefx_frei0r_expect). A host
that is missing is a failure, not a skip. The last check times a 1920x1080 mix in melt next
to MLT's own luma mixer and prints the figures.
"""
import argparse
import os
import shutil
import struct
import subprocess
import sys
import time
import zlib

# frei0r frames are multiples of 8 in each direction; small ones keep the run short.
W, H = 64, 48
MIX = 25  # frames in each melt mix
CODES = [2000, 3000, 4000, 5000, 6000, 7000, 8000, 9000, 10000, 11000, 12000, 13000, 14000, 15001, 16010]
GST_CODES = [2000, 6000, 12000, 15001]


class Failure(Exception):
    pass


def run(cmd, env, timeout=60):
    try:
        done = subprocess.run(cmd, env=env, capture_output=True, text=True, timeout=timeout)
    except subprocess.TimeoutExpired:
        raise Failure(f"timed out after {timeout} s: {' '.join(cmd)}")
    if done.returncode != 0:
        raise Failure(f"exit status {done.returncode}: {' '.join(cmd)}\n{done.stderr[-3000:]}")
    return done


def write_png(path, w, h, rgba):
    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data))

    rows = b"".join(b"\0" + rgba[y * w * 4:(y + 1) * w * 4] for y in range(h))
    with open(path, "wb") as f:
        f.write(b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", w, h, 8, 6, 0, 0, 0)) +
                chunk(b"IDAT", zlib.compress(rows)) + chunk(b"IEND", b""))


def pattern(w, h, seed):
    """An opaque picture that differs from the other seed's almost everywhere."""
    out = bytearray(w * h * 4)
    for y in range(h):
        for x in range(w):
            i = (y * w + x) * 4
            if seed == 0:
                out[i:i + 4] = bytes(((x * 4) & 255, (y * 5) & 255, (x * y) & 255, 255))
            else:
                out[i:i + 4] = bytes((255 - ((x * 3) & 255), ((x + y) * 2) & 255, 200 if (x // 8 + y // 8) % 2 else 40, 255))
    return bytes(out)


def moving_pattern(w, h, seed, n):
    """Frame n of a picture that changes everywhere from one frame to the next."""
    out = bytearray(w * h * 4)
    for y in range(h):
        for x in range(w):
            i = (y * w + x) * 4
            if seed == 0:
                out[i:i + 4] = bytes((((x + n * 5) * 4) & 255, (y * 5 + n * 7) & 255, ((x - n) * (y + n)) & 255, 255))
            else:
                out[i:i + 4] = bytes(((x * y + n * 9) & 255, 255 - ((y + n) * 4 & 255), ((x + y) * 3 + n) & 255, 255))
    return bytes(out)


def frames_of(path, w=W, h=H):
    data = open(path, "rb").read()
    size = w * h * 4
    if len(data) % size:
        raise Failure(f"{path}: {len(data)} bytes is not a whole number of {w}x{h} RGBA frames")
    return [data[i:i + size] for i in range(0, len(data), size)]


def first_difference(a, b, w=W):
    for i in range(0, len(a), 4):
        if a[i:i + 4] != b[i:i + 4]:
            p = i // 4
            return f"pixel ({p % w}, {p // w}): got {a[i:i + 4].hex()}, expected {b[i:i + 4].hex()}"
    return None


def compare(what, got, expected, w=W):
    if len(got) != len(expected):
        raise Failure(f"{what}: {len(got)} frames, expected {len(expected)}")
    for n, (g, e) in enumerate(zip(got, expected)):
        diff = first_difference(g, e, w)
        if diff:
            raise Failure(f"{what}: frame {n} differs from the API's at {diff}")


class Hosts:
    def __init__(self, args):
        self.args = args
        self.work = args.work
        shutil.rmtree(self.work, ignore_errors=True)
        os.makedirs(self.work)
        for tool in ("melt", "gst-launch-1.0", "gst-inspect-1.0"):
            if not shutil.which(tool):
                raise Failure(f"{tool} is not installed (scripts/install-deps.sh installs it)")
        self.env = dict(os.environ, FREI0R_PATH=os.path.abspath(args.plugin_dir))
        # The plugin must be the one found, not a copy installed elsewhere.
        self.env.pop("MLT_FREI0R_PLUGIN_PATH", None)
        self.env["GST_REGISTRY"] = os.path.join(self.work, "gst-registry.bin")
        if args.preload:
            # The hosts' own leaks are not the plugin's; the sanitizers still stop on any
            # fault in the plugin.
            self.host_env = dict(self.env, LD_PRELOAD=args.preload)
            for name in ("ASAN_OPTIONS", "LSAN_OPTIONS"):
                self.host_env[name] = ":".join(filter(None, [os.environ.get(name, ""), "detect_leaks=0"]))
        else:
            self.host_env = self.env
        self.a = pattern(W, H, 0)
        self.b = pattern(W, H, 1)
        for name, pixels in (("a", self.a), ("b", self.b)):
            write_png(self.path(name + ".png"), W, H, pixels)
            open(self.path(name + ".rgba"), "wb").write(pixels)
        self.profile = self.write_profile("small", W, H)
        # melt runs on without a mixer it cannot find, so make sure it finds this one.
        if not args.no_melt:
            listed = run(["melt", "-query", "transitions"], self.host_env).stdout
            if "frei0r.zefx" not in listed:
                raise Failure(f"melt does not list frei0r.zefx with FREI0R_PATH={self.env['FREI0R_PATH']}")

    def path(self, name):
        return os.path.join(self.work, name)

    def write_profile(self, name, w, h):
        path = self.path(name + ".profile")
        with open(path, "w") as f:
            f.write(f"description={name}\nframe_rate_num=25\nframe_rate_den=1\nwidth={w}\nheight={h}\n"
                    f"progressive=1\nsample_aspect_num=1\nsample_aspect_den=1\n"
                    f"display_aspect_num={w}\ndisplay_aspect_den={h}\ncolorspace=709\n")
        return path

    def expect(self, from_path, to_path, positions, options=(), name="expect.rgba"):
        out = self.path(name)
        done = run([self.args.expect, str(W), str(H), from_path, to_path, out, *options,
                    *[repr(p) for p in positions]], self.env)
        return frames_of(out), int(done.stdout.split()[-1])

    def melt(self, tracks, mixer, out, profile=None, timeout=60):
        cmd = ["melt", "-profile", profile or self.profile, *tracks, "-mix", str(MIX), "-mixer", *mixer,
               "-consumer", "avformat:" + out, "f=rawvideo", "vcodec=rawvideo", "pix_fmt=rgba", "real_time=0"]
        return run(cmd, self.host_env, timeout)

    # ---- melt ----

    def melt_stills(self):
        """A 25-frame mix of two pictures: frame p of the mix is the API's frame at p / 24."""
        stills = [self.path("a.png"), "out=49", self.path("b.png"), "out=49"]
        positions = [p / (MIX - 1) for p in range(MIX)]
        for code in CODES:
            out = self.path(f"melt-{code}.rgba")
            self.melt(stills, ["frei0r.zefx", 'progress=0=0;-1=1', f"effect={code}"], out)
            got = frames_of(out)
            if len(got) != 100 - MIX:
                raise Failure(f"melt effect {code}: {len(got)} frames, expected {100 - MIX}")
            compare(f"melt effect {code}, before the mix", got[:MIX], [self.a] * MIX)
            compare(f"melt effect {code}, after the mix", got[2 * MIX:], [self.b] * MIX)
            expected, count = self.expect(self.path("a.rgba"), self.path("b.rgba"), positions, ["--effect", str(code)])
            compare(f"melt effect {code}, the mix ({count} transition frames)", got[MIX:2 * MIX], expected)
        print(f"melt: {len(CODES)} effects, every frame of each mix equal to the API's")

    def melt_png_frames(self):
        """The README's command: PNG files through the avformat consumer, as a user writes it."""
        try:
            from PIL import Image
        except ImportError:
            raise Failure("Python's PIL is missing (Debian: python3-pil)")
        folder = self.path("png-frames")
        os.makedirs(folder)
        stills = [self.path("a.png"), "out=49", self.path("b.png"), "out=49"]
        run(["melt", "-profile", self.profile, *stills, "-mix", str(MIX), "-mixer", "frei0r.zefx",
             "progress=0=0;-1=1", "effect=12000", "-consumer", "avformat:" + os.path.join(folder, "%04d.png"),
             "vcodec=png", "real_time=0"], self.host_env)
        names = sorted(os.listdir(folder))
        if len(names) != 100 - MIX:
            raise Failure(f"melt to PNG files: {len(names)} files, expected {100 - MIX}")
        got = [Image.open(os.path.join(folder, n)).convert("RGBA").tobytes() for n in names[MIX:2 * MIX]]
        expected, _ = self.expect(self.path("a.rgba"), self.path("b.rgba"), [p / (MIX - 1) for p in range(MIX)],
                                  ["--effect", "12000"])
        compare("melt to PNG files, effect 12000", got, expected)
        print("melt: the mix written as PNG files equals the API's frames")

    def melt_options_and_fallback(self):
        stills = [self.path("a.png"), "out=49", self.path("b.png"), "out=49"]
        positions = [p / (MIX - 1) for p in range(MIX)]
        out = self.path("melt-bar.rgba")
        self.melt(stills, ["frei0r.zefx", "progress=0=0;-1=1", "effect=2000", "step=3", "bar_width=2",
                           "bar_color=#ff8000", "passes=2"], out)
        expected, _ = self.expect(self.path("a.rgba"), self.path("b.rgba"), positions,
                                  ["--effect", "2000", "--step", "3", "--bar-width", "2", "--bar-color", "ff8000",
                                   "--passes", "2"])
        compare("melt with step, bar and passes", frames_of(out)[MIX:2 * MIX], expected)
        # An unknown code and a step of 0 give the cut at 0.5, and say why on stderr.
        for bad in ("effect=99999", "step=0"):
            out = self.path("melt-bad.rgba")
            done = self.melt(stills, ["frei0r.zefx", "progress=0=0;-1=1", bad], out)
            cut = [self.a if p < 0.5 else self.b for p in positions]
            compare(f"melt with {bad}", frames_of(out)[MIX:2 * MIX], cut)
            if "zefx frei0r:" not in done.stderr:
                raise Failure(f"melt with {bad}: no message on stderr")
        print("melt: step, bar and passes reach the transition; bad values give the cut at 0.5")

    def melt_moving(self):
        """Two picture sequences: each mix frame is the transition of that frame's pair."""
        tracks = []
        sequences = []
        for name, seed in (("a", 0), ("b", 1)):
            folder = self.path("seq-" + name)
            os.makedirs(folder)
            frames = [moving_pattern(W, H, seed, n) for n in range(50)]
            for n, pixels in enumerate(frames):
                write_png(os.path.join(folder, f"{n:02d}.png"), W, H, pixels)
            sequences.append(frames)
            tracks += ["pixbuf:" + os.path.join(folder, "%02d.png"), "out=49"]
        # The host must read the sequences exactly as written, or nothing below means much.
        alone = self.path("seq-a.rgba")
        run(["melt", "-profile", self.profile, *tracks[:2], "-consumer", "avformat:" + alone, "f=rawvideo",
             "vcodec=rawvideo", "pix_fmt=rgba", "real_time=0"], self.host_env)
        compare("melt reading a picture sequence", frames_of(alone), sequences[0])
        # The mix takes A's last 25 frames and B's first 25.
        open(self.path("moving-a.rgba"), "wb").write(b"".join(sequences[0][50 - MIX:]))
        open(self.path("moving-b.rgba"), "wb").write(b"".join(sequences[1][:MIX]))
        positions = [p / (MIX - 1) for p in range(MIX)]
        for code in (2000, 6000, 12000, 15001):
            out = self.path(f"melt-moving-{code}.rgba")
            self.melt(tracks, ["frei0r.zefx", "progress=0=0;-1=1", f"effect={code}"], out)
            expected, _ = self.expect(self.path("moving-a.rgba"), self.path("moving-b.rgba"), positions,
                                      ["--effect", str(code)])
            compare(f"melt moving inputs, effect {code}", frames_of(out)[MIX:2 * MIX], expected)
        print("melt: moving inputs right frame by frame")

    def melt_slices(self):
        """With the transition's `threads` property MLT cuts each frame into bands, makes one
        instance of the band's size and calls it once per band: each band is then a transition
        of its own. Without the property every call has the whole frame (the checks above)."""
        stills = [self.path("a.png"), "out=49", self.path("b.png"), "out=49"]
        out = self.path("melt-threads.rgba")
        self.melt(stills, ["frei0r.zefx", "progress=0=0;-1=1", "effect=4000", "threads=2"], out)
        got = frames_of(out)[MIX:2 * MIX]
        band = W * (H // 2) * 4
        positions = [p / (MIX - 1) for p in range(MIX)]
        halves = []
        for half in range(2):
            for name, pixels in (("a", self.a), ("b", self.b)):
                open(self.path(f"{name}{half}.rgba"), "wb").write(pixels[half * band:(half + 1) * band])
            out = self.path(f"expect-band{half}.rgba")
            run([self.args.expect, str(W), str(H // 2), self.path(f"a{half}.rgba"), self.path(f"b{half}.rgba"), out,
                 "--effect", "4000", *[repr(p) for p in positions]], self.env)
            halves.append(frames_of(out, W, H // 2))
        compare("melt threads=2 (one transition per band)", got, [t + b for t, b in zip(*halves)])
        print("melt: threads=2 gives one transition per band, as documented")

    # ---- GStreamer ----

    def gst_mix(self, props, frames, out):
        source = "filesrc location={} ! rawvideoparse width=%d height=%d format=rgba framerate=10/1 ! " \
                 "imagefreeze num-buffers=%d ! video/x-raw,framerate=10/1 ! mix.sink_%d" % (W, H, frames, 0)
        pipeline = (f"frei0r-mixer-zefx name=mix {props} ! video/x-raw,format=RGBA ! filesink location={out} "
                    + source.format(self.path("a.rgba")) + " "
                    + source.format(self.path("b.rgba")).replace("sink_0", "sink_1"))
        run(["gst-launch-1.0", "-q", *pipeline.split()], self.host_env)
        return frames_of(out)

    def gst(self):
        inspect = run(["gst-inspect-1.0", "frei0r-mixer-zefx"], self.host_env).stdout
        for prop in ("effect", "step", "bar-width", "bar-color-r", "passes", "progress", "duration"):
            if f"  {prop} " not in inspect:
                raise Failure(f"gst-inspect-1.0 frei0r-mixer-zefx shows no property {prop}")
        for code in GST_CODES:
            for progress in (0.3, 0.75):
                got = self.gst_mix(f"effect={code / 100000!r} progress={progress}", 3,
                                   self.path(f"gst-{code}.rgba"))
                expected, _ = self.expect(self.path("a.rgba"), self.path("b.rgba"), [progress] * 3,
                                          ["--effect", str(code)])
                compare(f"gst-launch effect {code} progress {progress}", got, expected)
        # No progress: the position is the buffer time over the duration (2 s = 0.00002).
        got = self.gst_mix("effect=0.06 duration=0.00002", 25, self.path("gst-time.rgba"))
        positions = [min(n / 10 / 2, 1.0) for n in range(25)]
        expected, _ = self.expect(self.path("a.rgba"), self.path("b.rgba"), positions, ["--effect", "6000"])
        compare("gst-launch effect 6000 driven by time", got, expected)
        print(f"gst-launch: {len(GST_CODES)} effects at set positions and one driven by time equal to the API's")

    # ---- timing ----

    def timing(self):
        """A 25-frame mix of two 1920x1080 pictures with frei0r.zefx and with MLT's luma, and
        25 frames of one picture with no mix, each timed as a whole melt run (best of three)."""
        w, h = 1920, 1080
        profile = self.write_profile("hd", w, h)
        for name, seed in (("hd-a", 0), ("hd-b", 1)):
            small = pattern(W, H, seed)
            rows = [small[y * W * 4:(y + 1) * W * 4] * (w // W) for y in range(H)]
            write_png(self.path(name + ".png"), w, h, b"".join(rows[y % H] for y in range(h)))

        def timed(tracks):
            cmd = ["melt", "-profile", profile, *tracks, "-consumer", "avformat:/dev/null", "f=rawvideo",
                   "vcodec=rawvideo", "pix_fmt=rgba", "real_time=0"]
            best = None
            for _ in range(3):
                start = time.perf_counter()
                run(cmd, self.host_env, timeout=120)
                elapsed = time.perf_counter() - start
                best = elapsed if best is None else min(best, elapsed)
            return best

        base = timed([self.path("hd-a.png"), f"out={MIX - 1}"])
        mixed = [self.path("hd-a.png"), f"out={MIX - 1}", self.path("hd-b.png"), f"out={MIX - 1}", "-mix", str(MIX),
                 "-mixer"]
        print(f"timing, {MIX} frames at {w}x{h} in one melt run (best of three), and per frame beyond the "
              f"run without a mix:")
        print(f"  {'no mix':>24}: {base * 1000:5.0f} ms")
        for label, mixer in (("frei0r.zefx 2000", ["frei0r.zefx", "progress=0=0;-1=1", "effect=2000"]),
                             ("frei0r.zefx 12000", ["frei0r.zefx", "progress=0=0;-1=1", "effect=12000"]),
                             ("frei0r.zefx 15001", ["frei0r.zefx", "progress=0=0;-1=1", "effect=15001"]),
                             ("luma", ["luma"])):
            seconds = timed(mixed + mixer)
            print(f"  {label:>24}: {seconds * 1000:5.0f} ms, {(seconds - base) / MIX * 1000:6.1f} ms a frame")
        # Moving inputs make a transition a frame; two count producers stand for video.
        counts = ["count", f"out={MIX - 1}", "count", f"out={MIX - 1}", "direction=up", "-mix", str(MIX), "-mixer"]
        base = timed(["count", f"out={MIX - 1}"])
        print(f"  {'count, no mix':>24}: {base * 1000:5.0f} ms")
        for label, mixer in (("moving frei0r.zefx 2000", ["frei0r.zefx", "progress=0=0;-1=1", "effect=2000"]),
                             ("moving luma", ["luma"])):
            seconds = timed(counts + mixer)
            print(f"  {label:>24}: {seconds * 1000:5.0f} ms, {(seconds - base) / MIX * 1000:6.1f} ms a frame")


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--plugin-dir", required=True)
    parser.add_argument("--expect", required=True)
    parser.add_argument("--work", required=True)
    parser.add_argument("--preload", default="", help="a sanitizer runtime the hosts must load first")
    parser.add_argument("--no-timing", action="store_true")
    parser.add_argument("--no-melt", action="store_true",
                        help="leave melt out (it hangs with a sanitizer runtime preloaded)")
    args = parser.parse_args()
    try:
        hosts = Hosts(args)
        if args.no_melt:
            print("melt checks left out (--no-melt: melt hangs with a sanitizer runtime preloaded; "
                  "the optimised build runs them)")
        else:
            hosts.melt_stills()
            hosts.melt_png_frames()
            hosts.melt_options_and_fallback()
            hosts.melt_moving()
            hosts.melt_slices()
        hosts.gst()
        if args.no_timing or args.no_melt:
            print("timing left out (it runs in melt, and a sanitized build would time nothing meaningful)")
        else:
            hosts.timing()
    except Failure as failure:
        print(f"FAIL: {failure}", file=sys.stderr)
        return 1
    print("all host checks passed")
    return 0


if __name__ == "__main__":
    sys.exit(main())
