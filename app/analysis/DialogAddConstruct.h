#pragma once

#include "analysis/SimulateResultSeries.h"

#include <QDialog>

#include <list>
#include <utility>
#include <vector>

class QTreeWidget;
class QTreeWidgetItem;

// One observed series of the temperature page: its component's group and
// the series itself, both owned by the page.
using ObservedTemperature = std::pair<const SimulateResultElementGroup*, SolarSimulateResultElement*>;

// "添加构件": picks one more temperature series to observe from a tree of
// the components (top level) and their series. Series already observed are
// red and refused on OK with "已经选择过了!请重新选择其他\n项(字体为黑色的未选)，或点取消".
class CDialogAddConstruct : public QDialog
{
    Q_OBJECT

public:
    // groups and observed belong to the page and must outlive the dialog.
    CDialogAddConstruct(const std::list<SimulateResultElementGroup>& groups,
                        const std::vector<ObservedTemperature>& observed, QWidget* parent = nullptr);

    int DoModal();

    // After OK: the chosen group and series; a null group means nothing
    // was chosen.
    const SimulateResultElementGroup* GetSelectedGroup() const { return m_selectedGroup; }
    SolarSimulateResultElement* GetSelectedElement() const { return m_selectedElement; }

    QTreeWidget* GetTree() const { return m_tree; }
    // Whether the page observes the pair.
    bool IsObserved(const SimulateResultElementGroup* group, const SolarSimulateResultElement* element) const;

    void accept() override;

private:
    void _OnCurrentItemChanged(QTreeWidgetItem* item);

    struct Leaf
    {
        QTreeWidgetItem* item;
        const SimulateResultElementGroup* group;
        SolarSimulateResultElement* element;
    };

    const std::list<SimulateResultElementGroup>& m_groups;
    const std::vector<ObservedTemperature>& m_observed;
    QTreeWidget* m_tree = nullptr;
    std::vector<Leaf> m_leaves;
    const SimulateResultElementGroup* m_selectedGroup = nullptr;
    SolarSimulateResultElement* m_selectedElement = nullptr;
};
