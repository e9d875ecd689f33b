#!/usr/bin/env bash
# Builds the database twice from the fetched sources and compares the two:
# the encrypted files (which differ, SQLCipher writing a random salt and a
# random initialisation vector per page) and their decrypted pages (which
# must not). Prints the build times and the verdict.
#   bench/content/same-twice.sh [BUILD]
set -euo pipefail
build=$(realpath "${1:-build}")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
for run in 1 2; do
  mkdir "$work/$run"
  /usr/bin/time -f "build $run: %e s wall, %U s user" \
    "$build/bin/mirsel-vtb-yap" --cikti "$work/$run" --kaynaklar "$build/kaynaklar" >/dev/null
  sqlcipher "$work/$run/Mirsel.vtb" >/dev/null <<SQL
PRAGMA key = 'pEv218';
PRAGMA kdf_iter = 256;
PRAGMA cipher_page_size = 4096;
ATTACH DATABASE '$work/$run/plain.db' AS plain KEY '';
SELECT sqlcipher_export('plain');
DETACH DATABASE plain;
SQL
done
cmp -s "$work/1/Mirsel.vtb" "$work/2/Mirsel.vtb" && echo "encrypted files: identical" || echo "encrypted files: differ (random salt and IVs)"
cmp "$work/1/plain.db" "$work/2/plain.db" && echo "decrypted content: identical ($(stat -c %s "$work/1/plain.db") bytes)"
cmp -s "$work/1/KAYNAKLAR.txt" "$work/2/KAYNAKLAR.txt" && echo "KAYNAKLAR.txt: identical"
