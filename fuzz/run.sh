#!/usr/bin/env bash
# Builds the fuzz targets with clang in build-fuzz/ and runs one of them for
# the given number of seconds (default 60), one job.
# Usage: fuzz/run.sh [seconds] [target]
#   targets: project_file (default), swap_file, picture, picture_names,
#            web_links, command_line
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-60}
target=${2:-project_file}
# No input takes a second; the margin is for a shared machine, where a
# fuzzer run with nice can wait long for the processor.
timeout=${FUZZ_TIMEOUT:-60}

# target -> seed folder, longest input, memory cap (MB), extra options
case "$target" in
  project_file)  seeds=fuzz/seeds;               max_len=16384; mem=256; extra=(-dict=fuzz/project_file.dict) ;;
  swap_file)     seeds=fuzz/seeds;               max_len=16384; mem=256; extra=(-dict=fuzz/project_file.dict) ;;
  picture)       seeds=fuzz/picture-seeds;       max_len=65536; mem=512; extra=() ;;
  picture_names) seeds=fuzz/picture-names-seeds; max_len=16384; mem=256; extra=() ;;
  web_links)     seeds=fuzz/web-links-seeds;     max_len=16384; mem=256; extra=() ;;
  # A controller's arguments, NUL between them.
  command_line)  seeds=fuzz/command-line-seeds;  max_len=4096;  mem=256; extra=() ;;
  *) echo "unknown target: $target" >&2; exit 2 ;;
esac

if ! command -v clang++ >/dev/null; then
  apt-get install -y clang
fi
if ! ls /usr/lib/llvm-*/lib/clang/*/lib/linux/libclang_rt.fuzzer-x86_64.a >/dev/null 2>&1; then
  apt-get install -y libclang-rt-dev || apt-get install -y "libclang-rt-$(clang++ --version | sed -n 's/.*version \([0-9]*\).*/\1/p')-dev"
fi

cmake -S fuzz -B build-fuzz -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build-fuzz -j2 --target "${target}_fuzz"

# New inputs go to the target's working corpus; the seed folder starts it.
corpus=build-fuzz/corpus-$target
mkdir -p "$corpus" build-fuzz/crashes
"build-fuzz/${target}_fuzz" "$corpus" "$seeds" \
  -max_total_time="$seconds" -max_len="$max_len" -malloc_limit_mb="$mem" -rss_limit_mb=2048 \
  -timeout="$timeout" -artifact_prefix="build-fuzz/crashes/$target-" -print_final_stats=1 "${extra[@]}"
