#pragma once
// Text committed by an input method (CJK input, dead keys, compose), sent as the platform's
// input context sends it: one QInputMethodEvent to the focus object.
#include <QCoreApplication>
#include <QGuiApplication>
#include <QInputMethodEvent>

// Commits `text`, replacing `replaceLength` characters from `replaceFrom` (counted from the
// cursor), while `preedit` stays in composition with the cursor at its end.
inline void CommitFromInputMethod(const QString& text, int replaceFrom = 0, int replaceLength = 0,
                                  const QString& preedit = QString()) {
  QList<QInputMethodEvent::Attribute> attributes;
  if (!preedit.isEmpty()) attributes.append({QInputMethodEvent::Cursor, int(preedit.size()), 1});
  QInputMethodEvent event(preedit, attributes);
  event.setCommitString(text, replaceFrom, replaceLength);
  QCoreApplication::sendEvent(QGuiApplication::focusObject(), &event);
}
