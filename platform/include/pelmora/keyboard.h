// The keyboard as a PC's BIOS gives it: one code per call, a key without a
// character of its own as 0 and then its scan code.
#pragma once

#include <string>

// Waits for and takes one key code; no echo, no Enter needed.
int ReadKey();

// Waits for Enter and takes every code up to and including it. The text
// before the Enter is returned and echoed nowhere.
std::string ReadLine();
