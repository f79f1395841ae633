#pragma once

#include <QStackedWidget>

class CChildFrame;
class CTesmoraDoc;
class CView;

// What the document template needs of the window that holds the child
// frame: a place for it (null takes the child frame away and deletes it).
class CChildFrameHost
{
public:
    virtual ~CChildFrameHost() = default;
    virtual void SetChildFrameWindow(CChildFrame* frame) = 0;
};

// The one child frame: always maximised in the main frame's client area, it
// holds every full-size view and shows the one carrying the first pane id.
// Owns the document.
class CChildFrame : public QStackedWidget
{
    Q_OBJECT
public:
    explicit CChildFrame(CTesmoraDoc* document, QWidget* parent = nullptr);

    CTesmoraDoc* GetActiveDocument() const { return m_pDocument; }

    // Adds a view as a child of this frame.
    void AddView(CView* view);
    CView* GetActiveView() const { return m_pActiveView; }
    // Makes view the active view; with notify the views hear of it.
    void SetActiveView(CView* view, bool notify = true);
    // Shows the view that carries the first pane id.
    void RecalcLayout();

    QList<CView*> GetViews() const;

    // The view shown decides the frame's size; the hidden ones (wizard
    // pages behind the main view) do not keep the window wide.
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

private:
    CTesmoraDoc* m_pDocument;
    CView* m_pActiveView = nullptr;
};
