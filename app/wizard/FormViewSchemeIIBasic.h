#pragma once

#include "shell/View.h"
#include "wizard/WizardNavigation.h"

#include <QList>
#include <QPalette>

class CXTPCaption;
class QBoxLayout;
class QLayout;
class QPainter;
class QPushButton;

// Base of the wizard pages: a white page with the footer band from seven
// eighths of its height down, static texts black on white, the caption
// bar across the top and the exit button at the bottom left.
class CFormViewSchemeIIBasic : public CView
{
    Q_OBJECT
public:
    explicit CFormViewSchemeIIBasic(WizardPage page, QWidget* parent = nullptr);

    WizardPage GetPageId() const { return m_page; }

    // Paints the page background; true when it painted.
    virtual bool DrawPageBackground(QPainter& painter);
    // The palette one control of the page is drawn with, given its own:
    // static texts (labels, group boxes, check boxes) black on white, other
    // controls unchanged.
    virtual QPalette GetPageCtlColor(QWidget* control, const QPalette& palette) const;

    // Reloads the page's controls from the kernel; what the navigation
    // calls "refreshed". The base does nothing.
    virtual void ReloadPage() {}

    CXTPCaption* GetCaptionBar() const { return m_pCaption; }
    QPushButton* GetExitButton() const { return m_pExit; }

protected:
    // Makes the caption bar with the page's caption and icon.
    bool CreateCaptionBar();
    // A button of the bottom row.
    QPushButton* MakePageButton(const QString& text, const QString& objectName);
    // "上一步" (also Alt+B) and "下一步" (also Alt+N).
    QPushButton* MakePrevButton();
    QPushButton* MakeNextButton();
    // Lays the page out: the caption bar across the top, body filling the
    // page, and the bottom row with the exit button at the left and buttons
    // at the right in the given order. Makes the exit button unless the
    // page has none.
    void SetPageLayout(QLayout* body, const QList<QPushButton*>& rightButtons, bool withExit = true);
    // The same with more controls at the left, after the exit button.
    void SetPageLayout(QLayout* body, const QList<QWidget*>& leftControls,
                       const QList<QPushButton*>& rightButtons, bool withExit = true);
    // Applies GetPageCtlColor to every control of the page.
    void ApplyPageColors();

    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void _FitBodyAboveFooter();

    WizardPage m_page;
    CXTPCaption* m_pCaption = nullptr;
    QPushButton* m_pExit = nullptr;
    QBoxLayout* m_pInner = nullptr;
    QBoxLayout* m_pBottom = nullptr;
};
