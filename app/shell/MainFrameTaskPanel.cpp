// The two task panels: "视图" with the main view's tabs and "构件组成" with
// the system's components in five groups.

#include "shell/MainFrame.h"

#include "model/SolarApplication.h"
#include "model/SolarConstructWaterPipe.h"
#include "model/SolarConstructWaterPump.h"
#include "model/SolarConstructWaterTank.h"
#include "platform/PathUtil.h"
#include "shell/XTPExplorerPane.h"
#include "views/SolarViewSystem.h"

#include <QFileInfo>

#include <map>

using namespace Qt::StringLiterals;

namespace {

// The icons of the image list, by index.
const char16_t* const kIconFiles[] = {
    u"graph.ico", u"build.ico", u"collect.ico", u"pipe.ico", u"tank.ico",
    u"pump.ico",  u"demand.ico", u"AssistHeat.ico", u"Penstock.ico",
};

// The ranges adjoin and ascend: TaskItemFromId ends each one at the next range's first id, so
// resizing one means moving all that follow. IdLast is inclusive, 137 + 6 - 1 = 142. The two view
// ids must stay consecutive, since their offset from IdViewSystem is the tab number.
enum ItemId : int {
    IdViewSystem = 100,
    IdViewBuilding = 101,
    IdCollectFirst = 102, // 4 ids
    IdPipeFirst = 106,    // 15 ids
    IdPumpFirst = 121,    // 8 ids
    IdTankFirst = 129,    // 8 ids
    IdOtherFirst = 137,   // 6 ids
    IdLast = 142,
};

} // namespace

// Walks the system's list in order with an exact, case-sensitive comparison. If two components
// share a name, the first is returned; null means no match.
CSolarConstruct* CMainFrame::FindConstructByName(const QString& name)
{
    for (CSolarConstruct* construct : *GetSolarApplication()->GetSolarSystem()->GetContructList()) {
        if (construct->GetContructName() == name)
            return construct;
    }
    return nullptr;
}

// Builds both panels anew from the current system, so it has to run after a project is loaded or a
// scheme has replaced the system. Either pane may be missing, and its part is then skipped.
void CMainFrame::RebuildTaskPanel()
{
    // The components the schematic's figure belonged to may be gone.
    if (CSolarViewSystem* view = GetSystemView())
        view->ForgetSelectedFigure();

    CTaskPanel* views = m_pPaneViews ? m_pPaneViews->GetTaskPanel() : nullptr;
    CTaskPanel* components = m_pPaneComponents ? m_pPaneComponents->GetTaskPanel() : nullptr;
    // Cleared before the groups are removed, so that no member still refers to a removed group.
    // Without a components pane they stay null, and the lookups below then yield nothing.
    m_pGroupCollect = m_pGroupWaterTank = m_pGroupWaterPump = m_pGroupWaterPipe = m_pGroupOther = nullptr;
    if (views)
        views->RemoveAllGroups();
    if (components)
        components->RemoveAllGroups();

    // The icons are read once; a missing file leaves its place empty.
    if (m_ImageList.empty()) {
        for (const char16_t* file : kIconFiles) {
            const QString path = JoinPath(GetPathProgram(), u"images/icon/"_s + QString::fromUtf16(file));
            m_ImageList.push_back(QFileInfo(path).isFile() ? QIcon(path) : QIcon());
        }
    }

    if (views) {
        views->SetImageList(&m_ImageList, QSize(16, 16));
        CTaskPanelGroup* group = views->AddGroup(0, u"视图"_s);
        group->AddLinkItem(IdViewSystem, 0)->SetCaption(u"太阳能系统原理图"_s);
        group->AddLinkItem(IdViewBuilding, 1)->SetCaption(u"建筑示意图"_s);
        views->SelectItem(group->GetAt(0));
        views->scrollToTop();
    }

    if (components) {
        components->SetImageList(&m_ImageList, QSize(16, 16));
        m_pGroupCollect = components->AddGroup(1, u"集热器"_s);
        m_pGroupWaterTank = components->AddGroup(2, u"水箱"_s);
        m_pGroupWaterPump = components->AddGroup(3, u"水泵"_s);
        m_pGroupWaterPipe = components->AddGroup(4, u"水管"_s);
        m_pGroupOther = components->AddGroup(5, u"其他"_s);

        for (CSolarConstruct* construct : *GetSolarApplication()->GetSolarSystem()->GetContructList()) {
            // The item count is taken before the item is added, so the first pump gets 121 + 0 =
            // 121 and the second 122. A kind without a group gets no item.
            const TaskSlot slot = _TaskSlotOf(construct->GetKind());
            if (slot.group)
                slot.group->AddLinkItem(slot.firstId + slot.group->GetItemCount(), slot.image)
                    ->SetCaption(construct->GetContructName());
        }
    }

    setWindowTitle(u"Vantrel软件"_s);
}

// Gives the group, first id and icon index for a component kind. RebuildTaskPanel and
// RefreshTaskPanelCaptions both place components through it, which keeps their positions in
// agreement. The icon index is a position in kIconFiles, so reordering that array changes the
// icons.
CMainFrame::TaskSlot CMainFrame::_TaskSlotOf(int kind) const
{
    switch (kind) {
    case ContructKindCollect:
        return {m_pGroupCollect, IdCollectFirst, 2};
    case ContructKindWaterTank:
        return {m_pGroupWaterTank, IdTankFirst, 4};
    case ContructKindWaterPump:
        return {m_pGroupWaterPump, IdPumpFirst, 5};
    case ContructKindWaterPipe:
        return {m_pGroupWaterPipe, IdPipeFirst, 3};
    case ContructKindUsrDemand:
        // The kinds in this group share one id range and are numbered together in list order: a
        // demand followed by a heater gets 137 and 138, with icons 6 and 7.
        return {m_pGroupOther, IdOtherFirst, 6};
    case ContructKindAssistHeat:
        return {m_pGroupOther, IdOtherFirst, 7};
    case ContructKindPenstock:
    case ContructKindPlateHeatExchanger:
        return {m_pGroupOther, IdOtherFirst, 8};
    default:
        return {};
    }
}

void CMainFrame::RefreshTaskPanelCaptions()
{
    // The items stay (one may be handling its own double-click); each takes
    // the name of the component at its place, as a rebuild would give it.
    std::map<CTaskPanelGroup*, int> placed;
    for (CSolarConstruct* construct : *GetSolarApplication()->GetSolarSystem()->GetContructList()) {
        const TaskSlot slot = _TaskSlotOf(construct->GetKind());
        if (!slot.group)
            continue;
        // A group's counter starts at 0 when first looked up. For the list tank, pump, tank, the
        // tanks take places 0 and 1 of their group and the pump place 0 of its own. This holds
        // only while the list has the kinds and order of the last rebuild.
        if (CTaskPanelItem* item = slot.group->GetAt(placed[slot.group]++))
            item->SetCaption(construct->GetContructName());
    }
}

// The index follows the order of the groups on the panel, which differs from the order of the id
// ranges.
CTaskPanelGroup* CMainFrame::GetTaskGroup(int index) const
{
    switch (index) {
    case 0:
        return m_pGroupCollect;
    case 1:
        return m_pGroupWaterTank;
    case 2:
        return m_pGroupWaterPump;
    case 3:
        return m_pGroupWaterPipe;
    case 4:
        return m_pGroupOther;
    default:
        return nullptr;
    }
}

// Looks up a component item by id, for example 123 as pump 123 - 121 = 2. A view id instead
// switches the tab here and returns null, so callers have nothing left to do. Ids outside the
// ranges also give null.
CTaskPanelItem* CMainFrame::TaskItemFromId(int id)
{
    if (id == IdViewSystem || id == IdViewBuilding) {
        SelectMainViewTab(id - IdViewSystem);
        return nullptr;
    }
    CTaskPanelGroup* group = nullptr;
    int index = -1;
    if (id >= IdCollectFirst && id < IdPipeFirst)
        group = m_pGroupCollect, index = id - IdCollectFirst;
    else if (id >= IdPipeFirst && id < IdPumpFirst)
        group = m_pGroupWaterPipe, index = id - IdPipeFirst;
    else if (id >= IdPumpFirst && id < IdTankFirst)
        group = m_pGroupWaterPump, index = id - IdPumpFirst;
    else if (id >= IdTankFirst && id < IdOtherFirst)
        group = m_pGroupWaterTank, index = id - IdTankFirst;
    else if (id >= IdOtherFirst && id <= IdLast)
        group = m_pGroupOther, index = id - IdOtherFirst;
    return group ? group->GetAt(index) : nullptr;
}

void CMainFrame::OnTaskPanelNotify(int code, CTaskPanelItem* item)
{
    // Null is normal here: TaskItemFromId returns it after switching a tab or when the id has no
    // item.
    if (!item)
        return;
    // The views panel's items switch the tabs.
    if (item->GetID() == IdViewSystem || item->GetID() == IdViewBuilding) {
        // Called for its tab switch alone; the result is null for these ids.
        TaskItemFromId(item->GetID());
        return;
    }
    // A component item acts on its own caption, also when its group holds
    // more components than its id range.
    CSolarConstruct* construct = FindConstructByName(item->GetCaption());
    if (!construct)
        return;
    if (code == CTaskPanel::NotifyClick) {
        if (CSolarViewSystem* view = GetSystemView())
            view->SelectFigure(construct->GetContructGraph());
    } else if (code == CTaskPanel::NotifyDblClick) {
        switch (construct->GetKind()) {
        case ContructKindCollect:
            OpenDialogCollectorSetting();
            break;
        case ContructKindWaterTank:
            // These casts are unchecked and rely on GetKind matching the object's class.
            OpenDialogWaterTankSetting(static_cast<CSolarConstructWaterTank*>(construct));
            break;
        case ContructKindWaterPipe:
            OpenDialogWaterPipeSetting(static_cast<CSolarConstructWaterPipe*>(construct));
            break;
        case ContructKindWaterPump:
            OpenDialogWaterPumpSetting(static_cast<CSolarConstructWaterPump*>(construct));
            break;
        default:
            // "其他" opens nothing from the panel.
            break;
        }
    }
}

// Takes the same path as a click on the item; a view id just switches the tab.
void CMainFrame::SelectTaskItemInSchematic(int id)
{
    OnTaskPanelNotify(CTaskPanel::NotifyClick, TaskItemFromId(id));
}

void CMainFrame::OpenTaskItemDialog(int id)
{
    OnTaskPanelNotify(CTaskPanel::NotifyDblClick, TaskItemFromId(id));
}

// The reverse of a panel click: finds the items captioned with the component's name.
void CMainFrame::SelectTaskItemsOf(const CSolarConstruct* construct)
{
    if (!construct || !m_pPaneComponents)
        return;
    const QString name = construct->GetContructName();
    for (int g = 0; g < 5; ++g) {
        CTaskPanelGroup* group = GetTaskGroup(g);
        if (!group)
            continue;
        for (int i = 0; i < group->GetItemCount(); ++i) {
            if (group->GetAt(i)->GetCaption() == name) {
                // Selects on the panel directly, without going through OnTaskPanelNotify, so the
                // schematic is not asked to select the figure again.
                m_pPaneComponents->GetTaskPanel()->SelectItem(group->GetAt(i));
                // Leaves only this group; the remaining groups are still searched for the same
                // caption.
                break;
            }
        }
    }
}
