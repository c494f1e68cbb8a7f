# Sourced by the package tests: a scratch folder, removed at the end, and
# fail, which ends the test with a message under the test's name ($check).
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT INT TERM

fail() {
  echo "$check: $*" >&2
  exit 1
}
