#!/usr/bin/env python3
"""Holds the game's folders to one order: each may use only the folders below it.

CMake writes what each library links and compiles to game_libraries.txt in the build folder, one
line per library: "library<TAB>linked libraries<TAB>sources", lists separated by ";". The library
`engine` is built from src/engine/, `game` (the wiring) from src/game/, `game_X` from src/X/.

- The libraries of the folders link in no cycle.
- A library reaches what it links, and what those link, down to the engine. A file of src/X/
  includes only headers of X and of the folders X's library reaches; the engine only the engine.
- Every folder under src/ has its library, and a library compiles only sources of its own folder.

With --tests and --programs (test_programs.txt, the same three columns for each program built
under tests/), the tests follow the same order: the sources of tests/X/ (tests/e2e/ counts as the
game's) are compiled only into programs that link X's library and what it reaches, and include
only headers of the folders X reaches, the engine and tests/support/ (whose own includes count as
the including test's).

Exits 0 when all holds, 1 listing each fault, 2 when the input is unusable.
"""

import argparse
import os
import re
import sys
from pathlib import Path

INCLUDE = re.compile(r'^[ \t]*#[ \t]*include[ \t]*([<"])([^>"\n]+)[>"]', re.MULTILINE)
CODE_SUFFIXES = {".h", ".hpp", ".inl", ".cpp", ".cc"}
ENGINE = "engine"
GAME = "game"
GAME_PREFIX = "game_"
SUPPORT = "support"
# Test folders that hold the tests of a folder of another name.
TESTS_OF_FOLDER = {"e2e": GAME}


def folder_of_library(library):
    """The src/ folder a library is built from; None for a library of no folder (packages)."""
    if library in (ENGINE, GAME):
        return library
    if library.startswith(GAME_PREFIX) and len(library) > len(GAME_PREFIX):
        return library[len(GAME_PREFIX):]
    return None


def read_listing(path):
    """name -> (linked libraries, source paths), as CMake wrote them."""
    listing = {}
    for number, line in enumerate(path.read_text(encoding="utf-8").splitlines(), 1):
        if not line.strip():
            continue
        parts = line.split("\t")
        if len(parts) != 3:
            raise ValueError(f'{path}:{number}: expected "name<TAB>links<TAB>sources", got {line!r}')
        name, links, sources = parts
        listing[name] = ([link for link in links.split(";") if link],
                         [Path(source) for source in sources.split(";") if source])
    return listing


def library_graph(libraries):
    """Each folder library -> the folder libraries it links directly, sorted."""
    folder_libraries = {name for name in libraries if folder_of_library(name) is not None}
    return {name: sorted({link for link in libraries[name][0] if link in folder_libraries})
            for name in sorted(folder_libraries)}


def find_cycles(graph):
    """Each group of libraries that reach each other, as (its shortest cycle from its first library
    by name, [a, b, ..., a]; the group's libraries, sorted)."""
    index, low, stack, on_stack, groups = {}, {}, [], set(), []

    def visit(node):  # Tarjan's strongly connected components
        index[node] = low[node] = len(index)
        stack.append(node)
        on_stack.add(node)
        for link in graph[node]:
            if link not in index:
                visit(link)
                low[node] = min(low[node], low[link])
            elif link in on_stack:
                low[node] = min(low[node], index[link])
        if low[node] == index[node]:
            group = set()
            while True:
                member = stack.pop()
                on_stack.discard(member)
                group.add(member)
                if member == node:
                    break
            groups.append(group)

    for node in graph:
        if node not in index:
            visit(node)

    cycles = []
    for group in groups:
        start = min(group)
        if len(group) == 1 and start not in graph[start]:
            continue
        # Breadth first inside the group, back to the start.
        previous, frontier, end = {}, [start], None
        while frontier and end is None:
            following = []
            for node in frontier:
                for link in graph[node]:
                    if link == start:
                        end = node
                        break
                    if link in group and link not in previous:
                        previous[link] = node
                        following.append(link)
                if end is not None:
                    break
            frontier = following
        path = [start]
        node = end
        while node != start:
            path.insert(1, node)
            node = previous[node]
        cycles.append((path + [start], sorted(group)))
    return sorted(cycles)


def reach(graph):
    """Each library -> every library it reaches through its links."""
    reached = {}
    for library in graph:
        seen, pending = set(), list(graph[library])
        while pending:
            link = pending.pop()
            if link not in seen:
                seen.add(link)
                pending.extend(graph[link])
        reached[library] = seen
    return reached


def allowed_folders(library, reached):
    """The folders a file of library's folder may include."""
    if library == ENGINE:
        return {ENGINE}
    return {ENGINE, folder_of_library(library)} | {folder_of_library(link) for link in reached[library]}


def resolve(including_file, kind, target, roots):
    """The file an include names: beside the including file for "", then under each root."""
    candidates = [including_file.parent / target] if kind == '"' else []
    candidates += [root / target for root in roots]
    for candidate in candidates:
        resolved = Path(os.path.normpath(candidate))
        if resolved.is_file():
            return resolved
    return None


def under(path, root):
    try:
        return path.relative_to(root).parts
    except ValueError:
        return None


def includes(path):
    """(kind, target, line) for each include of a file."""
    text = path.read_text(encoding="utf-8", errors="replace")
    for match in INCLUDE.finditer(text):
        yield match.group(1), match.group(2).strip(), text.count("\n", 0, match.start()) + 1


def src_folder_named(src, path, kind, target, known_folders):
    """The src/ folder an include reaches, or None when it leaves src/ (system and package headers)."""
    resolved = resolve(path, kind, target, [src])
    if resolved is not None:
        parts = under(resolved, src)
        return parts[0] if parts and len(parts) > 1 else None
    # A header that does not exist (yet) still names the folder it reaches for.
    first = Path(os.path.normpath(target)).parts[0] if target else ""
    return first if first in known_folders else None


def tests_folder_library(folder):
    """The library whose tests a tests/ folder holds; for a folder outside the order (support, visual)
    a name no library has."""
    name = TESTS_OF_FOLDER.get(folder, folder)
    if name in (ENGINE, GAME):
        return name
    return GAME_PREFIX + name


def normal(path):
    return Path(os.path.normpath(path.resolve()))


def check_libraries(src, libraries):
    """The faults of the libraries and of the includes under src/, each as one line."""
    problems = []
    graph = library_graph(libraries)
    for cycle, group in find_cycles(graph):
        others = [library for library in group if library not in cycle]
        also = f" (and {', '.join(others)} are in the same cycle)" if others else ""
        problems.append(f"libraries link in a cycle: {' -> '.join(cycle)}{also}")
    reached = reach(graph)

    library_of_folder = {folder_of_library(library): library for library in graph}
    folders = sorted(entry.name for entry in src.iterdir() if entry.is_dir())
    for folder in folders:
        if folder not in library_of_folder:
            problems.append(f"src/{folder}: no library is built from this folder "
                            f"(add {GAME_PREFIX}{folder} to src/CMakeLists.txt)")
    for library in graph:
        folder = folder_of_library(library)
        if folder not in folders:
            problems.append(f"{library}: is built from src/{folder}/, which does not exist")
        for source in libraries[library][1]:
            parts = under(normal(source), src)
            if parts and len(parts) > 1 and parts[0] != folder:
                problems.append(f"src/{Path(*parts)}: compiled into {library}, "
                                f"which is built from src/{folder}/ only")
    known_folders = set(folders)

    for path in sorted(src.rglob("*")):
        if path.suffix not in CODE_SUFFIXES or not path.is_file():
            continue
        relative = path.relative_to(src)
        if len(relative.parts) < 2:
            continue  # the program itself (main.cpp) may use every library
        library = library_of_folder.get(relative.parts[0])
        if library is None:
            continue  # already reported as a folder without a library
        allowed = allowed_folders(library, reached)
        for kind, target, line in includes(path):
            folder = src_folder_named(src, path, kind, target, known_folders)
            if folder is not None and folder not in allowed:
                problems.append(f"src/{relative}:{line}: {library} includes {target} from {folder}/, "
                                f"but may include only {', '.join(sorted(allowed))}")
    return problems, graph, reached, known_folders


def check_programs(tests, graph, reached, programs):
    """Each test program that compiles the tests of a folder but links what that folder does not reach."""
    problems = []
    for program in sorted(programs):
        links, sources = programs[program]
        folders = set()
        for source in sources:
            parts = under(normal(source), tests)
            if parts and len(parts) > 1 and tests_folder_library(parts[0]) in graph:
                folders.add(parts[0])
        for folder in sorted(folders):
            library = tests_folder_library(folder)
            below = {library} | reached[library]
            for link in sorted(set(links)):
                if link in graph and link not in below:
                    problems.append(f"{program}: compiles tests/{folder}/ but links {link}, which "
                                    f"{library} does not reach: the tests of {folder} may link only "
                                    f"{', '.join(sorted(below))}")
    return problems


def test_includes(tests, src, path, known_folders, chain, seen):
    """(folder named, target, where) for each include of a test file; None as the folder for a
    header outside src/ and tests/. A tests/support/ header's includes count as the includer's."""
    for kind, target, line in includes(path):
        where = chain + [f"tests/{path.relative_to(tests)}:{line}"]
        resolved = resolve(path, kind, target, [tests, src])
        if resolved is None:
            first = Path(os.path.normpath(target)).parts[0] if target else ""
            yield (first if first in known_folders else None), target, where
            continue
        in_src = under(resolved, src)
        if in_src is not None:
            yield (in_src[0] if len(in_src) > 1 else None), target, where
            continue
        in_tests = under(resolved, tests)
        if in_tests is None or len(in_tests) < 2:
            yield None, target, where
        elif in_tests[0] == SUPPORT:
            if resolved not in seen:
                seen.add(resolved)
                yield from test_includes(tests, src, resolved, known_folders, where, seen)
        else:
            yield f"tests/{in_tests[0]}", target, where


def check_test_includes(tests, src, graph, reached, known_folders):
    """Each include of a folder's tests that names a folder the folder does not reach."""
    problems = []
    for path in sorted(tests.rglob("*")):
        if path.suffix not in CODE_SUFFIXES or not path.is_file():
            continue
        relative = path.relative_to(tests)
        if len(relative.parts) < 2:
            continue
        library = tests_folder_library(relative.parts[0])
        if library not in graph:
            continue  # support, and tests outside the order (visual, web, tools)
        below = {library, ENGINE} | reached[library]
        allowed = allowed_folders(library, reached)
        reported = set()
        for named, target, where in test_includes(tests, src, path, known_folders, [], set()):
            if named is None or named in allowed or (where[0], named) in reported:
                continue
            if named.startswith("tests/") and tests_folder_library(named[len("tests/"):]) in below:
                continue  # the tests (and fixtures) of a folder below
            reported.add((where[0], named))  # a support header's further includes of that folder add nothing
            through = f" (through {', '.join(where[1:])})" if len(where) > 1 else ""
            problems.append(f"{where[0]}: the tests of {folder_of_library(library)} include {target} "
                            f"from {named}/{through}, but may include only {', '.join(sorted(allowed))}, "
                            f"the tests of those and tests/{SUPPORT}/")
    return problems


def check(src, libraries, tests=None, programs=None):
    """Every fault, each as one line: the libraries and src/, then (given tests/) the tests."""
    src = normal(src)
    problems, graph, reached, known_folders = check_libraries(src, libraries)
    if tests is not None:
        tests = normal(tests)
        problems += check_programs(tests, graph, reached, programs or {})
        problems += check_test_includes(tests, src, graph, reached, known_folders)
    return problems


def main(argv):
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--src", type=Path, required=True, help="the src/ folder")
    parser.add_argument("--libraries", type=Path, required=True, help="game_libraries.txt from the build folder")
    parser.add_argument("--tests", type=Path, help="the tests/ folder")
    parser.add_argument("--programs", type=Path, help="test_programs.txt from the build folder")
    args = parser.parse_args(argv)
    if (args.tests is None) != (args.programs is None):
        parser.error("--tests and --programs go together")
    try:
        for folder in (args.src, args.tests):
            if folder is not None and not folder.is_dir():
                raise ValueError(f"{folder}: not a folder")
        programs = read_listing(args.programs) if args.programs is not None else None
        problems = check(args.src, read_listing(args.libraries), args.tests, programs)
    except (OSError, ValueError) as error:
        print(f"include_direction: {error}", file=sys.stderr)
        return 2
    for problem in problems:
        print(problem)
    if problems:
        print(f"include_direction: {len(problems)} fault(s) against the order of the folders")
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
