// What the tutor may not reach round the platform for. This header is put
// before every tutor file (framework/, level*/, languages/): the standard
// headers a tutor file may use come first, then every name below is
// poisoned, so that a tutor file that calls it, or includes a header that
// declares it, fails to build. tests/tutor/tutor_includes.cmake reads this
// file too: it refuses the headers named in the "header" lines and the
// poisoned names, on every test run and with the reason beside each.
//
// Each line: the header, what it would reach, and what the tutor has
// instead (pelmora/*.h).
//
//   header <chrono>      the wall and steady clocks: time is GetTimeOfDay's PC ticks
//   header <ctime>       the wall clock: time is GetTimeOfDay's PC ticks
//   header <thread>      sleeping and threads: a wait is WaitHundredths on the PC clock
//   header <future>      threads: the levels are one program on one thread
//   header <cstdio>      the console and files: the screen is OutTextXY, a line WriteLine
//   header <iostream>    the console: the screen is OutTextXY, a line WriteLine
//   header <fstream>     files: the levels read and write none
//   header <filesystem>  files and folders: the levels read and write none
//   header <random>      draws of its own: every draw is Random's, in the design's order
//   header <csignal>     signals: the platform catches them and ends the run
//   header <unistd.h>    the process, files and sleeping, all of the above
#pragma once

// The standard headers a tutor file may include, before any name is poisoned
// (a header first included after the poison would stumble on the names it
// declares itself).
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <iterator>
#include <limits>
#include <map>
#include <memory>
#include <numeric>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// The environment and the process: settings are the platform's, read once;
// a level ends through Exit, so that the trace and the files are whole.
#pragma GCC poison getenv secure_getenv setenv putenv unsetenv system
#pragma GCC poison exit _Exit quick_exit atexit at_quick_exit
// Draws: every draw is Random's, seeded by Randomize, in the design's order.
#pragma GCC poison rand srand random srandom drand48 random_device
#pragma GCC poison mt19937 mt19937_64 default_random_engine minstd_rand minstd_rand0
// Clocks: the time of day is GetTimeOfDay's, in PC ticks; a wait is
// WaitHundredths on that clock.
#pragma GCC poison time clock difftime mktime localtime gmtime ctime asctime timespec_get
#pragma GCC poison steady_clock system_clock high_resolution_clock
#pragma GCC poison sleep usleep nanosleep sleep_for sleep_until this_thread thread jthread async
// The console and files: the screen is OutTextXY, a line at the start-up
// WriteLine, a key ReadKey or ReadLine.
#pragma GCC poison printf fprintf puts fputs putchar getchar scanf fopen freopen
#pragma GCC poison cout cerr clog cin ifstream ofstream fstream filesystem
// Signals: the platform catches them and ends the run with the files whole.
#pragma GCC poison signal raise
