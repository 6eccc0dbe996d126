#!/usr/bin/env python3
"""scripts/draw-folder-graph draws only the arrows no longer path implies, the same for any order of
its input, refuses a cycle, and its check catches a DOT or an SVG that is not what the libraries draw."""

import contextlib
import io
import shutil
import tempfile
import types
import unittest
from pathlib import Path

SCRIPT = Path(__file__).resolve().parents[2] / "scripts" / "draw-folder-graph"
# The script has no .py name to import it by.
draw_folder_graph = types.ModuleType("draw_folder_graph")
draw_folder_graph.__file__ = str(SCRIPT)
exec(compile(SCRIPT.read_text(encoding="utf-8"), str(SCRIPT), "exec"), draw_folder_graph.__dict__)

# world links util although core already brings it; the game links every folder.
LINES = [
    "engine\tproject_options;OpenSSL::Crypto\t/src/engine/core/Object.cpp",
    "game_util\tengine\t",
    "game_core\tengine;game_util\t",
    "game_world\tengine;game_core;game_util\t",
    "game_services\tengine;game_util\t",
    "game\tgame_world;game_core;game_util;game_services;engine\t",
]
ARROWS = {'"core" -> "util"', '"game" -> "services"', '"game" -> "world"', '"services" -> "util"',
          '"util" -> "engine"', '"world" -> "core"'}


def write_listing(folder, lines):
    path = Path(folder) / "game_libraries.txt"
    path.write_text("".join(line + "\n" for line in lines))
    return path


class DrawFolderGraphTest(unittest.TestCase):
    def test_only_the_arrows_no_longer_path_implies_in_any_input_order(self):
        with tempfile.TemporaryDirectory() as folder:
            dot = draw_folder_graph.draw(draw_folder_graph.read_uses(write_listing(folder, LINES)))
            arrows = {line.strip().rstrip(";") for line in dot.splitlines() if "->" in line}
            self.assertEqual(arrows, ARROWS)
            shuffled = [line.replace("game_world;game_core", "game_core;game_world") for line in reversed(LINES)]
            self.assertEqual(draw_folder_graph.draw(draw_folder_graph.read_uses(write_listing(folder, shuffled))), dot)

    def test_a_cycle_is_refused_with_its_path(self):
        with tempfile.TemporaryDirectory() as folder:
            listing = write_listing(folder, LINES + ["game_util\tengine;game_world\t"])
            with contextlib.redirect_stderr(io.StringIO()) as err:
                self.assertEqual(draw_folder_graph.main(["--libraries", str(listing), "--out", folder]), 2)
            self.assertIn("cycle (core -> util -> world -> core)", err.getvalue())

    def test_the_check_catches_a_stale_dot_and_an_svg_of_another_dot(self):
        with tempfile.TemporaryDirectory() as folder:
            out = Path(folder)
            dot = draw_folder_graph.draw(draw_folder_graph.read_uses(write_listing(folder, LINES)))
            (out / "folders.dot").write_text(dot)
            (out / "folders.svg").write_text(draw_folder_graph.stamp('<?xml version="1.0"?>\n<svg/>\n', dot))
            self.assertEqual(draw_folder_graph.check(dot, out, "REFRESH"), [])

            stale = dot.replace('  "world" -> "core";\n', "")
            (out / "folders.dot").write_text(stale)
            self.assertEqual(draw_folder_graph.check(dot, out, "REFRESH"), [
                f"{out / 'folders.dot'} is not what the build's libraries draw; refresh it: REFRESH",
                f"{out / 'folders.svg'} was not rendered from {out / 'folders.dot'}; refresh it (needs Graphviz's "
                "dot, scripts/setup-deps installs it): REFRESH"])

            (out / "folders.dot").write_text(dot)
            (out / "folders.svg").write_text(draw_folder_graph.stamp("<svg/>\n", stale))
            self.assertEqual(len(draw_folder_graph.check(dot, out, "REFRESH")), 1)
            (out / "folders.svg").unlink()
            self.assertEqual(len(draw_folder_graph.check(dot, out, "REFRESH")), 1)

    @unittest.skipUnless(shutil.which("dot"), "Graphviz's dot is not installed (scripts/setup-deps installs it)")
    def test_what_the_script_writes_passes_its_check(self):
        with tempfile.TemporaryDirectory() as folder:
            arguments = ["--libraries", str(write_listing(folder, LINES)), "--out", str(Path(folder) / "docs")]
            self.assertEqual(draw_folder_graph.main(arguments), 0)
            self.assertIn("<svg", (Path(folder) / "docs" / "folders.svg").read_text())
            with contextlib.redirect_stdout(io.StringIO()):
                self.assertEqual(draw_folder_graph.main(arguments + ["--check"]), 0)


if __name__ == "__main__":
    unittest.main()
