/*
 * Builds a fixed-size dialog entirely in its constructor: the widgets are created first, then
 * arranged in nested layouts, then the texts are completed, and last the window is sized and
 * placed. OK closes it through accept, while a click on the logo goes to picIcon_Click, which
 * hands the maker's address to the platform desktop. The address shown in the text is a separate
 * copy, prepared for display only.
 */
#include "frmAbout.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

#include "platform/Desktop.h"
#include "platform/Named.h"
#include "platform/StoredPicture.h"

namespace {

// Client area 5925 x 4545 twips, its top-left corner 2340, 1935 twips from the screen's.
constexpr int kClientWidth = 395;
// At 15 twips a pixel: 4545 / 15 = 303, and for the corner 2340 / 15 = 156 and 1935 / 15 = 129.
constexpr int kClientHeight = 303;
constexpr int kClientLeft = 156;
constexpr int kClientTop = 129;

const char kCrLf[] = "\r\n";

// The contact values and notices the maker supplies.
const char kCredit[] = "  VEXA Magnetics";
const char kTelephone[] = "Tel:+1-555-0134";
const char kEmail[] = "Email:samples@example.com";
const char kNotice[] = "This software belongs to VEXA and must not be used for commercial purposes.";
const char kSupport[] = "VEXA Software Support, Tel:+1-555-0187";

// `text` with a word joiner (U+2060, no width) between every two characters: a wrapping label
// never breaks it (a plain wrap breaks a web address after "https://").
QString Unbroken(const QString& text) {
  QString joined;
  for (qsizetype i = 0; i < text.size(); ++i) {
    // No joiner goes before the first character, nor before a low surrogate, which would split a
    // surrogate pair. "abc" grows from 3 to 5 code units; an empty text stays empty.
    if (i > 0 && !text[i].isLowSurrogate()) joined += QChar(0x2060);
    joined += text[i];
  }
  return joined;
}

QLabel* NamedLabel(const char* name, const QString& text, QWidget* parent) {
  return platform::Named(new QLabel(text, parent), name);
}

}  // namespace

frmAbout::frmAbout(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint) {
  setObjectName(QStringLiteral("frmAbout"));
  setWindowTitle(QStringLiteral("关于磁芯计算软件"));
  setModal(true);

  // Only the labels in the loop below take this palette; the button and the line keep the dialog's
  // own.
  QPalette black = palette();
  black.setColor(QPalette::WindowText, Qt::black);

  picIcon = platform::Named(new platform::StoredPicture(QStringLiteral(":/logo/maker-logo.svg"), this), "picIcon");
  picIcon->setCursor(platform::HandCursor(devicePixelRatioF()));
  connect(picIcon, &platform::StoredPicture::clicked, this, &frmAbout::picIcon_Click);

  lblTitle = NamedLabel("lblTitle", QString(), this);
  QFont titleFont = lblTitle->font();
  titleFont.setBold(true);
  lblTitle->setFont(titleFont);
  lblTitle->setWordWrap(true);
  lblVersion = NamedLabel("lblVersion", QStringLiteral("V3.0(Beta)") + QString::fromUtf8(kCredit), this);
  lblVersion->setWordWrap(true);
  // For the label only: the joiners are real characters, so this string must not be opened as an
  // address.
  const QString site = Unbroken(QString::fromLatin1(platform::kMakerHost));
  lblDescription =
      NamedLabel("lblDescription", QStringLiteral("If you have any question, please visit our website ") + site, this);
  lblDescription->setWordWrap(true);
  labMsg = NamedLabel("labMsg", QStringLiteral("You can request the samples："), this);
  Line1 = platform::Named(new QFrame(this), "Line1");
  Line1->setFrameShape(QFrame::HLine);
  Line1->setFrameShadow(QFrame::Sunken);
  lblDisclaimer = NamedLabel("lblDisclaimer", QString::fromUtf8(kNotice), this);
  lblDisclaimer->setWordWrap(true);
  for (QLabel* label : {lblTitle, lblVersion, lblDescription, labMsg, lblDisclaimer}) label->setPalette(black);

  cmdOK = platform::Named(new QPushButton(QStringLiteral("OK"), this), "cmdOK");
  cmdOK->setDefault(true);
  cmdOK->setAutoDefault(true);
  cmdOK->setMinimumWidth(84);
  connect(cmdOK, &QPushButton::clicked, this, &QDialog::accept);

  auto* heading = new QVBoxLayout;
  heading->setSpacing(4);
  heading->addWidget(lblTitle);
  heading->addWidget(lblVersion);
  heading->addStretch(1);
  auto* top = new QHBoxLayout;
  top->setSpacing(8);
  top->addWidget(picIcon, 0, Qt::AlignTop);
  top->addLayout(heading, 1);

  auto* bottom = new QHBoxLayout;
  bottom->addWidget(lblDisclaimer, 1);
  bottom->addWidget(cmdOK, 0, Qt::AlignBottom);

  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(14, 12, 14, 12);
  layout->setSpacing(8);
  layout->addLayout(top);
  layout->addWidget(lblDescription);
  layout->addWidget(labMsg);
  layout->addStretch(1);
  layout->addWidget(Line1);
  layout->addLayout(bottom);

  // Load.
  lblTitle->setText(QStringLiteral("About Dudozuzu Ruvivu Daze"));
  // Appends to the text given at creation, so that text must be set first. The label ends up with
  // three lines: the request line, the telephone and the mail address.
  labMsg->setText(labMsg->text() + QString::fromLatin1(kCrLf) + QString::fromUtf8(kTelephone) +
                  QString::fromLatin1(kCrLf) + QString::fromUtf8(kEmail));
  lblDisclaimer->setText(lblDisclaimer->text() + QString::fromLatin1(kCrLf) + QString::fromUtf8(kSupport));

  setFixedSize(kClientWidth, kClientHeight);
  // The offsets count from the corner of the parent's screen, or of the dialog's own without a
  // parent. On a screen starting at x = 1920 the client area begins at 1920 + 156 = 2076; with no
  // screen at all the origin is 0, 0.
  const QScreen* where = parent ? parent->screen() : screen();
  const QPoint origin = where ? where->geometry().topLeft() : QPoint(0, 0);
  // The client area's corner, not the frame's: setGeometry places the inside of the window.
  setGeometry(QRect(origin + QPoint(kClientLeft, kClientTop), QSize(kClientWidth, kClientHeight)));
}

// Uses the plain host, without the joiners of the label.
void frmAbout::picIcon_Click() { platform::desktop().OpenWebPage(this, QString::fromLatin1(platform::kMakerHost)); }
