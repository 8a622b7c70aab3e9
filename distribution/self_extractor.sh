#!/bin/sh
# Unpacks Telvinor into the current directory. A compressed tar file follows this script.
# Programs and their delivered files are replaced; data files never are.

exec 2>&1 # the installer shows only standard output
fatal=2   # the installer takes an exit code above 1 for a damaged archive

# Nothing is put in place until everything has been unpacked and checked. An unpacking that was
# killed left its files behind, which nothing else would ever remove.
rm -rf ./.unpacking.*
unpacked=$(mktemp -d ./.unpacking.XXXXXX) || exit $fatal
trap 'rm -rf "$unpacked"' EXIT
trap 'exit $fatal' HUP INT TERM

echo "Unpacking"
script_lines=$(sed -n '/^exit 0$/{=;q;}' "$0")
tail -n "+$((script_lines + 1))" "$0" | tar -xzmof - -C "$unpacked" || exit $fatal

# The programs match names without regard to case. The category list and its index only make
# sense together, so either one keeps both starters out.
for starter in "$unpacked"/starter/*; do
  family=${starter##*/}
  case $family in CTGRIE1.*) family='CTGRIE1.*' ;; esac
  if [ -n "$(find . -maxdepth 1 -iname "$family")" ]; then
    echo "Keeping ${starter##*/}"
  else
    mv "$starter" "$unpacked" || exit $fatal
  fi
done
rm -rf "$unpacked/starter"

# Each file is on the disk before its name replaces the old one's, and every name before the
# installer is told that all went well: whenever the power fails, each file is the old or the new.
sync -- "$unpacked"/* || exit $fatal
for file in "$unpacked"/*; do
  echo "Installing ${file##*/}"
  mv -fT "$file" "./${file##*/}" || exit $fatal
done
sync . || exit $fatal
exit 0
