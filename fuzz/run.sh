#!/usr/bin/env bash
# Builds the fuzz targets with clang in build-fuzz/ and runs one of them for
# the given number of seconds (default 60), one job.
# Usage: fuzz/run.sh [seconds] [project_file|picture|command_line]
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-60}
target=${2:-project_file}

if ! command -v clang++ >/dev/null; then
  apt-get install -y clang
fi
if ! ls /usr/lib/llvm-*/lib/clang/*/lib/linux/libclang_rt.fuzzer-x86_64.a >/dev/null 2>&1; then
  apt-get install -y libclang-rt-dev || apt-get install -y "libclang-rt-$(clang++ --version | sed -n 's/.*version \([0-9]*\).*/\1/p')-dev"
fi

cmake -S fuzz -B build-fuzz -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build-fuzz -j2

if [ "$target" = command_line ]; then
  mkdir -p build-fuzz/command-line-corpus build-fuzz/crashes
  # A controller's arguments, NUL between them; fuzz/command-line-seeds starts the corpus.
  build-fuzz/command_line_fuzz build-fuzz/command-line-corpus fuzz/command-line-seeds \
    -max_total_time="$seconds" -max_len=4096 -malloc_limit_mb=256 -rss_limit_mb=2048 \
    -timeout=10 -artifact_prefix=build-fuzz/crashes/ -print_final_stats=1
  exit 0
fi

if [ "$target" = picture ]; then
  mkdir -p build-fuzz/picture-corpus build-fuzz/crashes
  # Small pictures of every kind the program reads start the corpus.
  build-fuzz/picture_fuzz build-fuzz/picture-corpus fuzz/picture-seeds \
    -max_total_time="$seconds" -max_len=65536 -malloc_limit_mb=512 -rss_limit_mb=2048 \
    -timeout=10 -artifact_prefix=build-fuzz/crashes/ -print_final_stats=1
  exit 0
fi

mkdir -p build-fuzz/corpus build-fuzz/crashes
# New inputs go to the working corpus; fuzz/seeds holds the starting files.
build-fuzz/project_file_fuzz build-fuzz/corpus fuzz/seeds \
  -max_total_time="$seconds" -max_len=16384 -malloc_limit_mb=256 -rss_limit_mb=2048 \
  -dict=fuzz/project_file.dict -timeout=10 -artifact_prefix=build-fuzz/crashes/ -print_final_stats=1
