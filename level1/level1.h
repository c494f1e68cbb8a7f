// The two routines of Level 1 that its main script calls between the title
// screen and the score summary.
#pragma once

void ShowLevel1Lessons();
void RunLevel1Problems();
