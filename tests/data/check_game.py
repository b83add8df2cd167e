#!/usr/bin/env python3
"""Checks that the shipped data set is a whole game, in four parts:

- speech: every line of every level (the ending too) is written in each
  shipped language, English, Czech and German at least, and has its speech
  file, spoken from that very text;
- lines: every level has at least four spoken lines of its own; when both
  fish swim in the room both of them speak; every line a level defines is
  also said somewhere in it;
- visit: the opening talk plays once per visit: on entry, never again after
  an undo or a loaded game (`tidepool-level visit`);
- size: at least thirty levels on the world map plus the ending, at least
  four branches, at least ten reference solutions of 60 moves or more and
  four of 120 or more, and shortest solutions that rise along each branch.

A branch starts at the first level and at every child of a level with more
than one child; a single child continues its parent's branch.

    check_game.py speech|lines|size SOURCE_DIR
    check_game.py visit TIDEPOOL_LEVEL SOURCE_DIR
    check_game.py --self-test      the checks on small broken fixtures
    check_game.py --visit-self-test TIDEPOOL_LEVEL SOURCE_DIR
                                   the visit check on two tiny levels, one
                                   that talks at every start and one that
                                   talks once per visit
"""
import json
import os
import re
import subprocess
import sys
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
sys.path.insert(0, os.path.join(HERE, '..', '..', 'tools'))
import dialog_lines  # noqa: E402
from check_languages import calls, check_dialogs, read_spoken  # noqa: E402
from check_music import branches  # noqa: E402

# The languages every line is written and spoken in.
REQUIRED_LANGUAGES = ('en', 'cs', 'de')
MIN_LINES = 4
MIN_LEVELS = 30
MIN_BRANCHES = 4
# (length, how many reference solutions must reach it)
LONG_SOLUTIONS = ((60, 10), (120, 4))

FISH = {'fish_small': 'small', 'fish_big': 'big'}


def map_levels(worldmap):
    """The world map's nodes in order as (codename, datafile) and the
    ending as (codename, datafile) or None."""
    nodes = [(a[1], a[2]) for a in calls(worldmap, 'branch_addNode')
             if len(a) >= 3 and a[1] and a[2]]
    endings = [(a[0], a[1]) for a in calls(worldmap, 'branch_setEnding')
               if len(a) >= 2 and a[0] and a[1]]
    return nodes, endings


def branch_paths(worldmap):
    """branch name -> its codenames from the first to the last."""
    result = {}
    for code, (branch, _) in branches(worldmap).items():
        result.setdefault(branch, []).append(code)
    return result


def check_size(worldmap, lengths):
    """Problems of the game's size; lengths maps a codename to the length of
    its reference solution (None when it has none)."""
    problems = []
    nodes, endings = map_levels(worldmap)
    if len(nodes) < MIN_LEVELS:
        problems.append('the world map has %d levels, at least %d expected' % (len(nodes), MIN_LEVELS))
    if len(endings) != 1:
        problems.append('the world map has %d endings, one expected' % len(endings))
    paths = branch_paths(worldmap)
    forks = [name for name, path in paths.items() if path[0] != nodes[0][0]] if nodes else []
    if len(forks) < MIN_BRANCHES:
        problems.append('the world map has %d branches, at least %d expected' % (len(forks), MIN_BRANCHES))
    for code, _ in nodes + endings:
        if lengths.get(code) is None:
            problems.append('%s: no reference solution' % code)
    known = [lengths[code] for code, _ in nodes if lengths.get(code) is not None]
    for least, count in LONG_SOLUTIONS:
        have = sum(1 for n in known if n >= least)
        if have < count:
            problems.append('%d levels need %d moves or more, at least %d expected' % (have, least, count))
    for name, path in sorted(paths.items()):
        for before, after in zip(path, path[1:]):
            a, b = lengths.get(before), lengths.get(after)
            if a is not None and b is not None and b <= a:
                problems.append('branch %s: %s (%d moves) is not longer than %s before it (%d moves)'
                                % (name, after, b, before, a))
    return problems


def fish_of(source):
    """The fish ("small", "big") that a level's room holds."""
    return {FISH[k] for k in re.findall(r'\bkind\s*=\s*"(fish_small|fish_big)"', source)}


def said_names(source, defined):
    """The names of defined lines that the level's code names outside the
    dialog table (in planTalk, planDialog, react, ...)."""
    code = re.sub(r'lib\.addDialogs\s*\{.*?\n\}', '', source, flags=re.S)
    strings = set(dialog_lines._unquote(s) for s in re.findall(r'"(?:[^"\\\n]|\\.)*"', code))
    return {name for name in defined if name in strings}


def check_level_lines(code, source):
    """Problems of the number and use of one level's own lines."""
    lines = dialog_lines.lines_of(source, code)
    problems = []
    if len(lines) < MIN_LINES:
        problems.append('%s: %d lines of its own, at least %d expected' % (code, len(lines), MIN_LINES))
    speakers = {line['speaker'] for line in lines}
    fish = fish_of(source)
    for one in sorted(fish):
        if len(fish) > 1 and one not in speakers:
            problems.append('%s: the %s fish says nothing' % (code, one))
    names = [line['name'] for line in lines]
    for name in sorted(set(names) - said_names(source, names)):
        problems.append('%s: line %s is never said' % (code, name))
    return problems


def check_level_speech(code, source, spoken, exists):
    """Problems of the texts and speech of one level's lines."""
    lines = dialog_lines.lines_of(source, code)
    problems = check_dialogs(lines, spoken, exists)
    for lang in REQUIRED_LANGUAGES:
        if lines and not any(lang in line['texts'] for line in lines):
            problems.append('%s: no line in %s' % (code, lang))
    return problems


def check_visit(code, result):
    """Problems of the planned talk seen by `tidepool-level visit`."""
    if result.get('error'):
        return ['%s: visit failed: %s' % (code, result['error'])]
    events = {e.get('event'): e.get('plans') for e in result.get('events', [])}
    problems = []
    if not events.get('start'):
        problems.append('%s: no opening talk on entry' % code)
    for again in ('undo', 'load'):
        if again not in events:
            problems.append('%s: visit did not report the %s' % (code, again))
        elif events[again]:
            problems.append('%s: the opening talk plays again after %s' % (code, again))
    return problems


def visit(tool, data, code, path):
    run = subprocess.run([tool, 'visit', '--systemdir', data, '--codename', code, path, 'undo', 'load'],
                         stdout=subprocess.PIPE, stderr=subprocess.PIPE, universal_newlines=True,
                         timeout=120)
    try:
        return json.loads(run.stdout)
    except ValueError:
        return {'error': 'status %d, no result: %s' % (run.returncode, run.stderr.strip())}


def read(path):
    with open(path, encoding='utf-8') as f:
        return f.read()


def level_files(data):
    """(codename, path or None) of every level of the world map and the ending."""
    nodes, endings = map_levels(read(os.path.join(data, 'script', 'worldmap.lua')))
    for code, datafile in nodes + endings:
        path = os.path.join(data, datafile)
        yield code, path if os.path.isfile(path) else None


def check_levels_of(src, part, tool=None):
    data = os.path.join(src, 'data')
    problems = []
    if part == 'speech':
        missing = [lang for lang in REQUIRED_LANGUAGES if lang not in dialog_lines.LANGUAGES]
        if missing:
            problems.append('the shipped languages lack %s' % ', '.join(missing))
        spoken = read_spoken(os.path.join(src, 'tools', 'speech', 'spoken.tsv'))
        exists = lambda rel: os.path.isfile(os.path.join(data, rel))  # noqa: E731
    for code, path in level_files(data):
        if path is None:
            problems.append('%s: no data file' % code)
        elif part == 'speech':
            problems += check_level_speech(code, read(path), spoken, exists)
        elif part == 'lines':
            problems += check_level_lines(code, read(path))
        else:
            problems += check_visit(code, visit(tool, data, code, path))
    return problems


def check_size_of(src):
    data = os.path.join(src, 'data')
    worldmap = read(os.path.join(data, 'script', 'worldmap.lua'))
    nodes, endings = map_levels(worldmap)
    lengths = {}
    for code, _ in nodes + endings:
        path = os.path.join(data, 'solutions', code + '.txt')
        lengths[code] = len(read(path).strip()) if os.path.isfile(path) else None
    return check_size(worldmap, lengths)


# Small fixtures, each with the faults the checks must name.
FIXTURE_MAP = '''
branch_addNode("", "a", "levels/a.lua", 1, 1, false)
branch_addNode("a", "b", "levels/b.lua", 1, 1, false)   -- trunk a, b
branch_addNode("b", "c1", "levels/c1.lua", 1, 1, false)
branch_addNode("c1", "c2", "levels/c2.lua", 1, 1, false)
branch_addNode("b", "d1", "levels/d1.lua", 1, 1, false)
branch_addNode("d1", "d2", "levels/d2.lua", 1, 1, false)
branch_setEnding("end", "levels/end.lua")
'''

FIXTURE_LEVEL = '''
lib.createRoom{map = [[..]], legend = {s = {kind = "fish_small", name = "small"},
                                       B = {kind = "fish_big", name = "big"}}}
lib.addDialogs{
    {name = "small_a", font = "small", en = "A.", cs = "A cs.", de = "A de.", sound = "sound/speech/x/small_a"},
    {name = "small_b", font = "small", en = "B.", cs = "B cs.", de = "B de.", sound = "sound/speech/x/small_b"},
    {name = "small_c", font = "small", en = "C.", cs = "C cs.", sound = "sound/speech/x/small_c"},
}
lib.react{fall = {"small", "small_b"}}
lib.oncePerVisit("opening", function()
    lib.planDialog{ {lib.model("small"), "small_a"} }
end)
'''


def self_test():
    failures = []

    def expect(what, problems, needles):
        for needle in needles:
            if not any(needle in p for p in problems):
                failures.append('%s: expected a problem naming %r, got %r' % (what, needle, problems))
        if not needles and problems:
            failures.append('%s: expected no problem, got %r' % (what, problems))

    # Six levels: too few, two branches, short solutions, d2 shorter than d1.
    lengths = {'a': 5, 'b': 9, 'c1': 60, 'c2': 130, 'd1': 70, 'd2': 65, 'end': 3}
    expect('size', check_size(FIXTURE_MAP, lengths),
           ['6 levels, at least 30', '2 branches, at least 4', '4 levels need 60 moves or more',
            '1 levels need 120 moves or more', 'branch d1: d2 (65 moves) is not longer than d1 before it (70 moves)'])
    expect('trunk', check_size(FIXTURE_MAP, dict(lengths, b=5)), ['branch a: b (5 moves) is not longer than a'])
    expect('no solution', check_size(FIXTURE_MAP, dict(lengths, end=None)), ['end: no reference solution'])
    # A big map with every figure met passes.
    big = ['branch_addNode("", "t", "levels/t.lua", 1, 1, false)']
    big_lengths = {'t': 1, 'end': 1}
    for b in range(4):
        parent = 't'
        for i in range(8):
            code = 'l%d_%d' % (b, i)
            big.append('branch_addNode("%s", "%s", "levels/%s.lua", 1, 1, false)' % (parent, code, code))
            big_lengths[code] = 10 + 20 * i
            parent = code
    big.append('branch_setEnding("end", "levels/end.lua")')
    expect('big map', check_size('\n'.join(big), big_lengths), [])

    # The talk: three lines, one of them never said and without German, the
    # big fish silent; speech present only where named.
    lines = dialog_lines.lines_of(FIXTURE_LEVEL, 'x')
    spoken = {}
    for line in lines:
        for lang, text in line['texts'].items():
            spoken[line['files'][lang]] = (lang, dialog_lines.voice(line['speaker'], lang), text)
    everything = lambda rel: True  # noqa: E731
    expect('lines', check_level_lines('x', FIXTURE_LEVEL),
           ['x: 3 lines of its own', 'the big fish says nothing', 'line small_c is never said'])
    expect('speech', check_level_speech('x', FIXTURE_LEVEL, spoken, everything), ['small_c: no de text'])
    good = FIXTURE_LEVEL.replace(', sound = "sound/speech/x/small_c"}',
                                 ', de = "C de.", sound = "sound/speech/x/small_c"},\n'
                                 '    {name = "big_d", font = "big", en = "D.", cs = "D cs.", de = "D de.",'
                                 ' sound = "sound/speech/x/big_d"}') \
        .replace('"small_a"} }', '"small_a"}, {lib.model("big"), "big_d"}, {lib.model("small"), "small_c"} }')
    lines = dialog_lines.lines_of(good, 'x')
    for line in lines:
        for lang, text in line['texts'].items():
            spoken[line['files'][lang]] = (lang, dialog_lines.voice(line['speaker'], lang), text)
    expect('good lines', check_level_lines('x', good), [])
    expect('good speech', check_level_speech('x', good, spoken, everything), [])
    expect('missing speech', check_level_speech('x', good, spoken, lambda rel: rel != 'sound/speech/x/big_d__cs.ogg'),
           ['big_d: cs speech sound/speech/x/big_d__cs.ogg is missing'])

    def events(*plans):
        return {'error': None, 'events': [{'event': e, 'plans': p} for e, p in plans]}
    expect('visit again', check_visit('x', events(('start', True), ('undo', False), ('load', True))),
           ['x: the opening talk plays again after load'])
    expect('visit silent', check_visit('x', events(('start', False), ('undo', False), ('load', False))),
           ['x: no opening talk on entry'])
    expect('visit error', check_visit('x', {'error': 'cannot load'}), ['x: visit failed: cannot load'])
    expect('visit good', check_visit('x', events(('start', True), ('undo', False), ('load', False))), [])
    return failures


# A tiny level whose opening talk is planned at the top of the file, so that
# it plays at every start; ONCE puts it into lib.oncePerVisit.
FIXTURE_VISIT = '''file_include("script/level_lib.lua")
lib.createRoom{picture = "", map = {"######", "#sss..", "######"},
               legend = {["#"] = {kind = "item_fixed"}, s = {kind = "fish_small", name = "small"}}}
lib.addFonts()
lib.addDialogs{{name = "small_hi", font = "small", en = "Hi.", sound = "sound/speech/first_steps/small_where"}}
lib.react()
%s
'''
TALK = 'lib.planTalk(lib.model("small"), "small_hi")'
ONCE = 'lib.oncePerVisit("opening", function() %s end)' % TALK


def visit_self_test(tool, src):
    """The visit check on real starts of two tiny levels."""
    failures = []
    data = os.path.join(src, 'data')
    with tempfile.TemporaryDirectory() as folder:
        for opening, expected in ((TALK, ['plays again after undo', 'plays again after load']), (ONCE, [])):
            path = os.path.join(folder, 'fixture.lua')
            with open(path, 'w', encoding='utf-8') as f:
                f.write(FIXTURE_VISIT % opening)
            problems = check_visit('fixture', visit(tool, data, 'fixture', path))
            for needle in expected:
                if not any(needle in p for p in problems):
                    failures.append('%s: expected a problem naming %r, got %r' % (opening, needle, problems))
            if not expected and problems:
                failures.append('%s: expected no problem, got %r' % (opening, problems))
    return failures


def main(argv):
    if argv[:1] == ['--self-test']:
        problems = self_test()
    elif argv[:1] == ['--visit-self-test'] and len(argv) == 3:
        problems = visit_self_test(argv[1], os.path.abspath(argv[2]))
    elif argv[:1] in (['speech'], ['lines']) and len(argv) == 2:
        problems = check_levels_of(os.path.abspath(argv[1]), argv[0])
    elif argv[:1] == ['visit'] and len(argv) == 3:
        problems = check_levels_of(os.path.abspath(argv[2]), 'visit', argv[1])
    elif argv[:1] == ['size'] and len(argv) == 2:
        problems = check_size_of(os.path.abspath(argv[1]))
    else:
        sys.stderr.write(__doc__)
        return 2
    for p in problems:
        print('FAIL ' + p)
    print('%d problems' % len(problems))
    return 1 if problems else 0


if __name__ == '__main__':
    sys.exit(main(sys.argv[1:]))
