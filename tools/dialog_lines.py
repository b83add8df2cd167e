#!/usr/bin/env python3
"""Finds every spoken line of the game in its scripts, so that the speech
generator and the data test need no list kept by hand.

A spoken line is a Lua table constructor with a string field `name` and a
string field `en`, as written to lib.addDialogs in the levels and to
demo.line in the demo scripts:

    {name = "small_where", font = "small",
     en = "Where am I?", cs = "Kde to jsem?", de = "Wo bin ich?",
     sound = {en = "sound/speech/first_steps/small_where__en.ogg", ...}}

Its other two-letter fields are the texts in further languages. The speech
file of a language is the one its `sound` table names; when `sound` is a
string, or its table lacks the language, the file is derived the way the
scripts derive it: SOUND__LANG.ogg for a string, the English file with
__en.ogg replaced for a table. The speaker is the field `font` (or `who`):
"small" and "big" are the two fish, anything else speaks with a third voice.

    dialog_lines.py [SOURCE_DIR]   prints file, language, voice, text as TSV
"""
import os
import re
import sys

LANGUAGES = ('en', 'cs', 'de')

# espeak-ng voice and pitch per speaker; the small fish is lighter.
VOICES = {'small': ('f3', 72), 'big': ('m3', 35)}
OTHER_VOICE = ('m1', 55)
# the espeak-ng language of each shipped language code
ESPEAK = {'en': 'en', 'cs': 'cs', 'de': 'de'}

_TOKEN = re.compile(r'''
    (?P<space>\s+)
  | (?P<comment>--\[(?P<ceq>=*)\[.*?\](?P=ceq)\]|--[^\n]*)
  | (?P<long>\[(?P<leq>=*)\[.*?\](?P=leq)\])
  | (?P<str>"(?:[^"\\\n]|\\.)*"|'(?:[^'\\\n]|\\.)*')
  | (?P<name>[A-Za-z_][A-Za-z0-9_]*)
  | (?P<number>\d[\w.]*)
  | (?P<op>\.\.|==|~=|<=|>=|.)
''', re.VERBOSE | re.DOTALL)

_ESCAPES = {'n': '\n', 't': '\t', 'r': '\r', 'a': '\a', 'b': '\b', 'f': '\f',
            'v': '\v', '\\': '\\', '"': '"', "'": "'", '\n': '\n'}


def _unquote(quoted):
    """The text of a quoted Lua string (the scripts are UTF-8 already)."""
    body, out, i = quoted[1:-1], [], 0
    while i < len(body):
        c = body[i]
        if c != '\\' or i + 1 == len(body):
            out.append(c)
            i += 1
            continue
        nxt = body[i + 1]
        digits = re.match(r'\d{1,3}', body[i + 1:])
        if digits:
            out.append(chr(int(digits.group())))
            i += 1 + len(digits.group())
        else:
            out.append(_ESCAPES.get(nxt, nxt))
            i += 2
    return ''.join(out)


def tokens(source):
    """(kind, value) pairs of a Lua text, without spaces and comments."""
    for m in _TOKEN.finditer(source):
        kind = m.lastgroup
        if kind in ('space', 'comment', 'ceq', 'leq'):
            continue
        if kind == 'str':
            yield 'str', _unquote(m.group('str'))
        elif kind == 'long':
            yield 'str', re.sub(r'^\[=*\[\n?|\]=*\]$', '', m.group('long'))
        else:
            yield kind, m.group(kind)


def tables(source):
    """Every table constructor as a dict of its `key = value` fields whose
    value is a string, a string concatenation, or a table of such fields.
    Fields of other kinds (numbers, calls, variables) are left out."""
    toks = list(tokens(source))
    found = []

    def parse_table(i):
        # toks[i] is "{"; returns (fields, index after the closing "}")
        fields, depth = {}, 0
        i += 1
        while i < len(toks):
            kind, value = toks[i]
            if value == '}' and kind == 'op':
                found.append(fields)
                return fields, i + 1
            if kind == 'name' and i + 1 < len(toks) and toks[i + 1] == ('op', '='):
                key = value
                i += 2
                if i < len(toks) and toks[i] == ('op', '{'):
                    sub, i = parse_table(i)
                    fields[key] = sub
                    continue
                parts, ok = [], True
                while i < len(toks):
                    kind, value = toks[i]
                    if kind == 'str':
                        parts.append(value)
                    else:
                        ok = False
                        break
                    i += 1
                    if i < len(toks) and toks[i] == ('op', '..'):
                        i += 1
                        continue
                    break
                if ok and parts:
                    fields[key] = ''.join(parts)
                continue
            if value == '{' and kind == 'op':
                _, i = parse_table(i)
                continue
            i += 1
        found.append(fields)
        return fields, i

    i = 0
    while i < len(toks):
        if toks[i] == ('op', '{'):
            _, i = parse_table(i)
        else:
            i += 1
    return found


def sound_file(entry, lang):
    """The speech file of one language of a line, or None when the line
    names no speech at all."""
    sound = entry.get('sound')
    if isinstance(sound, str):
        return '%s__%s.ogg' % (sound, lang)
    if isinstance(sound, dict):
        if isinstance(sound.get(lang), str):
            return sound[lang]
        english = sound.get('en')
        if isinstance(english, str) and english.endswith('__en.ogg'):
            return english[:-len('__en.ogg')] + '__%s.ogg' % lang
    return None


def lines_of(source, origin):
    """The spoken lines of one script: dicts with origin, name, speaker,
    texts (language -> text) and files (language -> speech file or None)."""
    result = []
    for entry in tables(source):
        if not isinstance(entry.get('name'), str) or not isinstance(entry.get('en'), str):
            continue
        texts = {k: v for k, v in entry.items()
                 if len(k) == 2 and k.islower() and isinstance(v, str)}
        speaker = entry.get('font') or entry.get('who') or ''
        result.append({'origin': origin, 'name': entry['name'],
                       'speaker': speaker if isinstance(speaker, str) else '',
                       'texts': texts,
                       'files': {lang: sound_file(entry, lang) for lang in texts}})
    return result


def scripts(src):
    """The scripts that hold spoken lines: the levels, the level library
    and the demos."""
    data = os.path.join(src, 'data')
    for folder in ('levels', 'script', os.path.join('script', 'share')):
        base = os.path.join(data, folder)
        for name in sorted(os.listdir(base)) if os.path.isdir(base) else []:
            if name.endswith('.lua'):
                yield os.path.join(folder, name), os.path.join(base, name)


def all_lines(src):
    result = []
    for rel, path in scripts(src):
        with open(path, encoding='utf-8') as f:
            result.extend(lines_of(f.read(), rel))
    return result


def voice(speaker, lang):
    variant, pitch = VOICES.get(speaker, OTHER_VOICE)
    return '%s+%s:%d' % (ESPEAK.get(lang, lang), variant, pitch)


def main(argv):
    src = argv[0] if argv else os.path.join(os.path.dirname(os.path.abspath(__file__)), '..')
    seen = {}
    status = 0
    for line in all_lines(src):
        for lang, text in sorted(line['texts'].items()):
            rel = line['files'][lang]
            if rel is None:
                sys.stderr.write('%s: line %s names no speech file\n' % (line['origin'], line['name']))
                status = 1
                continue
            row = (rel, lang, voice(line['speaker'], lang), ' '.join(text.split()))
            if seen.get(rel, row) != row:
                sys.stderr.write('%s: %s is spoken twice with different texts\n' % (line['origin'], rel))
                status = 1
            seen[rel] = row
    for row in seen.values():
        print('\t'.join(row))
    return status


if __name__ == '__main__':
    sys.exit(main(sys.argv[1:]))
