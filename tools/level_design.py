#!/usr/bin/env python3
"""A level designer's helper around tidepool-level.

    level_design.py solve LEVEL [MAX_SECONDS]
        the shortest solution, its length, the states searched and the time;
    level_design.py traps LEVEL [MOVES] [DEPTH]
        the traps along a solution (the reference solution in
        data/solutions/, or MOVES): for each of its first DEPTH moves
        (default 12), every other single move that leaves all fish alive
        but the room unsolvable, and the moves that kill a fish.

A trap is proven by the hint search from the position the moves leave
(`tidepool-level hint`): it replays them in the level itself, so outlets
that already swallowed a fish and fish that left count as in the game, and
it answers "lost" only when every state reachable from there was searched.

TOOL (default build/tools/level/tidepool-level) and DATA (default data/)
are read from the environment.
"""
import json
import os
import subprocess
import sys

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


def hint(level, moves, seconds):
    """Exit status 1 when the position after MOVES is proven lost."""
    return run(['hint', '--systemdir', DATA, '--max-states', '0', '--max-seconds', str(seconds),
                level, moves])


def extra_symbols(level):
    """The symbols of the extra fish a level names (fish_extra-nswe and the like)."""
    import re
    with open(level, encoding='utf-8') as f:
        text = f.read()
    return ''.join(re.findall(r'fish_(?:extra|EXTRA)-(\w{4})', text))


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
    found = 0
    for k in range(min(depth, len(moves))):
        prefix = moves[:k]
        status, before = replay(level, prefix)
        for sym in symbols:
            if sym == moves[k]:
                continue
            status, after = replay(level, prefix + sym)
            if status == 3 or after.get('error') or 'models' not in after:
                continue
            if after['models'] == before['models']:
                continue
            if any(b['alive'] and not a['alive']
                   for a, b in zip(after['models'], before['models'])):
                print('move %2d: %s%s kills a fish' % (k + 1, prefix, sym))
                continue
            if after['solved']:
                continue
            status, result = hint(level, prefix + sym, seconds)
            if status == 1:
                found += 1
                print('move %2d: %s%s  TRAP (no solution from there)' % (k + 1, prefix, sym))
            elif status == 4:
                print('move %2d: %s%s  undecided within %d s' % (k + 1, prefix, sym, seconds))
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
