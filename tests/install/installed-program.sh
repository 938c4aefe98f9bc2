#!/usr/bin/env bash
# Installs the built tree into a staging folder as a package would (prefix
# /usr), checks what is installed, then starts the installed program off screen
# with a fresh home and the staged share folder as the system's data folder:
# it must open the shipped catalogue read-only and keep running; a catalogue in
# the user's data folder must be taken first. Nothing may be written into the
# installed tree.
# installed-program.sh <build folder> <staging folder>
set -euo pipefail
build="$1"
stage="$2"
rm -rf "$stage"
mkdir -p "$stage"
DESTDIR="$stage/root" cmake --install "$build" --prefix /usr > "$stage/install.log"
root="$stage/root"
fail() {
    echo "FAILED: $*" >&2
    exit 1
}

installed="$(cd "$root" && find . -type f | sed 's|^\./||; s|^usr/lib/.*quenro/|usr/LIB/quenro/|' | sort)"
expected="$(sort <<'LIST'
usr/LIB/quenro/libPulvane_V4.so
usr/bin/quenro
usr/share/applications/org.quenro.Quenro.desktop
usr/share/doc/quenro/changelog.gz
usr/share/doc/quenro/copyright
usr/share/icons/hicolor/64x64/apps/org.quenro.Quenro.png
usr/share/man/man1/quenro.1.gz
usr/share/metainfo/org.quenro.Quenro.metainfo.xml
usr/share/quenro/BrevanDirectDrive97.mDB
usr/share/quenro/BrevanServos_USA97.mDB
usr/share/quenro/BrevanSteppers97.mDB
usr/share/quenro/System Databases97.mdb
LIST
)"
[ "$installed" = "$expected" ] || fail "installed files differ:$(diff <(echo "$expected") <(echo "$installed") || true)"
for binary in "$root"/usr/bin/quenro "$root"/usr/lib/*quenro/libPulvane_V4.so "$root"/usr/lib/*/quenro/libPulvane_V4.so; do
    [ -e "$binary" ] || continue
    paths="$(readelf -d "$binary" | grep -E 'R(UN)?PATH' || true)"
    if grep -q "$build" <<<"$paths" || { [ -n "$paths" ] && ! grep -q 'path: \[\$ORIGIN/' <<<"$paths"; }; then
        fail "$binary searches $paths"
    fi
done

# The catalogue the program started at $1 holds open, once it runs; it must
# still run two seconds later.
opened_catalogue() {
    local home="$1" pid found="" i
    env -u LD_LIBRARY_PATH -u XDG_CONFIG_DIRS -u QUENRO_PRICE_SERVICE HOME="$home" \
        XDG_DATA_HOME="$home/.local/share" XDG_CONFIG_HOME="$home/.config" XDG_DATA_DIRS="$root/usr/share" \
        QT_QPA_PLATFORM=offscreen "$root/usr/bin/quenro" > "$home/output.log" 2>&1 &
    pid=$!
    for i in $(seq 1 200); do
        found="$(readlink /proc/$pid/fd/* 2>/dev/null | grep 'System Databases97.mdb' || true)"
        [ -n "$found" ] && break
        kill -0 "$pid" 2> /dev/null || break
        sleep 0.1
    done
    sleep 2
    if ! kill -0 "$pid" 2> /dev/null; then
        wait "$pid" || true
        fail "the installed program ended: $(cat "$home/output.log")"
    fi
    kill "$pid"
    wait "$pid" 2> /dev/null || true
    echo "$found"
}

touch "$stage/started"
home="$stage/home"
mkdir -p "$home"
shipped="$(opened_catalogue "$home")"
[ "$shipped" = "$root/usr/share/quenro/System Databases97.mdb" ] || fail "opened '$shipped', not the shipped catalogue"

mkdir -p "$home/.local/share/quenro"
cp "$root/usr/share/quenro/System Databases97.mdb" "$home/.local/share/quenro/"
users="$(opened_catalogue "$home")"
[ "$users" = "$home/.local/share/quenro/System Databases97.mdb" ] || fail "opened '$users', not the user's catalogue"

written="$(find "$root" -newer "$stage/started" | head -5)"
[ -z "$written" ] || fail "the program wrote into the installed tree: $written"
echo "installed, started on the shipped catalogue and on the user's"
