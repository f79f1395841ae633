#!/usr/bin/env bash
# Installs the Debian packages the build and the tests need (as root or
# through sudo). Does nothing when they are all there.
set -euo pipefail

packages=(
  cmake g++ qt6-base-dev qt6-qpa-plugins qt6-charts-dev libqt6opengl6-dev libxerces-c-dev
  libsqlite3-dev sqlite3 libgl-dev libglu1-mesa-dev libgtest-dev libbenchmark-dev
  xvfb xauth fonts-wqy-microhei locales tzdata libreoffice-writer-nogui poppler-utils
  clang libclang-rt-14-dev
  libdxflib-dev libgl1-mesa-dri qt6-translations-l10n
)

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$p")
  fi
done

if [ ${#missing[@]} -gt 0 ]; then
  if [ "$(id -u)" -eq 0 ]; then
    sudo=()
  elif command -v sudo >/dev/null 2>&1; then
    sudo=(sudo)
  else
    echo "These packages are missing and neither root nor sudo is available: ${missing[*]}" >&2
    exit 1
  fi
  echo "Installing: ${missing[*]}"
  "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get update -q
  "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends "${missing[@]}"
fi
