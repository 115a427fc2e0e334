#include "ControlEvents.h"

#include <QAbstractSpinBox>
#include <QComboBox>
#include <QEvent>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>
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

}  // namespace platform
