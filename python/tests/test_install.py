"""The installed package: `cmake --install` into a fresh prefix, then imported from there."""

import os
import pathlib
import subprocess
import sys
import sysconfig

import pytest

ONE_LINER = ("import zefx, numpy; t = zefx.Transition(numpy.zeros((360,640,3),'u1'), "
             "numpy.full((360,640,3),255,'u1'), effect=15001); print(len(t), t.at(0.5).shape)")


def package_dir(prefix):
    # Where the interpreter imports from under its prefix, asked the way the build asks it.
    paths = sysconfig.get_paths()
    return pathlib.Path(prefix) / os.path.relpath(paths["platlib"], paths["data"])


def test_installed_module_runs_the_one_liner(tmp_path):
    build = os.environ.get("ZEFX_BUILD_DIR")
    if not build:
        pytest.skip("ZEFX_BUILD_DIR names the build folder to install from (CTest sets it)")
    prefix = tmp_path / "prefix"
    done = subprocess.run([os.environ.get("ZEFX_CMAKE", "cmake"), "--install", build, "--prefix", prefix, "--component", "python"],
                          capture_output=True, text=True)
    assert done.returncode == 0, done.stderr
    site = package_dir(prefix)
    assert (site / "zefx" / "__init__.py").is_file()

    env = dict(os.environ, PYTHONPATH=str(site))
    run = subprocess.run([sys.executable, "-c", ONE_LINER + "; print(zefx.__file__)"], capture_output=True,
                         text=True, env=env, cwd=tmp_path)
    assert run.returncode == 0, run.stderr
    printed, where = run.stdout.splitlines()
    count, shape = printed.split(" ", 1)
    assert int(count) >= 2 and shape == "(360, 640, 3)"
    assert pathlib.Path(where).is_relative_to(site)
