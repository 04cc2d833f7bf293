#!/usr/bin/env bash
# Rebuilds the committed English word lists from Debian's scowl lists: size class
# 10 (the most common words) and class 20. Keeps lower-case a-z words of 3-8
# letters, drops abbreviations and the blocklist.
set -euo pipefail
root="$(cd "$(dirname "$0")/../.." && pwd)"
scowl=/usr/share/dict/scowl
out="$root/content/wordlists"
abbrev="$(mktemp)"
trap 'rm -f "$abbrev"' EXIT
cat "$scowl"/english-abbreviations.* | LC_ALL=C sort -u >"$abbrev"
for size in 10 20; do
  LC_ALL=C grep -hE '^[a-z]{3,8}$' "$scowl/english-words.$size" | LC_ALL=C sort -u |
    LC_ALL=C comm -23 - "$abbrev" |
    LC_ALL=C grep -vxF -f <(grep -v '^#' "$out/blocklist.txt") >"$out/en-$size.txt"
done
wc -l "$out"/en-*.txt
