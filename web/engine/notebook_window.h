#pragma once
// The notebook window of the web page, as the desktop's notebook window and control box wire
// the notebook's models: the document, its list, file, compute and read-aloud commands, the
// whole-notebook editor and the title input, the page's layout values and its painting. The
// page forwards menu items, keys, taps and dialog fields; every command runs in a question
// round (MessageQueue), and a round that stops at a question is undone whole.
//
// Files live in the module's own folder under their bare names: the page puts a picked or
// dropped file there and answers the open dialog with its name; what a save writes there the
// page takes (writtenFiles) and hands to the browser.
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "generate/sheet_form.h"
#include "notebook/model/hyoudai_input.h"
#include "notebook/model/note_commands.h"
#include "notebook/model/note_compute.h"
#include "notebook/model/note_doc.h"
#include "notebook/model/note_edit_session.h"
#include "notebook/model/note_keys.h"
#include "notebook/model/note_paint.h"
#include "notebook/model/note_print.h"
#include "notebook/model/note_read.h"
#include "notebook/model/note_worksheet.h"
#include "render/canvas.h"
#include "tools/model/siki_edit_target.h"
#include "web/engine/fixed_pitch_canvas.h"

namespace ravlo {

class Calculator;

// Offered when the page opens and a notebook was kept from the last visit.
inline constexpr std::string_view kKeptOfferCaption = "ご確認";
inline constexpr std::string_view kKeptOfferText =
    "前回のノートが残っています。\n\nノート画面に戻しますか？";

// The folder the page's notebook files are kept in.
inline constexpr std::string_view kWebNotesFolder = "/notes";

struct WrittenFile {
  std::string name;
  std::string bytes;
};

// One printed sheet: its size in pixels and what is drawn on it.
struct PrintSheet {
  int width = 0;
  int height = 0;
  std::vector<DrawOp> ops;
};

class NotebookWindow {
 public:
  // folder: where the files live; it becomes the working folder (the module's own file
  // system on the page; a test's temporary folder natively).
  explicit NotebookWindow(Calculator& calc, std::string folder = std::string(kWebNotesFolder));
  ~NotebookWindow();
  NotebookWindow(const NotebookWindow&) = delete;
  NotebookWindow& operator=(const NotebookWindow&) = delete;

  // The calculation screen's notebook command (mode 3), or the expression editor's ﾉｰﾄ button
  // (mode 0): opens the window; an open one stays as it is.
  void open(int NoteOpenMode);
  bool isOpen() const { return open_; }

  // A command of the menus, keys or control box by its name (noteCommandName), with the
  // answers the learner gave so far. False for an unknown name. Afterwards the queue says
  // whether the command stopped at a question (and was undone).
  bool command(std::string_view name, std::vector<std::string> answers);
  // The command a key stands for in the notebook window: the key table, then the menus'
  // shortcuts; "" for none.
  std::string keyCommand(std::string_view domKey, KeyMods mods) const;

  // A tap on the page: the problem drawn there becomes the selected one (a tap beside every
  // problem selects none). True when the selection changed.
  bool tap(int x, int y);
  void scrollBy(int dx, int dy);
  std::pair<int, int> scroll() const { return {hpos_, vpos_}; }
  // The scroll ranges: A4 width and the page height.
  std::pair<int, int> scrollRange() const;

  // The page of width × height pixels.
  std::vector<DrawOp> paint(int width, int height);
  std::string caption() const;
  const NoteDoc& doc() const { return doc_; }
  NoteDoc& doc() { return doc_; }
  // The expression editor on the selected problem writes back through this.
  NoteTarget noteTarget();

  // The control box's fields and switches.
  int kankaku() const;
  int pageHeight() const;
  bool eqKaigyo() const { return EqKaigyoFlag_; }
  bool eqMenuMark() const { return eqMenuMark_; }
  bool answerColumn() const { return answerColumn_; }
  bool digitsFlag = false;  // ケタを付けて読む: kept only for the box
  void setKankaku(int value);
  void setPageHeight(int value);
  void setEqKaigyo(bool on);

  // The whole-notebook editor, opened by the EditAll command (its window message); its
  // buttons. Lines are the text field's text.
  std::string editorCaption() const { return editSession_.caption(); }
  std::string editorText() const { return editSession_.text(); }
  // 適切さチェック: the number of lines, or -1 with the faulty line and character.
  int editorCheck(std::string_view text, NoteLinesFault* fault);
  bool editorPreview(std::string_view text, bool modified, NoteLinesFault* fault);
  bool editorTake(std::string_view text, bool modified, std::vector<std::string> answers);
  bool editorMayClose(bool modified, std::vector<std::string> answers);
  void editorLook(std::string_view text, std::size_t caretByte);
  void editorClosed();

  // 問題を作る (the Generate command's window): OK with the form's fields. False when the
  // generator refused them (its message said why; the form stays open).
  bool generate(const GenerateChoice& choice, std::vector<std::string> answers);

  // The title input, opened by the TitleInput command.
  const HyoudaiLook& titleLook() const { return hyoudai_.look; }
  void titleTake(std::string_view field, bool edited, bool fileNameShown);
  void titleClosed();

  // What saves wrote since the last call, in order.
  std::vector<WrittenFile> takeWrittenFiles() { return std::exchange(written_, {}); }
  // A picked or dropped file, kept under its bare name for the open dialog's answer; the
  // name it is kept under.
  std::string putFile(std::string_view name, std::string_view bytes);

  // The sheets a print of this kind puts on paper (the worksheet with its style), each
  // sheetWidth × sheetHeight pixels at pixelsPerInch.
  std::vector<PrintSheet> printSheets(NotePrintKind kind, const NoteWorksheetStyle& style,
                                      int sheetWidth, int sheetHeight);

  // The open notebook kept between visits: everything the document holds, and back. False
  // (and nothing changed) for bytes that are no kept notebook.
  std::string keptBytes() const;
  bool restoreKept(std::string_view bytes);

 private:
  class View;
  class Chooser;
  class Voice;
  struct Undoable;

  void run(NoteCommand c);
  void close();
  void redraw() {}
  NotePaintInput paintInput(int width, int height) const;
  Undoable snapshot() const;
  void restore(const Undoable& u);
  void answerColumnPosition();
  void clampScroll();

  Calculator& calc_;
  NoteDoc doc_;
  std::unique_ptr<View> view_;
  std::unique_ptr<Chooser> chooser_;
  std::unique_ptr<Voice> voice_;
  NoteCommands commands_;
  NoteCompute compute_;
  NoteRead read_;
  NoteEditSession editSession_;
  HyoudaiInput hyoudai_;
  bool open_ = false;
  bool EqKaigyoFlag_ = true;
  bool eqMenuMark_ = true;
  bool answerColumn_ = true;
  bool cleared_ = false;
  int hpos_ = 0;
  int vpos_ = 0;
  std::vector<WrittenFile> written_;
  std::string folder_;
};

}  // namespace ravlo
