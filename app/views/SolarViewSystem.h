#pragma once

#include "shell/View.h"

#include <QImage>
#include <QPoint>
#include <QRect>
#include <QString>
#include <QTimer>

#include <memory>

class ContructGraph;
class CSolarConstruct;
class QMenu;

// Tab 0 of the main view: the scheme's diagram picture with the components'
// selection handles and labels and the system's name. A click selects a
// component (here and in the task panel), a double-click opens its dialog,
// the right button shows the context menus, and hovering shows a tip.
class CSolarViewSystem : public CView
{
    Q_OBJECT
public:
    CSolarViewSystem();

    // Context menu command ids.
    enum ContextCommand : int {
        CmdEditConstruct = 32823, // "编辑" of the component menu
        CmdEditPipe = 32844,      // "编辑" of the pipe menu
        CmdPipeLength = 32845,    // "长度"
        CmdEconomicParam = 32846, // "经济分析参数"
        CmdControlParam = 32847,  // "控制参数"
        CmdEconomicResult = 32848,// "经济分析"
        CmdDynamicAnalyse = 32849,// "动态分析"
    };

    // Draws the schematic as the view shows it at size: white, the picture
    // at its own size at the top left, handles, labels and the system name.
    QImage RenderSchematic(const QSize& size) const;
    // Writes the schematic as a 700 x 450 picture; the encoder follows the
    // file's extension. 1 when written, 0 otherwise.
    int ExportSchematicBitmap(const QString& path) const;

    // The diagram picture of the system's scheme (null when it cannot be
    // read) and its file.
    QImage GetSchemePicture() const;
    static QString SchemePicturePath();

    // The rectangle the system's name is written in, and the fonts.
    static QRect SystemNameRect();
    static QFont LabelFont();
    static QFont NameFont();

    // The first component whose figure holds point, or null.
    static CSolarConstruct* HitTestConstruct(QPoint point);

    // The selected figure (set here or by the task panel); it may be stale
    // after the system changed, and is then only forgotten.
    ContructGraph* GetSelectedFigure() const { return m_pSelectedGraph; }
    void SelectFigure(ContructGraph* figure);
    void ForgetSelectedFigure() { m_pSelectedGraph = nullptr; }

    // The left button's click and double-click at point.
    void SelectAt(QPoint point);
    void EditAt(QPoint point);

    // The context menu for point (null on a penstock, where there is none);
    // its actions carry the command ids. RunContextCommand does what a
    // command chosen from it at point does.
    std::unique_ptr<QMenu> CreateContextMenu(QPoint point);
    void RunContextCommand(int command, QPoint point);

    // The tip shown over point: the component's name and tip text, and the
    // rectangle it stays for; false where no figure is hit.
    static bool TipAt(QPoint point, QString& title, QString& text, QRect& rect);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    // Whether figure belongs to a component of the kernel's current list.
    static bool _IsCurrentFigure(const ContructGraph* figure);
    void _ShowContextMenu(QPoint point, QPoint globalPos);
    void _ShowTip();
    // A point inside the selected figure (keyboard use), or (-1, -1).
    QPoint _SelectedPoint() const;

    ContructGraph* m_pSelectedGraph = nullptr;
    QTimer m_tipTimer;
    QPoint m_tipPoint;
    QPoint m_tipGlobal;
    mutable QString m_cachedPath;
    mutable QImage m_cachedPicture;
};
