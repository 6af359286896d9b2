#!/usr/bin/env bash
# Installs what is needed, builds everything and lays out the runnable AppFolder in build/AppFolder.
# One build holds every interface language (translations/); the user picks one in Preferences.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
bash "$root/scripts/install-deps.sh"
cmake -S "$root" -B "$root/build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_COMPILE_WARNING_AS_ERROR=ON
cmake --build "$root/build" -j "$(nproc)"
