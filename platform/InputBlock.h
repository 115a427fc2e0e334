#pragma once
// A window that takes no input for a while, with every control keeping its look.
//
// Disabling the widgets would do the first, but it greys the whole window and repaints it twice
// (when it goes grey and when it comes back), a visible flash on every long operation. Instead,
// while an InputBlock lives:
//  - the window's controls are transparent for the pointer: a click, a wheel turn, a touch or a
//    drop over them lands on the window itself, so no control is pressed, scrolled or given the
//    focus by the pointer;
//  - every input event that still reaches one of its controls (the keys, an access character
//    such as Alt+C, input-method text, the context-menu key, or an event sent to a control
//    directly) is turned away as a disabled control would turn it away: not handled, and left to
//    the controls' parents outside the window.
// Nothing is repainted for it. Other windows of the program keep taking input.
#include <QObject>
#include <QPointer>
#include <utility>
#include <vector>

class QWidget;

namespace platform {

class InputBlock : public QObject {
  Q_OBJECT
 public:
  explicit InputBlock(QWidget* window);
  ~InputBlock() override;

  InputBlock(const InputBlock&) = delete;
  InputBlock& operator=(const InputBlock&) = delete;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  // The window may be deleted while the block lives (the operation it guards processes events).
  QPointer<QWidget> window_;
  // The window's children made transparent for the pointer, each with what it was before.
  std::vector<std::pair<QPointer<QWidget>, bool>> transparent_;
};

}  // namespace platform
