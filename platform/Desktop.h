#pragma once
// The desktop services the program asks of its surroundings: opening a web page in the default
// browser, opening the help file at its contents page, and showing a modal information message
// with an OK button. None of them reports a failure to the program: a page that does not open,
// or a help file that is missing, leaves everything as it was and shows nothing of our own.
//
// The running program uses the Qt implementation; tests install a RecordingDesktop, which answers
// every message at once as if OK had been pressed and keeps a list of what was asked.
#include <QString>
#include <functional>
#include <vector>

class QWidget;

namespace platform {

// The maker's web host. The maker is a stand-in: its host is a reserved example domain.
inline constexpr char kMakerHost[] = "https://www.example.com";
inline QString MakerPage(const char* path) { return QString::fromLatin1(kMakerHost) + QString::fromLatin1(path); }

class Desktop {
 public:
  virtual ~Desktop() = default;
  // Opens `url` in the default browser ("open", no parameters, shown normally). Result ignored.
  virtual void OpenWebPage(QWidget* owner, const QString& url) = 0;
  // Opens the help file `path` at its contents page; nothing at all when it cannot be opened.
  virtual void OpenHelpContents(QWidget* owner, const QString& path) = 0;
  // A modal message box with the information icon and one OK button; returns once it is closed.
  virtual void ShowInformation(QWidget* owner, const QString& title, const QString& text) = 0;
};

// The desktop in use: the Qt one unless a test installed another.
Desktop& desktop();
// Installs `d` (not owned) for every later call; nullptr restores the Qt implementation.
void InstallDesktop(Desktop* d);

class RecordingDesktop : public Desktop {
 public:
  enum class Kind { WebPage, HelpContents, Information };
  struct Call {
    Kind kind;
    QWidget* owner;
    QString title;  // message boxes only
    QString text;   // the message, the address, or the help file's path
  };

  RecordingDesktop() { InstallDesktop(this); }
  ~RecordingDesktop() override { InstallDesktop(nullptr); }
  RecordingDesktop(const RecordingDesktop&) = delete;
  RecordingDesktop& operator=(const RecordingDesktop&) = delete;

  void OpenWebPage(QWidget* owner, const QString& url) override;
  void OpenHelpContents(QWidget* owner, const QString& path) override;
  void ShowInformation(QWidget* owner, const QString& title, const QString& text) override;

  std::vector<Call> calls;
  // Runs while a message "is on screen", before it counts as answered (lets a test look at the
  // window in that moment).
  std::function<void(const Call&)> onInformation;

  std::vector<Call> messages() const;
  void clear() { calls.clear(); }
};

}  // namespace platform
