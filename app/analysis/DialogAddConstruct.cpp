#include "analysis/DialogAddConstruct.h"

#include "platform/MessageHook.h"
#include "shell/ShellPrompts.h"

#include <QDialogButtonBox>
#include <QPushButton>
#include <QStyle>
#include <QTreeWidget>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

const QColor kObservedColor(255, 65, 65);

} // namespace

CDialogAddConstruct::CDialogAddConstruct(const std::list<SimulateResultElementGroup>& groups,
                                         const std::vector<ObservedTemperature>& observed, QWidget* parent)
    : QDialog(parent)
    , m_groups(groups)
    , m_observed(observed)
{
    setWindowTitle(u"添加构件"_s);

    m_tree = new QTreeWidget(this);
    m_tree->setHeaderHidden(true);
    m_tree->setRootIsDecorated(true);
    m_tree->setStyleSheet(u"QTreeWidget { background: white; }"_s);
    const QIcon closed = style()->standardIcon(QStyle::SP_DirClosedIcon);
    const QIcon open = style()->standardIcon(QStyle::SP_DirOpenIcon);
    const QIcon leafIcon = style()->standardIcon(QStyle::SP_FileIcon);
    QIcon groupIcon;
    groupIcon.addPixmap(closed.pixmap(16), QIcon::Normal, QIcon::Off);
    groupIcon.addPixmap(open.pixmap(16), QIcon::Normal, QIcon::On);
    groupIcon.addPixmap(open.pixmap(16), QIcon::Selected, QIcon::Off);

    for (const SimulateResultElementGroup& group : groups) {
        auto* top = new QTreeWidgetItem(m_tree, QStringList{group.name});
        top->setIcon(0, groupIcon);
        for (const auto& element : group.elements) {
            auto* child = new QTreeWidgetItem(top, QStringList{element->name});
            child->setIcon(0, leafIcon);
            m_leaves.push_back(Leaf{child, &group, element.get()});
        }
    }
    for (const Leaf& leaf : m_leaves) {
        if (leaf.item->childCount() == 0 && IsObserved(leaf.group, leaf.element))
            leaf.item->setForeground(0, kObservedColor);
    }
    m_tree->expandAll();
    connect(m_tree, &QTreeWidget::currentItemChanged, this,
            [this](QTreeWidgetItem* current) { _OnCurrentItemChanged(current); });

    auto* buttons = new QDialogButtonBox(this);
    QPushButton* ok = buttons->addButton(u"确定"_s, QDialogButtonBox::AcceptRole);
    buttons->addButton(u"取消"_s, QDialogButtonBox::RejectRole);
    ok->setDefault(true);
    connect(buttons, &QDialogButtonBox::accepted, this, &CDialogAddConstruct::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &CDialogAddConstruct::reject);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_tree);
    layout->addWidget(buttons);
    resize(320, 400);
    m_tree->setFocus();
}

int CDialogAddConstruct::DoModal()
{
    return ::DoModal(*this);
}

bool CDialogAddConstruct::IsObserved(const SimulateResultElementGroup* group,
                                     const SolarSimulateResultElement* element) const
{
    for (const ObservedTemperature& pair : m_observed) {
        if (pair.second != element)
            continue;
        // An equal group: the same name and the same series.
        if (pair.first == group
            || (pair.first->name == group->name && pair.first->elements == group->elements))
            return true;
    }
    return false;
}

void CDialogAddConstruct::_OnCurrentItemChanged(QTreeWidgetItem* item)
{
    for (const Leaf& leaf : m_leaves) {
        if (leaf.item == item) {
            m_selectedGroup = leaf.group;
            m_selectedElement = leaf.element;
            return;
        }
    }
    // A group item keeps the choice made before.
}

void CDialogAddConstruct::accept()
{
    if (m_selectedGroup && IsObserved(m_selectedGroup, m_selectedElement)) {
        ShowMessage(u"已经选择过了!请重新选择其他\n项(字体为黑色的未选)，或点取消"_s);
        return;
    }
    QDialog::accept();
}
