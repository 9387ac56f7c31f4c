#!/usr/bin/env bash
# Downloads the Debian source packages of the web build's libraries into DIR:
# fetch-sources.sh DIR PACKAGE... A deb-src list is added for the download and removed again.
set -euo pipefail
dest="$1"; shift
sudo=""
if [ "$(id -u)" -ne 0 ]; then sudo="sudo"; fi
parts=/etc/apt/sources.list.d
cleanup() { $sudo rm -f "$parts/hueleaf-web-src.sources" "$parts/hueleaf-web-src.list"; }
trap cleanup EXIT
# The deb-src twin of every deb entry the machine already has (deb822 files and the one-line list).
for file in "$parts"/*.sources; do
  [ -f "$file" ] && [ "$(basename "$file")" != hueleaf-web-src.sources ] && sed -e 's/^Types: deb$/Types: deb-src/' "$file" && echo
done | $sudo tee "$parts/hueleaf-web-src.sources" > /dev/null
if [ -f /etc/apt/sources.list ]; then
  { grep -E '^deb ' /etc/apt/sources.list || true; } | sed -e 's/^deb /deb-src /' | $sudo tee "$parts/hueleaf-web-src.list" > /dev/null
fi
$sudo apt-get update -q > /dev/null
mkdir -p "$dest"
cd "$dest"
# Only the upstream tarball is used. When a mirror lacks the newest upload of a package (seen with
# security updates), an older version of the same package is taken.
for package in "$@"; do
  got=""
  for version in $(apt-cache showsrc "$package" | sed -n 's/^Version: //p'); do
    apt-get source --download-only -q "$package=$version" > /dev/null 2>&1 || true
    if compgen -G "${package}_*.orig.tar.*" > /dev/null; then
      got=yes; break
    fi
  done
  [ -n "$got" ] || { echo "fetch-sources: no source tarball of $package could be downloaded" >&2; exit 1; }
done
