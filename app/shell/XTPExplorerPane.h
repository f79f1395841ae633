#pragma once

#include <QWidget>

#include "widgets/TaskPanel.h"

// The task panel of one docking pane.
class CExplorerBar : public CTaskPanel
{
    Q_OBJECT
public:
    explicit CExplorerBar(QWidget* parent = nullptr);
};

// The window that one docking pane of the main frame shows: it hosts one
// task panel over its whole area (whose ItemNotify the frame hears).
class CXTPExplorerPane : public QWidget
{
    Q_OBJECT
public:
    CXTPExplorerPane();

    // Creates the window as a child of the frame, with its task panel.
    bool Create(QWidget* frame);

    CExplorerBar* GetTaskPanel() const { return m_pTaskPanel; }

    // The fixed layout width of the bar.
    static constexpr int LayoutWidth = 240;
    QSize sizeHint() const override;

private:
    CExplorerBar* m_pTaskPanel = nullptr;
};
