#pragma once
// Plain JavaScript values of the engine's records, shared by the binding files: bytes, lists,
// messages and drawing operations.
#include <emscripten/val.h>

#include <string>
#include <vector>

#include "web/engine/fixed_pitch_canvas.h"
#include "web/engine/message_queue.h"

namespace ravlo {

// A Uint8Array's bytes, and a copy of bytes as a new Uint8Array.
std::string bytesFrom(const emscripten::val& array);
emscripten::val bytesTo(const std::string& bytes);

template <typename T, typename Fn>
emscripten::val arrayOf(const std::vector<T>& items, Fn toVal) {
  emscripten::val out = emscripten::val::array();
  for (const T& item : items) out.call<void>("push", toVal(item));
  return out;
}

// { kind, text, caption, buttons, ... } for each message, in order.
emscripten::val messagesVal(const std::vector<WebMessage>& messages);
emscripten::val drawOpVal(const DrawOp& d);
// A JavaScript array of strings.
std::vector<std::string> stringsFrom(const emscripten::val& array);

}  // namespace ravlo
