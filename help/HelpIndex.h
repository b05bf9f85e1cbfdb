#pragma once
// The manual as the help window uses it: its table of contents and a full-text search over its
// pages. The manual is a folder of HTML pages; its file "contents.txt" lists the pages in the
// order of the contents, one file name a line, indented by two spaces for each level below the
// top. A page's title is its <title>.

#include <QList>
#include <QString>
#include <QStringList>
#include <vector>

namespace kelvara {

/// One entry of the contents.
struct HelpTopic {
  QString file;   ///< the page's file name inside the manual's folder
  QString title;  ///< the page's title (its file name when it has none)
  int level = 0;  ///< 0 for a top entry, 1 below it, ...
};

/// One page found by a search.
struct HelpHit {
  QString file;
  QString title;
  int score = 0;  ///< how often the words occur; a word in the title counts more
};

class HelpIndex {
 public:
  /// The page the manual opens at.
  static constexpr const char* kDefaultTopic = "index.html";
  /// The contents file inside the manual's folder.
  static constexpr const char* kContentsFile = "contents.txt";

  /// Reads the manual in `folder`; false when the folder holds no contents file.
  bool Load(const QString& folder);

  const QString& Folder() const { return folder_; }
  /// The entries of the contents, in order.
  const QList<HelpTopic>& Contents() const { return contents_; }
  /// The file names of every HTML page in the folder, sorted.
  QStringList PageFiles() const;

  /// The pages that hold every word of `query` (a word matches a word of the page that begins
  /// with it; case does not matter), best first; empty when the query holds no word.
  QList<HelpHit> Search(const QString& query) const;

  /// The words of a text, in lower case: runs of letters and digits.
  static QStringList Words(const QString& text);
  /// The title and the plain text of an HTML page.
  static void ReadPage(const QString& html, QString* title, QString* text);

 private:
  struct Page {
    QString file;
    QString title;
    QStringList titleWords;
    QStringList words;
  };
  QString folder_;
  QList<HelpTopic> contents_;
  std::vector<Page> pages_;
};

}  // namespace kelvara
