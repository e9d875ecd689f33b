#!/usr/bin/env bash
# Runs a test on an X server of its own. Xvfb chooses a free display number
# itself and tells it once it accepts clients (-displayfd); `xvfb-run -a`
# guesses one from the lock files, and two tests started together can guess
# the same number, so that one of them ends up on the other's server.
set -uo pipefail
dir=$(mktemp -d)
mkfifo "$dir/display"
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$dir/display" 2>"$dir/log" &
server=$!
trap 'kill "$server" 2>/dev/null; wait "$server" 2>/dev/null; rm -rf "$dir"' EXIT
read -r display < "$dir/display"
if [[ -z "${display:-}" ]]; then
  echo "Xvfb did not start:" >&2
  cat "$dir/log" >&2
  exit 1
fi
DISPLAY=":$display" "$@"
status=$?
# A failed test shows what its server said too: a server that died midway
# looks to the test like a display it cannot open.
if ((status != 0)); then
  kill -0 "$server" 2>/dev/null || echo "Xvfb :$display ended before the test did" >&2
  cat "$dir/log" >&2
fi
exit "$status"
