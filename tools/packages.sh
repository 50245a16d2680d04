#!/bin/bash
# Installs whatever is missing of packages.txt. Those marked "# tests" are left out unless the argument is --tests.
set -euo pipefail
cd "$(dirname "$0")/.."

filter='/# tests/d'
[[ ${1:-} == --tests ]] && filter=''
mapfile -t wanted < <(sed -e "$filter" -e 's/ *#.*//' -e '/^$/d' packages.txt)

if ! command -v apt-get >/dev/null; then
    echo "This system has no apt. Tumbledash needs its counterparts of these Debian packages:"
    echo "${wanted[*]}" | fold -s -w 100
    echo "Going on in the hope that they are installed."
    exit 0
fi

missing=()
for package in "${wanted[@]}"; do
    [[ $(dpkg-query -W -f '${db:Status-Status}' "$package" 2>/dev/null) == installed* ]] || missing+=("$package")
done
((${#missing[@]})) || exit 0

as_root=()
echo "Installing: ${missing[*]}"
if ((EUID != 0)); then
    if ! command -v sudo >/dev/null; then
        echo "That needs root, and there is no sudo. As root, run: apt-get install ${missing[*]}" >&2
        exit 1
    fi
    echo "That needs root, so sudo may ask for your password."
    as_root=(sudo)
fi
"${as_root[@]}" apt-get update || echo "Could not refresh the package lists; trying with the old ones." >&2
"${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends "${missing[@]}"
