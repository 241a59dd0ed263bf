#!/usr/bin/env bash
# After the tests: nothing they started is still running. A PostgreSQL server of
# postgres_server.sh whose test has ended, or a program from one of the FOLDERs (the builds)
# that nobody waits for any more (its parent gone: a test killed at a time-out or by an
# abort), is named on standard error and stopped, and the check fails.
#   left_running.sh [FOLDER...]
set -uo pipefail
found=0
"$(dirname "$0")/postgres_server.sh" sweep || found=1
folders=()
for folder in "$@"; do folders+=("$(realpath "$folder")/"); done
from_folders() { for folder in "${folders[@]}"; do [[ "$1" == "$folder"* ]] && return 0; done; return 1; }
for exe in /proc/[0-9]*/exe; do
  pid="${exe#/proc/}" pid="${pid%/exe}"
  program="$(readlink "$exe" 2>/dev/null)" || continue
  from_folders "$program" || continue
  { read -r line <"/proc/$pid/stat"; } 2>/dev/null || continue
  read -r _ ppid _ <<<"${line##*) }"
  [ "$ppid" = 1 ] || continue
  echo "left running: pid $pid, $(tr '\0' ' ' <"/proc/$pid/cmdline")(its parent ended); stopped" >&2
  kill -KILL "$pid" 2>/dev/null
  found=1
done
exit "$found"
