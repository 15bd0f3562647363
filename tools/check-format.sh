#!/bin/sh
# Fails when a tracked source file is not as the committed formatter configurations write it.
# `tools/check-format.sh --fix` rewrites them instead.
set -eu
cd "$(dirname "$0")/.."
if [ "${1:-}" = "--fix" ]; then
  npx prettier --log-level warn --write .
  git ls-files '*.cpp' '*.hpp' | xargs clang-format -i
  exit 0
fi
npx prettier --log-level warn --check .
git ls-files '*.cpp' '*.hpp' | xargs clang-format --dry-run -Werror
