"""Builds the extension zefx._zefx with the source tree's own CMake build, so pip and
`cmake --install` make the same module. Only the extension and the libraries it links are
built (no tests, benchmarks or command)."""

import os
import pathlib
import shutil
import subprocess
import sys

from setuptools import Extension, setup
from setuptools.command.build_ext import build_ext

SOURCE_TREE = pathlib.Path(__file__).resolve().parent.parent


class CMakeExtension(Extension):
    def __init__(self, name):
        super().__init__(name, sources=[])


class CMakeBuild(build_ext):
    def build_extension(self, ext):
        if not (SOURCE_TREE / "CMakeLists.txt").is_file() or not (SOURCE_TREE / "include" / "zefx").is_dir():
            sys.exit(f"zefx builds from its source tree: run pip on the python/ folder inside it ({SOURCE_TREE} is not one)")
        build = pathlib.Path(self.build_temp).resolve() / "cmake"
        build_type = "Debug" if self.debug else "Release"
        configure = [
            "cmake", "-S", str(SOURCE_TREE), "-B", str(build), f"-DCMAKE_BUILD_TYPE={build_type}",
            f"-DPython3_EXECUTABLE={sys.executable}", "-DZEFX_BUILD_PYTHON=ON", "-DZEFX_BUILD_TESTS=OFF",
            "-DZEFX_BUILD_BENCH=OFF",
        ]
        configure += os.environ.get("ZEFX_CMAKE_ARGS", "").split()
        jobs = os.environ.get("CMAKE_BUILD_PARALLEL_LEVEL", str(min(6, os.cpu_count() or 1)))
        subprocess.run(configure, check=True)
        subprocess.run(["cmake", "--build", str(build), "--target", "zefx_python", "--parallel", jobs], check=True)
        built = list((build / "python" / "zefx").glob("_zefx*" + (".pyd" if os.name == "nt" else ".so")))
        if len(built) != 1:
            sys.exit(f"the CMake build made no single extension in {build / 'python' / 'zefx'}: {built}")
        target = pathlib.Path(self.get_ext_fullpath(ext.name))
        target.parent.mkdir(parents=True, exist_ok=True)
        shutil.copyfile(built[0], target)


setup(ext_modules=[CMakeExtension("zefx._zefx")], cmdclass={"build_ext": CMakeBuild})
