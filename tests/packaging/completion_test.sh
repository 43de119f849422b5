#!/usr/bin/env bash
# completion_test.sh CLI COMPLETION_SCRIPT: the bash completion of rigtender-cli
# offers the program's own commands and each command's own options.
set -u  # not -e: completion functions run without it, and compgen fails on no match
cli=$1
script=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/bin"
ln -s "$cli" "$work/bin/rigtender-cli"
export PATH="$work/bin:$PATH"
# shellcheck source=/dev/null
source "$script"

failures=0
complete_words() # expected, words...
{
    local expected=$1
    shift
    COMP_WORDS=("$@")
    COMP_CWORD=$((${#COMP_WORDS[@]} - 1))
    COMPREPLY=()
    _rigtender_cli
    local got=""
    if [ ${#COMPREPLY[@]} -gt 0 ]; then
        got="$(printf '%s\n' "${COMPREPLY[@]}" | sort | tr '\n' ' ')"
    fi
    if [ "$got" != "$expected" ]; then
        echo "FAIL: '${COMP_WORDS[*]}' completed to '$got', expected '$expected'"
        failures=$((failures + 1))
    fi
}

complete_words "diff dump " rigtender-cli d
complete_words "check check-rules " rigtender-cli che
complete_words "--changed-only " rigtender-cli dump rack.ml --ch
complete_words "--on-error " rigtender-cli diff a.ml --on
complete_words "abort " rigtender-cli diff a.ml --on-error ab
touch "$work/rack7.ml" "$work/notes.txt"
complete_words "$work/rack7.ml " rigtender-cli check-rules "$work/"r
complete_words "" rigtender-cli check-rules "$work/"n
exit $((failures > 0))
