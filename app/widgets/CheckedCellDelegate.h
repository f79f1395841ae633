#pragma once

#include "widgets/FieldCheck.h"

#include <QPersistentModelIndex>
#include <QPointer>
#include <QStyledItemDelegate>

#include <functional>
#include <optional>

class QAbstractItemView;
class QLineEdit;

// The numeric check of one grid cell: the field and the cell's place for
// the message ("3月" gives "3月 自来水温度：请输入 0 到 50 之间的数。").
struct CellCheck
{
    FieldSpec field;
    QString label;
};

// In-place editing of a grid's cells with the field check. Typing, F2 or a
// double click edits a cell; Enter commits and moves to the next cell, Tab
// commits and edits the next one, Escape undoes the cell. A cell whose rule
// gives a check takes only a number within its range: any other text shows
// the cell's message and stays in the open editor, and the model keeps its
// value. Cells without a check take any text.
//
// The delegate installs itself on the view. A dialog calls FinishEdit
// before it writes, so that an edit still open is committed or refused.
class CCheckedCellDelegate : public QStyledItemDelegate
{
    Q_OBJECT

public:
    using Rule = std::function<std::optional<CellCheck>(const QModelIndex&)>;

    CCheckedCellDelegate(QAbstractItemView* view, Rule rule);

    // Runs on the text of a cell about to be committed, before the check;
    // it may replace the text (and say why).
    using Adjust = std::function<void(const QModelIndex&, QString& text)>;
    void SetAdjust(Adjust adjust) { m_adjust = std::move(adjust); }

    // Commits the open editor, if any. False, after the message, when its
    // text (or a text refused a moment ago) does not pass the check; the
    // editor is then open again with that text.
    bool FinishEdit();

    // Checks text as the cell's value; when it does not pass, shows the
    // message and opens the cell's editor with text. For a dialog's final
    // check of cells it did not edit.
    bool CheckCell(const QModelIndex& index, const QString& text);
    // Shows the cell's message and opens its editor with text.
    void Refuse(const QModelIndex& index, const QString& text) { _Refuse(index, text); }

    // The check of a cell's text as the delegate applies it.
    std::optional<CellCheck> CheckOf(const QModelIndex& index) const { return m_rule(index); }

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                          const QModelIndex& index) const override;
    void destroyEditor(QWidget* editor, const QModelIndex& index) const override;
    void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override;
    // Rows with room around the text.
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;

protected:
    bool eventFilter(QObject* object, QEvent* event) override;

private:
    // The editor's text after the adjustment, which it shows.
    QString _AdjustedText(QLineEdit* editor, const QModelIndex& index) const;
    // Whether text passes the check of index (cells without one pass).
    bool _Passes(const QModelIndex& index, const QString& text) const;
    // Shows the message of index and opens its editor again with text.
    void _Refuse(const QModelIndex& index, const QString& text);
    void _ReportPending();

    QAbstractItemView* m_view;
    Rule m_rule;
    Adjust m_adjust;
    mutable QPointer<QLineEdit> m_editor;
    mutable QPersistentModelIndex m_editIndex;
    // A text refused on a commit the view made (focus moved away).
    mutable QPersistentModelIndex m_pendingIndex;
    mutable QString m_pendingText;
    // A message of the delegate's is showing; the editor's focus loss
    // then commits nothing.
    mutable bool m_reporting = false;
};
