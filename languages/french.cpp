// The course in French, for pupils of CE1 to CM2: the pupil is spoken to
// with "tu", as French school software does, and a space stands before
// ":", "!", "?" and ";" and inside « », as French typography wants.

#include "course_texts.h"
#include "pelmora/graphics.h"

namespace {

// Each word ends in the space that parts it from the denominator, so "trois " and "quart" need
// nothing between them. The index is the numerator itself, from 1 to 8; place 0 only keeps the
// count straight.
constexpr const char* NumeratorWords[9] = {
    "", "un ", "deux ", "trois ", "quatre ", "cinq ", "six ", "sept ", "huit "};
// The index is the denominator, from 2 to 9, and places 0 and 1 are empty because no fraction here
// is named by them. The words stand in the singular, but "tiers" is the same in both numbers.
constexpr const char* DenominatorWords[10] = {
    "", "", "demi", "tiers", "quart", "cinquième", "sixième", "septième", "huitième",
    "neuvième"};

// French schools read 1/2 as "un demi" (3/2 "trois demis"): "une moitié"
// is the half of a thing, not the name of the fraction. The plural takes
// an "s", except "tiers", which already ends in one.
FractionWords FrenchFractionWords(int n, int d) {
  // Without the test for 3, 2/3 would come out as "deux tierss". With it, n = 2 and d = 3 give
  // false and so "deux tiers", while n = 2 and d = 5 give true and "deux cinquièmes".
  const bool plural = n > 1 && d != 3;
  // Halves need no branch of their own as they do in English and German: 3/2 gives "trois ",
  // "demi", "s". For 1/5 the last piece is an empty string, not a null pointer. Neither index is
  // checked, so n must stay within 0 to 8 and d within 0 to 9.
  return {NumeratorWords[n], DenominatorWords[d], plural ? "s" : ""};
}

// FrenchTexts hands this out as its graphErrorMessage, the field where English puts GraphErrorMsg
// itself, so it has to be callable in the same way. Each text written here is a string literal: it
// lasts for the whole run and the caller must not free it.
const char* FrenchGraphErrorMessage(int code) {
  switch (code) {
    case grOk: return "Pas d'erreur";
    case grNoInitGraph: return "Le mode graphique n'a pas été lancé";
    case grNotDetected: return "Aucune carte graphique n'a été trouvée";
    // The text speaks of a driver that is not loaded, not of a missing file as the constant's name
    // would suggest; grFontNotFound below is worded the same way for fonts.
    case grFileNotFound: return "Le pilote de cette carte n'est pas chargé";
    case grInvalidDriver: return "L'image du pilote est endommagée";
    case grNoLoadMem: return "Pas assez de mémoire pour charger le pilote";
    case grNoScanMem: return "Pas assez de mémoire pour le remplissage par balayage";
    // This differs from the scan fill message above only by the missing "par balayage", so the two
    // must be kept apart when either is reworded.
    case grNoFloodMem: return "Pas assez de mémoire pour le remplissage";
    case grFontNotFound: return "La police n'est pas chargée";
    case grNoFontMem: return "Pas assez de mémoire pour charger la police";
    case grInvalidMode: return "Cette carte n'a pas ce mode graphique";
    case grError: return "Erreur graphique";
    case grIOerror: return "Erreur d'entrée/sortie graphique";
    case grInvalidFont: return "L'image de la police est endommagée";
    case grInvalidFontNum: return "Il n'y a pas de police de ce numéro";
    case grInvalidVersion: return "L'image du pilote ou de la police est d'une autre version";
    // A code without a case still gets a French sentence. German and Spanish pass such codes on to
    // GraphErrorMsg instead, so there the wording is the library's.
    default: return "Erreur graphique inconnue";
  }
}

}  // namespace

// The build that carries every language forms this object's name from its entry in the language
// list, as Name##Texts, so the two must change together. The names in braces are placeholders and
// stay in English in every language. Here stackedFraction uses {parts} where English has "over
// {denominator}", so the fraction is named by its parts and not read from top to bottom. scoreWas
// and outOf are worded to stand around two numbers, as in "Ton score est de 4 sur 5".
extern constinit const CourseTexts FrenchTexts = {
    .code = "fr",
    .framework = {
        .shareware = "Version shareware",
        .pressToContinue = "Appuie sur <Entrée> pour continuer :",
        .pressToExit = "Appuie sur <Entrée> pour quitter :",
        .tryAgain = "Oups... essaie encore !",
        .greatJob = "Bravo !!!",
        .scoreWas = "Ton score est de",
        .outOf = "sur",
        .gradeAll = "Excellent !!!",
        .gradeMore = "C'est bien !",
        .gradeFewer = "Recommence, tu vas y arriver !",
        .graphicsError = "Erreur graphique : ",
        .programAborted = "Programme interrompu...",
        .graphErrorMessage = FrenchGraphErrorMessage,
        .noDisplay = "Aucun écran graphique n'a pu être ouvert",
        .stackedFraction = "{numerator} {parts}",
        .fractionWords = FrenchFractionWords,
    },
};

// The texts are broken into lines by hand with \n, and the last line of a text has none. In the
// three-piece texts the middle piece is the term being taught, and the spaces around it belong to
// its neighbours. One sentence runs from namesPage through namesTop and numeratorNamed to
// denominatorNamed, so none of these can be reworded alone. blockRowOneRed exists for the
// agreement of the adjective: "dont 2 rouges", but "dont 1 rouge".
extern constinit const Level1Texts FrenchLevel1Texts = {
    .fractionPage = "Pour commencer :\n"
                    "Si, dans un groupe de 5 enfants, 3 ont\n"
                    "les cheveux noirs, on peut dire que\n"
                    "« 3 sur 5 » ont les cheveux noirs.\n"
                    "En mathématiques, « 3 sur 5 » s'écrit :",
    .fractionMeaning = "Le nombre du bas indique combien\n"
                       "il y a d'enfants en tout (5 enfants).\n"
                       "Le nombre du haut indique combien\n"
                       "ont les cheveux noirs (3 enfants).",
    .fractionCalled = {"Cela s'appelle une ", "fraction", "."},
    .namesPage = "Dans une fraction",
    .namesTop = "le nombre au-dessus de la barre de\n"
                "fraction s'appelle le",
    .numeratorNamed = {"", "numérateur", ", et le nombre"},
    .denominatorNamed = {"au-dessous s'appelle le ", "dénominateur", "."},
    .blocksPage = "Dans les exercices qui suivent, tu\n"
                  "verras des blocs et tu devras écrire\n"
                  "la fraction des blocs qui sont rouges.",
    .placeDigits = {"Écris le nombre de blocs rouges\n"
                    "au numérateur, ",
                    "et le nombre total",
                    "\nde blocs au dénominateur."},
    .question = "Quelle fraction des\n"
                "blocs est rouge ?",
    .blockRow = "une rangée de {total} cubes, dont {red} rouges",
    .blockRowOneRed = "une rangée de {total} cubes, dont {red} rouge",
};

// exampleSaid breaks off at "est..." so that the fraction, 3/5 by the numbers in the sentence, can
// complete it. Each figure's name brings its own article, so {shape} can take any of them: "un
// hexagone en 6 parts, dont 1 rouge". The adjective agrees with "parts" and not with the figure,
// which is why only the red count decides between the two templates.
extern constinit const Level2Texts FrenchLevel2Texts = {
    .backgroundPage = "Pour commencer :\n"
                      "Dans la partie précédente, nous avons\n"
                      "appris à trouver quelle fraction d'un\n"
                      "groupe d'objets a une certaine couleur.\n"
                      "Dans cette partie, nous allons voir\n"
                      "les fractions d'une seule figure.",
    .exampleHeading = "Exemple :",
    .exampleSaid = "Comme 3 parts sur 5 sont rouges,\n"
                   "la fraction de la figure qui est\n"
                   "rouge est...",
    .yourTurnHeading = "À toi de jouer :",
    .countRed = "Compte les parts rouges et écris\n"
                "ce nombre au numérateur.",
    .countAll = "Ensuite, compte toutes les parts et\n"
                "écris ce nombre au dénominateur.",
    .question = "Quelle fraction de la\n"
                "figure est rouge ?",
    .square = "un carré",
    .pentagon = "un pentagone",
    .hexagon = "un hexagone",
    .shape = "une figure",
    .shapeSections = "{shape} en {sections} parts, dont {red} rouges",
    .shapeSectionsOneRed = "{shape} en {sections} parts, dont {red} rouge",
};

// The rules told to the pupil must match what FrenchFractionWords builds, which is also set as
// words here. The examples do: 3/5 gives "trois cinquièmes", 3/2 "trois demis", 3/4 "trois quarts"
// and 2/3 "deux tiers". A change to the tables or to the plural test needs the same change in
// writingRule and pluralRule. overviewPage has no full stop because overviewSaid ends its
// sentence.
extern constinit const Level3Texts FrenchLevel3Texts = {
    .overviewPage = "Présentation :\n"
                    "Dans cette leçon, nous allons\n"
                    "apprendre à lire, écrire et dire\n"
                    "une fraction. Par exemple, au lieu\n"
                    "de dire « 3 sur 5 »",
    .overviewSaid = "on peut dire « trois cinquièmes ».",
    .writingRule = "Pour écrire une fraction en lettres,\n"
                   "on écrit d'abord le numérateur\n"
                   "(un, deux, trois...), puis le mot du\n"
                   "dénominateur : on ajoute « -ième »\n"
                   "au nombre (cinq donne cinquième),\n"
                   "sauf pour 2, 3 et 4 : demi, tiers, quart.",
    .writingNext = "L'écran suivant montre ces\n"
                   "dénominateurs quand le numérateur\n"
                   "est 1.",
    .pluralRule = "Quand le numérateur est plus grand\n"
                  "que 1, on a plusieurs parts de l'unité.\n"
                  "La fraction se met alors au pluriel :\n"
                  "on ajoute un « s » au mot du\n"
                  "dénominateur (deux cinquièmes).\n"
                  "Demi et quart prennent aussi un « s »\n"
                  "(trois demis, trois quarts), mais\n"
                  "tiers ne change pas (deux tiers).",
    .pluralNext = "L'écran suivant montre des exemples.",
    .previewPage = "Dans les exercices qui suivent, tu\n"
                   "verras une fraction écrite en lettres\n"
                   "et tu devras l'écrire en chiffres.",
    .question = "Quelle est cette fraction ?",
    .fractionPicture = "la fraction {fraction}",
    .words = FrenchFractionWords,
};

// overviewPage stops at "on dit que ces" and commonDenominator finishes the sentence. The numbers
// of the example belong together: 2 red and 2 yellow parts make the four fifths of exampleSaid,
// and with the 1 empty part they make the 5 of pentagonPicture. sumPicture and differencePicture
// stop before the result; only the worked forms name it, as in "deux cinquièmes plus un cinquième
// égale trois cinquièmes".
extern constinit const Level4Texts FrenchLevel4Texts = {
    .overviewPage = "Présentation :\n"
                    "Dans cette partie, nous allons\n"
                    "apprendre à additionner et à\n"
                    "soustraire des fractions qui ont\n"
                    "le même dénominateur.\n"
                    "En mathématiques, on dit que ces",
    .commonDenominator = {"fractions ont un ", "dénominateur commun", "."},
    .exampleHeading = "Exemple :",
    .exampleSaid = "Comme deux cinquièmes des parts sont\n"
                   "rouges et deux cinquièmes sont jaunes,\n"
                   "en tout, quatre cinquièmes des parts\n"
                   "sont coloriées.",
    .addingRule = "Comme tu le vois, pour additionner des\n"
                  "fractions qui ont le même dénominateur,\n"
                  "on additionne simplement les\n"
                  "numérateurs et on garde le même\n"
                  "dénominateur. Il ne change pas, car\n"
                  "le nombre de parts reste le même.",
    .addingExamples = "Voici quelques exemples :",
    .subtractingRule = "De la même façon, pour soustraire\n"
                       "des fractions qui ont le même\n"
                       "dénominateur, on soustrait\n"
                       "simplement les numérateurs et on\n"
                       "garde le même dénominateur.",
    .subtractingExamples = "Voici quelques exemples :",
    .samplePage = "Dans les exercices qui suivent, tu\n"
                  "verras deux fractions à additionner\n"
                  "ou à soustraire, et tu devras écrire\n"
                  "le résultat (d'abord le numérateur,\n"
                  "puis le dénominateur).",
    .question = "Additionne ou soustrais les fractions.",
    .sumPicture = "{first} plus {second}",
    .differencePicture = "{first} moins {second}",
    .words = FrenchFractionWords,
    .pentagonPicture = "un pentagone en 5 parts, dont 2 rouges, 2 jaunes et 1 vide",
    .workedSum = "{first} plus {second} égale {result}",
    .workedDifference = "{first} moins {second} égale {result}",
};
