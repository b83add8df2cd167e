#!/usr/bin/env python3
"""Checks that the game speaks every shipped language in full: each dialog
line of the levels and demos has its text and a speech file that says it
(tools/speech/spoken.tsv records what each file says), each label, level
name and description is translated, and the language and speech choosers
offer every language.

    check_languages.py SOURCE_DIR       the shipped data
    check_languages.py --self-test      the checks on small broken fixtures
"""
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, '..', '..', 'tools'))
import dialog_lines  # noqa: E402

LANGUAGES = dialog_lines.LANGUAGES


def calls(source, function):
    """The argument lists of every call of `function` in a Lua text; an
    argument is its string (concatenations joined) or None when it is no
    plain string."""
    toks = list(dialog_lines.tokens(source))
    result = []
    for i, tok in enumerate(toks):
        if tok != ('name', function) or i + 1 >= len(toks) or toks[i + 1] != ('op', '('):
            continue
        if i > 0 and toks[i - 1] in (('name', 'function'), ('op', '.'), ('op', ':')):
            continue
        args, parts, plain, depth, j = [], [], True, 0, i + 2
        while j < len(toks):
            kind, value = toks[j]
            if kind == 'op' and value in ('(', '{'):
                depth += 1
                plain = False
            elif kind == 'op' and value in (')', '}') and depth:
                depth -= 1
            elif kind == 'op' and value in (',', ')') and depth == 0:
                args.append(''.join(parts) if plain and parts else None)
                parts, plain = [], True
                if value == ')':
                    break
            elif kind == 'str' and depth == 0:
                parts.append(value)
            elif not (kind == 'op' and value == '..'):
                plain = False
            j += 1
        result.append(args)
    return result


def check_dialogs(lines, spoken, exists):
    """Problems of the dialog lines: a missing text or speech file, or a
    file that says something else than its line."""
    problems = []
    for line in lines:
        where = '%s: %s' % (line['origin'], line['name'])
        for lang in LANGUAGES:
            text = line['texts'].get(lang)
            if not text or not text.strip():
                problems.append('%s: no %s text' % (where, lang))
                continue
            rel = line['files'].get(lang)
            if not rel:
                problems.append('%s: no %s speech file named' % (where, lang))
            elif not exists(rel):
                problems.append('%s: %s speech %s is missing' % (where, lang, rel))
            elif spoken.get(rel) != (lang, dialog_lines.voice(line['speaker'], lang), ' '.join(text.split())):
                problems.append('%s: %s speech %s does not say the line; run make -C tools speech'
                                % (where, lang, rel))
    return problems


def check_labels(source):
    problems = []
    found = calls(source, 'label')
    for args in found:
        if len(args) != 1 + len(LANGUAGES) or any(a is None or not a.strip() for a in args):
            problems.append('labels: label %s lacks a text in one of %s'
                            % (args[0] if args else '?', ', '.join(LANGUAGES)))
    if not found:
        problems.append('labels: no label found')
    return problems


def check_descriptions(source):
    problems = []
    texts = {}
    for args in calls(source, 'worldmap_addDesc'):
        if len(args) != 4 or any(a is None for a in args):
            problems.append('worldmap: a description is not four plain strings: %r' % (args,))
            continue
        if not args[2].strip() or not args[3].strip():
            problems.append('worldmap: %s has an empty %s name or description' % (args[0], args[1]))
        texts.setdefault(args[0], set()).add(args[1])
    nodes = [a[1] for a in calls(source, 'branch_addNode') if len(a) > 1 and a[1]]
    nodes += [a[0] for a in calls(source, 'branch_setEnding') if a and a[0]]
    for code in ['menu'] + nodes:
        for lang in LANGUAGES:
            if lang not in texts.get(code, ()):
                problems.append('worldmap: %s has no %s name and description' % (code, lang))
    return problems


def check_chooser(name, source):
    offered = [a[0] for a in calls(source, 'select_addFlag') if a]
    return ['%s: does not offer %s' % (name, lang) for lang in LANGUAGES if lang not in offered]


def read_spoken(path):
    spoken = {}
    with open(path, encoding='utf-8') as f:
        for row in f:
            if row.startswith('#') or not row.strip():
                continue
            fields = row.rstrip('\n').split('\t')
            if len(fields) == 4:
                spoken[fields[0]] = tuple(fields[1:])
    return spoken


def check_source(src):
    data = os.path.join(src, 'data')

    def read(rel):
        with open(os.path.join(data, rel), encoding='utf-8') as f:
            return f.read()

    lines = dialog_lines.all_lines(src)
    problems = [] if lines else ['no dialog lines found']
    spoken = read_spoken(os.path.join(src, 'tools', 'speech', 'spoken.tsv'))
    problems += check_dialogs(lines, spoken, lambda rel: os.path.isfile(os.path.join(data, rel)))
    problems += check_labels(read('script/labels.lua'))
    problems += check_descriptions(read('script/worldmap.lua'))
    for chooser in ('script/select_lang.lua', 'script/select_speech.lua'):
        problems += check_chooser(chooser, read(chooser))
    return problems


# Small fixtures, each with one fault the checks must name.
FIXTURE_LEVEL = '''
lib.addDialogs{
    {name = "small_hi", font = "small", en = "Hi.", cs = "Ahoj.", de = "Hallo.",
     sound = "sound/speech/x/small_hi"},
    {name = "big_no_de", font = "big", en = "No.", cs = "Ne.",
     sound = {en = "sound/speech/x/big_no_de__en.ogg", cs = "sound/speech/x/big_no_de__cs.ogg"}},
    {name = "big_silent", font = "big", en = "Hm.", cs = "Hm.", de = "Hm."},
}
'''


def self_test():
    failures = []

    def expect(what, problems, needles):
        for needle in needles:
            if not any(needle in p for p in problems):
                failures.append('%s: expected a problem naming %r, got %r' % (what, needle, problems))
        if not needles and problems:
            failures.append('%s: expected no problem, got %r' % (what, problems))

    lines = dialog_lines.lines_of(FIXTURE_LEVEL, 'levels/x.lua')
    everything = lambda rel: True  # noqa: E731
    good = {}
    for line in lines:
        for lang, text in line['texts'].items():
            good[line['files'][lang]] = (lang, dialog_lines.voice(line['speaker'], lang), text)
    expect('dialogs', check_dialogs(lines, good, everything),
           ['big_no_de: no de text', 'big_silent: no en speech file'])
    # the German file of small_hi is missing on disk
    expect('missing file', check_dialogs(lines[:1], good, lambda rel: not rel.endswith('__de.ogg')),
           ['small_hi: de speech sound/speech/x/small_hi__de.ogg is missing'])
    # the Czech file was spoken from an older text
    stale = dict(good)
    stale['sound/speech/x/small_hi__cs.ogg'] = ('cs', 'cs+f3:72', 'Nazdar.')
    expect('stale file', check_dialogs(lines[:1], stale, everything), ['small_hi: cs speech'])
    expect('good line', check_dialogs(lines[:1], good, everything), [])

    expect('labels', check_labels('local function label(name, en, cs, de)\nend\n'
                                  'label("a", "A", "A cs", "A de")\n'
                                  'label("b", "B" .. "\\n" .. "b", "B cs")\n'
                                  'label("c", "C", "C cs", "")\n'),
           ['label b lacks', 'label c lacks'])
    expect('labels ok', check_labels('label("a", "A" .. "\\n", "A cs", "A de")'), [])
    expect('descriptions', check_descriptions(
        'branch_addNode("", "one", "levels/one.lua", 1, 2, false)\n'
        'branch_setEnding("end", "levels/end.lua")\n'
        + ''.join('worldmap_addDesc("%s", "%s", "N", "D")\n' % (c, l)
                  for c in ('menu', 'one', 'end') for l in LANGUAGES if (c, l) != ('end', 'de'))),
        ['end has no de'])
    expect('chooser', check_chooser('select_lang.lua', 'select_addFlag("en", "e.png")\n'
                                    'select_addFlag("cs", "c.png")\n'), ['does not offer de'])
    return failures


def main(argv):
    if argv[:1] == ['--self-test']:
        problems = self_test()
    else:
        problems = check_source(os.path.abspath(argv[0] if argv else '.'))
    for p in problems:
        print('FAIL ' + p)
    print('%d problems' % len(problems))
    return 1 if problems else 0


if __name__ == '__main__':
    sys.exit(main(sys.argv[1:]))
