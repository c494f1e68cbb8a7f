// The course in Spanish, for primary school: the words schools use in Spain
// and in Latin America alike (fracción, numerador, denominador), the pupil
// spoken to as "tú".

#include "course_texts.h"
#include "pelmora/graphics.h"

namespace {

// "un", not "uno", before a noun: "un tercio".
constexpr const char* NumeratorWords[9] = {
    "", "un ", "dos ", "tres ", "cuatro ", "cinco ", "seis ", "siete ", "ocho "};
// Halves and thirds have words of their own, "medio" and "tercio" (not the
// ordinals "segundo" and "tercero"); from four on the ordinal is the word.
constexpr const char* DenominatorWords[10] = {
    "", "", "medio", "tercio", "cuarto", "quinto", "sexto", "séptimo", "octavo", "noveno"};

// Every denominator word is a masculine noun ending in a vowel, so an "s"
// makes the plural, "medios" included: "tres medios".
FractionWords SpanishFractionWords(int n, int d) {
  // One rule serves all denominators, with no branch for halves as in English and German and none
  // for thirds as in French: 3/2 gives "tres ", "medio", "s", and 2/3 gives "dos ", "tercio", "s".
  // With n = 1 the ending is empty, as in "un tercio". The numerator word brings the space along.
  // The arguments index the tables directly, so n may go up to 8 and d from 2 to 9; places 0 and 1
  // of the denominators hold no word.
  return {NumeratorWords[n], DenominatorWords[d], n > 1 ? "s" : ""};
}

// SpanishTexts passes this function on as graphErrorMessage, so its parameter and result must stay
// like those of GraphErrorMsg, which fills the same field for English. The Spanish texts are
// literals with the lifetime of the program; a caller may hold on to the pointer but not free or
// change the text.
const char* SpanishGraphErrorMessage(int code) {
  switch (code) {
    case grOk: return "Sin errores";
    case grNoInitGraph: return "El modo gráfico no se ha iniciado";
    case grNotDetected: return "No se encontró ningún adaptador gráfico";
    // The message blames a driver that is not loaded and does not mention a file, in line with the
    // one for fonts under grFontNotFound.
    case grFileNotFound: return "El controlador de este adaptador no está cargado";
    case grInvalidDriver: return "La imagen del controlador está dañada";
    case grNoLoadMem: return "No hay memoria suficiente para cargar el controlador";
    case grNoScanMem: return "No hay memoria suficiente para el relleno por barrido";
    // The plain "relleno" here means the flood fill; the scan fill above is told apart by "por
    // barrido" alone.
    case grNoFloodMem: return "No hay memoria suficiente para el relleno";
    case grFontNotFound: return "La fuente no está cargada";
    case grNoFontMem: return "No hay memoria suficiente para cargar la fuente";
    case grInvalidMode: return "Este adaptador no tiene ese modo gráfico";
    case grError: return "Error gráfico";
    case grIOerror: return "Error gráfico de entrada/salida";
    case grInvalidFont: return "La imagen de la fuente está dañada";
    case grInvalidFontNum: return "No hay ninguna fuente con ese número";
    // The code does not say whether the driver or the font has the wrong version, so the message
    // leaves both open with "o".
    case grInvalidVersion: return "La imagen del controlador o de la fuente es de otra versión";
    // A code not listed above is answered by GraphErrorMsg, so a code added to the library later
    // still gets a message, though not one translated here. The same choice is made in German;
    // French has a sentence of its own for this case.
    default: return GraphErrorMsg(code);
  }
}

}  // namespace

// The object lives for the whole run, so Texts can point at it without owning it. The number of
// exclamation marks is the same on both sides of a phrase, "¡¡¡" and "!!!", and a change to one
// side needs the other. scoreWas and outOf leave room for the numbers, as in "Tu puntuación fue 4
// de 5". The trailing space of graphicsError is part of the text and easily lost in editing. In
// stackedFraction only the order and the words between the placeholders may be changed, not the
// names in braces.
extern constinit const CourseTexts SpanishTexts = {
    .code = "es",
    .framework = {
        .shareware = "Versión shareware",
        .pressToContinue = "Pulsa <Intro> para continuar:",
        .pressToExit = "Pulsa <Intro> para salir:",
        .tryAgain = "¡Uy! Inténtalo otra vez",
        .greatJob = "¡¡¡Muy bien!!!",
        .scoreWas = "Tu puntuación fue",
        .outOf = "de",
        .gradeAll = "¡¡¡Excelente!!!",
        .gradeMore = "¡Bastante bien!",
        .gradeFewer = "¡Vuelve a intentarlo!",
        .graphicsError = "Error gráfico: ",
        .programAborted = "Programa interrumpido...",
        .graphErrorMessage = SpanishGraphErrorMessage,
        .noDisplay = "No se pudo abrir ninguna pantalla gráfica",
        .stackedFraction = "{numerator} {parts}",
        .fractionWords = SpanishFractionWords,
    },
};

// The explanation of a fraction is one sentence spread over four fields: namesPage, namesTop,
// numeratorNamed and denominatorNamed. It is cut in the middle of a phrase, at "y el número de"
// and "abajo es el", so the line break falls between "de" and "abajo". In placeDigits the last
// piece begins with \n, because "y el número total" ends its line there. The block templates
// differ in the adjective, which is masculine like "bloques": "2 de ellos rojos", but "1 de ellos
// rojo".
extern constinit const Level1Texts SpanishLevel1Texts = {
    .fractionPage = "Para empezar:\n"
                    "Si en un grupo hay 5 niños y 3 de\n"
                    "ellos tienen el pelo negro, podemos\n"
                    "decir que \"3 de 5\" tienen el pelo negro.\n"
                    "En matemáticas, \"3 de 5\" se escribe así:",
    .fractionMeaning = "El número de abajo te dice cuántos\n"
                       "hay en total (5 niños).\n"
                       "El número de arriba te dice cuántos\n"
                       "son iguales (3 con el pelo negro).",
    .fractionCalled = {"Esto se llama ", "fracción", "."},
    .namesPage = "En una fracción",
    .namesTop = "el número de arriba es el",
    .numeratorNamed = {"", "numerador", ", y el número de"},
    .denominatorNamed = {"abajo es el ", "denominador", "."},
    .blocksPage = "En los problemas que vienen verás\n"
                  "una fila de bloques. Tendrás que\n"
                  "escribir la fracción de bloques\n"
                  "que son rojos.",
    .placeDigits = {"Escribe el número de bloques rojos\n"
                    "en el numerador, ",
                    "y el número total",
                    "\nde bloques en el denominador."},
    .question = "¿Qué fracción de los\n"
                "bloques son rojos?",
    .blockRow = "una fila de {total} bloques, {red} de ellos rojos",
    .blockRowOneRed = "una fila de {total} bloques, {red} de ellos rojo",
};

// The coloured things are now "partes", a feminine noun, so the templates have "ellas", "rojas"
// and "roja" where those of the blocks have the masculine forms; text copied from one to the other
// would be wrong. An example is "un hexágono en 6 partes, 1 de ellas roja". The gender of the
// figure itself does not matter, since nothing in the templates agrees with {shape}, and "una
// figura" fits as well as "un cuadrado".
extern constinit const Level2Texts SpanishLevel2Texts = {
    .backgroundPage = "Para empezar:\n"
                      "En la parte anterior aprendimos a\n"
                      "averiguar qué fracción de un grupo\n"
                      "de objetos tiene un color determinado.\n"
                      "En esta parte vamos a aprender las\n"
                      "fracciones de un solo objeto.",
    .exampleHeading = "Ejemplo:",
    .exampleSaid = "Como 3 de las 5 partes son rojas,\n"
                   "la fracción de la figura que está\n"
                   "pintada de rojo es...",
    .yourTurnHeading = "Ahora te toca a ti:",
    .countRed = "Cuenta las partes rojas y escribe\n"
                "ese número en el numerador.",
    .countAll = "Después cuenta cuántas partes hay\n"
                "en total y escribe ese número en\n"
                "el denominador.",
    .question = "¿Qué fracción de la figura\n"
                "está pintada de rojo?",
    .square = "un cuadrado",
    .pentagon = "un pentágono",
    .hexagon = "un hexágono",
    .shape = "una figura",
    .shapeSections = "{shape} en {sections} partes, {red} de ellas rojas",
    .shapeSectionsOneRed = "{shape} en {sections} partes, {red} de ellas roja",
};

// The lesson warns against "uno", "segundo" and "tercero", and the tables above avoid the same
// three with "un", "medio" and "tercio". The rule of the added "s" is likewise the one in
// SpanishFractionWords, which is set as words here, so 3/5 comes out as the "tres quintos" of
// overviewSaid. Lesson and function have to be changed together.
extern constinit const Level3Texts SpanishLevel3Texts = {
    .overviewPage = "Introducción:\n"
                    "En estas lecciones vamos a aprender\n"
                    "a leer, escribir y decir una fracción.\n"
                    "Por ejemplo, en vez de decir \"3 de 5\"",
    .overviewSaid = "podemos decir \"tres quintos\".",
    .writingRule = "Para escribir una fracción con\n"
                   "palabras, primero escribe el\n"
                   "numerador como cuando cuentas:\n"
                   "un, dos, tres... (\"un\", no \"uno\").\n"
                   "Después deja un espacio y escribe\n"
                   "la palabra correcta del denominador.",
    .writingNext = "En la siguiente pantalla verás las\n"
                   "palabras de los denominadores\n"
                   "cuando el numerador es uno.",
    .pluralRule = "Cuando el numerador es mayor que uno,\n"
                  "tienes varias partes de la unidad y la\n"
                  "fracción va en plural: se añade una \"s\"\n"
                  "a la palabra del denominador.\n"
                  "Fíjate: para el 2 decimos \"medio\", no\n"
                  "\"segundo\" (un medio es la mitad), y\n"
                  "para el 3 decimos \"tercio\", no \"tercero\".",
    .pluralNext = "En la siguiente pantalla hay ejemplos.",
    .previewPage = "En los problemas que vienen verás\n"
                   "una fracción escrita con palabras\n"
                   "y tendrás que escribirla con números.",
    .question = "¿Cuál es la fracción?",
    .fractionPicture = "la fracción {fraction}",
    .words = SpanishFractionWords,
};

// overviewPage ends at a comma, so the first piece of commonDenominator has to bring the verb and
// runs over two lines before the term: "decimos que estas fracciones\ntienen un ". In the example
// two fifths and two fifths make "cuatro quintos", and pentagonPicture shows the same 2 red and 2
// yellow parts, with 1 left empty out of 5. The worked forms add {result} to the two fractions:
// "tres quintos menos un quinto igual a dos quintos".
extern constinit const Level4Texts SpanishLevel4Texts = {
    .overviewPage = "Introducción:\n"
                    "En esta parte vamos a aprender a\n"
                    "sumar y restar fracciones que tienen\n"
                    "el mismo denominador.\n"
                    "En el lenguaje de las matemáticas,",
    .commonDenominator = {"decimos que estas fracciones\n"
                          "tienen un ",
                          "denominador común", "."},
    .exampleHeading = "Ejemplo:",
    .exampleSaid = "Como dos quintos de la figura son\n"
                   "rojos y dos quintos son amarillos,\n"
                   "en total hay cuatro quintos pintados.",
    .addingRule = "Como ves, para sumar fracciones con\n"
                  "denominador común, solo tienes que\n"
                  "sumar los numeradores y dejar el\n"
                  "mismo denominador. El denominador\n"
                  "no cambia porque el número de\n"
                  "partes sigue siendo el mismo.",
    .addingExamples = "Aquí tienes algunos ejemplos:",
    .subtractingRule = "Del mismo modo, para restar\n"
                       "fracciones con denominador común,\n"
                       "solo tienes que restar los\n"
                       "numeradores y dejar el mismo\n"
                       "denominador.",
    .subtractingExamples = "Aquí tienes algunos ejemplos:",
    .samplePage = "En los problemas que vienen verás dos\n"
                  "fracciones para sumar o restar. Escribe\n"
                  "el resultado: primero el numerador y\n"
                  "luego el denominador.",
    .question = "Suma o resta las fracciones.",
    .sumPicture = "{first} más {second}",
    .differencePicture = "{first} menos {second}",
    .words = SpanishFractionWords,
    .pentagonPicture = "un pentágono en 5 partes, 2 de ellas rojas, 2 amarillas y 1 vacía",
    .workedSum = "{first} más {second} igual a {result}",
    .workedDifference = "{first} menos {second} igual a {result}",
};
