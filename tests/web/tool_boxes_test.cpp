/*
 * Drives ToolBoxes over a real Calculator the way the page does. Tools::run repeats a command with
 * one more answer each round until no question is left, and collects the question captions. The
 * tests then check the editor, memo, substitution and constants boxes through the calculator's
 * line, its settings and the last round's messages. Tests that need a notebook pair it with a
 * NotesFolder.
 */
#include "web/engine/tool_boxes.h"

#include <gtest/gtest.h>

#include "app/model/calc_state.h"
#include "notes_folder.h"
#include "web/engine/calculator.h"
#include "web/engine/notebook_window.h"

namespace ravlo {
namespace {

// A calculator with its tool boxes; commands run in rounds as the page runs them.
struct Tools {
  // Answers each question in turn until none is left; returns the questions' captions.
  std::vector<std::string> run(std::string_view name, std::vector<std::string> answers = {}) {
    // given grows by one answer per round, and asked collects each round's closing question.
    // Example: run("EditorClose", {"cancel"}) first runs with no answers and records the caption.
    // It then runs again with {"cancel"} and returns that one caption once no question ends the
    // queue.
    std::vector<std::string> given, asked;
    while (true) {
      // A false return only fails the expectation; the loop still reads the messages.
      EXPECT_TRUE(tools.command(name, given)) << name;
      messages = calc.takeMessages();
      // Only a question at the end of the queue means the round stopped; any other last message
      // ends the run.
      if (messages.empty() || messages.back().kind != WebMessage::Kind::Question) return asked;
      asked.push_back(messages.back().caption);
      // When the answers run out, the run returns with the question still pending, as the tests
      // with {} or a single cancel expect.
      if (given.size() >= answers.size()) return asked;
      given.push_back(answers[given.size()]);
    }
  }
  // Both ends of the selection go after the last byte, so later edits land at the end of the text.
  void type(std::string_view text) { tools.setEditorField(text, text.size(), text.size(), true); }
  // Searches only the messages of the last round, newest first, and gives an empty string when
  // that round showed no box.
  std::string lastBox() const {
    for (auto m = messages.rbegin(); m != messages.rend(); ++m)
      if (m->kind == WebMessage::Kind::Box) return m->text;
    return {};
  }

  Calculator calc;
  ToolBoxes tools{calc};
  std::vector<WebMessage> messages;
};

TEST(ToolBoxes, EditorComputesOntoTheScreenAndAsksBeforeClosingUnshown) {
  Tools t;
  t.run("ExpressionEditor");
  ASSERT_TRUE(t.tools.editorOpen());
  t.type("2*pai");
  t.run("EditorCompute");
  // pai is written out on the screen as 3.14, and the result follows the equals sign.
  EXPECT_EQ(t.calc.line().substr(0, 7), "2*3.14=");
  EXPECT_FALSE(t.tools.editorModified());
  // An edit not shown yet: Cancel keeps the editor and its text, OK closes it.
  t.type("1+");
  EXPECT_EQ(t.run("EditorClose", {"cancel"}), std::vector<std::string>{"報告！"});
  EXPECT_TRUE(t.tools.editorOpen());
  EXPECT_EQ(t.tools.editorField().text, "1+");
  t.run("EditorClose", {"ok"});
  EXPECT_FALSE(t.tools.editorOpen());
}

TEST(ToolBoxes, EditorShowsTheCheckersRefusalAndSelectsTheCharacter) {
  Tools t;
  t.run("ExpressionEditor");
  t.type("1+*2");
  t.run("EditorDisplay");
  // rfind at 0 is a starts-with test: the refusal names the third character.
  EXPECT_EQ(t.tools.editorError().rfind("◇ｴﾗｰ::(3字目) ", 0), 0u) << t.tools.editorError();
  // The selection covers bytes 2 to 3, the '*' that is the third character of 1+*2.
  EXPECT_EQ(t.tools.editorField().from, 2u);
  EXPECT_EQ(t.tools.editorField().to, 3u);
}

TEST(ToolBoxes, EditorKeysInsertAtTheCaretOrRunTheButtons) {
  Tools t;
  t.run("ExpressionEditor");
  t.tools.setEditorField("2*", 1, 1, true);
  // Shift+Enter puts = at the caret, between 2 and *.
  EXPECT_TRUE(t.tools.editorKey("Enter", KeyMods{true, false, false}, {}));
  EXPECT_EQ(t.tools.editorField().text, "2=*");
  // A plain letter is not handled by the box and is left for the field itself.
  EXPECT_FALSE(t.tools.editorKey("a", {}, {}));
  t.type("3b2+1");
  EXPECT_TRUE(t.tools.editorKey("Enter", KeyMods{false, true, false}, {}));
  EXPECT_NE(t.calc.line().find('&'), std::string::npos);
}

TEST(ToolBoxes, EditorOnTheNotebookWritesTheSelectedProblem) {
  Tools t;
  web_testing::NotesFolder notes;
  NotebookWindow note(t.calc, notes.path());
  note.open(kNoteOpenFromMain);
  note.doc().replaceProblems({"1+1=", "5b3*2="});
  // SelNo counts from 1: problem 2 is problems()[1], the one checked below.
  note.doc().SelNo = 2;
  note.doc().EditBuffer = "5b3*2=";
  t.tools.openEditorForNotebook(note);
  EXPECT_EQ(t.tools.editorField().text, "5b3*2=");
  t.type("5b3*3");
  t.run("EditorCompute");
  EXPECT_EQ(note.doc().problems()[1].substr(0, 10), "5b3*3=1k5b");
}

TEST(ToolBoxes, MemoRefusesADuplicateAndDeletesOnlyAfterOk) {
  Tools t;
  t.run("ExpressionEditor");
  t.run("ExpressionMemo");
  t.type("x+1");
  t.run("MemoFromEditor");
  // The same text a second time is refused with a box, so the list keeps one entry.
  t.run("MemoFromEditor");
  EXPECT_EQ(t.lastBox(), "同一の式があります。");
  EXPECT_EQ(t.tools.memoEntries(), std::vector<std::string>{"x+1"});
  // The memo list is kept in the settings' SIKI slots.
  EXPECT_EQ(t.calc.settings().SIKI[0], "x+1");

  EXPECT_EQ(t.run("MemoDelete", {"cancel"}), std::vector<std::string>{"確認！"});
  EXPECT_EQ(t.tools.memoEntries().size(), 1u);
  t.run("MemoDelete", {"ok"});
  EXPECT_TRUE(t.tools.memoEntries().empty());
  EXPECT_EQ(t.calc.settings().SIKI[0], "");
}

TEST(ToolBoxes, SubstitutionSendsToTheEditorOrComputesOnTheScreen) {
  Tools t;
  t.run("SubstitutionBox");
  t.tools.setBoxField("expr", "2x+y", 0, 0);
  t.tools.setBoxField("x", "3", 0, 0);
  t.tools.setBoxField("y", "-1", 0, 0);
  t.run("BoxSend");
  ASSERT_TRUE(t.tools.editorOpen());
  EXPECT_EQ(t.tools.editorField().text, "2*3+(-1)");
  t.run("BoxCompute");
  // On the screen line the negative value reads m1, and the result 5 follows the equals sign.
  EXPECT_EQ(t.calc.line().substr(0, 10), "2*3+(m1)=5");
}

TEST(ToolBoxes, SubstitutionWithoutVariablesComputesOnlyAfterOk) {
  Tools t;
  t.calc.typeText("7");
  t.run("SubstitutionBox");
  t.tools.setBoxField("expr", "1+2", 0, 0);
  // With no answers the round stops at the warning, and the line keeps the 7 typed before.
  EXPECT_EQ(t.run("BoxCompute", {}), std::vector<std::string>{"ご注意！"});
  EXPECT_EQ(t.calc.line(), "7");
  t.run("BoxCompute", {"ok"});
  EXPECT_EQ(t.calc.line().substr(0, 4), "1+2=");
}

TEST(ToolBoxes, ConstantsCalculateStoreAndInsertIntoTheEditor) {
  Tools t;
  t.run("ExpressionEditor");
  t.run("EditorConstants");
  t.tools.setConstInput("2,10");
  t.run("PowerButton");
  // 2,10 through the power button gives 2 to the 10th, 1024, written back into the input.
  EXPECT_EQ(t.tools.constants().input, "1024");
  t.run("ConstAdd");
  EXPECT_EQ(t.calc.settings().ATAI[0], "1024");
  t.type("1+");
  t.run("ConstInsert");
  EXPECT_EQ(t.tools.editorField().text, "1+1024");
  // Closing the editor hands the box over to the screen, whose line then takes the value.
  t.run("EditorClose", {"ok"});
  EXPECT_EQ(t.tools.constants().owner, TeisuuOwner::InputPanel);
  t.calc.typeText("2+");
  t.run("ConstInsert");
  EXPECT_EQ(t.calc.line(), "2+1024");
}

TEST(ToolBoxes, AStoppedConstantsQuestionLeavesListAndSettingsAsTheyWere) {
  Tools t;
  // Two stored constants, one with a # remark, so both deletions have something to ask about.
  t.calc.settings().ATAI[0] = "5 #five";
  t.calc.settings().ATAI[1] = "7";
  t.run("ConstantsBox");
  t.tools.selectConst(0);
  for (const char* name : {"ConstDelete", "ConstDeleteAll"}) {
    // A cancelled question yields one caption and leaves both entries.
    EXPECT_EQ(t.run(name, {"cancel"}).size(), 1u) << name;
    EXPECT_EQ(t.tools.constants().entries().size(), 2u) << name;
  }
  t.run("ConstDelete", {"ok"});
  // Deleting entry 0 moves 7 up into slot 0 and clears slot 1.
  EXPECT_EQ(t.calc.settings().ATAI[0], "7");
  EXPECT_EQ(t.calc.settings().ATAI[1], "");
}

}  // namespace
}  // namespace ravlo
