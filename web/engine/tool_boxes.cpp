/*
 * Keeps the state of the four tool windows of the web page and decides, for each command, key or
 * field the page sends, which window opens, what goes into which field and where focus lands.
 * command() and editorKey() each take a snapshot of everything a command may touch, run the
 * command inside a question round of the calculator's queue, and put the snapshot back if the
 * round ended at a question, so a command either finishes or leaves nothing changed. Field
 * selections are held as byte offsets into UTF-8 text. The memo's list is written into the
 * settings after each memo change, and the constants model is built in the constructor, so each
 * dereference of constants_ finds it.
 */
#include "web/engine/tool_boxes.h"

#include <algorithm>
#include <array>
#include <utility>

#include "app/model/calc_state.h"
#include "notebook/model/note_doc.h"
#include "tools/model/dainyuu_model.h"
#include "tools/model/dainyuu_siki.h"
#include "tools/model/screen_line.h"
#include "tools/model/teisuu_insert.h"
#include "tools/model/tool_keys.h"
#include "web/engine/calculator.h"
#include "web/engine/dom_keys.h"
#include "web/engine/notebook_window.h"

namespace ravlo {
namespace {

// The window-opening commands; command() accepts a name only when it is in one of these lists or
// names a calculator function.
constexpr std::array<std::string_view, 4> kOpenCommands = {
    "ExpressionEditor", "ExpressionMemo", "SubstitutionBox", "ConstantsBox"};
// The editor's buttons; run() passes them on only while the editor is open, as it does the memo's
// and box's with theirs.
constexpr std::array<std::string_view, 13> kEditorCommands = {
    "EditorDisplay", "EditorCompute",     "EditorNote",      "EditorClose",   "EditorKeyTenyou",
    "EditorMemo",    "EditorBox",         "EditorSettings",  "EditorConstants",
    "EditorKeepAside", "EditorInsertSaved", "EditorLookSaved", "EditorSolve"};
constexpr std::array<std::string_view, 7> kMemoCommands = {
    "MemoFromEditor", "MemoToEditor", "MemoToBox", "MemoLook",
    "MemoDelete",     "MemoDeleteAll", "MemoClose"};
constexpr std::array<std::string_view, 6> kBoxCommands = {
    "BoxSend", "BoxCompute", "BoxLook", "BoxMemoSave", "BoxMemoOpen", "BoxClose"};
// The constants box's buttons; run() reaches them through its last branch, after every other list
// and the function names have been tried.
constexpr std::array<std::string_view, 10> kConstCommands = {
    "ConstAdd",   "ConstInsert",   "ConstPaste",    "ConstBack",      "ConstClear",
    "ConstRestore", "ConstCopyName", "ConstDelete", "ConstDeleteAll", "ConstClose"};

template <std::size_t N>
bool among(const std::array<std::string_view, N>& names, std::string_view name) {
  return std::find(names.begin(), names.end(), name) != names.end();
}

// A linear search of realFuncs() by spec name; nullopt when none matches.
std::optional<RealFunc> realFuncByName(std::string_view name) {
  for (RealFunc f : realFuncs()) {
    if (realFuncSpec(f).name == name) return f;
  }
  return std::nullopt;
}

// The byte where the character `index` (from 0) of UTF-8 text starts; the end past the last.
std::size_t charByte(std::string_view text, int index) {
  int n = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if ((static_cast<unsigned char>(text[i]) & 0xC0) == 0x80) continue;
    if (n++ == index) return i;
  }
  return text.size();
}

// Puts `text` in place of the field's selection; the caret goes after it.
void insertInto(ToolField& f, std::string_view text) {
  // The selection may run backwards and past the text: with from 5 and to 2 on "abcd", from
  // becomes 2 and to becomes 4, so "cd" is replaced.
  const std::size_t from = std::min({f.from, f.to, f.text.size()});
  const std::size_t to = std::min(std::max(f.from, f.to), f.text.size());
  f.text.replace(from, to - from, text);
  f.from = f.to = from + text.size();
}

}  // namespace

// What a command may change: the tools' fields and models and the settings they keep their
// lists in. No command changes the calculation state before its question, and the safe
// answer leaves it alone.
struct ToolBoxes::Undo {
  // The settings are copied whole because the memo and the constants box keep their lists there.
  CalcSettings settings;
  ToolSession session;
  std::optional<SikiEditModel> editor;
  ToolField editorField;
  std::string editorError;
  bool editorModified;
  std::optional<SikiMemo> memo;
  bool boxOpen;
  ToolField boxX, boxY, boxZ, boxExpr;
  ConstSetModel constants;
  ToolFocus focus;
};

// Built here and never left empty afterwards, so constants_ can be dereferenced without a check;
// it works on the calculator's settings and queue.
ToolBoxes::ToolBoxes(Calculator& calc) : calc_(calc) {
  constants_.emplace(calc_.settings(), calc_.queue());
}

std::vector<std::string> ToolBoxes::commandNames() {
  std::vector<std::string> names;
  auto add = [&names](const auto& list) { names.insert(names.end(), list.begin(), list.end()); };
  add(kOpenCommands);
  add(kEditorCommands);
  add(kMemoCommands);
  add(kBoxCommands);
  add(kConstCommands);
  for (RealFunc f : realFuncs()) names.emplace_back(realFuncSpec(f).name);
  return names;
}

// The constants model is copied by value; the editor and memo are copied only when open.
ToolBoxes::Undo ToolBoxes::snapshot() const {
  return Undo{calc_.settings(), session_,        editor_,   editorField_, editorError_,
              editorModified_,  memo_,           boxOpen_,  boxX_, boxY_, boxZ_, boxExpr_,
              *constants_,      focus_};
}

void ToolBoxes::restore(const Undo& u) {
  // Assigned in place, so models that refer to calc_.settings() see the restored values.
  calc_.settings() = u.settings;
  session_ = u.session;
  // The models hold references, so they are put back by copying, not by assignment.
  editor_.reset();
  if (u.editor) editor_.emplace(*u.editor);
  editorField_ = u.editorField;
  editorError_ = u.editorError;
  editorModified_ = u.editorModified;
  memo_.reset();
  if (u.memo) memo_.emplace(*u.memo);
  boxOpen_ = u.boxOpen;
  boxX_ = u.boxX;
  boxY_ = u.boxY;
  boxZ_ = u.boxZ;
  boxExpr_ = u.boxExpr;
  constants_.reset();
  constants_.emplace(u.constants);
  focus_ = u.focus;
}

// The name is checked before the snapshot, so an unknown name starts no question round and changes
// nothing.
bool ToolBoxes::command(std::string_view name, std::vector<std::string> answers) {
  const bool known = among(kOpenCommands, name) || among(kEditorCommands, name) ||
                     among(kMemoCommands, name) || among(kBoxCommands, name) ||
                     among(kConstCommands, name) || realFuncByName(name).has_value();
  if (!known) return false;
  const Undo before = snapshot();
  calc_.queue().beginAsking(std::move(answers));
  run(name);
  // endAsking() is true when the round stopped at a question; then everything goes back to the
  // snapshot.
  if (calc_.queue().endAsking()) restore(before);
  return true;
}

// Buttons of a closed window do nothing. Function names are tried before the constants buttons,
// and any name reaching the final branch has already passed command()'s check.
void ToolBoxes::run(std::string_view name) {
  if (name == "ExpressionEditor") {
    // SikiEditOpen: nothing while an editor is open.
    if (!editor_) openEditor(std::nullopt);
  } else if (name == "ExpressionMemo") {
    openMemo();
  } else if (name == "SubstitutionBox") {
    boxButton("Open");
  } else if (name == "ConstantsBox") {
    openConstants(TeisuuOwner::InputPanel);
  } else if (among(kEditorCommands, name)) {
    if (editor_) editorButton(name);
  } else if (among(kMemoCommands, name)) {
    if (memo_) memoButton(name);
  } else if (among(kBoxCommands, name)) {
    if (boxOpen_) boxButton(name);
  } else if (const std::optional<RealFunc> f = realFuncByName(name)) {
    // A function works only in an open constants box, and focus moves there only when calculate()
    // reports it acted.
    if (constants_->isOpen() && constants_->calculate(*f)) focus_ = ToolFocus::Constants;
  } else if (constants_->isOpen()) {
    constButton(name);
  }
}

// ---- the expression editor ----

void ToolBoxes::openEditor(std::optional<std::string> text) {
  // With an editor already open only focus moves; the text passed in is dropped.
  if (editor_) {
    focus_ = ToolFocus::Editor;
    return;
  }
  editor_.emplace(calc_.state(), session_, SikiEditTarget());
  // Without text the editor starts from the calculation state's InpSiki, caret at its end, error
  // line reset and not modified.
  editorField_ = ToolField{text.value_or(calc_.state().InpSiki), 0, 0};
  editorField_.from = editorField_.to = editorField_.text.size();
  editorError_ = std::string(kSikiEditErrorRest);
  editorModified_ = false;
  focus_ = ToolFocus::Editor;
  // The input panel goes out of the way.
  calc_.state().runCommand(CalcCommand::HideInputPanel);
}

// As openEditor, but the target writes back to the notebook's selected problem and the opening
// text comes from the model.
void ToolBoxes::openEditorForNotebook(NotebookWindow& note) {
  if (editor_) {
    focus_ = ToolFocus::Editor;
    return;
  }
  editor_.emplace(calc_.state(), session_, SikiEditTarget(note.noteTarget()));
  editorField_ = ToolField{editor_->openingText(), 0, 0};
  editorField_.from = editorField_.to = editorField_.text.size();
  editorError_ = std::string(kSikiEditErrorRest);
  editorModified_ = false;
  focus_ = ToolFocus::Editor;
  calc_.state().runCommand(CalcCommand::HideInputPanel);
}

void ToolBoxes::setEditorField(std::string_view text, std::size_t from, std::size_t to,
                               bool edited) {
  // Offsets past the text are clamped to its end. An unedited update keeps an earlier modified
  // flag rather than clearing it.
  editorField_ = ToolField{std::string(text), std::min(from, text.size()), std::min(to, text.size())};
  if (edited) editorModified_ = true;
}

bool ToolBoxes::keyDiversion() const { return calc_.settings().KEYTENYOU != 0; }

// Replaces the whole field with the caret at the end; unlike insertInEditor it leaves the modified
// flag alone.
void ToolBoxes::putEditorText(std::string_view text) {
  editorField_ = ToolField{std::string(text), text.size(), text.size()};
  focus_ = ToolFocus::Editor;
}

void ToolBoxes::insertInEditor(std::string_view text) {
  insertInto(editorField_, text);
  editorModified_ = true;
  focus_ = ToolFocus::Editor;
}

// selectChar is a character index; it becomes a byte range covering one character. In "1+é", 2
// selects bytes 2 to 4. A finished outcome clears the modified flag.
void ToolBoxes::applyOutcome(const EditorOutcome& outcome) {
  editorError_ = outcome.errorLine;
  if (outcome.selectChar >= 0) {
    editorField_.from = charByte(editorField_.text, outcome.selectChar);
    editorField_.to = charByte(editorField_.text, outcome.selectChar + 1);
  }
  if (outcome.done) editorModified_ = false;
  focus_ = ToolFocus::Editor;
}

void ToolBoxes::editorButton(std::string_view name) {
  SikiEditModel& m = *editor_;
  const std::string text = editorField_.text;
  if (name == "EditorDisplay") {
    applyOutcome(m.display(text));
  } else if (name == "EditorCompute") {
    // The caret is taken before computing and kept at the same byte in a replaced field, clamped:
    // caret 7 in a new 4-byte text lands at 4.
    const std::size_t caret = editorField_.to;
    const EditorOutcome outcome = m.compute(text);
    if (outcome.field) {
      editorField_.text = *outcome.field;
      editorField_.from = editorField_.to = std::min(caret, outcome.field->size());
    }
    applyOutcome(outcome);
  } else if (name == "EditorSolve") {
    EditorOutcome outcome;
    m.solve(text, outcome);
    applyOutcome(outcome);
  } else if (name == "EditorNote") {
    const bool open = notebook_ && notebook_->isOpen();
    switch (m.noteButton(open)) {
      case NoteButtonAction::OpenNotebook:
        // The notebook takes its new problem from the screen's line.
        putTypedLine(calc_.state(), text);
        if (notebook_) notebook_->open(kNoteOpenFromEditor);
        calc_.queue().window(commandName(CalcCommand::Notebook));
        break;
      case NoteButtonAction::CloseEditor: closeEditor(); break;
      case NoteButtonAction::AlreadyOpen: break;
    }
  } else if (name == "EditorClose") {
    closeEditor();
  } else if (name == "EditorKeyTenyou") {
    m.switchKeyDiversion();
  } else if (name == "EditorMemo") {
    if (!memo_) openMemo();
  } else if (name == "EditorBox") {
    if (!boxOpen_) boxButton("Open");
  } else if (name == "EditorSettings") {
    calc_.state().runCommand(CalcCommand::SettingsDialog);
  } else if (name == "EditorConstants") {
    openConstants(TeisuuOwner::Editor);
  } else if (name == "EditorKeepAside") {
    m.keepAside(text);
  } else if (name == "EditorInsertSaved") {
    if (const std::optional<std::string> t = m.savedForInsert()) insertInEditor(*t);
  } else if (name == "EditorLookSaved") {
    m.lookSaved();
  }
}

void ToolBoxes::closeEditor() {
  // mayClose may ask a question; a refusal leaves the editor open and focus unchanged.
  if (!editor_->mayClose(editorModified_)) return;
  editor_->closed();
  editor_.reset();
  // A constants box of the editor's stays, for the calculation screen.
  if (constants_->owner == TeisuuOwner::Editor) {
    constants_->close();
    constants_->open(TeisuuOwner::InputPanel);
  }
  focusMemoOrBox();
}

void ToolBoxes::focusMemoOrBox() {
  // Focus after the editor closes: memo first, then box, then the screen.
  focus_ = memo_ ? ToolFocus::Memo : boxOpen_ ? ToolFocus::Box : ToolFocus::Screen;
}

// No question round starts when the editor is closed, the key does not translate, or it has no
// action; false then lets the browser type it. Otherwise it runs like command(), with a snapshot
// put back after a stopped round.
bool ToolBoxes::editorKey(std::string_view domKey, KeyMods mods, std::vector<std::string> answers) {
  if (!editor_) return false;
  const DomKey k = translateDomKey(domKey, mods);
  if (k.key == 0) return false;
  const ToolKeyAction a = sikiEditKeyAction(k.key, k.mods, keyDiversion(), calc_.state().PaiStr);
  if (a.kind == ToolKey::None) return false;
  const Undo before = snapshot();
  calc_.queue().beginAsking(std::move(answers));
  switch (a.kind) {
    case ToolKey::Insert: insertInEditor(a.text); break;
    case ToolKey::Display: editorButton("EditorDisplay"); break;
    case ToolKey::Compute: editorButton("EditorCompute"); break;
    case ToolKey::Close: closeEditor(); break;
    case ToolKey::Solve: editorButton("EditorSolve"); break;
    case ToolKey::EqualKaigyo: calc_.state().EqualKaigyoSwitch(); break;
    case ToolKey::F8:
      if (memo_) focus_ = ToolFocus::Memo;
      else if (boxOpen_) focus_ = ToolFocus::Box;
      break;
    case ToolKey::F7:
      // F7 moves to the constants box only if it is open; openConstants may then hand an input
      // panel's box to the editor.
      if (constants_->isOpen()) openConstants(TeisuuOwner::Editor);
      break;
    case ToolKey::None: break;
  }
  if (calc_.queue().endAsking()) restore(before);
  return true;
}

// ---- the expression memo ----

void ToolBoxes::openMemo() {
  // The memo is built once on the settings, queue and tool session; reopening an open memo only
  // focuses it.
  if (!memo_) memo_.emplace(calc_.settings(), calc_.queue(), session_);
  focus_ = ToolFocus::Memo;
}

std::vector<std::string> ToolBoxes::memoEntries() const {
  return memo_ ? memo_->entries() : std::vector<std::string>{};
}

void ToolBoxes::selectMemo(int index) {
  if (!memo_) return;
  memo_->select(index);
  // The list is written to the settings after every selection, since the page may be left without
  // closing the memo.
  keepMemo();
}

// The page can be left without closing the memo: its list goes into the settings at once.
void ToolBoxes::keepMemo() { memo_->close(); }

void ToolBoxes::memoButton(std::string_view name) {
  SikiMemo& m = *memo_;
  if (name == "MemoFromEditor") {
    // Without an editor, MemoFromEditor opens one instead of adding anything.
    if (editor_) {
      m.MemoAdd(editorField_.text);
      focus_ = ToolFocus::Memo;
    } else {
      openEditor(std::nullopt);
    }
  } else if (name == "MemoToEditor") {
    const std::string text = m.selectedText();
    // Empty selected text returns before keepMemo, so nothing is written.
    if (text.empty()) return;
    if (editor_) {
      putEditorText(text);
    } else {
      openEditor(text);
    }
  } else if (name == "MemoToBox") {
    const std::string text = m.selectedText();
    if (text.empty()) return;
    // The box is opened first because opening a closed box clears its fields; setting the
    // expression afterwards keeps it.
    boxButton("Open");
    boxExpr_ = ToolField{text, text.size(), text.size()};
  } else if (name == "MemoLook") {
    m.look();
  } else if (name == "MemoDelete") {
    m.deleteSelected();
  } else if (name == "MemoDeleteAll") {
    m.deleteAll();
  } else if (name == "MemoClose") {
    // The list is saved before the model is dropped; focus then goes to editor, box or screen in
    // that order.
    keepMemo();
    memo_.reset();
    focus_ = editor_ ? ToolFocus::Editor : boxOpen_ ? ToolFocus::Box : ToolFocus::Screen;
    return;
  }
  keepMemo();
}

// ---- the substitution box ----

std::optional<std::string> ToolBoxes::substituted() {
  const DainyuuValues values{boxX_.text, boxY_.text, boxZ_.text};
  // nullopt from DainyuuSiki makes each caller stop without changing anything.
  return DainyuuSiki(boxExpr_.text, values, calc_.state().PaiStr, calc_.queue());
}

const ToolField* ToolBoxes::boxField(std::string_view field) const {
  return field == "x"      ? &boxX_
         : field == "y"    ? &boxY_
         : field == "z"    ? &boxZ_
         : field == "expr" ? &boxExpr_
                           : nullptr;
}

// Goes through the const boxField so the field-name table exists once; the cast is to this
// object's own members.
ToolField* ToolBoxes::boxFieldOf(std::string_view field) {
  return const_cast<ToolField*>(std::as_const(*this).boxField(field));
}

void ToolBoxes::setBoxField(std::string_view field, std::string_view text, std::size_t from,
                            std::size_t to) {
  if (ToolField* f = boxFieldOf(field))
    *f = ToolField{std::string(text), std::min(from, text.size()), std::min(to, text.size())};
}

void ToolBoxes::boxButton(std::string_view name) {
  if (name == "Open") {
    // Only a closed box is cleared on opening; opening an open box keeps its fields and just
    // focuses it.
    if (!boxOpen_) {
      boxOpen_ = true;
      boxX_ = boxY_ = boxZ_ = boxExpr_ = {};
    }
    focus_ = ToolFocus::Box;
  } else if (name == "BoxSend") {
    // An empty expression sends nothing; a result replaces the editor's text, or opens the editor
    // with it.
    if (boxExpr_.text.empty()) return;
    const std::optional<std::string> result = substituted();
    if (!result) return;
    if (editor_) {
      putEditorText(*result);
    } else {
      openEditor(*result);
    }
  } else if (name == "BoxCompute") {
    const std::optional<std::string> result = substituted();
    if (!result) return;
    const DainyuuComputed r = DainyuuCompute(calc_.state(), *result);
    // errorPosition counts characters from 1, with 0 for no error. Position 3 selects the
    // expression's third character; a position past its end leaves the selection as it was.
    if (r.errorPosition == 0) return;
    const int at = static_cast<int>(r.errorPosition) - 1;
    const std::size_t from = charByte(boxExpr_.text, at);
    if (from >= boxExpr_.text.size()) return;
    boxExpr_.from = from;
    boxExpr_.to = charByte(boxExpr_.text, at + 1);
    focus_ = ToolFocus::Box;
  } else if (name == "BoxLook") {
    DainyuuLook(boxExpr_.text, calc_.state().PaiStr, calc_.queue());
  } else if (name == "BoxMemoSave") {
    // Opens the memo (building it if needed) so the expression can be added, then writes the list
    // to the settings.
    if (boxExpr_.text.empty()) return;
    openMemo();
    memo_->MemoAdd(boxExpr_.text);
    keepMemo();
  } else if (name == "BoxMemoOpen") {
    openMemo();
  } else if (name == "BoxClose") {
    // The fields stay until the next opening, which clears them.
    boxOpen_ = false;
    focus_ = editor_ ? ToolFocus::Editor : memo_ ? ToolFocus::Memo : ToolFocus::Screen;
  }
}

// No question round here: true only for an insert into a known field or for F8 and F7; any other
// key is left to the browser.
bool ToolBoxes::boxKey(std::string_view field, std::string_view domKey, KeyMods mods) {
  if (!boxOpen_) return false;
  const DomKey k = translateDomKey(domKey, mods);
  if (k.key == 0) return false;
  const ToolKeyAction a = dainyuuKeyAction(k.key, k.mods, keyDiversion(), calc_.state().PaiStr);
  switch (a.kind) {
    case ToolKey::Insert: {
      ToolField* f = boxFieldOf(field);
      if (f) insertInto(*f, a.text);
      return f != nullptr;
    }
    case ToolKey::F8:
      // F8 goes to the editor, else the memo, else stays on the box; F7 goes to the editor, else
      // the screen.
      focus_ = editor_ ? ToolFocus::Editor : memo_ ? ToolFocus::Memo : ToolFocus::Box;
      return true;
    case ToolKey::F7:
      focus_ = editor_ ? ToolFocus::Editor : ToolFocus::Screen;
      return true;
    default: return false;
  }
}

// ---- the constants box ----

void ToolBoxes::openConstants(TeisuuOwner by) {
  ConstSetModel& m = *constants_;
  // The editor takes over a box the input panel opened, fields and all.
  if (m.isOpen() && by == TeisuuOwner::Editor && m.owner != TeisuuOwner::Editor) m.close();
  // Opening by the owner it already has, or by the input panel on an editor's box, keeps the box
  // as it is and only focuses it.
  if (!m.isOpen()) m.open(by);
  focus_ = ToolFocus::Constants;
}

void ToolBoxes::insertConstant(std::string_view value) {
  // An empty value, as pasteValue may give, inserts nothing.
  if (value.empty()) return;
  if (editor_) {
    // With the editor open, the constant is appended at the end of its text and marks the editor
    // modified; otherwise it goes into the calculation state.
    editorField_.from = editorField_.to = editorField_.text.size();
    insertInEditor(value);
    return;
  }
  TeisuuInsertText(calc_.state(), value);
}

void ToolBoxes::constButton(std::string_view name) {
  ConstSetModel& m = *constants_;
  // Focus is set first so every button leaves it on the box, except ConstClose, which moves it to
  // the editor or the screen.
  focus_ = ToolFocus::Constants;
  if (name == "ConstAdd") {
    m.add();
  } else if (name == "ConstInsert") {
    if (const std::optional<std::string> v = m.selectedValue()) insertConstant(*v);
  } else if (name == "ConstPaste") {
    insertConstant(m.pasteValue());
  } else if (name == "ConstBack") {
    m.takeSelected();
  } else if (name == "ConstClear") {
    m.clearInput();
  } else if (name == "ConstRestore") {
    m.restoreInput();
  } else if (name == "ConstCopyName") {
    m.copyInputToName();
  } else if (name == "ConstDelete") {
    m.deleteSelected();
  } else if (name == "ConstDeleteAll") {
    m.deleteAll();
  } else if (name == "ConstClose") {
    m.close();
    focus_ = editor_ ? ToolFocus::Editor : ToolFocus::Screen;
  }
}

}  // namespace ravlo
