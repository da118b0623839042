#!/usr/bin/env bash
# Fails when a tracked C++ file differs from .clang-format, naming the files,
# so a review never has to argue about layout.
set -euo pipefail
cd "$(dirname "$0")/.."
LACQUER_EXTRA_PACKAGES="clang-format" tools/install-deps.sh
mapfile -t files < <(git ls-files '*.cpp' '*.h')
if ! clang-format --dry-run --Werror "${files[@]}"; then
  echo "format-check: run 'make format' and commit the result" >&2
  exit 1
fi
