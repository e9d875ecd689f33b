#!/usr/bin/env bash
# Installs the Debian package on a fresh, minimal Debian 12 (debootstrap into
# a folder, then chroot): apt must pull in every library the package needs,
# and the installed programs must work there: mirsel-ara alone, the window
# under Xvfb with its database open, mirsel-ara answered by the running
# window, and SIGTERM ending it. Needs root and Debian's archive; CI does
# not run it. Usage: packaging/check-deb-fresh.sh [BUILD_FOLDER]
set -euo pipefail
build_dir=$(realpath "${1:-build}")
source "$build_dir/version.env"
command -v debootstrap >/dev/null || DEBIAN_FRONTEND=noninteractive apt-get install -y -qq debootstrap

(cd "$build_dir" && cpack -G DEB >/dev/null)
deb=$(ls -t "$build_dir"/mirsel_*.deb | head -n 1)

root=$(mktemp -d /tmp/mirsel-fresh-XXXXXX)
cleanup() {
  umount -l "$root/dev" "$root/proc" 2>/dev/null || true
  rm -rf --one-file-system "$root"
}
trap cleanup EXIT

debootstrap --variant=minbase bookworm "$root" http://deb.debian.org/debian >/dev/null
mount -t proc proc "$root/proc"
mount --bind /dev "$root/dev"
cp /etc/resolv.conf "$root/etc/resolv.conf"
cp "$deb" "$root/root/"
title="^Pev Yazılım - Mirsel $MIRSEL_TITLE_VERSION\$"

chroot "$root" env "TITLE=$title" bash -euo pipefail -c '
  export DEBIAN_FRONTEND=noninteractive HOME=/root XDG_CONFIG_HOME=/root/config
  apt-get update -qq
  apt-get install -y -qq /root/mirsel_*.deb >/root/install.log
  echo "apt: $(grep -c "^Setting up" /root/install.log) paket kuruldu"
  mirsel-ara -s 1 book | grep -q "^book:" || { echo "HATA: mirsel-ara alone" >&2; exit 1; }
  # What the check needs, installed after the package so as not to help it.
  apt-get install -y -qq --no-install-recommends xvfb xauth xdotool >/dev/null
  mkdir -p "$XDG_CONFIG_HOME/Pev Dezidev"
  printf "[Ayarlar]\nKisayol Tusu=0\n" >"$XDG_CONFIG_HOME/Pev Dezidev/Mirsel.conf"
  xvfb-run -a -s "-screen 0 1280x1024x24" bash -c "
    /usr/bin/mirsel 2>/dev/null & pid=\$!
    for _ in \$(seq 100); do
      xdotool search --onlyvisible --name \"\$TITLE\" >/dev/null && break
      sleep 0.1
    done
    xdotool search --onlyvisible --name \"\$TITLE\" >/dev/null || { echo HATA: no window >&2; exit 1; }
    ls -l /proc/\$pid/fd | grep -q \" /usr/lib/mirsel/Mirsel.vtb\$\" || { echo HATA: the database is not open >&2; exit 1; }
    # Without mirsel-ara-yerel only the running window can answer.
    mv /usr/lib/mirsel/mirsel-ara-yerel /root/yerel
    answer=\$(mirsel-ara -s 1 book || true)
    mv /root/yerel /usr/lib/mirsel/mirsel-ara-yerel
    [[ \$answer == book:* ]] || { echo HATA: the window did not answer mirsel-ara >&2; exit 1; }
    kill \$pid
    wait \$pid || { echo HATA: SIGTERM did not end the window cleanly >&2; exit 1; }
  "
'
echo "Yeni kurulmuş Debian 12 üzerinde paket doğru çalışıyor: $(basename "$deb")"
