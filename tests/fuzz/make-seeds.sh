#!/bin/sh
# Rewrites the seed corpora. Usage: tests/fuzz/make-seeds.sh BUILD-FOLDER
# (a build with RT_BUILD_TESTS on; the targets it needs are built here).
set -eu
build=$1
fuzz=$(cd "$(dirname "$0")" && pwd)
cmake --build "$build" --target fuzz_write_seeds rigtender-cli rackpilot-sim
"$build/bin/fuzz_write_seeds" "$fuzz"

cli="$build/bin/rigtender-cli"
corpus="$fuzz/ml_file/corpus"
work=$(mktemp -d)
simpid=
trap 'rm -rf "$work"; [ -z "$simpid" ] || kill "$simpid" 2>/dev/null' EXIT
"$cli" new "$corpus/new-serial.ml" --com 2 --address 7 --force
"$cli" new "$work/tcp.ml" --tcp 127.0.0.1
"$cli" set "$work/tcp.ml" CF 102 250
"$cli" set "$work/tcp.ml" SY 112 GPM --level 2
"$cli" set "$work/tcp.ml" SY 113 1
"$cli" set "$work/tcp.ml" SY 721 127.0.0.1
"$cli" set "$work/tcp.ml" 01 002 DIESEL
"$cli" set "$work/tcp.ml" 12 002 LAST -o "$corpus/values-tcp.ml"

# A full-size document, as real files are: every program code read from the
# simulator (with a few values of its own), so that fuzzing reaches past 4096 bytes.
printf 'value SY 207 650.0\nvalue CF 101 Rack 7 Bay 2\nlevel SY 111 2\nvalue 03 002 DIESEL\n' >"$work/state"
"$build/bin/rackpilot-sim" --tcp 127.0.0.1:0 --state "$work/state" >"$work/sim.out" &
simpid=$!
for _ in $(seq 100); do
  grep -q '^tcp ' "$work/sim.out" && break
  sleep 0.1
done
address=$(sed -n 's/^tcp //p' "$work/sim.out")
"$cli" read --tcp "$address" --all -o "$corpus/full-read.ml"
