#pragma once
// Reading a lesson page as the tests need it: its visible text, and the files its links and
// images point to.

#include <string>
#include <vector>

namespace kelvara::lessons {

/// The page's text as a reader sees it: tags dropped, the entities the pages use decoded,
/// white space run together into single blanks.
std::string VisibleText(const std::string& html);

/// A link or image of the page.
struct Reference {
  std::string attribute;  ///< "href" or "src"
  std::string target;     ///< as written
};

/// Every href and src of the page, in order.
std::vector<Reference> References(const std::string& html);

/// Whether a target leaves the local files (a web or mail address).
bool IsExternal(const std::string& target);

/// The names that anchors of the page define (id and name attributes).
std::vector<std::string> Anchors(const std::string& html);

}  // namespace kelvara::lessons
