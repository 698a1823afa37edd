/*
 * Runs the notebook window of the web page: it ties one NoteDoc to the command, compute, read,
 * edit-session and title helpers, and turns command names and key presses into calls on them.
 * Every command, editor take and generation runs as a question round on the calculator's
 * MessageQueue. A snapshot of the document, the file folder, the written-file log, the flags and
 * the settings is taken first, and it is put back whenever endAsking reports the round stopped.
 * The open and save dialogs become questions answered with a bare file name in the folder, which
 * is also made the process's working directory. Painting, tapping and printing share one
 * NotePaintInput built from settings and window state, and keptBytes/restoreKept carry the
 * notebook between visits as length-prefixed fields.
 */
#include "web/engine/notebook_window.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

#include "notebook/model/note_layout.h"
#include "notebook/model/note_menu_spec.h"
#include "web/engine/calculator.h"
#include "web/engine/dom_keys.h"

namespace ravlo {
namespace {

namespace fs = std::filesystem;

// Caption and text of the Yes/No/Cancel question that close() asks when the notebook holds unsaved
// changes.
constexpr std::string_view kCloseCaption = "ご確認";
constexpr std::string_view kCloseText =
    "ノート画面の式は編集されています。\n\n画面を閉じる前に変更を保存しますか？";
// First line of the keptBytes format; restoreKept rejects any input that does not begin with
// exactly this line and its newline.
constexpr std::string_view kKeptHeader = "ravlo-kept-notebook 1";

// Reads the whole file as raw bytes; a file that cannot be opened gives an empty string.
std::string readAll(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

void writeAll(const fs::path& p, std::string_view bytes) {
  // Truncating means a shorter write leaves no tail of the file's earlier contents.
  std::ofstream out(p, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

// The file folder's contents, so that a stopped question round leaves it as it was.
std::map<std::string, std::string> folderFiles(const std::string& folder) {
  std::map<std::string, std::string> files;
  std::error_code ec;
  // The error_code form makes a missing folder give an empty map instead of throwing; only regular
  // files are kept, keyed by bare name.
  for (const fs::directory_entry& e : fs::directory_iterator(folder, ec)) {
    if (e.is_regular_file()) files.emplace(e.path().filename().string(), readAll(e.path()));
  }
  return files;
}

void setFolderFiles(const std::string& folder, const std::map<std::string, std::string>& files) {
  std::error_code ec;
  std::vector<fs::path> now;
  // Paths are collected before any removal so the folder is not changed under its own iterator;
  // then each snapshot file is written back.
  for (const fs::directory_entry& e : fs::directory_iterator(folder, ec)) now.push_back(e.path());
  for (const fs::path& p : now) fs::remove(p, ec);
  for (const auto& [name, bytes] : files) writeAll(fs::path(folder) / name, bytes);
}

// A menu shortcut ("Ctrl+Alt+S", "Ctrl+Shift+F8") pressed as this key with these modifiers.
bool shortcutMatches(std::string_view shortcut, int key, KeyMods mods) {
  // Each piece before a '+' must be Ctrl, Alt or Shift; any other word means the shortcut can
  // never match.
  KeyMods want;
  std::string_view rest = shortcut;
  for (std::size_t plus; (plus = rest.find('+')) != std::string_view::npos && plus + 1 < rest.size();) {
    const std::string_view mod = rest.substr(0, plus);
    if (mod == "Ctrl") want.ctrl = true;
    else if (mod == "Alt") want.alt = true;
    else if (mod == "Shift") want.shift = true;
    else return false;
    rest.remove_prefix(plus + 1);
  }
  // Modifiers must match exactly, so "Ctrl+S" does not match a press of Ctrl+Shift+S.
  if (want.ctrl != mods.ctrl || want.alt != mods.alt || want.shift != mods.shift) return false;
  // A one-character key is compared as a key code, so "Ctrl+S" matches key 'S'.
  if (rest.size() == 1) return key == static_cast<unsigned char>(rest[0]);
  // Anything else must be "F" with one or two more characters.
  if (rest.size() < 2 || rest.size() > 3 || rest[0] != 'F') return false;
  int n = 0;
  for (char ch : rest.substr(1)) n = n * 10 + (ch - '0');
  // Function keys count from vk::F1: "F8" gives n = 8 and matches vk::F1 + 7.
  return key == vk::F1 + n - 1;
}

// Length-prefixed fields: "<bytes>:<text>".
void putField(std::string& out, std::string_view text) {
  // The length counts bytes, so text holding colons or multibyte characters needs no escaping;
  // "abc" becomes "3:abc".
  out += std::to_string(text.size());
  out += ':';
  out += text;
}

std::optional<std::string> takeField(std::string_view& in) {
  const std::size_t colon = in.find(':');
  // The length must be one to nine characters before the colon; a missing colon or empty length
  // fails.
  if (colon == std::string_view::npos || colon == 0 || colon > 9) return std::nullopt;
  std::size_t n = 0;
  for (char ch : in.substr(0, colon)) {
    if (ch < '0' || ch > '9') return std::nullopt;
    n = n * 10 + static_cast<std::size_t>(ch - '0');
  }
  // Too few bytes left fails, and `in` is only consumed once a whole field has been read.
  if (in.size() - colon - 1 < n) return std::nullopt;
  std::string text(in.substr(colon + 1, n));
  // Drops length, colon and text, so "3:abcX" returns "abc" and leaves "X".
  in.remove_prefix(colon + 1 + n);
  return text;
}

std::optional<int> takeInt(std::string_view& in, int low, int high) {
  const std::optional<std::string> f = takeField(in);
  // One to six digits with no sign, so the value is at most 999999 and cannot overflow int.
  if (!f || f->empty() || f->size() > 6) return std::nullopt;
  int v = 0;
  for (char ch : *f) {
    if (ch < '0' || ch > '9') return std::nullopt;
    v = v * 10 + (ch - '0');
  }
  // Out-of-range values fail like malformed ones, e.g. takeInt on "1:2" with range 0..1 gives
  // nullopt.
  if (v < low || v > high) return std::nullopt;
  return v;
}

}  // namespace

// Receives the NoteView callbacks from the command, compute and edit-session helpers and turns
// them into window state or window requests.
class NotebookWindow::View final : public NoteView {
 public:
  explicit View(NotebookWindow& w) : w_(w) {}
  // cleared_ is passed to painting through paintInput, and the tap and snapshot code read it from
  // there.
  void NoteRedraw() override { w_.cleared_ = false; }
  void NoteShowCleared() override { w_.cleared_ = true; }
  void OpenSikiEditor() override { w_.calc_.queue().window("NoteSikiEditor"); }
  void OpenNoteEditor() override {
    // The editor window is only requested when the edit session agrees to begin.
    if (w_.editSession_.begin()) w_.calc_.queue().window("NoteEditor");
  }

 private:
  NotebookWindow& w_;
};

// The open and save dialogs are the page's: questions of the round, answered with a file name.
class NotebookWindow::Chooser final : public FileChooser {
 public:
  explicit Chooser(MessageQueue& q) : q_(q) {}
  // The open question carries the dialog title, the save question the starting path; both are File
  // questions on the queue.
  std::optional<std::string> chooseOpenFile(std::string_view title, std::string_view) override {
    return chosen(q_.ask({WebMessage::Kind::File, "open", std::string(title), 0, 0, {}}));
  }
  std::optional<std::string> chooseSaveFile(std::string_view startPath) override {
    return chosen(q_.ask({WebMessage::Kind::File, "save", std::string(startPath), 0, 0, {}}));
  }

 private:
  // Only a bare name of the folder: the page cannot reach anything else.
  static std::optional<std::string> chosen(const std::optional<std::string>& answer) {
    // No answer or an empty one counts as a cancelled dialog.
    if (!answer || answer->empty()) return std::nullopt;
    return fs::path(*answer).filename().string();
  }
  MessageQueue& q_;
};

// Passes read-aloud text straight on to the calculator state.
class NotebookWindow::Voice final : public CalcVoice {
 public:
  explicit Voice(CalcState& state) : state_(state) {}
  void SikiSpeak(std::string_view text, bool whole) override { state_.speak(text, whole); }

 private:
  CalcState& state_;
};

// Everything a command, editor take or generation may change; written is the length of written_ at
// snapshot time.
struct NotebookWindow::Undoable {
  NoteDoc doc;
  std::map<std::string, std::string> files;
  std::size_t written = 0;
  bool open = false, eq = true, eqMark = true, answerColumn = true, cleared = false;
  bool hyoudaiOpen = false, hyoudaiChanged = false, editorOpen = false, inputLocked = false;
  int kankaku = 0, page = 0, iti = 0;
  bool equalKaigyo = false, kaitouran = false;
};

// All helpers share doc_ and the calculator's queue; the view and chooser are handed over in the
// body.
NotebookWindow::NotebookWindow(Calculator& calc, std::string folder)
    : calc_(calc),
      view_(std::make_unique<View>(*this)),
      chooser_(std::make_unique<Chooser>(calc.queue())),
      voice_(std::make_unique<Voice>(calc.state())),
      commands_(doc_, calc.queue()),
      compute_(doc_, calc.queue(), calc.settings()),
      read_(doc_, calc.queue(), *voice_, [](int) {}),
      editSession_(doc_, calc.queue()),
      hyoudai_(doc_, calc.queue()),
      folder_(std::move(folder)) {
  std::error_code ec;
  // Created first so that changing into it can succeed; failures of either step are swallowed
  // through ec.
  fs::create_directories(folder_, ec);
  // Files are named as the learner sees them, without a folder.
  fs::current_path(folder_, ec);
  commands_.setView(view_.get());
  commands_.setChooser(chooser_.get());
  // Each file the command helpers write is logged by bare name with its bytes; restore cuts this
  // log back to the snapshot's length.
  commands_.files().onWritten = [this](const std::string& path, const std::string& bytes) {
    written_.push_back({fs::path(path).filename().string(), bytes});
  };
  compute_.setView(view_.get());
  editSession_.setView(view_.get());
}

NotebookWindow::~NotebookWindow() = default;

NoteTarget NotebookWindow::noteTarget() {
  // Pairs the document with a callback that marks the page as no longer cleared.
  return NoteTarget{&doc_, [this] { cleared_ = false; }};
}

void NotebookWindow::open(int NoteOpenMode) {
  // A second open is ignored, so the document, selection and scroll position stay as they are.
  if (open_) return;
  open_ = true;
  answerColumn_ = true;
  eqMenuMark_ = true;
  hpos_ = vpos_ = 0;
  doc_.NoteOpenMode = NoteOpenMode;
  // The calculator's current input expression is passed in, and calculator input stays locked
  // until close().
  commands_.windowOpened(calc_.state().InpSiki);
  calc_.state().InputLocked = true;
}

void NotebookWindow::close() {
  // HenkouFlag 1 means unsaved changes: Cancel keeps the window open, Yes saves first, No falls
  // through and discards them.
  if (doc_.HenkouFlag == 1) {
    const BoxAnswer answer =
        calc_.queue().box(kCloseCaption, kCloseText, BoxButtons::YesNoCancel, BoxIcon::Question);
    if (answer == BoxAnswer::Cancel) return;
    // A save that did not go through would lose the changes with the window.
    if (answer == BoxAnswer::Yes && !noteSaveKeptChanges(commands_.files().NoteSave())) return;
  }
  // Closing empties the document and clears the change flag, then unlocks and repaints the
  // calculator.
  open_ = false;
  doc_.HenkouFlag = 0;
  doc_.NoteClearAll();
  calc_.state().InputLocked = false;
  calc_.state().repaint();
}

NotebookWindow::Undoable NotebookWindow::snapshot() const {
  const CalcSettings& s = calc_.settings();
  // Aggregate initialisation follows Undoable's fields in order; many are bool or int, so a
  // swapped argument would compile and restore the wrong value.
  return Undoable{doc_, folderFiles(folder_), written_.size(), open_, EqKaigyoFlag_, eqMenuMark_,
                  answerColumn_, cleared_, hyoudai_.HyoudaiOpenFlag, hyoudai_.HyoudaiChgFlag,
                  editSession_.NoteEditOpenFlag, calc_.state().InputLocked, s.KANKAKU,
                  s.PAGEA4BAIN, s.KAITOURAN_ITI, s.EQUAL_KAIGYO, s.NOTE_KAITOURAN_FLAG};
}

void NotebookWindow::restore(const Undoable& u) {
  // The folder's contents are replaced by the snapshot's files, not merged with them.
  doc_ = u.doc;
  setFolderFiles(folder_, u.files);
  // Shrinking drops the files logged by the stopped round; entries logged before the snapshot
  // stay.
  written_.resize(u.written);
  open_ = u.open;
  EqKaigyoFlag_ = u.eq;
  eqMenuMark_ = u.eqMark;
  answerColumn_ = u.answerColumn;
  cleared_ = u.cleared;
  hyoudai_.HyoudaiOpenFlag = u.hyoudaiOpen;
  hyoudai_.HyoudaiChgFlag = u.hyoudaiChanged;
  editSession_.NoteEditOpenFlag = u.editorOpen;
  calc_.state().InputLocked = u.inputLocked;
  CalcSettings& s = calc_.settings();
  s.KANKAKU = u.kankaku;
  s.PAGEA4BAIN = u.page;
  s.KAITOURAN_ITI = u.iti;
  s.EQUAL_KAIGYO = u.equalKaigyo;
  s.NOTE_KAITOURAN_FLAG = u.kaitouran;
}

bool NotebookWindow::command(std::string_view name, std::vector<std::string> answers) {
  NoteCommand found = NoteCommand::None;
  // Linear search over every command value from 1 to ScrollRight; an unknown name returns false
  // with no snapshot and no asking.
  for (int i = 1; i <= static_cast<int>(NoteCommand::ScrollRight); ++i) {
    if (noteCommandName(static_cast<NoteCommand>(i)) == name) found = static_cast<NoteCommand>(i);
  }
  if (found == NoteCommand::None) return false;
  const Undoable before = snapshot();
  calc_.queue().beginAsking(std::move(answers));
  run(found);
  // When endAsking reports true, everything the command changed, files included, is put back from
  // the snapshot.
  if (calc_.queue().endAsking()) restore(before);
  return true;
}

std::string NotebookWindow::keyCommand(std::string_view domKey, KeyMods mods) const {
  // A key code of 0 means the key has no meaning here, and the empty string reports no command.
  const DomKey k = translateDomKey(domKey, mods);
  if (k.key == 0) return {};
  // Fixed key bindings come first; menu shortcuts are only tried when none fits, and the last
  // matching menu item wins.
  NoteCommand c = NoteKeyCommand(k.key, k.mods);
  if (c == NoteCommand::None) {
    for (const NoteMenuItemSpec& item : noteMenuItems()) {
      if (!item.shortcut.empty() && shortcutMatches(item.shortcut, k.key, k.mods)) c = item.command;
    }
  }
  return c == NoteCommand::None ? std::string() : std::string(noteCommandName(c));
}

// Each command calls one helper or asks the page for a named window; only the layout cases change
// settings here.
void NotebookWindow::run(NoteCommand command) {
  using C = NoteCommand;
  MessageQueue& q = calc_.queue();
  CalcSettings& s = calc_.settings();
  switch (command) {
    case C::None: return;
    case C::ClearNotebook: commands_.clearNotebook(); return;
    case C::Open: commands_.files().NoteOpen(); return;
    case C::Save: commands_.files().NoteSave(); return;
    case C::SaveAs: commands_.files().NoteSaveAs(); return;
    case C::Print: q.window("NotePrint"); return;
    case C::CloseWindow: close(); return;
    case C::CutSelectedAnswer: commands_.cutSelectedAnswer(); return;
    case C::DeleteSelected: commands_.deleteSelected(); return;
    case C::EditSelected: commands_.editSelected(); return;
    case C::ComputeSelected: compute_.computeSelected(); return;
    case C::CopySelected: commands_.copySelected(); return;
    case C::ReadSelected: read_.readSelected(); return;
    case C::AddNew: commands_.addNewSiki(); return;
    case C::CutAllAnswers: commands_.cutAllAnswers(); return;
    case C::EditAll: view_->OpenNoteEditor(); return;
    case C::Generate: q.window("NoteGenerate"); return;
    case C::ComputeAll: compute_.computeAll(); return;
    case C::ReadAll: read_.readAll(); return;
    case C::Undo: commands_.NoteUndo(); return;
    case C::FontDialog: q.window("NoteFontDialog"); return;
    case C::TitleInput:
      // The title window is only requested when hyoudai_.open() succeeds.
      if (hyoudai_.open()) q.window("NoteTitleInput");
      return;
    case C::EqualKaigyo:
      // The setting only follows the flag when the toggle reports true.
      if (NoteEqKaigyoMenuToggle(eqMenuMark_, EqKaigyoFlag_)) s.EQUAL_KAIGYO = EqKaigyoFlag_;
      return;
    case C::ControlBoxMenu:
    case C::ControlBoxKey: q.window("NoteControlBox"); return;
    case C::SettingsDialog: q.window("SettingsDialog"); return;
    case C::AnswerColumn:
      // The window flag and the setting are kept equal.
      answerColumn_ = !answerColumn_;
      s.NOTE_KAITOURAN_FLAG = answerColumn_;
      return;
    case C::AnswerColumnPosition: answerColumnPosition(); return;
    // Only resets the horizontal scroll to the left edge.
    case C::WindowA4Width: hpos_ = 0; return;
    case C::SelectPrevious: commands_.selectPrevious(); return;
    case C::SelectNext: commands_.selectNext(); return;
    case C::LineSpacingUp:
    case C::LineSpacingDown:
      // The step function gets the current KANKAKU and a direction of +1 or -1; setKankaku then
      // clamps the result.
      setKankaku(NoteKankakuKeyStep(s.KANKAKU, command == C::LineSpacingUp ? 1 : -1));
      return;
    case C::PageHeightUp:
    case C::PageHeightDown:
      // Same pattern for PAGEA4BAIN; setPageHeight also re-clamps the scroll position.
      setPageHeight(NotePageKeyStep(s.PAGEA4BAIN, command == C::PageHeightUp ? 1 : -1));
      return;
    // A fixed step per command; scrollBy clamps the result into range.
    case C::ScrollUp: scrollBy(0, -kNoteScrollStep); return;
    case C::ScrollDown: scrollBy(0, kNoteScrollStep); return;
    case C::ScrollLeft: scrollBy(-kNoteScrollStep, 0); return;
    case C::ScrollRight: scrollBy(kNoteScrollStep, 0); return;
  }
}

void NotebookWindow::answerColumnPosition() {
  CalcSettings& s = calc_.settings();
  // Asked again until the value is right or the learner cancels; each asking is a question.
  while (true) {
    // The input question is prefilled with the current KAITOURAN_ITI; an accepted reply arrives as
    // "ok:" followed by the typed text.
    const std::optional<std::string> typed = calc_.queue().ask(
        {WebMessage::Kind::Input, std::string(kNoteItiCaption), NoteItiPrompt(s.KAITOURAN_ITI),
         0, 0, std::to_string(s.KAITOURAN_ITI)});
    // No answer, or any reply not starting "ok:", leaves the setting unchanged.
    if (!typed || typed->rfind("ok:", 0) != 0) return;
    // A reply NoteItiParse rejects loops back to a fresh asking, which takes the next answer of
    // the round.
    if (const std::optional<int> value = NoteItiParse(std::string_view(*typed).substr(3))) {
      s.KAITOURAN_ITI = *value;
      return;
    }
  }
}

// ---- layout ----

int NotebookWindow::kankaku() const { return calc_.settings().KANKAKU; }
int NotebookWindow::pageHeight() const { return calc_.settings().PAGEA4BAIN; }

void NotebookWindow::setKankaku(int value) {
  // Stored already clamped to kNoteKankakuMin..kNoteKankakuMax.
  calc_.settings().KANKAKU = std::clamp(value, kNoteKankakuMin, kNoteKankakuMax);
}

void NotebookWindow::setPageHeight(int value) {
  calc_.settings().PAGEA4BAIN = std::clamp(value, kNotePageMin, kNotePageMax);
  // The page height sets the vertical scroll range, so the current position is re-clamped.
  clampScroll();
}

void NotebookWindow::setEqKaigyo(bool on) {
  // The window flag and the setting are always written together.
  EqKaigyoFlag_ = on;
  calc_.settings().EQUAL_KAIGYO = on;
}

std::pair<int, int> NotebookWindow::scrollRange() const {
  const CalcState& st = calc_.state();
  // Both bounds are floored at 0 so that std::clamp in clampScroll never gets a high bound below
  // its low bound.
  return {std::max(st.A4Width, 0),
          std::max(NotePageHeightPx(st.A4Height, calc_.settings().PAGEA4BAIN), 0)};
}

void NotebookWindow::clampScroll() {
  const auto [w, h] = scrollRange();
  hpos_ = std::clamp(hpos_, 0, w);
  vpos_ = std::clamp(vpos_, 0, h);
}

void NotebookWindow::scrollBy(int dx, int dy) {
  // Moves first, then clamps: with vpos_ 10 and a step larger than 10, ScrollUp lands at 0.
  hpos_ += dx;
  vpos_ += dy;
  clampScroll();
}

NotePaintInput NotebookWindow::paintInput(int width, int height) const {
  const CalcSettings& s = calc_.settings();
  // Starts from the settings' defaults at the web pixel density, then overrides the fields that
  // come from window and calculator state.
  NotePaintInput in = NotePaintDefaults(s, kWebPixelsPerInch);
  in.KAITOURAN_FLAG = answerColumn_;
  in.EqKaigyoFlag = EqKaigyoFlag_;
  in.A4Width = calc_.state().A4Width;
  in.A4Height = calc_.state().A4Height;
  in.PageHeightPx = NotePageHeightPx(in.A4Height, s.PAGEA4BAIN);
  in.hpos = hpos_;
  in.vpos = vpos_;
  in.clientWidth = width;
  in.clientHeight = height;
  in.cleared = cleared_;
  in.HyoudaiFont = hyoudai_.look.HyoudaiFont;
  in.HyoudaiColor = hyoudai_.look.HyoudaiColor;
  in.FileNameDspFlag = hyoudai_.look.FileNameDspFlag;
  return in;
}

// A fresh canvas per call; the character size is measured on that same canvas because NotePaint
// needs it in `in`.
std::vector<DrawOp> NotebookWindow::paint(int width, int height) {
  FixedPitchCanvas c;
  NotePaintInput in = paintInput(width, height);
  const NoteMetrics m = NoteMeasure(c, in.noteFont);
  in.NoteCharW = m.NoteCharW;
  in.NoteCharH = m.NoteCharH;
  NotePaint(c, doc_, in);
  return c.ops();
}

std::string NotebookWindow::caption() const {
  // A file name "a.siki" gives kNoteCaptionHead followed by "a.siki]".
  return std::string(kNoteCaptionHead) + doc_.NoteFileName + "]";
}

bool NotebookWindow::tap(int x, int y) {
  // Each problem begins where its number "[n] " is drawn and owns one line step from there
  // (a little above, for a finger); a tap anywhere else selects none.
  FixedPitchCanvas measure;
  // Half of KANKAKU (at least 1) character heights: with KANKAKU 2 and NoteCharH 20, step is 20.
  const int step = std::max(calc_.settings().KANKAKU, 1) *
                   NoteMeasure(measure, paintInput(1, 1).noteFont).NoteCharH / 2;
  // Problem labels are found among the painted text by this colour and a leading '['.
  const std::string green = cssColor(kNoteNumberColor);
  int hit = 0;
  int hitY = 0;
  // The painted area is just large enough to contain the tap point.
  for (const DrawOp& op : paint(std::max(x + 1, 1), std::max(y + 1, 1))) {
    // A label counts if it starts no more than step/4 below the tap; later qualifying labels
    // replace earlier ones, so with step 20 a label at y 100 is taken for taps at y 95 or more.
    if (op.kind != DrawOp::Kind::Text || op.color != green || op.text.size() < 3 ||
        op.text.front() != '[' || op.y - step / 4 > y)
      continue;
    hit = std::atoi(op.text.c_str() + 1);
    hitY = op.y;
  }
  // Below the last problem only one and a half steps still select it: with hitY 100 and step 20, a
  // tap at y 131 selects none.
  if (hit == doc_.count() && y > hitY + step + step / 2) hit = 0;
  // Returns whether the selection changed; tapping the selected problem again touches nothing.
  if (hit == doc_.SelNo) return false;
  doc_.SelNo = hit;
  return true;
}

// ---- the whole-notebook editor and the title input ----

int NotebookWindow::editorCheck(std::string_view text, NoteLinesFault* fault) {
  // The editor text is split into lines by NoteEditLines before the session checks it.
  return editSession_.check(NoteEditLines(text), fault);
}

bool NotebookWindow::editorPreview(std::string_view text, bool modified, NoteLinesFault* fault) {
  // The preview also gets PaiStr from the calculator state.
  return editSession_.preview(NoteEditLines(text), calc_.state().PaiStr, modified, fault);
}

bool NotebookWindow::editorTake(std::string_view text, bool modified,
                                std::vector<std::string> answers) {
  // Runs like command(): a stopped round restores the snapshot and reports that the editor does
  // not close.
  const Undoable before = snapshot();
  calc_.queue().beginAsking(std::move(answers));
  const bool closes =
      editSession_.takeAndClose(NoteEditLines(text), calc_.state().PaiStr, modified);
  if (calc_.queue().endAsking()) {
    restore(before);
    return false;
  }
  return closes;
}

bool NotebookWindow::editorMayClose(bool modified, std::vector<std::string> answers) {
  calc_.queue().beginAsking(std::move(answers));
  // No snapshot is taken here; a stopped round just turns the result into false.
  const bool may = editSession_.mayClose(modified);
  return !calc_.queue().endAsking() && may;
}

void NotebookWindow::editorLook(std::string_view text, std::size_t caretByte) {
  // The caret is given as a byte offset into the text.
  editSession_.look(NoteLookLine(text, caretByte));
}

void NotebookWindow::editorClosed() { editSession_.end(); }

bool NotebookWindow::generate(const GenerateChoice& choice, std::vector<std::string> answers) {
  const Undoable before = snapshot();
  calc_.queue().beginAsking(std::move(answers));
  // Building the sheet may ask questions of the round, so it runs between beginAsking and
  // endAsking.
  const std::optional<GenSheet> sheet = GenerateSheetFor(choice, calc_.queue());
  // Problems that are in no file are never replaced unasked.
  if (sheet) commands_.fillGenerated(sheet->title, sheet->problems);
  if (calc_.queue().endAsking()) restore(before);
  return sheet.has_value();
}

void NotebookWindow::titleTake(std::string_view field, bool edited, bool fileNameShown) {
  // The flag is set before take() runs.
  hyoudai_.look.FileNameDspFlag = fileNameShown;
  hyoudai_.take(field, edited);
}

void NotebookWindow::titleClosed() { hyoudai_.close(); }

// ---- files and printing ----

std::string NotebookWindow::putFile(std::string_view name, std::string_view bytes) {
  // Only the last path component is kept, so "../x/a.siki" becomes "a.siki"; empty, "." and ".."
  // fall back to "notebook.siki".
  std::string bare = fs::path(std::string(name)).filename().string();
  if (bare.empty() || bare == "." || bare == "..") bare = "notebook.siki";
  // Anything past the largest notebook only says that it is none; every command's undo copy
  // of the folder stays small.
  writeAll(fs::path(folder_) / bare, bytes.substr(0, kMaxSikiFileBytes + 1));
  // The name actually written, which can differ from the one asked for.
  return bare;
}

std::vector<PrintSheet> NotebookWindow::printSheets(NotePrintKind kind,
                                                    const NoteWorksheetStyle& style,
                                                    int sheetWidth, int sheetHeight) {
  // One canvas records every sheet as a single op list; cut() slices off what came since the last
  // cut.
  std::vector<PrintSheet> sheets;
  FixedPitchCanvas canvas;
  // Each sheet is what was recorded since the previous one.
  std::size_t from = 0;
  const auto cut = [&] {
    const std::vector<DrawOp>& ops = canvas.ops();
    // The slice from `from` to the current end becomes a sheet of the requested size.
    sheets.push_back({sheetWidth, sheetHeight, {ops.begin() + static_cast<long>(from), ops.end()}});
    from = ops.size();
  };
  NotePaintInput in = paintInput(sheetWidth, sheetHeight);
  in.PrintFlag = true;
  in.hpos = in.vpos = 0;
  const NoteMetrics m = NoteMeasure(canvas, in.noteFont);
  in.NoteCharW = m.NoteCharW;
  in.NoteCharH = m.NoteCharH;
  NoteSheets target;
  target.sheetWidth = sheetWidth;
  target.sheetHeight = sheetHeight;
  // Each request for a new sheet closes the current slice, and returning true always lets drawing
  // go on.
  target.newSheet = [&] {
    cut();
    return true;
  };
  const int drawn =
      kind == NotePrintKind::Worksheet
          ? NotePrintWorksheet(canvas, target, doc_, style, in, calc_.settings(), calc_.queue())
          : NotePrintPages(canvas, target, doc_, kind, in, calc_.settings(), calc_.queue());
  // Nothing drawn gives no sheets, even if some were already cut.
  if (drawn <= 0) return {};
  // Closes the last sheet.
  cut();
  // A sheet's own font is set by the ops before it; each sheet starts with the font in use.
  for (std::size_t i = 1; i < sheets.size(); ++i) {
    const std::vector<DrawOp>& prev = sheets[i - 1].ops;
    for (auto it = prev.rbegin(); it != prev.rend(); ++it) {
      if (it->kind != DrawOp::Kind::Font) continue;
      // A sheet that already starts with a Font op keeps its own.
      if (sheets[i].ops.empty() || sheets[i].ops.front().kind != DrawOp::Kind::Font)
        sheets[i].ops.insert(sheets[i].ops.begin(), *it);
      break;
    }
  }
  return sheets;
}

// ---- kept between visits ----

std::string NotebookWindow::keptBytes() const {
  // Fields follow in the fixed order restoreKept reads them; an open notebook with problems "1+1"
  // and "2*3" begins "1:11:23:1+13:2*3".
  std::string out(kKeptHeader);
  out += '\n';
  putField(out, open_ ? "1" : "0");
  putField(out, std::to_string(doc_.count()));
  for (const std::string& p : doc_.problems()) putField(out, p);
  putField(out, std::to_string(doc_.SelNo));
  putField(out, doc_.HyoudaiStr);
  putField(out, doc_.NoteFileName);
  putField(out, std::to_string(doc_.HenkouFlag));
  putField(out, doc_.NoteFileNameStale ? "1" : "0");
  // Stored as an int; restoreKept accepts 0 up to SikiEncoding::Utf8Bom.
  putField(out, std::to_string(static_cast<int>(doc_.NoteEncoding)));
  putField(out, doc_.NoteFileBytes);
  // What the file holds, so that the change flag stays right after a restore.
  NoteDoc saved;
  saved.HyoudaiStr = doc_.savedTitle();
  for (const std::string& p : doc_.savedProblems()) saved.appendSiki(p);
  putField(out, saved.HyoudaiStr);
  // The saved problems follow as a count and then one field each, like the current ones.
  putField(out, std::to_string(saved.count()));
  for (const std::string& p : saved.problems()) putField(out, p);
  return out;
}

bool NotebookWindow::restoreKept(std::string_view in) {
  // Without the exact header line the input is rejected before anything is read.
  if (in.substr(0, kKeptHeader.size() + 1) != std::string(kKeptHeader) + "\n") return false;
  in.remove_prefix(kKeptHeader.size() + 1);
  NoteDoc d;
  // Every field is read and checked before any state changes, so a malformed or out-of-range field
  // returns false with doc_ untouched.
  const std::optional<int> wasOpen = takeInt(in, 0, 1);
  const std::optional<int> count = takeInt(in, 0, kSikiMax);
  if (!wasOpen || !count) return false;
  std::vector<std::string> problems;
  for (int i = 0; i < *count; ++i) {
    std::optional<std::string> p = takeField(in);
    if (!p) return false;
    problems.push_back(std::move(*p));
  }
  // The selection may be 0 up to the problem count; 0 is what tap() stores when nothing is
  // selected.
  const std::optional<int> sel = takeInt(in, 0, *count);
  std::optional<std::string> title = takeField(in), name = takeField(in);
  const std::optional<int> changed = takeInt(in, 0, 1), stale = takeInt(in, 0, 1),
                           encoding = takeInt(in, 0, static_cast<int>(SikiEncoding::Utf8Bom));
  std::optional<std::string> fileBytes = takeField(in), savedTitle = takeField(in);
  const std::optional<int> savedCount = takeInt(in, 0, kSikiMax);
  if (!sel || !title || !name || !changed || !stale || !encoding || !fileBytes || !savedTitle ||
      !savedCount)
    return false;
  std::vector<std::string> savedProblems;
  for (int i = 0; i < *savedCount; ++i) {
    std::optional<std::string> p = takeField(in);
    if (!p) return false;
    savedProblems.push_back(std::move(*p));
  }
  // Bytes left after the last field also reject the whole input.
  if (!in.empty()) return false;
  // The saved title and problems go in first and are marked saved, then the current ones replace
  // them.
  d.HyoudaiStr = *savedTitle;
  d.replaceProblems(savedProblems);
  d.markSaved();
  d.replaceProblems(problems);
  d.HyoudaiStr = *title;
  d.SelNo = *sel;
  d.NoteFileName = *name;
  d.HenkouFlag = *changed;
  d.NoteFileNameStale = *stale == 1;
  d.NoteEncoding = static_cast<SikiEncoding>(*encoding);
  d.NoteFileBytes = std::move(*fileBytes);
  doc_ = std::move(d);
  // Only opens: a kept closed notebook never closes an open window, and opening here locks input
  // like open() without open()'s resets.
  if (*wasOpen == 1 && !open_) {
    open_ = true;
    calc_.state().InputLocked = true;
  }
  return true;
}

}  // namespace ravlo
