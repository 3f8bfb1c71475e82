#!/usr/bin/env bash
# The Debian package: builds it from the build tree with CPack, checks its
# control data and contents, unpacks it into a scratch root and runs the
# unpacked program there; then, with the unpacked tree read-only, runs the
# commands and the windows as an ordinary user with a home folder of its own
# (and once more as root when run as root) and checks where every written file
# lands: in the user's folders, never in the installed tree.
#
# usage: check_package.sh BUILD_DIR SOURCE_DIR INSTALLED_WINDOWS_TESTS
set -euo pipefail
build="$(cd "$1" && pwd)"
source="$(cd "$2" && pwd)"
window_tests="$3"
work="$(mktemp -d /tmp/orvala-package.XXXXXX)"
chmod 755 "$work"
trap 'chmod -R u+w "$work" 2>/dev/null; rm -rf "$work"' EXIT
failed=0
fault() {
  echo "FAIL: $*" >&2
  failed=1
}

version="$("$build/orvala" --version | sed -n 's/^orvala //p')"
[ -n "$version" ] || { echo "FAIL: no version from $build/orvala" >&2; exit 1; }

# --- Build the package.
cpack -G DEB --config "$build/CPackConfig.cmake" -B "$work/out" >"$work/cpack.log" 2>&1 ||
  { cat "$work/cpack.log"; echo "FAIL: cpack" >&2; exit 1; }
deb="$work/out/orvala_${version}_amd64.deb"
[ -f "$deb" ] || { ls "$work/out"; echo "FAIL: no $deb" >&2; exit 1; }

# --- Control data.
field() { dpkg-deb --field "$deb" "$1"; }
[ "$(field Package)" = orvala ] || fault "Package: $(field Package)"
[ "$(field Version)" = "$version" ] || fault "Version $(field Version), the program says $version"
[ "$(field Architecture)" = amd64 ] || fault "Architecture: $(field Architecture)"
depends="$(field Depends)"
for package in libc6 libqt6core6 libqt6widgets6 libqt6webenginewidgets6 libqt6keychain libodbc zlib1g libmdb; do
  grep -q "\b$package" <<<"$depends" || fault "Depends lacks $package: $depends"
done
recommends="$(field Recommends)"
[ "$recommends" = "libsqliteodbc, odbc-postgresql, odbc-mariadb, tdsodbc, odbc-mdbtools" ] ||
  fault "Recommends: $recommends"
description="$(field Description)"
[ "$(head -1 <<<"$description")" = "code generator and workbench for database applications" ] &&
  grep -q '^ Orvala Generator connects to a database' <<<"$description" && grep -qx ' \.' <<<"$description" ||
  fault "Description: $description"

# --- Contents: the install layout, owned by root, and nothing else.
dpkg-deb --contents "$deb" >"$work/contents"
id="org.orvala_generator.Orvala"
for path in usr/bin/orvala usr/libexec/orvala/orvala-windows \
  usr/share/orvala/Ressources/Styles.css usr/share/orvala/Ressources/pic/logo.gif usr/share/orvala/help/help_orvl.html \
  "usr/share/applications/$id.desktop" "usr/share/metainfo/$id.metainfo.xml" \
  "usr/share/icons/hicolor/48x48/apps/$id.png" "usr/share/icons/hicolor/128x128/apps/$id.png" \
  "usr/share/icons/hicolor/scalable/apps/$id.svg" \
  usr/share/man/man1/orvala.1.gz usr/share/bash-completion/completions/orvala; do
  grep -q " \./$path\$" "$work/contents" || fault "the package lacks /$path"
done
grep -q '^-rwxr-xr-x root/root .* \./usr/bin/orvala$' "$work/contents" || fault "/usr/bin/orvala is not root's 755 program"
unexpected="$(awk '{print $6}' "$work/contents" | grep -v '/$' |
  grep -Ev '^\./usr/(bin/orvala|libexec/orvala/orvala-windows|share/(orvala|applications|metainfo|icons/hicolor|man/man1|bash-completion/completions)/.*)$' || true)"
[ -z "$unexpected" ] || fault "files outside the install layout: $unexpected"
grep -v '/$' "$work/contents" | grep -qv ' root/root ' && fault "a file not owned by root/root"

# --- Unpacked into a scratch root, the program runs from there.
root="$work/root"
dpkg-deb -x "$deb" "$root"
[ "$("$root/usr/bin/orvala" --version)" = "orvala $version" ] || fault "unpacked --version: $("$root/usr/bin/orvala" --version)"
desktop-file-validate "$root/usr/share/applications/$id.desktop" || fault "desktop-file-validate"
appstreamcli validate-tree --no-net "$root" || fault "appstreamcli validate-tree"
gzip -t "$root/usr/share/man/man1/orvala.1.gz" || fault "manual page not gzip"
file "$root/usr/bin/orvala" | grep -q ', stripped' || fault "the program is not stripped"

# The window tests run from the installed helper folder, as the windows program does.
cp "$window_tests" "$root/usr/libexec/orvala/orvala_installed_tests"
chmod -R a-w "$root"
touch "$work/before-runs"
sleep 1

# --- Read-only and as an ordinary user.
# One home for the commands, one for the windows, each holding its input.
user_home="$work/home"
windows_home="$work/windows-home"
mkdir -p "$user_home/input/src" "$user_home/exports" "$windows_home/input"
cp "$build/sample/shop.db" "$user_home/input/"
cp "$build/sample/shop.db" "$windows_home/input/"
printf '0\r\nOld\r\n-1\r\n0\r\nNew\r\n-1\r\n' >"$user_home/input/rules.txt"
printf 'Old line\r\n' >"$user_home/input/src/a.frm"
as_user=()
if [ "$(id -u)" = 0 ]; then
  chown -R 65534:65534 "$user_home" "$windows_home"
  as_user=(setpriv --reuid=65534 --regid=65534 --clear-groups)
fi
# A clean environment: the home folder alone decides where per-user files go.
environment_for() {
  environment=(env -i HOME="$1" PATH=/usr/bin:/bin LANG=C.UTF-8 QT_QPA_PLATFORM=offscreen
    QTWEBENGINE_CHROMIUM_FLAGS="${QTWEBENGINE_CHROMIUM_FLAGS:---no-sandbox --disable-gpu}"
    DBUS_SESSION_BUS_ADDRESS=unix:path=/nonexistent/orvala-test-bus ORVALA_TEST_INSTALL_ROOT="$root"
    ORVALA_TEST_SAMPLE_DB="$1/input/shop.db")
}
run_in() {
  local home=$1
  shift
  environment_for "$home"
  (cd "$home" && exec "${as_user[@]}" "${environment[@]}" "$@")
}
orvala="$root/usr/bin/orvala"
connection="Driver=SQLite3;Database=$user_home/input/shop.db;"

run_in "$user_home" "$orvala" generate --connection "$connection" --prefix Shop_ --path "$user_home/projects" \
  --all --join-classes --aspx || fault "generate as an ordinary user"
cmp -s "$source/resources/Ressources/Styles.css" "$user_home/projects/Shop_Web/Styles.css" ||
  fault "the generated project lacks the installed templates"
for file in Data_Access/Shop_Classes.vb User_Interface/edit_ORDERS.aspx Web.config; do
  [ -s "$user_home/projects/Shop_Web/$file" ] || fault "generate wrote no $file"
done
run_in "$user_home" "$orvala" export --connection "$connection" --table ORDERS --xlsx "$user_home/exports/ORDERS.xlsx" ||
  fault "export as an ordinary user"
[ -s "$user_home/exports/ORDERS.xlsx" ] || fault "no exported spreadsheet"
run_in "$user_home" "$orvala" transform --rules "$user_home/input/rules.txt" --dir "$user_home/input/src" \
  --results results.txt --counts "$user_home/exports/counts.xlsx" >/dev/null || fault "transform as an ordinary user"
grep -q "New line" "$user_home/input/src/results.txt" || fault "transform wrote no results file"
run_in "$windows_home" "$root/usr/libexec/orvala/orvala_installed_tests" || fault "the windows as an ordinary user"

# Without a command the installed program becomes the installed windows program.
environment_for "$windows_home"
(cd "$windows_home" && exec "${as_user[@]}" "${environment[@]}" "$orvala") >"$work/windows.log" 2>&1 &
pid=$!
became=
for _ in $(seq 600); do
  exe="$(readlink "/proc/$pid/exe" 2>/dev/null || true)"
  case "$exe" in "$root/usr/libexec/orvala/orvala-windows") became=1; break ;; esac
  kill -0 "$pid" 2>/dev/null || break
  sleep 0.1
done
kill "$pid" 2>/dev/null || true
wait "$pid" 2>/dev/null || true
[ -n "$became" ] || fault "orvala without a command did not start $root/usr/libexec/orvala/orvala-windows: $(cat "$work/windows.log")"

# Root writes nothing into the installed tree either (read-only bits do not stop root).
if [ "$(id -u)" = 0 ]; then
  root_home="$work/roothome"
  mkdir -p "$root_home/input"
  cp "$build/sample/shop.db" "$root_home/input/"
  as_user=()
  run_in "$root_home" "$root/usr/libexec/orvala/orvala_installed_tests" || fault "the windows as root"
fi

changed="$(find "$root" -newer "$work/before-runs")"
[ -z "$changed" ] || fault "written into the installed tree: $changed"
for home in "$user_home" "$windows_home"; do
  outside="$(cd "$home" && find . -type f | sed 's|^\./||' |
    grep -Ev '^(\.config/Orvala/|\.local/share/Orvala/|\.cache/|Documents/|input/|projects/|exports/)' || true)"
  [ -z "$outside" ] || fault "written outside the user's folders in $home: $outside"
done

[ "$failed" = 0 ] && echo "package orvala_${version}_amd64.deb: all checks pass"
exit "$failed"
