#!/usr/bin/env bash
# Consent and analytics: while the consent form waits for an answer nothing is sent anywhere; a
# decline turns collection off (the debug panel's test_event is not even recorded); an accept lets
# events go, and the panel's test_event reaches every back-end of the type All.
set -euo pipefail
program="$1"; assets="$2"
run() {
    local data; data="$(mktemp -d)"
    "$program" --headless --data-dir "$data" --assets-dir "$assets" --script - 2> /dev/null
    rm -rf "$data"
}
prelude='setting development true
consent required
pref tuf 1
relaunch
advance 2.2
expect /consent "awaiting"
upload
advance 1
events'
panel='advance 1
tap _settingsButton
advance 0.6
tap _debugPanelButton
advance 0.8
tap TestEvent
advance 0.2
upload
advance 1
events'
declined="$(run <<< "$prelude
tap _declineButton
expect /consent \"disabled\"
$panel")"
accepted="$(run <<< "$prelude
tap _acceptButton
expect /consent \"enabled\"
$panel")"
fail() { echo "$1" >&2; exit 1; }
awaiting="$(head -n 1 <<< "$declined")"
grep -q '"state":"pending"' <<< "$awaiting" || fail "nothing was recorded while awaiting: $awaiting"
! grep -q '"state":"sent"' <<< "$awaiting" || fail "sent before an answer: $awaiting"
after_decline="$(tail -n 1 <<< "$declined")"
! grep -q 'test_event' <<< "$after_decline" || fail "collected after a decline: $after_decline"
after_accept="$(tail -n 1 <<< "$accepted")"
for backend in firebase appsflyer inhouse bytebrew; do
    grep -q "\"backend\":\"$backend\",\"name\":\"test_event\"" <<< "$after_accept" ||
        fail "no test_event for $backend: $after_accept"
done
! grep -q '"backend":"facebook","name":"test_event"' <<< "$after_accept" || fail "test_event reached facebook"
grep -q '"backend":"bytebrew","name":"bi_install","params":{[^}]*},"utc":"[^"]*","state":"sent"' <<< "$after_accept" ||
    fail "held events did not go after the accept: $after_accept"
