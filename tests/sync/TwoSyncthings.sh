# Two Syncthing instances on this machine that share one folder: the sync engine the data folders
# are kept on several machines with, for the tests that follow a file from one side to the other.
# Sourced by tests, like tests/desktop/Desktop.sh. The two sides are called a and b.
#
# Each instance has a private home under the test's work folder (keys made by `syncthing
# generate`), a REST address and a sync address on free loopback ports, an API key of its own, and
# talks to nothing but the other one: no relays, no global or local discovery (each knows the other
# by its address tcp://127.0.0.1:PORT), no NAT traversal, no usage or crash reports, no upgrades,
# no browser.
#
#   SyncthingsAvailable                  true when syncthing, curl and jq are installed
#   SyncthingsSkipUnlessAvailable        otherwise says why and exits with 77 (give the test
#                                        SKIP_RETURN_CODE 77)
#   SyncthingsCreate WORK DIR_A DIR_B [NAME=VALUE...]
#                                        makes both homes under WORK; DIR_A and DIR_B are the shared
#                                        folder's path on each side (made when missing). Settings:
#                                          rescanIntervalS (3600) fsWatcherEnabled (true)
#                                          fsWatcherDelayS (1) ignorePerms (false) maxConflicts (10)
#                                          type (sendreceive) reconnectionIntervalS (1)
#   SyncthingsStart [SIDE]               starts both (or one side again after SyncthingsStop SIDE);
#                                        returns once each answers on its REST address
#   SyncthingsStop [SIDE]                stops both, or one side; safe to call more than once
#   SyncthingsKill SIDE                  ends SIDE at once, as a crash or a power cut would
#   SyncthingsWaitConnected [SECONDS]    until a and b are connected (default 60 s)
#   SyncthingsWaitDisconnected [SECONDS] until they are not
#   SyncthingsWaitInSync [SECONDS]       until both are connected, idle, need nothing and hold the
#                                        same files (a change not yet scanned is not seen: call
#                                        SyncthingsRescan first, or wait for the watcher)
#   SyncthingsWaitFile SIDE PATH [SECONDS] [SAME_AS]
#                                        until PATH (relative to the shared folder) is on SIDE, and,
#                                        given SAME_AS, has the bytes of that file
#   SyncthingsWaitGone SIDE PATH [SECONDS]
#                                        until PATH is no longer on SIDE
#   SyncthingsWaitConflict SIDE [PATTERN] [SECONDS]
#                                        until SIDE holds a conflict copy (of files matching PATTERN,
#                                        a glob, default *); prints the copies' names
#   SyncthingsConflicts SIDE             prints the conflict copies on SIDE, one a line
#   SyncthingsPauseDevice SIDE / SyncthingsResumeDevice SIDE
#                                        SIDE stops (starts again) talking to the other side; with
#                                        one side paused they are apart, both keep running and
#                                        scanning. (Syncthing 1.19 keeps this pause in memory only:
#                                        a side started again talks to the other at once.)
#   SyncthingsPauseFolder SIDE / SyncthingsResumeFolder SIDE
#                                        SIDE stops (starts again) scanning and syncing the folder;
#                                        this one is saved and lasts across a restart
#   SyncthingsRescan SIDE [PATH]         SIDE scans the folder (or PATH in it) now; returns when done
#   SyncthingsRest SIDE METHOD URLPATH [JSON]
#                                        one REST call (e.g. GET /rest/db/status?folder=...);
#                                        prints the answer, fails on an HTTP error
#
# Afterwards: syncthing_dir[SIDE] is the shared folder's path, syncthing_id[SIDE] the device ID,
# syncthing_log[SIDE] the instance's log (a good thing to print when a wait fails),
# SYNCTHING_FOLDER the folder's ID. Every wait polls its condition and, when time runs out, says
# what it saw on stderr and returns 1.
#
# A test (exits 77 where Syncthing is missing; stops both whatever happens):
#   source tests/sync/TwoSyncthings.sh
#   SyncthingsSkipUnlessAvailable
#   work="$(mktemp -d)"; trap 'SyncthingsStop; rm -rf "$work"' EXIT
#   SyncthingsCreate "$work" "$work/a/database" "$work/b/database"
#   SyncthingsStart && SyncthingsWaitConnected
#   echo ... > "$work/a/database/x.srml"
#   SyncthingsWaitFile b x.srml 30 "$work/a/database/x.srml"   # about 1.5 s: the watcher's delay

SYNCTHING_FOLDER=shared
declare -gA syncthing_dir=() syncthing_id=() syncthing_log=() syncthing_home=()
declare -gA syncthing_gui=() syncthing_listen=() syncthing_key=() syncthing_pid=()
declare -gA syncthing_setting=()
syncthing_work=""

SyncthingsAvailable() {
  command -v syncthing > /dev/null && command -v curl > /dev/null && command -v jq > /dev/null
}

SyncthingsSkipUnlessAvailable() {
  if ! SyncthingsAvailable; then
    echo "SKIP: this test needs the Debian packages syncthing, curl and jq" \
      "(scripts/install-deps.sh installs them); they are not installed here" >&2
    exit 77
  fi
}

_SyncthingsSay() { echo "TwoSyncthings: $*" >&2; }

_SyncthingsOther() { if [ "$1" = a ]; then echo b; else echo a; fi; }

_SyncthingsSides() {
  if [ $# -gt 0 ] && [ -n "$1" ]; then
    case "$1" in
      a | b) echo "$1" ;;
      *) _SyncthingsSay "no side '$1' (a or b)"; return 1 ;;
    esac
  else
    echo a b
  fi
}

# A loopback port nothing listens on and none of ours uses. Another program can still take it
# before Syncthing does; SyncthingsStart sees that and tries other ports.
_SyncthingsFreePort() {
  local port used
  for _ in $(seq 200); do
    port=$((20000 + (RANDOM * 32768 + RANDOM) % 40000))
    used="${syncthing_gui[*]:-} ${syncthing_listen[*]:-}"
    case " $used " in *" $port "*) continue ;; esac
    if ! (exec 3<> "/dev/tcp/127.0.0.1/$port") 2> /dev/null; then
      echo "$port"
      return 0
    fi
  done
  _SyncthingsSay "found no free loopback port"
  return 1
}

_SyncthingsXml() { # escapes text for an XML element or attribute
  local text="$1"
  text="${text//&/&amp;}"; text="${text//</&lt;}"; text="${text//>/&gt;}"; text="${text//\"/&quot;}"
  printf '%s' "$text"
}

_SyncthingsDeviceXml() { # SIDE: the device element for SIDE, as both configurations list it
  local side="$1"
  cat << EOF
    <device id="${syncthing_id[$side]}" name="$side" compression="metadata" introducer="false">
        <address>tcp://127.0.0.1:${syncthing_listen[$side]}</address>
        <paused>false</paused>
        <autoAcceptFolders>false</autoAcceptFolders>
    </device>
EOF
}

# Writes SIDE's config.xml from the settings: used before the first start only. Later the
# instance owns the file: what REST's configuration calls change (a paused folder) lasts across
# a restart.
_SyncthingsWriteConfig() {
  local side="$1" version="$2" other
  other="$(_SyncthingsOther "$side")"
  local -n s=syncthing_setting
  {
    echo "<configuration version=\"$version\">"
    cat << EOF
    <folder id="$SYNCTHING_FOLDER" label="$SYNCTHING_FOLDER" path="$(_SyncthingsXml "${syncthing_dir[$side]}")" type="${s[type]}" rescanIntervalS="${s[rescanIntervalS]}" fsWatcherEnabled="${s[fsWatcherEnabled]}" fsWatcherDelayS="${s[fsWatcherDelayS]}" ignorePerms="${s[ignorePerms]}" autoNormalize="true">
        <filesystemType>basic</filesystemType>
        <device id="${syncthing_id[a]}"></device>
        <device id="${syncthing_id[b]}"></device>
        <minDiskFree unit="%">0</minDiskFree>
        <maxConflicts>${s[maxConflicts]}</maxConflicts>
        <markerName>.stfolder</markerName>
        <paused>false</paused>
    </folder>
EOF
    _SyncthingsDeviceXml "$side"
    _SyncthingsDeviceXml "$other"
    cat << EOF
    <gui enabled="true" tls="false" debugging="false">
        <address>127.0.0.1:${syncthing_gui[$side]}</address>
        <apikey>${syncthing_key[$side]}</apikey>
        <theme>default</theme>
    </gui>
    <options>
        <listenAddress>tcp://127.0.0.1:${syncthing_listen[$side]}</listenAddress>
        <globalAnnounceEnabled>false</globalAnnounceEnabled>
        <localAnnounceEnabled>false</localAnnounceEnabled>
        <relaysEnabled>false</relaysEnabled>
        <natEnabled>false</natEnabled>
        <announceLANAddresses>false</announceLANAddresses>
        <reconnectionIntervalS>${s[reconnectionIntervalS]}</reconnectionIntervalS>
        <startBrowser>false</startBrowser>
        <urAccepted>-1</urAccepted>
        <urSeen>3</urSeen>
        <autoUpgradeIntervalH>0</autoUpgradeIntervalH>
        <crashReportingEnabled>false</crashReportingEnabled>
        <restartOnWakeup>false</restartOnWakeup>
        <setLowPriority>false</setLowPriority>
        <minHomeDiskFree unit="%">0</minHomeDiskFree>
    </options>
</configuration>
EOF
  } > "${syncthing_home[$side]}/config.xml"
}

SyncthingsCreate() {
  if [ $# -lt 3 ]; then
    _SyncthingsSay "usage: SyncthingsCreate WORK DIR_A DIR_B [NAME=VALUE...]"
    return 1
  fi
  [ -n "$syncthing_work" ] && SyncthingsStop # instances of an earlier SyncthingsCreate
  syncthing_work="$(cd "$1" && pwd)"
  syncthing_dir[a]="$2"
  syncthing_dir[b]="$3"
  shift 3
  syncthing_setting=([rescanIntervalS]=3600 [fsWatcherEnabled]=true [fsWatcherDelayS]=1
    [ignorePerms]=false [maxConflicts]=10 [type]=sendreceive [reconnectionIntervalS]=1)
  local pair name
  for pair in "$@"; do
    name="${pair%%=*}"
    if [ -z "${syncthing_setting[$name]+set}" ] || [ "$name" = "$pair" ]; then
      _SyncthingsSay "unknown setting '$pair' (known: ${!syncthing_setting[*]})"
      return 1
    fi
    syncthing_setting[$name]="${pair#*=}"
  done
  local side out
  for side in a b; do
    mkdir -p "${syncthing_dir[$side]}/.stfolder"
    syncthing_dir[$side]="$(cd "${syncthing_dir[$side]}" && pwd)"
    syncthing_home[$side]="$syncthing_work/syncthing-$side"
    syncthing_log[$side]="$syncthing_work/syncthing-$side.log"
    syncthing_key[$side]="key-$side-$RANDOM$RANDOM$RANDOM"
    syncthing_pid[$side]=""
    rm -rf "${syncthing_home[$side]}"
    if ! out="$(syncthing generate --home="${syncthing_home[$side]}" --no-default-folder \
      --skip-port-probing 2>&1)"; then
      _SyncthingsSay "syncthing generate failed for $side: $out"
      return 1
    fi
    syncthing_id[$side]="$(sed -n 's/.*Device ID: *\([A-Z0-9-]*\).*/\1/p' <<< "$out" | head -1)"
    if [ -z "${syncthing_id[$side]}" ]; then
      _SyncthingsSay "syncthing generate named no device ID for $side: $out"
      return 1
    fi
  done
  # The generated configuration names the version this Syncthing writes; ours takes the same.
  syncthing_config_version="$(sed -n 's/.*<configuration version="\([0-9]*\)".*/\1/p' \
    "${syncthing_home[a]}/config.xml" | head -1)"
  if [ -z "$syncthing_config_version" ]; then
    _SyncthingsSay "cannot read the configuration version from ${syncthing_home[a]}/config.xml"
    return 1
  fi
  _SyncthingsPickPorts
}

_SyncthingsPickPorts() {
  local side
  syncthing_gui=() syncthing_listen=()
  for side in a b; do
    syncthing_gui[$side]="$(_SyncthingsFreePort)" || return 1
    syncthing_listen[$side]="$(_SyncthingsFreePort)" || return 1
  done
  for side in a b; do
    _SyncthingsWriteConfig "$side" "$syncthing_config_version"
    rm -f "${syncthing_home[$side]}/.started"
  done
}

SyncthingsRest() {
  local side="$1" method="$2" path="$3" data="${4:-}"
  local args=(-sS --fail --max-time 30 -X "$method" -H "X-API-Key: ${syncthing_key[$side]}")
  [ -n "$data" ] && args+=(-H "Content-Type: application/json" --data "$data")
  curl "${args[@]}" "http://127.0.0.1:${syncthing_gui[$side]}$path"
}

_SyncthingsRunning() { # SIDE: true while the process runs (a finished child is reaped)
  local pid="${syncthing_pid[$1]:-}" state
  [ -n "$pid" ] || return 1
  state="$(awk '{print $3}' "/proc/$pid/stat" 2> /dev/null || true)"
  if [ -z "$state" ] || [ "$state" = Z ]; then
    wait "$pid" 2> /dev/null || true
    return 1
  fi
}

_SyncthingsLaunch() { # SIDE: starts SIDE's process, its output going to its log
  local side="$1"
  echo "--- start $(date '+%F %T') gui 127.0.0.1:${syncthing_gui[$side]}" \
    "sync 127.0.0.1:${syncthing_listen[$side]}" >> "${syncthing_log[$side]}"
  STNODEFAULTFOLDER=1 STNOUPGRADE=1 STNORESTART=1 GOMAXPROCS=1 \
    syncthing serve --home="${syncthing_home[$side]}" --no-browser --no-restart --no-upgrade \
    --gui-address="http://127.0.0.1:${syncthing_gui[$side]}" \
    --gui-apikey="${syncthing_key[$side]}" --logflags=3 \
    >> "${syncthing_log[$side]}" 2>&1 < /dev/null &
  syncthing_pid[$side]=$!
}

# Waits until SIDE's REST address answers with SIDE's own device ID and its sync listener is up.
# Returns 2 when a port was taken by another program.
_SyncthingsAwaitStart() {
  local side="$1" status listen_error
  local deadline=$((SECONDS + 30))
  while [ $SECONDS -lt $deadline ]; do
    if ! _SyncthingsRunning "$side"; then
      if tail -n 20 "${syncthing_log[$side]}" | grep -q "address already in use"; then
        return 2
      fi
      _SyncthingsSay "$side ended at start; its log ${syncthing_log[$side]} ends with:"
      tail -n 15 "${syncthing_log[$side]}" >&2
      return 1
    fi
    if status="$(SyncthingsRest "$side" GET /rest/system/status 2> /dev/null)"; then
      if [ "$(jq -r .myID <<< "$status")" != "${syncthing_id[$side]}" ]; then
        return 2 # another program answers on this port
      fi
      listen_error="$(jq -r --arg l "tcp://127.0.0.1:${syncthing_listen[$side]}" \
        '.connectionServiceStatus[$l] | if . == null then "-" else (.error // "") end' \
        <<< "$status")"
      if [ -z "$listen_error" ]; then
        return 0
      elif [ "$listen_error" != "-" ]; then
        grep -q "in use" <<< "$listen_error" && return 2
        _SyncthingsSay "$side cannot listen: $listen_error"
        return 1
      fi
    fi
    sleep 0.1
  done
  _SyncthingsSay "$side did not answer on 127.0.0.1:${syncthing_gui[$side]} within 30 s;" \
    "its log ${syncthing_log[$side]} ends with:"
  tail -n 15 "${syncthing_log[$side]}" >&2
  return 1
}

SyncthingsStart() {
  local sides side result attempt fresh=yes
  sides="$(_SyncthingsSides "${1:-}")" || return 1
  [ -e "${syncthing_home[a]}/.started" ] || [ -e "${syncthing_home[b]}/.started" ] && fresh=""
  for attempt in 1 2 3 4 5; do
    result=0
    # One after the other: the second one's first dial finds the first one listening. (Started
    # together, in 2 of about 60 starts they connected only after about 19 s: both first dials
    # can fail, and Syncthing dials again after growing pauses at first.)
    for side in $sides; do
      _SyncthingsRunning "$side" && continue
      _SyncthingsLaunch "$side"
      _SyncthingsAwaitStart "$side" || { result=$?; break; }
      touch "${syncthing_home[$side]}/.started"
    done
    [ $result -eq 0 ] && return 0
    SyncthingsStop
    [ $result -eq 2 ] || return 1
    # A port was taken between choosing and binding. Before either side first ran, both can
    # move to other ports; afterwards the other side knows this one's address, so give up.
    if [ -z "$fresh" ]; then
      _SyncthingsSay "$side's port is taken by another program; cannot start it again"
      return 1
    fi
    _SyncthingsSay "a port was taken; trying others (attempt $attempt)"
    _SyncthingsPickPorts || return 1
  done
  _SyncthingsSay "could not find free ports in 5 attempts"
  return 1
}

_SyncthingsChildren() { # PID: the processes whose parent is PID
  local stat fields parent pid
  for stat in /proc/[0-9]*/stat; do
    fields="$(cat "$stat" 2> /dev/null)" || continue
    fields="${fields##*) }" # what follows the command's name: state, parent, ...
    read -r _ parent _ <<< "$fields"
    pid="${stat#/proc/}"
    [ "$parent" = "$1" ] && echo "${pid%/stat}"
  done
  return 0
}

# Ends SIDE at once, as a crash or a power cut would: no shutdown, nothing flushed. (Syncthing
# runs as a monitor process that starts the syncing one; both are ended.)
SyncthingsKill() {
  local side="$1" pid child
  pid="${syncthing_pid[$side]:-}"
  [ -n "$pid" ] || return 0
  local children
  children="$(_SyncthingsChildren "$pid")"
  kill -KILL "$pid" 2> /dev/null || true
  for child in $children; do kill -KILL "$child" 2> /dev/null || true; done
  { wait "$pid"; } 2> /dev/null || true
  syncthing_pid[$side]=""
}

SyncthingsStop() {
  local sides side
  sides="$(_SyncthingsSides "${1:-}")" || return 1
  for side in $sides; do
    _SyncthingsRunning "$side" || continue
    SyncthingsRest "$side" POST /rest/system/shutdown > /dev/null 2>&1 || true
  done
  for side in $sides; do
    local deadline=$((SECONDS + 15))
    while _SyncthingsRunning "$side" && [ $SECONDS -lt $deadline ]; do sleep 0.1; done
    if _SyncthingsRunning "$side"; then
      _SyncthingsSay "$side did not shut down within 15 s; killing it"
      SyncthingsKill "$side"
    fi
    syncthing_pid[$side]=""
  done
}

_SyncthingsConnected() { # SIDE: true when SIDE holds a connection to the other side
  local other
  other="$(_SyncthingsOther "$1")"
  [ "$(SyncthingsRest "$1" GET /rest/system/connections 2> /dev/null \
    | jq -r --arg id "${syncthing_id[$other]}" '.connections[$id].connected // false')" = true ]
}

# Polls COMMAND... every 0.1 s for SECONDS; true as soon as it succeeds.
_SyncthingsPoll() {
  local seconds="$1"
  shift
  local deadline=$((SECONDS + seconds))
  while :; do
    "$@" && return 0
    [ $SECONDS -ge $deadline ] && return 1
    sleep 0.1
  done
}

SyncthingsWaitConnected() {
  local seconds="${1:-60}"
  _SyncthingsPoll "$seconds" eval '_SyncthingsConnected a && _SyncthingsConnected b' && return 0
  _SyncthingsSay "a and b are not connected after $seconds s (see ${syncthing_log[a]}," \
    "${syncthing_log[b]})"
  return 1
}

SyncthingsWaitDisconnected() {
  local seconds="${1:-60}"
  _SyncthingsPoll "$seconds" eval '! _SyncthingsConnected a && ! _SyncthingsConnected b' \
    && return 0
  _SyncthingsSay "a and b are still connected after $seconds s"
  return 1
}

# How SIDE sees the folder and the other side's completion of it, as one JSON object.
_SyncthingsFolderJson() {
  local side="$1" other status completion
  other="$(_SyncthingsOther "$side")"
  status="$(SyncthingsRest "$side" GET "/rest/db/status?folder=$SYNCTHING_FOLDER" 2> /dev/null)" \
    || status='{}'
  completion="$(SyncthingsRest "$side" GET \
    "/rest/db/completion?folder=$SYNCTHING_FOLDER&device=${syncthing_id[$other]}" 2> /dev/null)" \
    || completion='{}'
  jq -cn --argjson s "$status" --argjson c "$completion" '{s: $s, c: $c}'
}

_SyncthingsFolderSummary() { # SIDE: one line for messages
  _SyncthingsFolderJson "$1" | jq -r '.s as $s | .c as $c |
    "state=\($s.state) need=\($s.needTotalItems) errors=\($s.errors)+\($s.pullErrors // 0)" +
    " global=\($s.globalFiles)/\($s.globalBytes)/\($s.globalDeleted)" +
    " local=\($s.localFiles)/\($s.localBytes)/\($s.localDeleted)" +
    " peer=\($c.completion // "?")%/\($c.needItems // "?")"'
}

# Prints SIDE's global files/bytes/deleted when SIDE is idle, needs nothing, has no errors, holds
# the global state locally and sees the other side complete; fails otherwise.
_SyncthingsSettled() {
  _SyncthingsFolderJson "$1" | jq -er '.s as $s | .c as $c |
    if $s.state == "idle" and $s.needTotalItems == 0 and $s.errors == 0
       and ($s.pullErrors // 0) == 0 and $s.globalFiles == $s.localFiles
       and $s.globalBytes == $s.localBytes and $s.globalDeleted == $s.localDeleted
       and $c.completion == 100 and ($c.needItems // 0) == 0
    then "\($s.globalFiles)/\($s.globalBytes)/\($s.globalDeleted)" else false end'
}

_SyncthingsInSync() {
  _SyncthingsConnected a && _SyncthingsConnected b || return 1
  local ga gb
  ga="$(_SyncthingsSettled a)" && gb="$(_SyncthingsSettled b)" && [ "$ga" = "$gb" ]
}

SyncthingsWaitInSync() {
  local seconds="${1:-60}"
  _SyncthingsPoll "$seconds" _SyncthingsInSync && return 0
  _SyncthingsSay "a and b are not in sync after $seconds s:"
  _SyncthingsSay "  a: $(_SyncthingsFolderSummary a)"
  _SyncthingsSay "  b: $(_SyncthingsFolderSummary b)"
  return 1
}

_SyncthingsHasFile() { # PATH [SAME_AS]
  [ -f "$1" ] || return 1
  [ -z "${2:-}" ] || cmp -s "$1" "$2"
}

SyncthingsWaitFile() {
  local side="$1" path="$2" seconds="${3:-60}" same_as="${4:-}"
  local file="${syncthing_dir[$side]}/$path"
  _SyncthingsPoll "$seconds" _SyncthingsHasFile "$file" "$same_as" && return 0
  if [ -f "$file" ]; then
    _SyncthingsSay "$path on $side still differs from $same_as after $seconds s"
  else
    _SyncthingsSay "$path has not arrived on $side after $seconds s"
  fi
  _SyncthingsSay "  $side: $(_SyncthingsFolderSummary "$side")"
  return 1
}

SyncthingsWaitGone() {
  local side="$1" path="$2" seconds="${3:-60}"
  _SyncthingsPoll "$seconds" eval "[ ! -e \"\${syncthing_dir[$side]}/\$path\" ]" && return 0
  _SyncthingsSay "$path is still on $side after $seconds s"
  _SyncthingsSay "  $side: $(_SyncthingsFolderSummary "$side")"
  return 1
}

SyncthingsConflicts() {
  local side="$1"
  (cd "${syncthing_dir[$side]}" && find . -name '*.sync-conflict-*' -not -name '.syncthing.*' \
    | sed 's|^\./||' | LC_ALL=C sort)
}

_SyncthingsHasConflict() { # SIDE PATTERN
  SyncthingsConflicts "$1" | grep -q . || return 1
  local name
  while IFS= read -r name; do
    # The conflict copy of x.ext is x.sync-conflict-<date>-<time>-<device>.ext
    # shellcheck disable=SC2053
    [[ "$(sed -E 's/\.sync-conflict-[0-9]{8}-[0-9]{6}-[A-Z0-9]{7}//' <<< "$name")" == $2 ]] \
      && return 0
  done < <(SyncthingsConflicts "$1")
  return 1
}

SyncthingsWaitConflict() {
  local side="$1" pattern="${2:-*}" seconds="${3:-60}"
  if _SyncthingsPoll "$seconds" _SyncthingsHasConflict "$side" "$pattern"; then
    SyncthingsConflicts "$side"
    return 0
  fi
  _SyncthingsSay "no conflict copy of $pattern on $side after $seconds s"
  _SyncthingsSay "  $side: $(_SyncthingsFolderSummary "$side")"
  return 1
}

SyncthingsPauseDevice() {
  local side="$1"
  SyncthingsRest "$side" POST "/rest/system/pause?device=${syncthing_id[$(_SyncthingsOther "$side")]}" \
    > /dev/null
}

SyncthingsResumeDevice() {
  local side="$1"
  SyncthingsRest "$side" POST "/rest/system/resume?device=${syncthing_id[$(_SyncthingsOther "$side")]}" \
    > /dev/null
}

SyncthingsPauseFolder() {
  SyncthingsRest "$1" PATCH "/rest/config/folders/$SYNCTHING_FOLDER" '{"paused": true}' > /dev/null
}

SyncthingsResumeFolder() {
  SyncthingsRest "$1" PATCH "/rest/config/folders/$SYNCTHING_FOLDER" '{"paused": false}' > /dev/null
}

SyncthingsRescan() {
  local side="$1" path="${2:-}" query="folder=$SYNCTHING_FOLDER"
  [ -n "$path" ] && query="$query&sub=$(jq -rn --arg p "$path" '$p | @uri')"
  SyncthingsRest "$side" POST "/rest/db/scan?$query" > /dev/null
}
