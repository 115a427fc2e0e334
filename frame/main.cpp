/*
 * Creates the application before the main window, then runs the event loop until quitting.
 */
#include <QApplication>
#include <QIcon>

#include "MDIMain.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QApplication::setWindowIcon(QIcon(QStringLiteral(":/icons/program.svg")));
  MDIMain w;
  w.show();
  w.activateWindow();
  return app.exec();
}
