/*
 * Routes the program's requests to its surroundings through one replaceable object. desktop()
 * picks the installed object, or else a Qt implementation built on first use. A RecordingDesktop
 * carries nothing out: it appends each request to calls in order, and messages() filters the
 * information boxes from that list.
 */
#include "Desktop.h"

#include <QDesktopServices>
#include <QFileInfo>
#include <QMessageBox>
#include <QUrl>

namespace platform {
namespace {

class QtDesktop final : public Desktop {
 public:
  void OpenWebPage(QWidget*, const QString& url) override { QDesktopServices::openUrl(QUrl(url)); }

  void OpenHelpContents(QWidget*, const QString& path) override {
    // The help file opens in whatever viewer the desktop has for it; a missing file is silent.
    if (QFileInfo::exists(path)) QDesktopServices::openUrl(QUrl::fromLocalFile(path));
  }

  void ShowInformation(QWidget* owner, const QString& title, const QString& text) override {
    QMessageBox box(QMessageBox::Information, title, text, QMessageBox::Ok, owner);
    box.exec();
  }
};

QtDesktop& qtDesktop() {
  static QtDesktop instance;
  return instance;
}

// Not owned: whoever installs an object must uninstall it before destroying it.
Desktop* installed = nullptr;

}  // namespace

Desktop& desktop() { return installed ? *installed : qtDesktop(); }
void InstallDesktop(Desktop* d) { installed = d; }

void RecordingDesktop::OpenWebPage(QWidget* owner, const QString& url) {
  calls.push_back({Kind::WebPage, owner, {}, url});
}

void RecordingDesktop::OpenHelpContents(QWidget* owner, const QString& path) {
  calls.push_back({Kind::HelpContents, owner, {}, path});
}

void RecordingDesktop::ShowInformation(QWidget* owner, const QString& title, const QString& text) {
  calls.push_back({Kind::Information, owner, title, text});
  // The message is recorded first, so the callback already finds it in calls. Its reference holds
  // only until calls grows or is cleared.
  if (onInformation) onInformation(calls.back());
}

std::vector<RecordingDesktop::Call> RecordingDesktop::messages() const {
  std::vector<Call> out;
  for (const Call& c : calls) {
    if (c.kind == Kind::Information) out.push_back(c);
  }
  return out;
}

}  // namespace platform
