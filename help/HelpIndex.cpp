/*
 * Indexes a help folder for search and the table of contents. Load reads every *.html page into
 * lower-case title and body words, then reads the contents file: one page file per line, with
 * indentation giving the level. Search keeps the pages that hold every query word and ranks them
 * by score. Load clears earlier results, so Search sees only the last folder loaded.
 */
#include "help/HelpIndex.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTextDocument>
#include <algorithm>

namespace kelvara {
namespace {

QString ReadText(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly))
    return {};
  return QString::fromUtf8(file.readAll());
}

/// How many words of `words` begin with `word`.
int Occurrences(const QStringList& words, const QString& word) {
  // A prefix match: "orb" counts both "orbit" and "orbits".
  return static_cast<int>(std::count_if(words.begin(), words.end(),
                                        [&word](const QString& w) { return w.startsWith(word); }));
}

}  // namespace

QStringList HelpIndex::Words(const QString& text) {
  QStringList words;
  QString current;
  // Words are lower-cased runs of letters and digits, and anything else separates them:
  // "Orbit-data, 2x" gives orbit, data and 2x.
  for (const QChar c : text) {
    if (c.isLetterOrNumber()) {
      current += c.toLower();
    } else if (!current.isEmpty()) {
      words += current;
      current.clear();
    }
  }
  if (!current.isEmpty())
    words += current;
  return words;
}

void HelpIndex::ReadPage(const QString& html, QString* title, QString* text) {
  QTextDocument document;
  document.setHtml(html);
  *title = document.metaInformation(QTextDocument::DocumentTitle).simplified();
  *text = document.toPlainText();
}

bool HelpIndex::Load(const QString& folder) {
  folder_ = QDir(folder).absolutePath();
  contents_.clear();
  pages_.clear();
  const QDir dir(folder_);
  // Without the contents file nothing is loaded, and both lists stay empty.
  if (!dir.exists(QString::fromLatin1(kContentsFile)))
    return false;

  for (const QString& file : PageFiles()) {
    Page page;
    page.file = file;
    QString text;
    ReadPage(ReadText(dir.filePath(file)), &page.title, &text);
    // An unreadable page gives empty text, and a page without a title is titled by its file name.
    if (page.title.isEmpty())
      page.title = file;
    page.titleWords = Words(page.title);
    page.words = Words(text);
    pages_.push_back(std::move(page));
  }

  const QStringList lines = ReadText(dir.filePath(QString::fromLatin1(kContentsFile)))
                                .split(QLatin1Char('\n'), Qt::SkipEmptyParts);
  for (const QString& line : lines) {
    const QString file = line.trimmed();
    if (file.isEmpty() || file.startsWith(QLatin1Char('#')))
      continue;
    HelpTopic topic;
    topic.file = file;
    // The indent is the whitespace before the trimmed name, two characters per level: four spaces
    // give level 2, a single tab level 0.
    topic.level = static_cast<int>(line.indexOf(file)) / 2;
    const auto page = std::find_if(pages_.begin(), pages_.end(),
                                   [&file](const Page& p) { return p.file == file; });
    topic.title = page != pages_.end() ? page->title : file;
    contents_ += topic;
  }
  return true;
}

QStringList HelpIndex::PageFiles() const {
  return QDir(folder_).entryList({QStringLiteral("*.html")}, QDir::Files, QDir::Name);
}

QList<HelpHit> HelpIndex::Search(const QString& query) const {
  QStringList words = Words(query);
  // Duplicates are removed so a repeated query word does not score twice.
  words.removeDuplicates();
  QList<HelpHit> hits;
  if (words.isEmpty())
    return hits;
  for (const Page& page : pages_) {
    int score = 0;
    bool all = true;
    for (const QString& word : words) {
      const int inTitle = Occurrences(page.titleWords, word);
      const int inText = Occurrences(page.words, word);
      if (inText == 0 && inTitle == 0) {
        all = false;
        break;
      }
      // A title hit weighs ten: 3 hits in the text and 1 in the title give 13.
      score += inText + 10 * inTitle;
    }
    if (all)
      hits += HelpHit{page.file, page.title, score};
  }
  // The sort is stable, so pages with equal scores keep PageFiles' file-name order.
  std::stable_sort(hits.begin(), hits.end(),
                   [](const HelpHit& a, const HelpHit& b) { return a.score > b.score; });
  return hits;
}

}  // namespace kelvara
