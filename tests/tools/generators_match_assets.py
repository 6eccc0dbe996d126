#!/usr/bin/env python3
"""Runs every generator in tools/ into a fresh folder and compares what it writes with assets/ (and
make_icons.py's icons with web/icons/) byte for byte, so a generator and the files committed from it
cannot drift apart. Also fails when a generator writes nothing or two generators write the same file.

Usage: generators_match_assets.py REPOSITORY_ROOT
"""
import pathlib
import subprocess
import sys
import tempfile


def generators(tools):
    found = sorted(tools.glob("build_*.py")) + [tools / "make_sprites.py"]
    return [g for g in found if g.is_file()]


def main(argv):
    root = pathlib.Path(argv[1]).resolve()
    assets = root / "assets"
    problems = []
    written_by = {}
    with tempfile.TemporaryDirectory(prefix="creator-life-generators-") as scratch:
        for generator in generators(root / "tools"):
            out = pathlib.Path(scratch) / generator.stem
            run = subprocess.run([sys.executable, str(generator), "--out", str(out)], cwd=root,
                                 capture_output=True, text=True)
            if run.returncode != 0:
                problems.append(f"{generator.name} failed ({run.returncode}):\n{run.stderr}")
                continue
            files = sorted(p for p in out.rglob("*") if p.is_file())
            if not files:
                problems.append(f"{generator.name} wrote nothing under --out {out}")
            for made in files:
                relative = made.relative_to(out)
                if relative in written_by:
                    problems.append(f"assets/{relative} is written by both {written_by[relative]} and "
                                    f"{generator.name}")
                written_by[relative] = generator.name
                committed = assets / relative
                if not committed.is_file():
                    problems.append(f"{generator.name} writes assets/{relative}, which is not committed")
                elif committed.read_bytes() != made.read_bytes():
                    problems.append(f"assets/{relative} differs from what {generator.name} writes; "
                                    f"run tools/{generator.name} and commit the result")
        # The page's icons are committed under web/icons/ the same way.
        icons = pathlib.Path(scratch) / "icons"
        run = subprocess.run([sys.executable, str(root / "tools" / "make_icons.py"), "--out", str(icons)],
                             cwd=root, capture_output=True, text=True)
        if run.returncode != 0:
            problems.append(f"make_icons.py failed ({run.returncode}):\n{run.stderr}")
        made = {p.name: p.read_bytes() for p in icons.glob("*.png")}
        committed = {p.name: p.read_bytes() for p in (root / "web" / "icons").glob("*.png")}
        if not made or made != committed:
            problems.append("web/icons/ differs from what make_icons.py writes; run tools/make_icons.py "
                            "and commit the result")
        written_by.update((pathlib.Path("web/icons") / name, "make_icons.py") for name in made)
    for problem in problems:
        print(problem, file=sys.stderr)
    print(f"{len(written_by)} generated files checked, {len(problems)} problem(s)")
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
