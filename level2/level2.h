// The routines of Level 2 that its main script calls between the title
// screen and the score summary, and the fraction bar that its lesson pages
// and its problems share.
#pragma once

void ShowLevel2Lessons();
void RunLevel2Problems();

// The empty fraction at x 400, beside the object: its bar alone, rows 200
// to 202, one digit wide in the page style.
void DrawFractionBar();

// The worked pentagon by itself, for the benchmark of a page's drawing.
void ShowLevel2ExamplePage();
