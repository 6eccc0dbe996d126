#!/usr/bin/env python3
"""The include direction check finds each kind of wrong include in a small tree, and passes the right ones."""

import sys
import tempfile
import unittest
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent))
import include_direction  # noqa: E402

# core uses util; world uses core; the game library compiles the registration from core's folder.
LIBRARIES = {
    "engine": ([], ["engine/core/Object.cpp"]),
    "game_util": (["engine"], ["util/Pool.cpp"]),
    "game_core": (["engine", "game_util"], ["core/Hub.cpp"]),
    "game_world": (["engine", "game_core"], ["world/Camera.cpp"]),
    "game": (["game_core", "game_util", "game_world"], ["core/Registration.cpp"]),
}

HEADERS = ["engine/core/Object.h", "util/Pool.h", "core/Hub.h", "world/Camera.h"]

# (file written, its includes, how many problems the check reports)
CASES = [
    ("engine/core/Object.cpp", '#include "engine/core/Object.h"\n#include <vector>\n', 0),
    ("engine/core/Object.cpp", '#include "core/Hub.h"\n', 1),
    ("engine/core/Object.cpp", '#include "../../world/Camera.h"\n', 1),
    ("engine/core/Object.cpp", "#include <util/Pool.h>\n", 1),
    ("engine/core/Object.cpp", '  #  include "core/NotWrittenYet.h"\n', 1),
    ("util/Pool.cpp", '#include "Pool.h"\n#include "engine/core/Object.h"\n', 0),
    ("util/Pool.cpp", '#include "core/Hub.h"\n#include "world/Camera.h"\n', 2),
    ("core/Hub.cpp", '#include "core/Hub.h"\n#include "util/Pool.h"\n', 0),
    ("core/Hub.h", '#include "world/Camera.h"\n', 1),
    ("world/Camera.cpp", '#include "core/Hub.h"\n', 0),
    ("world/Camera.cpp", '#include "util/Pool.h"\n', 1),
    ("core/Registration.cpp", '#include "world/Camera.h"\n#include "util/Pool.h"\n', 0),
]


class IncludeDirectionTest(unittest.TestCase):
    def tree(self, folder, written, text):
        src = Path(folder) / "src"
        for header in HEADERS:
            (src / header).parent.mkdir(parents=True, exist_ok=True)
            (src / header).write_text("#pragma once\n")
        (src / written).parent.mkdir(parents=True, exist_ok=True)
        (src / written).write_text(text)
        libraries = {name: (links, [src / source for source in sources])
                     for name, (links, sources) in LIBRARIES.items()}
        return src, libraries

    def test_each_include_is_judged_by_the_library_that_owns_its_file(self):
        for written, text, expected in CASES:
            with self.subTest(file=written, includes=text), tempfile.TemporaryDirectory() as folder:
                src, libraries = self.tree(folder, written, text)
                problems = include_direction.check(src, libraries)
                self.assertEqual(len(problems), expected, problems)
                for problem in problems:
                    self.assertTrue(problem.startswith(f"src/{written}:"), problem)

    def test_a_folder_without_a_library_is_reported(self):
        with tempfile.TemporaryDirectory() as folder:
            src, libraries = self.tree(folder, "script/Command.cpp", '#include "engine/core/Object.h"\n')
            problems = include_direction.check(src, libraries)
            self.assertEqual(len(problems), 1, problems)
            self.assertIn("src/script", problems[0])

    def test_the_program_exits_one_on_a_problem_and_two_on_unusable_input(self):
        with tempfile.TemporaryDirectory() as folder:
            src, libraries = self.tree(folder, "util/Pool.cpp", '#include "world/Camera.h"\n')
            listing = Path(folder) / "game_libraries.txt"
            listing.write_text("".join(f"{name}\t{';'.join(links)}\t{';'.join(str(s) for s in sources)}\n"
                                       for name, (links, sources) in libraries.items()))
            self.assertEqual(include_direction.main(["--src", str(src), "--libraries", str(listing)]), 1)
            (src / "util/Pool.cpp").write_text('#include "util/Pool.h"\n')
            self.assertEqual(include_direction.main(["--src", str(src), "--libraries", str(listing)]), 0)
            listing.write_text("game_util only two\tfields\n")
            self.assertEqual(include_direction.main(["--src", str(src), "--libraries", str(listing)]), 2)


if __name__ == "__main__":
    unittest.main()
