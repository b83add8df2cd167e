#!/usr/bin/env python3
"""The folders of src/ are layers: each may include only the folders below it.

    gengine < effect < plan, widget < level < menu < game

plan and widget stand side by side and know nothing of each other. Every
`#include "..."` of every file under src/ is read; one that reaches a higher
folder or a sibling is reported with its file, line and the two folders, and
so is an include through a relative path ("../") or a folder missing from
the order below. DEVELOPERS.md describes the same order.

    check_layers.py SRC_DIR      check a source tree
    check_layers.py --self-test  try the check on small trees first
"""

import os
import re
import sys
import tempfile

# Each folder with the folders it may include besides itself.
ALLOWED = {
    "gengine": set(),
    "effect": {"gengine"},
    "plan": {"gengine", "effect"},
    "widget": {"gengine", "effect"},
    "level": {"gengine", "effect", "plan", "widget"},
    "menu": {"gengine", "effect", "plan", "widget", "level"},
    "game": {"gengine", "effect", "plan", "widget", "level", "menu"},
}

INCLUDE = re.compile(r'^\s*#\s*include\s*"([^"]*)"')
SOURCE_SUFFIXES = (".h", ".hpp", ".cpp", ".cc", ".c")


def included_folder(src_dir, folder, name):
    """The folder an include names, or None for a header from outside src/."""
    if "/" not in name:
        # A bare name is a library's header ("SDL.h"), unless it lies beside
        # the file: then it is that folder's own.
        return folder if os.path.exists(os.path.join(src_dir, folder, name)) else None
    first = name.split("/", 1)[0]
    return first if os.path.isdir(os.path.join(src_dir, first)) else None


def file_problems(src_dir, folder, relative, lines):
    problems = []
    for number, line in enumerate(lines, 1):
        match = INCLUDE.match(line)
        if not match:
            continue
        name = match.group(1)
        where = "src/%s:%d" % (relative, number)
        if name.startswith("../") or "/../" in name or name.startswith("./"):
            problems.append('%s: %s includes "%s" through a relative path; write it from src/'
                            % (where, folder, name))
            continue
        target = included_folder(src_dir, folder, name)
        if target is None or target == folder:
            continue
        if target not in ALLOWED:
            problems.append('%s: %s includes %s ("%s"), a folder missing from the layer order'
                            % (where, folder, target, name))
        elif target not in ALLOWED[folder]:
            if ALLOWED[folder]:
                rule = "%s may include only %s" % (folder, ", ".join(sorted(ALLOWED[folder])))
            else:
                rule = "%s may include no other folder" % folder
            problems.append('%s: %s includes %s ("%s"); %s' % (where, folder, target, name, rule))
    return problems


def check_tree(src_dir):
    """Every problem of the tree, in file and line order."""
    problems = []
    for folder in sorted(os.listdir(src_dir)):
        path = os.path.join(src_dir, folder)
        if not os.path.isdir(path):
            continue
        if folder not in ALLOWED:
            problems.append("src/%s: a folder missing from the layer order" % folder)
            continue
        for root, _dirs, files in sorted(os.walk(path)):
            for name in sorted(files):
                if not name.endswith(SOURCE_SUFFIXES):
                    continue
                full = os.path.join(root, name)
                relative = os.path.relpath(full, src_dir)
                with open(full, encoding="utf-8", errors="replace") as source:
                    problems += file_problems(src_dir, folder, relative, source.read().splitlines())
    return problems


def write_tree(root, files):
    for relative, text in files.items():
        full = os.path.join(root, relative)
        os.makedirs(os.path.dirname(full), exist_ok=True)
        with open(full, "w", encoding="utf-8") as out:
            out.write(text)


def self_test():
    """The check passes a sound tree and names each kind of violation."""
    sound = {
        "gengine/Log.h": '#include <string>\n#include "lua.h"\n',
        "gengine/Log.cpp": '#include "gengine/Log.h"\n#include "Log.h"\n',
        "effect/Font.h": '#include "gengine/Log.h"\n',
        "plan/Planner.h": '#include "effect/Font.h"\n',
        "widget/WiBox.h": '#include "effect/Font.h"\n',
        "level/Level.cpp": '#include "plan/Planner.h"\n#include "widget/WiBox.h"\n',
        "menu/WorldMap.cpp": '#include "level/Level.h"\n',
        "game/main.cpp": '#include "menu/WorldMap.h"\n// #include "game/x.h" in a comment\n',
    }
    broken = {
        "gengine/Path.cpp": '#include "gengine/Log.h"\n\n#include "gengine/OptionAgent.h"\n'
                            '  #  include "menu/WorldMap.h"\n',
        "plan/Planner.cpp": '#include "widget/WiBox.h"\n',
        "level/Level.h": '#include "../menu/WorldMap.h"\n',
        "tools/Thing.cpp": '#include "gengine/Log.h"\n',
    }
    expected = [
        'src/gengine/Path.cpp:4: gengine includes menu ("menu/WorldMap.h"); '
        'gengine may include no other folder',
        'src/level/Level.h:1: level includes "../menu/WorldMap.h" through a relative path; '
        'write it from src/',
        'src/plan/Planner.cpp:1: plan includes widget ("widget/WiBox.h"); '
        'plan may include only effect, gengine',
        "src/tools: a folder missing from the layer order",
    ]
    failures = []
    with tempfile.TemporaryDirectory() as root:
        write_tree(root, sound)
        problems = check_tree(root)
        if problems:
            failures.append("a sound tree was refused: %s" % problems)
        write_tree(root, broken)
        problems = check_tree(root)
        if problems != expected:
            failures.append("a broken tree gave\n  %s\ninstead of\n  %s"
                            % ("\n  ".join(problems), "\n  ".join(expected)))
    for failure in failures:
        print("self-test: " + failure)
    return 1 if failures else 0


def main(argv):
    if len(argv) == 2 and argv[1] == "--self-test":
        return self_test()
    if len(argv) != 2 or not os.path.isdir(argv[1]):
        print(__doc__)
        return 2
    problems = check_tree(argv[1])
    for problem in problems:
        print(problem)
    if problems:
        print("%d include(s) break the layer order" % len(problems))
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
