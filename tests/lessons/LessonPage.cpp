/*
 * Turns a lesson page's raw HTML into what the tests check: the text a reader sees, the href and
 * src targets, and the anchor names, all found by scanning the text rather than parsing it.
 */
#include "LessonPage.h"

#include <regex>
#include <utility>

namespace kelvara::lessons {

std::string VisibleText(const std::string& html) {
  std::string text;
  bool inTag = false;
  for (const char ch : html) {
    if (ch == '<')
      inTag = true;
    else if (ch == '>' && inTag) {
      inTag = false;
      // A closing tag becomes a blank, so "a</td><td>b" keeps its words apart.
      text += ' ';
    } else if (!inTag)
      text += ch;
  }
  static const std::pair<const char*, const char*> kEntities[] = {
      {"&plusmn;", "\u00b1"}, {"&nbsp;", " "},       {"&times;", "\u00d7"},  {"&minus;", "\u2212"},
      {"&deg;", "\u00b0"},    {"&ndash;", "\u2013"}, {"&mdash;", "\u2014"},  {"&asymp;", "\u2248"},
      {"&sup2;", "\u00b2"},   {"&sup3;", "\u00b3"},  {"&middot;", "\u00b7"}, {"&lt;", "<"},
      {"&gt;", ">"},          {"&amp;", "&"}};
  // "&amp;" is decoded last, so "&amp;lt;" ends as "&lt;" and is not decoded twice; each search
  // resumes after the inserted text.
  for (const auto& [entity, replacement] : kEntities) {
    for (size_t at = text.find(entity); at != std::string::npos;
         at = text.find(entity, at + std::string(replacement).size()))
      text.replace(at, std::string(entity).size(), replacement);
  }
  std::string collapsed;
  for (const char ch : text) {
    const bool blank = ch == ' ' || ch == '\n' || ch == '\r' || ch == '\t';
    if (!blank)
      collapsed += ch;
    else if (!collapsed.empty() && collapsed.back() != ' ')
      collapsed += ' ';
  }
  return collapsed;
}

std::vector<Reference> References(const std::string& html) {
  // Only double-quoted values match; single-quoted or unquoted attributes are skipped.
  static const std::regex kAttribute(R"re(\b(href|src)\s*=\s*"([^"]*)")re", std::regex::icase);
  std::vector<Reference> found;
  for (auto it = std::sregex_iterator(html.begin(), html.end(), kAttribute);
       it != std::sregex_iterator(); ++it)
    found.push_back({(*it)[1].str(), (*it)[2].str()});
  return found;
}

bool IsExternal(const std::string& target) {
  // rfind at position 0 tests the prefix, case-sensitively.
  return target.rfind("http:", 0) == 0 || target.rfind("https:", 0) == 0 ||
         target.rfind("mailto:", 0) == 0;
}

std::vector<std::string> Anchors(const std::string& html) {
  static const std::regex kAnchor(R"re(\b(id|name)\s*=\s*"([^"]*)")re", std::regex::icase);
  std::vector<std::string> found;
  for (auto it = std::sregex_iterator(html.begin(), html.end(), kAnchor);
       it != std::sregex_iterator(); ++it)
    found.push_back((*it)[2].str());
  return found;
}

}  // namespace kelvara::lessons
