#!/usr/bin/env bash
# Installs what is missing, builds the program (not the tests), and starts
# Dornavel on a demo program folder wired to the local stand-in of the
# game's CHPP service, so Dornavel can be authorised and a demo club chosen
# without a game account.
#
# The demo folder is build/demo (a copy of the program folder the build lays
# out); its settings and data survive between runs, and so does the
# authorisation: the stand-in keeps its tokens in build/standin-tokens.json.
# To use the real service instead, run build/Dornavel/Dornavel after
# entering the consumer key and secret the game issued you in
# build/Dornavel/Dornavel.ini, section [CHPP] (ConsumerKey=, ConsumerSecret=;
# Direccion defaults to the game's host).
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/install-deps.sh
# Only what the demo runs: the program with its folder (language files,
# sounds, pristine data), Tarsimo with its files, and the helper that points
# the demo's Tarsimo at the throw-away database. The tests and benchmarks
# are built by ./scripts/test.sh.
./scripts/build.sh --target Dornavel --target Tarsimo --target conexion_demo

demo=build/demo
port="${DNV_DEMO_PORT:-8470}"

# The demo runs beside a throw-away statistics database on loopback, the one
# the tests use (scripts/with-mariadb.sh), so the demo's Tarsimo really
# uploads; the server stops when the program ends.
demo_run() {
  # The program and its shipped files, the settings of a first start pointing
  # at the stand-in, Tarsimo's site at the stand-in and its database at the
  # throw-away server (tools/demo_folder.py).
  python3 tools/demo_folder.py build/Dornavel "$demo" "$port"

  # The stand-in keeps the tokens it issued in build/, so an authorisation
  # outlives the restarts of this command as the real service's does. It
  # serves the game's own week, whose documents are fetched now, as the
  # computer's clock has it.
  python3 tools/standin/standin.py --port "$port" --token-file build/standin-tokens.json --week 2 \
    > build/standin.log 2>&1 &
  standin=$!
  trap 'kill "$standin" 2>/dev/null || true' EXIT
  sleep 1
  echo "Stand-in of the CHPP service on http://127.0.0.1:$port (log: build/standin.log)"
  echo "Statistics database on 127.0.0.1:$DORNAVEL_TEST_DB_PORT (thrown away when Dornavel ends)"
  echo "Demo program folder: $demo"
  "$demo/Dornavel"
}
export demo port
./scripts/with-mariadb.sh bash -c "$(declare -f demo_run); demo_run"
