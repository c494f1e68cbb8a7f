// Level 1 of the course: one straight script over the tutor framework.
#include "framework.h"
#include "level1.h"

int main() {
  StartGraphics();
  ShowTitleScreen("Pelmora (Level 1)");
  ShowLevel1Lessons();
  RunLevel1Problems();
  ShowScoreSummary();
}
