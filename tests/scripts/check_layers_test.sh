#!/usr/bin/env bash
# check_layers_test.sh CHECK: runs the layer check CHECK on a small tree that passes, and on
# trees that each break one rule, which it must refuse with a message that names the fault.
set -euo pipefail
check=$(realpath "$1")
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
failures=0

# A tree of four layers, a test support and a test of the lowest layer.
make_tree() {
  local tree=$1 file
  mkdir -p "$tree"
  cd "$tree"
  for file in platform/file runtime/text/strings runtime/dialogs/message_box contacts/data/keys \
    tests/support/scratch tests/support/builder; do
    mkdir -p "${file%/*}"
    echo '#pragma once' >"$file.h"
    echo "#include \"$file.h\"" >"$file.cpp"
  done
  echo '#include "platform/file.h"' >>tests/support/scratch.h
  echo '#include "contacts/data/keys.h"' >>tests/support/builder.h
  mkdir -p tests/platform
  printf '#include <vector>\n#include "platform/file.h"\n#include "tests/support/scratch.h"\n' \
    >tests/platform/file_test.cpp
  cat >"$tree.layers" <<'LAYERS'
uses platform STATIC_LIBRARY
uses runtime_text STATIC_LIBRARY platform
uses runtime_dialogs STATIC_LIBRARY runtime_text
uses runtime_database STATIC_LIBRARY runtime_text
uses contacts_data STATIC_LIBRARY runtime_dialogs runtime_database
uses test_support STATIC_LIBRARY contacts_data
uses platform_tests EXECUTABLE platform test_support
source platform platform/file.cpp
source runtime_text runtime/text/strings.cpp
source runtime_dialogs runtime/dialogs/message_box.cpp
source contacts_data contacts/data/keys.cpp
source test_support tests/support/scratch.cpp
source test_support tests/support/builder.cpp
source platform_tests tests/platform/file_test.cpp
LAYERS
  git init -q
  git add .
  cd - >/dev/null
}

# expect NAME STATUS MESSAGE CHANGE: makes a tree, applies the shell command CHANGE in it, and
# checks the status of the check (0, or 1 for a refusal) and that its output holds MESSAGE.
expect() {
  local name=$1 status=$2 message=$3 change=$4 tree=$scratch/$1 output outcome=0
  make_tree "$tree"
  (cd "$tree" && eval "$change")
  output=$("$check" "$tree" "$tree.layers" 2>&1) || outcome=$?
  if [[ $outcome != "$status" || $output != *"$message"* ]]; then
    echo "FAILED: $name: status $outcome, expected $status with \"$message\"; the check said:"
    echo "$output"
    failures=$((failures + 1))
  else
    echo "passed: $name"
  fi
}

expect sound 0 "" ':'
expect angle-brackets 1 \
  "platform/file.cpp:2: platform includes runtime/text/strings.h, but runtime_text is not among" \
  'echo "#include <runtime/text/strings.h>" >>platform/file.cpp && git add .'
expect dot-dot 1 \
  "runtime_text includes runtime/text/../dialogs/message_box.h (runtime/dialogs/message_box.h), but runtime_dialogs" \
  'echo "#include \"runtime/text/../dialogs/message_box.h\"" >>runtime/text/strings.cpp && git add .'
expect relative-dot-dot 1 \
  "runtime_text includes ../dialogs/message_box.h (runtime/dialogs/message_box.h), but runtime_dialogs" \
  'echo "#include \"../dialogs/message_box.h\"" >>runtime/text/strings.cpp && git add .'
expect test-beyond-its-layer 1 \
  "platform_tests includes contacts/data/keys.h, but contacts_data is not among" \
  'echo "#include \"contacts/data/keys.h\"" >>tests/platform/file_test.cpp && git add .'
expect test-support-beyond-the-layer 1 \
  "platform_tests includes tests/support/builder.h, which includes from contacts_data" \
  'echo "#include \"tests/support/builder.h\"" >>tests/platform/file_test.cpp && git add .'
expect circle 1 \
  "name each other in a circle: " \
  'sed -i "s/^uses runtime_database STATIC_LIBRARY runtime_text$/& contacts_data/" ../circle.layers'
expect no-git 1 "is not a git work tree" 'rm -rf .git'
expect no-sources 1 "git lists no source file" 'git rm -q --cached -r .'

((failures == 0))
