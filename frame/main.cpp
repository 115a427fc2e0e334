#include <QApplication>
#include "MDIMain.h"
int main(int argc, char** argv) {
  QApplication app(argc, argv);
  MDIMain w;
  w.show();
  return app.exec();
}
