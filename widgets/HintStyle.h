#pragma once
// The program's style: the platform's own, with hints that appear after the pointer has rested
// for one second.

#include <QProxyStyle>

namespace kelvara {

class HintStyle : public QProxyStyle {
 public:
  static constexpr int kHintPauseMs = 1000;

  int styleHint(StyleHint hint, const QStyleOption* option = nullptr,
                const QWidget* widget = nullptr,
                QStyleHintReturn* returnData = nullptr) const override {
    if (hint == QStyle::SH_ToolTip_WakeUpDelay)
      return kHintPauseMs;
    return QProxyStyle::styleHint(hint, option, widget, returnData);
  }
};

}  // namespace kelvara
