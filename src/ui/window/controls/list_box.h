#pragma once
// TListBox raises OnClick when the user clicks an item (also the item
// already selected), drags the selection to another item with the button
// held, or moves the selection with the keyboard; SetItemIndex raises
// nothing.

#include <QItemSelectionModel>
#include <QListWidget>
#include <QString>
#include <QWidget>
#include <functional>

#include "window/controls/control.h"

// A single-selection list of text items.
class TListBox : public TControl<QListWidget> {
  Q_OBJECT

 public:
  explicit TListBox(QWidget* parent);

  std::function<void()> OnClick;

  void AddItem(const QString& text);
  int ItemIndex() const { return currentRow(); }
  void SetItemIndex(int index);

 protected:
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  // The selection moves with the user but is never cleared by the user
  // (Qt would let Ctrl+click deselect the single selected item).
  QItemSelectionModel::SelectionFlags selectionCommand(const QModelIndex& index,
                                                       const QEvent* event) const override;
};
