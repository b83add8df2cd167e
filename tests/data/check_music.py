#!/usr/bin/env python3
"""Checks the music of the world map: every level of a branch plays the
branch's tune, no two branches share one, the ending scene has a tune of its
own, and every tune exists.

A branch starts at the first level and at every child of a level with more
than one child; a single child continues its parent's branch.

    check_music.py SOURCE_DIR
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from check_languages import calls  # noqa: E402


def branches(worldmap):
    """codename -> (branch name, datafile) for every node of the map."""
    nodes = [a for a in calls(worldmap, 'branch_addNode') if len(a) >= 3 and a[1] and a[2]]
    children = {}
    for parent, code, *_ in nodes:
        children.setdefault(parent or '', []).append(code)
    result = {}
    for parent, code, datafile, *_ in nodes:
        if not parent or len(children.get(parent, [])) > 1:
            branch = code
        else:
            branch = result[parent][0] if parent in result else code
        result[code] = (branch, datafile)
    return result


def tunes(source):
    return [a[0] for a in calls(source, 'sound_playMusic') if a and a[0]]


def check(src):
    data = os.path.join(src, 'data')

    def read(rel):
        with open(os.path.join(data, rel), encoding='utf-8') as f:
            return f.read()

    problems = []
    worldmap = read('script/worldmap.lua')
    tune_of = {}
    for code, (branch, datafile) in sorted(branches(worldmap).items()):
        played = tunes(read(datafile))
        if len(played) != 1:
            problems.append('%s: plays %d tunes, expected one' % (code, len(played)))
            continue
        tune_of.setdefault(branch, {}).setdefault(played[0], []).append(code)
    owner = {}
    for branch, found in sorted(tune_of.items()):
        if len(found) > 1:
            problems.append('branch of %s plays several tunes: %r' % (branch, found))
        for tune in found:
            if tune in owner and owner[tune] != branch:
                problems.append('%s is the tune of the branches of %s and %s' % (tune, owner[tune], branch))
            owner[tune] = branch
    for ending in calls(worldmap, 'branch_setEnding'):
        if len(ending) < 3 or not ending[2]:
            problems.append('the ending %s has no ending scene' % (ending[0] if ending else '?'))
            continue
        played = tunes(read(ending[2]))
        if not played:
            problems.append('%s: the ending scene plays no music' % ending[2])
        for tune in played:
            if tune in owner:
                problems.append('%s: the ending scene plays %s, the tune of a branch' % (ending[2], tune))
            owner[tune] = 'ending'
    for tune in sorted(owner):
        if not os.path.isfile(os.path.join(data, tune)):
            problems.append('%s: missing' % tune)
    if len(tune_of) < 4:
        problems.append('only %d branches' % len(tune_of))
    return problems


def main(argv):
    problems = check(os.path.abspath(argv[0] if argv else '.'))
    for p in problems:
        print('FAIL ' + p)
    print('%d problems' % len(problems))
    return 1 if problems else 0


if __name__ == '__main__':
    sys.exit(main(sys.argv[1:]))
