/*
 * Turns the engine's records into plain JavaScript values through embind, and back again. It
 * covers bytes to and from Uint8Array, string arrays, the message queue's WebMessages and the
 * canvas's DrawOps. Enum values become the lowercase names the page matches on. Each message or
 * drawing operation carries only the fields of its kind.
 */
#include "web/engine/binding_values.h"

#include <emscripten/bind.h>

namespace ravlo {

using emscripten::val;

namespace {

// A kind without a case here comes out as an empty string.
const char* kindName(WebMessage::Kind kind) {
  switch (kind) {
    case WebMessage::Kind::Box: return "box";
    case WebMessage::Kind::Status: return "status";
    case WebMessage::Kind::Small: return "small";
    case WebMessage::Kind::Beep: return "beep";
    case WebMessage::Kind::Speak: return "speak";
    case WebMessage::Kind::Window: return "window";
    case WebMessage::Kind::Question: return "question";
    case WebMessage::Kind::File: return "file";
    case WebMessage::Kind::Input: return "input";
  }
  return "";
}

// The buttons arrive as the message's int; a value outside BoxButtons gives an empty string.
const char* buttonsName(int buttons) {
  switch (static_cast<BoxButtons>(buttons)) {
    case BoxButtons::Ok: return "ok";
    case BoxButtons::OkCancel: return "okCancel";
    case BoxButtons::YesNo: return "yesNo";
    case BoxButtons::YesNoCancel: return "yesNoCancel";
  }
  return "";
}

}  // namespace

std::string bytesFrom(const val& array) {
  const auto n = array["length"].as<unsigned>();
  // The string is sized to the array's length first; the typed view over its buffer lets the
  // array's set() copy straight into it, and the view is used only during this call.
  std::string bytes(n, '\0');
  val view(emscripten::typed_memory_view(n, reinterpret_cast<unsigned char*>(bytes.data())));
  view.call<void>("set", array);
  return bytes;
}

val bytesTo(const std::string& bytes) {
  // A copy: the view into the module's memory would change under the page.
  return val::global("Uint8Array")
      .new_(emscripten::typed_memory_view(bytes.size(),
                                          reinterpret_cast<const unsigned char*>(bytes.data())));
}

// number is read by kind: the buttons for boxes and questions, the display time for the small
// window, and the rate for speech. Status, Beep and Window carry only kind and text.
val messagesVal(const std::vector<WebMessage>& messages) {
  return arrayOf(messages, [](const WebMessage& m) {
    val o = val::object();
    o.set("kind", kindName(m.kind));
    o.set("text", m.text);
    switch (m.kind) {
      case WebMessage::Kind::Box:
      case WebMessage::Kind::Question:
        o.set("caption", m.caption);
        o.set("buttons", buttonsName(m.number));
        break;
      case WebMessage::Kind::File:
        o.set("mode", m.caption);  // "open" or "save"
        break;
      case WebMessage::Kind::Input:
        o.set("caption", m.caption);
        o.set("value", m.value);
        break;
      case WebMessage::Kind::Small:
        o.set("caption", m.caption);
        o.set("displayMs", m.number);
        break;
      case WebMessage::Kind::Speak:
        o.set("rate", m.number);
        o.set("volume", m.volume);
        break;
      default: break;
    }
    return o;
  });
}

val drawOpVal(const DrawOp& d) {
  val o = val::object();
  switch (d.kind) {
    case DrawOp::Kind::Font:
      o.set("op", "font");
      o.set("family", d.text);
      // A font's point size travels in the width field.
      o.set("size", d.width);
      o.set("bold", d.bold);
      o.set("italic", d.italic);
      o.set("underline", d.underline);
      break;
    case DrawOp::Kind::Text:
      o.set("op", "text");
      o.set("x", d.x);
      o.set("y", d.y);
      o.set("text", d.text);
      o.set("color", d.color);
      break;
    case DrawOp::Kind::Line:
      o.set("op", "line");
      o.set("x1", d.x);
      o.set("y1", d.y);
      // Lines and rectangles both take x2 and y2 as their second point.
      o.set("x2", d.x2);
      o.set("y2", d.y2);
      o.set("color", d.color);
      o.set("width", d.width);
      break;
    case DrawOp::Kind::Rect:
      o.set("op", "rect");
      o.set("left", d.x);
      o.set("top", d.y);
      o.set("right", d.x2);
      o.set("bottom", d.y2);
      o.set("color", d.color);
      break;
  }
  return o;
}

std::vector<std::string> stringsFrom(const val& array) {
  // An omitted or null answers argument reads as no answers.
  if (array.isUndefined() || array.isNull()) return {};
  return emscripten::vecFromJSArray<std::string>(array);
}

}  // namespace ravlo
