#include "widgets/TaskPanel.h"

#include <QHeaderView>
#include <QKeyEvent>

using namespace Qt::StringLiterals;

namespace {

enum ItemType { GroupType = QTreeWidgetItem::UserType + 1, LinkType };

} // namespace

CTaskPanelItem::CTaskPanelItem(int id, int image)
    : QTreeWidgetItem(LinkType)
    , m_nID(id)
    , m_nImage(image)
{
    setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
}

CTaskPanelGroup::CTaskPanelGroup(int id, const QString& caption)
    : QTreeWidgetItem(GroupType)
    , m_nID(id)
{
    setText(0, caption);
    setFlags(Qt::ItemIsEnabled);
    QFont font = this->font(0);
    font.setBold(true);
    setFont(0, font);
    setBackground(0, QColor(214, 226, 244));
    setForeground(0, QColor(21, 66, 139));
}

CTaskPanelItem* CTaskPanelGroup::AddLinkItem(int id, int image)
{
    auto* item = new CTaskPanelItem(id, image);
    addChild(item);
    if (auto* panel = qobject_cast<CTaskPanel*>(treeWidget()))
        item->setIcon(0, panel->GetImage(image));
    return item;
}

CTaskPanelItem* CTaskPanelGroup::GetAt(int index) const
{
    if (index < 0 || index >= childCount())
        return nullptr;
    return static_cast<CTaskPanelItem*>(child(index));
}

CTaskPanel::CTaskPanel(QWidget* parent)
    : QTreeWidget(parent)
{
    setHeaderHidden(true);
    setColumnCount(1);
    setRootIsDecorated(true);
    setItemsExpandable(true);
    setExpandsOnDoubleClick(true);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setMouseTracking(true);
    setIndentation(14);
    setUniformRowHeights(false);
    setIconSize(QSize(16, 16));
    // Hot tracking highlights the whole item.
    setStyleSheet(u"QTreeView::item { padding: 3px 2px; }"
                  u"QTreeView::item:hover { color: #1560c8; text-decoration: underline; }"_s);

    connect(this, &QTreeWidget::itemClicked, this, [this](QTreeWidgetItem* item, int) {
        if (item && item->type() == LinkType)
            emit ItemNotify(NotifyClick, static_cast<CTaskPanelItem*>(item));
    });
    connect(this, &QTreeWidget::itemDoubleClicked, this, [this](QTreeWidgetItem* item, int) {
        if (item && item->type() == LinkType)
            emit ItemNotify(NotifyDblClick, static_cast<CTaskPanelItem*>(item));
    });
}

CTaskPanelGroup* CTaskPanel::AddGroup(int id, const QString& caption)
{
    auto* group = new CTaskPanelGroup(id, caption);
    addTopLevelItem(group);
    group->setExpanded(true);
    return group;
}

void CTaskPanel::RemoveAllGroups()
{
    clear();
}

CTaskPanelGroup* CTaskPanel::GetGroup(int index) const
{
    QTreeWidgetItem* item = topLevelItem(index);
    return item && item->type() == GroupType ? static_cast<CTaskPanelGroup*>(item) : nullptr;
}

void CTaskPanel::SetImageList(const std::vector<QIcon>* images, QSize size)
{
    m_pImages = images;
    setIconSize(size);
    for (int i = 0; i < topLevelItemCount(); ++i)
        _Refresh(topLevelItem(i));
}

QIcon CTaskPanel::GetImage(int index) const
{
    if (!m_pImages || index < 0 || index >= int(m_pImages->size()))
        return QIcon();
    return (*m_pImages)[index];
}

void CTaskPanel::_Refresh(QTreeWidgetItem* item)
{
    if (item->type() == LinkType)
        item->setIcon(0, GetImage(static_cast<CTaskPanelItem*>(item)->GetIconIndex()));
    for (int i = 0; i < item->childCount(); ++i)
        _Refresh(item->child(i));
}

int CTaskPanel::ContentHeight() const
{
    int height = 2 * frameWidth();
    for (int g = 0; g < topLevelItemCount(); ++g) {
        QTreeWidgetItem* group = topLevelItem(g);
        height += sizeHintForIndex(indexFromItem(group)).height();
        if (!group->isExpanded())
            continue;
        for (int i = 0; i < group->childCount(); ++i)
            height += sizeHintForIndex(indexFromItem(group->child(i))).height();
    }
    return height;
}

void CTaskPanel::SelectItem(CTaskPanelItem* item)
{
    const QSignalBlocker blocker(this);
    if (item) {
        setCurrentItem(item);
        scrollToItem(item);
    } else {
        clearSelection();
    }
    viewport()->update();
}

void CTaskPanel::keyPressEvent(QKeyEvent* event)
{
    QTreeWidgetItem* current = currentItem();
    const bool onLink = current && current->type() == LinkType;
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        if (onLink) {
            emit ItemNotify(NotifyDblClick, static_cast<CTaskPanelItem*>(current));
            return;
        }
        break;
    case Qt::Key_Space:
        if (onLink) {
            emit ItemNotify(NotifyClick, static_cast<CTaskPanelItem*>(current));
            return;
        }
        break;
    default:
        break;
    }
    QTreeWidget::keyPressEvent(event);
    QTreeWidgetItem* moved = currentItem();
    if (moved != current && moved && moved->type() == LinkType) {
        moved->setSelected(true);
        emit ItemNotify(NotifyClick, static_cast<CTaskPanelItem*>(moved));
    }
}
