#!/usr/bin/env bash
# Prints how many compile jobs this machine can run at once: one per core,
# but no more than one per 3 GiB of memory (a sanitizer build of the message
# catalogue's heavier files takes up to about 2.7 GiB each).
cores=$(nproc 2>/dev/null || echo 2)
mem_kib=$(awk '/^MemTotal:/{print $2}' /proc/meminfo 2>/dev/null || echo 0)
by_mem=$(( mem_kib / (3 * 1024 * 1024) ))
jobs=$cores
[ "$by_mem" -lt "$jobs" ] && jobs=$by_mem
[ "$jobs" -lt 1 ] && jobs=1
echo "$jobs"
