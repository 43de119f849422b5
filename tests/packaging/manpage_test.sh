#!/usr/bin/env bash
# manpage_test.sh CLI MAKE_MANPAGE: the manual page of rigtender-cli is made
# from its help: every command of the help is in it, troff-safe, under a title.
set -u
cli=$1
make=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
"$make" "$cli" rigtender-cli "configure rackPilot batch controllers from scripts" 9.87 "$work/page.1" || exit 1
page="$work/page.1"
failures=0
expect_line() # exact line
{
    if ! grep -qxF -- "$1" "$page"; then
        echo "FAIL: no line '$1' in the page"
        failures=$((failures + 1))
    fi
}
expect_line '.TH RIGTENDER-CLI 1 "" "rigTender 9.87" "User Commands"'
expect_line 'rigtender\-cli \- configure rackPilot batch controllers from scripts'
expect_line 'usage: rigtender-cli COMMAND [ARGUMENTS]'
for command in $("$cli" help | sed -n 's/^  \([a-z][a-z-]*\).*/\1/p'); do
    if ! grep -q "^  $command" "$page"; then
        echo "FAIL: command $command missing from the page"
        failures=$((failures + 1))
    fi
done
if grep -v '^\.\(TH\|SH\|nf\|fi\|BR\) ' "$page" | grep -v '^\.\(nf\|fi\)$' | grep -q "^[.']"; then
    echo "FAIL: a help line starts a troff request"
    failures=$((failures + 1))
fi
# A program that prints nothing gives no page.
printf '#!/bin/sh\nexit 0\n' > "$work/silent"
chmod +x "$work/silent"
if "$make" "$work/silent" silent "nothing" 1 "$work/silent.1" 2>/dev/null; then
    echo "FAIL: a page was made from no help"
    failures=$((failures + 1))
fi
exit $((failures > 0))
