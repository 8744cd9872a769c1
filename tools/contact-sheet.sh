#!/usr/bin/env bash
# One picture of every menu, dialog and play-interface window: plays
# tests/walkthroughs/contact_sheet.walk under the walkthrough harness (its own virtual display, the
# sample data of the build), keeps each screenshot it takes in the output folder, named as the script
# names it, and lays them out side by side in contact-sheet.png there.
#
#   tools/contact-sheet.sh [<build folder> [<output folder>]]
#
# The build folder is build/release by default, the output folder <build folder>/contact-sheet; the
# folder is emptied first. The script builds what it runs.
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build/release}
out=${2:-$build/contact-sheet}

source tools/build-env.sh
cmake --build "$build" -j "$ZUVO_JOBS" --target run_walkthrough quintarra sample_data make_contact_sheet

rm -rf "$out"
mkdir -p "$out"
run="$out/run"
with_display "$build/tests/run_walkthrough" tests/walkthroughs/contact_sheet.walk "$run"

# The screenshots in the script's order: their names begin with their number.
pictures=()
for picture in "$run"/[0-9][0-9]-*.png; do
  name=$(basename "$picture" .png)
  cp "$picture" "$out/$name.png"
  pictures+=("$out/$name.png" "${name#[0-9][0-9]-}")
done
if [ ${#pictures[@]} -eq 0 ]; then
  echo "contact-sheet: the walkthrough took no screenshots" >&2
  exit 1
fi
"$build/tools/make_contact_sheet" "$out/contact-sheet.png" 4 453 "$build/game/Res/fonts/DejaVuSans.ttf" "${pictures[@]}"
echo "contact sheet: $out/contact-sheet.png ($((${#pictures[@]} / 2)) pictures)"
