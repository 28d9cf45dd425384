#!/usr/bin/env bash
# Runs the simulator on a game project, by default the sample examples/drift:
#
#   scripts/run.sh [PROJECT_DIR] [OPTIONS]
#
# The project reaches the simulator as "-workdir PROJECT_DIR" and the options
# after it as they are (build/bin/morrowgate-sim -h lists them). Installs the
# packages that are missing, configures the build folder (MG_BUILD_DIR, by
# default build/) only when it is new or when MG_CMAKE_ARGS differ from those
# it was configured with here, and builds what changed.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${MG_BUILD_DIR:-$root/build}
project=$root/examples/drift
if [[ $# -gt 0 && $1 != -* ]]; then
  project=$1
  shift
fi

"$root/scripts/install-deps.sh"
stamp=$build/run-cmake-args.txt
if [[ ! -f $build/CMakeCache.txt ]] ||
   [[ -n ${MG_CMAKE_ARGS+set} && "$(cat "$stamp" 2>/dev/null)" != "$MG_CMAKE_ARGS" ]]; then
  # shellcheck disable=SC2086  # the arguments are split as test.sh splits them
  cmake -S "$root" -B "$build" ${MG_CMAKE_ARGS:-} >/dev/null
  printf '%s' "${MG_CMAKE_ARGS:-}" >"$stamp"
fi
cmake --build "$build" -j"$(nproc)" --target morrowgate-sim
# An absolute folder: the simulator makes the project folder its working directory.
exec "$build/bin/morrowgate-sim" -workdir "$(realpath -m -- "$project")" "$@"
