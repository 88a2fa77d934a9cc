#!/bin/sh
# The command CTest runs a test program with: "run-to-report.sh <program> <arguments>".
#
# A test counts as passed only when its program ends with exit code 0 after GoogleTest has
# reported its result. A program that ends on the way (exit, _exit, quick_exit, the end of an
# event loop) has run no check after that point and printed no result, whatever its exit code.
report=$(mktemp "${TMPDIR:-/tmp}/tenvora-test-report-XXXXXX") || exit 1
trap 'rm -f "$report"' EXIT
"$@" --gtest_output="json:$report"
code=$?
if [ "$code" -eq 0 ] && [ ! -s "$report" ]; then
    echo "The test program ended with exit code 0 before GoogleTest reported its result: the test did not reach its end." >&2
    exit 1
fi
exit "$code"
