#!/usr/bin/env bash
# Installs what is missing, builds, and runs the simulator on a project
# (by default the sample project examples/hello).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
project=${1:-$root/examples/hello}
"$root/scripts/install-deps.sh"
cmake -S "$root" -B "$root/build" >/dev/null
cmake --build "$root/build" -j"$(nproc)" --target morrowgate-sim
exec "$root/build/bin/morrowgate-sim" "$(cd "$project" && pwd)" "${@:2}"
