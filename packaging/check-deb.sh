#!/usr/bin/env bash
# Makes the Debian package from a build folder, installs it on this machine,
# checks that the installed programs find their database through the links in
# /usr/bin, then removes the package again. It changes the machine, so CI
# does not run it. Usage: packaging/check-deb.sh [BUILD_FOLDER]
set -euo pipefail
build_dir=$(realpath "${1:-build}")
source "$build_dir/version.env"
export MIRSEL_TITLE_VERSION
sudo_cmd=()
[ "$(id -u)" -eq 0 ] || sudo_cmd=(sudo)

(cd "$build_dir" && cpack -G DEB)
deb=$(ls -t "$build_dir"/mirsel_*.deb | head -n 1)

work=$(mktemp -d)
cleanup() {
  DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get remove -y -qq mirsel >/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT
DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y -qq "$deb"

fail() { echo "HATA: $*" >&2; exit 1; }
export XDG_CONFIG_HOME=$work/config
mkdir -p "$XDG_CONFIG_HOME/Pev Dezidev"
printf '[Ayarlar]\nKisayol Tusu=0\n' >"$XDG_CONFIG_HOME/Pev Dezidev/Mirsel.conf"

[ "$(readlink -f /usr/bin/mirsel)" = /usr/lib/mirsel/mirsel ] || fail "/usr/bin/mirsel does not lead to /usr/lib/mirsel"
for file in mirsel mirsel-ara mirsel-ara-yerel Mirsel.vtb KAYNAKLAR.txt; do
  [ -f "/usr/lib/mirsel/$file" ] || fail "/usr/lib/mirsel/$file is missing"
done
desktop-file-validate /usr/share/applications/com.pevyazilim.Mirsel.desktop || fail "the .desktop file is not valid"

answer=$(/usr/bin/mirsel-ara -s 1 book) || fail "mirsel-ara failed"
echo "mirsel-ara -s 1 book: ${answer:0:70}"
[[ $answer == book:* ]] || fail "mirsel-ara gave no meaning of \"book\""

# The window comes up with its database open, and no error question before it.
xvfb-run -a -s "-screen 0 1280x1024x24" bash -c '
  /usr/bin/mirsel & pid=$!
  for _ in $(seq 100); do
    xdotool search --onlyvisible --name "^Pev Yazılım - Mirsel $MIRSEL_TITLE_VERSION\$" >/dev/null && break
    sleep 0.1
  done
  status=0
  xdotool search --onlyvisible --name "^Pev Yazılım - Mirsel $MIRSEL_TITLE_VERSION\$" >/dev/null || { echo "HATA: no window" >&2; status=1; }
  ls -l /proc/$pid/fd | grep -q " /usr/lib/mirsel/Mirsel.vtb$" || { echo "HATA: the database is not open" >&2; status=1; }
  # Now the running window answers the terminal.
  /usr/bin/mirsel-ara -s 1 book | grep -q "^book:" || { echo "HATA: no answer while the window runs" >&2; status=1; }
  kill $pid
  exit $status
' || fail "the installed window did not start with its database"
echo "Paket doğru çalışıyor: $(basename "$deb")"
