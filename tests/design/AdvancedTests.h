/*
 * Declares two Qt Test classes: one checks the text builders alone, the other drives a live
 * frmDiangan through its controls. Qt Test calls the private slots as tests and feeds a test the
 * rows of the slot with the same name plus _data. For the window class, init() builds a recorder
 * and a window before each row and cleanup() destroys them after it, so no window state passes
 * between rows. The private helpers find controls by object name, send them input and read the
 * texts back.
 */
#pragma once
// The test classes of the Advanced window's executable (run one after another by its main).
#include <QObject>
#include <memory>

#include "design/frmDiangan.h"
#include "platform/Desktop.h"

class AdvancedTextTest : public QObject {
  Q_OBJECT
 private slots:
  void initTestCase();
  void coreTextOfTheCatalogueRecord();
  void solutionTextLinesAndPatterns();
  void solutionTextWithoutAValue_data();
  void solutionTextWithoutAValue();
  void coreTextWithoutAValue();
};

class AdvancedWindowTest : public QObject {
  Q_OBJECT
 private slots:
  void initTestCase();
  void init();
  void cleanup();

  void firstOpening();
  void initialTextsBeforeActivation();
  void controlsAndCaptions();
  void tabOrder();
  void rmsCascade_data();
  void rmsCascade();
  void peakEditOverwritesRipple();
  void rippleShortcutKeys();
  void doubleClickSuggestions();
  void focusRules_data();
  void focusRules();
  void tabbingThroughAFreshWindow();
  void keyRules_data();
  void keyRules();
  void inputMethodTextFollowsKeyRules_data();
  void inputMethodTextFollowsKeyRules();
  void shortcutKeysDiscardedContextPasteAccepted();
  void contextMenuIsNoLeaving_data();
  void contextMenuIsNoLeaving();
  void scrollBarAndTurnsInStep();
  void pastedTurns();
  void halvesRoundToEven_data();
  void halvesRoundToEven();
  void wireCount();
  void noWiresCorrectedOnlyPastTheChecks_data();
  void noWiresCorrectedOnlyPastTheChecks();
  void noCoresCorrectedToOne_data();
  void noCoresCorrectedToOne();
  void pickedWireAndCoreCount();
  void searchBox_data();
  void searchBox();
  void searchDropsSelectionWithoutRecalculating();
  void listKeysChooseACore();
  void exampleCoreTexts();
  void textsFitTheirBoxes();
  void silentStops_data();
  void silentStops();
  void windingWarningThreshold();
  void calculateMessages_data();
  void calculateMessages();
  void calculateLeavesWarningLabel();
  void calculateByMouseRunsFocusRuleFirst();
  void arithmeticLimits_data();
  void arithmeticLimits();
  void comboTextWaitsForAnotherInput_data();
  void comboTextWaitsForAnotherInput();

 private:
  // Defined in AdvancedWindowTest.cpp, so only that source can instantiate it.
  template <class T>
  T* control(const char* name) const;
  void typeInto(const char* name, const QString& keys);
  void appendTo(const char* name, const QString& keys);
  void focusOn(const char* name);
  void clearBox(const char* name);
  void pasteInto(const char* name, const QString& text);
  void pickCore(const QString& partNo);
  void fillExample();
  QString solution() const;
  QString coreText() const;
  QStringList shownTexts() const;
  void verifyNoNonFiniteText() const;

  // Declared before window_, because members are destroyed in reverse order: the recorder must
  // outlive the window that reports to it. cleanup() keeps the same order.
  std::unique_ptr<platform::RecordingDesktop> desktop_;
  std::unique_ptr<frmDiangan> window_;
};
