// Level 1 of the course: one straight script over the tutor framework.
#include "course_texts.h"
#include "framework.h"
#include "level1.h"
#include "level1_texts.h"

int main() {
  StartGraphics();
  ShowTitleScreen(TextsOfLevel1().title);
  ShowLevel1Lessons();
  RunLevel1Problems();
  ShowScoreSummary();
}
