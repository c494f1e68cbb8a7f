// Level 3 of the course: one straight script over the tutor framework.
#include "course_texts.h"
#include "framework.h"
#include "level3.h"
#include "level3_texts.h"

int main() {
  StartGraphics();
  ShowTitleScreen(TextsOfLevel3().title);
  ShowLevel3Lessons();
  RunLevel3Problems();
  ShowScoreSummary();
}
