#!/bin/sh
# The Debian package as a school's machine gets it: built by CPack, without
# an error for lintian, its metainfo and desktop entries valid, its files what
# the menu and a software centre look for; unpacked into a root of its own,
# every level starts by name and draws its title with the source and build
# trees out of reach.
#
#   package_test.sh CPACK CMAKE SOURCE_DIR BUILD_DIR VERSION APPSTREAM_ID
set -eu

cpack=$1
cmake=$2
source=$3
build=$4
version=$5
id=$6
check=package
. "$(dirname "$0")/scratch.sh"

for tool in dpkg-deb lintian appstreamcli desktop-file-validate; do
  command -v "$tool" >/dev/null || fail "$tool is missing (scripts/install-deps --test installs it)"
done

"$cpack" --config "$build/CPackConfig.cmake" -G DEB -B "$work/out" >"$work/cpack.log" 2>&1 ||
  { cat "$work/cpack.log" >&2; fail "cpack failed"; }
deb=$work/out/pelmora_${version}_$(dpkg --print-architecture).deb
[ -f "$deb" ] || fail "no $(basename "$deb") among: $(ls "$work/out")"

# The control fields: the project's version, and dependencies as
# dpkg-shlibdeps gives them, one package with a least version per library.
[ "$(dpkg-deb -f "$deb" Package)" = pelmora ] || fail "the package is not called pelmora"
[ "$(dpkg-deb -f "$deb" Version)" = "$version" ] || fail "the package's version is not $version"
depends=$(dpkg-deb -f "$deb" Depends)
for library in libc6 libsdl2-2.0-0 zlib1g; do
  case ", $depends," in
    *", $library (>= "*) ;;
    *) fail "Depends has no least version of $library: $depends" ;;
  esac
done

lintian --fail-on error "$deb" >"$work/lintian" 2>&1 || { cat "$work/lintian" >&2; fail "lintian reports an error"; }

root=$work/root
dpkg-deb -x "$deb" "$root"
[ "$(ls "$root")" = usr ] || fail "the package puts files outside /usr: $(ls "$root")"
share=$root/usr/share

# The menu: one valid entry per level, each starting a program of the package
# by name, and the icon it names in every size a menu or software centre asks for.
for n in 1 2 3 4; do
  entry=$share/applications/pelmora$n.desktop
  [ -f "$entry" ] || fail "no desktop entry pelmora$n.desktop"
  desktop-file-validate "$entry" || fail "pelmora$n.desktop is not a valid desktop entry"
  program=$(sed -n 's/^Exec=//p' "$entry")
  [ -x "$root/usr/bin/$program" ] || fail "pelmora$n.desktop starts $program, which is not in usr/bin"
  [ -e "$share/man/man1/$program.1.gz" ] || fail "no man page for $program"
  grep -qxF "Icon=pelmora" "$entry" || fail "pelmora$n.desktop does not name the icon pelmora"
done
icons=$share/icons/hicolor
grep -q '<svg ' "$icons/scalable/apps/pelmora.svg" || fail "no scalable icon"
for size in 48 64 128 256; do
  png=$icons/${size}x$size/apps/pelmora.png
  [ -f "$png" ] || fail "no ${size}x$size icon"
  # The width and height of a PNG's header, big-endian after its 16 first bytes.
  set -- $(od -An -tu1 -j16 -N8 "$png")
  [ $(($1 << 24 | $2 << 16 | $3 << 8 | $4)) = "$size" ] && [ $(($5 << 24 | $6 << 16 | $7 << 8 | $8)) = "$size" ] ||
    fail "the ${size}x$size icon is not $size pixels square"
done

# The software centre: valid metainfo whose launchables, programs and icon
# are in the package and whose newest release is the package's version.
metainfo=$share/metainfo/$id.metainfo.xml
[ -f "$metainfo" ] || fail "no metainfo $id.metainfo.xml"
appstreamcli validate --no-net "$metainfo" >"$work/validate" 2>&1 ||
  { cat "$work/validate" >&2; fail "appstreamcli refuses the metainfo"; }
launchables=$(sed -n 's|.*<launchable type="desktop-id">\(.*\)</launchable>.*|\1|p' "$metainfo")
[ "$(echo $launchables)" = "pelmora1.desktop pelmora2.desktop pelmora3.desktop pelmora4.desktop" ] ||
  fail "the metainfo launches $(echo $launchables), not the four levels' entries"
for binary in $(sed -n 's|.*<binary>\(.*\)</binary>.*|\1|p' "$metainfo"); do
  [ -x "$root/usr/bin/$binary" ] || fail "the metainfo provides $binary, which is not in usr/bin"
done
grep -qF '<icon type="stock">pelmora</icon>' "$metainfo" || fail "the metainfo does not name the icon pelmora"
newest=$(sed -n 's|.*<release version="\([^"]*\)".*|\1|p' "$metainfo" | head -n 1)
[ "$newest" = "$version" ] || fail "the metainfo's newest release is $newest, not $version"
for wanted in '<category>Education</category>' '<category>Math</category>' '<content_rating type="oars-1.1"/>'; do
  grep -qF "$wanted" "$metainfo" || fail "the metainfo lacks $wanted"
done

# The man page renders without a warning and has every setting of the README.
page=$share/man/man1/pelmora.1.gz
LC_ALL=C.UTF-8 MANWIDTH=200 man --warnings -E UTF-8 -l "$page" >"$work/man" 2>"$work/man-warnings" || fail "man cannot show pelmora.1"
[ ! -s "$work/man-warnings" ] || { cat "$work/man-warnings" >&2; fail "man warns about pelmora.1"; }
for setting in $(sed -n 's/^| `\(PELMORA_[A-Z]*\)` .*/\1/p' "$source/README.md"); do
  grep -q "$setting" "$work/man" || fail "the man page lacks the setting $setting"
done
grep -q "128 + n" "$work/man" || fail "the man page lacks the README's exit codes"

# Published somewhere, the metainfo shows the programs' own pictures from there.
"$cmake" -DOUT="$work/published.xml" -DID="$id" -DHOMEPAGE=https://pelmora.example.org \
  -P "$source/packaging/metainfo.cmake"
appstreamcli validate --no-net "$work/published.xml" >"$work/validate" 2>&1 ||
  { cat "$work/validate" >&2; fail "appstreamcli refuses the metainfo with a homepage"; }
for n in 1 2 3 4; do
  grep -qF "https://pelmora.example.org/screenshots/level$n.png" "$work/published.xml" ||
    fail "the published metainfo has no screenshot of Level $n"
  [ -f "$source/docs/images/level$n.png" ] || fail "docs/images/level$n.png, its picture, is missing"
done

# The copyright file carries the Hershey Fonts' notice word for word.
notice() { sed -n '/^License: hershey-license/,/^$/p' "$1" | sed '/^$/d'; }
copyright=$share/doc/pelmora/copyright
[ -n "$(notice "$copyright")" ] || fail "the copyright file lacks the Hershey Fonts' notice"
fonts=/usr/share/doc/hershey-fonts-data/copyright
if [ -f "$fonts" ]; then
  [ "$(notice "$copyright")" = "$(notice "$fonts")" ] || fail "the Hershey Fonts' notice differs from $fonts"
fi

# The README's install commands name the file `make deb` makes.
grep -qF "pelmora_${version}_" "$source/README.md" || fail "README.md does not give the package as pelmora_${version}_..."

# Every level from the unpacked root alone, by name, headless: it draws its
# title and ends at the first prompt when the keys run out (status 2). In a
# mount namespace the source and build trees are covered by empty folders.
cat >"$work/levels.sh" <<'LEVELS'
set -u
root=$1 work=$2 build=$3 source=$4
for tree in "$build" "$source"; do
  if [ -d "$tree" ]; then mount -t tmpfs none "$tree" || exit 99; fi
done
cd /
for n in 1 2 3 4; do
  env -i PATH="$root/usr/bin:/usr/bin:/bin" ASAN_OPTIONS=detect_leaks=0 PELMORA_VIDEO=headless \
    PELMORA_KEYS=/dev/null PELMORA_TRACE="$work/trace$n" pelmora$n >"$work/out$n" 2>&1
  echo $? >"$work/status$n"
done
LEVELS
hidden=false
if [ "$(id -u)" = 0 ] && unshare -m true 2>/dev/null; then
  unshare -m sh "$work/levels.sh" "$root" "$work" "$build" "$source" && hidden=true
elif unshare -rm true 2>/dev/null; then
  unshare -rm sh "$work/levels.sh" "$root" "$work" "$build" "$source" && hidden=true
fi
if ! $hidden; then
  echo "package: no mount namespace here; the levels run beside the trees, which they must not name" >&2
  for n in 1 2 3 4; do
    ! grep -qF -e "$build" -e "$source" "$root/usr/bin/pelmora$n" || fail "pelmora$n names the source or build tree"
  done
  sh -c 'mount() { :; }; . "$0"' "$work/levels.sh" "$root" "$work" "$build" "$source"
fi
for n in 1 2 3 4; do
  status=$(cat "$work/status$n")
  [ "$status" = 2 ] || { cat "$work/out$n" >&2; fail "the unpacked pelmora$n ended with $status, not 2"; }
  grep -qF "\"Pelmora (Level $n)\"" "$work/trace$n" || fail "the unpacked pelmora$n drew no title"
done
