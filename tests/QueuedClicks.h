#pragma once
// Two clicks of the user that wait while the program is busy: the close of a child window, then
// its menu entry. Both are delivered in that order by the next message processing, so the entry
// is chosen while the closed window still waits for its deletion.
#include <QAction>
#include <QCoreApplication>
#include <QMdiSubWindow>
#include <QRegularExpression>
#include <QtTest>

inline void QueueCloseThenChoose(QMdiSubWindow* sub, QAction* entry) {
  // The workspace warns when the menu brings forward a window it no longer holds ("not inside
  // workspace", or "workspace is empty" when that window was the only one).
  QTest::failOnWarning(QRegularExpression(QStringLiteral("^QMdiArea::setActiveSubWindow: ")));
  QMetaObject::invokeMethod(sub, &QWidget::close, Qt::QueuedConnection);
  QMetaObject::invokeMethod(entry, &QAction::trigger, Qt::QueuedConnection);
}

// Queues both clicks and delivers them at once, then the deferred deletes they leave.
inline void CloseThenChooseAtOnce(QMdiSubWindow* sub, QAction* entry) {
  QueueCloseThenChoose(sub, entry);
  QCoreApplication::processEvents();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}
