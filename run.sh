#!/usr/bin/env bash
# Sets up, builds and starts Quorvane. Arguments pass through to the program,
# so the same command starts the viewer: ./run.sh "file.zvq,Scene,LARGE,..."
set -euo pipefail
cd "$(dirname "$0")"
scripts/setup.sh build
exec build/quorvane/quorvane "$@"
