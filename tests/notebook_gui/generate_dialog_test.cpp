// 問題を作る on the desktop: what the learner sets in the form reaches the generator, and a
// refused request keeps the dialog open with its reason.
#include <gtest/gtest.h>

#include <QLineEdit>
#include <QSpinBox>

#include "notebook/generate_dialog.h"

namespace ravlo {
namespace {

TEST(GenerateDialog, MakesTheSheetOfItsFieldsOrSaysWhyNot) {
  RecordingSink sink;
  GenerateDialog dialog(sink, nullptr);
  dialog.findChild<QLineEdit*>("GenerateSeed")->setText("42");
  auto* count = dialog.findChild<QSpinBox*>("GenerateCount");
  auto* maxDen = dialog.findChild<QSpinBox*>("GenerateMaxDen");
  count->setValue(50);
  maxDen->setValue(2);  // too few different problems for 50
  dialog.accept();
  EXPECT_EQ(dialog.result(), QDialog::Rejected);
  ASSERT_EQ(sink.boxes().size(), 1u);
  EXPECT_EQ(sink.boxes()[0].caption, "ご注意！");

  count->setValue(6);
  maxDen->setValue(0);
  dialog.accept();
  EXPECT_EQ(dialog.result(), QDialog::Accepted);
  EXPECT_EQ(dialog.sheet().problems.size(), 6u);
  EXPECT_EQ(dialog.sheet().code, "42-01");
}

}  // namespace
}  // namespace ravlo
