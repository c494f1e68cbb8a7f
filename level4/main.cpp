// Level 4 of the course: one straight script over the tutor framework.
#include "course_texts.h"
#include "framework.h"
#include "level4.h"
#include "level4_texts.h"

int main() {
  StartGraphics();
  ShowTitleScreen(TextsOfLevel4().title);
  ShowLevel4Lessons();
  RunLevel4Problems();
  ShowScoreSummary();
}
