// Level 2 of the course: one straight script over the tutor framework.
#include "course_texts.h"
#include "framework.h"
#include "level2.h"
#include "level2_texts.h"

int main() {
  StartGraphics();
  ShowTitleScreen(TextsOfLevel2().title);
  ShowLevel2Lessons();
  RunLevel2Problems();
  ShowScoreSummary();
}
