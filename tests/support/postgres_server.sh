#!/usr/bin/env bash
# A PostgreSQL 15 server of the tests' own: initdb in a temporary folder (as an unprivileged
# user when run as root), a free port on 127.0.0.1, trust for local connections. The URL
# goes to STATE/url; "stop" stops it and removes the folder, whatever the tests did; "pause"
# stops the server and "resume" starts it again on its port (a server gone for a while);
# "hang" stops its processes (SIGSTOP: a server behind a dropped network, which takes
# connections and never answers) and "wake" lets them go on.
#   postgres_server.sh start|stop|pause|resume|hang|wake STATE
set -euo pipefail
action="$1" state="$2"
bin=/usr/lib/postgresql/15/bin
as_owner() { if [ "$(id -u)" -eq 0 ]; then runuser -u nobody -- "$@"; else "$@"; fi; }

server_pids() {  # the postmaster and every process it started
  local main line rest
  main="$(head -1 "$(cat "$state/dir")/data/postmaster.pid" 2>/dev/null)" || return 0
  echo "$main"
  for stat in /proc/[0-9]*/stat; do
    line="$(cat "$stat" 2>/dev/null)" || continue
    rest="${line##*) }"  # after the command's name, which may hold blanks
    read -r _ ppid _ <<<"$rest"
    if [ "$ppid" = "$main" ]; then echo "${line%% *}"; fi
  done
}
signal_server() { for pid in $(server_pids); do kill -"$1" "$pid" 2>/dev/null || true; done; }
if [ "$action" = hang ] || [ "$action" = wake ]; then
  signal_server "$([ "$action" = hang ] && echo STOP || echo CONT)"
  exit 0
fi

if [ "$action" = stop ]; then
  [ -f "$state/dir" ] || exit 0
  dir="$(cat "$state/dir")"
  signal_server CONT  # a hung server takes no signal to stop
  as_owner "$bin/pg_ctl" -D "$dir/data" -m immediate stop >/dev/null 2>&1 || true
  rm -rf "$dir" "$state"
  exit 0
fi

serve() {  # DIR PORT
  as_owner "$bin/pg_ctl" -D "$1/data" -l "$1/server.log" -w -t 60 \
    -o "-h 127.0.0.1 -p $2 -k $1 -F -c max_connections=200" start >/dev/null ||
    { cat "$1/server.log" >&2; exit 1; }
}
if [ "$action" = pause ]; then
  as_owner "$bin/pg_ctl" -D "$(cat "$state/dir")/data" -m fast -w stop >/dev/null
  exit 0
fi
if [ "$action" = resume ]; then
  serve "$(cat "$state/dir")" "$(cat "$state/port")"
  exit 0
fi

# A server this state still names (a start repeated without its stop) is stopped first.
if [ -f "$state/dir" ]; then "$0" stop "$state"; fi
mkdir -p "$state"
dir="$(mktemp -d /tmp/dravo-pg.XXXXXX)"
echo "$dir" >"$state/dir"
[ "$(id -u)" -eq 0 ] && chown nobody "$dir"
as_owner "$bin/initdb" -D "$dir/data" -U dravo --auth=trust -E UTF8 --no-sync >"$dir/initdb.log" 2>&1 ||
  { cat "$dir/initdb.log" >&2; exit 1; }
for _ in $(seq 50); do  # a port nobody listens on
  port=$(( 20000 + RANDOM % 20000 ))
  (exec 3<>"/dev/tcp/127.0.0.1/$port") 2>/dev/null || break
done
serve "$dir" "$port"
echo "$port" >"$state/port"
echo "postgresql://dravo@127.0.0.1:$port/postgres" >"$state/url"
