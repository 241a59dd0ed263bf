#!/usr/bin/env bash
# Start-up time to the first shown window and peak memory of dravo, beside CuteCom (a Qt
# serial terminal), under xvfb-run: several runs each, medians and ratios.
#   bench/startup_bench.sh [RUNS]      (default 7; builds first)
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
runs="${1:-7}"
"$root/scripts/install-deps"
need=()
for p in cutecom xdotool time xvfb; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || need+=("$p")
done
if [ ${#need[@]} -gt 0 ]; then
  sudo=""; [ "$(id -u)" -ne 0 ] && sudo=sudo
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${need[@]}"
fi
"$root/scripts/build" >/dev/null

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
cp "$root/examples/MORVIN.INI" "$work/"

# One run: milliseconds from launch to a visible window, then the peak resident set in kB.
measure() {
  xvfb-run -a -s "-screen 0 1024x768x24" bash -c '
    cd "$1"; shift
    start=$(date +%s%N)
    /usr/bin/time -f "%M" -o "$PWD/rss" "$@" >/dev/null 2>&1 & 
    tpid=$!
    pid=""
    while [ -z "$pid" ]; do pid=$(pgrep -P $tpid | head -1); done
    until xdotool search --onlyvisible --pid "$pid" >/dev/null 2>&1; do :; done
    shown=$(date +%s%N)
    sleep 1
    kill "$pid"; wait $tpid 2>/dev/null || true
    echo "$(( (shown - start) / 1000000 )) $(cat rss)"
  ' _ "$work" "$@"
}

median() { sort -n | awk '{a[NR]=$1} END {print (NR%2 ? a[(NR+1)/2] : (a[NR/2]+a[NR/2+1])/2)}'; }

declare -A ms kb
for name in dravo cutecom; do
  : >"$work/$name.ms"; : >"$work/$name.kb"
  for _ in $(seq "$runs"); do
    if [ $name = dravo ]; then r=$(measure "$root/build/dravo" --simulate); else r=$(measure cutecom); fi
    echo "${r% *}" >>"$work/$name.ms"
    echo "${r#* }" >>"$work/$name.kb"
  done
  ms[$name]=$(median <"$work/$name.ms")
  kb[$name]=$(median <"$work/$name.kb")
done

printf '%-8s %12s %14s   (medians of %d runs)\n' "" "to window" "peak memory" "$runs"
for name in dravo cutecom; do
  printf '%-8s %9s ms %11s MB\n' "$name" "${ms[$name]}" "$(awk -v k="${kb[$name]}" 'BEGIN{printf "%.1f", k/1024}')"
done
awk -v a="${ms[dravo]}" -v b="${ms[cutecom]}" -v c="${kb[dravo]}" -v d="${kb[cutecom]}" \
  'BEGIN{printf "ratio    %9.2f x  %11.2f x   (dravo / cutecom; targets: <= 1.00 and <= 0.60)\n", a/b, c/d}'
