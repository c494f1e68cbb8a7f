// Our own pseudo-random generator, so that one seed gives the same draws on
// every machine and compiler.
#pragma once

// Seeds the generator from the time-of-day clock.
void Randomize();

// A uniform integer in [0, n); 0 when n < 1.
int Random(int n);
