#pragma once
// What the engine tells the page, in the order it happened: boxes, status texts, the small
// message window, beeps, lines to be spoken, and the windows the page is to open. The page
// drains the queue after each call and shows them.
//
// A box cannot wait for the page's answer. Outside a question round it takes its first button,
// as the desktop's boxes default. In a question round (beginAsking) the command is run with
// the answers the learner has given so far; at the first question without one the queue
// records it, answers it the safe way (Cancel, No) and says so (endAsking), and the caller
// undoes what the command did. The page asks the learner and runs the command again with
// one answer more. What was shown in an earlier round is not shown again.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/model/voice.h"
#include "core/message_sink.h"

namespace ravlo {

struct WebMessage {
  // Question: a box that waits for the learner's answer; File: a file dialog (caption "open"
  // or "save", text the file it starts at); Input: an input query (caption, prompt, value),
  // answered "ok:" + the text or "cancel".
  enum class Kind { Box, Status, Small, Beep, Speak, Window, Question, File, Input };
  Kind kind = Kind::Status;
  std::string caption;
  std::string text;     // Window: the command's name
  int number = 0;      // Small: display time in ms; Speak: rate; Box, Question: the buttons
  int volume = 0;      // Speak
  std::string value;   // Input: the field's text
};

class MessageQueue final : public MessageSink, public Voice {
 public:
  BoxAnswer box(std::string_view caption, std::string_view text, BoxButtons buttons,
                BoxIcon icon) override;
  void status(std::string_view text) override;
  void smallMessage(std::string_view text, std::string_view caption, int displayMs) override;
  void beep() override;
  bool interruptRequested() override { return false; }

  // The speaking half: kana for the page's speech synthesis.
  void setRate(int rate) override { rate_ = rate; }
  void setVolume(int volume) override { volume_ = volume; }
  VoiceResult speak(std::string_view text) override;

  // A command that opens a window of the page (settings, notebook, ...), by its name.
  void window(std::string_view command);

  std::vector<WebMessage> take();

  // A question round: a command runs with these answers ("ok", "cancel", "yes", "no" for
  // boxes; a file's path, or "" for a cancelled dialog).
  void beginAsking(std::vector<std::string> answers);
  // True when the command stopped at a question that has no answer yet; the queue then ends
  // with that question.
  bool endAsking();
  // The next answer of the round, or nothing: the question recorded and the round stopped,
  // or no round (a dialog outside a round counts as cancelled).
  std::optional<std::string> ask(WebMessage question);

 private:
  std::vector<WebMessage> queue_;
  bool asking_ = false;
  std::vector<std::string> answers_;
  std::size_t nextAnswer_ = 0;
  std::size_t roundStart_ = 0;  // where this round's messages begin in the queue
  std::optional<std::size_t> stoppedAt_;
  int rate_ = 0;
  int volume_ = 100;
};

}  // namespace ravlo
