#!/usr/bin/env bash
# Five rewarded videos watched to the end: the user-acquisition milestone for 5, once, to every
# destination but the social one.
set -euo pipefail
program="$1"; assets="$2"
data="$(mktemp -d)"
trap 'rm -rf "$data"' EXIT
out="$({
    printf 'pref tuf 1\nrelaunch\nadvance 2.1\ntap _playButton\nadvance 1.5\n'
    for _ in 1 2 3 4 5; do
        printf 'pref hs 0\nadvance 1\ntap _hintsView/_content\nframes 2\nadvance 5.2\ntap _adCloseButton\nadvance 0.5\n'
    done
    printf 'events\nquit\n'
} | "$program" --headless --data-dir "$data" --assets-dir "$assets" --script - 2> /dev/null)"
n=$({ grep -o '"backend":"[a-z]*","name":"ad_impression_rewarded_5"' <<< "$out" || true; } | sort | tr '\n' ' ')
wanted='"backend":"appsflyer","name":"ad_impression_rewarded_5" "backend":"bytebrew","name":"ad_impression_rewarded_5" "backend":"firebase","name":"ad_impression_rewarded_5" "backend":"inhouse","name":"ad_impression_rewarded_5" '
[[ "$n" == "$wanted" ]] || { echo "got: $n" >&2; exit 1; }
