/*
 * Holds the translation of one browser key press into PC keystrokes to a table: a row gives the
 * press, the meaning to be returned and the keystrokes to be put in the output vector. The
 * parameterised test starts each row with an empty vector, calls KeystrokesForBrowserKey and
 * compares both results. Lists of keystrokes are compared as text made by Describe, so a mismatch
 * shows the codes as numbers. A separate test begins with a vector that already holds a keystroke,
 * which the table rows cannot cover. The tests share only constants, so they may run in any order.
 */
#include "browser_keys.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace pelmora {
namespace {

// One row of the table. The rows fill it by position, so a new or moved member changes what the
// braces in the existing rows stand for.
struct PressCase {
  // Added to the message of both checks. The instantiated tests are told apart only by an index,
  // so this text is what leads from a failure back to its row. The rows pass string literals,
  // which outlive the tests.
  const char* what;
  // Filled in the rows as the key's place, then what the layout makes of it, then the modifiers:
  // {"KeyQ", "a", kPlain} is the key at Q's place typing an a. The Command row adds a fourth
  // value, true; the others leave it to its default.
  BrowserKey press;
  // Checked apart from the list, because an empty list alone cannot tell kNothing from kBreak:
  // both come with no keystrokes.
  KeyMeaning meaning;
  // Each entry is the ASCII code, then the scan code: {13, 28} for Enter. A plainly typed
  // character is expected with scan code 0, and a cursor or function key with ASCII code 0.
  std::vector<Keystroke> keystrokes;
};

// Rests on the defaults of KeyModifiers. The row for Numpad7 without Num Lock uses it and expects
// {0, 71}, so num_lock has to be off by default.
constexpr KeyModifiers kPlain{};
// Designated initialisers must follow the order in which the struct declares its members;
// reordering KeyModifiers can stop these constants and the rows' inline modifiers from compiling.
constexpr KeyModifiers kCtrl{.ctrl = true};
constexpr KeyModifiers kAlt{.alt = true};
// One of three forms in which the rows give AltGr; kAltGraph and kAltWithAltGraph are the others.
// All three must type the layout's character instead of making a Ctrl code or an Alt chord.
constexpr KeyModifiers kAltGr{.ctrl = true, .alt = true};
// A lock state and not a held key: with it Numpad7 gives {'7', 0}, and without it {0, 71}.
constexpr KeyModifiers kNumLock{.num_lock = true};
constexpr KeyModifiers kShift{.shift = true};
constexpr KeyModifiers kAltGraph{.alt_graph = true};
// The alt flag must not win here: Digit7 with "{" types {'{', 0}, while Digit1 under kAlt alone
// gives the chord {0, 120}.
constexpr KeyModifiers kAltWithAltGraph{.alt = true, .alt_graph = true};

// Turns a list into text that keeps order and count: {{3, 46}} becomes "(3,46)" and an empty list
// the empty string. The brackets and comma keep neighbouring numbers apart, so (1,16) cannot pass
// for (11,6).
std::string Describe(const std::vector<Keystroke>& keys) {
  std::string text;
  for (const Keystroke& k : keys)
    text += "(" + std::to_string(k.ascii) + "," + std::to_string(k.scan) + ")";
  return text;
}

// Adds nothing to the base class but the parameter type; TEST_P and the instantiation below both
// find it by this name.
class BrowserKeyPress : public testing::TestWithParam<PressCase> {};

TEST_P(BrowserKeyPress, GivesThePcKeystrokes) {
  const PressCase& c = GetParam();
  // Must start empty, since the function appends: anything already here would show up as an extra
  // keystroke.
  std::vector<Keystroke> out;
  // This call also fills the vector, so it has to come before the comparison of the lists. EXPECT,
  // unlike ASSERT, lets that comparison run even when the meaning is wrong, and one run reports
  // both.
  EXPECT_EQ(KeystrokesForBrowserKey(c.press, out), c.meaning) << c.what;
  EXPECT_EQ(Describe(out), Describe(c.keystrokes)) << c.what;
}

// Rows with a layout other than the US one show which part of a press decides. On AZERTY, KeyQ
// typing "a" gives {1, 16} with Ctrl: 1 from the letter, 16 from the key's place. With Alt the
// same key gives {0, 30}, the scan code that KeyA also gets in the Option row, so there the letter
// decides. Tests are numbered by row order, so a row put in the middle renumbers those after it.
INSTANTIATE_TEST_SUITE_P(
    Presses, BrowserKeyPress,
    testing::Values(
        // Keys of the table: their codes, and never their "character".
        PressCase{"Enter", {"Enter", "Enter", kPlain}, KeyMeaning::kKeystrokes, {{13, 28}}},
        PressCase{"keypad Enter", {"NumpadEnter", "Enter", kNumLock}, KeyMeaning::kKeystrokes, {{13, 28}}},
        PressCase{"Escape", {"Escape", "Escape", kPlain}, KeyMeaning::kKeystrokes, {{27, 1}}},
        PressCase{"cursor up", {"ArrowUp", "ArrowUp", kPlain}, KeyMeaning::kKeystrokes, {{0, 72}}},
        PressCase{"F1", {"F1", "F1", kPlain}, KeyMeaning::kKeystrokes, {{0, 59}}},
        // Typed characters: as the key's character, whatever the layout.
        PressCase{"digit", {"Digit3", "3", kPlain}, KeyMeaning::kKeystrokes, {{'3', 0}}},
        PressCase{"letter on an AZERTY key", {"KeyQ", "a", kPlain}, KeyMeaning::kKeystrokes, {{'a', 0}}},
        PressCase{"capital", {"KeyB", "B", kPlain}, KeyMeaning::kKeystrokes, {{'B', 0}}},
        PressCase{"blank", {"Space", " ", kPlain}, KeyMeaning::kKeystrokes, {{' ', 0}}},
        PressCase{"keypad digit with Num Lock", {"Numpad7", "7", kNumLock}, KeyMeaning::kKeystrokes, {{'7', 0}}},
        // Without Num Lock the keypad is the cursor block, even where the
        // browser still names the digit.
        PressCase{"keypad without Num Lock", {"Numpad7", "7", kPlain}, KeyMeaning::kKeystrokes, {{0, 71}}},
        PressCase{"keypad 5 without Num Lock", {"Numpad5", "Clear", kPlain}, KeyMeaning::kNothing, {}},
        // Ctrl with a letter: the control code of the layout's letter, with
        // the scan code of the key's place.
        PressCase{"Ctrl+C", {"KeyC", "c", kCtrl}, KeyMeaning::kKeystrokes, {{3, 46}}},
        PressCase{"Ctrl+A on an AZERTY key", {"KeyQ", "a", kCtrl}, KeyMeaning::kKeystrokes, {{1, 16}}},
        PressCase{"Ctrl with a digit types nothing", {"Digit1", "1", kCtrl}, KeyMeaning::kNothing, {}},
        // AltGr (Ctrl and Alt together) types the layout's third character.
        PressCase{"AltGr", {"KeyQ", "@", kAltGr}, KeyMeaning::kKeystrokes, {{'@', 0}}},
        PressCase{"AltGr as AltGraph", {"KeyQ", "@", kAltGraph}, KeyMeaning::kKeystrokes, {{'@', 0}}},
        PressCase{"AltGraph with Alt", {"Digit7", "{", kAltWithAltGraph}, KeyMeaning::kKeystrokes, {{'{', 0}}},
        // Alt chords: 0 and a scan code, never the key's character.
        PressCase{"Alt with a letter", {"KeyX", "x", kAlt}, KeyMeaning::kKeystrokes, {{0, 45}}},
        PressCase{"Alt+A on an AZERTY key", {"KeyQ", "a", kAlt}, KeyMeaning::kKeystrokes, {{0, 30}}},
        PressCase{"Option with a letter", {"KeyA", "\xC3\xA5", kAlt}, KeyMeaning::kKeystrokes, {{0, 30}}},
        PressCase{"Alt with a digit", {"Digit1", "1", kAlt}, KeyMeaning::kKeystrokes, {{0, 120}}},
        PressCase{"Alt with Shift and a digit", {"Digit0", ")", {.shift = true, .alt = true}}, KeyMeaning::kKeystrokes, {{0, 129}}},
        PressCase{"Alt with '='", {"Equal", "=", kAlt}, KeyMeaning::kKeystrokes, {{0, 131}}},
        PressCase{"Alt with a key the BIOS has no chord for", {"Semicolon", ";", kAlt}, KeyMeaning::kNothing, {}},
        PressCase{"Alt with the space bar", {"Space", " ", kAlt}, KeyMeaning::kKeystrokes, {{' ', 57}}},
        PressCase{"Ctrl+Enter", {"Enter", "Enter", kCtrl}, KeyMeaning::kKeystrokes, {{10, 28}}},
        PressCase{"Ctrl+[", {"BracketLeft", "[", kCtrl}, KeyMeaning::kKeystrokes, {{27, 26}}},
        // The function keys with a modifier.
        PressCase{"Shift+F1", {"F1", "F1", kShift}, KeyMeaning::kKeystrokes, {{0, 84}}},
        PressCase{"Ctrl+F2", {"F2", "F2", kCtrl}, KeyMeaning::kKeystrokes, {{0, 95}}},
        PressCase{"Alt+F12, which the BIOS call followed ignores", {"F12", "F12", kAlt}, KeyMeaning::kNothing, {}},
        PressCase{"Shift with a digit types its character", {"Digit1", "!", kShift}, KeyMeaning::kKeystrokes, {{'!', 0}}},
        // What a PC has no byte for, and what belongs to the browser.
        PressCase{"not ASCII", {"KeyE", "\xC3\xA9", kPlain}, KeyMeaning::kNothing, {}},
        PressCase{"a modifier alone", {"ShiftLeft", "Shift", kPlain}, KeyMeaning::kNothing, {}},
        PressCase{"a dead key", {"BracketLeft", "Dead", kPlain}, KeyMeaning::kNothing, {}},
        PressCase{"nothing known", {"", "", kPlain}, KeyMeaning::kNothing, {}},
        PressCase{"Command with a letter", {"KeyC", "c", kPlain, true}, KeyMeaning::kNothing, {}},
        PressCase{"F5 reloads", {"F5", "F5", kPlain}, KeyMeaning::kNothing, {}},
        PressCase{"Ctrl+F5 reloads", {"F5", "F5", kCtrl}, KeyMeaning::kNothing, {}},
        PressCase{"Ctrl+R reloads", {"KeyR", "r", kCtrl}, KeyMeaning::kNothing, {}},
        PressCase{"Ctrl+Shift+R reloads", {"KeyR", "R", {.shift = true, .ctrl = true}}, KeyMeaning::kNothing, {}},
        PressCase{"Ctrl+R on a Dvorak layout", {"KeyO", "r", kCtrl}, KeyMeaning::kNothing, {}},
        PressCase{"F11 is full screen", {"F11", "F11", kPlain}, KeyMeaning::kNothing, {}},
        PressCase{"F12 opens the tools", {"F12", "F12", kPlain}, KeyMeaning::kNothing, {}},
        PressCase{"Tab moves the focus", {"Tab", "Tab", kPlain}, KeyMeaning::kNothing, {}},
        PressCase{"Shift+Tab moves it back", {"Tab", "Tab", kShift}, KeyMeaning::kNothing, {}},
        PressCase{"Alt+F5 is the PC's", {"F5", "F5", kAlt}, KeyMeaning::kKeystrokes, {{0, 108}}},
        PressCase{"Shift+F12 stays the browser's", {"F12", "F12", kShift}, KeyMeaning::kNothing, {}},
        PressCase{"Shift+F10 is the PC's", {"F10", "F10", kShift}, KeyMeaning::kKeystrokes, {{0, 93}}},
        // The browser's address bar, tabs and windows, zoom, find, print
        // and history; the letters are the layout's.
        PressCase{"Ctrl+L: the address bar", {"KeyL", "l", kCtrl}, KeyMeaning::kNothing, {}},
        PressCase{"Ctrl+K: the search bar", {"KeyK", "k", kCtrl}, KeyMeaning::kNothing, {}},
        PressCase{"Ctrl+E: the search bar", {"KeyE", "e", kCtrl}, KeyMeaning::kNothing, {}},
        PressCase{"Alt+D: the address bar", {"KeyD", "d", kAlt}, KeyMeaning::kNothing, {}},
        PressCase{"F6: the address bar", {"F6", "F6", kPlain}, KeyMeaning::kNothing, {}},
        PressCase{"Shift+F6: the page's parts", {"F6", "F6", kShift}, KeyMeaning::kNothing, {}},
        PressCase{"Ctrl+T: a new tab", {"KeyT", "t", kCtrl}, KeyMeaning::kNothing, {}},
        PressCase{"Ctrl+Shift+T: the tab closed last", {"KeyT", "T", {.shift = true, .ctrl = true}}, KeyMeaning::kNothing, {}},
        PressCase{"Ctrl+N: a new window", {"KeyN", "n", kCtrl}, KeyMeaning::kNothing, {}},
        PressCase{"Ctrl+W: closes the tab", {"KeyW", "w", kCtrl}, KeyMeaning::kNothing, {}},
        PressCase{"Ctrl+F4: closes the tab", {"F4", "F4", kCtrl}, KeyMeaning::kNothing, {}},
        PressCase{"Ctrl+3: the third tab", {"Digit3", "3", kCtrl}, KeyMeaning::kNothing, {}},
        PressCase{"Ctrl+Page Down: the next tab", {"PageDown", "PageDown", kCtrl}, KeyMeaning::kNothing, {}},
        PressCase{"Ctrl+Shift+Page Up: moves the tab", {"PageUp", "PageUp", {.shift = true, .ctrl = true}}, KeyMeaning::kNothing, {}},
        PressCase{"Ctrl+=: zooms in", {"Equal", "=", kCtrl}, KeyMeaning::kNothing, {}},
        PressCase{"Ctrl+Shift+= (+): zooms in", {"Equal", "+", {.shift = true, .ctrl = true}}, KeyMeaning::kNothing, {}},
        PressCase{"Ctrl+- : zooms out", {"Minus", "-", kCtrl}, KeyMeaning::kNothing, {}},
        PressCase{"Ctrl+0: zooms back", {"Digit0", "0", kCtrl}, KeyMeaning::kNothing, {}},
        PressCase{"Ctrl with the keypad's +", {"NumpadAdd", "+", kCtrl}, KeyMeaning::kNothing, {}},
        PressCase{"Ctrl+ on a German layout's key", {"BracketRight", "+", kCtrl}, KeyMeaning::kNothing, {}},
        PressCase{"Ctrl+F: find", {"KeyF", "f", kCtrl}, KeyMeaning::kNothing, {}},
        PressCase{"Ctrl+G: find again", {"KeyG", "g", kCtrl}, KeyMeaning::kNothing, {}},
        PressCase{"Ctrl+P: print", {"KeyP", "p", kCtrl}, KeyMeaning::kNothing, {}},
        PressCase{"Ctrl+F on an AZERTY layout", {"KeyF", "f", kCtrl}, KeyMeaning::kNothing, {}},
        PressCase{"Ctrl+L on a Dvorak layout", {"KeyP", "l", kCtrl}, KeyMeaning::kNothing, {}},
        PressCase{"Alt+Left: back", {"ArrowLeft", "ArrowLeft", kAlt}, KeyMeaning::kNothing, {}},
        PressCase{"Alt+Right: forward", {"ArrowRight", "ArrowRight", kAlt}, KeyMeaning::kNothing, {}},
        PressCase{"Alt+Home: the home page", {"Home", "Home", kAlt}, KeyMeaning::kNothing, {}},
        // The rest stays the PC's, as the BIOS gave it.
        PressCase{"Ctrl+Z is the PC's", {"KeyZ", "z", kCtrl}, KeyMeaning::kKeystrokes, {{26, 44}}},
        PressCase{"Ctrl+P on a Dvorak layout is Ctrl+R's key", {"KeyR", "p", kCtrl}, KeyMeaning::kNothing, {}},
        PressCase{"Alt+L is the PC's", {"KeyL", "l", kAlt}, KeyMeaning::kKeystrokes, {{0, 38}}},
        PressCase{"Ctrl+Left is the PC's", {"ArrowLeft", "ArrowLeft", kCtrl}, KeyMeaning::kKeystrokes, {{0, 115}}},
        PressCase{"Alt+F1 is the PC's", {"F1", "F1", kAlt}, KeyMeaning::kKeystrokes, {{0, 104}}},
        PressCase{"AltGr with the + key types", {"BracketRight", "~", kAltGr}, KeyMeaning::kKeystrokes, {{'~', 0}}},
        PressCase{"AltGr with 0 types", {"Digit0", "}", kAltGr}, KeyMeaning::kKeystrokes, {{'}', 0}}},
        // Ctrl+Break stops the program.
        PressCase{"Ctrl+Pause", {"Pause", "Pause", kCtrl}, KeyMeaning::kBreak, {}},
        PressCase{"Ctrl+Scroll Lock", {"ScrollLock", "ScrollLock", kCtrl}, KeyMeaning::kBreak, {}},
        PressCase{"Pause alone", {"Pause", "Pause", kPlain}, KeyMeaning::kNothing, {}}));

// A function that cleared its output first would still pass every row of the table, where the
// vector starts empty; this test would catch it.
TEST(BrowserKeyPress, AppendsToWhatIsThere) {
  std::vector<Keystroke> out{{'x', 0}};
  KeystrokesForBrowserKey({"Digit5", "5", kPlain}, out);
  // 120 is 'x' and 53 is '5'. The order counts too: clearing would leave "(53,0)", and inserting
  // at the front would give "(53,0)(120,0)".
  EXPECT_EQ(Describe(out), "(120,0)(53,0)");
}

}  // namespace
}  // namespace pelmora
