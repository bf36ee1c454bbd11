#!/usr/bin/env bash
# Builds the benchmarks and runs every bench_* program. Each program runs a
# tessera widget and its stock Qt peer over the same work in one process and
# prints one line per case:
#
#   <case>: stock X tessera Y ratio R
#
# R = Y / X is tessera's cost over its stock peer on the same work (1 means
# the same cost). Without options X and Y are median wall times in
# microseconds (noisy on a shared machine). With --callgrind each program
# runs under valgrind's callgrind and X and Y are instruction counts, which
# repeat within a few per cent.
#
#   scripts/bench.sh [--callgrind] [--filter TEXT] [--rounds N]
#
#   --filter TEXT  only the cases whose name contains TEXT (passed through)
#   --rounds N     rounds per case for wall times (passed through; default 7)
#   BUILD_DIR      build folder (default: build-bench)
#   BUILD_TYPE     Release or RelWithDebInfo (default: Release)
#   JOBS           parallel build jobs (default: all cores)
#
# Not a set-up command and not run by CI: benchmarks are not tests.
set -euo pipefail
cd "$(dirname "$0")/.."

CALLGRIND=0
PASS=()
while [ $# -gt 0 ]; do
  case "$1" in
    --callgrind) CALLGRIND=1 ;;
    --filter|--rounds)
      [ $# -ge 2 ] || { echo "$1 needs a value" >&2; exit 2; }
      PASS+=("$1" "$2")
      shift ;;
    -h|--help) awk 'NR > 1 && /^#/ { sub(/^# ?/, ""); print; next } NR > 1 { exit }' "$0"; exit 0 ;;
    *) echo "unknown option: $1 (see --help)" >&2; exit 2 ;;
  esac
  shift
done

# valgrind is a tool here, not a build dependency of the library: the
# benchmarks include its client-request header when it is there and
# --callgrind runs it.
scripts/deps.sh valgrind

BUILD_DIR=${BUILD_DIR:-build-bench}
BUILD_TYPE=${BUILD_TYPE:-Release}
JOBS=${JOBS:-$(nproc)}
LAUNCHER=()
if command -v ccache >/dev/null 2>&1; then
  LAUNCHER=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
fi
cmake -S . -B "$BUILD_DIR" -DCMAKE_BUILD_TYPE="$BUILD_TYPE" -DTESSERA_BUILD_BENCHMARKS=ON \
  -DTESSERA_BUILD_TESTS=OFF -DTESSERA_BUILD_EXAMPLES=OFF -DTESSERA_SANITIZE= "${LAUNCHER[@]}" >/dev/null
cmake --build "$BUILD_DIR" -j "$JOBS"

export QT_QPA_PLATFORM=offscreen

# Whatever bench_* programs this tree has; programs come and go with the
# widget families.
PROGRAMS=()
for program in "$BUILD_DIR"/bin/bench_*; do
  if [ -f "$program" ] && [ -x "$program" ]; then
    PROGRAMS+=("$program")
  fi
done
if [ ${#PROGRAMS[@]} -eq 0 ]; then
  echo "no bench_* programs in $BUILD_DIR/bin" >&2
  exit 1
fi

DUMPS=$(mktemp -d)
trap 'rm -rf "$DUMPS"' EXIT

# Turns one program's callgrind dumps into case lines. Each measured side is
# one dump whose description names "<case>|stock" or "<case>|tessera"; its
# "summary:" (or "totals:") line holds the instruction count. Warm-up dumps
# and the dump at program end carry other labels and are left out. Reads the
# program's own output and replaces each "<case>: measured under
# callgrind" line by the case's figures, so lines keep their order.
report_callgrind() {
  local dir=$1 output=$2
  local files=()
  local f
  for f in "$dir"/*; do
    [ -f "$f" ] && files+=("$f")
  done
  [ ${#files[@]} -gt 0 ] || files=(/dev/null)
  # Plain POSIX awk (mawk on Debian): no gawk extensions.
  awk -v output="$output" '
    function keep() {
      n = split(label, parts, "|")
      if (n < 2 || count == "")
        return
      side = parts[n]
      name = substr(label, 1, length(label) - length(side) - 1)
      # One round under valgrind; should there be more, the last counts.
      if (side == "stock" || side == "tessera")
        figures[name, side] = count
    }
    FNR == 1 {
      if (NR > 1)
        keep()
      label = ""
      count = ""
    }
    /^desc: Trigger: Client Request: / {
      label = $0
      sub(/^desc: Trigger: Client Request: /, "", label)
    }
    /^(summary|totals): / {
      if (count == "")
        count = $2
    }
    END {
      keep()
      while ((getline line < output) > 0) {
        if (line ~ /: measured under callgrind$/) {
          name = line
          sub(/: measured under callgrind$/, "", name)
          x = figures[name, "stock"] + 0
          y = figures[name, "tessera"] + 0
          if (x > 0 && y > 0)
            printf "%s: stock %.0f tessera %.0f ratio %.2f\n", name, x, y, y / x
          else
            printf "%s: no instruction counts found\n", name
        } else {
          print line
        }
      }
    }
  ' "${files[@]}"
}

FAILED=()
for program in "${PROGRAMS[@]}"; do
  name=$(basename "$program")
  echo "== $name"
  if [ "$CALLGRIND" = 1 ]; then
    mkdir -p "$DUMPS/$name"
    if ! valgrind --tool=callgrind --collect-atstart=yes --dump-instr=no \
         --callgrind-out-file="$DUMPS/$name/callgrind.%p.out" "$program" "${PASS[@]}" \
         >"$DUMPS/$name.stdout" 2>"$DUMPS/$name.stderr"; then
      FAILED+=("$name")
      tail -n 20 "$DUMPS/$name.stderr" >&2
    fi
    report_callgrind "$DUMPS/$name" "$DUMPS/$name.stdout"
  else
    if ! "$program" "${PASS[@]}" 2>"$DUMPS/$name.stderr"; then
      FAILED+=("$name")
      tail -n 20 "$DUMPS/$name.stderr" >&2
    fi
  fi
done

if [ ${#FAILED[@]} -gt 0 ]; then
  echo "failed: ${FAILED[*]}" >&2
  exit 1
fi
