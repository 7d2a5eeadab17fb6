#!/bin/sh
# A short round of every reader reaches the update reply's own size limit and leaves no scratch folder behind, and a
# round of a reader that is slower than linear is stopped, with nothing left behind either.
#   round-test.sh <koralu-fuzz>
set -u
fuzz=$1
temporary=$(mktemp -d)
work=$(mktemp -d)
trap 'rm -rf "$temporary" "$work"' EXIT
cd "$work" || exit 1
export TMPDIR="$temporary"

fail() {
    echo "$*" >&2
    exit 1
}
left() {
    ls -A "$temporary"
}

report=$("$fuzz" all 100 1) || fail "the round failed"
echo "$report"
echo "$report" | grep -q "^service: .* the longest 1048576 bytes$" || fail "no update reply reached 1 MiB"
[ -z "$(left)" ] || fail "the round left $(left) behind"

"$fuzz" slow 1000 1 2>slow.log
status=$?
cat slow.log
[ $status -eq 3 ] && grep -q "slower than linear" slow.log || fail "the slow reader was not stopped"
[ -z "$(left)" ] || fail "the stopped round left $(left) behind"
