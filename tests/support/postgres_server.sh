#!/usr/bin/env bash
# A PostgreSQL 15 server of the tests' own: initdb in a temporary folder (as an unprivileged
# user when run as root), a free port on 127.0.0.1, trust for local connections. The URL
# goes to STATE/url; "stop" stops it and removes the folder, whatever the tests did; "pause"
# stops the server and "resume" starts it again on its port (a server gone for a while);
# "hang" stops its processes (SIGSTOP: a server behind a dropped network, which takes
# connections and never answers) and "wake" lets them go on.
# The server's own folder (/tmp/dravo-pg.*) is its entry in a registry: it names the STATE it
# was started for, the process it belongs to (the test that asked, not the shell between) and
# this script. So "stop" finds a server whose STATE is gone, and "sweep" stops every server
# of this script whose process has ended (a test killed at a time-out or by an abort), says
# each on standard error and fails when it found one running.
#   postgres_server.sh start|stop|pause|resume|hang|wake STATE
#   postgres_server.sh sweep
set -euo pipefail
action="$1"
bin=/usr/lib/postgresql/15/bin
self="$(realpath "$0")"
as_owner() { if [ "$(id -u)" -eq 0 ]; then runuser -u nobody -- "$@"; else "$@"; fi; }

stat_field() {  # PID N: field N of /proc/PID/stat (N > 2), after the name, which may hold blanks
  local line rest fields
  { read -r line <"/proc/$1/stat"; } 2>/dev/null || return 1
  rest="${line##*) }"
  read -r -a fields <<<"$rest"
  echo "${fields[$(($2 - 3))]}"
}
identity() { echo "$1 $(stat_field "$1" 22)"; }  # a pid and its start time: a pid used again differs
alive() { [ -n "$1" ] && [ "$(identity "${1%% *}" 2>/dev/null)" = "$1" ]; }
is_command_shell() {  # std::system's "sh -c": not the process a server belongs to
  case "$(cat "/proc/$1/comm" 2>/dev/null)" in
    sh | bash | dash) tr '\0' '\n' <"/proc/$1/cmdline" 2>/dev/null | grep -qx -- -c ;;
    *) return 1 ;;
  esac
}
caller() {  # the process the server belongs to, then its command line
  local pid=$PPID
  while [ "${pid:-1}" -gt 1 ] && is_command_shell "$pid"; do pid="$(stat_field "$pid" 4)"; done
  identity "$pid"
  tr '\0' ' ' <"/proc/$pid/cmdline" 2>/dev/null || true
  echo
}

server_dirs() {  # the server folders STATE names, by its own record or by the registry's
  local dir
  if [ -f "$1/dir" ]; then cat "$1/dir"; fi
  for dir in /tmp/dravo-pg.*; do
    [ "$(cat "$dir/for" 2>/dev/null)" = "$1" ] && [ "$(cat "$1/dir" 2>/dev/null)" != "$dir" ] && echo "$dir"
  done
  return 0
}
server_pids() {  # DIR: its postmaster, if it still runs, and every process it started
  local main line rest
  main="$(head -1 "$1/data/postmaster.pid" 2>/dev/null)" || return 0
  tr '\0' ' ' <"/proc/$main/cmdline" 2>/dev/null | grep -qF -- "$1/data" || return 0
  echo "$main"
  for stat in /proc/[0-9]*/stat; do
    { read -r line <"$stat"; } 2>/dev/null || continue
    rest="${line##*) }"
    read -r _ ppid _ <<<"$rest"
    if [ "$ppid" = "$main" ]; then echo "${line%% *}"; fi
  done
}
signal_server() { for pid in $(server_pids "$1"); do kill -"$2" "$pid" 2>/dev/null || true; done; }
stop_dir() {  # DIR STATE
  signal_server "$1" CONT  # a hung server takes no signal to stop
  as_owner "$bin/pg_ctl" -D "$1/data" -m immediate stop >/dev/null 2>&1 || true
  rm -rf "$1" "$2"
}

sweep() {
  local found=0 dir owner pid state
  for dir in /tmp/dravo-pg.*; do
    [ "$(cat "$dir/script" 2>/dev/null)" = "$self" ] || continue
    owner="$(head -1 "$dir/owner" 2>/dev/null)" || continue
    alive "$owner" && continue
    # A start its test left behind may still be bringing the server up.
    for _ in $(seq 600); do alive "$(cat "$dir/starter" 2>/dev/null)" || break; sleep 0.2; done
    pid="$(server_pids "$dir")" pid="${pid%%$'\n'*}"
    if [ -n "$pid" ]; then
      echo "left running: postgres pid $pid, data $dir/data, for $(cat "$dir/for" 2>/dev/null)," \
        "started by $(sed -n 2p "$dir/owner" 2>/dev/null)(ended); stopped" >&2
      found=1
    fi
    state="$(cat "$dir/for" 2>/dev/null)"
    [ "$(cat "$state/dir" 2>/dev/null)" = "$dir" ] || state=""  # a state started again is not this one's
    stop_dir "$dir" "$state"
  done
  return "$found"
}
if [ "$action" = sweep ]; then sweep; exit; fi

[ -n "${2:-}" ] || { echo "usage: postgres_server.sh $action STATE" >&2; exit 2; }
state="$(realpath -m "$2")"
dir="$(server_dirs "$state")" dir="${dir%%$'\n'*}"
if [ "$action" = hang ] || [ "$action" = wake ]; then
  [ -z "$dir" ] || signal_server "$dir" "$([ "$action" = hang ] && echo STOP || echo CONT)"
  exit 0
fi

if [ "$action" = stop ]; then
  for dir in $(server_dirs "$state"); do stop_dir "$dir" "$state"; done
  rm -rf "$state"
  exit 0
fi

try_serve() {  # DIR PORT: false when the server did not come up
  as_owner "$bin/pg_ctl" -D "$1/data" -l "$1/server.log" -w -t 60 \
    -o "-h 127.0.0.1 -p $2 -k $1 -F -c max_connections=200" start >/dev/null 2>&1
}
serve() { try_serve "$1" "$2" || { cat "$1/server.log" >&2; exit 1; }; }
if [ "$action" = pause ]; then
  as_owner "$bin/pg_ctl" -D "$dir/data" -m fast -w stop >/dev/null
  exit 0
fi
if [ "$action" = resume ]; then
  serve "$dir" "$(cat "$state/port")"
  exit 0
fi

# A server this state still names (a start repeated without its stop) is stopped first.
"$0" stop "$state"
mkdir -p "$state"
dir="$(mktemp -d /tmp/dravo-pg.XXXXXX)"
echo "$dir" >"$state/dir"
echo "$state" >"$dir/for"
caller >"$dir/owner"
identity $$ >"$dir/starter"
echo "$self" >"$dir/script"  # last: the entry is whole
[ "$(id -u)" -eq 0 ] && chown nobody "$dir"
as_owner "$bin/initdb" -D "$dir/data" -U dravo --auth=trust -E UTF8 --no-sync >"$dir/initdb.log" 2>&1 ||
  { cat "$dir/initdb.log" >&2; exit 1; }
free_port() {  # one nobody listens on now
  local port
  for _ in $(seq 50); do
    port=$(( 20000 + RANDOM % 20000 ))
    (exec 3<>"/dev/tcp/127.0.0.1/$port") 2>/dev/null || break
  done
  echo "$port"
}
# Another server may take the port between the look and the bind: another port, a few times.
for attempt in 1 2 3 4 5; do
  port=$(free_port)
  try_serve "$dir" "$port" && break
  grep -q "could not bind\|already in use" "$dir/server.log" 2>/dev/null && [ "$attempt" -lt 5 ] ||
    { cat "$dir/server.log" >&2; exit 1; }
  : >"$dir/server.log"
done
echo "$port" >"$state/port"
echo "postgresql://dravo@127.0.0.1:$port/postgres" >"$state/url"
