#pragma once
// The events the windows are written against, taken from Qt's own: a typed character that the
// handler may cancel (KeyPress), entering and leaving (GotFocus / LostFocus) and DblClick.
// Change and Click come straight from the controls' signals (textChanged, activated, ...).
//
// A typed character is what a key types: a key with text, Enter as '\r', Backspace as '\b', and
// a key pressed with Ctrl as its control character (Ctrl+V is 0x16), whether the platform put the
// control code or the plain letter into the event. Keys that type nothing (Delete, arrows, Home,
// End, function keys, Shift+Insert) are not typed characters and pass untouched.
//
// Text an input method commits (CJK input, dead keys, compose) is typed too: each character of
// the commit string, one after another, as if its key had been pressed; the kept ones reach the
// box one by one, so that it changes per character as under the keys. A control character
// inside a commit string is no key: it is neither typed nor inserted. The text still being
// composed (the preedit) always reaches the box. A control without a key rule takes every
// commit as it is, and pasting is never a typed character.
//
// Entering and leaving are the focus moving to another control; a context menu opening over a
// control and closing again (its Paste, say) is neither.
#include <QObject>
#include <functional>
#include <optional>

class QInputMethodEvent;
class QKeyEvent;
class QWidget;

namespace platform {

// The character `event` types, or nothing when the key types no character.
std::optional<char32_t> TypedCharacter(const QKeyEvent& event);

class ControlEvents : public QObject {
  Q_OBJECT
 public:
  // Watches `control` (and, for an editable combo box or a spin box, the line edit inside it,
  // where the mouse and the keys really arrive). The object lives as long as the control.
  static ControlEvents* Attach(QWidget* control);

  // Stops every handler of `window`: the events of each control inside it and the controls'
  // signals to it. A window calls it from its destructor: a window that is going away takes the
  // focus from its boxes (a LostFocus) and empties its lists (a selection change) when only its
  // QWidget part is left, and no handler may run on it then.
  static void DetachAll(QWidget* window);

  // Returns false to cancel the character (the key, or the committed character, then does
  // nothing at all).
  std::function<bool(char32_t)> keyPress;
  std::function<void()> gotFocus;
  std::function<void()> lostFocus;
  std::function<void()> dblClick;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  explicit ControlEvents(QWidget* control);
  // Types the characters `event` commits into `watched` one by one through the key rule, and
  // leaves `event` with its preedit only. False when the control or this object was deleted
  // meanwhile: the event then goes no further.
  bool TypeCommittedText(QObject* watched, QInputMethodEvent& event);

  QWidget* control_;
  bool delivering_ = false;  // a single kept character is on its way to the control
};

}  // namespace platform
