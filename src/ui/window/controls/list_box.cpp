/*
 * Keeps a single-selection list and reports the user's moves through OnClick. Each input handler
 * lets QListWidget act first, so ItemIndex() already reads the new row when OnClick runs;
 * SetItemIndex bypasses these handlers and stays silent.
 */
#include "window/controls/list_box.h"

#include <QKeyEvent>
#include <QMouseEvent>

namespace {
constexpr int ListItemHeight = 13;
}

TListBox::TListBox(QWidget* parent) : TControl<QListWidget>(parent) {
  setFrameStyle(QFrame::WinPanel | QFrame::Sunken);
  setSelectionMode(QAbstractItemView::SingleSelection);
  setSortingEnabled(false);
  setUniformItemSizes(true);
  setFocusPolicy(Qt::StrongFocus);
  setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  setEditTriggers(QAbstractItemView::NoEditTriggers);
  QPalette pal = palette();
  pal.setColor(QPalette::Base, QColor(255, 255, 255));
  setPalette(pal);
}

void TListBox::AddItem(const QString& text) {
  // Passing the list as parent appends the item and makes the list its owner.
  auto* item = new QListWidgetItem(text, this);
  item->setSizeHint(QSize(0, ListItemHeight));
}

void TListBox::SetItemIndex(int index) {
  // An index outside 0 to count() - 1 leaves no row current, and ItemIndex() then reads -1.
  if (index < 0 || index >= count()) {
    setCurrentRow(-1);
    clearSelection();
    return;
  }
  setCurrentRow(index);
}

QItemSelectionModel::SelectionFlags TListBox::selectionCommand(const QModelIndex& index,
                                                               const QEvent*) const {
  // A press on the blank area gives an invalid index and keeps the selection.
  return index.isValid() ? QItemSelectionModel::ClearAndSelect : QItemSelectionModel::NoUpdate;
}

void TListBox::mousePressEvent(QMouseEvent* event) {
  QListWidget::mousePressEvent(event);
  if (event->button() == Qt::LeftButton && itemAt(event->position().toPoint()) != nullptr && OnClick)
    OnClick();
}

void TListBox::mouseMoveEvent(QMouseEvent* event) {
  const int before = currentRow();
  QListWidget::mouseMoveEvent(event);
  if (currentRow() != before && OnClick) OnClick();
}

void TListBox::keyPressEvent(QKeyEvent* event) {
  // Comparing rows filters out keys that move nothing, such as Up on row 0.
  const int before = currentRow();
  QListWidget::keyPressEvent(event);
  if (currentRow() != before && OnClick) OnClick();
}
