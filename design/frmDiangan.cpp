#include "frmDiangan.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QStyle>
#include <QTextDocument>
#include <QVBoxLayout>
#include <algorithm>
#include <iterator>
#include <optional>

#include "catalogue/Module1.h"
#include "catalogue/Module2.h"
#include "common/Arithmetic.h"
#include "common/KeyRules.h"
#include "common/NumberText.h"
#include "design/AdvancedText.h"
#include "platform/ControlEvents.h"
#include "platform/Desktop.h"
#include "platform/Named.h"

namespace {

constexpr char kMessageTitle[] = "Error(VEXA Zedededo)";

// Ratios of the suggested currents.
constexpr double kPeakPerRms = 1.414;
constexpr double kRippleOfPeak = 0.2;
constexpr double kRippleSpace = 0.15;
constexpr double kRippleEnter = 0.25;
constexpr int kMostTurns = 400;
constexpr float kWarningFill = 44.0f;

// Client area 13455 x 7695 twips at 15 twips a pixel.
constexpr int kClientWidth = 897;
constexpr int kClientHeight = 513;

template <class W, class... Args>
W* Named(const char* name, Args&&... args) {
  return platform::Named(new W(std::forward<Args>(args)...), name);
}

QLabel* Caption(const char* name, const char* text) { return Named<QLabel>(name, QString::fromUtf8(text)); }

bool Positive(double value) { return value > 0; }

}  // namespace

frmDiangan::frmDiangan(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("frmDiangan"));
  setWindowTitle(QStringLiteral("Advanced Inductor Calculate"));
  setWindowIcon(QIcon(QStringLiteral(":/icons/advanced.svg")));
  setFixedSize(kClientWidth, kClientHeight);

  BuildControls();
  BuildLayout();
  ConnectRules();

  // Load: the whole catalogue, in its order, nothing selected.
  SearchCoreList(QString());

  // The first control of the focus order takes the focus when the window becomes active.
  txtIrms->setFocus(Qt::OtherFocusReason);
}

frmDiangan::~frmDiangan() {
  // Going away takes the focus from the boxes and empties the list; neither is an edit, and no
  // rule may run on a window that is only half there.
  platform::ControlEvents::DetachAll(this);
}

void frmDiangan::BuildControls() {
  Frame2 = Named<QGroupBox>("Frame2", QStringLiteral("Parameter"));
  Frame1 = Named<QGroupBox>("Frame1", QStringLiteral("Please choose core"));
  Frame3 = Named<QGroupBox>("Frame3", QStringLiteral("Show Solution "));

  Label2 = Caption("Label2", "RMS Curent(A)");
  Label4 = Caption("Label4", "Peak Current(A)");
  Label6 = Caption("Label6", "Ripple Current(A)");
  Label1 = Caption("Label1", "Frequency(kHz)");
  Label3 = Caption("Label3", "Wire(mm)");
  Label5 = Caption("Label5", "Wire Number(Pcs)");
  labRaoxian = Caption("labRaoxian", "Turns");
  Label8 = Caption("Label8", "Core Number(Pcs)");

  txtIrms = Named<QLineEdit>("txtIrms", QStringLiteral("0"));
  txtIpeak = Named<QLineEdit>("txtIpeak", QStringLiteral("0"));
  txtdI = Named<QLineEdit>("txtdI", QStringLiteral("0"));
  txtF = Named<QLineEdit>("txtF", QStringLiteral("0"));

  cmbWinding = Named<QComboBox>("cmbWinding");
  cmbWinding->setEditable(true);
  for (int tenths = 30; tenths >= 1; --tenths) {
    cmbWinding->addItem(QString::number(tenths / 10) + QLatin1Char('.') + QString::number(tenths % 10));
  }
  // The list's own "1.0" is the current item, so that the arrow keys pick its neighbours.
  cmbWinding->setCurrentIndex(cmbWinding->findText(QStringLiteral("1.0")));

  txtCopperPcs = Named<QLineEdit>("txtCopperPcs", QStringLiteral("1"));

  labCurrentDensity = Caption("labCurrentDensity", "Current density=0");
  labCurrentDensity->setStyleSheet(QStringLiteral("color: blue;"));

  txtTurns = Named<QLineEdit>("txtTurns", QStringLiteral("1"));
  hcrollTurns = Named<QScrollBar>("hcrollTurns", Qt::Horizontal);
  hcrollTurns->setRange(1, kMostTurns);
  hcrollTurns->setSingleStep(1);
  hcrollTurns->setPageStep(5);
  hcrollTurns->setValue(1);
  hcrollTurns->setFocusPolicy(Qt::StrongFocus);
  // The arrow keys move the way they point: Right adds a turn, Left takes one away.
  hcrollTurns->setInvertedControls(false);

  cmbCoreCount = Named<QComboBox>("cmbCoreCount");
  cmbCoreCount->setEditable(true);
  for (int n = 1; n <= 6; ++n) cmbCoreCount->addItem(QString::number(n));
  cmbCoreCount->setCurrentIndex(0);

  // The combo boxes' lists are picked from, never added to, and typing is never completed; their
  // text parts offer the usual edit menu (Paste included), as a text box does.
  for (QComboBox* combo : {cmbWinding, cmbCoreCount}) {
    combo->setInsertPolicy(QComboBox::NoInsert);
    combo->setCompleter(nullptr);
    combo->lineEdit()->setContextMenuPolicy(Qt::DefaultContextMenu);
    combo->setMaxVisibleItems(12);
    // Leaving the text part is no pick from the list. Qt would pick the item equal to the text
    // left behind and report it as activated; here a typed or pasted value waits for the next
    // recalculation that another input causes.
    QObject::disconnect(combo->lineEdit(), &QLineEdit::editingFinished, combo, nullptr);
  }

  labMsg = Caption("labMsg", "Show Msage");
  labMsg->setStyleSheet(QStringLiteral("color: red;"));

  txtSearch = Named<QLineEdit>("txtSearch");
  lstCoreList = Named<QListWidget>("lstCoreList");
  lstCoreList->setSelectionMode(QAbstractItemView::SingleSelection);
  lstCoreList->setSortingEnabled(false);
  lstCoreList->setUniformItemSizes(true);

  txtShowCore = Named<QPlainTextEdit>("txtShowCore");
  txtShowCore->setPlainText(QString::fromUtf8(design::kNoCoreText));
  txtShowCore->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  txtShowCore->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  txtShowCore->setTabChangesFocus(true);

  txtShow = Named<QPlainTextEdit>("txtShow");
  // A vertical scroll bar only: a line longer than the box (the box is sized for the usual ones)
  // wraps at its edge.
  txtShow->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  txtShow->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  txtShow->setLineWrapMode(QPlainTextEdit::WidgetWidth);
  txtShow->setTabChangesFocus(true);

  cmdJiSuan = Named<QPushButton>("cmdJiSuan", QStringLiteral("Calculate"));
  cmdJiSuan->setAutoDefault(false);
  cmdJiSuan->setDefault(false);
}

void frmDiangan::BuildLayout() {
  auto* grid = new QGridLayout;
  grid->setHorizontalSpacing(8);
  grid->setVerticalSpacing(6);
  int row = 0;
  const auto addRow = [&](QLabel* caption, QWidget* input) {
    grid->addWidget(caption, row, 0);
    grid->addWidget(input, row, 1);
    ++row;
  };
  addRow(Label2, txtIrms);
  addRow(Label4, txtIpeak);
  addRow(Label6, txtdI);
  addRow(Label1, txtF);
  addRow(Label3, cmbWinding);
  addRow(Label5, txtCopperPcs);
  grid->addWidget(labCurrentDensity, row++, 0, 1, 2);
  auto* turnsRow = new QHBoxLayout;
  txtTurns->setFixedWidth(txtTurns->fontMetrics().horizontalAdvance(QStringLiteral("0000")) + 14);
  turnsRow->addWidget(txtTurns);
  turnsRow->addWidget(hcrollTurns, 1);
  hcrollTurns->setMinimumWidth(80);
  grid->addWidget(labRaoxian, row, 0);
  grid->addLayout(turnsRow, row++, 1);
  addRow(Label8, cmbCoreCount);
  grid->addWidget(labMsg, row++, 0, 1, 2);
  grid->setColumnStretch(1, 1);

  auto* parameter = new QVBoxLayout(Frame2);
  parameter->addLayout(grid);
  parameter->addStretch(1);
  parameter->addWidget(cmdJiSuan, 0, Qt::AlignHCenter);
  cmdJiSuan->setMinimumWidth(120);

  auto* choose = new QVBoxLayout(Frame1);
  choose->addWidget(txtSearch);
  choose->addWidget(lstCoreList, 1);

  auto* show = new QVBoxLayout(Frame3);
  // A slightly smaller type in the two text boxes lets the solution's rule lines (48 "=") fit.
  for (QPlainTextEdit* box : {txtShowCore, txtShow}) {
    QFont font = box->font();
    font.setPointSizeF(font.pointSizeF() * 0.85);
    box->setFont(font);
  }
  // The core box holds its seven lines; the solution box takes the rest of the frame.
  const int coreLines = 7;
  txtShowCore->setFixedHeight(txtShowCore->fontMetrics().lineSpacing() * (coreLines + 2) +
                              2 * (txtShowCore->frameWidth() + static_cast<int>(txtShowCore->document()->documentMargin())));

  show->addWidget(txtShowCore);
  show->addWidget(txtShow, 1);

  // The list is as wide as its longest part number, the solution box as wide as its rule lines;
  // the parameter frame takes what is left, so that the turns bar has room to move.
  // An item's text keeps a margin on either side of it (the focus frame's and one pixel).
  int widestPartNo = 0;
  for (int i = 1; i <= CatalogueCount(); ++i) {
    widestPartNo = std::max(widestPartNo,
                            lstCoreList->fontMetrics().horizontalAdvance(QString::fromStdString(Catalogue(i).PartNo)));
  }
  const int itemMargins = 2 * (lstCoreList->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, lstCoreList) + 1);
  const int listWidth = widestPartNo + itemMargins + lstCoreList->verticalScrollBar()->sizeHint().width() +
                        2 * lstCoreList->frameWidth() + 4;
  // The search box lines up with the list; the frame wraps both (and its caption).
  lstCoreList->setFixedWidth(listWidth);
  txtSearch->setFixedWidth(listWidth);
  const int ruleWidth = txtShow->fontMetrics().horizontalAdvance(QString(48, QLatin1Char('='))) +
                        txtShow->verticalScrollBar()->sizeHint().width() +
                        2 * (txtShow->frameWidth() + static_cast<int>(txtShow->document()->documentMargin())) + 32;
  Frame3->setFixedWidth(ruleWidth);

  auto* frames = new QHBoxLayout(this);
  frames->setContentsMargins(6, 6, 6, 6);
  frames->setSpacing(4);
  frames->addWidget(Frame2, 1);
  frames->addWidget(Frame1);
  frames->addWidget(Frame3);

  QWidget* const focusOrder[] = {txtIrms,      txtIpeak, txtdI,       txtF,         cmbWinding,
                                 txtCopperPcs, txtTurns, hcrollTurns, cmbCoreCount, txtSearch,
                                 lstCoreList,  txtShow,  cmdJiSuan,   txtShowCore};
  for (std::size_t i = 1; i < std::size(focusOrder); ++i) setTabOrder(focusOrder[i - 1], focusOrder[i]);
}

void frmDiangan::ConnectRules() {
  using platform::ControlEvents;

  // Key rules.
  auto* irms = ControlEvents::Attach(txtIrms);
  auto* ipeak = ControlEvents::Attach(txtIpeak);
  auto* ripple = ControlEvents::Attach(txtdI);
  auto* frequency = ControlEvents::Attach(txtF);
  auto* copperPcs = ControlEvents::Attach(txtCopperPcs);
  auto* turns = ControlEvents::Attach(txtTurns);
  const auto nothing = [](char32_t) { return false; };
  irms->keyPress = common::NumericKeyFilter;
  ipeak->keyPress = common::NumericKeyFilter;
  frequency->keyPress = common::NumericKeyFilter;
  ControlEvents::Attach(cmbCoreCount)->keyPress = common::NumericKeyFilter;
  ripple->keyPress = [this](char32_t ch) { return txtdI_KeyPress(ch); };
  copperPcs->keyPress = common::DigitsKeyFilter;
  ControlEvents::Attach(cmbWinding)->keyPress = nothing;
  turns->keyPress = nothing;

  // Focus rules: entering empties a nought so that the user can type at once; leaving restores
  // a usable value.
  const auto emptyExactNought = [](QLineEdit* box) {
    return [box] {
      if (box->text() == QLatin1String("0")) box->setText(QString());
    };
  };
  const auto noughtWhenZero = [this](QLineEdit* box) {
    return [this, box] {
      if (NumberOf(box) == 0) box->setText(QStringLiteral("0"));
    };
  };
  irms->gotFocus = emptyExactNought(txtIrms);
  irms->lostFocus = noughtWhenZero(txtIrms);
  ipeak->gotFocus = emptyExactNought(txtIpeak);
  ipeak->lostFocus = [this] { txtIpeak_LostFocus(); };
  ipeak->dblClick = [this] { SuggestPeak(); };
  ripple->gotFocus = [this] {
    if (NumberOf(txtdI) == 0) txtdI->setText(QString());
  };
  ripple->lostFocus = [this] {
    if (NumberOf(txtdI) == 0) SuggestRipple(kRippleOfPeak);
  };
  ripple->dblClick = [this] { SuggestRipple(kRippleOfPeak); };
  frequency->gotFocus = emptyExactNought(txtF);
  frequency->lostFocus = noughtWhenZero(txtF);
  copperPcs->gotFocus = emptyExactNought(txtCopperPcs);
  copperPcs->lostFocus = [this] {
    if (NumberOf(txtCopperPcs) == 0 || txtCopperPcs->text() == QLatin1String("0")) {
      txtCopperPcs->setText(QStringLiteral("1"));
    }
  };
  turns->lostFocus = [this] {
    if (NumberOf(txtTurns) == 0 || txtTurns->text() == QLatin1String("0")) txtTurns->setText(QStringLiteral("1"));
    if (NumberOf(txtTurns) > kMostTurns) txtTurns->setText(QString::number(kMostTurns));
  };

  // Change and Click rules.
  connect(txtIrms, &QLineEdit::textChanged, this, &frmDiangan::txtIrms_Change);
  connect(txtIpeak, &QLineEdit::textChanged, this, &frmDiangan::txtIpeak_Change);
  connect(txtdI, &QLineEdit::textChanged, this, &frmDiangan::CalcSolution);
  connect(txtF, &QLineEdit::textChanged, this, &frmDiangan::CalcSolution);
  connect(txtCopperPcs, &QLineEdit::textChanged, this, &frmDiangan::txtCopperPcs_Change);
  connect(txtTurns, &QLineEdit::textChanged, this, &frmDiangan::txtTurns_Change);
  connect(cmbWinding, &QComboBox::activated, this, [this] {
    ShowCurrentDensity();
    CalcSolution();
  });
  connect(cmbCoreCount, &QComboBox::activated, this, &frmDiangan::CalcSolution);
  const auto writeTurns = [this](int value) { txtTurns->setText(QString::number(value)); };
  connect(hcrollTurns, &QScrollBar::valueChanged, this, writeTurns);
  connect(hcrollTurns, &QScrollBar::sliderMoved, this, writeTurns);

  connect(txtSearch, &QLineEdit::textChanged, this, [this](const QString& text) { SearchCoreList(text.trimmed()); });
  // Refilling the list blocks its signals, so only the user's choices arrive here.
  connect(lstCoreList, &QListWidget::itemSelectionChanged, this, &frmDiangan::lstCoreList_Click);
  connect(cmdJiSuan, &QPushButton::clicked, this, &frmDiangan::cmdJiSuan_Click);
}

double frmDiangan::NumberOf(const QLineEdit* box) const { return common::ReadNumber(box->text().toStdString()); }

double frmDiangan::NumberOf(const QComboBox* box) const {
  return common::ReadNumber(box->currentText().toStdString());
}

QString frmDiangan::SelectedCoreText() const {
  const QList<QListWidgetItem*> selected = lstCoreList->selectedItems();
  return selected.isEmpty() ? QString() : selected.front()->text();
}

bool frmDiangan::WriteSuggestion(QLineEdit* box, double value) {
  const std::optional<std::string> text = common::ShowDouble(value);
  if (!text) return false;
  box->setText(QString::fromStdString(*text));
  return true;
}

bool frmDiangan::SuggestPeak() { return WriteSuggestion(txtIpeak, kPeakPerRms * NumberOf(txtIrms)); }

bool frmDiangan::SuggestRipple(double ratio) { return WriteSuggestion(txtdI, ratio * NumberOf(txtIpeak)); }

void frmDiangan::StopSilently() { labMsg->hide(); }

void frmDiangan::SearchCoreList(const QString& searchText) {
  const std::string key = searchText.toUpper().toStdString();
  const QSignalBlocker blocker(lstCoreList);
  lstCoreList->clear();
  QStringList found;
  const int count = CatalogueCount();
  for (int i = 1; i <= count; ++i) {
    const std::string& partNo = Catalogue(i).PartNo;
    if (partNo.find(key) != std::string::npos) found.append(QString::fromStdString(partNo));
  }
  lstCoreList->addItems(found);
}

CoreRecord frmDiangan::GetCoreData(const std::string& partNo) {
  const int count = CatalogueCount();
  for (int i = 1; i <= count; ++i) {
    if (Catalogue(i).PartNo == partNo) return Catalogue(i);
  }
  return CoreRecord{};
}

void frmDiangan::ShowCurrentDensity() {
  const std::optional<float> irms = common::ToSingle(NumberOf(txtIrms));
  const std::optional<float> wireDia = common::ToSingle(NumberOf(cmbWinding));
  const std::optional<float> pieces = common::ToSingle(NumberOf(txtCopperPcs));
  if (!irms || !wireDia || !pieces) return;
  float density = 0;
  if (*pieces > 0) {
    const double wireDiaSquared = static_cast<double>(*wireDia) * static_cast<double>(*wireDia);
    const double copper = wireDiaSquared * kQuarterPi * static_cast<double>(*pieces);
    // No copper cross-section: no density to show, the label keeps what it says.
    if (copper == 0) return;
    const std::optional<float> j = common::ToSingle(static_cast<double>(*irms) / copper);
    if (!j) return;
    density = *j;
  }
  const std::optional<std::string> shown = common::ShowFixedSingle(density, 2);
  if (!shown) return;
  labCurrentDensity->setText(QStringLiteral("Current Density=") + QString::fromStdString(*shown) +
                             QStringLiteral(" A/mm^2"));
}

const char* frmDiangan::FirstFailingCheck() const {
  if (!Positive(NumberOf(txtIrms))) return "Please input the RMS Current!";
  if (!Positive(NumberOf(txtIpeak))) return "Please input the Peak Current!";
  if (!Positive(NumberOf(txtdI))) return "Please input the Ripple Current!";
  if (!Positive(NumberOf(txtF))) return "Please input the Frquency！";
  if (!Positive(NumberOf(txtTurns))) return "Please input the winding turns！";
  if (SelectedCoreText().isEmpty()) return "You have not choose any core PN！";
  return nullptr;
}

void frmDiangan::CalcSolution() {
  if (FirstFailingCheck()) {
    StopSilently();
    return;
  }

  const std::optional<float> irms = common::ToSingle(NumberOf(txtIrms));
  const std::optional<float> ipeak = common::ToSingle(NumberOf(txtIpeak));
  const std::optional<float> dI = common::ToSingle(NumberOf(txtdI));
  const std::optional<float> frequency = common::ToSingle(NumberOf(txtF));
  const std::optional<float> wireDia = common::ToSingle(NumberOf(cmbWinding));
  if (!irms || !ipeak || !dI || !frequency || !wireDia) {
    StopSilently();
    return;
  }

  std::optional<std::int16_t> wirePieces = common::RoundToInt16(NumberOf(txtCopperPcs));
  if (!wirePieces) {
    StopSilently();
    return;
  }
  if (*wirePieces < 1) {
    wirePieces = 1;
    // Runs the wire-count rule, and with it a complete nested recalculation with one wire.
    txtCopperPcs->setText(QStringLiteral("1"));
  }

  const std::optional<std::int16_t> turns = common::RoundToInt16(NumberOf(txtTurns));
  // A positive turns number below one half rounds to no turns at all: nothing to evaluate.
  if (!turns || *turns == 0) {
    StopSilently();
    return;
  }

  std::optional<float> coreCount = common::ToSingle(NumberOf(cmbCoreCount));
  if (!coreCount) {
    StopSilently();
    return;
  }
  if (!(*coreCount > 0)) {
    coreCount = 1.0f;
    cmbCoreCount->setCurrentIndex(0);
  }

  const CoreRecord core = GetCoreData(SelectedCoreText().toStdString());
  const std::optional<DesignResult> result = CalcDesign(core, core, *coreCount, 0.0f, *frequency, *irms, *ipeak, *dI,
                                                        *wireDia, *wirePieces, *turns);
  if (!result) {
    StopSilently();
    return;
  }
  const std::optional<std::string> solution = design::BuildSolutionText(*result);
  if (!solution) {
    StopSilently();
    return;
  }

  if (result->WindowFill > kWarningFill) {
    labMsg->show();
    labMsg->setText(QStringLiteral("Warning：Winding difficult！"));
  } else {
    labMsg->hide();
  }
  txtShow->setPlainText(QString::fromStdString(*solution));
}

void frmDiangan::txtIrms_Change() {
  const double irms = NumberOf(txtIrms);
  // A current beyond every range has no suggestion to write: the run ends as a silent stop.
  if (!SuggestPeak() || !WriteSuggestion(txtdI, (irms * kPeakPerRms) * kRippleOfPeak)) {
    StopSilently();
    return;
  }
  ShowCurrentDensity();
  CalcSolution();
}

void frmDiangan::txtIpeak_Change() {
  if (!SuggestRipple(kRippleOfPeak)) {
    StopSilently();
    return;
  }
  CalcSolution();
}

void frmDiangan::txtCopperPcs_Change() {
  if (txtCopperPcs->text().isEmpty()) return;
  ShowCurrentDensity();
  CalcSolution();
}

void frmDiangan::txtTurns_Change() {
  const double turns = NumberOf(txtTurns);
  if (turns > 0 && turns <= kMostTurns) {
    // A number at most one half rounds to 0, which the scroll bar cannot take: it stays.
    const std::optional<std::int16_t> rounded = common::RoundToInt16(turns);
    if (rounded && *rounded >= 1) hcrollTurns->setValue(*rounded);
  }
  CalcSolution();
}

void frmDiangan::txtIpeak_LostFocus() {
  const QString peak = txtIpeak->text();
  if ((peak == QLatin1String("0") || peak.isEmpty()) && !txtIrms->text().isEmpty()) {
    if (!SuggestPeak()) return;
  }
  if (NumberOf(txtIrms) >= NumberOf(txtIpeak)) SuggestPeak();
}

bool frmDiangan::txtdI_KeyPress(char32_t ch) {
  if (ch == U' ') SuggestRipple(kRippleSpace);
  if (ch == common::kEnter) SuggestRipple(kRippleEnter);
  return common::NumericKeyFilter(ch);
}

void frmDiangan::lstCoreList_Click() {
  // Only a chosen part number counts; a selection taken away chooses nothing.
  if (lstCoreList->selectedItems().isEmpty()) return;
  const CoreRecord core = GetCoreData(SelectedCoreText().trimmed().toStdString());
  if (const std::optional<std::string> text = design::BuildCoreText(core)) {
    txtShowCore->setPlainText(QString::fromStdString(*text));
  }
  CalcSolution();
}

void frmDiangan::cmdJiSuan_Click() {
  if (const char* message = FirstFailingCheck()) {
    platform::desktop().ShowInformation(this, QString::fromUtf8(kMessageTitle), QString::fromUtf8(message));
    return;
  }
  CalcSolution();
}
