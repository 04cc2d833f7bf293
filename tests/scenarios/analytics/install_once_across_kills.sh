#!/usr/bin/env bash
# bi_install is recorded exactly once over three starts with a SIGKILL between them: killed before
# its first frame, killed after its first seconds, then a clean run.
set -euo pipefail
program="$1"; assets="$2"
data="$(mktemp -d)"
trap 'rm -rf "$data"' EXIT

# Starts the game reading commands from a pipe; the caller writes to fd 3 and reads $out.
start() {
    out="$data/out.$1"
    mkfifo "$data/in.$1"
    "$program" --headless --data-dir "$data/game" --assets-dir "$assets" --script - \
        < "$data/in.$1" > "$out" 2> /dev/null &
    pid=$!
    exec 3> "$data/in.$1"
}
wait_for() { # wait_for FILE TEXT
    for _ in $(seq 1 200); do grep -q "$2" "$1" 2> /dev/null && return 0; sleep 0.05; done
    echo "timed out waiting for $2" >&2; return 1
}
kill_hard() { kill -9 "$pid"; wait "$pid" 2> /dev/null || true; exec 3>&-; }

start 1
echo "frames 0" >&3; echo "events" >&3
wait_for "$out" '"events"'
kill_hard

start 2
echo "advance 3" >&3; echo "events inhouse" >&3
wait_for "$out" 'bi_install'
kill_hard

start 3
printf 'advance 3\nevents inhouse\nquit\n' >&3
exec 3>&-
wait "$pid" || true
count=$(grep -o '"name":"bi_install"' "$out" | wc -l)
if [[ "$count" != 1 ]]; then
    echo "bi_install recorded $count times: $(cat "$out")" >&2
    exit 1
fi
