#!/usr/bin/env bash
# Sets everything up and runs the whole test suite headless; exits non-zero on any failure.
# The interface tests (label "interface") run in every language of the one build; the core tests
# (GoogleTest's Suite.Case) and the window's tests that read error boxes run once more on a
# Russian desktop (LANG=ru_RU.UTF-8), where the system's messages are Russian.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
bash "$root/scripts/build.sh"
export QT_QPA_PLATFORM=offscreen
export QTWEBENGINE_CHROMIUM_FLAGS="--no-sandbox --disable-gpu --disable-dev-shm-usage"
export QTWEBENGINE_DISABLE_SANDBOX=1
cd "$root/build"
ctest --output-on-failure --timeout 600 -j 2
LANG=ru_RU.UTF-8 LC_ALL=ru_RU.UTF-8 ctest --output-on-failure --timeout 600 -j 2 \
  -R '^(settings_test|deal_test|database_test|descriptions_editor_test|program_state_test|translations_test)$|^[A-Z][A-Za-z]*Test\.'
