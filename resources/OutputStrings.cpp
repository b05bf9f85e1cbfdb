/*
 * Returns translated print and copy texts. The first two come from a local table and the printer
 * message from the orbit-data table; all of them go through the "ResourceStrings" context.
 */
#include "resources/OutputStrings.h"

#include <QCoreApplication>
#include <array>

#include "resources/OrbitDataStrings.h"

namespace kelvara {
namespace {

constexpr std::array<const char*, 2> kTexts = {
    QT_TRANSLATE_NOOP("ResourceStrings", "Print date "),
    QT_TRANSLATE_NOOP("ResourceStrings", "Body parameters of "),
};

}  // namespace

QString OutputText(OutputTextId id) {
  // The printer message is the one the read-out's printing shows.
  const std::string_view text = id == OutputTextId::NoPrinter
                                    ? OrbitDataString(OrbitDataTextId::NoPrinter)
                                    : std::string_view(kTexts[static_cast<size_t>(id)]);
  // translate needs a null-terminated string, which a string_view need not be, so the text is
  // copied into a std::string first.
  return QCoreApplication::translate("ResourceStrings", std::string(text).c_str());
}

}  // namespace kelvara
