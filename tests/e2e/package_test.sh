#!/bin/sh
# Unpacks the built .deb into a scratch root, checks what it installs, and
# runs the installed program through the end-to-end steps in a real window.
set -e
package=$1
scratch=$2
test -f "$package" || { echo "no package at $package (make package builds it)"; exit 1; }
rm -rf "$scratch"
mkdir -p "$scratch"
dpkg-deb -x "$package" "$scratch/root"
for path in usr/bin/surface-path usr/share/applications/surface-path.desktop \
            usr/share/icons/hicolor/scalable/apps/surface-path.svg \
            usr/share/metainfo/io.github.surface_path.SurfacePath.metainfo.xml; do
    test -e "$scratch/root/$path" || { echo "the package lacks $path"; exit 1; }
done
dpkg-deb -f "$package" Depends | grep -q fonts-ipafont-gothic
desktop-file-validate "$scratch/root/usr/share/applications/surface-path.desktop"
python3 "$(dirname "$0")/window_e2e.py" "$scratch/root/usr/bin/surface-path" "$scratch/e2e"
