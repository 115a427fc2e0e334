// A window whose input is blocked: real input, delivered through the top-level window as the
// platform delivers it, reaches none of its controls, while they keep their look and the rest of
// the program keeps taking input. Each kind of input is tried once with the block and once after
// it, so that a try which could not have reached the control at all shows up as a failure.
#include <QApplication>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QMimeData>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QVBoxLayout>
#include <QtTest>
#include <memory>
#include <optional>

#include "../InputMethod.h"
#include "platform/InputBlock.h"

namespace {

enum class Input { Click, Keys, Wheel, Drop, AccessCharacter, InputMethod };

// Counts the events by which a widget would change its look for being disabled.
class LookWatch : public QObject {
 public:
  int changes = 0;

 protected:
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::EnabledChange || event->type() == QEvent::PaletteChange) ++changes;
    return false;
  }
};

// A top-level window: the blocked part (a box, a list to pick from, a button with an access
// character) and, beside it, a box outside the block.
struct Fixture {
  QWidget top;
  QWidget* blocked = nullptr;
  QLineEdit* box = nullptr;
  QComboBox* pick = nullptr;
  QPushButton* button = nullptr;
  QLineEdit* outside = nullptr;

  Fixture() {
    auto* layout = new QHBoxLayout(&top);
    blocked = new QWidget(&top);
    auto* inner = new QVBoxLayout(blocked);
    box = new QLineEdit(blocked);
    pick = new QComboBox(blocked);
    pick->addItems({QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3")});
    button = new QPushButton(QStringLiteral("Easy Design(&C)"), blocked);
    inner->addWidget(box);
    inner->addWidget(pick);
    inner->addWidget(button);
    outside = new QLineEdit(&top);
    layout->addWidget(blocked);
    layout->addWidget(outside);
  }

  QWindow* handle() { return top.windowHandle(); }
  QPoint At(QWidget* w) const { return w->mapTo(&top, w->rect().center()); }
};

// Sends one drag over `at` and drops it there only if it was accepted, as a platform does.
void DropText(QWindow* window, QPoint at, const QString& text) {
  QMimeData data;
  data.setText(text);
  QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, {});
  QCoreApplication::sendEvent(window, &enter);
  QDragMoveEvent move(at, Qt::CopyAction, &data, Qt::LeftButton, {});
  QCoreApplication::sendEvent(window, &move);
  if (move.isAccepted()) {
    QDropEvent drop(at, Qt::CopyAction, &data, Qt::LeftButton, {});
    QCoreApplication::sendEvent(window, &drop);
  } else {
    QDragLeaveEvent leave;
    QCoreApplication::sendEvent(window, &leave);
  }
}

void Wheel(QWindow* window, QPoint at) {
  QWheelEvent wheel(at, window->mapToGlobal(at), QPoint(), QPoint(0, -120), Qt::NoButton, {}, Qt::NoScrollPhase,
                    false);
  QCoreApplication::sendEvent(window, &wheel);
}

}  // namespace

class InputBlockTest : public QObject {
  Q_OBJECT
 private slots:
  void init();
  void cleanup();
  void noControlTakesInput_data();
  void noControlTakesInput();
  void controlsKeepTheirLookAndFocus();
  void windowDeletedWhileBlocked();

 private:
  std::unique_ptr<Fixture> f_;
};

void InputBlockTest::init() {
  f_ = std::make_unique<Fixture>();
  f_->top.show();
  QApplication::setActiveWindow(&f_->top);
  QVERIFY(QTest::qWaitForWindowActive(&f_->top));
}

void InputBlockTest::cleanup() { f_.reset(); }

void InputBlockTest::noControlTakesInput_data() {
  QTest::addColumn<Input>("input");
  QTest::newRow("a click gives no focus") << Input::Click;
  QTest::newRow("keys type nothing") << Input::Keys;
  QTest::newRow("the wheel picks nothing") << Input::Wheel;
  QTest::newRow("a drop lands nowhere") << Input::Drop;
  QTest::newRow("an access character presses nothing") << Input::AccessCharacter;
  QTest::newRow("input-method text goes nowhere") << Input::InputMethod;
}

void InputBlockTest::noControlTakesInput() {
  QFETCH(Input, input);
  Fixture& f = *f_;
  QSignalSpy pressed(f.button, &QPushButton::pressed);
  // The input, and whether it reached the blocked part.
  const auto tryInput = [&]() -> bool {
    switch (input) {
      case Input::Click:
        f.outside->setFocus();
        QTest::mouseClick(f.handle(), Qt::LeftButton, {}, f.At(f.box));
        return f.box->hasFocus();
      case Input::Keys:
        f.box->setFocus();
        f.box->clear();
        QTest::keyClick(f.handle(), Qt::Key_7);
        return f.box->text() == QLatin1String("7");
      case Input::Wheel:
        f.pick->setCurrentIndex(0);
        Wheel(f.handle(), f.At(f.pick));
        return f.pick->currentIndex() != 0;
      case Input::Drop:
        f.box->clear();
        DropText(f.handle(), f.At(f.box), QStringLiteral("42"));
        return f.box->text() == QLatin1String("42");
      case Input::AccessCharacter:
        pressed.clear();
        QTest::keyClick(f.handle(), Qt::Key_C, Qt::AltModifier);
        return !pressed.isEmpty();
      case Input::InputMethod:
        f.box->setFocus();
        f.box->clear();
        CommitFromInputMethod(QStringLiteral("7"));
        return f.box->text() == QLatin1String("7");
    }
    return false;
  };

  {
    const platform::InputBlock block(f.blocked);
    QVERIFY(!tryInput());
    // The rest of the window goes on taking input meanwhile.
    f.outside->setFocus();
    f.outside->clear();
    QTest::keyClick(f.handle(), Qt::Key_5);
    QCOMPARE(f.outside->text(), QStringLiteral("5"));
  }
  QVERIFY(tryInput());
}

void InputBlockTest::controlsKeepTheirLookAndFocus() {
  Fixture& f = *f_;
  LookWatch watch;
  const QList<QWidget*> controls = f.blocked->findChildren<QWidget*>();
  for (QWidget* w : controls) w->installEventFilter(&watch);
  f.box->setFocus();
  {
    const platform::InputBlock block(f.blocked);
    for (QWidget* w : controls) QVERIFY(w->isEnabled());
    QVERIFY(f.box->hasFocus());
  }
  QVERIFY(f.box->hasFocus());
  QCOMPARE(watch.changes, 0);
}

void InputBlockTest::windowDeletedWhileBlocked() {
  Fixture& f = *f_;
  std::optional<platform::InputBlock> block(std::in_place, f.blocked);
  delete f.blocked;
  block.reset();  // must not touch the deleted window
  f.outside->setFocus();
  QTest::keyClick(f.handle(), Qt::Key_5);
  QCOMPARE(f.outside->text(), QStringLiteral("5"));
}

QTEST_MAIN(InputBlockTest)
#include "InputBlockTest.moc"
