// Level 4 of the course: one straight script over the tutor framework.
#include "framework.h"
#include "level4.h"

int main() {
  StartGraphics();
  ShowTitleScreen("Pelmora (Level 4)");
  ShowLevel4Lessons();
  RunLevel4Problems();
  ShowScoreSummary();
}
