#include "window/fixed_style.h"

#include <QApplication>
#include <QProxyStyle>
#include <QStyle>
#include <QStyleFactory>
#include <optional>

#include "platform/bundled_fonts.h"

namespace {

// Fusion, with the pause before a tooltip shows set by the person who
// started the program (TARNWICK_TOOLTIP_DELAY, in milliseconds).
class TooltipDelayStyle : public QProxyStyle {
 public:
  TooltipDelayStyle(QStyle* base, int delayMs) : QProxyStyle(base), delayMs_(delayMs) {}

  int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                QStyleHintReturn* returned) const override {
    if (hint == SH_ToolTip_WakeUpDelay) return delayMs_;
    return QProxyStyle::styleHint(hint, option, widget, returned);
  }

 private:
  int delayMs_;
};

// The tooltip delay asked for in the environment: a whole number of
// milliseconds up to a minute; anything else leaves the style's own.
std::optional<int> TooltipDelayAskedFor() {
  bool valid = false;
  const int ms = qEnvironmentVariableIntValue("TARNWICK_TOOLTIP_DELAY", &valid);
  if (!valid || ms < 0 || ms > 60000) return std::nullopt;
  return ms;
}

}  // namespace

void UseFixedStyle() {
  AddBundledFonts();
  QStyle* fusion = QStyleFactory::create(QStringLiteral("Fusion"));
  if (const std::optional<int> delay = TooltipDelayAskedFor())
    QApplication::setStyle(new TooltipDelayStyle(fusion, *delay));
  else
    QApplication::setStyle(fusion);
  QApplication::setPalette(QApplication::style()->standardPalette());
}
