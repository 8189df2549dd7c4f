#!/usr/bin/env bash
# Fails when a binary carries any of the developer tools (TOLVANE_DEV_TOOLS):
# their classes and the texts they register. Run on the release build.
#   scripts/check-no-dev-tools.sh [binary]   (default: build/release/app/tolvane)
set -euo pipefail
cd "$(dirname "$0")/.."
binary=${1:-build/release/app/tolvane}
[ -x "$binary" ] || { echo "check-no-dev-tools: no binary at $binary"; exit 2; }

# One name per developer-only piece; a new one adds its name here.
markers=(
  Msg_C_S_ChatCommon  # the console command request, code 52
  ChatCommand  # the console
  DevConsole  # the console's command entry in a run (--console)
  CMainRole::SendCommand  # the main role's way into the console
  # The map-generation tools and the registry that offers them to the editor.
  MapGenerateCfg
  MyMapGenerator
  AloneRoamCameraCtrl
  AloneRoamMainPlayerAI
  AloneRoamMapMarkCtrl
  AloneLightRoundPlayer
  EditorComponents
  GameTimeCommands  # the console's clock commands
  VerifyBoxCommands  # the console's test puzzle command
  # The message test, the editor globals and scene tools, the skill editor.
  CMsgTest
  EditorGlobleConfig
  HCMapPoint
  ET_CreateGrid
  SkillEditor
  # The loopback game server is a program of its own, never in the client.
  LoopbackGameServer
  LoopbackWorldScript
)

# A build with shared libraries keeps our code in the libtolvane_* objects the
# binary loads, so they are searched with it.
files=("$binary")
while read -r lib; do files+=("$lib"); done < <(ldd "$binary" 2>/dev/null | awk '$1 ~ /^libtolvane_/ {print $3}')

# The symbols are listed once for all markers: a build with the sanitizers
# has hundreds of megabytes of them, too many to list again for each marker.
# A marker is a printable text of its own, so the files' raw bytes hold it
# exactly when their printable strings do.
symbols=$(mktemp)
trap 'rm -f "$symbols"' EXIT
nm -C "${files[@]}" >"$symbols" 2>/dev/null || true

found=0
for m in "${markers[@]}"; do
  if grep -qF -- "$m" "$symbols" || grep -qaF -- "$m" "${files[@]}"; then
    echo "check-no-dev-tools: $binary contains $m"
    found=1
  fi
done
[ "$found" -eq 0 ] && echo "check-no-dev-tools: $binary has no developer tools"
exit "$found"
