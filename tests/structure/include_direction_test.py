#!/usr/bin/env python3
"""The order check passes a small clean tree and names each fault of a tree that breaks a rule."""

import contextlib
import io
import sys
import tempfile
import unittest
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent))
import include_direction  # noqa: E402

# engine < util < core < world < game. world reaches util only through core; the game is the wiring.
FILES = {
    "src/engine/core/Object.h": "#pragma once\n#include <vector>\n",
    "src/engine/core/Object.cpp": '#include "Object.h"\n',
    "src/util/Pool.h": '#pragma once\n#include "engine/core/Object.h"\n',
    "src/util/Pool.cpp": '#include "Pool.h"\n',
    "src/core/Hub.h": '#pragma once\n#include "util/Pool.h"\n',
    "src/core/Hub.cpp": '#include "core/Hub.h"\n',
    "src/world/Camera.h": '#pragma once\n#include "core/Hub.h"\n',
    "src/world/Camera.cpp": '#include "world/Camera.h"\n#include "util/Pool.h"\n',
    "src/game/Registration.h": "#pragma once\n",
    "src/game/Registration.cpp": '#include "game/Registration.h"\n#include "world/Camera.h"\n',
    "src/main.cpp": '#include "game/Registration.h"\n',
    "tests/support/TempFolder.h": "#pragma once\n#include <filesystem>\n",
    "tests/support/Launch.h": '#pragma once\n#include "support/TempFolder.h"\n#include "game/Registration.h"\n',
    "tests/core/HubFixture.h": '#pragma once\n#include "core/Hub.h"\n',
    "tests/core/HubTest.cpp": ('#include <gtest/gtest.h>\n#include "HubFixture.h"\n#include "util/Pool.h"\n'
                               '#include "support/TempFolder.h"\n#include "engine/core/Object.h"\n'),
    "tests/world/CameraTest.cpp": '#include "core/HubFixture.h"\n#include "world/Camera.h"\n',
    "tests/e2e/PlayTest.cpp": '#include "support/Launch.h"\n#include "world/Camera.h"\n',
    "tests/visual/Fixture.cpp": '#include "game/Registration.h"\n',  # outside the order
}

LIBRARIES = {
    "engine": (["project_options"], ["src/engine/core/Object.cpp"]),
    "game_util": (["engine"], ["src/util/Pool.cpp"]),
    "game_core": (["engine", "game_util"], ["src/core/Hub.cpp"]),
    "game_world": (["engine", "game_core"], ["src/world/Camera.cpp"]),
    "game": (["game_world"], ["src/game/Registration.cpp", "build/cmake_pch.hxx.cxx"]),
}

PROGRAMS = {
    "core_tests": (["game_core", "GTest::gtest"], ["tests/core/HubTest.cpp"]),
    "world_tests": (["game_world", "GTest::gtest"], ["tests/world/CameraTest.cpp"]),
    "game_tests": (["game", "GTest::gtest"], ["tests/e2e/PlayTest.cpp"]),
    "visual_fixture": (["game"], ["tests/visual/Fixture.cpp"]),
}

CORE_MAY = "core, engine, util"


def add_include(path, include):
    def change(files, libraries, programs):
        files[path] = files[path] + include + "\n"
    return change


def link(table, name, library):
    def change(files, libraries, programs):
        (libraries if table == "libraries" else programs)[name][0].append(library)
    return change


def compile_into(table, name, source):
    def change(files, libraries, programs):
        (libraries if table == "libraries" else programs)[name][1].append(source)
    return change


def write(path, text):
    def change(files, libraries, programs):
        files[path] = text
    return change


def both(first, second):
    def change(files, libraries, programs):
        first(files, libraries, programs)
        second(files, libraries, programs)
    return change


def remove_folder(prefix):
    def change(files, libraries, programs):
        for path in [path for path in files if path.startswith(prefix)]:
            del files[path]
    return change


# (what breaks a rule, the fault lines the check gives for it)
FAULTS = [
    ("src/ includes upward", add_include("src/util/Pool.cpp", '#include "core/Hub.h"'),
     ["src/util/Pool.cpp:2: game_util includes core/Hub.h from core/, but may include only engine, util"]),
    ("a header includes upward", add_include("src/core/Hub.h", '#include "world/Camera.h"'),
     [f"src/core/Hub.h:3: game_core includes world/Camera.h from world/, but may include only {CORE_MAY}"]),
    ("the engine includes the game by a relative path",
     add_include("src/engine/core/Object.cpp", '#include "../../world/Camera.h"'),
     ["src/engine/core/Object.cpp:2: engine includes ../../world/Camera.h from world/, "
      "but may include only engine"]),
    ("the engine includes the game in angle brackets",
     add_include("src/engine/core/Object.h", "#include <util/Pool.h>"),
     ["src/engine/core/Object.h:3: engine includes util/Pool.h from util/, but may include only engine"]),
    ("a header not written yet still names its folder",
     add_include("src/util/Pool.cpp", '  #  include "game/NotWrittenYet.h"'),
     ["src/util/Pool.cpp:2: game_util includes game/NotWrittenYet.h from game/, "
      "but may include only engine, util"]),
    ("the libraries link in a cycle", link("libraries", "game_util", "game_world"),
     ["libraries link in a cycle: game_core -> game_util -> game_world -> game_core"]),
    ("a library links itself", link("libraries", "game_world", "game_world"),
     ["libraries link in a cycle: game_world -> game_world"]),
    ("a cycle names the rest of its group",
     both(link("libraries", "game_util", "game_world"), link("libraries", "game_util", "game_core")),
     ["libraries link in a cycle: game_core -> game_util -> game_core (and game_world are in the same cycle)"]),
    ("a folder has no library", write("src/script/Command.cpp", '#include "engine/core/Object.h"\n'),
     ["src/script: no library is built from this folder (add game_script to src/CMakeLists.txt)"]),
    ("a library has no folder", remove_folder("src/game/"),
     ["game: is built from src/game/, which does not exist"]),
    ("a library compiles another folder's source", compile_into("libraries", "game", "src/core/Hub.cpp"),
     ["src/core/Hub.cpp: compiled into game, which is built from src/game/ only"]),
    ("a folder's tests link above it", link("programs", "core_tests", "game_world"),
     ["core_tests: compiles tests/core/ but links game_world, which game_core does not reach: "
      "the tests of core may link only engine, game_core, game_util"]),
    ("a folder's tests are compiled into the game's program",
     compile_into("programs", "game_tests", "tests/core/HubTest.cpp"),
     ["game_tests: compiles tests/core/ but links game, which game_core does not reach: "
      "the tests of core may link only engine, game_core, game_util"]),
    ("a test includes upward", add_include("tests/core/HubTest.cpp", '#include "world/Camera.h"'),
     [f"tests/core/HubTest.cpp:6: the tests of core include world/Camera.h from world/, but may include only "
      f"{CORE_MAY}, the tests of those and tests/support/"]),
    ("a test includes a support header that includes upward",
     add_include("tests/core/HubFixture.h", '#include "support/Launch.h"'),
     [f"tests/core/HubFixture.h:3: the tests of core include game/Registration.h from game/ "
      f"(through tests/support/Launch.h:3), but may include only {CORE_MAY}, "
      "the tests of those and tests/support/"]),
    ("a test includes another folder's test header above it",
     both(write("tests/world/CameraFixture.h", "#pragma once\n"),
          add_include("tests/core/HubTest.cpp", '#include "world/CameraFixture.h"')),
     [f"tests/core/HubTest.cpp:6: the tests of core include world/CameraFixture.h from tests/world/, but may "
      f"include only {CORE_MAY}, the tests of those and tests/support/"]),
    ("the end-to-end tests (the game's) include a test folder outside the order",
     both(write("tests/visual/Shot.h", "#pragma once\n"),
          add_include("tests/e2e/PlayTest.cpp", '#include "visual/Shot.h"')),
     ["tests/e2e/PlayTest.cpp:3: the tests of game include visual/Shot.h from tests/visual/, but may include only "
      "core, engine, game, util, world, the tests of those and tests/support/"]),
]


class IncludeDirectionTest(unittest.TestCase):
    def check(self, folder, change=None):
        files = dict(FILES)
        libraries = {name: (list(links), list(sources)) for name, (links, sources) in LIBRARIES.items()}
        programs = {name: (list(links), list(sources)) for name, (links, sources) in PROGRAMS.items()}
        if change is not None:
            change(files, libraries, programs)
        root = Path(folder)
        for path, text in files.items():
            (root / path).parent.mkdir(parents=True, exist_ok=True)
            (root / path).write_text(text)

        def rooted(table):
            return {name: (links, [root / source for source in sources])
                    for name, (links, sources) in table.items()}
        return include_direction.check(root / "src", rooted(libraries), root / "tests", rooted(programs))

    def test_a_clean_tree_passes(self):
        with tempfile.TemporaryDirectory() as folder:
            self.assertEqual(self.check(folder), [])

    def test_each_fault_is_one_clear_line(self):
        for name, change, expected in FAULTS:
            with self.subTest(name), tempfile.TemporaryDirectory() as folder:
                self.assertEqual(self.check(folder, change), expected)

    def test_the_program_exits_one_on_a_fault_and_two_on_unusable_input(self):
        with tempfile.TemporaryDirectory() as folder:
            root = Path(folder)
            self.check(folder, add_include("src/util/Pool.cpp", '#include "core/Hub.h"'))

            def listing(name, table):
                path = root / name
                path.write_text("".join(f"{program}\t{';'.join(links)}\t"
                                        f"{';'.join(str(root / source) for source in sources)}\n"
                                        for program, (links, sources) in table.items()))
                return str(path)
            arguments = ["--src", str(root / "src"), "--libraries", listing("libraries.txt", LIBRARIES),
                         "--tests", str(root / "tests"), "--programs", listing("programs.txt", PROGRAMS)]
            with contextlib.redirect_stdout(io.StringIO()) as out:
                self.assertEqual(include_direction.main(arguments), 1)
            self.assertIn("src/util/Pool.cpp:2: game_util includes core/Hub.h", out.getvalue())
            (root / "src/util/Pool.cpp").write_text('#include "Pool.h"\n')
            self.assertEqual(include_direction.main(arguments), 0)
            (root / "libraries.txt").write_text("game_util only two\tfields\n")
            with contextlib.redirect_stderr(io.StringIO()) as err:
                self.assertEqual(include_direction.main(arguments), 2)
            self.assertIn("libraries.txt:1: expected", err.getvalue())


if __name__ == "__main__":
    unittest.main()
