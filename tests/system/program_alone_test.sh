#!/usr/bin/env bash
# The program alone configures with BUILD_TESTING=OFF while GoogleTest,
# Google Benchmark, Qt Test and the X11 libraries are all made unfindable.
# Usage: program_alone_test.sh CMAKE SOURCE_DIR CXX_COMPILER
set -uo pipefail
cmake=$1 source=$2 compiler=$3
workdir=$(mktemp -d)
trap 'rm -rf "$workdir"' EXIT

if ! "$cmake" -S "$source" -B "$workdir" -DBUILD_TESTING=OFF -DCMAKE_CXX_COMPILER="$compiler" \
       -DCMAKE_DISABLE_FIND_PACKAGE_GTest=ON -DCMAKE_DISABLE_FIND_PACKAGE_benchmark=ON \
       -DCMAKE_DISABLE_FIND_PACKAGE_X11=ON -DCMAKE_DISABLE_FIND_PACKAGE_Qt6Test=ON \
       > "$workdir/configure.log" 2>&1; then
  cat "$workdir/configure.log"
  echo "program alone: does not configure without the test tools"
  exit 1
fi
targets=$("$cmake" --build "$workdir" --target help)
grep -qw tarnwick <<< "$targets" || { echo "program alone: no tarnwick target"; exit 1; }
echo "program alone: configures with BUILD_TESTING=OFF and none of the test tools"
