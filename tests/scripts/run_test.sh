#!/usr/bin/env bash
# run_test.sh RUN: runs the script RUN in a copy of the tree whose build and programs are stubs, and
# checks the data directory that it picks from the command line, XDG_DATA_HOME and HOME.
set -euo pipefail
run=$(realpath "$1")
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
failures=0

tree=$scratch/tree
mkdir -p "$tree/scripts" "$tree/build/release/bin/starter" "$scratch/home" "$scratch/start"
cp "$run" "$tree/run"
printf '#!/bin/sh\n' >"$tree/scripts/set-up"
printf '#!/bin/sh\n' >"$tree/scripts/build"
printf '#!/bin/sh\necho "$1"\n' >"$tree/build/release/bin/telvinor"
chmod +x "$tree/scripts/"* "$tree/build/release/bin/telvinor"
echo starter >"$tree/build/release/bin/starter/VQ.DD1"

# Whatever goes wrong, nothing is made outside the scratch directory.
mkdir "$scratch/bin"
cat >"$scratch/bin/mkdir" <<GUARD
#!/bin/sh
for name; do
  case \$name in
    /*) case \$name in "$scratch"/*) ;; *) echo "mkdir outside the scratch: \$name"; exit 1 ;; esac ;;
  esac
done
exec $(command -v mkdir) "\$@"
GUARD
chmod +x "$scratch/bin/mkdir"

# expect NAME STATUS OUTPUT ENVIRONMENT [ARGUMENT]: runs ./run from the directory "start" with only
# the environment given, and checks its status and what it printed, the program's data directory
# or its message. A data directory must have been given its starter file.
expect() {
  local name=$1 status=$2 expected=$3 environment=$4 output outcome=0
  shift 4
  # The environment is split into its assignments.
  output=$(cd "$scratch/start" && env -i PATH="$scratch/bin:$PATH" $environment "$tree/run" "$@" 2>&1) ||
    outcome=$?
  if [[ $outcome != "$status" || $output != *"$expected"* ]] ||
    { ((status == 0)) && [[ ! -f $output/VQ.DD1 ]]; }; then
    echo "FAILED: $name: status $outcome, expected $status with \"$expected\"; it said:"
    echo "$output"
    failures=$((failures + 1))
  else
    echo "passed: $name"
  fi
}

home=$scratch/home
expect "home" 0 "$home/.local/share/telvinor" "HOME=$home"
expect "an absolute XDG_DATA_HOME" 0 "$scratch/data/telvinor" "HOME=$home XDG_DATA_HOME=$scratch/data"
expect "XDG_DATA_HOME without HOME" 0 "$scratch/only/telvinor" "XDG_DATA_HOME=$scratch/only"
expect "an empty XDG_DATA_HOME" 0 "$home/.local/share/telvinor" "HOME=$home XDG_DATA_HOME="
expect "a relative XDG_DATA_HOME" 0 "$home/.local/share/telvinor" "HOME=$home XDG_DATA_HOME=data"
expect "a directory named" 0 "$scratch/start/mine" "" telvinor mine
expect "no HOME" 1 "./run: HOME is not set" ""
expect "an empty HOME" 1 "./run: HOME is not set" "HOME="
expect "a relative XDG_DATA_HOME without HOME" 1 "./run: HOME is not set" "XDG_DATA_HOME=data"

leftovers=$(ls -A "$scratch/start")
if [[ $leftovers != mine ]]; then
  echo "FAILED: the start directory holds \"$leftovers\" where only \"mine\" was named"
  failures=$((failures + 1))
fi
((failures == 0))
