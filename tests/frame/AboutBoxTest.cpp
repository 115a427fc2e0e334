// The About box on its own.
#include <QApplication>
#include <QLabel>
#include <QLayout>
#include <QPushButton>
#include <QScreen>
#include <QAbstractTextDocumentLayout>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>
#include <memory>
#include <QTimer>
#include <QtTest>

#include "FrameTests.h"
#include "frame/frmAbout.h"
#include "platform/StoredPicture.h"

namespace {

// The label's text laid out as the label lays it out: its font, its width, no margin.
std::unique_ptr<QTextDocument> Shown(const QLabel* label) {
  auto doc = std::make_unique<QTextDocument>();
  // The default margin would narrow the text area, and lines would break earlier than in the
  // label.
  doc->setDocumentMargin(0);
  doc->setDefaultFont(label->font());
  doc->setDefaultTextOption(QTextOption(label->alignment()));
  QTextOption wrap = doc->defaultTextOption();
  // Lines break only between words, so an address that offers no break point stays in one piece.
  wrap.setWrapMode(QTextOption::WordWrap);
  doc->setDefaultTextOption(wrap);
  doc->setPlainText(label->text());
  doc->setTextWidth(label->contentsRect().width());
  // Layout is lazy: without this call the text block could still report no lines to the caller.
  doc->size();  // lays the text out
  return doc;
}

}  // namespace

// A new recorder for each test starts with an empty call list, so the count of one in
// logoOpensHomePage holds.
void AboutBoxTest::init() { desktop_ = std::make_unique<platform::RecordingDesktop>(); }

void AboutBoxTest::cleanup() {
  desktop_.reset();
  // Hidden top-level widgets count too. The macro keeps the event loop running while it waits, so
  // pending deletions can finish; a window left over fails the test that left it.
  QTRY_VERIFY(QApplication::topLevelWidgets().isEmpty());
}

void AboutBoxTest::placedSizedAndCaptioned() {
  frmAbout about;
  about.show();
  QVERIFY(QTest::qWaitForWindowExposed(&about));
  QCOMPARE(about.windowTitle(), QStringLiteral("关于磁芯计算软件"));
  // The inside of the box: 5925 x 4545 twips at 2340, 1935 twips from the screen's corner.
  QCOMPARE(about.geometry().topLeft(), about.screen()->geometry().topLeft() + QPoint(156, 129));
  // At 15 twips to the pixel, 5925 / 15 = 395 and 4545 / 15 = 303; the position works the same
  // way, 2340 / 15 = 156 and 1935 / 15 = 129.
  QCOMPARE(about.size(), QSize(395, 303));
  // Equal limits mean that the user cannot resize the box.
  QCOMPARE(about.minimumSize(), about.maximumSize());
  QVERIFY(about.isModal());
  QVERIFY(!(about.windowFlags() & Qt::WindowMinimizeButtonHint));
  QVERIFY(!(about.windowFlags() & Qt::WindowMaximizeButtonHint));
  QVERIFY(about.windowFlags() & Qt::WindowCloseButtonHint);
  auto* ok = about.findChild<QPushButton*>(QStringLiteral("cmdOK"));
  QCOMPARE(ok->text(), QStringLiteral("OK"));
  QVERIFY(ok->isDefault());
}

void AboutBoxTest::texts() {
  frmAbout about;
  const auto text = [&](const char* name) { return about.findChild<QLabel*>(QString::fromLatin1(name))->text(); };
  QCOMPARE(text("lblTitle"), QStringLiteral("About Dudozuzu Ruvivu Daze"));
  QVERIFY(text("lblVersion").startsWith(QStringLiteral("V3.0(Beta)")));
  // The address is joined by zero-width word joiners, which keep a wrap from breaking it.
  const QString host = QString::fromLatin1(platform::kMakerHost);
  // The closing space belongs to the sentence: its length serves below as the index where the
  // address starts.
  const QString sentence = QStringLiteral("If you have any question, please visit our website ");
  // The joiners are removed from the returned copy only; the label keeps them.
  QCOMPARE(text("lblDescription").remove(QChar(0x2060)), sentence + host);
  const QStringList msg = text("labMsg").split(QStringLiteral("\r\n"));
  // The count is checked first, since a failed check leaves the test before the list is indexed.
  QCOMPARE(msg.size(), 3);
  QCOMPARE(msg[0], QStringLiteral("You can request the samples："));
  QVERIFY(msg[1].startsWith(QStringLiteral("Tel:")));
  QVERIFY(msg[2].startsWith(QStringLiteral("Email:")));
  const QStringList disclaimer = text("lblDisclaimer").split(QStringLiteral("\r\n"));
  QCOMPARE(disclaimer.size(), 2);
  QCOMPARE(disclaimer[1], QStringLiteral("VEXA Software Support, Tel:+1-555-0187"));  // a role, no person
  for (const char* name : {"lblTitle", "lblVersion", "lblDescription", "labMsg", "lblDisclaimer"}) {
    auto* label = about.findChild<QLabel*>(QString::fromLatin1(name));
    QCOMPARE(label->palette().color(QPalette::WindowText), QColor(Qt::black));
  }
  QVERIFY(about.findChild<QFrame*>(QStringLiteral("Line1")));

  // Shown, every text has the room it needs within the box's fixed size.
  about.show();
  QVERIFY(QTest::qWaitForWindowExposed(&about));
  QVERIFY(about.layout()->minimumSize().width() <= about.width());
  QVERIFY(about.layout()->minimumSize().height() <= about.height());
  for (QLabel* label : about.findChildren<QLabel*>()) {
    // A wrapping label's height depends on the width it was given, so its size hint alone would
    // not tell whether the text fits.
    const int needed = label->wordWrap() ? label->heightForWidth(label->width()) : label->sizeHint().height();
    QVERIFY2(label->height() >= needed, qPrintable(label->objectName()));
    if (!label->wordWrap()) QVERIFY2(label->width() >= label->sizeHint().width(), qPrintable(label->objectName()));
  }
  auto* ok = about.findChild<QPushButton*>(QStringLiteral("cmdOK"));
  QVERIFY(ok->width() >= ok->sizeHint().width());
  // The description wraps, but the address stands whole on one of its lines.
  const std::unique_ptr<QTextDocument> description = Shown(about.findChild<QLabel*>(QStringLiteral("lblDescription")));
  const QString shown = description->toPlainText();
  // The sentence has 51 characters, so the address starts at position 51. The end is taken from
  // the shown text, which still contains the joiners.
  const int at = static_cast<int>(sentence.size());  // the address follows the sentence, to the end
  const int end = static_cast<int>(shown.size());
  // The text is a single paragraph, so positions in this first block equal positions in the whole
  // string.
  QTextLayout* lines = description->begin().layout();
  QVERIFY(lines->lineCount() > 1);
  const QTextLine line = lines->lineForTextPosition(at);
  QVERIFY(line.isValid());
  // The line's start plus its length is the position just past its last character. An address
  // broken over two lines would end beyond it.
  QVERIFY2(end <= line.textStart() + line.textLength(),
           qPrintable(description->toPlainText().mid(line.textStart(), line.textLength())));
  // The title and the version line each stand on one line beside the logo.
  for (const char* name : {"lblTitle", "lblVersion"}) {
    auto* label = about.findChild<QLabel*>(QString::fromLatin1(name));
    QVERIFY2(label->fontMetrics().horizontalAdvance(label->text()) <= label->contentsRect().width(), name);
  }
}

void AboutBoxTest::closes_data() {
  // The numbers select the case in closes(); 3 falls to its default branch.
  QTest::addColumn<int>("how");
  QTest::newRow("OK clicked") << 0;
  QTest::newRow("Enter") << 1;
  QTest::newRow("Esc") << 2;
  QTest::newRow("close button") << 3;
}

void AboutBoxTest::closes() {
  QFETCH(int, how);
  frmAbout about;
  // A failed QVERIFY inside the lambda returns from the lambda only. This flag shows that it ran
  // to its end.
  bool closedByUs = false;
  // exec() blocks until the box closes, so the closing action is queued beforehand and runs inside
  // the box's own event loop.
  QTimer::singleShot(0, &about, [&] {
    QVERIFY(about.isVisible());
    switch (how) {
      case 0:
        QTest::mouseClick(about.findChild<QPushButton*>(QStringLiteral("cmdOK")), Qt::LeftButton);
        break;
      case 1:
        // The key goes to the box itself, which passes Enter on to its default button.
        QTest::keyClick(&about, Qt::Key_Return);
        break;
      case 2:
        QTest::keyClick(&about, Qt::Key_Escape);
        break;
      default:
        about.close();
        break;
    }
    closedByUs = true;
  });
  // Without this, a box that ignored the action would hang the run in exec(). The value 99 differs
  // from the accepted and rejected results, 1 and 0. With the box as context, the timer's action
  // is dropped once the box is destroyed.
  QTimer::singleShot(2000, &about, [&] { about.done(99); });  // a box that did not close
  const int result = about.exec();
  QVERIFY(closedByUs);
  QVERIFY(result != 99);
  QVERIFY(!about.isVisible());
}

void AboutBoxTest::logoOpensHomePage() {
  frmAbout about;
  about.show();
  QVERIFY(QTest::qWaitForWindowExposed(&about));
  auto* logo = about.findChild<platform::StoredPicture*>(QStringLiteral("picIcon"));
  QVERIFY(logo != nullptr);
  QVERIFY(logo->isLoaded());
  QCOMPARE(logo->size(), QSize(160, 60));  // the logo's own size
  QCOMPARE(logo->cursor().shape(), Qt::BitmapCursor);
  QCOMPARE(logo->cursor().hotSpot(), QPoint(10, 2));
  QTest::mouseClick(logo, Qt::LeftButton);
  // Exactly one request per click; the check also guards the front() calls below against an empty
  // list.
  QCOMPARE(desktop_->calls.size(), std::size_t{1});
  QCOMPARE(desktop_->calls.front().kind, platform::RecordingDesktop::Kind::WebPage);
  QCOMPARE(desktop_->calls.front().text, QString::fromLatin1(platform::kMakerHost));
  QCOMPARE(desktop_->calls.front().owner, &about);
  // Following the logo leaves the box open, unlike the OK button.
  QVERIFY(about.isVisible());
}
