/*
 * Turns one topology description into a working calculator window. The order inside the
 * constructor matters: controls are built and named first, because the named members, the tab
 * order and the first focus are all looked up by object name, and the text signals are connected
 * only once the initial texts are in, so opening a window calculates nothing. From then on each
 * run reads the boxes afresh into a Quantities, passes it through the formulas and writes the
 * texts back by position. inputs_ and results_, filled while building, are what the calculation
 * works on.
 */
#include "TopologyWindow.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>
#include <QVBoxLayout>
#include <cmath>
#include <limits>
#include <optional>
#include <string>

#include "common/Arithmetic.h"
#include "common/KeyRules.h"
#include "common/NumberText.h"
#include "platform/ControlEvents.h"
#include "platform/Desktop.h"
#include "platform/Named.h"

namespace circuits {

double Quantities::operator[](std::string_view symbol) const {
  for (const auto& [name, value] : values_) {
    if (name == symbol) return value;
  }
  // A formula that names an unknown quantity gives no number, so its run writes nothing.
  return std::numeric_limits<double>::quiet_NaN();
}

void Quantities::Set(std::string_view symbol, double value) {
  for (auto& entry : values_) {
    if (entry.first == symbol) {
      entry.second = value;
      return;
    }
  }
  // Only a view is kept, so the symbol's characters must outlive this object. CalcResult passes
  // the description's own strings, which the window needs for its whole life anyway.
  values_.emplace_back(symbol, value);
}

}  // namespace circuits

namespace {

using circuits::InputSpec;
using circuits::Precision;
using circuits::UpperBound;

// The divisions by this value are integer ones and drop the remainder: 5000 twips give 333 pixels.
constexpr int kTwipsPerPixel = 15;

// The widest texts the boxes show in ordinary use: a typed value, a 32-bit short text with an
// exponent, and a 64-bit text with all 15 digits (whose rare exponent forms scroll).
const QString kWidestInput = QStringLiteral("8888.8888");
const QString kWidestSingle = QStringLiteral("-8.888888E-08");
const QString kWidestDouble = QStringLiteral("-8.88888888888888");

bool Passes(const InputSpec& item, double value) {
  // The negated form also refuses NaN, for which every ordering comparison is false. An empty box
  // reads as 0 and fails here too.
  if (!(value > 0.0)) return false;
  switch (item.bound) {
    case UpperBound::None:
      return true;
    case UpperBound::Below1:
      return value < 1.0;
    case UpperBound::AtMost1:
      return value <= 1.0;
  }
  // Reached only by a value outside the enumeration, which counts as a failure.
  return false;
}

double ReadBox(const QLineEdit* box) { return common::ReadNumber(box->text().toStdString()); }

QString LabelName(const char* labelName, const char* box) {
  if (labelName) return QString::fromUtf8(labelName);
  // Dropping the first three characters turns txtVin into lblVin, so box names without an explicit
  // label name need a three-letter prefix.
  return QStringLiteral("lbl") + QString::fromUtf8(box).mid(3);
}

QGroupBox* MakeFrame(const char* name, const char* caption, QWidget* parent) {
  return platform::Named(new QGroupBox(QString::fromUtf8(caption), parent), name);
}

// One row of a frame: the label at the left, its box at the right.
QLineEdit* AddRow(QGridLayout* grid, const char* boxName, const char* labelName, const char* caption,
                  QWidget* frame, const QString& widestText) {
  // rowCount is one past the last row in use, so each call appends below the rows already there.
  // An empty grid already reports 1, which leaves row 0 unused.
  const int row = grid->rowCount();
  auto* label = new QLabel(QString::fromUtf8(caption), frame);
  label->setObjectName(LabelName(labelName, boxName));
  auto* box = platform::Named(new QLineEdit(frame), boxName);
  // Room for the widest text the box is meant to show, plus the box's own frame and margins.
  box->setMinimumWidth(box->fontMetrics().horizontalAdvance(widestText) + 14);
  label->setBuddy(box);
  grid->addWidget(label, row, 0);
  grid->addWidget(box, row, 1);
  return box;
}

QGridLayout* MakeRows(QGroupBox* frame) {
  auto* grid = new QGridLayout(frame);
  grid->setContentsMargins(8, 6, 8, 6);
  grid->setHorizontalSpacing(8);
  grid->setColumnStretch(1, 1);
  return grid;
}

}  // namespace

// The description is held by reference, and inputs_ and the double-click handlers keep pointers
// into it, so it must outlive the window and stay unchanged.
TopologyWindow::TopologyWindow(const circuits::TopologyDescription& description, QWidget* parent)
    : QWidget(parent), description_(description) {
  setWindowTitle(QString::fromUtf8(description_.caption));
  setWindowIcon(QIcon(QStringLiteral(":/icons/circuit.svg")));
  setFixedSize(description_.widthTwips / kTwipsPerPixel, description_.heightTwips / kTwipsPerPixel);
  BuildControls();
  BindNamedMembers();

  for (const Input& input : inputs_) {
    connect(input.box, &QLineEdit::textChanged, this, [this] { CalcResult(); });
    auto* events = platform::ControlEvents::Attach(input.box);
    // The filter judges typed characters only. It lets no sign or exponent letter through, and
    // Ctrl+V, arriving as 0x16, is discarded as well.
    events->keyPress = common::NumericKeyFilter;
    if (const char* byDefault = input.item->byDefault) {
      QLineEdit* box = input.box;
      // Both pointers are captured by value because the loop's reference is gone when the handler
      // runs. Setting a different text emits textChanged, so a default recalculates without
      // further code.
      events->dblClick = [box, byDefault] { box->setText(QString::fromUtf8(byDefault)); };
    }
  }
  connect(cmdCal, &QPushButton::clicked, this, [this] { CheckAndCalculate(); });

  const auto& order = description_.focusOrder;
  // Each pair links onto the one before: A, B, C gives A to B, then B to C. Starting at 1 makes an
  // empty or one-name list do nothing, and a name that is not found drops both pairs it belongs
  // to.
  for (std::size_t i = 1; i < order.size(); ++i) {
    QWidget* before = findChild<QWidget*>(QString::fromUtf8(order[i - 1]));
    QWidget* after = findChild<QWidget*>(QString::fromUtf8(order[i]));
    if (before && after) setTabOrder(before, after);
  }
}

void TopologyWindow::BuildControls() {
  Frame2 = MakeFrame("Frame2", description_.parameterFrame, this);
  Frame3 = MakeFrame("Frame3", description_.resultFrame, this);
  Frame1 = MakeFrame("Frame1", description_.pictureFrame, this);

  QGridLayout* parameterRows = MakeRows(Frame2);
  for (const InputSpec& item : description_.inputs) {
    QLineEdit* box = AddRow(parameterRows, item.box, item.labelName, item.label, Frame2, kWidestInput);
    box->setText(QString::fromUtf8(item.initial));
    // Entries follow the description's order, which decides which failing input the loud check
    // reports first.
    inputs_.push_back({&item, box});
  }
  parameterRows->setRowStretch(parameterRows->rowCount(), 1);

  QGridLayout* resultRows = MakeRows(Frame3);
  for (const circuits::ResultSpec& item : description_.results) {
    bool wide = false;
    for (const circuits::FormulaStep& step : description_.formulas) {
      // Comparing through string_view compares characters, not pointers. If several steps share a
      // box the last one decides the width, and a box without a step keeps the 32-bit width.
      if (std::string_view(step.box) == item.box) wide = step.precision == Precision::Double;
    }
    AddRow(resultRows, item.box, item.labelName, item.label, Frame3, wide ? kWidestDouble : kWidestSingle);
  }
  resultRows->setRowStretch(resultRows->rowCount(), 1);
  for (const circuits::FormulaStep& step : description_.formulas) {
    // One entry is added per formula, even a null one when the box does not exist, so that index i
    // here matches text i in CalcResult.
    results_.push_back(Frame3->findChild<QLineEdit*>(QString::fromUtf8(step.box)));
  }

  cmdCal = platform::Named(new QPushButton(QStringLiteral("Calculate"), this), "cmdCal");
  cmdCal->setAutoDefault(false);
  cmdCal->setDefault(false);

  picLogo = platform::Named(new platform::StoredPicture(QString::fromUtf8(description_.picture), Frame1), "picLogo");
  picLogo->setFixedSize(description_.pictureWidth, description_.pictureHeight);
  // A stop of the focus order, as the window's order lists it; a click does not take the focus.
  picLogo->setFocusPolicy(Qt::TabFocus);
  auto* pictureLayout = new QVBoxLayout(Frame1);
  pictureLayout->setContentsMargins(8, 0, 8, 4);
  pictureLayout->addWidget(picLogo, 0, Qt::AlignCenter);

  auto* buttonColumn = new QVBoxLayout;
  // The stretch above the button pushes it to the lower end of the frames.
  buttonColumn->addStretch(1);
  buttonColumn->addWidget(cmdCal);
  buttonColumn->addSpacing(6);

  auto* top = new QHBoxLayout;
  top->setSpacing(10);
  top->addWidget(Frame2, 1);
  top->addLayout(buttonColumn);
  top->addWidget(Frame3, 1);

  auto* window = new QVBoxLayout(this);
  window->setContentsMargins(10, 6, 10, 6);
  window->setSpacing(6);
  if (description_.pictureFrameWidthTwips > 0) {
    Frame1->setFixedWidth(description_.pictureFrameWidthTwips / kTwipsPerPixel);
  }
  if (description_.pictureFrameHeightTwips > 0) {
    Frame1->setFixedHeight(description_.pictureFrameHeightTwips / kTwipsPerPixel);
  }
  if (description_.frameHeightTwips > 0) {
    Frame2->setFixedHeight(description_.frameHeightTwips / kTwipsPerPixel);
    Frame3->setFixedHeight(description_.frameHeightTwips / kTwipsPerPixel);
    window->addLayout(top, 0);
    window->addWidget(Frame1, 0, Qt::AlignLeft);
    // The room the fixed frames leave stays below them.
    window->addStretch(1);
  } else {
    // Without a fixed frame height the upper row takes all spare height and the picture frame
    // keeps its own.
    window->addLayout(top, 1);
    window->addWidget(Frame1, 0);
  }
}

void TopologyWindow::BindNamedMembers() {
  const std::pair<const char*, QLineEdit**> boxes[] = {
      {"txtIout", &txtIout}, {"txtIin", &txtIin},         {"txtIo", &txtIo},
      {"txtIL", &txtIL},     {"txtILpk", &txtILpk},       {"txtILrms", &txtILrms},
      {"txtdI", &txtdI},     {"txtP", &txtP},             {"txtVin", &txtVin},
      {"txtVout", &txtVout}, {"txtF", &txtF},             {"txtD", &txtD},
      {"txtL", &txtL},       {"txtWenbolv", &txtWenbolv}, {"txtXiaolv", &txtXiaolv},
  };
  // Must run after BuildControls, since a lookup before the boxes exist would set every member to
  // nullptr.
  for (const auto& [name, member] : boxes) *member = Box(name);
  const std::pair<const char*, QLabel**> labels[] = {
      {"labDianliu", &labDianliu}, {"labDianganliang", &labDianganliang},
      {"Label1", &Label1},         {"Label2", &Label2},
      {"Label3", &Label3},         {"Label4", &Label4},
      {"Label11", &Label11},       {"Label12", &Label12},
      {"Label13", &Label13},       {"Label14", &Label14},
      {"Label15", &Label15},       {"Label16", &Label16},
  };
  for (const auto& [name, member] : labels) *member = findChild<QLabel*>(QString::fromUtf8(name));
}

QLineEdit* TopologyWindow::Box(std::string_view name) const {
  // The length is passed along because a string_view need not end in a null character.
  return findChild<QLineEdit*>(QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size())));
}

// Stops at the first failing input, so one click shows at most one message, and the results then
// stay as they were.
void TopologyWindow::CheckAndCalculate() {
  for (const Input& input : inputs_) {
    if (!Passes(*input.item, ReadBox(input.box))) {
      platform::desktop().ShowInformation(this, QString::fromUtf8(description_.messageTitle),
                                          QString::fromUtf8(input.item->prompt));
      return;
    }
  }
  CalcResult();
}

void TopologyWindow::CalcResult() {
  circuits::Quantities quantities;
  for (const Input& input : inputs_) {
    const std::optional<float> value = common::ToSingle(ReadBox(input.box));
    // The check is repeated after rounding to 32 bits, because that can move a value onto a limit:
    // 0.99999999 is below 1 as a double but becomes 1.0 as a float and fails Below1, and 1E-50
    // becomes 0.
    if (!value || !Passes(*input.item, static_cast<double>(*value))) return;
    quantities.Set(input.item->symbol, static_cast<double>(*value));
  }

  // Every text is made before any box is written, so a run that reaches an arithmetic limit
  // leaves all results of the previous calculation in place.
  std::vector<QString> texts;
  for (const circuits::FormulaStep& step : description_.formulas) {
    const double exact = step.formula(quantities);
    std::optional<double> stored;
    std::optional<std::string> text;
    // Later steps must see the rounded value, not the exact one: 1/3 is stored as about 0.33333334
    // and shown as 0.3333333.
    if (step.precision == Precision::Single) {
      if (const std::optional<float> single = common::ToSingle(exact)) {
        stored = static_cast<double>(*single);
        text = common::ShowSingle(*single);
      }
    } else if (std::isfinite(exact)) {
      // Not bound by the 32-bit range; only infinity and NaN end the run here.
      stored = exact;
      text = common::ShowDouble(exact);
    }
    if (!stored || !text) return;
    // Stored before the next step runs, so a formula can use only symbols of inputs and of steps
    // listed above it.
    quantities.Set(step.symbol, *stored);
    texts.push_back(QString::fromStdString(*text));
  }
  for (std::size_t i = 0; i < texts.size(); ++i) {
    // A step without a box is skipped only here; its quantity has already served the later
    // formulas.
    if (results_[i]) results_[i]->setText(texts[i]);
  }
}

void TopologyWindow::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  if (focusPlaced_ || description_.focusOrder.empty()) return;
  // Set once, before the lookup, so showing the window again after hiding it leaves the focus
  // where the user had it.
  focusPlaced_ = true;
  if (QWidget* first = findChild<QWidget*>(QString::fromUtf8(description_.focusOrder.front()))) {
    first->setFocus(Qt::OtherFocusReason);
  }
}
