#!/bin/sh
# A reference controller for the Quorvane viewer, in POSIX shell: the same as
# controller.cpp beside it.
#
#   controller.sh [-f DIR] [-s SECONDS] [-a SECONDS] PROGRAM COMMANDLINE
#
# Starts PROGRAM (the quorvane executable) with COMMANDLINE as its one
# argument, waits for the viewer to write busy.txt in its program folder, then
# waits for the run to end and prints how it ended, one line on standard
# output, with an exit status to match:
#
#   confirmed        0  the operator pressed OK, or closed the window
#   TIMEOUT          1  the viewer's time-out ran out (it left TIMEOUT.txt)
#   aborted          2  this controller created abort.txt and the viewer ended
#   failed to start  3  no busy.txt within the start wait; the viewer is ended
#   crashed          4  the viewer ended without the hand-shake: killed, a
#                       status other than 0, or busy.txt left behind
#
# A wrong command line exits with 64. Notes on the way (the viewer's process
# id, why a start failed) go to standard error.
#
# -f DIR      the viewer's program folder, where the marker files are.
#             Default: $QUORVANE_HOME when set, else the folder of PROGRAM
#             after following links (as the viewer finds its own).
# -s SECONDS  how long the viewer may take to write busy.txt (default 30).
# -a SECONDS  create abort.txt this many seconds after busy.txt appeared.
#
# One viewer runs in a program folder at a time: the markers have no room for
# two runs.

usage() {
  echo "usage: controller.sh [-f DIR] [-s SECONDS] [-a SECONDS] PROGRAM COMMANDLINE" >&2
  exit 64
}
note() { echo "controller.sh: $*" >&2; }
report() {
  echo "$1"
  exit "$2"
}
whole_seconds() {
  case $1 in '' | *[!0-9]*) usage ;; esac
}

folder=
start_wait=30
abort_after=
while getopts f:s:a: option; do
  case $option in
    f) folder=$OPTARG ;;
    s) whole_seconds "$OPTARG"; start_wait=$OPTARG ;;
    a) whole_seconds "$OPTARG"; abort_after=$OPTARG ;;
    *) usage ;;
  esac
done
shift $((OPTIND - 1))
[ $# -eq 2 ] || usage
program=$1
command_line=$2

# Where the viewer keeps its markers, found as the viewer finds its folder.
if [ -z "$folder" ]; then
  if [ -n "${QUORVANE_HOME:-}" ]; then
    folder=$QUORVANE_HOME
  else
    executable=$(command -v "$program") || executable=$program
    executable=$(readlink -f "$executable" 2>/dev/null) || true
    folder=$(dirname "${executable:-$program}")
  fi
fi
busy=$folder/busy.txt
abort=$folder/abort.txt
timeout=$folder/TIMEOUT.txt

# Polls come ten times a second where sleep takes fractions, else each second.
if sleep 0.1 2>/dev/null; then tick=0.1 per_second=10; else tick=1 per_second=1; fi

# A busy.txt left by a viewer that crashed would pass for this run's.
rm -f "$busy"

"$program" "$command_line" &
viewer=$!
note "viewer started, pid $viewer"

# Ends a viewer that will not start: SIGTERM first (it ends as its close box
# ends it), a kill when it does not go within five seconds.
end_viewer() {
  kill "$viewer" 2>/dev/null
  n=0
  while kill -0 "$viewer" 2>/dev/null && [ $n -lt $((5 * per_second)) ]; do
    sleep $tick
    n=$((n + 1))
  done
  kill -9 "$viewer" 2>/dev/null
  wait "$viewer"
}

# 1. The viewer is set up once busy.txt is there.
n=0
while [ ! -e "$busy" ]; do
  if ! kill -0 "$viewer" 2>/dev/null; then
    wait "$viewer"
    note "the viewer ended (status $?) before it wrote busy.txt"
    report "failed to start" 3
  fi
  if [ $n -ge $((start_wait * per_second)) ]; then
    note "no busy.txt in $folder within $start_wait s"
    end_viewer
    report "failed to start" 3
  fi
  sleep $tick
  n=$((n + 1))
done

# 2. The run lasts while busy.txt is there: the viewer removes it as it ends.
n=0
aborted=false
while [ -e "$busy" ] && kill -0 "$viewer" 2>/dev/null; do
  if [ -n "$abort_after" ] && [ $aborted = false ] && [ $n -ge $((abort_after * per_second)) ]; then
    : >"$abort" || note "cannot create $abort"
    aborted=true
  fi
  sleep $tick
  n=$((n + 1))
done
# The viewer ends at once after removing busy.txt.
wait "$viewer"
status=$?
# A viewer that ended before it saw the marker leaves it for the next run.
[ $aborted = true ] && rm -f "$abort"

# 3. How it ended.
if [ $status -ne 0 ] || [ -e "$busy" ]; then
  note "the viewer ended with status $status"
  rm -f "$busy"
  report crashed 4
fi
# The viewer removes TIMEOUT.txt when it is aborted, so a time-out that came
# first still shows.
[ -e "$timeout" ] && report TIMEOUT 1
if [ $aborted = true ]; then report aborted 2; fi
report confirmed 0
