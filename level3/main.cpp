// Level 3 of the course: one straight script over the tutor framework.
#include "framework.h"
#include "level3.h"

int main() {
  StartGraphics();
  ShowTitleScreen("Pelmora (Level 3)");
  ShowLevel3Lessons();
  RunLevel3Problems();
  ShowScoreSummary();
}
