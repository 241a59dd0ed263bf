#!/usr/bin/env bash
# The catalogues are complete: lupdate run over the sources into copies of translations/*.ts
# finds nothing new, nothing gone, and no entry unfinished; a text that ends with a newline (a
# line of a list) ends with one in every language, or the lines run together.
#   check_translations.sh LUPDATE SOURCE_DIR
set -euo pipefail
lupdate=$1 root=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mapfile -t sources < <(find "$root/src" -name '*.cpp' -o -name '*.h' | sort)
status=0
for ts in "$root"/translations/dravo_*.ts; do
  copy="$work/$(basename "$ts")"
  cp "$ts" "$copy"
  "$lupdate" -silent -no-obsolete -locations none -source-language cs_CZ "${sources[@]}" -ts "$copy"
  if ! diff -u "$ts" "$copy" > "$work/diff"; then
    echo "$(basename "$ts"): texts added, changed or removed in the sources; run 'ninja update_translations' and translate:"
    grep '^[-+] *<source>' "$work/diff" || cat "$work/diff"
    status=1
  fi
  if grep -q 'type="unfinished"\|type="vanished"\|type="obsolete"' "$copy"; then
    echo "$(basename "$ts"): unfinished entries:"
    grep -B2 'type="unfinished"' "$copy" | grep '<source>' || true
    status=1
  fi
  cut=$(perl -0777 -ne 'while (/<source>([^<]*)<\/source>\s*<translation>([^<]*)<\/translation>/g) {
      my ($s, $t) = ($1, $2);
      print "$s\n" if ($s =~ /\n\z/ ? 1 : 0) != ($t =~ /\n\z/ ? 1 : 0) }' "$ts")
  if [ -n "$cut" ]; then
    echo "$(basename "$ts"): translations that do not end with a newline as their source does:"
    echo "$cut"
    status=1
  fi
done
exit $status
