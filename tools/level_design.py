#!/usr/bin/env python3
"""A level designer's helper around tidepool-level.

    level_design.py solve LEVEL [MAX_SECONDS]
        the shortest solution, its length, the states searched and the time;
    level_design.py traps LEVEL [MOVES] [DEPTH]
        the traps along a solution (the reference solution in
        data/solutions/, or MOVES): for each of its first DEPTH moves
        (default 12), every other single move that leaves all fish alive
        but the room unsolvable, and the moves that kill a fish.

A trap is proven by solving the room as it stands after the move: a probe
level includes the level and then sets every model where the replay left
it. The probe lives in a private copy of the data directory made of links,
so the shipped data is never touched. Outputs that already swallowed a
model keep their full capacity in the probe, so traps after such a move
are reported with a warning.

TOOL (default build/tools/level/tidepool-level) and DATA (default data/)
are read from the environment.
"""
import json
import os
import shutil
import subprocess
import sys
import tempfile

ROOT = os.path.abspath(os.path.join(os.path.dirname(__file__), '..'))
TOOL = os.environ.get('TOOL', os.path.join(ROOT, 'build', 'tools', 'level', 'tidepool-level'))
DATA = os.path.abspath(os.environ.get('DATA', os.path.join(ROOT, 'data')))
FISH_SYMBOLS = 'udlrUDLR'


def run(args):
    proc = subprocess.run([TOOL] + args, stdout=subprocess.PIPE, stderr=subprocess.PIPE,
                          universal_newlines=True)
    try:
        return proc.returncode, json.loads(proc.stdout)
    except ValueError:
        return proc.returncode, {'error': proc.stderr.strip() or proc.stdout.strip()}


def solve(systemdir, level, seconds):
    return run(['solve', '--systemdir', systemdir, '--max-states', '0',
                '--max-seconds', str(seconds), level])


def replay(level, moves):
    return run(['replay', '--systemdir', DATA, level, moves])


def extra_symbols(level):
    """The symbols of the extra fish a level names (fish_extra-nswe and the like)."""
    import re
    with open(level, encoding='utf-8') as f:
        text = f.read()
    return ''.join(re.findall(r'fish_(?:extra|EXTRA)-(\w{4})', text))


def probe_dir():
    """A data directory of links to the shipped one, with a levels/ of its own."""
    top = tempfile.mkdtemp(prefix='level_design.')
    for name in os.listdir(DATA):
        if name != 'levels':
            os.symlink(os.path.join(DATA, name), os.path.join(top, name))
    os.mkdir(os.path.join(top, 'levels'))
    for name in os.listdir(os.path.join(DATA, 'levels')):
        os.symlink(os.path.join(DATA, 'levels', name), os.path.join(top, 'levels', name))
    return top


def probe_level(top, level, models):
    rel = 'levels/' + os.path.basename(level)
    lines = ['file_include("%s")' % rel]
    for m in models:
        if m['out'] or m['lost']:
            lines.append('model_change_setLocation(%d, -1, -1)' % m['index'])
        elif m['weight'] < 3:
            lines.append('model_change_setLocation(%d, %d, %d)' % (m['index'], m['x'], m['y']))
    path = os.path.join(top, 'levels', '_probe.lua')
    with open(path, 'w') as f:
        f.write('\n'.join(lines) + '\n')
    return path


def cmd_solve(level, seconds=60):
    status, result = solve(DATA, level, seconds)
    if status == 2:
        print('error: %s' % result.get('error'))
        return 2
    print('%s: %s, %s moves, %s states, %.2f s%s' % (
        os.path.basename(level), 'solved' if result['solved'] else 'NOT solved',
        result.get('steps'), result.get('states'), result.get('seconds', 0),
        '' if result.get('exhausted', True) else ' (stopped by a limit)'))
    if result['solved']:
        print(result['moves'])
    return status


def cmd_traps(level, moves=None, depth=12, seconds=30):
    if moves is None:
        code = os.path.basename(level)[:-4]
        with open(os.path.join(DATA, 'solutions', code + '.txt')) as f:
            moves = f.read().strip()
    symbols = FISH_SYMBOLS + extra_symbols(level)
    top = probe_dir()
    found = 0
    try:
        for k in range(min(depth, len(moves))):
            prefix = moves[:k]
            for sym in symbols:
                if sym == moves[k]:
                    continue
                status, before = replay(level, prefix)
                status, after = replay(level, prefix + sym)
                if status == 3 or after.get('error') or 'models' not in after:
                    continue
                if [m for m in after['models']] == [m for m in before['models']]:
                    continue
                if any(b['alive'] and not a['alive']
                       for a, b in zip(after['models'], before['models'])):
                    print('move %2d: %s%s kills a fish' % (k + 1, prefix, sym))
                    continue
                if after['solved']:
                    continue
                probe = probe_level(top, level, after['models'])
                status, result = solve(top, probe, seconds)
                if status == 1:
                    found += 1
                    print('move %2d: %s%s  TRAP (no solution from there)' % (k + 1, prefix, sym))
                elif status == 4:
                    print('move %2d: %s%s  undecided within %d s' % (k + 1, prefix, sym, seconds))
    finally:
        shutil.rmtree(top)
    print('%d traps in the first %d moves' % (found, depth))
    return 0 if found else 1


def main(argv):
    if len(argv) < 3 or argv[1] not in ('solve', 'traps'):
        print(__doc__)
        return 2
    level = os.path.abspath(argv[2])
    if argv[1] == 'solve':
        return cmd_solve(level, float(argv[3]) if len(argv) > 3 else 60)
    return cmd_traps(level, argv[3] if len(argv) > 3 and argv[3] else None,
                     int(argv[4]) if len(argv) > 4 else 12)


if __name__ == '__main__':
    sys.exit(main(sys.argv))
