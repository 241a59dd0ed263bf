#!/usr/bin/env bash
# Start-up time to the first shown window and peak memory of dravo, beside a bare Qt window
# of the same size (the floor), the same with five captioned pages (the floor of a window
# that shows text: the font database loaded) and CuteCom (a Qt serial terminal), under xvfb-run: runs
# taken in turn, medians and ratios. The peak resident set counts the shared libraries'
# pages; the private memory (anonymous pages, a second after the window shows) is the
# program's own. Every run has a time limit: a window that never shows
# is counted as a failed run, not waited for.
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

# One run: milliseconds from launch to a visible window, the peak resident set and the
# private memory in kB; "fail" when no window shows within 20 s.
measure() {
  timeout 60 xvfb-run -a -s "-screen 0 1024x768x24" bash -c '
    cd "$1"; shift
    start=$(date +%s%N)
    deadline=$(( start + 20000000000 ))
    /usr/bin/time -f "%M" -o "$PWD/rss" "$@" >/dev/null 2>&1 &
    tpid=$!
    pid=""
    while [ -z "$pid" ] && [ "$(date +%s%N)" -lt $deadline ]; do pid=$(pgrep -P $tpid | head -1); done
    until [ -n "$pid" ] && xdotool search --onlyvisible --pid "$pid" >/dev/null 2>&1; do
      [ "$(date +%s%N)" -lt $deadline ] || { kill $pid $tpid 2>/dev/null; echo fail; exit 0; }
    done
    shown=$(date +%s%N)
    sleep 1
    anon=$(awk "/^Anonymous:/ {print \$2}" /proc/$pid/smaps_rollup)
    kill "$pid"; wait $tpid 2>/dev/null || true
    echo "$(( (shown - start) / 1000000 )) $(tail -1 rss) $anon"  # after "terminated by signal"
  ' _ "$work" "$@" || echo fail
}

median() { sort -n | awk '{a[NR]=$1} END {print (NR%2 ? a[(NR+1)/2] : (a[NR/2]+a[NR/2+1])/2)}'; }

names=(bare text dravo cutecom)
run() {
  case $1 in
    bare) measure "$root/build/bench/bare_window" ;;
    text) measure "$root/build/bench/text_window" ;;
    dravo) measure "$root/build/dravo" --simulate ;;
    cutecom) measure cutecom ;;
  esac
}
declare -A ms kb own failed
for name in "${names[@]}"; do : >"$work/$name.ms"; : >"$work/$name.kb"; : >"$work/$name.own"; failed[$name]=0; done
for _ in $(seq "$runs"); do  # in turn, so that a busy moment weighs on all alike
  for name in "${names[@]}"; do
    r=$(run $name)
    if [ "$r" = fail ]; then failed[$name]=$(( failed[$name] + 1 )); continue; fi
    read -r t k o <<<"$r"
    echo "$t" >>"$work/$name.ms"
    echo "$k" >>"$work/$name.kb"
    echo "$o" >>"$work/$name.own"
  done
done
for name in "${names[@]}"; do
  ms[$name]=$(median <"$work/$name.ms")
  kb[$name]=$(median <"$work/$name.kb")
  own[$name]=$(median <"$work/$name.own")
done

mb() { awk -v k="$1" 'BEGIN{printf "%.1f", k/1024}'; }
printf '%-8s %12s %14s %14s   (medians of %d runs)\n' "" "to window" "peak memory" "private" "$runs"
for name in "${names[@]}"; do
  printf '%-8s %9s ms %11s MB %11s MB' "$name" "${ms[$name]}" "$(mb "${kb[$name]}")" "$(mb "${own[$name]}")"
  [ "${failed[$name]}" -gt 0 ] && printf '   (%d runs showed no window)' "${failed[$name]}"
  echo
done
awk -v a="${ms[dravo]}" -v b="${ms[bare]}" -v c="${ms[cutecom]}" -v t="${ms[text]}" -v d="${kb[dravo]}" -v e="${kb[cutecom]}" \
  -v f="${own[dravo]}" -v g="${own[cutecom]}" \
  'BEGIN{printf "dravo / bare window  %5.2f x   (target <= 1.25)\n", a/b;
         printf "dravo / text window  %5.2f x   (the floor of a window that shows text)\n", a/t;
         printf "dravo / cutecom      %5.2f x time, %5.2f x peak memory, %5.2f x private memory\n", a/c, d/e, f/g}'
