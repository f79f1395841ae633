#pragma once

#include <QWidget>

#include <functional>

class CTesmoraDoc;

// Base of every full-size view of the child frame: the main view, the start
// view and the wizard pages. A view carries a control id; the child frame
// shows the one whose id is the first pane id.
class CView : public QWidget
{
    Q_OBJECT
public:
    explicit CView(QWidget* parent = nullptr);

    int GetDlgCtrlID() const { return m_nID; }
    void SetDlgCtrlID(int id) { m_nID = id; }

    CTesmoraDoc* GetDocument() const { return m_pDocument; }
    void SetDocument(CTesmoraDoc* document) { m_pDocument = document; }

    // Called once the view is placed in its frame, with its creation id;
    // false makes the creation fail.
    virtual bool OnCreate() { return true; }
    // Called once after the view is created and placed.
    virtual void OnInitialUpdate() {}
    // Called when the view becomes or stops being the active view.
    virtual void OnActivateView(bool activate, CView* activateView, CView* deactiveView);

private:
    int m_nID = 0;
    CTesmoraDoc* m_pDocument = nullptr;
};

// Makes a new object of one view class; stands for the class itself where
// the frame creates views by class.
struct ViewClass
{
    std::function<CView*()> create;

    // A new object of the class; null when it cannot be made (an exception
    // while making it is swallowed).
    CView* CreateObject() const;
};

template <class T>
ViewClass RuntimeView()
{
    return ViewClass{[]() -> CView* { return new T; }};
}
