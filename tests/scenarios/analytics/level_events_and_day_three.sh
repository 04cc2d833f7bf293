#!/usr/bin/env bash
# Real play produces the level events with their parameters, and a level completed 50 hours after
# install reports the day-3 milestone once; pause and resume add the visit's time and repeat nothing.
set -euo pipefail
program="$1"; assets="$2"
data="$(mktemp -d)"
trap 'rm -rf "$data"' EXIT
out="$data/out"
"$program" --headless --data-dir "$data" --assets-dir "$assets" --clock 2026-03-01T10:00:00Z --script - \
    > "$out" 2> /dev/null <<'SCRIPT'
pref tuf 1
relaunch
clock +180000
advance 2.1
tap _playButton
advance 1
tap-cell 2
advance 0.5
tap-cell 5
advance 0.9
tap-cell 4
advance 0.9
tap-cell 6
advance 3
pause
resume
pause
events inhouse
events bytebrew
events appsflyer
quit
SCRIPT
inhouse="$(sed -n 1p "$out")"; bytebrew="$(sed -n 2p "$out")"; appsflyer="$(sed -n 3p "$out")"
expect_count() { # expect_count LINE PATTERN N
    local n; n=$({ grep -o "$2" <<< "$1" || true; } | wc -l)
    [[ "$n" == "$3" ]] || { echo "wanted $3 of $2, got $n in: $1" >&2; exit 1; }
}
expect_count "$inhouse" '"name":"game_start_level","params":{"level_number":1,"level_id":"en_0000","is_online_session":[a-z]*,"attempts_count":1}' 1
expect_count "$inhouse" '"name":"game_complete_level","params":{"level_number":1,"level_id":"en_0000"' 1
expect_count "$inhouse" '"name":"level_completed_1_d3"' 1
expect_count "$inhouse" '"name":"level_completed_[0-9]*_d1"' 0
expect_count "$appsflyer" '"name":"level_completed_1_d3","params":{"level_number":"1"' 1
expect_count "$bytebrew" '"name":"game_complete_level","params":{"level_number":"1","level_id":"en_0000","is_online_session":"[A-Za-z]*","attempts_count":"1"}' 1
# Two pauses around one resume: two visits, not three (the first run ended before the
# user-acquisition events started).
expect_count "$inhouse" '"name":"game_time_spent"' 2
expect_count "$inhouse" '"name":"bi_install"' 1
