#pragma once
// The program's help window: the manual's contents and a search on the left, the page on the
// right, with Back, Forward and Home above. Links to web pages open in the desktop's browser.

#include <QWidget>

#include "help/HelpIndex.h"

class QLineEdit;
class QListWidget;
class QTextBrowser;
class QToolButton;
class QTreeWidget;
class QTreeWidgetItem;
class QTabWidget;
class QUrl;

namespace kelvara {

class THelpWindow : public QWidget {
  Q_OBJECT
 public:
  /// A help window over the manual in `folder`, showing nothing yet.
  explicit THelpWindow(const QString& folder, QWidget* parent = nullptr);

  /// Shows the page `file` of the manual (a name inside its folder, optionally with "#anchor").
  void ShowTopic(const QString& file);
  /// Searches the manual for the words in the search field and lists the pages found.
  void RunSearch();

  const HelpIndex& Index() const { return index_; }
  QTextBrowser* Browser() const { return browser_; }
  QTreeWidget* ContentsTree() const { return contents_; }
  QLineEdit* SearchField() const { return searchField_; }
  QListWidget* Results() const { return results_; }
  QToolButton* BackButton() const { return back_; }
  QToolButton* ForwardButton() const { return forward_; }

 private:
  void FillContents();
  void LinkClicked(const QUrl& url);
  void SourceChanged(const QUrl& url);

  HelpIndex index_;
  QTabWidget* tabs_ = nullptr;
  QTreeWidget* contents_ = nullptr;
  QLineEdit* searchField_ = nullptr;
  QListWidget* results_ = nullptr;
  QTextBrowser* browser_ = nullptr;
  QToolButton* back_ = nullptr;
  QToolButton* forward_ = nullptr;
  QToolButton* home_ = nullptr;
};

}  // namespace kelvara
