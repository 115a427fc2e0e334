#include "frmCoreChoise.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QCoreApplication>
#include <QFrame>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QStyle>
#include <QVBoxLayout>

#include "EasySearch.h"
#include "EasyText.h"
#include "catalogue/Module1.h"
#include "common/Arithmetic.h"
#include "common/KeyRules.h"
#include "common/NumberText.h"
#include "platform/ControlEvents.h"
#include "platform/Desktop.h"
#include "platform/InputBlock.h"
#include "platform/Named.h"
#include "platform/StoredPicture.h"

namespace {

// 13110 x 10335 twips at 15 twips to the pixel.
constexpr int kWidth = 13110 / 15;
constexpr int kHeight = 10335 / 15;
constexpr int kLabelWidth = 170;

using platform::Named;

QLabel* MakeLabel(const char* name, const char* text, QWidget* parent) {
  return Named(new QLabel(QString::fromUtf8(text), parent), name);
}

std::optional<std::int16_t> ReadCount(const QString& text) {
  return common::RoundToInt16(common::ReadNumber(text.toStdString()));
}

}  // namespace

frmCoreChoise::frmCoreChoise(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("frmCoreChoise"));
  setWindowTitle(QStringLiteral("Easy Design"));
  setWindowIcon(QIcon(QStringLiteral(":/icons/easy.svg")));
  setFixedSize(kWidth, kHeight);
  BuildControls();
  FitResultType();

  platform::ControlEvents* current = platform::ControlEvents::Attach(txtDianliu);
  current->keyPress = common::NumericKeyFilter;
  current->gotFocus = [this] {
    if (txtDianliu->text() == QLatin1String("0")) txtDianliu->clear();
  };
  platform::ControlEvents::Attach(txtDianganliang)->keyPress = common::NumericKeyFilter;
  // The stack size takes numbers only, as in the Advanced window.
  platform::ControlEvents::Attach(cmbCoreCount)->keyPress = common::NumericKeyFilter;
  // The density is picked from the list only: nothing typed gets in.
  platform::ControlEvents::Attach(cmbCurrentDensity)->keyPress = [](char32_t) { return false; };

  connect(cmdJiSuan, &QPushButton::clicked, this, &frmCoreChoise::cmdJiSuan_Click);
  connect(cmdRequestSample, &QPushButton::clicked, this, &frmCoreChoise::cmdRequestSample_Click);
  // A line is selected by a click or the arrow keys. The current row alone does not count: the
  // list makes its first row current, without selecting it, when the focus tabs into it.
  connect(lstResut, &QListWidget::itemSelectionChanged, this, &frmCoreChoise::lstResut_Click);
  connect(picLogo, &platform::StoredPicture::clicked, this, &frmCoreChoise::picLogo_Click);
}

// A running search learns of the deletion through its guard on the window; what is left to do here
// is to keep the focus rule of txtDianliu from running on a window half taken down.
frmCoreChoise::~frmCoreChoise() { platform::ControlEvents::DetachAll(this); }

void frmCoreChoise::BuildControls() {
  auto* outer = new QVBoxLayout(this);
  outer->setContentsMargins(8, 6, 8, 8);
  outer->setSpacing(6);

  // Inputs.
  Frame2 = Named(new QGroupBox(QStringLiteral("Please input parameters"), this), "Frame2");
  auto* frame2Layout = new QHBoxLayout(Frame2);
  auto* rows = new QVBoxLayout;
  rows->setSpacing(4);
  const auto makeRow = [this, rows](const char* name) {
    auto* frame = Named(new QFrame(Frame2), name);
    frame->setFrameShape(QFrame::StyledPanel);
    auto* layout = new QHBoxLayout(frame);
    layout->setContentsMargins(8, 3, 8, 3);
    rows->addWidget(frame);
    return std::pair{frame, layout};
  };
  const auto fixLabel = [](QLabel* label) {
    label->setFixedWidth(kLabelWidth);
    return label;
  };

  // A row of label, number box and the two option buttons of its own group.
  const auto optionRow = [&](QFrame*& frame, const char* frameName, QLabel*& label, const char* labelName,
                             const char* labelText, QLineEdit*& box, const char* boxName, QRadioButton*& first,
                             const char* firstName, const char* firstText, QRadioButton*& second,
                             const char* secondName, const char* secondText) {
    auto [rowFrame, row] = makeRow(frameName);
    frame = rowFrame;
    label = fixLabel(MakeLabel(labelName, labelText, frame));
    box = Named(new QLineEdit(frame), boxName);
    box->setFixedWidth(110);
    first = Named(new QRadioButton(QString::fromUtf8(firstText), frame), firstName);
    second = Named(new QRadioButton(QString::fromUtf8(secondText), frame), secondName);
    first->setChecked(true);
    row->addWidget(label);
    row->addWidget(box);
    row->addSpacing(16);
    row->addWidget(first);
    row->addWidget(second);
    row->addStretch(1);
  };
  optionRow(Frame3, "Frame3", labDianliu, "labDianliu", "Curent(A)", txtDianliu, "txtDianliu", optIrms, "optIrms",
            "Rms Curent", optIpeak, "optIpeak", "Peak Curent");
  optionRow(Frame4, "Frame4", labDianganliang, "labDianganliang", "Inductance(μH)", txtDianganliang,
            "txtDianganliang", optAtCurrent, "optAtCurrent", "@Curent", optStatic, "optStatic", "@0A");

  auto [frame5, row5] = makeRow("Frame5");
  Frame5 = frame5;
  Label7 = fixLabel(MakeLabel("Label7", "Core Number(Pcs)", Frame5));
  cmbCoreCount = Named(new QComboBox(Frame5), "cmbCoreCount");
  Label3 = MakeLabel("Label3", "Current Density(A/mm^2)", Frame5);
  cmbCurrentDensity = Named(new QComboBox(Frame5), "cmbCurrentDensity");
  for (QComboBox* combo : {cmbCoreCount, cmbCurrentDensity}) {
    combo->setEditable(true);
    combo->setCompleter(nullptr);  // a typed text stays as typed
    combo->setInsertPolicy(QComboBox::NoInsert);
    combo->setFixedWidth(70);
  }
  for (int i = 1; i <= 6; ++i) cmbCoreCount->addItem(QString::number(i));
  for (int i = 1; i <= 10; ++i) cmbCurrentDensity->addItem(QString::number(i));
  cmbCoreCount->setCurrentIndex(0);       // "1"
  cmbCurrentDensity->setCurrentIndex(2);  // "3"
  row5->addWidget(Label7);
  row5->addWidget(cmbCoreCount);
  row5->addSpacing(30);
  row5->addWidget(Label3);
  row5->addWidget(cmbCurrentDensity);
  row5->addStretch(1);

  frame2Layout->addLayout(rows, 1);
  auto* pictures = new QVBoxLayout;
  picLogo = Named(new platform::StoredPicture(QStringLiteral(":/logo/maker-logo.svg"), Frame2), "picLogo");
  picLogo->setFixedSize(120, 40);
  Picture1 = Named(new platform::StoredPicture(QStringLiteral(":/pictures/easy-picture.svg"), Frame2), "Picture1");
  Picture1->setFixedSize(180, 72);
  pictures->addWidget(picLogo, 0, Qt::AlignRight | Qt::AlignTop);
  pictures->addWidget(Picture1, 0, Qt::AlignRight | Qt::AlignBottom);
  frame2Layout->addLayout(pictures);
  outer->addWidget(Frame2);

  // Results.
  Frame1 = Named(new QGroupBox(QString::fromUtf8("Result："), this), "Frame1");
  auto* frame1Layout = new QVBoxLayout(Frame1);
  frame1Layout->setSpacing(4);
  Label13 = MakeLabel("Label13", "Please click the left list item to show", Frame1);
  lstResut = Named(new QListWidget(Frame1), "lstResut");
  txtShow = Named(new QPlainTextEdit(Frame1), "txtShow");
  txtShow->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  txtShow->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  auto* results = new QHBoxLayout;
  results->addWidget(lstResut, 1);
  results->addWidget(txtShow, 1);
  frame1Layout->addWidget(Label13);
  frame1Layout->addLayout(results, 1);
  outer->addWidget(Frame1, 1);

  // Buttons.
  auto* buttons = new QHBoxLayout;
  cmdJiSuan = Named(new QPushButton(QStringLiteral("Easy Design(&C)"), this), "cmdJiSuan");
  cmdRequestSample = Named(new QPushButton(QStringLiteral("Request Samples(&R)"), this), "cmdRequestSample");
  for (QPushButton* button : {cmdJiSuan, cmdRequestSample}) {
    button->setMinimumWidth(150);
    buttons->addWidget(button);
  }
  buttons->addStretch(1);
  outer->addLayout(buttons);

  // Fixed notes.
  auto* notes = new QHBoxLayout;
  Frame6 = Named(new QGroupBox(QStringLiteral("VEXA's core Selection Guide"), this), "Frame6");
  auto* guide = new QVBoxLayout(Frame6);
  guide->setSpacing(2);
  Label1 = MakeLabel("Label1", "1、The best selection is the ones that work well for you.", Frame6);
  Label2 = MakeLabel("Label2", "2、Core Loss:ZAR<ZUK＜ZEM＜YAT；DC: ZEM＞YAT＞ZAR>ZUK", Frame6);
  Label4 = MakeLabel("Label4", "3、Cost(Same size):YAT＜ZUK＜ZEM<ZAR", Frame6);
  Label5 = MakeLabel("Label5",
                     "4、You can use more than one core(Recommended no more than four cores superimposed)",
                     Frame6);
  Label6 = MakeLabel("Label6", "5、If it can not choose a solution,please connect us.", Frame6);
  Label10 = MakeLabel("Label10", "6、Default Ipk=1.414×Irms", Frame6);
  const QString host = QString::fromLatin1(platform::kMakerHost);
  labURL = Named(new QLabel(QStringLiteral("Welcome to visit our web site: ") + host, Frame6), "labURL");
  labURL->setCursor(platform::HandCursor(devicePixelRatioF()));
  for (QLabel* label : {Label1, Label2, Label4, Label5, Label6, Label10, labURL}) guide->addWidget(label);
  guide->addStretch(1);
  notes->addWidget(Frame6, 3);

  frmCoreNote = Named(new QGroupBox(QStringLiteral("About the part number of core"), this), "frmCoreNote");
  auto* note = new QVBoxLayout(frmCoreNote);
  note->setSpacing(2);
  labCoreNote = MakeLabel("labCoreNote", "Part number consists of three parts", frmCoreNote);
  labCoreNote01 = MakeLabel("labCoreNote01", "1、The first three letters is the core of the series", frmCoreNote);
  labNote_01_01 = MakeLabel("labNote_01_01", "ZEM Core:FeSi alloy", frmCoreNote);
  Label9 = MakeLabel("Label9", "ZUK Core:FeSiAl alloy", frmCoreNote);
  Label8 = MakeLabel("Label8", "ZAR Core:FeSi 2.0 alloy", frmCoreNote);
  Label11 = MakeLabel("Label11", "YAT Core:FeSi alloy", frmCoreNote);
  labCoreNote02 = MakeLabel("labCoreNote02", "2、The second three letters is OD of core,inch", frmCoreNote);
  labCoreNote03 = MakeLabel("labCoreNote03", "3、The last three letters is permeability", frmCoreNote);
  const auto pair = [note](QLabel* left, QLabel* right) {
    auto* row = new QHBoxLayout;
    row->addWidget(left, 1);
    row->addWidget(right, 1);
    note->addLayout(row);
  };
  note->addWidget(labCoreNote);
  note->addWidget(labCoreNote01);
  pair(labNote_01_01, Label9);
  pair(Label8, Label11);
  note->addWidget(labCoreNote02);
  note->addWidget(labCoreNote03);
  note->addStretch(1);
  notes->addWidget(frmCoreNote, 2);
  // The notes wrap rather than lose their ends where a font runs wide.
  for (QGroupBox* box : {Frame6, frmCoreNote}) {
    for (QLabel* label : box->findChildren<QLabel*>()) {
      label->setTextFormat(Qt::PlainText);
      label->setWordWrap(true);
    }
  }
  outer->addLayout(notes);
}

void frmCoreChoise::FitResultType() {
  // Every line a search can list stands whole in the list's half of the frame, with no sideways
  // scrolling: the type shrinks until the widest line fits beside a vertical scroll bar. The
  // widest line has the widest part number of the catalogue and the widest values of the search.
  // The window has its fixed size already: lay it out now, frame by frame (a frame lays out its
  // own controls only once it is resized, which waits for the window to be shown), to learn the
  // list's width.
  ensurePolished();
  layout()->activate();
  for (QWidget* frame : findChildren<QWidget*>()) {
    if (frame->layout()) frame->layout()->setGeometry(frame->contentsRect());
  }
  const int room = lstResut->width() - 2 * lstResut->frameWidth() - lstResut->verticalScrollBar()->sizeHint().width() -
                   2 * (lstResut->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, lstResut) + 1);
  // A condensed face of the type, where the font has one, keeps the type larger.
  QFont font = lstResut->font();
  font.setStretch(QFont::Condensed);
  const QFontMetrics start(font);
  std::string widestPartNo;
  int widestAdvance = -1;
  for (int i = 1; i <= CatalogueCount(); ++i) {
    const int advance = start.horizontalAdvance(QString::fromStdString(Catalogue(i).PartNo));
    if (advance > widestAdvance) {
      widestAdvance = advance;
      widestPartNo = Catalogue(i).PartNo;
    }
  }
  const QString widest = QString::fromStdString(design::EasyCandidateLine(design::WidestCandidate(widestPartNo)));
  const bool inPoints = font.pointSizeF() > 0;
  qreal size = inPoints ? font.pointSizeF() : font.pixelSize();
  const qreal step = inPoints ? 0.25 : 1;
  while (QFontMetrics(font).horizontalAdvance(widest) > room && size > 4 * step) {
    size -= step;
    if (inPoints) {
      font.setPointSizeF(size);
    } else {
      font.setPixelSize(static_cast<int>(size));
    }
  }
  lstResut->setFont(font);
}

void frmCoreChoise::closeEvent(QCloseEvent* event) {
  // A running search notices this at its next message processing and ends without a result.
  if (searching_) stopRequested_ = true;
  QWidget::closeEvent(event);
}

void frmCoreChoise::cmdJiSuan_Click() {
  if (searching_) return;
  // Message boxes and the search process window messages: the window may be closed or even
  // deleted meanwhile, so every step after one of them first asks whether it is still there.
  const QPointer<frmCoreChoise> self(this);
  {
    const QSignalBlocker refill(lstResut);
    lstResut->clear();
  }

  const std::string inductanceText = txtDianganliang->text().toStdString();
  const std::string currentText = txtDianliu->text().toStdString();
  design::EasyRequest request;
  request.CoreCount = ReadCount(cmbCoreCount->currentText());

  const design::EasyCheck checked = design::CheckEasyInputs(currentText, inductanceText);
  for (const std::string& text : checked.errors) {
    platform::desktop().ShowInformation(this, QString::fromUtf8(design::kEasyErrorTitle), QString::fromStdString(text));
    if (!self) return;
  }
  if (!checked.current || !checked.inductance) return;

  request.Current = *checked.current;
  request.TargetInductance = *checked.inductance;
  request.CurrentIsPeak = optIpeak->isChecked();
  request.AtZeroAmps = optStatic->isChecked();
  request.Density = ReadCount(cmbCurrentDensity->currentText());

  searching_ = true;
  stopRequested_ = false;
  // The search stops when the window is closed or deleted, or when the program's main window
  // goes away (File > Exit): nobody would see its result.
  const bool onScreen = window()->isVisible();
  const design::EasyPump pump = design::ThrottledPump([self, onScreen] {
    QCoreApplication::processEvents();
    return self && !self->stopRequested_ && (!onScreen || self->window()->isVisible());
  });
  design::EasyOutcome outcome;
  {
    // No control takes input meanwhile, yet none changes its look; the focus stays where it is.
    const platform::InputBlock noInput(this);
    outcome = design::RunEasySearch(request, pump);
  }
  if (!self) return;
  searching_ = false;
  if (outcome.end != design::EasyOutcome::End::Done) return;

  {
    const QSignalBlocker refill(lstResut);
    for (std::size_t k = 0; k < outcome.candidates.size() && k < EasyCandidates.size(); ++k) {
      EasyCandidates[k] = outcome.candidates[k];
      lstResut->addItem(QString::fromStdString(design::EasyCandidateLine(EasyCandidates[k])));
    }
  }
  if (outcome.wireWarning) {
    platform::desktop().ShowInformation(this, QString::fromUtf8(design::kEasyWarningTitle),
                                        QString::fromUtf8(design::kMsgNoWire));
    if (!self) return;
  }
  if (lstResut->count() == 0) {
    platform::desktop().ShowInformation(this, QString::fromUtf8(design::kEasyErrorTitle),
                                        QString::fromUtf8(design::kMsgNoCore));
  }
}

void frmCoreChoise::lstResut_Click() {
  const QList<QListWidgetItem*> selected = lstResut->selectedItems();
  const int row = selected.isEmpty() ? -1 : lstResut->row(selected.front());
  // No line selected: nothing to show. Line k is candidate k of the last search.
  if (searching_ || row < 0) return;
  const std::optional<std::string> detail = design::EasyDetailText(EasyCandidates[static_cast<std::size_t>(row)]);
  if (detail) txtShow->setPlainText(QString::fromStdString(*detail));
}

void frmCoreChoise::cmdRequestSample_Click() {
  platform::desktop().OpenWebPage(this, platform::MakerPage("/request-sample.asp"));
}

void frmCoreChoise::picLogo_Click() {
  platform::desktop().OpenWebPage(this, QString::fromLatin1(platform::kMakerHost));
}
