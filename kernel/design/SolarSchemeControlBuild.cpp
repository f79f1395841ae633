// The scheme control's building import: the scheme's building file or a
// gbXML file becomes the design building, then the collectors are laid out.

#include "design/SolarSchemeControl.h"

#include <map>

#include "model/SolarApplication.h"
#include "model/SolarBuilding.h"
#include "model/SolarModel.h"
#include "platform/MessageHook.h"
#include "platform/PathUtil.h"

using namespace Qt::StringLiterals;

namespace {

// Makes the design building hold what was read into fresh: its walls with
// their windows, its roofs and its roof hosts. The building's collector
// arrays, cuboid dimensions and collector numbering stay as they are.
void ReplaceDesignBuilding(CSolarBuilding* building, const CSolarBuilding& fresh)
{
    building->Clear();
    std::map<const CSolarEntityWall*, CSolarEntityWall*> walls;
    for (const CSolarEntityWall& wall : fresh.m_Walls) {
        CSolarEntityWall copy = wall;
        copy.GetWindows().clear(); // the windows are attached below
        walls[&wall] = building->AddWall(copy, wall.GetNormal());
    }
    for (const CSolarEntityWindow& window : fresh.m_Windows) {
        CSolarEntityWindow* stored = building->AddWindow(window);
        const auto it = walls.find(window.GetWall());
        CSolarEntityWall* wall = it != walls.end() ? it->second : nullptr;
        stored->_SetWall(wall);
        if (wall)
            wall->_AddWindow(stored);
    }
    for (const CSolarEntityRoof& roof : fresh.m_Roofs)
        building->AddRoof(roof);
    for (const CRoofHostInfo& host : fresh.m_RoofHosts)
        building->AddRoofHostInfo(host);
}

void ShowReadFailure(const QString& path)
{
    ShowMessage(u"读取建筑模型失败: "_s + path, MessageButtons::Ok, MessageIcon::Error);
}

} // namespace

bool CSolarSchemeControl::_ReadSchemeBuilding(CSolarBuilding& building) const
{
    const QString path = JoinPath(GetPathProgram(), u"\\BuildModel\\"_s + SchemeContext.FileNameBuildModel);
    const auto read = _Services().ReadBuildFile;
    if (!read || !read(path, &building)) {
        ShowReadFailure(path);
        return false;
    }
    return true;
}

void CSolarSchemeControl::_SetBuildingToProject(const CSolarBuilding& building)
{
    ReplaceDesignBuilding(GetSolarApplication()->GetModel()->GetDesignBuild(), building);
    LoadSolarCollectorModel(QString());
}

bool CSolarSchemeControl::ReadXmlBuildToProject()
{
    // Read into a fresh building so that a file that cannot be read leaves
    // the project's building as it was.
    CSolarBuilding fresh;
    if (!_ReadSchemeBuilding(fresh))
        return false;
    _SetBuildingToProject(fresh);
    return true;
}

bool CSolarSchemeControl::ReadGbXmlBuildToProject(const QString& path)
{
    CSolarBuilding fresh;
    const auto read = _Services().ReadGbXmlBuildFile;
    if (!read || !read(path, &fresh)) {
        ShowReadFailure(path);
        return false;
    }
    _SetBuildingToProject(fresh);
    return true;
}
