#include "web/engine/message_queue.h"

#include <gtest/gtest.h>

#include <array>

namespace ravlo {
namespace {

TEST(MessageQueue, KeepsTheOrderAndEmptiesOnTaking) {
  MessageQueue q;
  q.status("s");
  EXPECT_EQ(q.box("c", "t", BoxButtons::YesNo, BoxIcon::None), BoxAnswer::Yes);
  q.smallMessage("m", "mc", 700);
  q.beep();
  q.setRate(3);
  q.setVolume(40);
  EXPECT_EQ(q.speak("かな"), VoiceResult::Spoken);
  q.window("SettingsDialog");
  const std::vector<WebMessage> m = q.take();
  ASSERT_EQ(m.size(), 6u);
  using K = WebMessage::Kind;
  EXPECT_EQ((std::array{m[0].kind, m[1].kind, m[2].kind, m[3].kind, m[4].kind, m[5].kind}),
            (std::array{K::Status, K::Box, K::Small, K::Beep, K::Speak, K::Window}));
  EXPECT_EQ(m[1].caption, "c");
  EXPECT_EQ(m[1].number, static_cast<int>(BoxButtons::YesNo));
  EXPECT_EQ(m[2].number, 700);
  EXPECT_EQ((std::array{m[4].number, m[4].volume}), (std::array{3, 40}));
  EXPECT_EQ(m[5].text, "SettingsDialog");
  EXPECT_TRUE(q.take().empty());
}

// A command that tells, asks twice and tells again, run round by round as the page does.
std::vector<BoxAnswer> askingCommand(MessageQueue& q) {
  q.status("before");
  q.box("i", "info", BoxButtons::Ok, BoxIcon::None);
  const BoxAnswer first = q.box("q1", "one?", BoxButtons::YesNoCancel, BoxIcon::Question);
  q.status("between");
  const BoxAnswer second = q.box("q2", "two?", BoxButtons::OkCancel, BoxIcon::Question);
  q.status("after");
  return {first, second};
}

TEST(MessageQueue, AQuestionRoundStopsAtTheFirstUnansweredQuestion) {
  using K = WebMessage::Kind;
  MessageQueue q;
  q.beginAsking({});
  EXPECT_EQ(askingCommand(q), (std::vector{BoxAnswer::Cancel, BoxAnswer::Cancel}));
  EXPECT_TRUE(q.endAsking());
  std::vector<WebMessage> m = q.take();
  ASSERT_EQ(m.size(), 3u);
  EXPECT_EQ((std::array{m[0].kind, m[1].kind, m[2].kind}),
            (std::array{K::Status, K::Box, K::Question}));
  EXPECT_EQ(m[2].caption, "q1");

  // The next round shows only what follows the answered question.
  q.beginAsking({"no"});
  EXPECT_EQ(askingCommand(q)[0], BoxAnswer::No);
  EXPECT_TRUE(q.endAsking());
  m = q.take();
  ASSERT_EQ(m.size(), 2u);
  EXPECT_EQ(m[0].text, "between");
  EXPECT_EQ(m[1].caption, "q2");

  q.beginAsking({"no", "ok"});
  EXPECT_EQ(askingCommand(q), (std::vector{BoxAnswer::No, BoxAnswer::Ok}));
  EXPECT_FALSE(q.endAsking());
  m = q.take();
  ASSERT_EQ(m.size(), 1u);
  EXPECT_EQ(m[0].text, "after");

  // An answer that is no button of the box counts as the safe one; outside a round, the
  // first button answers and a file dialog is cancelled.
  q.beginAsking({"yes", "bogus"});
  EXPECT_EQ(askingCommand(q), (std::vector{BoxAnswer::Yes, BoxAnswer::Cancel}));
  EXPECT_FALSE(q.endAsking());
  q.take();
  EXPECT_EQ(askingCommand(q), (std::vector{BoxAnswer::Yes, BoxAnswer::Ok}));
  EXPECT_FALSE(q.ask({WebMessage::Kind::File, "open", "", 0, 0, {}}).has_value());
}

}  // namespace
}  // namespace ravlo
