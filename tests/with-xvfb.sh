#!/usr/bin/env bash
# Runs a test on an X server of its own. `xvfb-run -a` guesses a free display
# number from the lock files, and two tests started together can guess the
# same one. Xvfb's own choice (-displayfd alone) is always the lowest free
# number, which the server of a test that just ended is still giving up: it
# removes its lock before its socket, so a new server can take the number
# and lose its socket to the old one's cleanup, and the test's program then
# "could not connect to display". A number drawn at random from a wide range
# is not given up and taken again within the same second; one in use makes
# Xvfb fail at once, and another is drawn.
set -uo pipefail
dir=$(mktemp -d)
trap 'kill "${server:-}" 2>/dev/null; wait "${server:-}" 2>/dev/null; rm -rf "$dir"' EXIT
display=
for attempt in 1 2 3 4 5 6 7 8; do
  rm -f "$dir/display"
  mkfifo "$dir/display"
  Xvfb ":$((100 + RANDOM % 30000))" -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$dir/display" 2>"$dir/log" &
  server=$!
  read -r display < "$dir/display"
  [[ -n "${display:-}" ]] && break
  wait "$server" 2>/dev/null
done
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
