#!/usr/bin/env bash
# Fetches and unpacks the Debian source package of what is installed on this
# machine as BINARY (the same version), into FOLDER, through a deb-src entry
# for the same archive that is removed again at once. Prints the unpacked
# folder. Does nothing but print it when FOLDER already holds that version.
# Usage: fetch-source.sh BINARY FOLDER
set -euo pipefail
binary=$1 folder=$2
source=$(dpkg-query -W -f='${source:Package}' "$binary")
version=$(dpkg-query -W -f='${source:Version}' "$binary")
upstream=${version%-*}
upstream=${upstream#*:}
stamp=$folder/source-$source-$version
if [ ! -f "$stamp" ]; then
  rm -rf "$folder"; mkdir -p "$folder"
  list=/etc/apt/sources.list.d/tarnwick-source.sources
  sed 's/^Types:.*/Types: deb-src/' /etc/apt/sources.list.d/debian.sources > "$list"
  trap 'rm -f "$list"; apt-get update -qq || true' EXIT
  apt-get update -qq
  (cd "$folder" && apt-get source -qq "$source=$version" > /dev/null)
  rm -f "$list"; apt-get update -qq || true; trap - EXIT
  touch "$stamp"
fi
find "$folder" -maxdepth 1 -type d -name "$source-${upstream}*" -print -quit
