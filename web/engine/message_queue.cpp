/*
 * Records everything the engine reports as WebMessages for the page, and turns boxes into the
 * question rounds the header describes. box chooses between queuing a plain box and asking. ask
 * hands out the round's answers in order and stops at the first question left without one.
 * endAsking then cuts the queue back to that question. beginAsking must come before the command
 * runs and endAsking after it.
 */
#include "web/engine/message_queue.h"

#include <utility>

namespace ravlo {

namespace {

// The answer that changes nothing: what a stopped round goes on with until it is undone.
BoxAnswer safeAnswer(BoxButtons buttons) {
  // Only a Yes/No box has no Cancel, so it gets No.
  return buttons == BoxButtons::YesNo ? BoxAnswer::No : BoxAnswer::Cancel;
}

// An answer counts only where the box has that button. Example: "ok" on a Yes/No box falls back to
// No, and "cancel" or any other text also gives the safe answer.
BoxAnswer answerOf(std::string_view text, BoxButtons buttons) {
  if (text == "ok" && (buttons == BoxButtons::Ok || buttons == BoxButtons::OkCancel))
    return BoxAnswer::Ok;
  if (text == "yes" && buttons != BoxButtons::Ok && buttons != BoxButtons::OkCancel)
    return BoxAnswer::Yes;
  if (text == "no" && buttons != BoxButtons::Ok && buttons != BoxButtons::OkCancel)
    return BoxAnswer::No;
  return safeAnswer(buttons);
}

}  // namespace

BoxAnswer MessageQueue::box(std::string_view caption, std::string_view text, BoxButtons buttons,
                            BoxIcon) {
  WebMessage m{WebMessage::Kind::Box, std::string(caption), std::string(text),
               static_cast<int>(buttons), 0, {}};
  // Ok-only boxes, and any box outside a round, never wait for an answer; the icon is ignored.
  if (!asking_ || buttons == BoxButtons::Ok) {
    queue_.push_back(std::move(m));
    return defaultAnswer(buttons);
  }
  m.kind = WebMessage::Kind::Question;
  const std::optional<std::string> answer = ask(std::move(m));
  return answer ? answerOf(*answer, buttons) : safeAnswer(buttons);
}

void MessageQueue::beginAsking(std::vector<std::string> answers) {
  asking_ = true;
  answers_ = std::move(answers);
  nextAnswer_ = 0;
  // Messages queued before the round are kept when an answer later drops the round's repeats.
  roundStart_ = queue_.size();
  stoppedAt_.reset();
}

bool MessageQueue::endAsking() {
  asking_ = false;
  if (!stoppedAt_) return false;
  // What followed the safe answer is undone with the command.
  queue_.resize(*stoppedAt_ + 1);
  stoppedAt_.reset();
  return true;
}

std::optional<std::string> MessageQueue::ask(WebMessage question) {
  // Once the round has stopped, later questions get nothing and are not recorded, so only the
  // first unanswered question reaches the page.
  if (!asking_ || stoppedAt_) return std::nullopt;
  if (nextAnswer_ < answers_.size()) {
    // Everything up to this question was shown in an earlier round.
    queue_.resize(roundStart_);
    return answers_[nextAnswer_++];
  }
  queue_.push_back(std::move(question));
  stoppedAt_ = queue_.size() - 1;
  return std::nullopt;
}

void MessageQueue::status(std::string_view text) {
  queue_.push_back({WebMessage::Kind::Status, {}, std::string(text), 0, 0, {}});
}

void MessageQueue::smallMessage(std::string_view text, std::string_view caption, int displayMs) {
  queue_.push_back({WebMessage::Kind::Small, std::string(caption), std::string(text), displayMs, 0, {}});
}

void MessageQueue::beep() { queue_.push_back({WebMessage::Kind::Beep, {}, {}, 0, 0, {}}); }

VoiceResult MessageQueue::speak(std::string_view text) {
  // Speech carries the rate and volume set last, and always reports Spoken.
  queue_.push_back({WebMessage::Kind::Speak, {}, std::string(text), rate_, volume_, {}});
  return VoiceResult::Spoken;
}

void MessageQueue::window(std::string_view command) {
  queue_.push_back({WebMessage::Kind::Window, {}, std::string(command), 0, 0, {}});
}

// Hands over the whole queue and leaves it empty.
std::vector<WebMessage> MessageQueue::take() { return std::exchange(queue_, {}); }

}  // namespace ravlo
