"""The WebAssembly page against the native library: the self-test lines, the player's
picture mid-play, the JS API and the catalog search, and the time a frame takes."""
import json
import os
import re
import shutil
import subprocess
import tempfile
import urllib.parse

import pytest

from png_pixels import pixel, read_png

HERE = os.path.dirname(os.path.abspath(__file__))
SELFTEST_CODES = "2000,2043,3000,4000,5000,6000,7000,8000,9000,10000,11000,12000,13000,14000,15001,16010"
WINDOW = "--window-size=1200,900"


def selftest_lines(browser, server, query):
    dom = browser.run("--virtual-time-budget=120000", "--dump-dom", server.url("index.html?" + query))
    found = re.search(r'<pre id="selftest">(.*?)</pre>', dom, re.S)
    assert found, "the page wrote no self-test block"
    return found.group(1).strip().splitlines()


def test_selftest_lines_equal_the_native_ones(browser, server, native_selftest):
    native = subprocess.run([native_selftest, SELFTEST_CODES, "64x48"], capture_output=True, text=True, check=True)
    web = selftest_lines(browser, server, f"selftest={SELFTEST_CODES}&size=64x48")
    assert web[-1] == "done"
    assert web == native.stdout.strip().splitlines()


@pytest.mark.parametrize("query, expected", [
    ("selftest=2000,abc&size=64x48", "error selftest must be a list of codes"),
    ("selftest=2000&size=64by48", "error size must be WxH, e.g. 64x48"),
    ("selftest=15036&size=64x48", "error no effect has this code (result -23)"),
])
def test_selftest_reports_bad_input(browser, server, query, expected):
    assert selftest_lines(browser, server, query)[-1] == expected


def test_screenshot_mid_play_shows_both_pictures(browser, server):
    # The wipe from the left stopped halfway: TO (blue) on the left, FROM (orange) on the right.
    url = server.url("index.html?play=2000&stop=40")
    dom = browser.run(WINDOW, "--virtual-time-budget=30000", "--dump-dom", url)
    body = re.search(r"<body([^>]*)>", dom).group(1)
    assert 'data-stopped="40"' in body, body
    left, top, width, height = map(int, re.search(r'data-canvas-rect="([\d,]+)"', body).group(1).split(","))
    with tempfile.TemporaryDirectory() as folder:
        shot = os.path.join(folder, "page.png")
        browser.run(WINDOW, "--virtual-time-budget=30000", f"--screenshot={shot}", url)
        image = read_png(shot)

    def at(fx, fy):
        return pixel(image, left + int(fx * width), top + int(fy * height))

    def near(colour, expected):
        return all(abs(a - b) <= 6 for a, b in zip(colour, expected))

    blue, orange = (32, 96, 200), (224, 112, 32)
    for fx, fy in [(0.05, 0.3), (0.3, 0.6), (0.45, 0.4)]:
        assert near(at(fx, fy), blue), (fx, fy, at(fx, fy))
    for fx, fy in [(0.55, 0.6), (0.7, 0.5), (0.95, 0.7)]:
        assert near(at(fx, fy), orange), (fx, fy, at(fx, fy))


@pytest.fixture(scope="module")
def api_report(server):
    node = shutil.which("node")
    if not node:
        pytest.fail("node is not installed")
    done = subprocess.run([node, "--no-experimental-fetch", os.path.join(HERE, "api_checks.js"),
                           os.environ["ZEFX_WEB_OUT"]], capture_output=True, text=True, timeout=300)
    assert done.returncode == 0, done.stderr
    return json.loads(done.stdout)


def test_catalog_lists_every_code_once_in_order(api_report):
    assert api_report["count"] > 1900
    assert api_report["ascending"]
    assert api_report["fields"] == sorted(["code", "class", "className", "classMotion", "family", "motion", "edgeBar"])


def test_catalog_search_by_number_range_and_words(api_report):
    search = api_report["search"]
    assert search["fromTheLeft"][0] == 2000
    assert search["number2043"] == [2043]
    assert search["range"] == 36
    assert search["spiral"] and all("spiral" in text for text in search["spiral"])
    assert "spiral" in search["spiralFirst"]  # the spirals before the snakes of their class
    assert search["nothing"] == 0


def test_frames_show_from_then_to(api_report):
    frames = api_report["frames"]
    assert frames["count"] >= 3
    assert frames["first"] == [10, 20, 30, 255]
    assert frames["last"] == [200, 100, 50, 255]
    assert frames["middleLeft"] == [200, 100, 50, 255]
    assert frames["middleRight"] == [10, 20, 30, 255]
    assert frames["intoEqualsFrame"]
    assert frames["backAgain"] in ([200, 100, 50, 255], [255, 0, 0, 255])  # TO or the red edge bar


def test_alpha_follows_the_colours_forward_and_back(api_report):
    # Frames 0, half, last, then 1 and half again after a restart: the left column turns to
    # TO's alpha (0) first, the right one last.
    first, half, last, second, half_again = api_report["alpha"]
    assert first == [255, 255]
    assert half == [0, 255]
    assert last == [0, 0]
    assert second[1] == 255
    assert half_again == half


@pytest.mark.parametrize("case, code, words", [
    ("frameRange", -21, "outside the transition"),
    ("sizes", -20, "differ in size"),
    ("tooLarge", -20, "more pixels than a surface holds"),
    ("step", -13, "refused its arguments"),
    ("unknown", -23, "no effect has this code"),
    ("passes", -13, "refused its arguments"),
    ("intoWrongSize", -20, "not the transition's size"),
    ("afterFree", None, "freed"),
    ("notInteger", None, "integer"),
    ("colour", None, "barColor"),
    ("notPictures", None, "ImageData"),
])
def test_api_errors_are_clear(api_report, case, code, words):
    error = api_report["errors"][case]
    assert error is not None, f"{case} did not fail"
    assert error["code"] == code
    assert words in error["message"]


def test_bench_line_has_the_native_frame_count(browser, server, native_selftest):
    # Real time: the page reports through its server's log, since virtual time stops the clock.
    lines = []

    def reported():
        found = re.search(r"GET /report\?(\S+)", server.log_text())
        if found:
            lines.extend(urllib.parse.unquote(found.group(1)).splitlines())
        return bool(found)

    browser.until(server.url("index.html?bench=2000&size=1280x720&report=1"), reported)
    native = subprocess.run([native_selftest, "--bench", "2000", "1280x720"], capture_output=True, text=True,
                            check=True).stdout.split()
    web = lines[0].split()
    assert web[:4] == native[:4]
    assert float(web[4]) > 0
    print(f"\nms per frame at 1280x720, effect 2000: web {web[4]}, native {native[4]}")


def test_features_left_out_fail_as_not_built(web_not_built):
    done = subprocess.run([shutil.which("node") or "node", "--no-experimental-fetch", web_not_built],
                          capture_output=True, text=True, timeout=120)
    assert done.returncode == 0, done.stderr
    lines = dict(line.split(" ", 1) for line in done.stdout.strip().splitlines())
    assert lines == {
        "draw3dtext": "-40",
        "rotated3dtext": "-40",
        "textout": "0 50",  # FALSE, and the last error is ERROR_NOT_SUPPORTED
        "loadmemory": "-40 cleared",
        "loadfile": "-40",
        "savepng": "-40",
        "message": "this build of the library leaves the feature out (text, or reading and writing picture files)",
    }
