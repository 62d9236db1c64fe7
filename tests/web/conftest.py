"""Fixtures for the web page's tests: the built page served on 127.0.0.1, and headless
Chromium. ZEFX_WEB_OUT names the page's folder (scripts/build-web.sh OUT), ZEFX_SELFTEST_NATIVE
the native self-test program, ZEFX_WEB_NOT_BUILT the WebAssembly check of what that build leaves
out."""
import os
import shutil
import socket
import subprocess
import sys
import tempfile
import time
import urllib.request

import pytest


def _required_path(variable):
    value = os.environ.get(variable)
    if not value or not os.path.exists(value):
        pytest.fail(f"{variable} must name the built page or program (got {value!r})")
    return value


@pytest.fixture(scope="session")
def web_not_built():
    return _required_path("ZEFX_WEB_NOT_BUILT")


@pytest.fixture(scope="session")
def native_selftest():
    return _required_path("ZEFX_SELFTEST_NATIVE")


class Server:
    """python3 -m http.server on a free port, its log kept for the page's reports."""

    def __init__(self, folder):
        with socket.socket() as s:
            s.bind(("127.0.0.1", 0))
            self.port = s.getsockname()[1]
        self.log = tempfile.NamedTemporaryFile(prefix="zefx-web-server-", suffix=".log", delete=False)
        self.process = subprocess.Popen(
            [sys.executable, "-m", "http.server", "--bind", "127.0.0.1", str(self.port), "-d", folder],
            stdout=self.log, stderr=subprocess.STDOUT)
        deadline = time.monotonic() + 20
        while True:
            try:
                urllib.request.urlopen(self.url("index.html"), timeout=2).close()
                break
            except OSError:
                if time.monotonic() > deadline or self.process.poll() is not None:
                    self.close()
                    pytest.fail("the test server did not start")
                time.sleep(0.1)

    def url(self, path):
        return f"http://127.0.0.1:{self.port}/{path}"

    def log_text(self):
        with open(self.log.name, "rb") as f:
            return f.read().decode("latin-1")

    def close(self):
        self.process.terminate()
        self.process.wait(timeout=10)
        self.log.close()
        os.unlink(self.log.name)


@pytest.fixture(scope="session")
def server():
    s = Server(_required_path("ZEFX_WEB_OUT"))
    yield s
    s.close()


class Browser:
    def __init__(self):
        self.binary = shutil.which("chromium")
        if not self.binary:
            pytest.fail("chromium is not installed")

    def args(self, profile):
        args = [self.binary, "--headless", "--disable-gpu", "--no-first-run", "--disable-background-networking",
                "--disable-component-update", "--disable-sync", f"--user-data-dir={profile}"]
        if os.geteuid() == 0:
            args.append("--no-sandbox")
        return args

    def run(self, *extra, timeout=180):
        """Runs Chromium to completion on virtual time and returns its standard output."""
        with tempfile.TemporaryDirectory(prefix="zefx-chromium-") as profile:
            done = subprocess.run(self.args(profile) + list(extra), capture_output=True, timeout=timeout)
        return done.stdout.decode("utf-8", "replace")

    def until(self, url, finished, timeout=180):
        """Keeps Chromium on `url` in real time until finished() holds, then ends it."""
        with tempfile.TemporaryDirectory(prefix="zefx-chromium-") as profile:
            process = subprocess.Popen(self.args(profile) + [url], stdout=subprocess.DEVNULL,
                                       stderr=subprocess.DEVNULL)
            try:
                deadline = time.monotonic() + timeout
                while not finished():
                    if time.monotonic() > deadline:
                        pytest.fail(f"the page did not finish within {timeout} s: {url}")
                    time.sleep(0.2)
            finally:
                process.terminate()
                process.wait(timeout=20)


@pytest.fixture(scope="session")
def browser():
    return Browser()
