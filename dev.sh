#!/usr/bin/env bash
# Sets up Vantrel on Debian 12 and builds it, then starts the program
# (./dev.sh run) or runs the whole test suite (./dev.sh test).
# Installs only the Debian packages that are missing, so a second run
# goes straight to the (incremental) build.
set -euo pipefail

cd "$(dirname "$0")"
mode=${1:-}
if [[ $mode != run && $mode != test ]]; then
    echo "usage: $0 run|test" >&2
    exit 2
fi

# Build tools, Qt 6 (Widgets, Charts; the Charts CMake package needs the
# OpenGL development files; Qt Help with its help generator and the SQLite
# driver it reads help files with), ICU for capitals in every script,
# libcups for the printer, GoogleTest, and metric-compatible fonts for the
# window's Arial and MS Sans Serif captions and the printed pages, and the
# usual default interface font for prompts and message boxes.
packages=(
    g++ cmake ninja-build
    qt6-base-dev qt6-charts-dev libqt6opengl6-dev
    qt6-tools-dev qt6-documentation-tools libqt6sql6-sqlite
    libicu-dev libcups2-dev
    libgtest-dev
    fonts-liberation fonts-dejavu-core
)
# The tests run a CUPS server of their own and read what it printed.
if [[ $mode == test ]]; then
    packages+=(cups poppler-utils)
fi

missing=()
for package in "${packages[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'ok installed'; then
        missing+=("$package")
    fi
done
if ((${#missing[@]})); then
    echo "Installing: ${missing[*]}"
    sudo=()
    if ((EUID != 0)); then
        command -v sudo >/dev/null || { echo "Run as root or install sudo to add: ${missing[*]}" >&2; exit 1; }
        sudo=(sudo)
    fi
    "${sudo[@]}" apt-get update -qq
    "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

build=build
if [[ ! -f $build/build.ninja ]]; then
    cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVANTREL_WERROR=ON
fi
cmake --build "$build"

if [[ $mode == run ]]; then
    exec "$build/vantrel"
fi
ctest --test-dir "$build" --output-on-failure --timeout 120 -j "$(nproc)"
