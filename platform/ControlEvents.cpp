#include "ControlEvents.h"

#include <QAbstractSpinBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QEvent>
#include <QFocusEvent>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPointer>
#include <QWidget>

namespace platform {

std::optional<char32_t> TypedCharacter(const QKeyEvent& event) {
  const int key = event.key();
  switch (key) {
    case Qt::Key_Backspace:
      return U'\b';
    case Qt::Key_Return:
    case Qt::Key_Enter:
      return U'\r';
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
    case Qt::Key_Escape:
    case Qt::Key_Delete:
      return std::nullopt;
    default:
      break;
  }
  const Qt::KeyboardModifiers mods = event.modifiers();
  if ((mods & Qt::ControlModifier) && !(mods & Qt::AltModifier)) {
    // Ctrl with a letter types its control character, whatever text the platform attached.
    if (key >= Qt::Key_A && key <= Qt::Key_Z) return static_cast<char32_t>(key - Qt::Key_A + 1);
    if (key == Qt::Key_BracketLeft) return U'\x1b';
    if (key == Qt::Key_Backslash) return U'\x1c';
    if (key == Qt::Key_BracketRight) return U'\x1d';
  }
  const QString text = event.text();
  if (text.isEmpty()) return std::nullopt;
  const char32_t ch = text.toUcs4().value(0);
  if (ch == 0x7f) return std::nullopt;  // some platforms give Delete this text
  return ch;
}

namespace {

// A context menu (or a combo box's list) opening over a control and closing again: the control
// keeps the focus all the while, so neither is an entering or a leaving.
bool ForPopup(const QEvent& event) {
  return static_cast<const QFocusEvent&>(event).reason() == Qt::PopupFocusReason;
}

// The line edit inside an editable combo box or a spin box, where the mouse and the keys land.
QLineEdit* InnerLineEdit(QWidget* control) {
  if (auto* combo = qobject_cast<QComboBox*>(control)) return combo->lineEdit();
  if (auto* spin = qobject_cast<QAbstractSpinBox*>(control)) return spin->findChild<QLineEdit*>();
  return nullptr;
}

}  // namespace

ControlEvents::ControlEvents(QWidget* control) : QObject(control), control_(control) {}

ControlEvents* ControlEvents::Attach(QWidget* control) {
  auto* events = new ControlEvents(control);
  control->installEventFilter(events);
  if (QLineEdit* inner = InnerLineEdit(control)) inner->installEventFilter(events);
  return events;
}

void ControlEvents::DetachAll(QWidget* window) {
  const QList<ControlEvents*> all = window->findChildren<ControlEvents*>();
  for (ControlEvents* events : all) {
    events->control_->removeEventFilter(events);
    if (QLineEdit* inner = InnerLineEdit(events->control_)) inner->removeEventFilter(events);
    delete events;
  }
  for (QObject* child : window->findChildren<QObject*>()) child->disconnect(window);
}

bool ControlEvents::eventFilter(QObject* watched, QEvent* event) {
  switch (event->type()) {
    case QEvent::KeyPress: {
      if (!keyPress) break;
      // A combo box hands its keys on to its line edit: decide once, where the key first lands.
      if (watched != control_ && control_->hasFocus()) break;
      const auto ch = TypedCharacter(*static_cast<QKeyEvent*>(event));
      if (ch && !keyPress(*ch)) return true;
      break;
    }
    case QEvent::InputMethod: {
      // Decided where the event first lands: the focus object, which for an editable combo box
      // is the combo box itself. The single characters delivered from here pass untouched, and
      // the event goes on without its commit, so the line edit that a combo box hands them on
      // to never asks the rule a second time.
      auto* input = static_cast<QInputMethodEvent*>(event);
      if (!keyPress || delivering_ || input->commitString().isEmpty()) break;
      if (!TypeCommittedText(watched, *input)) return true;
      break;
    }
    case QEvent::FocusIn:
      if (watched == control_ && gotFocus && !ForPopup(*event)) gotFocus();
      break;
    case QEvent::FocusOut:
      if (watched == control_ && lostFocus && !ForPopup(*event)) lostFocus();
      break;
    case QEvent::MouseButtonDblClick:
      if (dblClick) dblClick();
      break;
    default:
      break;
  }
  return QObject::eventFilter(watched, event);
}

bool ControlEvents::TypeCommittedText(QObject* watched, QInputMethodEvent& event) {
  // A cascade of the rule or of a change may delete the control, and this object with it; the
  // rule is a copy for that reason.
  const QPointer<ControlEvents> self(this);
  const QPointer<QObject> target(watched);
  const std::function<bool(char32_t)> rule = keyPress;
  int replacementStart = event.replacementStart();
  int replacementLength = event.replacementLength();
  for (const char32_t ch : event.commitString().toUcs4()) {
    // Enter or Backspace inside a commit string is no key: neither asked nor inserted.
    if (QChar::category(ch) == QChar::Other_Control) continue;
    const bool kept = rule(ch);
    if (!self || !target) return false;
    if (!kept) continue;
    QInputMethodEvent single;
    single.setCommitString(QString::fromUcs4(&ch, 1), replacementStart, replacementLength);
    replacementStart = replacementLength = 0;
    delivering_ = true;
    QCoreApplication::sendEvent(watched, &single);
    if (!self || !target) return false;
    delivering_ = false;
  }
  // The replacement went with the first kept character, or is dropped with the whole commit.
  event.setCommitString(QString(), 0, 0);
  return true;
}

}  // namespace platform
