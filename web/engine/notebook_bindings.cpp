// The notebook window's JavaScript face: forwards to NotebookWindow; the messages come
// through the calculator's queue (Calculator.messages()).
#include <emscripten/bind.h>
#include <emscripten/val.h>

#include <algorithm>

#include "notebook/model/note_layout.h"
#include "notebook/model/note_menu_spec.h"
#include "web/engine/binding_values.h"
#include "web/engine/calculator.h"
#include "web/engine/notebook_window.h"

namespace ravlo {
namespace {

using emscripten::val;

// The window is built on the page's calculator. JavaScript receives the raw pointer and must
// delete() it when done.
NotebookWindow* newNotebookWindow(Calculator& calc) { return new NotebookWindow(calc); }

bool noteCommand(NotebookWindow& w, const std::string& name, const val& answers) {
  // answers are the question round's answers so far; an omitted array means none.
  return w.command(name, stringsFrom(answers));
}
std::string noteKeyCommand(NotebookWindow& w, const std::string& key, bool shift, bool ctrl,
                           bool alt) {
  return w.keyCommand(key, KeyMods{shift, ctrl, alt});
}
val notePaint(NotebookWindow& w, int width, int height) {
  return arrayOf(w.paint(width, height), drawOpVal);
}
// Packs a pair into an object under the two given names, first value then second.
val pairVal(std::pair<int, int> p, const char* a, const char* b) {
  val o = val::object();
  o.set(a, p.first);
  o.set(b, p.second);
  return o;
}
val noteScroll(NotebookWindow& w) { return pairVal(w.scroll(), "x", "y"); }
val noteScrollRange(NotebookWindow& w) { return pairVal(w.scrollRange(), "width", "height"); }

// The document as the page shows it beside the painted page (accessible text, tests).
val noteState(NotebookWindow& w) {
  const NoteDoc& d = w.doc();
  val o = val::object();
  o.set("open", w.isOpen());
  o.set("caption", w.caption());
  o.set("problems", arrayOf(d.problems(), [](const std::string& p) { return val(p); }));
  o.set("selected", d.SelNo);
  o.set("title", d.HyoudaiStr);
  o.set("fileName", d.NoteFileName);
  // The document keeps the change flag as an int; the page gets true for any nonzero value.
  o.set("changed", d.HenkouFlag != 0);
  o.set("kankaku", w.kankaku());
  o.set("pageHeight", w.pageHeight());
  o.set("eqKaigyo", w.eqKaigyo());
  o.set("eqMenuMark", w.eqMenuMark());
  o.set("answerColumn", w.answerColumn());
  // digitsFlag is a plain field of the window, read here and set by noteSetDigits.
  o.set("digits", w.digitsFlag);
  return o;
}
void noteSetDigits(NotebookWindow& w, bool on) { w.digitsFlag = on; }

// result is whatever count or flag the caller passes. line and column point at the fault, with
// column narrowed to int.
val faultVal(int result, const NoteLinesFault& f) {
  val o = val::object();
  o.set("result", result);
  o.set("line", f.line);
  o.set("column", static_cast<int>(f.column));
  return o;
}
val noteEditorCheck(NotebookWindow& w, const std::string& text) {
  NoteLinesFault f;
  // editorCheck fills f and returns its own result number; both are handed back together.
  const int n = w.editorCheck(text, &f);
  return faultVal(n, f);
}
val noteEditorPreview(NotebookWindow& w, const std::string& text, bool modified) {
  NoteLinesFault f;
  // A taken preview is reported as result 1, and a refused one as 0 along with the fault.
  const bool taken = w.editorPreview(text, modified, &f);
  return faultVal(taken ? 1 : 0, f);
}
bool noteEditorTake(NotebookWindow& w, const std::string& text, bool modified, const val& answers) {
  return w.editorTake(text, modified, stringsFrom(answers));
}
bool noteEditorMayClose(NotebookWindow& w, bool modified, const val& answers) {
  return w.editorMayClose(modified, stringsFrom(answers));
}
void noteEditorLook(NotebookWindow& w, const std::string& text, int caretByte) {
  // A negative caret from the page is clamped to 0 before it becomes an unsigned byte offset.
  w.editorLook(text, static_cast<std::size_t>(std::max(caretByte, 0)));
}

bool noteGenerate(NotebookWindow& w, const val& fields, const val& answers) {
  const auto field = [&](const char* name) {
    // A field that is missing or not a number counts as 0.
    return fields[name].isNumber() ? fields[name].as<int>() : 0;
  };
  GenerateChoice c;
  c.kind = field("kind");
  c.count = field("count");
  c.maxDen = field("maxDen");
  c.maxWhole = field("maxWhole");
  c.terms = field("terms");
  // The seed is typed as digits; up to 18 of them fit in 64 bits.
  const std::string seed = fields["seed"].isString() ? fields["seed"].as<std::string>() : "";
  c.seed = 0;
  // Only the first kGenerateSeedDigits characters are read, and reading stops at the first
  // non-digit. Example: "12a4" gives 12, while "" or "a1" gives 0.
  for (char ch : seed.substr(0, kGenerateSeedDigits)) {
    if (ch < '0' || ch > '9') break;
    c.seed = c.seed * 10 + static_cast<std::uint64_t>(ch - '0');
  }
  return w.generate(c, stringsFrom(answers));
}

// The form of 問題を作る: its captions, kinds and limits.
val generateFormVal() {
  const auto str = [](std::string_view s) { return std::string(s); };
  val o = val::object();
  o.set("caption", str(kGenerateCaption));
  o.set("boundDefault", str(kGenerateBoundDefault));
  val labels = val::object();
  labels.set("kind", str(kGenerateKindLabel));
  labels.set("count", str(kGenerateCountLabel));
  labels.set("maxDen", str(kGenerateMaxDenLabel));
  labels.set("maxWhole", str(kGenerateMaxWholeLabel));
  labels.set("terms", str(kGenerateTermsLabel));
  labels.set("seed", str(kGenerateSeedLabel));
  o.set("labels", labels);
  o.set("kinds", arrayOf(GenerateKinds(), [](const GenerateKind& k) { return val(k.label); }));
  val limits = val::object();
  limits.set("count", kGenCountLimit);
  limits.set("maxDen", kGenMaxDenLimit);
  limits.set("maxWhole", kGenMaxWholeLimit);
  limits.set("terms", kGenTermsLimit);
  limits.set("seedDigits", kGenerateSeedDigits);
  o.set("limits", limits);
  o.set("countDefault", kGenerateCountDefault);
  return o;
}

// The title box's content: the document's title and whether the file name is shown.
val noteTitleLook(NotebookWindow& w) {
  const HyoudaiLook& look = w.titleLook();
  val o = val::object();
  o.set("title", w.doc().HyoudaiStr);
  o.set("fileNameShown", look.FileNameDspFlag);
  return o;
}

val noteWrittenFiles(NotebookWindow& w) {
  // Each written file is taken from the window and handed over once, with its bytes copied into a
  // new Uint8Array.
  return arrayOf(w.takeWrittenFiles(), [](const WrittenFile& f) {
    val o = val::object();
    o.set("name", f.name);
    o.set("bytes", bytesTo(f.bytes));
    return o;
  });
}
std::string notePutFile(NotebookWindow& w, const std::string& name, const val& bytes) {
  // The page's bytes are copied in, and the window's string answer comes back unchanged.
  return w.putFile(name, bytesFrom(bytes));
}

// kind: "page" (答えつき), "problems" (問題だけ), "worksheet" (問題と解答ページ).
val notePrintSheets(NotebookWindow& w, const std::string& kind, int columns, bool solutions,
                    int width, int height) {
  // Any kind other than problems or worksheet prints a page with answers.
  const NotePrintKind k = kind == "problems"    ? NotePrintKind::ProblemsOnly
                          : kind == "worksheet" ? NotePrintKind::Worksheet
                                                : NotePrintKind::Page;
  // Any column count other than 2 prints one column.
  const NoteWorksheetStyle style{columns == 2 ? 2 : 1, solutions};
  return arrayOf(w.printSheets(k, style, width, height), [](const PrintSheet& s) {
    val o = val::object();
    o.set("width", s.width);
    o.set("height", s.height);
    o.set("ops", arrayOf(s.ops, drawOpVal));
    return o;
  });
}

// keptBytes hands the window's kept bytes to the page as a copy; restoreKept gives such bytes back
// and returns the window's verdict.
val noteKeptBytes(NotebookWindow& w) { return bytesTo(w.keptBytes()); }
bool noteRestoreKept(NotebookWindow& w, const val& bytes) {
  return w.restoreKept(bytesFrom(bytes));
}

// Turns the model's string_view constants into std::string so val can take them.
std::string str(std::string_view s) { return std::string(s); }

// A turn of the wheel with mouse buttons held: the command it stands for.
std::string noteWheelCommandName(bool downTurn, bool leftHeld, bool rightHeld) {
  // The model maps the turn direction and the held buttons to a command, and the page gets that
  // command's name.
  return str(noteCommandName(NoteWheelCommand(downTurn, leftHeld, rightHeld)));
}

// The menus with their items, as the desktop's notebook window has them.
val noteMenusVal() {
  // Menus are built first with empty item arrays, so the items below can be pushed by menu index.
  val menus = val::array();
  for (const NoteMenuSpec& m : noteMenus()) {
    val o = val::object();
    o.set("caption", str(m.caption));
    o.set("items", val::array());
    menus.call<void>("push", o);
  }
  for (const NoteMenuItemSpec& item : noteMenuItems()) {
    val o = val::object();
    o.set("caption", str(item.caption));
    o.set("shortcut", str(item.shortcut));
    o.set("command", str(noteCommandName(item.command)));
    o.set("checkable", item.checkable);
    // item.menu indexes the menus array in the order noteMenus() gives them.
    menus[item.menu]["items"].call<void>("push", o);
  }
  return menus;
}

// The control box: its buttons by group, and its captions.
val noteBoxVal() {
  val o = val::object();
  o.set("caption", str(kNoteBoxCaption));
  o.set("fieldHint", str(kNoteBoxFieldHint));
  o.set("eqKaigyo", str(kNoteBoxEqKaigyoCaption));
  o.set("digits", str(kNoteBoxDigitsCaption));
  o.set("kankakuGroup", str(kNoteBoxKankakuGroup));
  o.set("pageGroup", str(kNoteBoxPageGroup));
  o.set("pageBefore", str(kNoteBoxPageBefore));
  o.set("pageAfter", str(kNoteBoxPageAfter));
  // The page height's field steps by this; the window keeps both values in their ranges.
  o.set("pageStep", kNotePageFieldStep);
  // arrayOf takes a vector, so the box's buttons are first copied into one.
  o.set("buttons", arrayOf(std::vector<NoteBoxButtonSpec>(noteBoxButtons().begin(),
                                                          noteBoxButtons().end()),
                           [](const NoteBoxButtonSpec& b) {
                             val v = val::object();
                             v.set("name", str(b.name));
                             v.set("group", str(b.group));
                             v.set("caption", str(b.caption));
                             v.set("hint", str(b.hint));
                             v.set("command", str(noteCommandName(b.command)));
                             return v;
                           }));
  // The caption and text of the offer to restore kept bytes, for the page's dialog.
  val kept = val::object();
  kept.set("caption", str(kKeptOfferCaption));
  kept.set("text", str(kKeptOfferText));
  o.set("keptOffer", kept);
  return o;
}

}  // namespace

// Registers the notebook's stateless form and menu functions and the window class. open, tap,
// scrollBy and the other plain members are bound directly; the rest go through the helpers above.
EMSCRIPTEN_BINDINGS(ravlo_notebook_window) {
  emscripten::function("noteMenus", &noteMenusVal);
  emscripten::function("noteBox", &noteBoxVal);
  emscripten::function("noteWheelCommand", &noteWheelCommandName);
  emscripten::function("generateForm", &generateFormVal);
  using emscripten::allow_raw_pointers;
  emscripten::class_<NotebookWindow>("NotebookWindow")
      .constructor(&newNotebookWindow, allow_raw_pointers())
      .function("open", &NotebookWindow::open)
      .function("isOpen", &NotebookWindow::isOpen)
      .function("command", &noteCommand)
      .function("keyCommand", &noteKeyCommand)
      .function("tap", &NotebookWindow::tap)
      .function("scrollBy", &NotebookWindow::scrollBy)
      .function("scroll", &noteScroll)
      .function("scrollRange", &noteScrollRange)
      .function("paint", &notePaint)
      .function("state", &noteState)
      .function("setKankaku", &NotebookWindow::setKankaku)
      .function("setPageHeight", &NotebookWindow::setPageHeight)
      .function("setEqKaigyo", &NotebookWindow::setEqKaigyo)
      .function("setDigits", &noteSetDigits)
      .function("editorCaption", &NotebookWindow::editorCaption)
      .function("editorText", &NotebookWindow::editorText)
      .function("editorCheck", &noteEditorCheck)
      .function("editorPreview", &noteEditorPreview)
      .function("editorTake", &noteEditorTake)
      .function("editorMayClose", &noteEditorMayClose)
      .function("editorLook", &noteEditorLook)
      .function("editorClosed", &NotebookWindow::editorClosed)
      .function("generate", &noteGenerate)
      .function("titleLook", &noteTitleLook)
      .function("titleTake", &NotebookWindow::titleTake)
      .function("titleClosed", &NotebookWindow::titleClosed)
      .function("writtenFiles", &noteWrittenFiles)
      .function("putFile", &notePutFile)
      .function("printSheets", &notePrintSheets)
      .function("keptBytes", &noteKeptBytes)
      .function("restoreKept", &noteRestoreKept);
}

}  // namespace ravlo
