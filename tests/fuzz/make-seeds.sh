#!/bin/sh
# Rewrites the seed corpora. Usage: tests/fuzz/make-seeds.sh BUILD-FOLDER
# (a build with RT_BUILD_TESTS on; the targets it needs are built here).
set -eu
build=$1
fuzz=$(cd "$(dirname "$0")" && pwd)
cmake --build "$build" --target fuzz_write_seeds rigtender-cli
"$build/bin/fuzz_write_seeds" "$fuzz"

cli="$build/bin/rigtender-cli"
corpus="$fuzz/ml_file/corpus"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
"$cli" new "$corpus/new-serial.ml" --com 2 --address 7
"$cli" new "$work/tcp.ml" --tcp 127.0.0.1
"$cli" set "$work/tcp.ml" CF 102 250
"$cli" set "$work/tcp.ml" SY 112 GPM --level 2
"$cli" set "$work/tcp.ml" SY 113 1
"$cli" set "$work/tcp.ml" SY 721 127.0.0.1
"$cli" set "$work/tcp.ml" 01 002 DIESEL
"$cli" set "$work/tcp.ml" 12 002 LAST -o "$corpus/values-tcp.ml"
