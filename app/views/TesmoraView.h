#pragma once

#include "shell/View.h"

#include <QString>

class CSolarViewSystem;
class QTabWidget;

// The main view: a tab control whose tab 0 shows the system schematic and
// tab 1 the building view.
class CTesmoraView : public CView
{
    Q_OBJECT
public:
    CTesmoraView();

    // Creates the tabs and registers the view as the main frame's main view.
    bool OnCreate() override;

    QTabWidget* GetTabControl() const { return m_pTabControl; }
    // Shows tab 0 or 1; its view becomes the child frame's active view.
    void SelectTab(int tab);

    // The views of the tabs; null when one could not be made.
    CSolarViewSystem* GetSystemView() const { return m_pSystemView; }
    CView* GetBuildingView() const { return m_pBuildingView; }

    // Makes a view of viewClass and puts it in a new last tab; null when it
    // cannot be made (no tab is added then).
    CView* AddView(const ViewClass& viewClass, const QString& caption, int image);

    // The class of tab 1's view.
    static ViewClass BuildingViewClass();

private:
    void _OnTabChanged(int index);

    QTabWidget* m_pTabControl = nullptr;
    CSolarViewSystem* m_pSystemView = nullptr;
    CView* m_pBuildingView = nullptr;
};
