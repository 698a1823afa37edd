// The JavaScript face of the engine (embind): every call forwards to the models and hands
// back plain values; nothing is decided here.
#include <emscripten/bind.h>
#include <emscripten/val.h>

#include <string>
#include <vector>

#include "app/model/input_buttons.h"
#include "app/model/key_table.h"
#include "app/model/siki_reading.h"
#include "render/date_labels.h"
#include "web/engine/calculator.h"
#include "web/engine/engine_functions.h"
#include "web/engine/fixed_pitch_canvas.h"
#include "web/engine/notebook_session.h"
#include "web/engine/binding_values.h"

namespace ravlo {
namespace {

using emscripten::val;

// Gathers the three modifier flags, which the page passes separately, into one KeyMods.
KeyMods mods(bool shift, bool ctrl, bool alt) { return KeyMods{shift, ctrl, alt}; }

// ---- Calculator ----

Calculator* newCalculatorFrom(const val& settingsFile) {
  // The page passes a Uint8Array holding a settings file; its bytes are copied out before the
  // calculator is built.
  return new Calculator(bytesFrom(settingsFile));
}
void calcKey(Calculator& c, int key, bool shift, bool ctrl, bool alt) {
  c.key(key, mods(shift, ctrl, alt));
}
void calcKeyEvent(Calculator& c, const std::string& domKey, bool shift, bool ctrl, bool alt) {
  // Without the numpad flag, keyEvent takes its default of false.
  c.keyEvent(domKey, mods(shift, ctrl, alt));
}
// With KeyboardEvent.location == DOM_KEY_LOCATION_NUMPAD: the numeric pad's own keys.
void calcKeyEventAt(Calculator& c, const std::string& domKey, bool shift, bool ctrl, bool alt,
                    bool numpad) {
  c.keyEvent(domKey, mods(shift, ctrl, alt), numpad);
}
void calcTypeText(Calculator& c, const std::string& text) { c.typeText(text); }
bool calcButton(Calculator& c, const std::string& name) { return c.button(name); }
bool calcCommand(Calculator& c, const std::string& name) { return c.command(name); }
void calcWheel(Calculator& c, int notches) { c.wheel(notches); }
std::string calcLineOf(Calculator& c) { return c.line(); }
std::string calcReading(Calculator& c) { return c.reading(); }
// Drains the queue, so each message is returned once and then gone.
val calcMessages(Calculator& c) { return messagesVal(c.takeMessages()); }
val calcPaint(Calculator& c, int width, int height, bool cursorShown) {
  // The page decides whether the cursor is drawn; paint called with only two numbers draws it.
  return arrayOf(c.paint(width, height, cursorShown), drawOpVal);
}
val calcPaintWithCursor(Calculator& c, int width, int height) {
  return calcPaint(c, width, height, true);
}
// Reports the screen's button states and the last copied line.
val calcScreen(Calculator& c) {
  ScreenState& s = c.screen();
  val o = val::object();
  o.set("inputString", s.inputString);
  o.set("taiEnabled", s.taiEnabled);
  o.set("kaEnabled", s.kaEnabled);
  o.set("syouEnabled", s.syouEnabled);
  o.set("copiedLine", s.copiedLine);
  // The copied line is cleared once read, so a copy reaches the page only once.
  s.copiedLine.clear();
  return o;
}
val calcSetting(Calculator& c, const std::string& section, const std::string& key) {
  const std::optional<std::string> value = c.setting(section, key);
  // Returns null when the section and key name no setting.
  return value ? val(*value) : val::null();
}
bool calcSetSetting(Calculator& c, const std::string& section, const std::string& key,
                    const std::string& value) {
  return c.setSetting(section, key, value);
}
val calcSettingsBytes(Calculator& c) { return bytesTo(c.settingsBytes()); }

// ---- Notebook ----

bool noteOpen(NotebookSession& n, const val& bytes) { return n.open(bytesFrom(bytes), {}); }
val noteProblems(NotebookSession& n) {
  return arrayOf(n.problems(), [](const std::string& p) { return val(p); });
}
std::string noteTitle(NotebookSession& n) { return n.title(); }
void noteComputeAll(NotebookSession& n) { n.computeAll(); }
val noteBytes(NotebookSession& n) { return bytesTo(n.save()); }
val noteMessages(NotebookSession& n) { return messagesVal(n.takeMessages()); }
// Only the two answer-form fields of the session's settings are written; nothing is recomputed
// here.
void noteAnswerForms(NotebookSession& n, int anssyu, int syoudsp) {
  n.settings().ANSSYU = anssyu;
  n.settings().SYOUDSP = syoudsp;
}

// ---- stateless ----

val cli(const val& args, const std::string& input) {
  // args must be a JavaScript array of strings; the run's status and its out and err texts come
  // back as one object.
  const CliRun run = runCliCommand(emscripten::vecFromJSArray<std::string>(args), input);
  val o = val::object();
  o.set("status", run.status);
  o.set("out", run.out);
  o.set("err", run.err);
  return o;
}

val calc(const std::string& expr, const val& options) {
  const auto option = [&](const char* name) {
    // A missing options object or a missing field counts as 0; a field that is present is read as
    // an int.
    return options.isUndefined() || options[name].isUndefined() ? 0 : options[name].as<int>();
  };
  const CalcLine line = calcLine(expr, option("anssyu"), option("syoudsp"));
  val o = val::object();
  o.set("ok", line.ok);
  o.set("line", line.line);
  o.set("messages", line.messages);
  return o;
}

// embind tells overloads apart by argument count, so calc(expr) lands here with both options 0.
val calcDefault(const std::string& expr) { return calc(expr, val::undefined()); }

// The side panel's date as the desktop writes it (full-width digits below 10, the weekday).
val dateLabelsOf(int month, int day, int weekday) {
  const DateLabels labels = dateLabels(month, day, weekday);
  val o = val::object();
  o.set("month", labels.month);
  o.set("day", labels.day);
  o.set("weekday", labels.weekday);
  o.set("weekdayColor", cssColor(labels.weekdayColor));
  return o;
}

val check(const std::string& expr) {
  const CheckVerdict verdict = checkExpression(expr);
  val o = val::object();
  o.set("position", verdict.position);
  o.set("message", verdict.message);
  return o;
}

std::string reading(const std::string& line) { return SikiSpeakText(line, true); }

val inputButtons() {
  val out = val::array();
  for (const InputButtonSpec& b : inputButtonSpecs()) {
    val o = val::object();
    o.set("name", std::string(b.name));
    o.set("caption", std::string(b.caption));
    o.set("label", std::string(inputButtonAccessibleName(b)));
    o.set("left", b.left);
    o.set("top", b.top);
    o.set("width", b.width);
    o.set("height", b.height);
    o.set("color", cssColor(b.color));
    // The desktop's two font names, proportional or fixed pitch, are mapped to the page's font
    // families.
    o.set("font", webFontFamily(b.proportional ? "ＭＳ Ｐゴシック" : "ＭＳ ゴシック"));
    o.set("tokens", std::string(b.tokens));
    // A button with no tokens to type runs a command instead, so only such buttons get a command
    // name.
    if (b.tokens.empty()) o.set("command", std::string(commandName(b.command)));
    out.call<void>("push", o);
  }
  return out;
}

val commands() {
  val out = val::array();
  // Each int from 0 through Solve is cast back to CalcCommand, so the list ends at Solve and
  // covers every value in between.
  for (int i = 0; i <= static_cast<int>(CalcCommand::Solve); ++i) {
    const auto c = static_cast<CalcCommand>(i);
    val o = val::object();
    o.set("name", std::string(commandName(c)));
    o.set("byModel", isStateCommand(c));
    out.call<void>("push", o);
  }
  return out;
}

}  // namespace

EMSCRIPTEN_BINDINGS(ravlo_engine) {
  using emscripten::allow_raw_pointers;
  // A Calculator comes from the default constructor or, given settings bytes, from
  // newCalculatorFrom; allow_raw_pointers lets embind take the raw pointer that factory returns.
  // keyEvent and paint are registered twice and told apart by argument count. Objects made from
  // JavaScript live until the page calls delete().
  emscripten::class_<Calculator>("Calculator")
      .constructor<>()
      .constructor(&newCalculatorFrom, allow_raw_pointers())
      .function("key", &calcKey)
      .function("keyEvent", &calcKeyEvent)
      .function("keyEvent", &calcKeyEventAt)
      .function("typeText", &calcTypeText)
      .function("button", &calcButton)
      .function("command", &calcCommand)
      .function("wheel", &calcWheel)
      .function("line", &calcLineOf)
      .function("reading", &calcReading)
      .function("messages", &calcMessages)
      .function("paint", &calcPaintWithCursor)
      .function("paint", &calcPaint)
      .function("screen", &calcScreen)
      .function("setting", &calcSetting)
      .function("setSetting", &calcSetSetting)
      .function("settingsBytes", &calcSettingsBytes);
  // The notebook session without a window: open bytes, compute, save, and read its own messages.
  emscripten::class_<NotebookSession>("Notebook")
      .constructor<>()
      .function("open", &noteOpen)
      .function("problems", &noteProblems)
      .function("title", &noteTitle)
      .function("computeAll", &noteComputeAll)
      .function("bytes", &noteBytes)
      .function("messages", &noteMessages)
      .function("setAnswerForms", &noteAnswerForms);
  // Free functions need no instance; calc is overloaded by argument count like the methods above.
  emscripten::function("cli", &cli);
  emscripten::function("calc", &calc);
  emscripten::function("calc", &calcDefault);
  emscripten::function("check", &check);
  emscripten::function("reading", &reading);
  emscripten::function("dateLabels", &dateLabelsOf);
  emscripten::function("inputButtons", &inputButtons);
  emscripten::function("commands", &commands);
}

}  // namespace ravlo
