#!/bin/sh
# The desktop entry, the AppStream data and the manual pages pass their own checkers: a fault in
# any of them fails the test with the checker's message.
# Usage: metadata_test.sh SOURCE_DIR METAINFO
set -eu
source="$1"
metainfo="$2"
desktop-file-validate "$source/data/kelvara.desktop"
appstreamcli validate --no-net --pedantic "$metainfo"
for page in "$source"/data/man/*.1; do
  warnings="$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -l "$page" 2>&1 >/dev/null)"
  if [ -n "$warnings" ]; then
    echo "$page: $warnings" >&2
    exit 1
  fi
  lexgrog "$page"
done
echo "desktop entry, AppStream data and manual pages are valid"
