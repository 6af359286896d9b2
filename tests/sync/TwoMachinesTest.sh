#!/usr/bin/env bash
# Two machines on one sync engine: two Syncthing instances on 127.0.0.1 keep the `database` folders
# of two AppFolders (A and B) the same, and the program runs on B (the Qt test program given as
# $1). The program drives the engine through this harness's functions (SYNC_CONTROL below): it
# saves a reading on A and waits for it in B's open Journal, then makes both machines add a note
# to that reading while they are apart, and resolves the conflict that follows.
# Exits 77 (skipped) only where syncthing, curl or jq are not installed.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
program="$1"
# shellcheck source=tests/sync/TwoSyncthings.sh
source "$here/TwoSyncthings.sh"
SyncthingsSkipUnlessAvailable

work="$(mktemp -d)"
trap 'SyncthingsStop; rm -rf "$work"' EXIT
for side in A B; do
  cp -r "$here/../fixtures/basic" "$work/$side"
  mkdir -p "$work/$side/database"
done
# The watcher's delay as the harness sets it (1 s): the user guide says what Syncthing's default
# of 10 s means.
SyncthingsCreate "$work" "$work/A/database" "$work/B/database"
SyncthingsStart
SyncthingsWaitConnected 30

# What a child shell needs to call the harness's functions on these two instances.
declare -p syncthing_dir syncthing_id syncthing_gui syncthing_key syncthing_home syncthing_log \
  syncthing_setting SYNCTHING_FOLDER > "$work/state.sh"
cat > "$work/control.sh" << CONTROL
#!/usr/bin/env bash
# Syncthings<the function> [ARGS...] on the running pair, e.g. "PauseDevice a".
set -euo pipefail
source "$here/TwoSyncthings.sh"
source "$work/state.sh"
"Syncthings\$1" "\${@:2}"
CONTROL

status=0
SYNC_WORK="$work" SYNC_CONTROL="$work/control.sh" "$program" || status=$?
if [ "$status" -ne 0 ]; then
  for side in a b; do
    echo "--- the last lines of Syncthing $side's log:"
    tail -n 20 "${syncthing_log[$side]}" || true
  done
fi
exit "$status"
