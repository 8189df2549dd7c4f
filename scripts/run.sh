#!/usr/bin/env bash
# Installs what is missing, builds the release preset (the client, the
# loopback game server and the sample package) and plays the client on the
# sample package against the loopback game server on a free local port:
# boot, launch chain, login, role creation, the world, then one fight
# against the field map's monster (the server decides it, the client
# simulates it itself and its creatures play every hit), its result and
# rewards, the save and back in the world. The server ends with the run; the
# exit code is the client's. Extra arguments go to the client, but for the
# server's own:
#
# --role new|grown: the account the server serves (new, the default: a new
# role; grown: an account past the package's level gates, with units,
# materials, tricks and fates to raise and the features open).
#
# --offline (first argument): the client alone, from boot to the login
# screen, without a game server.
set -euo pipefail
cd "$(dirname "$0")/.."
offline=0
if [[ "${1:-}" == "--offline" ]]; then
  offline=1
  shift
fi
scripts/install-deps.sh
cmake --preset release >/dev/null
cmake --build --preset release --target tolvane tolvane-loopback-server -j "$(scripts/build-jobs.sh)"
client=build/release/app/tolvane
content=build/release/content/sample
if ((offline)); then
  exec "$client" --content "$content" "$@"
fi

# The server's own arguments go to it, the others to the client.
server_args=()
client_args=()
while (($#)); do
  case "$1" in
    --role)
      server_args+=("$1" "${2:-}")
      shift $(($# > 1 ? 2 : 1))
      ;;
    --role=*)
      server_args+=("$1")
      shift
      ;;
    *)
      client_args+=("$1")
      shift
      ;;
  esac
done
set -- "${client_args[@]+"${client_args[@]}"}"

# The server prints "port N" once it listens; its request log goes to
# standard error, prefixed, beside the client's.
work=$(mktemp -d "${TMPDIR:-/tmp}/tolvane-run.XXXXXX")
server_pid=
cleanup() {
  if [[ -n "$server_pid" ]]; then
    kill "$server_pid" 2>/dev/null || true
    wait "$server_pid" 2>/dev/null || true
  fi
  rm -rf "$work"
}
trap cleanup EXIT
mkfifo "$work/port"
build/release/loopback/tolvane-loopback-server --port 0 --lifetime 600 --fight-version 2 "${server_args[@]+"${server_args[@]}"}" >"$work/port" &
server_pid=$!
port=
read -r word port <"$work/port" || true
if [[ "${word:-}" != "port" || -z "$port" ]]; then
  echo "run.sh: the loopback game server did not start" >&2
  exit 1
fi
# A fresh role on a fresh data folder each run; the account is the server's
# fake one, never a real one.
mkdir -m 0700 "$work/data"
# The run ends once the client is back in the world after the fight; the
# frames only bound a run that cannot get there.
frames=(--frames 5400)
for arg in "$@"; do
  [[ "$arg" == --frames || "$arg" == --frames=* ]] && frames=()
done
status=0
TOLVANE_ACCOUNT=runner01 TOLVANE_PASSWORD=loopback01 \
  "$client" --content "$content" --data "$work/data" --login --server "127.0.0.1:$port" \
  --role-name 柳如烟 --look 5 --fight "${frames[@]}" "$@" || status=$?
exit "$status"
