# The levels: each is a folder levelN/ holding the program pelmoraN. Every
# list of them (the build, the desktop entries, the package, the man page,
# the site, the fuzz targets, the tests) is this one. The build writes it
# to <build>/bin/levels, one line, for the scripts that take a build's
# programs (tools/compare-traces, scripts/make-snapshots, fuzz/, the
# package tests, the site's Node.js tools); the site's play.js gets it at
# build time.
set(PELMORA_LEVELS 1 2 3 4)
