// The course in French: the English texts until the translation is in.
#include "course_texts.h"

extern const CourseTexts EnglishTexts;
extern const Level1Texts EnglishLevel1Texts;
extern const Level2Texts EnglishLevel2Texts;
extern const Level3Texts EnglishLevel3Texts;
extern const Level4Texts EnglishLevel4Texts;

extern const CourseTexts FrenchTexts = [] {
  CourseTexts texts = EnglishTexts;
  texts.code = "fr";
  return texts;
}();
extern const Level1Texts FrenchLevel1Texts = EnglishLevel1Texts;
extern const Level2Texts FrenchLevel2Texts = EnglishLevel2Texts;
extern const Level3Texts FrenchLevel3Texts = EnglishLevel3Texts;
extern const Level4Texts FrenchLevel4Texts = EnglishLevel4Texts;
