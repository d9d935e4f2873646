#include "window/tab_order.h"

#include <QWidget>
#include <vector>

void SetTabOrder(const TForm1& f) {
  // The Tab key visits the controls in this order and wraps around; of the
  // seven radio buttons only the checked one is a tab stop.
  const std::vector<QWidget*> tabOrder = {
      // Panel5
      f.Gene, f.aBar, f.dBar, f.pBar,
      // Panel3
      f.a1a1Box, f.a1a2Box, f.a2a2Box, f.minusaBox, f.dBox, f.plusaBox, f.meanplusaBox, f.meandBox,
      f.meanminusaBox, f.gfminaBox, f.gfdBox, f.gfplusaBox, f.GPPopBox, f.GPopBox, f.totvalBox, f.PPopBox,
      // Panel4
      f.p1Box, f.p2Box, f.dlabel, f.alabel,
      // Panel7
      f.gB22, f.gB12, f.gB11, f.gA22, f.gA12, f.gA11, f.gALL,
      // Panel9
      f.proSpecVarBar, f.qtlVarA, f.qtlVarB, f.qtlDVarA, f.qtlDVarB,
      // the window
      f.TrackBar1,
  };
  for (std::size_t i = 1; i < tabOrder.size(); ++i) QWidget::setTabOrder(tabOrder[i - 1], tabOrder[i]);
}
