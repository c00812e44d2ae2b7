#!/usr/bin/env bash
# Installs what the build needs on a fresh Debian 12 machine (as root): the compilers, CMake and
# Ninja, GoogleTest and Google Benchmark, and Boost 1.81 (not the default 1.74).
set -euo pipefail
packages=(g++ clang-14 libclang-rt-14-dev cmake ninja-build pkg-config
          libgtest-dev libgmock-dev libbenchmark-dev
          libboost1.81-dev libboost-log1.81-dev libboost-locale1.81-dev libboost-thread1.81-dev)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q ' installed$' || missing+=("$p")
done
if ((${#missing[@]})); then
  export DEBIAN_FRONTEND=noninteractive
  apt-get update -qq
  apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
