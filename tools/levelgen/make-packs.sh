#!/usr/bin/env bash
# Regenerates the shipped packs 1-3 of every content language: the enciphered
# built-in copies in content/levels/ and the plain copies the content server
# serves from content/server/. tests/tools/levelgen checks the shipped files
# against a fresh run with these same arguments.
set -euo pipefail
root="$(cd "$(dirname "$0")/../.." && pwd)"
build="${1:-$root/build/release}"
cmake --build "$build" --target levelgen
out="$(mktemp -d)"
trap 'rm -rf "$out"' EXIT
for lang in en ru; do
  "$build/tools/levelgen/levelgen" --lang "$lang" --version 1.0 --packs 3 --seed 20261223 \
    --words "$root/content/wordlists/$lang-10.txt" --words "$root/content/wordlists/$lang-20.txt" \
    --blocklist "$root/content/wordlists/blocklist.txt" --settings "$root/content/settings.json" --out "$out"
  upper="$(echo "$lang" | tr a-z A-Z)"
  mkdir -p "$root/content/levels/$lang/1.0" "$root/content/server/QX/$upper/1.0"
  cp "$out"/levels/"$lang"/1.0/*.vxl "$root/content/levels/$lang/1.0/"
  cp "$out"/QX/"$upper"/1.0/*.json "$root/content/server/QX/$upper/1.0/"
done
