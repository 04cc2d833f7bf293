#!/usr/bin/env bash
# Regenerates the shipped English packs 1-3: the enciphered built-in copies in
# content/levels/ and the plain copies the content server serves from
# content/server/. tests/tools/levelgen checks the shipped files against a fresh
# run with these same arguments.
set -euo pipefail
root="$(cd "$(dirname "$0")/../.." && pwd)"
build="${1:-$root/build/release}"
cmake --build "$build" --target levelgen
out="$(mktemp -d)"
trap 'rm -rf "$out"' EXIT
"$build/tools/levelgen/levelgen" --lang en --version 1.0 --packs 3 --seed 20261223 \
  --words "$root/content/wordlists/en-10.txt" --words "$root/content/wordlists/en-20.txt" \
  --blocklist "$root/content/wordlists/blocklist.txt" --settings "$root/content/settings.json" --out "$out"
mkdir -p "$root/content/levels/en/1.0" "$root/content/server/QX/EN/1.0"
cp "$out"/levels/en/1.0/*.vxl "$root/content/levels/en/1.0/"
cp "$out"/QX/EN/1.0/*.json "$root/content/server/QX/EN/1.0/"
