#!/bin/bash
# Speaks every dialog line of the game with espeak-ng.
#
#   bash tools/gen_speech.sh [SOURCE_DIR]
#
# tools/dialog_lines.py finds the lines in the levels and the demo scripts
# (file, language, voice[:pitch], text). A file is spoken when it is missing
# or when tools/speech/spoken.tsv, the record of what each file on disk
# says, differs from the line (or always with FORCE=1); so a new level or a
# changed line needs nothing but this run, and an unchanged one costs nothing.
set -euo pipefail

here=$(cd "$(dirname "$0")" && pwd)
src=${1:-$here/..}
data=$src/data
record=$src/tools/speech/spoken.tsv
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

python3 "$here/dialog_lines.py" "$src" >"$work/lines.tsv"
touch "$record"
status=0
: >"$work/record.tsv"

while IFS= read -r row; do
    IFS=$'\t' read -r file lang voice text <<<"$row"
    case "$file" in
        /*|*..*|*[!A-Za-z0-9_./-]*) echo "bad speech file name '$file'" >&2; status=1; continue ;;
        *.ogg) ;;
        *) echo "speech file must end in .ogg: '$file'" >&2; status=1; continue ;;
    esac
    out="$data/$file"
    if [ "${FORCE:-0}" != 1 ] && [ -f "$out" ] && grep -qxF -- "$row" "$record"; then
        printf '%s\n' "$row" >>"$work/record.tsv"
        continue
    fi
    pitch=50
    if [[ "$voice" == *:* ]]; then pitch=${voice#*:}; voice=${voice%%:*}; fi
    mkdir -p "$(dirname "$out")"
    espeak-ng -v "$voice" -p "$pitch" -s 150 -w "$work/line.wav" -- "$text"
    # a touch of room and a lower rate keep the files small
    sox -q "$work/line.wav" -r 22050 -c 1 "$work/line2.wav" pad 0.05 0.2 reverb 15 norm -2
    sox -q "$work/line2.wav" -C 2 "$out.tmp.ogg"
    mv "$out.tmp.ogg" "$out"
    printf '%s\n' "$row" >>"$work/record.tsv"
    echo "spoken: $file ($lang)"
done <"$work/lines.tsv"

{
    echo "# Written by tools/gen_speech.sh: what each speech file under data/ says"
    echo "# (file, language, voice, text). Do not edit; change the scripts."
    sort "$work/record.tsv"
} >"$record.tmp"
mv "$record.tmp" "$record"
exit $status
