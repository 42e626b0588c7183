#!/usr/bin/env bash
# The Debian package built into DEB_DIR, and checks of it:
#   check_package.sh deb DEB_DIR CPACK CONFIG    builds it afresh with cpack from CONFIG
#   check_package.sh contents DEB_DIR EXPECTED   the listing is EXPECTED, path for path
#   check_package.sh unpacked DEB_DIR PLAN       its brevlin-plan, unpacked, prints what PLAN
#                                                (the build tree's) prints, and finds its modules;
#                                                its brevlin starts without Qt Charts and Print Support;
#                                                no program or module has a search path others fill
#   check_package.sh man DEB_DIR                 man shows both pages, without warnings
#   check_package.sh lintian DEB_DIR             lintian finds no error and no warning
set -euo pipefail

check=$1
if [ "$check" = deb ]; then
  rm -rf "$2"
  exec "$3" -G DEB --config "$4" -B "$2"
fi
deb=$(echo "$2"/brevlin_*.deb)
[ -f "$deb" ] || { echo "no package in $2" >&2; exit 1; }
root=$(mktemp -d)
trap 'rm -rf "$root"' EXIT

fail() { echo "FAIL: $*" >&2; exit 1; }

case "$check" in
  contents)
    dpkg-deb -c "$deb" >"$root/listing"
    if grep -v ' root/root ' "$root/listing"; then
      fail "files not owned by root/root"
    fi
    awk '{ print $1, $6 }' "$root/listing" | sort -k2 >"$root/got"
    grep -v '^#' "$3" | sort -k2 >"$root/want"
    diff -u "$root/want" "$root/got" || fail "the package holds other files than $3"
    ;;
  unpacked)
    dpkg-deb -x "$deb" "$root"
    plan="$root/usr/bin/brevlin-plan"
    export HOME="$root/home" XDG_CONFIG_HOME= QT_QPA_PLATFORM=offscreen
    diff -u <("$3") <("$plan") || fail "the unpacked brevlin-plan prints other start values' results"
    "$plan" | grep -q '^Face 1' || fail "no Face 1 in the start values' results"
    "$plan" --png "$root/png" >/dev/null
    for face in 1 2 3 4; do
      file "$root/png/face$face.png" | grep -q 'PNG image data, 392 x 392' || fail "face$face.png"
    done
    "$plan" --pdf "$root/sheet.pdf" >/dev/null
    head -c 5 "$root/sheet.pdf" | grep -q '%PDF-' || fail "no PDF from the unpacked module"
    if ldd "$root/usr/bin/brevlin" "$root"/usr/lib/brevlin/modules/*.so | grep 'not found'; then
      fail "libraries the package needs are missing"
    fi
    "$(dirname "$0")/../loader/check_search_paths.sh" "$root"/usr/bin/* \
      "$root"/usr/lib/brevlin/modules/*.so || fail "a library search path others may fill"
    # Only the windows beside the main window need them, from their module.
    if ldd "$root/usr/bin/brevlin" | grep -E 'libQt6(Charts|PrintSupport)'; then
      fail "brevlin loads Qt Charts or Qt Print Support at its start"
    fi
    ;;
  man)
    dpkg-deb -x "$deb" "$root"
    for page in brevlin-plan brevlin; do
      MANPATH="$root/usr/share/man" MANWIDTH=80 man --warnings -P cat "$page" \
        >"$root/page" 2>"$root/warnings"
      [ ! -s "$root/warnings" ] || { cat "$root/warnings" >&2; fail "man warns on $page"; }
      grep -q "^ *$page - " "$root/page" || fail "no NAME line in the $page page"
    done
    ;;
  lintian)
    # Lintian prefers not to run as root; its checks are the same either way.
    lintian --fail-on error,warning --display-info "$deb" 2>&1 |
      grep -v 'running with root privileges is not recommended' || true
    lintian --fail-on error,warning "$deb" >/dev/null 2>&1 || fail "lintian reports errors or warnings"
    ;;
  *)
    echo "check_package.sh: unknown check $check" >&2
    exit 2
    ;;
esac
