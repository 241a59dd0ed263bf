#!/usr/bin/env bash
# What a test leaves running is found: "postgres_server.sh stop" stops a server whose state
# folder is gone, and left_running.sh names and stops a server whose test ended (killed, its
# folder gone) and a program nobody waits for, and leaves alone a server whose test goes on.
set -uo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
server="$here/postgres_server.sh"
work="$(mktemp -d)"
owner=""
finish() {
  [ -z "$owner" ] || kill "$owner" 2>/dev/null
  for state in "$work"/*/pg; do "$server" stop "$state"; done
  "$server" stop "$work/gone/pg"
  "$server" stop "$work/killed/pg"
  rm -rf "$work"
}
trap finish EXIT
failed=0
fail() { echo "FAILED: $*" >&2; failed=1; }
postmaster() { head -1 "$(cat "$1/dir")/data/postmaster.pid"; }
running() {  # and not a zombie nobody has reaped yet
  local line
  { read -r line <"/proc/$1/stat"; } 2>/dev/null || return 1
  [[ "${line##*) }" != Z* ]]
}
stopped() { ! running "$1"; }
program_running() { pgrep -f "$work/bin/left-behind" >/dev/null; }
program_stopped() { ! program_running; }
soon() { for _ in $(seq 600); do "$@" && return 0; sleep 0.1; done; return 1; }

# Its folder removed before its stop: the stop still finds it.
"$server" start "$work/gone/pg" || exit 1
pid="$(postmaster "$work/gone/pg")"
rm -rf "$work/gone"
"$server" stop "$work/gone/pg"
soon stopped "$pid" || fail "stop left server $pid running once its folder was gone"

# A server whose test was killed (the subshell stands for it), its folder gone, beside one
# whose test goes on, and a program whose parent ended.
( "$server" start "$work/killed/pg" && exec sleep 600 ) &
owner=$!
"$server" start "$work/living/pg" || exit 1
soon test -f "$work/killed/pg/url" || { fail "the killed test's server did not start"; exit 1; }
killed="$(postmaster "$work/killed/pg")" killed_dir="$(cat "$work/killed/pg/dir")"
living="$(postmaster "$work/living/pg")"
kill "$owner"; wait "$owner" 2>/dev/null; owner=""
rm -rf "$work/killed"
mkdir "$work/bin" && cp "$(command -v sleep)" "$work/bin/left-behind"
( "$work/bin/left-behind" 600 & )
soon program_running || fail "the program left behind did not start"

"$here/left_running.sh" "$work/bin" 2>"$work/said" && fail "the check passed with a server and a program left running"
cat "$work/said" >&2
grep -q "postgres pid $killed, data $killed_dir/data" "$work/said" || fail "the check did not name server $killed"
grep -q "$work/bin/left-behind 600" "$work/said" || fail "the check did not name the program left behind"
soon stopped "$killed" || fail "the check left server $killed running"
soon program_stopped || fail "the check left the program running"
running "$living" || fail "the check stopped server $living, whose test goes on"
exit "$failed"
