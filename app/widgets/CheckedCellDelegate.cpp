#include "widgets/CheckedCellDelegate.h"

#include "platform/MessageHook.h"

#include <QAbstractItemView>
#include <QEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTableView>
#include <QTimer>
#include <QTreeView>

#include <algorithm>

namespace {

bool IsColumnHidden(const QAbstractItemView* view, int column)
{
    if (auto* table = qobject_cast<const QTableView*>(view))
        return table->isColumnHidden(column);
    if (auto* tree = qobject_cast<const QTreeView*>(view))
        return tree->isColumnHidden(column);
    return false;
}

// The cell after index: to the right in its row, else the first shown cell
// of the row below; index itself at the end.
QModelIndex NextCell(const QAbstractItemView* view, const QModelIndex& index)
{
    const QAbstractItemModel* model = index.model();
    for (int column = index.column() + 1; column < model->columnCount(index.parent()); ++column) {
        if (!IsColumnHidden(view, column))
            return index.sibling(index.row(), column);
    }
    QModelIndex below;
    if (auto* tree = qobject_cast<const QTreeView*>(view))
        below = tree->indexBelow(index.sibling(index.row(), 0));
    else if (index.row() + 1 < model->rowCount(index.parent()))
        below = index.sibling(index.row() + 1, 0);
    if (!below.isValid())
        return index;
    if (!model->hasChildren(below)) {
        for (int column = 0; column < model->columnCount(below.parent()); ++column) {
            if (!IsColumnHidden(view, column))
                return below.sibling(below.row(), column);
        }
    }
    return below;
}

} // namespace

CCheckedCellDelegate::CCheckedCellDelegate(QAbstractItemView* view, Rule rule)
    : QStyledItemDelegate(view)
    , m_view(view)
    , m_rule(std::move(rule))
{
    view->setItemDelegate(this);
    view->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed
                          | QAbstractItemView::AnyKeyPressed);
}

QWidget* CCheckedCellDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem&,
                                            const QModelIndex& index) const
{
    auto* edit = new QLineEdit(parent);
    edit->setFrame(false);
    m_editor = edit;
    m_editIndex = index;
    return edit;
}

void CCheckedCellDelegate::destroyEditor(QWidget* editor, const QModelIndex& index) const
{
    if (editor == m_editor) {
        m_editor.clear();
        m_editIndex = QPersistentModelIndex();
    }
    QStyledItemDelegate::destroyEditor(editor, index);
}

QSize CCheckedCellDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    QSize size = QStyledItemDelegate::sizeHint(option, index);
    size.setHeight(std::max(size.height(), option.fontMetrics.height() + 8));
    return size;
}

QString CCheckedCellDelegate::_AdjustedText(QLineEdit* editor, const QModelIndex& index) const
{
    QString text = editor->text();
    if (m_adjust) {
        // The adjustment may say why in a message box, which takes the
        // focus: the editor must not commit on its own meanwhile.
        const bool reporting = m_reporting;
        m_reporting = true;
        m_adjust(index, text);
        m_reporting = reporting;
        if (text != editor->text())
            editor->setText(text);
    }
    return text;
}

bool CCheckedCellDelegate::_Passes(const QModelIndex& index, const QString& text) const
{
    const std::optional<CellCheck> check = m_rule(index);
    return !check || check->field.Check(text).has_value();
}

void CCheckedCellDelegate::setModelData(QWidget* editor, QAbstractItemModel* model,
                                        const QModelIndex& index) const
{
    auto* edit = qobject_cast<QLineEdit*>(editor);
    if (edit && !_Passes(index, _AdjustedText(edit, index))) {
        // The view commits on its own when the focus moves away; the
        // message follows once that has settled.
        m_pendingIndex = index;
        m_pendingText = edit->text();
        QTimer::singleShot(0, const_cast<CCheckedCellDelegate*>(this), &CCheckedCellDelegate::_ReportPending);
        return;
    }
    if (m_pendingIndex == index)
        m_pendingIndex = QPersistentModelIndex();
    QStyledItemDelegate::setModelData(editor, model, index);
}

void CCheckedCellDelegate::_Refuse(const QModelIndex& index, const QString& text)
{
    const std::optional<CellCheck> check = m_rule(index);
    m_reporting = true;
    if (check)
        ShowMessage(CellMessage(check->label, check->field), MessageButtons::Ok, MessageIcon::Warning);
    m_reporting = false;
    if (!m_editor || m_editIndex != index) {
        m_view->setCurrentIndex(index);
        m_view->edit(index);
    }
    if (m_editor && m_editIndex == index) {
        m_editor->setText(text);
        m_editor->selectAll();
        m_editor->setFocus(Qt::OtherFocusReason);
    }
}

void CCheckedCellDelegate::_ReportPending()
{
    if (!m_pendingIndex.isValid())
        return;
    const QPersistentModelIndex index = m_pendingIndex;
    const QString text = m_pendingText;
    m_pendingIndex = QPersistentModelIndex();
    if (m_view->isVisible())
        _Refuse(index, text);
}

bool CCheckedCellDelegate::FinishEdit()
{
    if (m_editor && m_editIndex.isValid()) {
        const QPersistentModelIndex index = m_editIndex;
        if (!_Passes(index, _AdjustedText(m_editor, index))) {
            _Refuse(index, m_editor->text());
            return false;
        }
        QLineEdit* editor = m_editor;
        emit commitData(editor);
        emit closeEditor(editor, NoHint);
        return true;
    }
    if (m_pendingIndex.isValid()) {
        const QPersistentModelIndex index = m_pendingIndex;
        m_pendingIndex = QPersistentModelIndex();
        _Refuse(index, m_pendingText);
        return false;
    }
    return true;
}

bool CCheckedCellDelegate::CheckCell(const QModelIndex& index, const QString& text)
{
    if (_Passes(index, text))
        return true;
    _Refuse(index, text);
    return false;
}

bool CCheckedCellDelegate::eventFilter(QObject* object, QEvent* event)
{
    auto* edit = qobject_cast<QLineEdit*>(object);
    if (!edit || edit != m_editor)
        return QStyledItemDelegate::eventFilter(object, event);
    if (event->type() == QEvent::FocusOut && m_reporting)
        return true;
    if (event->type() != QEvent::KeyPress)
        return QStyledItemDelegate::eventFilter(object, event);

    const int key = static_cast<QKeyEvent*>(event)->key();
    const bool enter = key == Qt::Key_Return || key == Qt::Key_Enter;
    const bool tab = key == Qt::Key_Tab || key == Qt::Key_Backtab;
    if (!enter && !tab)
        return QStyledItemDelegate::eventFilter(object, event);
    const QPersistentModelIndex index = m_editIndex;
    if (!_Passes(index, _AdjustedText(edit, index))) {
        _Refuse(index, edit->text());
        return true;
    }
    if (tab)
        return QStyledItemDelegate::eventFilter(object, event);
    emit commitData(edit);
    emit closeEditor(edit, NoHint);
    // The commit may rebuild the model; move on from the cell's place.
    if (index.isValid())
        m_view->setCurrentIndex(NextCell(m_view, index));
    return true;
}
