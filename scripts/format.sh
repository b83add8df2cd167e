#!/usr/bin/env bash
# Rewrites the tracked C++ files in the committed layout (.clang-format).
# With --check it rewrites nothing: it lists the files whose layout differs
# and fails when there is one.
set -euo pipefail
cd "$(dirname "$0")/.."

CLANG_FORMAT=${CLANG_FORMAT:-clang-format}
if ! command -v "$CLANG_FORMAT" >/dev/null; then
    echo "format: $CLANG_FORMAT not found (Debian package clang-format)" >&2
    exit 2
fi

files() {
    git ls-files -z -- '*.cpp' '*.h' '*.c'
}

if [ "${1:-}" != "--check" ]; then
    files | xargs -0 -r "$CLANG_FORMAT" -i --style=file
    exit 0
fi

# Each file is compared with its formatted text, two at a time.
bad=$(files | xargs -0 -r -n 16 -P 2 sh -c '
    for f; do "$0" --style=file "$f" | cmp -s - "$f" || echo "$f"; done' "$CLANG_FORMAT" | sort)
if [ -n "$bad" ]; then
    echo "format-check: these files differ from the committed layout (make format rewrites them):" >&2
    echo "$bad" | sed 's/^/    /' >&2
    echo "format-check: checked with $("$CLANG_FORMAT" --version)" >&2
    exit 1
fi
