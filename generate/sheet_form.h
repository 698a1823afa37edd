#pragma once
// 問題を作る as a form, for every front end: its captions, the kinds a teacher chooses from
// (a grade's summary or one pattern), the fields, and what OK does with them.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/message_sink.h"
#include "generate/sheet_generator.h"

namespace ravlo {

inline constexpr std::string_view kGenerateCaption = "問題を作る";
inline constexpr std::string_view kGenerateRefusedCaption = "ご注意！";
// A bound left at 0 keeps the pattern's own.
inline constexpr std::string_view kGenerateBoundDefault = "型のまま";
inline constexpr std::string_view kGenerateKindLabel = "型・学年";
inline constexpr std::string_view kGenerateCountLabel = "問題数";
inline constexpr std::string_view kGenerateMaxDenLabel = "最大の分母";
inline constexpr std::string_view kGenerateMaxWholeLabel = "整数の最大";
inline constexpr std::string_view kGenerateTermsLabel = "項の数";
inline constexpr std::string_view kGenerateSeedLabel = "シード（番号）";
inline constexpr int kGenerateCountDefault = 20;
inline constexpr int kGenerateSeedDigits = 18;

struct GenerateKind {
  std::string label;    // "小6のまとめ", "同じ分母のたし算・ひき算 (add-same)"
  int grade = 0;        // a grade's summary, or
  std::string pattern;  // one pattern
};

// The grades' summaries, then every pattern.
std::vector<GenerateKind> GenerateKinds();

struct GenerateChoice {
  int kind = 0;  // index into GenerateKinds()
  int count = kGenerateCountDefault;
  int maxDen = 0;  // 0: the pattern's own
  int maxWhole = 0;
  int terms = 0;
  std::uint64_t seed = 1;
};

GenRequest GenerateRequestOf(const GenerateChoice& choice);

// OK: the sheet, or nothing after the refusal's message (the form stays open then).
std::optional<GenSheet> GenerateSheetFor(const GenerateChoice& choice, MessageSink& sink);

}  // namespace ravlo
