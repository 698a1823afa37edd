#pragma once
// The expression editor, the expression memo, the substitution box and the constants box (with
// its real-number calculator) of the web page, as the desktop's tool windows wire their models:
// which window opens, fills or focuses which is decided here, and the page only shows the
// fields, lists and focus that state() holds after each call. The page writes back what the
// learner types (set...); every command runs in a question round of the calculator's queue,
// and a round that stops at a question is undone whole.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/model/calc_settings.h"
#include "app/model/key_table.h"
#include "tools/model/const_set_model.h"
#include "tools/model/siki_edit_model.h"
#include "tools/model/siki_memo.h"
#include "tools/model/tool_session.h"

namespace ravlo {

class Calculator;
class NotebookWindow;

// The window the page focuses after a call.
enum class ToolFocus { Screen, Editor, Memo, Box, Constants };

// A one-line field: its text and selection as byte offsets into the text.
struct ToolField {
  std::string text;
  std::size_t from = 0;
  std::size_t to = 0;
};

class ToolBoxes {
 public:
  explicit ToolBoxes(Calculator& calc);
  ToolBoxes(const ToolBoxes&) = delete;
  ToolBoxes& operator=(const ToolBoxes&) = delete;

  // The notebook whose window the editor's ﾉｰﾄ button opens; none: the page is asked for it.
  void setNotebook(NotebookWindow* note) { notebook_ = note; }

  // A command by its name: the window commands of the calculation screen (ExpressionEditor,
  // ExpressionMemo, SubstitutionBox, ConstantsBox), the tools' buttons (commandNames()) and
  // the calculator's functions by their component names. False for an unknown name.
  bool command(std::string_view name, std::vector<std::string> answers);
  static std::vector<std::string> commandNames();

  // The notebook's NoteSikiEditor: the editor on its selected problem, writing back into it.
  void openEditorForNotebook(NotebookWindow& note);

  // A key in the editor's field or a box's field; true when it is the tool's own (the page
  // keeps the browser from typing it).
  bool editorKey(std::string_view domKey, KeyMods mods, std::vector<std::string> answers);
  bool boxKey(std::string_view field, std::string_view domKey, KeyMods mods);

  // ---- what the learner typed or chose; carets and selections in bytes of the text ----
  void setEditorField(std::string_view text, std::size_t from, std::size_t to, bool edited);
  void selectMemo(int index);
  // field: "x", "y", "z" or "expr".
  void setBoxField(std::string_view field, std::string_view text, std::size_t from,
                   std::size_t to);
  void setConstInput(std::string_view text) { constants_->input = text; }
  void setConstName(std::string_view text) { constants_->name = text; }
  void setConstDigits(int digits) { constants_->digits = digits; }
  void selectConst(int index) { constants_->selected = index; }

  // ---- what the page shows ----
  bool editorOpen() const { return editor_.has_value(); }
  bool editorForNotebook() const { return editor_ && editor_->target().isNotebook(); }
  const ToolField& editorField() const { return editorField_; }
  const std::string& editorError() const { return editorError_; }
  bool editorModified() const { return editorModified_; }
  bool keyDiversion() const;
  bool memoOpen() const { return memo_.has_value(); }
  std::vector<std::string> memoEntries() const;
  int memoSelected() const { return memo_ ? memo_->selected() : -1; }
  bool boxOpen() const { return boxOpen_; }
  // The box's fields "x", "y", "z" and "expr"; null for another name.
  const ToolField* boxField(std::string_view field) const;
  const ConstSetModel& constants() const { return *constants_; }
  ToolFocus focus() const { return focus_; }

 private:
  struct Undo;

  void run(std::string_view name);
  Undo snapshot() const;
  void restore(const Undo& u);

  // The editor.
  void openEditor(std::optional<std::string> text);
  void putEditorText(std::string_view text);
  void insertInEditor(std::string_view text);
  void applyOutcome(const EditorOutcome& outcome);
  void editorButton(std::string_view name);
  void closeEditor();
  void focusMemoOrBox();
  // The memo.
  void openMemo();
  void memoButton(std::string_view name);
  void keepMemo();
  // The substitution box.
  ToolField* boxFieldOf(std::string_view field);
  std::optional<std::string> substituted();
  void boxButton(std::string_view name);
  // The constants box.
  void openConstants(TeisuuOwner by);
  void insertConstant(std::string_view value);
  void constButton(std::string_view name);

  Calculator& calc_;
  NotebookWindow* notebook_ = nullptr;
  ToolSession session_;
  std::optional<SikiEditModel> editor_;
  ToolField editorField_;
  std::string editorError_;
  bool editorModified_ = false;
  std::optional<SikiMemo> memo_;
  bool boxOpen_ = false;
  ToolField boxX_, boxY_, boxZ_, boxExpr_;
  std::optional<ConstSetModel> constants_;  // optional only to be put back whole
  ToolFocus focus_ = ToolFocus::Screen;
};

}  // namespace ravlo
