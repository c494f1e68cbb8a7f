// Level 2 of the course: one straight script over the tutor framework.
#include "framework.h"
#include "level2.h"

int main() {
  StartGraphics();
  ShowTitleScreen("Pelmora (Level 2)");
  ShowLevel2Lessons();
  RunLevel2Problems();
  ShowScoreSummary();
}
