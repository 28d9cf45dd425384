#!/usr/bin/env bash
# scripts/run.sh: what it hands the simulator, when it configures, and a real
# run on the build folder given as the first argument.
set -uo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
real_build=$1
# The checks set these themselves; a suite run under other settings (CI's
# sanitizer pass) must not hand its own to run.sh.
unset MG_BUILD_DIR MG_CMAKE_ARGS
tmp=$(realpath "$(mktemp -d)")
trap 'rm -rf "$tmp"' EXIT
failures=0
fail() {
  echo "FAIL: $*"
  failures=$((failures + 1))
}

# A cmake that records its arguments; configuring makes the cache and a
# simulator that records its own.
mkdir -p "$tmp/bin"
cat >"$tmp/bin/cmake" <<'EOF'
#!/usr/bin/env bash
echo "cmake $*" >>"$STUB_LOG"
if [[ $1 == -S ]]; then
  mkdir -p "$4/bin"
  touch "$4/CMakeCache.txt"
  printf '#!/bin/sh\nprintf "%%s\\n" "$@" >"$STUB_ARGS"\n' >"$4/bin/morrowgate-sim"
  chmod +x "$4/bin/morrowgate-sim"
fi
EOF
chmod +x "$tmp/bin/cmake"
export STUB_LOG=$tmp/cmake.log STUB_ARGS=$tmp/args.txt

# run.sh with the arguments in the build folder $build; checks the cmake
# calls (configure, build) and the simulator's arguments, one per line.
build=$tmp/build
check() {
  local expect_configure=$1 expect_args=$2
  shift 2
  rm -f "$STUB_LOG" "$STUB_ARGS"
  if ! (cd "$tmp" && PATH="$tmp/bin:$PATH" MG_BUILD_DIR=$build "$root/scripts/run.sh" "$@" >/dev/null); then
    fail "run.sh $* failed"
    return
  fi
  local configured=no
  grep -q '^cmake -S ' "$STUB_LOG" && configured=$(grep '^cmake -S ' "$STUB_LOG" | sed "s|^cmake -S $root -B $build *||;s|^$|yes|")
  [[ $configured == "$expect_configure" ]] || fail "run.sh $*: configured '$configured', expected '$expect_configure'"
  grep -q "^cmake --build $build .*--target morrowgate-sim" "$STUB_LOG" || fail "run.sh $*: no build"
  local args
  args=$(tr '\n' ' ' <"$STUB_ARGS")
  [[ $args == "$expect_args " ]] || fail "run.sh $*: the simulator got '$args', expected '$expect_args '"
}

mkdir -p "$tmp/game"
sample=$root/examples/drift
# A new folder is configured once; then only built, whatever the arguments.
check yes "-workdir $tmp/game -resolution 640x960" "$tmp/game" -resolution 640x960
check no "-workdir $tmp/game -resolution 640x960" game -resolution 640x960
check no "-workdir $sample"
check no "-workdir $sample -portrait -scale 0.5" -portrait -scale 0.5
check no "-workdir $tmp/missing" missing
# Settings given: configured when they differ from the last ones.
MG_CMAKE_ARGS="-DMG_SANITIZE=ON" check "-DMG_SANITIZE=ON" "-workdir $sample"
MG_CMAKE_ARGS="-DMG_SANITIZE=ON" check no "-workdir $sample"
check no "-workdir $sample"
MG_CMAKE_ARGS="" check yes "-workdir $sample"

# The real simulator of the build folder on a project that shows its frame
# size and ends; cmake stays the stand-in, so that nothing is rebuilt while
# other tests run that simulator.
mkdir -p "$tmp/real/src"
cat >"$tmp/real/src/main.lua" <<'EOF'
local size = mg.Director:getInstance():getOpenGLView():getFrameSize()
print(("frame %dx%d"):format(size.width, size.height))
mg.Director:getInstance():endToLua()
EOF
rm -f "$STUB_LOG"
out=$(cd "$tmp" && env -u DISPLAY PATH="$tmp/bin:$PATH" MG_BUILD_DIR="$real_build" timeout 120 \
  "$root/scripts/run.sh" real -resolution 640x960 2>&1)
status=$?
[[ $(cat "$STUB_LOG") == "cmake --build $real_build -j"*" --target morrowgate-sim" ]] ||
  fail "the real build folder: $(cat "$STUB_LOG")"
[[ $status == 0 ]] || fail "the real run ended with $status"
grep -qx "    project dir: $tmp/real/" <<<"$out" || fail "the real run's project dir: $out"
grep -qx "\[LUA-print\] frame 640x960" <<<"$out" || fail "the real run's frame: $out"

[[ $failures == 0 ]] && echo "run.sh: all checks passed"
exit $((failures > 0))
