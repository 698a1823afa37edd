// The tool boxes' JavaScript face: forwards to ToolBoxes; the messages come through the
// calculator's queue (Calculator.messages()). Carets cross over in UTF-16 units, as the
// browser's fields count them.
#include <emscripten/bind.h>
#include <emscripten/val.h>

#include <algorithm>

#include "tools/model/dainyuu_model.h"
#include "tools/model/real_calc.h"
#include "web/engine/binding_values.h"
#include "web/engine/calculator.h"
#include "web/engine/notebook_window.h"
#include "web/engine/tool_boxes.h"

namespace ravlo {
namespace {

using emscripten::val;

// The bytes in the UTF-8 sequence a lead byte starts: below 0x80 one, below 0xE0 two, below 0xF0
// three, else four.
std::size_t utf8Length(unsigned char lead) {
  return lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
}

// Turns a caret counted in UTF-16 units, as the browser's field gives it, into a byte offset of
// the same text. A four-byte sequence is a surrogate pair and counts two units; any other counts
// one. For "a😀b", 3 units give byte 5, and 2 units (a caret inside the pair) also give byte 5,
// since the whole character is stepped over.
std::size_t byteOf(std::string_view text, int units) {
  std::size_t i = 0;
  for (int u = 0; u < units && i < text.size();) {
    const std::size_t n = utf8Length(static_cast<unsigned char>(text[i]));
    u += n == 4 ? 2 : 1;
    // Clamped so a sequence cut short at the end of the text cannot carry the offset past it.
    i = std::min(text.size(), i + n);
  }
  return i;
}

// The reverse of byteOf: the UTF-16 units before a byte offset, so selections go back to the page
// in the browser's count. Byte 5 of "a😀b" gives 3; a byte past the end counts the whole text.
int unitsOf(std::string_view text, std::size_t byte) {
  int u = 0;
  for (std::size_t i = 0; i < byte && i < text.size();) {
    const std::size_t n = utf8Length(static_cast<unsigned char>(text[i]));
    u += n == 4 ? 2 : 1;
    i += n;
  }
  return u;
}

// A field as the page reads it: the text, with from and to turned from bytes into UTF-16 units.
val fieldVal(const ToolField& f) {
  val o = val::object();
  o.set("text", f.text);
  o.set("from", unitsOf(f.text, f.from));
  o.set("to", unitsOf(f.text, f.to));
  return o;
}

val stringsVal(const std::vector<std::string>& items) {
  return arrayOf(items, [](const std::string& s) { return val(s); });
}

// Factory for the bound constructor; embind hands the raw pointer to the JavaScript object, which
// owns it until its delete() is called.
ToolBoxes* newToolBoxes(Calculator& calc) { return new ToolBoxes(calc); }

// These wrappers take std::string and val, which embind converts from JavaScript, and pass on the
// string_view, KeyMods, answer lists and byte offsets ToolBoxes takes.
bool toolCommand(ToolBoxes& t, const std::string& name, const val& answers) {
  return t.command(name, stringsFrom(answers));
}
bool toolEditorKey(ToolBoxes& t, const std::string& key, bool shift, bool ctrl, bool alt,
                   const val& answers) {
  return t.editorKey(key, KeyMods{shift, ctrl, alt}, stringsFrom(answers));
}
bool toolBoxKey(ToolBoxes& t, const std::string& field, const std::string& key, bool shift,
                bool ctrl, bool alt) {
  return t.boxKey(field, key, KeyMods{shift, ctrl, alt});
}
// Both ends are converted against the text being sent, since the page sends the field as it now
// stands.
void toolSetEditorField(ToolBoxes& t, const std::string& text, int from, int to, bool edited) {
  t.setEditorField(text, byteOf(text, from), byteOf(text, to), edited);
}
void toolSetBoxField(ToolBoxes& t, const std::string& field, const std::string& text, int from,
                     int to) {
  t.setBoxField(field, text, byteOf(text, from), byteOf(text, to));
}
void toolSetConstInput(ToolBoxes& t, const std::string& text) { t.setConstInput(text); }
void toolSetConstName(ToolBoxes& t, const std::string& text) { t.setConstName(text); }
// A null pointer is accepted (hence allow_raw_pointers at the binding); then the editor's note
// button only posts the Notebook window message.
void toolSetNotebook(ToolBoxes& t, NotebookWindow* note) { t.setNotebook(note); }
void toolOpenEditorForNotebook(ToolBoxes& t, NotebookWindow& note) {
  t.openEditorForNotebook(note);
}

// ToolFocus as the string the page switches on; Screen, and any value the switch does not list,
// falls out of it to "screen".
const char* focusName(ToolFocus f) {
  switch (f) {
    case ToolFocus::Editor: return "editor";
    case ToolFocus::Memo: return "memo";
    case ToolFocus::Box: return "box";
    case ToolFocus::Constants: return "constants";
    case ToolFocus::Screen: break;
  }
  return "screen";
}

// Everything the four windows show, with their captions.
val toolState(ToolBoxes& t) {
  // Built afresh on each call, so the page gets a copy of the state after the call rather than
  // live references.
  val editor = val::object();
  editor.set("open", t.editorOpen());
  editor.set("caption", std::string(kSikiEditCaption));
  editor.set("label", std::string(kSikiEditFieldLabel));
  editor.set("maxLength", kSikiEditMaxLength);
  editor.set("forNotebook", t.editorForNotebook());
  editor.set("field", fieldVal(t.editorField()));
  editor.set("error", t.editorError());
  editor.set("modified", t.editorModified());
  editor.set("keyDiversion", std::string(t.keyDiversion() ? kKeyTenyouOn : kKeyTenyouOff));

  val memo = val::object();
  memo.set("open", t.memoOpen());
  memo.set("caption", std::string(kMemoCaption));
  memo.set("entries", stringsVal(t.memoEntries()));
  memo.set("selected", t.memoSelected());

  val box = val::object();
  box.set("open", t.boxOpen());
  box.set("caption", std::string(kDainyuuCaption));
  // These four names are exactly the ones boxField answers, so the dereference never meets null.
  for (const char* f : {"x", "y", "z", "expr"}) box.set(f, fieldVal(*t.boxField(f)));

  const ConstSetModel& m = t.constants();
  val constants = val::object();
  constants.set("open", m.isOpen());
  constants.set("caption", std::string(kConstSetCaption));
  constants.set("calcCaption", std::string(kCalcFormCaption));
  constants.set("input", m.input);
  constants.set("inputMax", static_cast<int>(kTeisuuInputMax));
  constants.set("name", m.name);
  constants.set("nameMax", static_cast<int>(kTeisuuNameMax));
  constants.set("digits", m.digits);
  std::vector<std::string> entries;
  // The constants list goes over as the model's display text for each entry, in its order.
  for (std::size_t i = 0; i < m.entries().size(); ++i) entries.push_back(m.entryText(i));
  constants.set("entries", stringsVal(entries));
  constants.set("selected", m.selected);

  val o = val::object();
  o.set("editor", editor);
  o.set("memo", memo);
  o.set("box", box);
  o.set("constants", constants);
  o.set("focus", std::string(focusName(t.focus())));
  return o;
}

// The calculator's buttons in their order: the command name, caption and hint.
val calcButtons() {
  // realFuncs() is copied into a vector for arrayOf; each button's name is a command
  // ToolBoxes::command accepts.
  std::vector<RealFunc> funcs(realFuncs().begin(), realFuncs().end());
  return arrayOf(funcs, [](RealFunc f) {
    const RealFuncSpec& s = realFuncSpec(f);
    val o = val::object();
    o.set("name", std::string(s.name));
    o.set("caption", std::string(s.caption));
    o.set("hint", std::string(s.hint));
    o.set("role", std::string(s.role));
    return o;
  });
}

}  // namespace

EMSCRIPTEN_BINDINGS(ravlo_tool_boxes) {
  using emscripten::allow_raw_pointers;
  emscripten::class_<ToolBoxes>("ToolBoxes")
      .constructor(&newToolBoxes, allow_raw_pointers())
      .function("command", &toolCommand)
      .function("editorKey", &toolEditorKey)
      .function("boxKey", &toolBoxKey)
      .function("setEditorField", &toolSetEditorField)
      .function("selectMemo", &ToolBoxes::selectMemo)
      .function("setBoxField", &toolSetBoxField)
      .function("setConstInput", &toolSetConstInput)
      .function("setConstName", &toolSetConstName)
      .function("setConstDigits", &ToolBoxes::setConstDigits)
      .function("selectConst", &ToolBoxes::selectConst)
      .function("setNotebook", &toolSetNotebook, allow_raw_pointers())
      .function("openEditorForNotebook", &toolOpenEditorForNotebook)
      .function("state", &toolState);
  emscripten::function("toolCalcButtons", &calcButtons);
}

}  // namespace ravlo
