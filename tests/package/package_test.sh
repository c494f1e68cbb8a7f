#!/bin/sh
# The Debian package as a school's machine gets it: built by CPack, without
# an error or a warning for lintian, its programs hardened as Debian's own
# (when the build is the release's), its licence stated, its metainfo and
# desktop entries valid, its files what the menu and a software centre look
# for; unpacked into a root of its own, every level starts by name and draws
# its title with the source and build trees out of reach. A package for
# another architecture (arm64) has its levels run through qemu.
#
#   package_test.sh CPACK CMAKE SOURCE_DIR BUILD_DIR VERSION APPSTREAM_ID HARDENED(1/0) [ARCH]
set -eu

check=package
. "$(dirname "$0")/scratch.sh"
take_package_arguments "$@"
shift 6
hardened=${1:?HARDENED is 1 or 0}
arch=${2:-$(dpkg --print-architecture)}
levels=$(cat "$build/bin/levels")
# The course's languages beside English.
translations=""
for lang in $(cat "$build/bin/languages"); do
  [ "$lang" = en ] || translations="$translations $lang"
done

run=""
case $arch in
  "$(dpkg --print-architecture)") ;;
  arm64) run="qemu-aarch64 -L /usr/aarch64-linux-gnu" ;;
  *) fail "no way to run $arch programs here" ;;
esac

for tool in dpkg-deb lintian appstreamcli desktop-file-validate readelf; do
  command -v "$tool" >/dev/null || fail "$tool is missing (scripts/install-deps --test installs it)"
done

"$cpack" --config "$build/CPackConfig.cmake" -G DEB -B "$work/out" >"$work/cpack.log" 2>&1 ||
  { cat "$work/cpack.log" >&2; fail "cpack failed"; }
deb=$work/out/pelmora_${version}_$arch.deb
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

[ "$(dpkg-deb -f "$deb" Architecture)" = "$arch" ] || fail "the package is not for $arch"

# lintian with its pedantic and informative tags too: no error or warning,
# and in a release nothing about hardening or sections a program needs not.
lintian --pedantic --display-info --fail-on error,warning "$deb" >"$work/lintian" 2>&1 ||
  { cat "$work/lintian" >&2; fail "lintian reports an error or a warning"; }
if [ "$hardened" = 1 ] && grep -E "hardening-|binary-has-unneeded-section" "$work/lintian" >&2; then
  fail "lintian finds programs not hardened, or with unneeded sections"
fi

root=$work/root
dpkg-deb -x "$deb" "$root"
[ "$(ls "$root")" = usr ] || fail "the package puts files outside /usr: $(ls "$root")"
share=$root/usr/share

# Each program as Debian hardens its own: position independent, its
# relocations read-only after they are bound at start (RELRO, bind-now), its
# string and memory calls checked (_FORTIFY_SOURCE's *_chk), and no
# compiler's notes.
for n in $levels; do
  program=$root/usr/bin/pelmora$n
  readelf -SW "$program" >"$work/sections"
  ! grep -qE '\] \.(comment|note) ' "$work/sections" || fail "pelmora$n keeps a .comment or .note section"
  [ "$hardened" = 1 ] || continue
  readelf -hW "$program" | grep -q 'Type: *DYN' || fail "pelmora$n is not position independent"
  readelf -lW "$program" | grep -q GNU_RELRO || fail "pelmora$n has no RELRO segment"
  readelf -dW "$program" | grep -qE '\(FLAGS\).*BIND_NOW' || fail "pelmora$n does not bind at start (no BIND_NOW)"
  readelf --dyn-syms -W "$program" | grep -qE ' __[a-z]+_chk@' || fail "pelmora$n calls no fortified function"
  readelf --dyn-syms -W "$program" | grep -q ' __stack_chk_fail@' || fail "pelmora$n has no stack protector"
done

# The menu: one valid entry per level, each starting a program of the package
# by name, and the icon it names in every size a menu or software centre asks for.
for n in $levels; do
  entry=$share/applications/pelmora$n.desktop
  [ -f "$entry" ] || fail "no desktop entry pelmora$n.desktop"
  desktop-file-validate "$entry" || fail "pelmora$n.desktop is not a valid desktop entry"
  program=$(sed -n 's/^Exec=//p' "$entry")
  [ -x "$root/usr/bin/$program" ] || fail "pelmora$n.desktop starts $program, which is not in usr/bin"
  [ -e "$share/man/man1/$program.1.gz" ] || fail "no man page for $program"
  grep -qxF "Icon=pelmora" "$entry" || fail "pelmora$n.desktop does not name the icon pelmora"
  # In every language of the course.
  for lang in $translations; do
    for key in Name GenericName Comment Keywords; do
      grep -q "^$key\[$lang\]=." "$entry" || fail "pelmora$n.desktop has no $key[$lang]"
    done
  done
  grep -qxF "Name[de]=Pelmora (Stufe $n)" "$entry" || fail "pelmora$n.desktop's German name is not Pelmora (Stufe $n)"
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
[ "$(echo $launchables)" = "$(for n in $levels; do printf 'pelmora%s.desktop ' $n; done | sed 's/ $//')" ] ||
  fail "the metainfo launches $(echo $launchables), not the four levels' entries"
for binary in $(sed -n 's|.*<binary>\(.*\)</binary>.*|\1|p' "$metainfo"); do
  [ -x "$root/usr/bin/$binary" ] || fail "the metainfo provides $binary, which is not in usr/bin"
done
grep -qF '<icon type="stock">pelmora</icon>' "$metainfo" || fail "the metainfo does not name the icon pelmora"
# The summary and the description in every language of the course.
for lang in $translations; do
  grep -q "<summary xml:lang=\"$lang\">." "$metainfo" || fail "the metainfo has no summary in $lang"
  [ "$(grep -c "<p xml:lang=\"$lang\">" "$metainfo")" = "$(grep -c '<p>' "$metainfo")" ] ||
    fail "the metainfo's description in $lang has not as many paragraphs as the English"
done
newest=$(sed -n 's|.*<release version="\([^"]*\)".*|\1|p' "$metainfo" | head -n 1)
[ "$newest" = "$version" ] || fail "the metainfo's newest release is $newest, not $version"
for wanted in '<category>Education</category>' '<category>Math</category>' '<content_rating type="oars-1.1"/>'; do
  grep -qF "$wanted" "$metainfo" || fail "the metainfo lacks $wanted"
done

# The man page renders without a warning, names only the package's
# commands, has every setting of the README and its words on them, and the
# sections a reader looks for.
page=$share/man/man1/pelmora1.1.gz
LC_ALL=C.UTF-8 MANWIDTH=200 man --warnings -E UTF-8 -l "$page" >"$work/man" 2>"$work/man-warnings" || fail "man cannot show pelmora1.1"
[ ! -s "$work/man-warnings" ] || { cat "$work/man-warnings" >&2; fail "man warns about pelmora1.1"; }
# One line for the page, words broken at line ends joined again.
hyphen=$(printf '\342\200\220')
tr '\n' ' ' <"$work/man" | sed "s/$hyphen  *//g" | tr -s ' ' >"$work/man-text"
names=$(sed -n '/^NAME/{n;s/ - .*//;s/,/ /g;p;}' "$work/man")
[ -n "$names" ] || fail "the man page has no NAME line"
for name in $names; do
  [ -x "$root/usr/bin/$name" ] || fail "the man page's NAME gives $name, which is no program of the package"
done
for setting in $(sed -n 's/^| `\(PELMORA_[A-Z]*\)` .*/\1/p' "$source/README.md"); do
  grep -q "$setting" "$work/man" || fail "the man page lacks the setting $setting"
done
grep -q "128 + n" "$work/man" || fail "the man page lacks the README's exit codes"
refused=$(sed -n '/^An unknown/,/^$/p' "$source/README.md" | tr '\n' ' ' | sed 's/ *$//')
[ -n "$refused" ] || fail "README.md no longer says how a setting is refused"
grep -qF "$refused" "$work/man-text" || fail "the man page does not say as README does: $refused"
for section in ENVIRONMENT "EXIT STATUS" BUGS AUTHORS COPYRIGHT "SEE ALSO"; do
  grep -qx "$section" "$work/man" || fail "the man page has no $section section"
done
sed -n '/^SEE ALSO/,$p' "$work/man" >"$work/see-also"
for n in $levels; do
  grep -qF "pelmora$n(1)" "$work/see-also" || fail "the man page's SEE ALSO lacks pelmora$n(1)"
done
grep -q README "$work/see-also" || fail "the man page's SEE ALSO does not point to the README"
sed 's/.* COPYRIGHT //; s/ SEE ALSO .*//' "$work/man-text" |
  grep -qF "GNU General Public License as published by the Free Software Foundation, either version 3" ||
  fail "the man page's COPYRIGHT does not give the GPL, version 3 or later"

# Published somewhere, the metainfo shows the programs' own pictures from there.
"$cmake" -DOUT="$work/published.xml" -DID="$id" -DHOMEPAGE=https://pelmora.example.org \
  -P "$source/packaging/metainfo.cmake"
appstreamcli validate --no-net "$work/published.xml" >"$work/validate" 2>&1 ||
  { cat "$work/validate" >&2; fail "appstreamcli refuses the metainfo with a homepage"; }
for n in $levels; do
  grep -qF "https://pelmora.example.org/screenshots/level$n.png" "$work/published.xml" ||
    fail "the published metainfo has no screenshot of Level $n"
  [ -f "$source/docs/images/level$n.png" ] || fail "docs/images/level$n.png, its picture, is missing"
done
# Each picture's caption in every language of the course.
pictures=$(grep -c "<screenshot[ >]" "$work/published.xml")
for lang in "" $translations; do
  attribute=${lang:+ xml:lang=\"$lang\"}
  [ "$(grep -c "<caption$attribute>" "$work/published.xml")" = "$pictures" ] ||
    fail "not every screenshot has a caption${lang:+ in $lang}"
done
# And the man page points to the site (configured alone, nothing built).
"$cmake" -S "$source" -B "$work/published" -DPELMORA_TESTS=OFF -DPELMORA_BENCH=OFF \
  -DPELMORA_HOMEPAGE=https://pelmora.example.org >"$work/configure.log" 2>&1 ||
  { cat "$work/configure.log" >&2; fail "no configuring with a homepage"; }
LC_ALL=C.UTF-8 MANWIDTH=200 man --warnings -E UTF-8 -l "$work/published/packaging/man/pelmora1.1.gz" \
  >"$work/published.man" 2>"$work/man-warnings" || fail "man cannot show the page with a homepage"
[ ! -s "$work/man-warnings" ] || { cat "$work/man-warnings" >&2; fail "man warns about the page with a homepage"; }
for shown in "$work/man" "$work/published.man"; do
  ! grep -E '(^|[[:space:]])\.(UR|UE|MT|ME|TP|PP|br|BR?)([[:space:]]|$)' "$shown" >&2 ||
    fail "the man page shows a request as text"
done
sed -n '/^SEE ALSO/,$p' "$work/published.man" | grep "Pelmora's site" | grep -qF "https://pelmora.example.org" ||
  { cat "$work/published.man" >&2; fail "the man page with a homepage does not point to it"; }

# The licence: the GPL, version 3 or later, for Pelmora in the copyright
# file (Debian's machine-readable format) and in the metainfo, its text
# beside the source as Debian ships it.
copyright=$share/doc/pelmora/copyright
head -n 1 "$copyright" | grep -qx 'Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/' ||
  fail "the copyright file is not in Debian's machine-readable format"
sed -n '/^Files: \*$/,/^$/p' "$copyright" | grep -qx 'License: GPL-3.0-or-later' ||
  fail "the copyright file does not give Pelmora's files the GPL-3.0-or-later"
sed -n '/^License: GPL-3.0-or-later$/,/^$/p' "$copyright" >"$work/gpl"
grep -q 'either version 3 of the License, or (at your option)' "$work/gpl" &&
  grep -qF '/usr/share/common-licenses/GPL-3' "$work/gpl" ||
  fail "the copyright file's GPL-3.0-or-later paragraph does not grant it and point to its text"
grep -qF '<project_license>GPL-3.0-or-later</project_license>' "$metainfo" || fail "the metainfo gives no project_license GPL-3.0-or-later"
grep -qE '<metadata_license>(CC0-1.0|FSFAP)</metadata_license>' "$metainfo" || fail "the metainfo's own licence is not CC0-1.0 or FSFAP"
if [ -f /usr/share/common-licenses/GPL-3 ]; then
  cmp -s "$source/COPYING" /usr/share/common-licenses/GPL-3 || fail "COPYING is not the GPL's text, version 3"
fi

# The copyright file carries the Hershey Fonts' notice word for word.
notice() { sed -n '/^License: hershey-license/,/^$/p' "$1" | sed '/^$/d'; }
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
# Through qemu, the program is found by name first, as qemu looks on no PATH.
cat >"$work/levels.sh" <<'LEVELS'
set -u
root=$1 work=$2 build=$3 source=$4 run=$5 levels=$6
for tree in "$build" "$source"; do
  if [ -d "$tree" ]; then mount -t tmpfs none "$tree" || exit 99; fi
done
cd /
for n in $levels; do
  program=pelmora$n
  [ -z "$run" ] || program=$(PATH="$root/usr/bin" command -v pelmora$n)
  env -i PATH="$root/usr/bin:/usr/bin:/bin" ASAN_OPTIONS=detect_leaks=0 PELMORA_VIDEO=headless \
    PELMORA_KEYS=/dev/null PELMORA_TRACE="$work/trace$n" $run "$program" >"$work/out$n" 2>&1
  echo $? >"$work/status$n"
done
LEVELS
hidden=false
if [ "$(id -u)" = 0 ] && unshare -m true 2>/dev/null; then
  unshare -m sh "$work/levels.sh" "$root" "$work" "$build" "$source" "$run" "$levels" && hidden=true
elif unshare -rm true 2>/dev/null; then
  unshare -rm sh "$work/levels.sh" "$root" "$work" "$build" "$source" "$run" "$levels" && hidden=true
fi
if ! $hidden; then
  echo "package: no mount namespace here; the levels run beside the trees, which they must not name" >&2
  for n in $levels; do
    ! grep -qF -e "$build" -e "$source" "$root/usr/bin/pelmora$n" || fail "pelmora$n names the source or build tree"
  done
  sh -c 'mount() { :; }; . "$0"' "$work/levels.sh" "$root" "$work" "$build" "$source" "$run" "$levels"
fi
for n in $levels; do
  status=$(cat "$work/status$n")
  [ "$status" = 2 ] || { cat "$work/out$n" >&2; fail "the unpacked pelmora$n ended with $status, not 2"; }
  grep -qF "\"Pelmora (Level $n)\"" "$work/trace$n" || fail "the unpacked pelmora$n drew no title"
done
