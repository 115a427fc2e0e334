#include "InputBlock.h"

#include <QCoreApplication>
#include <QEvent>
#include <QWidget>

namespace platform {

namespace {

// The events by which a control takes input: the ones a disabled control does not handle.
bool IsInput(QEvent::Type type) {
  switch (type) {
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::Shortcut:
    case QEvent::InputMethod:
    case QEvent::ContextMenu:
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
    case QEvent::Wheel:
    case QEvent::DragEnter:
    case QEvent::DragMove:
    case QEvent::Drop:
    case QEvent::TabletPress:
    case QEvent::TabletRelease:
    case QEvent::TabletMove:
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
    case QEvent::TouchCancel:
      return true;
    default:
      return false;
  }
}

}  // namespace

InputBlock::InputBlock(QWidget* window) : window_(window) {
  // The window's own children, not the window: the pointer then lands on the window itself,
  // which takes no focus, whether it is a top-level window or a child inside a frame.
  for (QWidget* child : window->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
    if (child->isWindow()) continue;
    transparent_.push_back({child, child->testAttribute(Qt::WA_TransparentForMouseEvents)});
    child->setAttribute(Qt::WA_TransparentForMouseEvents, true);
  }
  QCoreApplication::instance()->installEventFilter(this);
}

InputBlock::~InputBlock() {
  QCoreApplication::instance()->removeEventFilter(this);
  for (const auto& [child, was] : transparent_) {
    if (child) child->setAttribute(Qt::WA_TransparentForMouseEvents, was);
  }
}

bool InputBlock::eventFilter(QObject* watched, QEvent* event) {
  if (!IsInput(event->type()) || !window_ || !watched->isWidgetType()) return false;
  auto* control = static_cast<QWidget*>(watched);
  if (control != window_ && !window_->isAncestorOf(control)) return false;
  // Unhandled, as by a disabled control: the event goes on to the parents outside the window.
  event->ignore();
  return true;
}

}  // namespace platform
