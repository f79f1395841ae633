#pragma once

// stub: replaced by its own implementation (the task panel).

#include <QWidget>

class CMainFrame;

// The window that one docking pane of the main frame shows.
class CXTPExplorerPane : public QWidget
{
    Q_OBJECT
public:
    CXTPExplorerPane();

    // Creates the window as a child of the frame.
    bool Create(CMainFrame* frame);
};
