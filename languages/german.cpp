// The course in German, in the words of German primary schools: Bruch,
// Zähler, Nenner, Bruchstrich.
#include "course_texts.h"
#include "pelmora/graphics.h"

namespace {

// The numerals are written small and carry their own trailing space, while the denominators are
// nouns with a capital: "drei " and "Viertel". The form for 1 is "ein", as before a noun, not the
// "eins" used in counting. Indexes run to 8.
constexpr const char* NumeratorWords[9] = {
    "", "ein ", "zwei ", "drei ", "vier ", "fünf ", "sechs ", "sieben ", "acht "};
// Places 0 and 1 are empty so that the denominator can be the index without an offset: 7 finds
// "Siebtel". The last entry is for 9, so a larger denominator needs a longer table first.
constexpr const char* DenominatorWords[10] = {
    "", "", "Halb", "Drittel", "Viertel", "Fünftel", "Sechstel", "Siebtel", "Achtel", "Neuntel"};

// "ein Halb" as the schools' fraction tables write it: a noun like "ein
// Drittel". The words in "-tel" are the same for one part and for many;
// only "Halb" has a plural, "Halbe", which only the lessons' 3/2 needs.
FractionWords GermanFractionWords(int n, int d) {
  // This must come before the general return, which would give "drei Halb" for 3/2. Here 3/2
  // becomes "drei ", "Halbe" and an empty ending. With n = 1 the test fails, and 1/2 takes "Halb"
  // from the table.
  if (d == 2 && n > 1) return {NumeratorWords[n], "Halbe", ""};
  // The ending is empty whatever n is: 1/5 gives "ein Fünftel" and 4/5 "vier Fünftel". It is still
  // filled in, with an empty string, because FractionWords has the same three pieces in every
  // language. n and d are used as indexes unchecked, so they must fit the tables.
  return {NumeratorWords[n], DenominatorWords[d], ""};
}

// Turns a graphics error code into a German sentence for the graphErrorMessage field of
// GermanTexts. The strings listed here are literals, so the result can be kept for the whole run
// without a copy and must not be freed.
const char* GermanGraphErrorMessage(int code) {
  switch (code) {
    case grOk: return "Kein Fehler";
    case grNoInitGraph: return "Der Grafikmodus wurde nicht gestartet";
    case grNotDetected: return "Es wurde keine Grafikkarte gefunden";
    case grFileNotFound: return "Der Treiber für diese Grafikkarte ist nicht geladen";
    case grInvalidDriver: return "Die Treiberdatei ist beschädigt";
    case grNoLoadMem: return "Zu wenig Speicher, um den Treiber zu laden";
    case grNoScanMem: return "Zu wenig Speicher zum Füllen von Flächen";
    // Only the wording after "Speicher" parts this from grNoScanMem: "Ausfüllen einer Fläche"
    // stands for the flood fill, "Füllen von Flächen" for the scan fill.
    case grNoFloodMem: return "Zu wenig Speicher zum Ausfüllen einer Fläche";
    case grFontNotFound: return "Die Schrift ist nicht geladen";
    case grNoFontMem: return "Zu wenig Speicher, um die Schrift zu laden";
    case grInvalidMode: return "Diese Grafikkarte hat keinen solchen Grafikmodus";
    case grError: return "Grafikfehler";
    case grIOerror: return "Fehler bei der Ein- oder Ausgabe der Grafik";
    case grInvalidFont: return "Die Schriftdatei ist beschädigt";
    case grInvalidFontNum: return "Es gibt keine Schrift mit dieser Nummer";
    // One code covers both the driver and the font, so the sentence has to name the two; it cannot
    // tell which of them was refused.
    case grInvalidVersion: return "Der Treiber oder die Schrift hat eine andere Version";
    // Codes without a case go to GraphErrorMsg, the function that English uses for all codes. The
    // message is then not translated here, but the caller still gets whatever text the library has
    // for the code.
    default: return GraphErrorMsg(code);
  }
}

}  // namespace

// Both functions above reach the rest of the program through this table, as graphErrorMessage and
// fractionWords. The initializers have to follow the order in which the members are declared, or
// the compiler rejects them. "Dein Ergebnis:" has a colon in place of a verb and still reads well
// around the numbers: "Dein Ergebnis: 4 von 5". The {parts} of stackedFraction must keep its
// English name, for it is a placeholder and not a word to translate.
extern constinit const CourseTexts GermanTexts = {
    .code = "de",
    .framework = {
        .shareware = "Shareware-Version",
        .pressToContinue = "Weiter mit <Enter>:",
        .pressToExit = "Beenden mit <Enter>:",
        .tryAgain = "Schade...versuch es noch einmal",
        .greatJob = "Toll gemacht!!!",
        .scoreWas = "Dein Ergebnis:",
        .outOf = "von",
        .gradeAll = "Ausgezeichnet!!!",
        .gradeMore = "Gut gemacht!",
        .gradeFewer = "Versuch es lieber noch einmal.",
        .graphicsError = "Grafikfehler: ",
        .programAborted = "Programm abgebrochen...",
        .graphErrorMessage = GermanGraphErrorMessage,
        .noDisplay = "Es konnte keine Grafikanzeige geöffnet werden",
        .stackedFraction = "{numerator} {parts}",
        .fractionWords = GermanFractionWords,
    },
};

// blockRow and blockRowOneRed are equal on purpose: "davon rot" does not change with the number,
// so "2 davon rot" and "1 davon rot" are both right, but both fields need a text. The sentence
// begun in namesPage ends in denominatorNamed, whose last piece also carries a second sentence on
// the Bruchstrich, which French and Spanish do not have there. Quotation marks are plain ones and
// so must be escaped inside the literals.
extern constinit const Level1Texts GermanLevel1Texts = {
    .fractionPage = "Einführung:\n"
                    "In einer Gruppe sind 5 Kinder, und\n"
                    "3 von ihnen haben schwarze Haare.\n"
                    "Wir können sagen: \"3 von 5\" haben\n"
                    "schwarze Haare. In der Mathematik\n"
                    "schreibt man \"3 von 5\" so:",
    .fractionMeaning = "Die Zahl unten sagt dir, wie viele\n"
                       "es insgesamt sind (5 Kinder).\n"
                       "Die Zahl oben sagt dir, wie viele\n"
                       "gleich sind (3 mit schwarzen Haaren).",
    .fractionCalled = {"Das nennt man einen ", "Bruch", "."},
    .namesPage = "Bei einem Bruch",
    .namesTop = "nennt man die Zahl oben den",
    .numeratorNamed = {"", "Zähler", ", und die Zahl"},
    .denominatorNamed = {"unten nennt man den ", "Nenner",
                         ".\n"
                         "Der Strich dazwischen heißt\n"
                         "Bruchstrich."},
    .blocksPage = "In den nächsten Aufgaben siehst du\n"
                  "eine Reihe Kästchen. Du sollst als\n"
                  "Bruch eingeben, welcher Teil der\n"
                  "Kästchen rot ist.",
    .placeDigits = {"Schreibe die Zahl der roten Kästchen\n"
                    "in den Zähler ",
                    "und die Zahl aller",
                    "\nKästchen in den Nenner."},
    .question = "Welcher Bruchteil der\n"
                "Kästchen ist rot?",
    .blockRow = "eine Reihe aus {total} Klötzen, {red} davon rot",
    .blockRowOneRed = "eine Reihe aus {total} Klötzen, {red} davon rot",
};

// The figures' names stand in the nominative with their article, and the templates put {shape}
// first so that this form fits: "ein Sechseck aus 6 Teilen, 1 davon rot". A template with a
// preposition before {shape} would need other forms of the article. As with the blocks, one red
// part needs no wording of its own. exampleSaid ends in dots, leaving the fraction for 3 of 5
// parts to follow.
extern constinit const Level2Texts GermanLevel2Texts = {
    .backgroundPage = "Einführung:\n"
                      "Im letzten Teil hast du gelernt, wie\n"
                      "man herausfindet, welcher Bruchteil\n"
                      "einer Gruppe eine bestimmte Farbe hat.\n"
                      "In diesem Teil lernst du Brüche an\n"
                      "einer einzelnen Figur kennen.",
    .exampleHeading = "Beispiel:",
    .exampleSaid = "Weil 3 von den 5 Teilen rot sind, ist\n"
                   "der rote Bruchteil dieser Figur...",
    .yourTurnHeading = "Jetzt bist du dran:",
    .countRed = "Zähle die roten Teile und schreibe\n"
                "die Zahl in den Zähler.",
    .countAll = "Zähle dann alle Teile und schreibe\n"
                "die Zahl in den Nenner.",
    .question = "Welcher Bruchteil der\n"
                "Figur ist rot?",
    .square = "ein Quadrat",
    .pentagon = "ein Fünfeck",
    .hexagon = "ein Sechseck",
    .shape = "eine Form",
    .shapeSections = "{shape} aus {sections} Teilen, {red} davon rot",
    .shapeSectionsOneRed = "{shape} aus {sections} Teilen, {red} davon rot",
};

// The examples are what GermanFractionWords returns: 3/5 "drei Fünftel", 1/5 "ein Fünftel", 4/5
// "vier Fünftel", 1/2 "ein Halb" and 3/2 "drei Halbe". The ending "-stel" from 20 on is told for
// completeness; the word table stops at 9, so the function never produces it. The pupil is told
// that the denominator word does not change, so an ending added in the function would contradict
// pluralRule.
extern constinit const Level3Texts GermanLevel3Texts = {
    .overviewPage = "Überblick:\n"
                    "In diesem Teil lernst du, wie man\n"
                    "einen Bruch liest, schreibt und\n"
                    "ausspricht. Zum Beispiel sagen wir\n"
                    "statt \"3 von 5\"",
    .overviewSaid = "einfach \"drei Fünftel\".",
    .writingRule = "So schreibst du einen Bruch in Worten:\n"
                   "zuerst den Zähler als Zahlwort, dann\n"
                   "mit Abstand das Wort für den Nenner.\n"
                   "Das Nennerwort endet auf \"-tel\",\n"
                   "ab 20 auf \"-stel\" (\"ein Zwanzigstel\").\n"
                   "Es ist ein Nomen und wird darum\n"
                   "großgeschrieben: \"drei Fünftel\".",
    .writingNext = "Auf der nächsten Seite stehen diese\n"
                   "Nennerwörter, wenn der Zähler\n"
                   "eins ist.",
    .pluralRule = "Ist der Zähler größer als eins, hast\n"
                  "du mehrere Teile des Ganzen. Das\n"
                  "Nennerwort bleibt trotzdem gleich:\n"
                  "\"ein Fünftel\", \"vier Fünftel\".\n"
                  "Nur für die 2 im Nenner gibt es ein\n"
                  "eigenes Wort: \"ein Halb\" (das ist die\n"
                  "Hälfte) und \"drei Halbe\".",
    .pluralNext = "Die nächste Seite zeigt Beispiele.",
    .previewPage = "In den nächsten Aufgaben siehst du\n"
                   "einen Bruch in Worten. Du gibst den\n"
                   "Bruch mit Zahlen ein.",
    .question = "Welcher Bruch ist das?",
    .fractionPicture = "der Bruch {fraction}",
    .words = GermanFractionWords,
};

// The German term is an adjective, "gleichnamig", where French and Spanish teach a noun, so the
// sentence begun in overviewPage is built differently: "nennt man solche" continues with "Brüche
// gleichnamig." Both rules use the word again and rely on its having been taught first. In
// pentagonPicture 2 red, 2 yellow and 1 empty part add up to 5, and the coloured ones to the "vier
// Fünftel" of exampleSaid. A worked sum reads "ein Fünftel plus zwei Fünftel gleich drei Fünftel".
extern constinit const Level4Texts GermanLevel4Texts = {
    .overviewPage = "Überblick:\n"
                    "In diesem Teil lernst du, Brüche mit\n"
                    "dem gleichen Nenner zu addieren und\n"
                    "zu subtrahieren.\n"
                    "In der Mathematik nennt man solche",
    .commonDenominator = {"Brüche ", "gleichnamig", "."},
    .exampleHeading = "Beispiel:",
    .exampleSaid = "Zwei Fünftel der Teile sind rot, und\n"
                   "zwei Fünftel sind gelb. Zusammen sind\n"
                   "also vier Fünftel farbig.",
    .addingRule = "Wie du siehst, addierst du gleichnamige\n"
                  "Brüche, indem du einfach die Zähler\n"
                  "addierst. Der Nenner bleibt, wie er ist.\n"
                  "Er ändert sich nicht, weil die Anzahl\n"
                  "der Teile gleich bleibt.",
    .addingExamples = "Hier sind einige Beispiele:",
    .subtractingRule = "Genauso subtrahierst du gleichnamige\n"
                       "Brüche, indem du einfach die Zähler\n"
                       "subtrahierst. Der Nenner bleibt gleich.",
    .subtractingExamples = "Hier sind einige Beispiele:",
    .samplePage = "In den nächsten Aufgaben siehst du\n"
                  "zwei Brüche. Du addierst oder\n"
                  "subtrahierst sie und gibst das\n"
                  "Ergebnis ein (erst den Zähler, dann\n"
                  "den Nenner).",
    .question = "Addiere oder subtrahiere die Brüche.",
    .sumPicture = "{first} plus {second}",
    .differencePicture = "{first} minus {second}",
    .words = GermanFractionWords,
    .pentagonPicture = "ein Fünfeck aus 5 Teilen, 2 davon rot, 2 gelb und 1 leer",
    .workedSum = "{first} plus {second} gleich {result}",
    .workedDifference = "{first} minus {second} gleich {result}",
};
