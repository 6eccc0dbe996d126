#!/usr/bin/env python3
"""Checks every include under src/ against the folder libraries CMake declares.

The engine includes only the engine. A game folder's files include their own folder, the engine and
the folders its library links (src/CMakeLists.txt); a source compiled into another library (the
registration in the game library) follows that library's links instead. CMake writes what each
library links and compiles to game_libraries.txt in the build folder, one line per library:
"library<TAB>linked libraries<TAB>sources", lists separated by ";".

Exits 0 when every include is allowed, 1 listing each one that is not, 2 when the input is unusable.
"""

import argparse
import os
import re
import sys
from pathlib import Path

INCLUDE = re.compile(r'^[ \t]*#[ \t]*include[ \t]*([<"])([^>"\n]+)[>"]', re.MULTILINE)
CODE_SUFFIXES = {".h", ".hpp", ".inl", ".cpp", ".cc"}
ENGINE = "engine"
GAME_PREFIX = "game_"


def folder_of_library(library):
    """The src/ folder a library is built from; None for a library that spans folders."""
    if library == ENGINE:
        return ENGINE
    if library.startswith(GAME_PREFIX):
        return library[len(GAME_PREFIX):]
    return None


def read_libraries(path):
    """library -> (linked libraries, source paths), as CMake wrote them."""
    libraries = {}
    for number, line in enumerate(path.read_text(encoding="utf-8").splitlines(), 1):
        if not line.strip():
            continue
        parts = line.split("\t")
        if len(parts) != 3:
            raise ValueError(f'{path}:{number}: expected "library<TAB>links<TAB>sources", got {line!r}')
        name, links, sources = parts
        libraries[name] = ([link for link in links.split(";") if link],
                           [Path(source) for source in sources.split(";") if source])
    return libraries


def allowed_folders(library, links):
    allowed = {ENGINE}
    if library == ENGINE:
        return allowed
    own = folder_of_library(library)
    if own is not None:
        allowed.add(own)
    for link in links:
        folder = folder_of_library(link)
        if folder is not None:
            allowed.add(folder)
    return allowed


def included_folder(src, including_file, kind, target, known_folders):
    """The src/ folder an include reaches, or None when it leaves src/ (system and package headers)."""
    candidates = []
    if kind == '"':
        candidates.append(including_file.parent / target)
    candidates.append(src / target)
    for candidate in candidates:
        resolved = Path(os.path.normpath(candidate))
        if resolved.is_file():
            try:
                parts = resolved.relative_to(src).parts
            except ValueError:
                return None
            return parts[0] if len(parts) > 1 else None
    # A header that does not exist (yet) still names the folder it reaches for.
    first = Path(os.path.normpath(target)).parts[0] if target else ""
    return first if first in known_folders else None


def check(src, libraries):
    """Every disallowed include under src/, each as "path:line: reason"."""
    src = Path(os.path.normpath(src.resolve()))
    owner_of_source = {}
    library_of_folder = {}
    for library, (_, sources) in libraries.items():
        folder = folder_of_library(library)
        if folder is not None:
            library_of_folder[folder] = library
        for source in sources:
            owner_of_source[Path(os.path.normpath(source.resolve()))] = library

    problems = []
    folders = sorted(entry.name for entry in src.iterdir() if entry.is_dir())
    for folder in folders:
        if folder not in library_of_folder:
            problems.append(f"src/{folder}: no library is built from this folder "
                            f"(add {GAME_PREFIX}{folder} to src/CMakeLists.txt)")
    known_folders = set(folders)

    for path in sorted(src.rglob("*")):
        if path.suffix not in CODE_SUFFIXES or not path.is_file():
            continue
        relative = path.relative_to(src)
        if len(relative.parts) < 2:
            continue  # the program itself (main.cpp) may use every library
        library = owner_of_source.get(Path(os.path.normpath(path.resolve())))
        if library is None:
            library = library_of_folder.get(relative.parts[0])
        if library is None:
            continue  # already reported as a folder without a library
        allowed = allowed_folders(library, libraries[library][0])
        text = path.read_text(encoding="utf-8", errors="replace")
        for match in INCLUDE.finditer(text):
            kind, target = match.group(1), match.group(2).strip()
            reached = included_folder(src, path, kind, target, known_folders)
            if reached is None or reached in allowed:
                continue
            line = text.count("\n", 0, match.start()) + 1
            problems.append(f"src/{relative}:{line}: {library} includes {target} from {reached}/, "
                            f"but may include only {', '.join(sorted(allowed))}")
    return problems


def main(argv):
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--src", type=Path, required=True, help="the src/ folder")
    parser.add_argument("--libraries", type=Path, required=True, help="game_libraries.txt from the build folder")
    args = parser.parse_args(argv)
    try:
        if not args.src.is_dir():
            raise ValueError(f"{args.src}: not a folder")
        problems = check(args.src, read_libraries(args.libraries))
    except (OSError, ValueError) as error:
        print(f"include_direction: {error}", file=sys.stderr)
        return 2
    for problem in problems:
        print(problem)
    if problems:
        print(f"include_direction: {len(problems)} include(s) against the declared folder libraries")
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
