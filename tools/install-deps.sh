#!/usr/bin/env bash
# Installs the Debian packages that building, testing and running Brevlin need, when missing.
# usage: tools/install-deps.sh [fuzz]   (fuzz: also clang and its libFuzzer runtime)
set -euo pipefail

packages=(
  g++ cmake make locales libgtest-dev libgmock-dev libbenchmark-dev
  # libqt6opengl6-dev: Qt Charts' CMake files need it, and qt6-charts-dev does not pull it in.
  qt6-base-dev qt6-charts-dev libqt6opengl6-dev libgl1-mesa-dev fonts-liberation2
  xvfb xauth xdotool imagemagick poppler-utils
  valgrind jq nlohmann-json3-dev libcsv-dev libglpk-dev
  # coinor-cbc: the order's solver, run as a program of its own (EPL-1.0, never linked).
  coinor-cbc
  librsvg2-bin dpkg-dev file desktop-file-utils appstream lintian man-db
)
for extra in "$@"; do
  case "$extra" in
    fuzz) packages+=(clang libclang-rt-14-dev) ;;
    *) echo "install-deps.sh: unknown package set: $extra" >&2; exit 2 ;;
  esac
done

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$p")
  fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "Installing: ${missing[*]}"
sudo=""
if [ "$(id -u)" -ne 0 ]; then
  sudo="sudo"
fi
export DEBIAN_FRONTEND=noninteractive
$sudo apt-get update -qq
$sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
