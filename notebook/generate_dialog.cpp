/*
 * A Qt dialog for the form that sheet_form describes. It builds the fields with their captions,
 * limits and object names, then reads them back into a GenerateChoice when OK is pressed. It hands
 * that choice to GenerateSheetFor, and it closes only when a sheet comes back. The object names
 * let tests find each field.
 */
#include "notebook/generate_dialog.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRandomGenerator>
#include <QRegularExpressionValidator>
#include <QSpinBox>
#include <QVBoxLayout>

#include "generate/sheet_form.h"

namespace ravlo {
namespace {

// The length is passed explicitly because a string_view need not end in a null.
QString q(std::string_view s) { return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size())); }

// A bound the pattern keeps at its default when left at 0.
QSpinBox* boundBox(int max, const char* name) {
  auto* box = new QSpinBox;
  box->setRange(0, max);
  // The special text is shown when the box is at its minimum of 0, so 0 reads as the pattern's own
  // bound.
  box->setSpecialValueText(q(kGenerateBoundDefault));
  box->setObjectName(name);
  return box;
}

}  // namespace

GenerateDialog::GenerateDialog(MessageSink& sink, QWidget* parent)
    : QDialog(parent), sink_(sink) {
  setWindowTitle(q(kGenerateCaption));
  setObjectName("GenerateDialog");
  setAccessibleName(q(kGenerateCaption));

  kind_ = new QComboBox;
  kind_->setObjectName("GenerateKind");
  // The items are added in GenerateKinds order, so currentIndex is the kind index that
  // GenerateRequestOf expects.
  for (const GenerateKind& k : GenerateKinds()) kind_->addItem(q(k.label));
  count_ = new QSpinBox;
  count_->setObjectName("GenerateCount");
  count_->setRange(1, kGenCountLimit);
  count_->setValue(kGenerateCountDefault);
  maxDen_ = boundBox(kGenMaxDenLimit, "GenerateMaxDen");
  maxWhole_ = boundBox(kGenMaxWholeLimit, "GenerateMaxWhole");
  terms_ = boundBox(kGenTermsLimit, "GenerateTerms");
  // bounded's upper end is exclusive, so the starting seed is 1 to 999999.
  seed_ = new QLineEdit(QString::number(QRandomGenerator::global()->bounded(1, 1000000)));
  seed_->setObjectName("GenerateSeed");
  // Up to 18 digits always fits in 64 bits (below 10^18), so toULongLong cannot overflow.
  seed_->setValidator(new QRegularExpressionValidator(
      QRegularExpression(QString("[0-9]{1,%1}").arg(kGenerateSeedDigits)), seed_));

  auto* form = new QFormLayout;
  form->addRow(q(kGenerateKindLabel), kind_);
  form->addRow(q(kGenerateCountLabel), count_);
  form->addRow(q(kGenerateMaxDenLabel), maxDen_);
  form->addRow(q(kGenerateMaxWholeLabel), maxWhole_);
  form->addRow(q(kGenerateTermsLabel), terms_);
  form->addRow(q(kGenerateSeedLabel), seed_);
  // addRow with a text makes a QLabel. Its text becomes the field's accessible name, and the name
  // is empty if the label is not a QLabel.
  for (QWidget* w : std::initializer_list<QWidget*>{kind_, count_, maxDen_, maxWhole_, terms_, seed_})
    w->setAccessibleName(qobject_cast<QLabel*>(form->labelForField(w))
                             ? qobject_cast<QLabel*>(form->labelForField(w))->text()
                             : QString());
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
  connect(buttons, &QDialogButtonBox::accepted, this, &GenerateDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &GenerateDialog::reject);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(form);
  layout->addWidget(buttons);
}

GenerateChoice GenerateDialog::choice() const {
  GenerateChoice c;
  c.kind = kind_->currentIndex();
  c.count = count_->value();
  // The validator still allows an empty field. toULongLong then yields 0.
  c.seed = seed_->text().toULongLong();
  c.maxDen = maxDen_->value();
  c.maxWhole = maxWhole_->value();
  c.terms = terms_->value();
  return c;
}

void GenerateDialog::accept() {
  // On a refusal the sink has already shown the reason, and returning without QDialog::accept
  // keeps the dialog open. sheet_ changes only on success.
  std::optional<GenSheet> sheet = GenerateSheetFor(choice(), sink_);
  if (!sheet) return;
  sheet_ = std::move(*sheet);
  QDialog::accept();
}

}  // namespace ravlo
