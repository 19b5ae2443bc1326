#!/usr/bin/env bash
# Installs what is missing, builds, copies the program into the user's own program
# folder (keeping every data file the program wrote there) and starts it.
set -euo pipefail
cd "$(dirname "$0")"
scripts/install-deps
scripts/build

home="${CORVANA_HOME:-$HOME/.local/share/CorvanaTraining}"
mkdir -p "$home"
# Program files are replaced; the user's data files are never touched.
tar -C build/program \
    --exclude=./settings.ini --exclude=./cv_pil2.sav --exclude=./cv_pil2.sav_new \
    --exclude=./training.dat --exclude=./training.dat.bak \
    --exclude=./AC_Runnings --exclude=./AC_Results \
    -cf - . | tar -C "$home" -xf -
exec "$home/CorvanaPil2" "$@"
