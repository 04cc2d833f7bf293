#!/usr/bin/env bash
# Losing every heart offline, coming back to the saved attempt and leaving it: the fail, continue and
# exit events with their parameters, and "is_online_session" false while offline.
set -euo pipefail
program="$1"; assets="$2"
data="$(mktemp -d)"
trap 'rm -rf "$data"' EXIT
line="$("$program" --headless --data-dir "$data" --assets-dir "$assets" --script - 2> /dev/null <<'SCRIPT'
pref tuf 1
relaunch
advance 2.1
online off
tap _playButton
advance 1
tap-cell 8
advance 0.2
tap-cell 8
advance 0.5
tap-cell 8
advance 0.7
back
advance 1
tap _playButton
advance 1
back
advance 1
events bytebrew
quit
SCRIPT
)"
expect_once() {
    local n; n=$({ grep -o "$1" <<< "$line" || true; } | wc -l)
    [[ "$n" == 1 ]] || { echo "wanted one $1, got $n in: $line" >&2; exit 1; }
}
params='"params":{"level_number":"1","level_id":"en_0000","is_online_session":"False","attempts_count"'
expect_once "\"name\":\"game_start_level\",$params:\"1\"}"
expect_once "\"name\":\"game_fail_level\",$params:\"1\"}"
expect_once "\"name\":\"game_continue_level\",$params:\"2\"}"
expect_once "\"name\":\"game_exit_level\",$params:\"2\"}"
