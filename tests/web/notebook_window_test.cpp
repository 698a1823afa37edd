/*
 * Tests the web notebook window through Page, which replays each command round by round the way
 * the page does. Each round answers one more question from a list. The tests cover confirming
 * before computing, saving and opening with handed-on files, keeping a file's encoding, refusing
 * oversized files, filling the page from the generator, closing, re-asking invalid input, key
 * mapping, tapping, restoring kept state and printing.
 */
#include "web/engine/notebook_window.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "notes_folder.h"
#include "web/engine/calculator.h"

namespace ravlo {
namespace {

namespace fs = std::filesystem;

// One page: a calculator, its notebook window open on an empty page, a folder of its own.
struct Page {
  Page() {
    // notes is declared before note, so its folder exists by this point. calc is declared before
    // note, so calc outlives the window that refers to it.
    note = std::make_unique<NotebookWindow>(calc, notes.path());
    note->open(kNoteOpenFromMain);
    // Drops the messages from opening, so each test sees only its own.
    calc.takeMessages();
  }
  // Runs a command round by round, answering each question from the list in turn, as the
  // page does, until a question finds no answer left; returns the questions asked (captions,
  // or "file:open"/"file:save").
  std::vector<std::string> run(std::string_view name, std::vector<std::string> answers) {
    std::vector<std::string> given, asked;
    while (true) {
      // The command reruns from the start each round with all answers so far. Questions already
      // answered are not shown again.
      note->command(name, given);
      messages = calc.takeMessages();
      if (messages.empty()) return asked;
      const WebMessage& last = messages.back();
      // A round ends waiting only when its last message is a question, a file dialog or an input.
      const bool stopped = last.kind == WebMessage::Kind::Question ||
                           last.kind == WebMessage::Kind::File ||
                           last.kind == WebMessage::Kind::Input;
      if (!stopped) return asked;
      asked.push_back(last.kind == WebMessage::Kind::File ? "file:" + last.caption : last.caption);
      // Once answers run out, the command stays where its last question left it.
      if (given.size() >= answers.size()) return asked;
      given.push_back(answers[given.size()]);
    }
  }
  std::vector<std::string> problems() const { return note->doc().problems(); }

  web_testing::NotesFolder notes;
  Calculator calc;
  std::unique_ptr<NotebookWindow> note;
  std::vector<WebMessage> messages;
};

TEST(NotebookWindow, ComputeAllAsksFirstAndCancelLeavesThePageAsItWas) {
  Page p;
  // The empty middle problem stays empty after compute-all.
  p.note->doc().replaceProblems({"3b2+1=", "", "2x+3=7"});
  EXPECT_EQ(p.run("ComputeAll", {"cancel"}), std::vector<std::string>{"ご確認"});
  EXPECT_EQ(p.problems(), (std::vector<std::string>{"3b2+1=", "", "2x+3=7"}));
  p.run("ComputeAll", {"ok"});
  // Compute-all fills in the result after the equals sign.
  EXPECT_EQ(p.problems()[0].substr(0, 7), "3b2+1=1");
  EXPECT_EQ(p.problems()[2], "2x+3=7&x＝2");
  EXPECT_EQ(p.note->doc().HenkouFlag, 1);
}

TEST(NotebookWindow, SaveAsWritesTheChosenNameAndHandsTheFileOn) {
  Page p;
  p.note->doc().replaceProblems({"1+2=3&3"});
  p.note->doc().HenkouFlag = 1;
  // The answer to the save dialog is kadai.txt, but the file is written as kadai.siki. Each
  // problem line ends in CRLF.
  EXPECT_EQ(p.run("Save", {"kadai.txt"}), std::vector<std::string>{"file:save"});
  std::vector<WrittenFile> written = p.note->takeWrittenFiles();
  ASSERT_EQ(written.size(), 1u);
  EXPECT_EQ(written[0].name, "kadai.siki");
  EXPECT_EQ(written[0].bytes, "1+2=3&3\r\n");
  EXPECT_EQ(p.note->caption(), "ノート画面 [ kadai.siki]");
  // Saving again under the known name asks nothing; a cancelled dialog writes nothing.
  p.note->doc().appendSiki("2+2=");
  p.note->doc().HenkouFlag = 1;
  EXPECT_TRUE(p.run("Save", {}).empty());
  EXPECT_EQ(p.note->takeWrittenFiles().size(), 1u);
  // An empty name counts as a cancelled dialog, so nothing is written.
  EXPECT_EQ(p.run("SaveAs", {""}), std::vector<std::string>{"file:save"});
  EXPECT_TRUE(p.note->takeWrittenFiles().empty());
}

TEST(NotebookWindow, OpenAsksToSaveThenReadsThePutFile) {
  Page p;
  p.note->doc().replaceProblems({"5b3*2="});
  p.note->doc().HenkouFlag = 1;
  // putFile keeps only the base name, dropping the directory part.
  const std::string name = p.note->putFile("../x/ノート.siki", "#\x95\x5c\x91\xe8\r\n1+1=\r\n");
  EXPECT_EQ(name, "ノート.siki");
  // "no" declines saving the changes, then the name answers the open dialog.
  EXPECT_EQ(p.run("Open", {"no", name}), (std::vector<std::string>{"ご確認", "file:open"}));
  EXPECT_EQ(p.problems(), std::vector<std::string>{"1+1="});
  EXPECT_EQ(p.note->doc().HyoudaiStr, "表題");
  EXPECT_EQ(p.note->doc().HenkouFlag, 0);
  // A round stopped at the save dialog left the document and the folder untouched.
  p.note->doc().HenkouFlag = 1;
  // Without a file name, the save must ask for one. With no answer left, the open stops at that
  // dialog.
  p.note->doc().NoteFileName.clear();
  EXPECT_EQ(p.run("Open", {"yes"}).back(), "file:save");
  EXPECT_EQ(p.problems(), std::vector<std::string>{"1+1="});
  EXPECT_TRUE(p.note->takeWrittenFiles().empty());
}

TEST(NotebookWindow, ASaveWritesTheEncodingTheFileWasReadIn) {
  const struct {
    const char* bytes;
    const char* saved;  // after "2+2=" is added
  } rows[] = {
      {"#\x95\x5c\x91\xe8\r\n1+1=\r\n", "#\x95\x5c\x91\xe8\r\n1+1=\r\n2+2=\r\n"},
      {"#表題\r\n1+1=\r\n", "#表題\r\n1+1=\r\n2+2=\r\n"},
  };
  // Each row's file is opened, given one more problem and saved. The bytes written must keep that
  // file's own encoding and line ends.
  for (const auto& r : rows) {
    Page p;
    p.run("Open", {p.note->putFile("t.siki", r.bytes)});
    EXPECT_EQ(p.note->doc().HyoudaiStr, "表題");
    p.note->doc().appendSiki("2+2=");
    p.note->doc().HenkouFlag = 1;
    p.run("Save", {});
    const std::vector<WrittenFile> written = p.note->takeWrittenFiles();
    ASSERT_EQ(written.size(), 1u);
    EXPECT_EQ(written[0].bytes, r.saved);
  }
}

TEST(NotebookWindow, AFileFarTooLargeIsRefusedAndNotKeptWhole) {
  Page p;
  const std::string name = p.note->putFile("big.siki", std::string(3 * kMaxSikiFileBytes, '1'));
  // The stored copy is cut at one byte over the limit, just enough to tell that the file is too
  // large.
  EXPECT_EQ(fs::file_size(p.notes.folder / name), kMaxSikiFileBytes + 1);
  p.run("Open", {name});
  ASSERT_EQ(p.messages.size(), 1u);
  EXPECT_EQ(p.messages[0].caption, "ご注意！");
  EXPECT_TRUE(p.problems().empty());
}

TEST(NotebookWindow, GenerateFillsThePageOrSaysWhyNot) {
  Page p;
  GenerateChoice choice;
  choice.count = 5;
  choice.seed = 42;
  // The first generation fills the empty page, and the title carries the sheet code for seed 42.
  EXPECT_TRUE(p.note->generate(choice, {}));
  EXPECT_EQ(p.problems().size(), 5u);
  EXPECT_NE(p.note->doc().HyoudaiStr.find("42-01"), std::string::npos);
  // Unsaved problems are not replaced unasked; a refused request leaves the page alone.
  p.note->doc().HenkouFlag = 1;
  const std::vector<std::string> before = p.problems();
  choice.seed = 7;
  EXPECT_TRUE(p.note->generate(choice, {}));
  // With unsaved changes, generate returns true but stops at a question and leaves the problems as
  // they were.
  EXPECT_EQ(p.calc.takeMessages().back().kind, WebMessage::Kind::Question);
  EXPECT_EQ(p.problems(), before);
  // A count of 0 is refused with a warning.
  choice.count = 0;
  EXPECT_FALSE(p.note->generate(choice, {}));
  EXPECT_EQ(p.calc.takeMessages().back().caption, "ご注意！");
  EXPECT_EQ(p.problems(), before);
}

TEST(NotebookWindow, CloseAsksAboutChangesAndClearsTheList) {
  Page p;
  p.note->doc().replaceProblems({"1+1="});
  p.note->doc().HenkouFlag = 1;
  // Cancel keeps the window open. "no" closes it, discards the list and unlocks input.
  p.run("CloseWindow", {"cancel"});
  EXPECT_TRUE(p.note->isOpen());
  p.run("CloseWindow", {"no"});
  EXPECT_FALSE(p.note->isOpen());
  EXPECT_TRUE(p.problems().empty());
  EXPECT_FALSE(p.calc.state().InputLocked);
}

TEST(NotebookWindow, AnswerColumnPositionAsksUntilTheValueFits) {
  Page p;
  // 5 and abc are each refused and asked again, and 40 is accepted, so three questions are asked.
  EXPECT_EQ(p.run("AnswerColumnPosition", {"ok:5", "ok:abc", "ok:40"}).size(), 3u);
  EXPECT_EQ(p.calc.settings().KAITOURAN_ITI, 40);
  // Cancelling after a refused value keeps the previous setting.
  p.run("AnswerColumnPosition", {"ok:5", "cancel"});
  EXPECT_EQ(p.calc.settings().KAITOURAN_ITI, 40);
}

TEST(NotebookWindow, KeysAndMenuShortcutsNameTheirCommands) {
  Page p;
  const struct {
    const char* key;
    KeyMods mods;
    const char* command;
  } rows[] = {
      {"z", {false, true, false}, "ComputeAll"},
      {"ArrowDown", {true, false, false}, "SelectNext"},
      {"F8", {}, "ControlBoxKey"},
      {"a", {false, true, false}, "SaveAs"},
      {"s", {false, true, true}, "AnswerColumn"},
      {"F8", {true, true, false}, "WindowA4Width"},
      {"x", {}, ""},
  };
  // The row for "x" shows that an unmapped key yields an empty command.
  for (const auto& r : rows) EXPECT_EQ(p.note->keyCommand(r.key, r.mods), r.command) << r.key;
}

TEST(NotebookWindow, ATapSelectsTheProblemDrawnThere) {
  Page p;
  p.note->doc().replaceProblems({"1+1=", "2+2=", "3+3="});
  int second = -1;
  for (const DrawOp& op : p.note->paint(800, 600)) {
    // Finds the y of the drawn text that starts with the second problem's number.
    if (op.kind == DrawOp::Kind::Text && op.text.rfind("[2]", 0) == 0) second = op.y;
  }
  ASSERT_GT(second, 0);
  // A tap 5 below that line selects problem 2. A tap near the bottom, below every problem, clears
  // the selection. A tap above the first problem changes nothing and returns false.
  EXPECT_TRUE(p.note->tap(200, second + 5));
  EXPECT_EQ(p.note->doc().SelNo, 2);
  EXPECT_TRUE(p.note->tap(200, 590));
  EXPECT_EQ(p.note->doc().SelNo, 0);
  EXPECT_FALSE(p.note->tap(200, 5));  // above the first problem: still none
  EXPECT_FALSE(p.note->command("NoSuchCommand", {}));
}

TEST(NotebookWindow, TheKeptNotebookComesBackWithItsChangeFlag) {
  Page p;
  const std::string name = p.note->putFile("a.siki", "#t\r\n1+1=\r\n");
  p.run("Open", {name});
  p.note->doc().appendSiki("");
  p.note->doc().HenkouFlag = 1;
  p.note->doc().SelNo = 2;
  // The kept bytes carry the problems, the selection, the file name and the unsaved state into a
  // fresh page.
  const std::string kept = p.note->keptBytes();

  Page q;
  ASSERT_TRUE(q.note->restoreKept(kept));
  EXPECT_EQ(q.problems(), (std::vector<std::string>{"1+1=", ""}));
  EXPECT_EQ(q.note->doc().SelNo, 2);
  EXPECT_EQ(q.note->doc().NoteFileName, "a.siki");
  EXPECT_TRUE(q.note->doc().differsFromFile());
  // A cut at 0, at half or one byte short, and one byte added at the end, must all be refused.
  for (std::size_t cut : {std::size_t{0}, kept.size() / 2, kept.size() - 1}) {
    EXPECT_FALSE(q.note->restoreKept(kept.substr(0, cut))) << cut;
  }
  EXPECT_FALSE(q.note->restoreKept(kept + "x"));
}

TEST(NotebookWindow, PrintedSheetsEachStartWithTheirFont) {
  Page p;
  std::vector<std::string> many;
  // 40 problems so the worksheet needs more than one sheet.
  for (int i = 1; i <= 40; ++i) many.push_back(std::to_string(i) + "b7+1=");
  p.note->doc().replaceProblems(many);
  const std::vector<PrintSheet> sheets =
      p.note->printSheets(NotePrintKind::Worksheet, NoteWorksheetStyle{}, 718, 1047);
  ASSERT_GE(sheets.size(), 2u);
  for (const PrintSheet& s : sheets) {
    ASSERT_FALSE(s.ops.empty());
    EXPECT_EQ(s.ops.front().kind, DrawOp::Kind::Font);
    for (const DrawOp& op : s.ops) EXPECT_LE(op.y, 1047);
  }
}

}  // namespace
}  // namespace ravlo
