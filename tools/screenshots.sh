#!/bin/sh
# Pictures of every page of the main window, to look at: German, Spanish and Russian, at the
# designed size and in a 1600x1000 window, each at scale factor 1 and 2, on an Xvfb screen
# large enough for all of them. Usage: tools/screenshots.sh [OUTPUT_FOLDER] (default
# build/screenshots). Needs a build (tools/bootstrap) and xvfb-run.
set -eu
cd "$(dirname "$0")/.."
out="${1:-build/screenshots}"
mkdir -p "$out"
test_binary=build/tests/app_screenshots_uitest
for scale in 1 2; do
  for language in de sp ru; do
    for size in "" 1600x1000; do
      folder="$out/scale$scale"
      mkdir -p "$folder"
      PRIMITIVA_SCREENSHOTS="$folder" PRIMITIVA_SCREENSHOT_LANGUAGE="$language" \
      PRIMITIVA_SCREENSHOT_SIZE="$size" QT_SCALE_FACTOR="$scale" QT_QPA_PLATFORM=xcb \
      PRIMITIVA_SOURCE_DATA="$PWD/data" XDG_CONFIG_HOME="$(mktemp -d)" \
        xvfb-run -a -s "-screen 0 2400x1600x24" "$test_binary" >/dev/null
    done
  done
done
echo "pictures in $out"
