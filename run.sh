#!/usr/bin/env bash
# Sets up, builds and starts the program.
set -euo pipefail
root=$(cd "$(dirname "$0")" && pwd)
"$root/scripts/setup.sh"
"$root/scripts/build.sh"
program="$root/build/bin/Tesmora"
if [ ! -x "$program" ]; then
  echo "The program Tesmora is not part of this build yet; only the kernel library and its tests are built." >&2
  exit 1
fi
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  echo "No display found. Run it under a virtual display: xvfb-run -a $program" >&2
  exit 1
fi
exec "$program" "$@"
