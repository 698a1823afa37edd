/*
 * Builds the choices of the generate form and turns the one picked into a generator request.
 * GenerateKinds lists every grade summary first and then every pattern. GenerateRequestOf rebuilds
 * that list, looks up the chosen index in it and copies only the bounds above 0 as overrides.
 * GenerateSheetFor runs the generator and either shows its refusal through the sink or returns the
 * first sheet.
 */
#include "generate/sheet_form.h"

#include <algorithm>

#include "generate/gen_pattern.h"
#include "generate/grade_presets.h"

namespace ravlo {

std::vector<GenerateKind> GenerateKinds() {
  std::vector<GenerateKind> kinds;
  for (const GradePreset& g : GradePresets())
    kinds.push_back({std::string(g.name) + "のまとめ", g.grade, {}});
  for (const GenPattern& p : GenPatterns())
    kinds.push_back({std::string(p.name) + " (" + std::string(p.id) + ")", 0, std::string(p.id)});
  return kinds;
}

GenRequest GenerateRequestOf(const GenerateChoice& choice) {
  const std::vector<GenerateKind> kinds = GenerateKinds();
  // An index out of range is clamped. With 10 kinds, -1 picks entry 0 and 12 picks entry 9.
  const GenerateKind& kind =
      kinds[static_cast<std::size_t>(std::clamp(choice.kind, 0, static_cast<int>(kinds.size()) - 1))];
  GenRequest rq;
  if (kind.grade > 0) rq.grade = kind.grade;
  else rq.patterns = {kind.pattern};
  rq.count = choice.count;
  rq.seed = choice.seed;
  // A bound of 0 leaves its override unset, so the pattern's own bound applies.
  if (choice.maxDen > 0) rq.overrides.maxDen = choice.maxDen;
  if (choice.maxWhole > 0) rq.overrides.maxWhole = choice.maxWhole;
  if (choice.terms > 0) rq.overrides.terms = choice.terms;
  return rq;
}

std::optional<GenSheet> GenerateSheetFor(const GenerateChoice& choice, MessageSink& sink) {
  GenResult r = GenerateSheets(GenerateRequestOf(choice));
  if (!r.error.empty()) {
    sink.box(kGenerateRefusedCaption, r.error, BoxButtons::Ok, BoxIcon::Warning);
    return std::nullopt;
  }
  // An empty error means success. Only the first sheet is moved out; any others are dropped.
  return std::move(r.sheets.front());
}

}  // namespace ravlo
